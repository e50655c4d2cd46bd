#pragma once
#include "interfaces/registry.h"

namespace typloom::win32 {

// The registry through advapi32's wide calls; names and texts are converted at each call.
class Win32Registry : public interfaces::Registry {
public:
    std::optional<interfaces::RegistryValue> ReadValue(interfaces::RegistryRoot root, const std::string& key,
                                                       const std::string& name) override;
    void WriteString(interfaces::RegistryRoot root, const std::string& key, const std::string& name,
                     const std::string& text) override;
    void WriteDword(interfaces::RegistryRoot root, const std::string& key, const std::string& name,
                    std::uint32_t number) override;
    bool DeleteValue(interfaces::RegistryRoot root, const std::string& key, const std::string& name) override;
    std::vector<std::string> SubKeys(interfaces::RegistryRoot root, const std::string& key) override;
    std::vector<std::string> ValueNames(interfaces::RegistryRoot root, const std::string& key) override;
    bool DeleteKey(interfaces::RegistryRoot root, const std::string& key) override;
};

}  // namespace typloom::win32
