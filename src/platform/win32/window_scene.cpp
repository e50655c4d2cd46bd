#include "platform/win32/window_scene.h"

#include <ranges>

#include "platform/win32/ansi.h"

namespace typloom::win32 {
namespace {

using ui::Control;
using ui::ControlSpec;

std::size_t At(Control c) { return static_cast<std::size_t>(c); }

UINT LabelFormat(const ControlSpec& spec) {
    // Texts come from the package and are shown as they are: "&" is no access key here.
    UINT format = DT_NOPREFIX;
    if (spec.autoSize) format |= DT_SINGLELINE;
    else format |= DT_WORDBREAK | DT_EDITCONTROL;  // wraps; a line that does not fit is not shown
    if (spec.centred) format |= DT_CENTER;
    return format;
}

void DrawLabel(HDC dc, const Scene& scene, const ControlSpec& spec, Fonts& fonts) {
    Control c = *spec.control;
    const ui::PixelRect& r = scene.live[At(c)].rect;
    RECT box{r.left, r.top, r.right(), r.bottom()};
    std::string text = ToAnsi(scene.text[At(c)]);
    Selected font(dc, fonts.Get(*spec.font));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ToColorRef(scene.color[At(c)]));
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &box, LabelFormat(spec));
}

}  // namespace

Scene::Scene() {
    for (const ControlSpec& spec : ui::Controls()) {
        if (!spec.control) continue;
        text[At(*spec.control)] = spec.text;
        color[At(*spec.control)] = spec.foreground;
    }
}

void Scene::LoadPictures(const Pictures& pictures) {
    for (const ControlSpec& spec : ui::Controls()) {
        if (!spec.control || spec.kind != ui::Kind::Image) continue;
        const Picture* p = pictures.Find(spec.picture);
        picture[At(*spec.control)] = p && !p->empty() ? p : nullptr;
        // An image takes its picture's size.
        if (p && !p->empty()) {
            live[At(*spec.control)].rect.width = p->width();
            live[At(*spec.control)].rect.height = p->height();
        }
    }
}

ui::PixelRect MeasureLabel(HDC dc, const Scene& scene, Control label, Fonts& fonts) {
    const ControlSpec& spec = ui::Spec(label);
    ui::PixelRect r = scene.live[At(label)].rect;
    std::string text = ToAnsi(scene.text[At(label)]);
    Selected font(dc, fonts.Get(*spec.font));
    RECT box{0, 0, 0, 0};
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &box, LabelFormat(spec) | DT_CALCRECT);
    r.width = box.right - box.left;
    r.height = box.bottom - box.top;
    return r;
}

void PaintSurface(HDC target, const RECT& client, Control parent, std::uint32_t background, const Scene& scene,
                  Fonts& fonts) {
    int width = client.right - client.left, height = client.bottom - client.top;
    HDC dc = CreateCompatibleDC(target);
    GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(target, width, height));
    if (!dc || !bitmap.get()) {
        if (dc) DeleteDC(dc);
        return;
    }
    {
        Selected selected(dc, bitmap.get());
        GdiObject<HBRUSH> brush(CreateSolidBrush(ToColorRef(background)));
        RECT all{0, 0, width, height};
        FillRect(dc, &all, brush.get());
        for (const ControlSpec& spec : ui::Controls() | std::views::reverse) {
            if (spec.parent != parent || !spec.control || !scene.live[At(*spec.control)].visible) continue;
            if (spec.kind == ui::Kind::Label) {
                DrawLabel(dc, scene, spec, fonts);
            } else if (spec.kind == ui::Kind::Image) {
                if (const Picture* p = scene.picture[At(*spec.control)]) {
                    const ui::PixelRect& r = scene.live[At(*spec.control)].rect;
                    p->Draw(dc, r.left, r.top);
                }
            }
        }
        BitBlt(target, client.left, client.top, width, height, dc, 0, 0, SRCCOPY);
    }
    DeleteDC(dc);
}

}  // namespace typloom::win32
