#pragma once
#include <cstdint>
#include <string>

namespace typloom::platform {

// shell32's folder lookup and its opening of an address in the default program.
class Shell {
public:
    virtual ~Shell() = default;
    // SHGetSpecialFolderLocation(owner, folder) then SHGetPathFromIDListA into a buffer of
    // 512, then the release of the item-id list. Returns the first call's result (0 = success);
    // `path` holds the buffer's text before its first NUL.
    virtual long SpecialFolderPath(std::uintptr_t owner, int folder, std::string& path) = 0;
    // ShellExecuteA(0, NULL, file, NULL, "", SW_SHOWNORMAL); the result is not used.
    virtual void Open(const std::string& address) = 0;
};

}  // namespace typloom::platform
