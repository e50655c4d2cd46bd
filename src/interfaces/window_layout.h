#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "interfaces/controls.h"

// The installer's two windows as data: every control with its place, colours, font, text and
// initial state, in stacking order. The Win32 rendering and the tests read this table.
namespace typloom::interfaces {

inline constexpr int TwipsPerPixel = 15;  // at 96 dots per inch

// The colour of the texts, and of a failure's report on the install page.
inline constexpr std::uint32_t Red = 0xFF0000;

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

inline constexpr FontRecord ArialSmall{"Arial", 825, 700};
inline constexpr FontRecord ArialMedium{"Arial", 1125, 700};
inline constexpr FontRecord NarrowLarge{"Arial Narrow", 1575, 700};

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

// How many different fonts and background colours the controls use, so that a renderer's caches
// of them can be fixed in size; the table is checked against these at compile time.
inline constexpr std::size_t FontsUsed = 3;
inline constexpr std::size_t BackgroundsUsed = 1;

// All controls of all windows, grouped by parent, front to back within each parent.
std::span<const ControlRecord> Controls();

// The record of any control but the two windows.
const ControlRecord& Record(Control control);
// The wizard window's or the notice window's record.
const WindowRecord& Window(Control window);

// Panels, text boxes and option buttons are system windows; images and labels are drawn by
// their parent; the lists are never shown.
bool IsWindowed(Kind kind);

}  // namespace typloom::interfaces
