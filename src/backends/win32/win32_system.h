#pragma once
#include "interfaces/system_info.h"

namespace typloom::win32 {

// The system's version and error texts through kernel32.
class Win32SystemInfo : public interfaces::SystemInfo {
public:
    interfaces::PlatformFamily Family() override;
    std::string ErrorMessage(long code) override;
};

}  // namespace typloom::win32
