#include "backends/win32/win32_system.h"

#include "backends/win32/ansi.h"
#include "backends/win32/win32_api.h"

namespace typloom::win32 {

static_assert(sizeof(OSVERSIONINFOA) == 148, "the version record the system expects");

interfaces::PlatformFamily Win32SystemInfo::Family() {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    if (!GetVersionExA(&version)) return interfaces::PlatformFamily::Unknown;
    switch (version.dwPlatformId) {
        case VER_PLATFORM_WIN32_WINDOWS: return interfaces::PlatformFamily::Windows95;
        case VER_PLATFORM_WIN32_NT: return interfaces::PlatformFamily::WindowsNT;
        default: return interfaces::PlatformFamily::Unknown;
    }
}

std::string Win32SystemInfo::ErrorMessage(long code) { return SystemMessage(static_cast<unsigned long>(code)); }

}  // namespace typloom::win32
