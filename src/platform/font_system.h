#pragma once
#include <cstdint>
#include <string>

namespace typloom::platform {

// gdi32, user32 and shell32 calls of the font installation, one to one.
class FontSystem {
public:
    virtual ~FontSystem() = default;
    // CreateScalableFontResourceA(hidden, resourceFile, fontFile, NULL); non-zero on success.
    virtual int CreateScalableFontResource(std::uint32_t hidden, const std::string& resourceFile,
                                           const std::string& fontFile) = 0;
    // AddFontResourceA; the number of fonts added, 0 on failure.
    virtual int AddFontResource(const std::string& path) = 0;
    // SendMessageA(HWND_BROADCAST, WM_FONTCHANGE, 0, 0).
    virtual void BroadcastFontChange() = 0;
    // RestartDialog (shell32 ordinal 59).
    virtual int RestartDialog(std::uintptr_t owner, const std::string& prompt, std::uint32_t flags) = 0;
};

}  // namespace typloom::platform
