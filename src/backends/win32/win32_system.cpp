#include "backends/win32/win32_system.h"

#include "backends/win32/ansi.h"
#include "backends/win32/win32_api.h"

namespace typloom::win32 {

static_assert(sizeof(OSVERSIONINFOA) == 148, "the version record the system expects");

bool Win32SystemInfo::PlatformId(std::uint32_t& id) {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    if (!GetVersionExA(&version)) return false;
    id = version.dwPlatformId;
    return true;
}

std::string Win32SystemInfo::ErrorMessage(long code) { return SystemMessage(static_cast<unsigned long>(code)); }

}  // namespace typloom::win32
