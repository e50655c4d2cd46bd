#pragma once
#include <optional>
#include <string>

#include "interfaces/window_layout.h"

namespace typloom::interfaces {

// Message box styles and answers, as the system numbers them.
namespace mb {
inline constexpr unsigned OkStop = 0x10;         // MB_OK | MB_ICONSTOP
inline constexpr unsigned OkStopTaskModal = 0x2010;  // and MB_TASKMODAL: no window needed
inline constexpr unsigned OkExclamation = 0x30;  // MB_OK | MB_ICONEXCLAMATION
inline constexpr unsigned OkInformation = 0x40;  // MB_OK | MB_ICONINFORMATION
inline constexpr unsigned YesNoInformation = 0x44;
inline constexpr unsigned RetryCancelExclamationTaskModal = 0x2035;  // MB_RETRYCANCEL | MB_ICONEXCLAMATION | MB_TASKMODAL
inline constexpr int Retry = 4;
inline constexpr int Cancel = 2;
inline constexpr int Ok = 1;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace mb

// Shared window services: message boxes, the message loop and the notice window.
class Toolkit {
public:
    virtual ~Toolkit() = default;
    virtual int MessageBox(const std::string& text, unsigned style, const std::string& title) = 0;
    // Handles pending window messages (painting above all), then returns.
    virtual void ProcessMessages() = 0;
    // Handles window messages until EndMessageLoop is called or the main window is gone. Returns
    // the description of a failure that reached a window's handler and ended the loop, if one did.
    virtual std::optional<std::string> RunMessageLoop() = 0;
    // From here on no window event reaches the program's logic, and RunMessageLoop returns.
    virtual void EndMessageLoop() = 0;
    // The borderless "Extracting fonts..." notice, the notice window of `layout`, shown without
    // waiting; the layout stays with the toolkit until the notice is closed.
    virtual void ShowNotice(const WindowLayout& layout) = 0;
    virtual void CloseNotice() = 0;
    // comctl32's InitCommonControls.
    virtual void InitCommonControls() = 0;
};

}  // namespace typloom::interfaces
