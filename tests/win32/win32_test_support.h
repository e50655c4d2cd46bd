#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "backends/win32/utf16.h"
#include "backends/win32/win32_handles.h"

namespace typloom::win32::test {

// A fixture file by its path below tests/fixtures ("fonts/x.ttf"), as Wine sees the host's
// files: on drive Z:, with backslashes.
inline std::string FixturePath(std::string_view relative) {
    std::string path = std::string("Z:") + TYPLOOM_FIXTURES + "/" + std::string(relative);
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

// Under Wine, windows need an X display; scripts/test provides one with Xvfb.
inline bool CanMakeWindows() {
    HWND probe = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    if (!probe) return false;
    DestroyWindow(probe);
    return true;
}
inline constexpr char NoWindowsReason[] = "no windows without a display (scripts/test runs Xvfb)";

// A bitmap of the screen's kind selected into a memory device context, for drawing on and
// reading pixels back.
class Bitmap {
public:
    Bitmap(int width, int height) : bitmap_(CreateCompatibleBitmap(WindowDC().get(), width, height)) {}
    HDC dc() const { return dc_.get(); }

private:
    MemoryDC dc_{CreateCompatibleDC(WindowDC().get())};
    GdiObject<HBITMAP> bitmap_;
    Selected selected_{dc_.get(), bitmap_.get()};
};

// A fresh folder in the system's temporary folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder() {
        wchar_t temp[MAX_PATH + 1] = {};
        if (!GetTempPathW(MAX_PATH + 1, temp)) throw std::runtime_error("no temporary folder");
        static int made = 0;
        for (;;) {
            path_ = Narrow(temp) + "typloom-w32-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++made);
            if (CreateDirectoryW(Wide(path_).c_str(), nullptr)) break;
            if (GetLastError() != ERROR_ALREADY_EXISTS) throw std::runtime_error("cannot make " + path_);
        }
    }
    ~ScratchFolder() { RemoveTree(L"\\\\?\\" + Wide(path_)); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder in UTF-8, without a trailing backslash.
    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + "\\" + std::string(name); }

private:
    // In the extended-length form, so that a case's folders deeper than MAX_PATH go too.
    static void RemoveTree(const std::wstring& folder) {
        WIN32_FIND_DATAW found;
        {
            FindHandle search(FindFirstFileW((folder + L"\\*").c_str(), &found));
            if (search.valid()) {
                do {
                    const std::wstring name = found.cFileName;
                    if (name == L"." || name == L"..") continue;
                    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) RemoveTree(folder + L"\\" + name);
                    else DeleteFileW((folder + L"\\" + name).c_str());
                } while (FindNextFileW(search.get(), &found));
            }
        }
        RemoveDirectoryW(folder.c_str());
    }

    std::string path_;
};

}  // namespace typloom::win32::test
