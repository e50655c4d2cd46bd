#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "interfaces/controls.h"

// The shapes of a window layout: every control with its place, colours, font, text and initial
// state, in stacking order. The wizard defines its table of them (ui/wizard_layout.h) and hands
// it to the window, which draws what it says.
namespace typloom::interfaces {

inline constexpr int TwipsPerPixel = 15;  // at 96 dots per inch

// Nearest whole pixel; two places (95 and 70 twips) fall between pixels.
constexpr int ToPixels(int twips) { return (twips * 2 + TwipsPerPixel) / (2 * TwipsPerPixel); }

struct PixelRect {
    int left = 0, top = 0, width = 0, height = 0;
    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    constexpr bool Contains(int x, int y) const { return x >= left && x < right() && y >= top && y < bottom(); }
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Left, top, width, height in twips from the parent's client area.
struct TwipRect {
    int left = 0, top = 0, width = 0, height = 0;
    constexpr PixelRect Pixels() const {
        return {ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height)};
    }
};

struct FontRecord {
    const char* face;
    int hundredthsOfPoint;  // 825 is 8.25 pt
    int weight;             // 700 bold
    // Character height in pixels at 96 dots per inch: 8.25 pt is 11 px.
    constexpr int PixelHeight() const { return hundredthsOfPoint * 96 / 7200; }
};

enum class Kind { Panel, Image, Label, TextBox, OptionButton, ListBox };

struct ControlRecord {
    const char* name = "";
    std::optional<Control> control = std::nullopt;  // none for the hidden lists, which only hold texts
    Kind kind = Kind::Label;
    Control parent = Control::WizardWindow;
    TwipRect place = {};  // an auto-size label's defined size; a source picture's size only
    std::optional<std::uint32_t> background = std::nullopt;  // 0xRRGGBB; none: the parent shows through
    std::uint32_t foreground = 0;             // text colour
    const FontRecord* font = nullptr;
    const char* text = "";
    const char* picture = nullptr;  // resource name of the initial picture; null: none
    bool visible = true;
    bool enabled = true;
    bool selected = false;
    bool autoSize = false;  // label: one line sized to its text, else a fixed box that wraps
    bool shortened = false; // auto-size label: ends in an ellipsis where it would pass the parent's margin
    bool readOnly = false;  // text box: shows a text without border, scrolls when it does not fit
    bool centred = false;
    char accessKey = 0;
    bool clicks = false;      // raises click
    bool mouseMoves = false;  // raises mouse-move
    int tabIndex = -1;        // focus order of the controls that take the focus
};

enum class Frame { FixedDialog, None };

struct WindowRecord {
    const char* name;
    Control control;
    int clientWidth, clientHeight;  // twips
    Frame frame;
    std::uint32_t background;
    const char* caption;
    bool centred;
    bool taskbarEntry;
};

// The most different fonts and background colours a layout's controls use, so that a renderer's
// caches of them can be fixed in size; the wizard's table is checked against these at compile time.
inline constexpr std::size_t FontsUsed = 3;
inline constexpr std::size_t BackgroundsUsed = 1;

// Panels, text boxes and option buttons are system windows; images and labels are drawn by
// their parent; the lists are never shown.
constexpr bool IsWindowed(Kind kind) {
    return kind == Kind::Panel || kind == Kind::TextBox || kind == Kind::OptionButton;
}

// What the window knows of each control while it runs.
struct LiveControl {
    bool visible = true;
    bool enabled = true;
    PixelRect rect;
};
using LiveControls = std::array<LiveControl, static_cast<std::size_t>(Control::Count)>;

// A layout's records, as a window reads them: it holds a record of every control but the windows,
// and of the windows it makes.
class WindowLayout {
public:
    constexpr WindowLayout(std::span<const ControlRecord> controls, std::span<const WindowRecord> windows)
        : controls_(controls), windows_(windows) {
        for (std::size_t i = 0; i < controls_.size(); ++i)
            if (controls_[i].control) index_[IndexOf(*controls_[i].control)] = i;
    }

    // All controls of all windows, grouped by parent, front to back within each parent.
    std::span<const ControlRecord> Controls() const { return controls_; }
    // The record of any control but the windows.
    const ControlRecord& Record(Control control) const { return controls_[index_[IndexOf(control)]]; }
    // A window's record.
    const WindowRecord& Window(Control window) const;
    // Every control as its record defines it, scaled to a screen of `dpi` dots per inch; the two
    // windows' entries hold their client areas.
    LiveControls InitialControls(int dpi = 96) const;

private:
    std::span<const ControlRecord> controls_;
    std::span<const WindowRecord> windows_;
    std::array<std::size_t, static_cast<std::size_t>(Control::Count)> index_{};
};

}  // namespace typloom::interfaces
