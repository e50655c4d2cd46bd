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

interfaces::LocalTime Win32SystemInfo::Now() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

std::optional<bool> Win32SystemInfo::Elevated() {
    HANDLE opened = nullptr;
    // Windows 95 has no tokens; before Vista, TokenElevation is an unknown class
    // (ERROR_INVALID_PARAMETER).
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &opened)) return std::nullopt;
    Handle token(opened);
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    if (!GetTokenInformation(token.get(), TokenElevation, &elevation, sizeof elevation, &size)) return std::nullopt;
    return elevation.TokenIsElevated != 0;
}

std::uint32_t Win32SystemInfo::Build() {
    using RtlGetVersionFunction = LONG(WINAPI*)(RTL_OSVERSIONINFOW*);
    // Every NT maps ntdll into every process; Windows 95 has none.
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    if (!ntdll) return 0;
    auto getVersion = reinterpret_cast<RtlGetVersionFunction>(
        reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")));
    if (!getVersion) return 0;
    RTL_OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    if (getVersion(&version) != 0) return 0;  // not STATUS_SUCCESS
    return version.dwBuildNumber;
}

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
