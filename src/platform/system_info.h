#pragma once
#include <cstdint>
#include <string>

namespace typloom::platform {

// kernel32's version query and the system's error texts.
class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    // GetVersionExA with the 148-byte record: false when it returns 0.
    virtual bool PlatformId(std::uint32_t& id) = 0;
    // The system's text for an error code, for failure descriptions.
    virtual std::string ErrorMessage(long code) = 0;
};

}  // namespace typloom::platform
