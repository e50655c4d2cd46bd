#include "backends/win32/window_picture.h"

#include <cstring>

#include "backends/win32/utf16.h"
#include "backends/win32/win32_handles.h"

namespace typloom::win32 {
namespace {

constexpr int HimetricPerInch = 2540;

// The loader turns pixels into HIMETRIC at the screen's resolution; back the same way.
int ScreenPixelsPerInch() {
    WindowDC screen;
    int dpi = screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSX) : 0;
    return dpi > 0 ? dpi : 96;
}

}  // namespace

Picture::Picture(ComObject<IPicture> picture) : picture_(std::move(picture)) {
    if (!picture_) return;
    picture_->get_Width(&himetricWidth_);
    picture_->get_Height(&himetricHeight_);
    int dpi = ScreenPixelsPerInch();
    width_ = MulDiv(himetricWidth_, dpi, HimetricPerInch);
    height_ = MulDiv(himetricHeight_, dpi, HimetricPerInch);
}

Picture Picture::FromResource(HMODULE module, const char* name) {
    HRSRC found = FindResourceW(module, Wide(name).c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (!found) return {};
    DWORD size = SizeofResource(module, found);
    HGLOBAL loaded = LoadResource(module, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return {};
    return FromBytes(std::string_view(static_cast<const char*>(bytes), size));
}

Picture Picture::FromBytes(std::string_view bytes) {
    if (bytes.empty()) return {};
    auto size = static_cast<SIZE_T>(bytes.size());
    // The loader reads from a stream over a copy of the bytes.
    GlobalMemory copy(GlobalAlloc(GMEM_MOVEABLE, size));
    if (!copy) return {};
    void* target = GlobalLock(copy.get());
    if (!target) return {};
    std::memcpy(target, bytes.data(), size);
    GlobalUnlock(copy.get());
    IStream* made = nullptr;
    if (FAILED(CreateStreamOnHGlobal(copy.get(), TRUE, &made))) return {};
    copy.release();  // the stream frees it now, when it is released
    ComObject<IStream> stream(made);
    IPicture* picture = nullptr;
    HRESULT hr = OleLoadPicture(stream.get(), static_cast<LONG>(size), FALSE, IID_IPicture,
                                reinterpret_cast<void**>(&picture));
    ComObject<IPicture> owned(picture);
    if (FAILED(hr)) return {};
    return Picture(std::move(owned));
}

void Picture::Draw(HDC dc, const interfaces::PixelRect& place) const {
    if (!picture_) return;
    // The loader stretches with the device context's mode: HALFTONE averages the pixels that
    // fall together instead of dropping or repeating some.
    const bool stretched = place.width != width_ || place.height != height_;
    const int previousMode = stretched ? SetStretchBltMode(dc, HALFTONE) : 0;
    POINT origin{};
    if (stretched) SetBrushOrgEx(dc, 0, 0, &origin);
    // The source rectangle runs bottom-up in HIMETRIC.
    picture_->Render(dc, place.left, place.top, place.width, place.height, 0, himetricHeight_, himetricWidth_,
                     -himetricHeight_, nullptr);
    if (stretched) {
        SetStretchBltMode(dc, previousMode);
        SetBrushOrgEx(dc, origin.x, origin.y, nullptr);
    }
}

void Pictures::Load(HMODULE module, const interfaces::WindowLayout& layout) {
    entries_.clear();
    entries_.reserve(16);
    for (const interfaces::ControlRecord& record : layout.Controls()) {
        if (!record.picture || Find(record.picture)) continue;
        entries_.push_back({record.picture, Picture::FromResource(module, record.picture)});
    }
}

const Picture* Pictures::Find(const char* name) const {
    if (!name) return nullptr;
    for (const Entry& e : entries_)
        if (std::strcmp(e.name, name) == 0) return &e.picture;
    return nullptr;
}

}  // namespace typloom::win32
