#include "backends/win32/window_scene.h"

#include <algorithm>
#include <ranges>

#include "backends/win32/utf16.h"
#include "interfaces/window_scale.h"

namespace typloom::win32 {
namespace {

using interfaces::Control;
using interfaces::ControlRecord;

UINT LabelFormat(const ControlRecord& record) {
    // Texts come from the package and are shown as they are: "&" is no access key here.
    UINT format = DT_NOPREFIX;
    // An image's text: one line, cut short with an ellipsis inside its box.
    if (record.kind == interfaces::Kind::Image) return format | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
    if (record.autoSize) format |= DT_SINGLELINE | (record.shortened ? DT_END_ELLIPSIS : 0);
    else format |= DT_WORDBREAK | DT_EDITCONTROL;  // wraps; a line that does not fit is not shown
    if (record.centred) format |= DT_CENTER;
    return format;
}

void DrawLabel(HDC dc, const Scene& scene, const ControlRecord& record, Fonts& fonts) {
    Control c = *record.control;
    const interfaces::PixelRect& r = scene.live[IndexOf(c)].rect;
    RECT box{r.left, r.top, r.right(), r.bottom()};
    const std::wstring text = Wide(scene.text[IndexOf(c)]);
    Selected font(dc, fonts.Get(*record.font));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ToColorRef(scene.color[IndexOf(c)]));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, LabelFormat(record));
}

}  // namespace

void Scene::Start(const interfaces::WindowLayout& windowLayout, int screenDpi) {
    layout = &windowLayout;
    dpi = screenDpi;
    live = windowLayout.InitialControls(dpi);
    for (const ControlRecord& record : windowLayout.Controls()) {
        if (!record.control) continue;
        text[IndexOf(*record.control)] = record.text;
        color[IndexOf(*record.control)] = record.foreground;
    }
}

void Scene::LoadPictures(const Pictures& pictures) {
    for (const ControlRecord& record : layout->Controls()) {
        if (!record.control || record.kind != interfaces::Kind::Image) continue;
        const Picture* p = pictures.Find(record.picture);
        picture[IndexOf(*record.control)] = nullptr;
        if (p && !p->empty()) Show(*record.control, p);
    }
}

void Scene::Rescale(int screenDpi) {
    dpi = screenDpi;
    const interfaces::LiveControls fresh = layout->InitialControls(dpi);
    for (std::size_t i = 0; i < live.size(); ++i) live[i].rect = fresh[i].rect;
    for (const ControlRecord& record : layout->Controls())
        if (record.control && record.kind == interfaces::Kind::Image) Show(*record.control, PictureOf(*record.control));
}

void Scene::Show(Control image, const Picture* p) {
    PictureOf(image) = p;
    // An image takes its picture's size.
    if (!p) return;
    live[IndexOf(image)].rect.width = interfaces::Scaled(p->width(), dpi);
    live[IndexOf(image)].rect.height = interfaces::Scaled(p->height(), dpi);
}

interfaces::PixelRect MeasureLabel(HDC dc, const Scene& scene, Control label, Fonts& fonts) {
    const ControlRecord& record = scene.layout->Record(label);
    interfaces::PixelRect r = scene.live[IndexOf(label)].rect;
    const std::wstring text = Wide(scene.text[IndexOf(label)]);
    Selected font(dc, fonts.Get(*record.font));
    RECT box{0, 0, 0, 0};
    // The whole text's width: with the ellipsis the system would measure it cut to the empty box.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
              (LabelFormat(record) & ~static_cast<UINT>(DT_END_ELLIPSIS)) | DT_CALCRECT);
    r.width = box.right - box.left;
    r.height = box.bottom - box.top;
    // Within the parent, with the same margin on the right as on the left.
    if (record.shortened) r.width = std::min(r.width, scene.live[IndexOf(record.parent)].rect.width - 2 * r.left);
    return r;
}

void PaintSurface(HDC target, const RECT& client, Control parent, std::uint32_t background, const Scene& scene,
                  Fonts& fonts, const std::optional<interfaces::PixelRect>& focus) {
    int width = client.right - client.left, height = client.bottom - client.top;
    MemoryDC memory(CreateCompatibleDC(target));
    GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(target, width, height));
    HDC dc = memory.get();
    if (!dc || !bitmap.get()) return;
    {
        Selected selected(dc, bitmap.get());
        GdiObject<HBRUSH> brush(CreateSolidBrush(ToColorRef(background)));
        RECT all{0, 0, width, height};
        FillRect(dc, &all, brush.get());
        for (const ControlRecord& record : scene.layout->Controls() | std::views::reverse) {
            if (record.parent != parent || !record.control || !scene.live[IndexOf(*record.control)].visible) continue;
            if (record.kind == interfaces::Kind::Label ||
                (record.font && !scene.text[IndexOf(*record.control)].empty())) {
                DrawLabel(dc, scene, record, fonts);
            } else if (record.kind == interfaces::Kind::Image) {
                if (const Picture* p = scene.picture[IndexOf(*record.control)]) {
                    p->Draw(dc, scene.live[IndexOf(*record.control)].rect);
                }
            }
        }
        if (focus) {
            RECT box{focus->left, focus->top, focus->right(), focus->bottom()};
            DrawFocusRect(dc, &box);
        }
        BitBlt(target, client.left, client.top, width, height, dc, 0, 0, SRCCOPY);
    }
}

}  // namespace typloom::win32
