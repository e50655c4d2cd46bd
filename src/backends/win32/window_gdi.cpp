#include "backends/win32/window_gdi.h"

#include "backends/win32/utf16.h"
#include "interfaces/window_scale.h"

namespace typloom::win32 {

HFONT Fonts::Get(const interfaces::FontRecord& record) {
    for (Entry& e : entries_) {
        if (e.record == &record) return e.font.get();
        if (!e.record) {
            e.record = &record;
            e.font.reset(CreateFontW(-interfaces::ScaledFontHeight(record, dpi_), 0, 0, 0, record.weight, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                     DEFAULT_PITCH | FF_DONTCARE, Wide(record.face).c_str()));
            return e.font.get();
        }
    }
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

HBRUSH Brushes::Get(std::uint32_t rgb) {
    for (Entry& e : entries_) {
        if (e.brush.get() && e.rgb == rgb) return e.brush.get();
        if (!e.brush.get()) {
            e.rgb = rgb;
            e.brush.reset(CreateSolidBrush(ToColorRef(rgb)));
            return e.brush.get();
        }
    }
    return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
}

}  // namespace typloom::win32
