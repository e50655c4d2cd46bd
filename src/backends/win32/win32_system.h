#pragma once
#include <string>

#include "interfaces/system_info.h"

namespace typloom::win32 {

// The system's version and error texts through kernel32.
class Win32SystemInfo : public interfaces::SystemInfo {
public:
    interfaces::PlatformFamily Family() override;
    std::string ErrorMessage(long code) override;
    interfaces::LocalTime Now() override;
    // Also none when the system does not answer the question.
    std::optional<bool> Elevated() override;
    // From ntdll's RtlGetVersion: GetVersionEx gives a program without a compatibility manifest
    // the version of an older Windows.
    std::uint32_t Build() override;
};

// The system's message for an error code, without the trailing line break.
std::string SystemMessage(unsigned long code);

}  // namespace typloom::win32
