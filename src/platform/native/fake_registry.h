#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/registry.h"

namespace typloom::native {

// An in-memory registry of typed values under key paths. Can refuse to open, create or write.
class FakeRegistry : public platform::Registry {
public:
    struct Value {
        std::uint32_t type;
        std::string data;  // raw bytes, as stored (REG_SZ data includes its NUL)
    };
    // Sub-key path under HKEY_LOCAL_MACHINE -> value name -> value.
    std::map<std::string, std::map<std::string, Value>> keys;
    bool refuseOpen = false, refuseCreate = false;
    long refuseWrite = 0;  // error code returned by SetStringValue when non-zero
    std::vector<std::string> log;  // "open <key>", "create <key>", "set <key> <name>=<data>", "close"

    void SetString(const std::string& subKey, const std::string& name, const std::string& text);
    void SetRaw(const std::string& subKey, const std::string& name, std::uint32_t type, std::string data);
    const Value* Find(const std::string& subKey, const std::string& name) const;
    int OpenHandles() const { return static_cast<int>(open_.size()); }

    long OpenKey(platform::RegKey root, const std::string& subKey, platform::RegKey& key) override;
    long CreateKey(platform::RegKey root, const std::string& subKey, platform::RegKey& key) override;
    long QueryValue(platform::RegKey key, const std::string& name, std::uint32_t& type, void* data,
                    std::uint32_t& size) override;
    long SetStringValue(platform::RegKey key, const std::string& name, const std::string& ansiData) override;
    long CloseKey(platform::RegKey key) override;

private:
    std::map<platform::RegKey, std::string> open_;
    platform::RegKey next_ = 0x100;
};

}  // namespace typloom::native
