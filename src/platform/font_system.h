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

class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    // GetVersionExA with the 148-byte record: false when it returns 0.
    virtual bool PlatformId(std::uint32_t& id) = 0;
    // The system's text for an error code, for failure descriptions.
    virtual std::string ErrorMessage(long code) = 0;
};

class Shell {
public:
    virtual ~Shell() = default;
    // SHGetSpecialFolderLocation(owner, folder) then SHGetPathFromIDListA into a buffer of
    // 512, then the release of the item-id list. Returns the first call's result (0 = success);
    // `path` holds the buffer's text before its first NUL.
    virtual long SpecialFolderPath(std::uintptr_t owner, int folder, std::string& path) = 0;
    // ShellExecuteA(0, NULL, file, NULL, "", SW_SHOWNORMAL); the result is not used.
    virtual void Open(const std::string& address) = 0;
};

}  // namespace typloom::platform
