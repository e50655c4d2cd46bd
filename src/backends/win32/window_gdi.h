#pragma once
#include <array>
#include <cstdint>

#include "backends/win32/win32_handles.h"
#include "backends/win32/window_api.h"
#include "interfaces/window_layout.h"

namespace typloom::win32 {

inline COLORREF ToColorRef(std::uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// One font per font record of the layout, made when first asked for, at the character height of
// a screen of `dpi` dots per inch.
class Fonts {
public:
    explicit Fonts(int dpi = 96) : dpi_(dpi) {}
    HFONT Get(const interfaces::FontRecord& record);
    int dpi() const { return dpi_; }

private:
    int dpi_;
    struct Entry {
        const interfaces::FontRecord* record = nullptr;
        GdiObject<HFONT> font;
    };
    std::array<Entry, interfaces::FontsUsed> entries_;
};

// One solid brush per background colour of the layout, made when first asked for.
class Brushes {
public:
    HBRUSH Get(std::uint32_t rgb);

private:
    struct Entry {
        std::uint32_t rgb = 0;
        GdiObject<HBRUSH> brush;
    };
    std::array<Entry, interfaces::BackgroundsUsed> entries_;
};

}  // namespace typloom::win32
