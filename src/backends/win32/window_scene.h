#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "backends/win32/window_gdi.h"
#include "backends/win32/window_picture.h"
#include "interfaces/window_layout.h"

namespace typloom::win32 {

inline constexpr std::size_t ControlCount = static_cast<std::size_t>(interfaces::Control::Count);

// The state of the controls a window draws itself (images and labels), and their colours, over
// the layout the window is made from.
struct Scene {
    const interfaces::WindowLayout* layout = nullptr;
    int dpi = 96;  // the screen's scale that the places are worked out for
    interfaces::LiveControls live{};
    std::array<std::string, ControlCount> text{};      // UTF-8
    std::array<std::uint32_t, ControlCount> color{};  // 0xRRGGBB
    std::array<const Picture*, ControlCount> picture{};

    // Every control as `windowLayout` defines it, at a screen's scale; the layout stays with the
    // scene.
    void Start(const interfaces::WindowLayout& windowLayout, int screenDpi = 96);
    void LoadPictures(const Pictures& pictures);
    // The places worked out anew for another scale; what is shown and enabled stays. Auto-size
    // labels keep their old size until they are measured again.
    void Rescale(int screenDpi);
    // The image shows the picture (null: none) at its natural size scaled to the screen.
    void Show(interfaces::Control image, const Picture* p);

    interfaces::LiveControl& operator[](interfaces::Control c) { return live[IndexOf(c)]; }
    const Picture*& PictureOf(interfaces::Control c) { return picture[IndexOf(c)]; }
};

// An auto-size label's box after its text changed: same left and top, one line of its text.
interfaces::PixelRect MeasureLabel(HDC dc, const Scene& scene, interfaces::Control label, Fonts& fonts);

// Draws the surface of `parent` and its visible drawn controls, back to front, and a focus
// rectangle if one is given, through an off-screen bitmap so that swapping a picture does not
// flicker.
void PaintSurface(HDC target, const RECT& client, interfaces::Control parent, std::uint32_t background,
                  const Scene& scene, Fonts& fonts, const std::optional<interfaces::PixelRect>& focus = std::nullopt);

}  // namespace typloom::win32
