#pragma once
#include "platform/shell.h"

namespace typloom::win32 {

class Win32Shell : public platform::Shell {
public:
    long SpecialFolderPath(std::uintptr_t owner, int folder, std::string& path) override;
    void Open(const std::string& address) override;
};

}  // namespace typloom::win32
