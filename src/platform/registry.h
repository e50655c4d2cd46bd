#pragma once
#include <cstdint>
#include <string>

namespace typloom::platform {

using RegKey = std::uintptr_t;  // a registry key handle; 0 is none
inline constexpr RegKey LocalMachine = 0x80000002u;  // HKEY_LOCAL_MACHINE

namespace reg {
inline constexpr std::uint32_t Sz = 1;
inline constexpr std::uint32_t ExpandSz = 2;
inline constexpr std::uint32_t Binary = 3;
inline constexpr std::uint32_t Dword = 4;
}  // namespace reg

// The advapi32 registry calls, one to one. Results are the system's error codes (0 = success).
// Key and value names are UTF-8 here; the backend converts them to the ANSI code page. Value
// data passes as the system's bytes.
class Registry {
public:
    virtual ~Registry() = default;
    virtual long OpenKey(RegKey root, const std::string& subKey, RegKey& key) = 0;    // RegOpenKeyA
    virtual long CreateKey(RegKey root, const std::string& subKey, RegKey& key) = 0;  // RegCreateKeyA
    // RegQueryValueExA. `data` may be null to ask for the type and size only.
    // For REG_SZ data the bytes are in the ANSI code page, as the system stores them.
    virtual long QueryValue(RegKey key, const std::string& name, std::uint32_t& type,
                            void* data, std::uint32_t& size) = 0;
    // RegSetValueExA with REG_SZ; `ansiData` holds the terminating NUL.
    virtual long SetStringValue(RegKey key, const std::string& name, const std::string& ansiData) = 0;
    virtual long CloseKey(RegKey key) = 0;
};

}  // namespace typloom::platform
