#pragma once
#include <string>

#include "interfaces/controls.h"
#include "interfaces/main_window.h"
#include "interfaces/toolkit.h"

namespace typloom::ui {

// The window of a quiet run, which makes none: everything goes nowhere, so a quiet run needs no
// desktop to show windows on. (A quiet run always has a switch, so no page is chosen from the
// texts.)
class HeadlessWindow : public interfaces::MainWindow {
public:
    void Create(interfaces::WindowEvents&, const interfaces::WindowLayout&, const interfaces::WindowInput&) override {}
    void SetVisible(bool) override {}
    void SetCaption(const std::string&) override {}
    void Repaint() override {}
    void SetText(interfaces::Control, const std::string&) override {}
    std::string GetText(interfaces::Control) override { return std::string(); }
    void SetTextColor(interfaces::Control, std::uint32_t) override {}
    void SetControlVisible(interfaces::Control, bool) override {}
    void SetEnabled(interfaces::Control, bool) override {}
    void CopyPicture(interfaces::Control, interfaces::Control) override {}
    bool IsSelected(interfaces::Control) override { return false; }
};

// The window services of a quiet run: no box is shown (what a box would report goes to the log
// and the exit code), no notice, no message loop. A question nobody can answer gets No.
class HeadlessToolkit : public interfaces::Toolkit {
public:
    int MessageBox(const std::string&, unsigned, const std::string&) override { return interfaces::mb::No; }
    void ProcessMessages() override {}
    std::optional<std::string> RunMessageLoop() override { return std::nullopt; }
    void EndMessageLoop() override {}
    void ShowNotice(const interfaces::WindowLayout&) override {}
    void CloseNotice() override {}
    void InitCommonControls() override {}
};

}  // namespace typloom::ui
