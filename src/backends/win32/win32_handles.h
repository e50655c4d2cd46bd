#pragma once
#include <memory>
#include <type_traits>

#include "backends/win32/win32_api.h"

#include <shlobj.h>

// The system objects the backend holds, each released when its scope ends, however it ends.
namespace typloom::win32 {

// A kernel handle closed when it goes out of scope; INVALID_HANDLE_VALUE and null are none.
class Handle {
public:
    explicit Handle(HANDLE h = INVALID_HANDLE_VALUE) : h_(h) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    Handle(Handle&& other) noexcept : h_(other.h_) { other.h_ = INVALID_HANDLE_VALUE; }
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            Close();
            h_ = other.h_;
            other.h_ = INVALID_HANDLE_VALUE;
        }
        return *this;
    }

    HANDLE get() const { return h_; }
    bool valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }

private:
    void Close() {
        if (valid()) CloseHandle(h_);
        h_ = INVALID_HANDLE_VALUE;
    }
    HANDLE h_;
};

// A search of FindFirstFileW, ended when it goes out of scope; INVALID_HANDLE_VALUE is none.
class FindHandle {
public:
    explicit FindHandle(HANDLE h) : h_(h) {}
    ~FindHandle() {
        if (valid()) FindClose(h_);
    }
    FindHandle(const FindHandle&) = delete;
    FindHandle& operator=(const FindHandle&) = delete;

    HANDLE get() const { return h_; }
    bool valid() const { return h_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE h_;
};

// Gives an object back to the system: DeleteObject, DeleteDC, CoTaskMemFree.
template <class H, auto Release>
struct Releaser {
    void operator()(H h) const { Release(h); }
};
// An object the system made, given back when it goes out of scope; null is none.
template <class H, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<H>, Releaser<H, Release>>;

// A GDI object (font, brush, bitmap), deleted.
template <class H>
using GdiObject = Owned<H, DeleteObject>;
// A memory device context (CreateCompatibleDC), deleted.
using MemoryDC = Owned<HDC, DeleteDC>;
// A text the shell made with its task allocator (SHGetKnownFolderPath's path), given back to it.
using ShellText = Owned<wchar_t*, CoTaskMemFree>;
// An open registry key (not one of the predefined roots, which are never closed).
using RegistryKey = Owned<HKEY, RegCloseKey>;
// A buffer the system allocated with LocalAlloc for us (FormatMessage's text).
using LocalText = Owned<wchar_t*, LocalFree>;
// Any other block the system allocated with LocalAlloc for us (a security descriptor).
using LocalMemory = Owned<void*, LocalFree>;
// Movable global memory, freed unless its ownership passes on (release()).
using GlobalMemory = Owned<HGLOBAL, GlobalFree>;

// A COM object, released when it goes out of scope.
template <class T>
struct ComReleaser {
    void operator()(T* object) const { object->Release(); }
};
template <class T>
using ComObject = std::unique_ptr<T, ComReleaser<T>>;

// Selects an object into a device context for the scope's lifetime.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
    ~Selected() { SelectObject(dc_, old_); }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

// A window's device context (GetDC; the screen's for no window), released when out of scope.
class WindowDC {
public:
    explicit WindowDC(HWND window = nullptr) : window_(window), dc_(GetDC(window)) {}
    ~WindowDC() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

}  // namespace typloom::win32
