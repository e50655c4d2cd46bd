#pragma once
#include "interfaces/system_info.h"

namespace typloom::win32 {

class Win32SystemInfo : public interfaces::SystemInfo {
public:
    bool PlatformId(std::uint32_t& id) override;
    std::string ErrorMessage(long code) override;
};

}  // namespace typloom::win32
