#pragma once
#include <array>
#include <cstdint>

#include "platform/win32/window_api.h"
#include "ui/layout.h"

namespace typloom::win32 {

inline COLORREF ToColorRef(std::uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// A GDI object deleted when it goes out of scope.
template <class H>
class GdiObject {
public:
    explicit GdiObject(H h = nullptr) : h_(h) {}
    ~GdiObject() { Reset(); }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    H get() const { return h_; }
    void Reset(H h = nullptr) {
        if (h_) DeleteObject(h_);
        h_ = h;
    }

private:
    H h_;
};

// Selects an object into a device context for the scope's lifetime.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
    ~Selected() { SelectObject(dc_, old_); }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

// One font per font record of the layout, made when first asked for.
class Fonts {
public:
    HFONT Get(const ui::FontRecord& record);

private:
    struct Entry {
        const ui::FontRecord* record = nullptr;
        GdiObject<HFONT> font;
    };
    std::array<Entry, ui::FontsUsed> entries_;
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
    std::array<Entry, ui::BackgroundsUsed> entries_;
};

}  // namespace typloom::win32
