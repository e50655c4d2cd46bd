#include "backends/win32/win32_system.h"

#include "interfaces/texts.h"
#include "backends/win32/utf16.h"
#include "backends/win32/win32_handles.h"

namespace typloom::win32 {

static_assert(sizeof(OSVERSIONINFOW) == 276, "the version record the system expects");

interfaces::PlatformFamily Win32SystemInfo::Family() {
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    if (!GetVersionExW(&version)) return interfaces::PlatformFamily::Unknown;
    switch (version.dwPlatformId) {
        case VER_PLATFORM_WIN32_WINDOWS: return interfaces::PlatformFamily::Windows95;
        case VER_PLATFORM_WIN32_NT: return interfaces::PlatformFamily::WindowsNT;
        default: return interfaces::PlatformFamily::Unknown;
    }
}

std::string Win32SystemInfo::ErrorMessage(long code) { return SystemMessage(static_cast<unsigned long>(code)); }

std::string SystemMessage(unsigned long code) {
    wchar_t* made = nullptr;
    const DWORD n =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&made), 0, nullptr);
    LocalText buffer(made);
    std::wstring_view text(buffer ? buffer.get() : L"", buffer ? n : 0);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' '))
        text.remove_suffix(1);
    if (text.empty()) return texts::Format(texts::SystemFailureNumber, {std::to_string(code)});
    return Narrow(text);
}

}  // namespace typloom::win32
