#pragma once
#include "interfaces/registry.h"

namespace typloom::win32 {

// advapi32's ANSI registry calls, one to one; names are converted to the ANSI code page.
class Win32Registry : public interfaces::Registry {
public:
    long OpenKey(interfaces::RegKey root, const std::string& subKey, interfaces::RegKey& key) override;
    long CreateKey(interfaces::RegKey root, const std::string& subKey, interfaces::RegKey& key) override;
    long QueryValue(interfaces::RegKey key, const std::string& name, std::uint32_t& type, void* data,
                    std::uint32_t& size) override;
    long SetStringValue(interfaces::RegKey key, const std::string& name, const std::string& ansiData) override;
    long CloseKey(interfaces::RegKey key) override;
};

}  // namespace typloom::win32
