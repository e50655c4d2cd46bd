#pragma once
#include <array>
#include <string>

#include "interfaces/controls.h"
#include "interfaces/main_window.h"
#include "interfaces/toolkit.h"

namespace typloom::ui {

// The window of a quiet run, which makes none: texts are kept for the run's logic, everything
// else goes nowhere. So a quiet run needs no desktop to show windows on.
class HeadlessWindow : public interfaces::MainWindow {
public:
    void Create(interfaces::FormEvents&) override {}
    void SetVisible(bool) override {}
    void SetCaption(const std::string&) override {}
    void Repaint() override {}
    void SetText(interfaces::Control control, const std::string& text) override {
        texts_[interfaces::IndexOf(control)] = text;
    }
    std::string GetText(interfaces::Control control) override { return texts_[interfaces::IndexOf(control)]; }
    void SetTextColor(interfaces::Control, std::uint32_t) override {}
    void SetControlVisible(interfaces::Control, bool) override {}
    void SetEnabled(interfaces::Control, bool) override {}
    void CopyPicture(interfaces::Control, interfaces::Control) override {}
    bool IsSelected(interfaces::Control) override { return false; }

private:
    std::array<std::string, interfaces::IndexOf(interfaces::Control::Count)> texts_;
};

// The window services of a quiet run: no box is shown (what a box would report goes to the log
// and the exit code), no notice, no message loop. A question nobody can answer gets No.
class HeadlessToolkit : public interfaces::Toolkit {
public:
    int MessageBox(const std::string&, unsigned, const std::string&) override { return interfaces::mb::No; }
    void ProcessMessages() override {}
    std::optional<std::string> RunMessageLoop() override { return std::nullopt; }
    void EndMessageLoop() override {}
    void ShowNotice() override {}
    void CloseNotice() override {}
    void InitCommonControls() override {}
};

}  // namespace typloom::ui
