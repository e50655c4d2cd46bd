#pragma once
#include "platform/registry.h"

namespace typloom::win32 {

// advapi32's ANSI registry calls, one to one; names are converted to the ANSI code page.
class Win32Registry : public platform::Registry {
public:
    long OpenKey(platform::RegKey root, const std::string& subKey, platform::RegKey& key) override;
    long CreateKey(platform::RegKey root, const std::string& subKey, platform::RegKey& key) override;
    long QueryValue(platform::RegKey key, const std::string& name, std::uint32_t& type, void* data,
                    std::uint32_t& size) override;
    long SetStringValue(platform::RegKey key, const std::string& name, const std::string& ansiData) override;
    long CloseKey(platform::RegKey key) override;
};

}  // namespace typloom::win32
