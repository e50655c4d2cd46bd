#pragma once
#include <string>

#include "registry.h"

namespace typloom::platform {

// A registry key this scope opened or created, closed when the scope ends, however it ends.
class RegistryKey {
public:
    explicit RegistryKey(Registry& registry) : registry_(registry) {}
    ~RegistryKey() { Close(); }
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    // RegOpenKeyA and RegCreateKeyA: the system's error code, 0 when the key is open.
    long Open(RegKey root, const std::string& subKey) {
        Close();
        return registry_.OpenKey(root, subKey, key_);
    }
    long Create(RegKey root, const std::string& subKey) {
        Close();
        return registry_.CreateKey(root, subKey, key_);
    }
    RegKey get() const { return key_; }

private:
    void Close() {
        if (key_) registry_.CloseKey(key_);
        key_ = 0;
    }

    Registry& registry_;
    RegKey key_ = 0;
};

}  // namespace typloom::platform
