#pragma once
#include <string_view>
#include <vector>

#include "backends/win32/win32_handles.h"
#include "backends/win32/window_api.h"
#include "interfaces/window_layout.h"

namespace typloom::win32 {

// A picture decoded by the system's OLE picture loader; transparent GIF pixels stay transparent.
class Picture {
public:
    Picture() = default;
    explicit Picture(ComObject<IPicture> picture);
    Picture(Picture&& other) noexcept = default;
    Picture& operator=(Picture&&) = delete;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // The RCDATA resource `name` of `module`; empty when it is missing or cannot be decoded.
    static Picture FromResource(HMODULE module, const char* name);
    // A GIF, JPEG, BMP or icon file's bytes.
    static Picture FromBytes(std::string_view bytes);

    bool empty() const { return !picture_; }
    int width() const { return width_; }  // natural size in pixels
    int height() const { return height_; }
    void Draw(HDC dc, int x, int y) const { Draw(dc, {x, y, width_, height_}); }  // at its natural size
    // Drawn into `place`, stretched with the system's smoothing filter where that is not its
    // natural size.
    void Draw(HDC dc, const interfaces::PixelRect& place) const;

private:
    ComObject<IPicture> picture_;
    OLE_XSIZE_HIMETRIC himetricWidth_ = 0;
    OLE_YSIZE_HIMETRIC himetricHeight_ = 0;
    int width_ = 0, height_ = 0;
};

// Every picture the layout names, each decoded once and shared by the images that show it.
class Pictures {
public:
    // Decodes those `layout` names from the RCDATA resources of `module`; COM must be initialised.
    void Load(HMODULE module, const interfaces::WindowLayout& layout);
    const Picture* Find(const char* name) const;  // null for no name

private:
    struct Entry {
        const char* name;
        Picture picture;
    };
    std::vector<Entry> entries_;
};

}  // namespace typloom::win32
