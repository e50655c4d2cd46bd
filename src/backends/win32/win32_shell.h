#pragma once
#include "interfaces/shell.h"

namespace typloom::win32 {

class Win32Shell : public interfaces::Shell {
public:
    long SpecialFolderPath(std::uintptr_t owner, int folder, std::string& path) override;
    void Open(const std::string& address) override;
};

}  // namespace typloom::win32
