#pragma once
#include <array>
#include <optional>

#include "interfaces/window_events.h"
#include "interfaces/main_window.h"
#include "backends/win32/window_accessible.h"
#include "backends/win32/window_scene.h"
#include "backends/win32/conventions.h"
#include "interfaces/window_input.h"
#include "interfaces/window_layout.h"

namespace typloom::win32 {

// The wizard window as a Win32 window: the four panels and their text boxes and option buttons are
// system windows; images and labels are drawn and hit-tested by the window or panel they lie on,
// and told of to assistive technology by the accessible object of that window or panel.
class Win32MainWindow : public interfaces::MainWindow, private AccessibleSurface {
public:
    explicit Win32MainWindow(HINSTANCE instance);
    ~Win32MainWindow() override;
    Win32MainWindow(const Win32MainWindow&) = delete;
    Win32MainWindow& operator=(const Win32MainWindow&) = delete;

    void Create(interfaces::WindowEvents& events, const interfaces::WindowLayout& layout,
                const interfaces::WindowInput& input) override;
    HWND hwnd() const { return hwnd_; }
    // The system window of a panel, text box or option button; null for drawn controls.
    HWND HandleOf(interfaces::Control c) const { return windows_[IndexOf(c)]; }
    // The dialog keys for the message loop: Tab and Shift+Tab over every control that takes the
    // focus, Space and Return on a drawn one that has it; the dialog manager's for the rest
    // (arrows, access keys, Return, Escape).
    bool TranslateDialogKey(MSG& message);
    // From here on no event of the window reaches its logic: the run is over.
    void StopEvents() { eventsStopped_ = true; }

    void SetVisible(bool visible) override;
    void SetCaption(const std::string& caption) override;
    void Repaint() override;
    void SetText(interfaces::Control control, const std::string& text) override;
    std::string GetText(interfaces::Control control) override;
    void SetTextColor(interfaces::Control control, std::uint32_t rgb) override;
    void SetControlVisible(interfaces::Control control, bool visible) override;
    void SetEnabled(interfaces::Control control, bool enabled) override;
    void CopyPicture(interfaces::Control target, interfaces::Control source) override;
    bool IsSelected(interfaces::Control optionButton) override;

    LRESULT OnWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPanelMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    std::vector<interfaces::Control> ChildrenOf(interfaces::Control surface) override;
    HWND WindowOf(interfaces::Control c) override;
    interfaces::Accessible Describe(interfaces::Control drawn) override;
    LONG StateOf(interfaces::Control drawn) override;
    RECT RectOf(interfaces::Control drawn) override;
    bool FocusedOn(interfaces::Control surface, interfaces::Control& drawn) override;
    void Press(interfaces::Control drawn) override;
    // WM_GETOBJECT of a window or panel: its accessible object, made when first asked for.
    LRESULT AccessibleObject(HWND hwnd, interfaces::Control surface, WPARAM wParam, LPARAM lParam);
    // Tells assistive technology that a drawn control changed (a WinEvent), by its child id.
    void NotifyAccessible(DWORD event, interfaces::Control drawn);
    void ReleaseAccessibles();

    HWND& Handle(interfaces::Control c) { return windows_[IndexOf(c)]; }
    void CreateControls();
    void FitClientArea(bool centre);
    void MeasureLabels();
    void ChangeDpi(int dpi, const RECT& suggested);
    void CreateSystemControl(const interfaces::ControlRecord& record, HWND parent, bool firstOfGroup);
    void Invalidate(interfaces::Control drawn);
    void Paint(HWND hwnd, interfaces::Control surface, HDC given = nullptr);
    void Pointer(interfaces::Control surface, HWND hwnd, UINT message, LPARAM lParam);
    LRESULT ControlColors(WPARAM dc, LPARAM control);
    // The first visible control that Tab reaches; null when the page shown has none.
    HWND FirstTabStop() const;
    void FocusShownPage();
    // The drawn control that shows the focus: the one Tab moved it to, else, with the focus on
    // the window itself, the picture that Return presses.
    std::optional<interfaces::Control> DrawnFocus() const;
    // The control that has the keyboard focus, system window or drawn; none when neither.
    std::optional<interfaces::Control> FocusedControl() const;
    // Tab or Shift+Tab: the focus to the next control that takes it.
    void MoveFocus(bool backward);
    // The focus to a drawn control: the window itself takes it and the control shows it.
    void FocusDrawn(interfaces::Control drawn);
    // A drawn control that Tab gave the focus to and that is now hidden or disabled gives it up:
    // to the page, or to the picture that Return presses.
    void ReleaseFocus(interfaces::Control drawn);
    void InvalidateFocus();
    // Return or Escape: the click on the picture button that the key stands for, if any.
    void PressKey(interfaces::DialogKey key);
    // A key's click on a drawn control.
    void PressByKey(interfaces::Control drawn);
    void Unload();
    // Where the window's events go; null once they no longer go anywhere.
    interfaces::WindowEvents* Events() const;

    HINSTANCE instance_;
    interfaces::WindowEvents* events_ = nullptr;
    const interfaces::WindowLayout* layout_ = nullptr;
    const interfaces::WindowInput* input_ = nullptr;
    HWND hwnd_ = nullptr;
    std::array<HWND, ControlCount> windows_{};
    Pictures pictures_;
    Scene scene_;
    Fonts fonts_;
    Brushes brushes_;
    ClickMatch clicks_;
    // The control whose picture each image shows (Count: its own or none), for its accessible name.
    std::array<interfaces::Control, ControlCount> pictureFrom_{};
    std::array<SurfaceAccessible*, ControlCount> accessibles_{};
    // The drawn control that Tab gave the focus to, while the window itself has it.
    std::optional<interfaces::Control> tabbedTo_;
    int dpi_ = 96;
    bool eventsStopped_ = false;
    bool unloaded_ = false;
    bool picturesLoaded_ = false;
};

}  // namespace typloom::win32
