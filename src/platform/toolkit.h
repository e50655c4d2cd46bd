#pragma once
#include <cstdint>
#include <string>

#include "controls.h"

namespace typloom::platform {

// Message box styles and answers, as the system numbers them.
namespace mb {
inline constexpr unsigned OkStop = 0x10;         // MB_OK | MB_ICONSTOP
inline constexpr unsigned OkExclamation = 0x30;  // MB_OK | MB_ICONEXCLAMATION
inline constexpr unsigned OkInformation = 0x40;  // MB_OK | MB_ICONINFORMATION
inline constexpr unsigned YesNoInformation = 0x44;
inline constexpr int Ok = 1;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace mb

// Shared window services: message boxes, the message pump and the notice window.
class Toolkit {
public:
    virtual ~Toolkit() = default;
    virtual int MessageBox(const std::string& text, unsigned style, const std::string& title) = 0;
    // Handles pending window messages (painting above all), then returns.
    virtual void ProcessMessages() = 0;
    // The borderless "Extracting fonts..." notice, shown without waiting.
    virtual void ShowNotice() = 0;
    virtual void CloseNotice() = 0;
    // comctl32's InitCommonControls.
    virtual void InitCommonControls() = 0;
};

// The wizard window frmMain and its controls, as the program's logic sees them.
class MainWindow {
public:
    virtual ~MainWindow() = default;
    virtual void SetVisible(bool visible) = 0;   // the window itself
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void Repaint() = 0;                  // draw now, before the next step runs
    virtual void SetText(Control control, const std::string& text) = 0;
    virtual std::string GetText(Control control) = 0;
    virtual void SetTextColor(Control control, std::uint32_t rgb) = 0;  // 0xRRGGBB
    virtual void SetControlVisible(Control control, bool visible) = 0;
    virtual void SetEnabled(Control control, bool enabled) = 0;
    // The target shows the source's picture; the source stays as it is.
    virtual void CopyPicture(Control target, Control source) = 0;
    virtual bool IsSelected(Control optionButton) = 0;
};

}  // namespace typloom::platform
