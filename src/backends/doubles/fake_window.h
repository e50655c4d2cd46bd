#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "interfaces/main_window.h"
#include "interfaces/window_layout.h"

namespace typloom::doubles {

// The main window's state in memory, every control as the layout it is built from defines it.
// Text boxes, option buttons and the caption keep a text up to its first NUL, as the system's
// windows do; the drawn labels keep it whole.
class FakeWindow : public interfaces::MainWindow {
public:
    using Control = interfaces::Control;
    struct State {
        std::string text;
        bool visible = true;
        bool enabled = true;
        std::optional<Control> picture;  // whose picture it shows; none when empty
        std::uint32_t color = 0xFF0000;
        bool selected = false;
    };

    explicit FakeWindow(const interfaces::WindowLayout& layout);

    State& operator[](Control c) { return controls[IndexOf(c)]; }
    bool windowVisible = false;
    std::string caption;
    int repaints = 0;
    std::vector<std::string> log;  // "visible 0/1", "repaint", "picture <target> <source>"

    // Who receives the window's events, and what answers its input; none before Create.
    interfaces::WindowEvents* events = nullptr;
    const interfaces::WindowInput* input = nullptr;
    bool createFails = false;

    void Create(interfaces::WindowEvents& windowEvents, const interfaces::WindowLayout& windowLayout,
                const interfaces::WindowInput& windowInput) override;
    void SetVisible(bool visible) override;
    void SetCaption(const std::string& text) override;
    void Repaint() override;
    void SetText(Control c, const std::string& text) override;
    std::string GetText(Control c) override { return (*this)[c].text; }
    void SetTextColor(Control c, std::uint32_t rgb) override { (*this)[c].color = rgb; }
    void SetControlVisible(Control c, bool visible) override;
    void SetEnabled(Control c, bool enabled) override { (*this)[c].enabled = enabled; }
    void CopyPicture(Control target, Control source) override;
    bool IsSelected(Control c) override { return (*this)[c].selected; }

    std::array<State, static_cast<std::size_t>(Control::Count)> controls;

private:
    const interfaces::WindowLayout& layout_;
};

}  // namespace typloom::doubles
