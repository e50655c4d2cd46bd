#pragma once
#include "interfaces/window_layout.h"

// The layout's pixels are those of a 96 dots-per-inch screen; on a screen of another scale each
// place, size and font height is multiplied by dots / 96 and rounded as the system's MulDiv
// rounds: to the nearest whole pixel, halves away from zero.
namespace typloom::interfaces {

inline constexpr int BaseDpi = 96;

// value * dpi / 96, rounded as MulDiv rounds.
constexpr int Scaled(int value, int dpi) {
    const long long product = static_cast<long long>(value) * dpi;
    return static_cast<int>(product >= 0 ? (product + BaseDpi / 2) / BaseDpi : (product - BaseDpi / 2) / BaseDpi);
}

// Each edge's place and each size scaled on its own, as a dialog's units are.
constexpr PixelRect Scaled(PixelRect r, int dpi) {
    return {Scaled(r.left, dpi), Scaled(r.top, dpi), Scaled(r.width, dpi), Scaled(r.height, dpi)};
}

// A font's character height in pixels at `dpi`.
constexpr int ScaledFontHeight(const FontRecord& font, int dpi) { return Scaled(font.PixelHeight(), dpi); }

}  // namespace typloom::interfaces
