#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace typloom::interfaces {

enum class RegistryRoot { LocalMachine, CurrentUser };

// Value types, as the system numbers them.
namespace reg {
inline constexpr std::uint32_t Sz = 1;
inline constexpr std::uint32_t ExpandSz = 2;
inline constexpr std::uint32_t Binary = 3;
inline constexpr std::uint32_t Dword = 4;
}  // namespace reg

struct RegistryValue {
    std::uint32_t type = 0;
    // String types: their text in UTF-8, every NUL as stored; other types: the stored bytes.
    std::string data;
};

// Registry keys and their values by key path. Names and texts are UTF-8.
class Registry {
public:
    virtual ~Registry() = default;
    // The value, or none when its key or the value itself does not exist. Any other error
    // throws Failure (the system's number and message, naming the key and the value).
    virtual std::optional<RegistryValue> ReadValue(RegistryRoot root, const std::string& key,
                                                   const std::string& name) = 0;
    // Writes a string value (REG_SZ), creating the key when missing. Throws Failure.
    virtual void WriteString(RegistryRoot root, const std::string& key, const std::string& name,
                             const std::string& text) = 0;
    // Writes a 32-bit number value (REG_DWORD), creating the key when missing. Throws Failure.
    virtual void WriteDword(RegistryRoot root, const std::string& key, const std::string& name,
                            std::uint32_t number) = 0;
    // Deletes the value; false when its key or the value does not exist. Throws Failure.
    virtual bool DeleteValue(RegistryRoot root, const std::string& key, const std::string& name) = 0;
    // The names of the keys directly below `key`; none when `key` does not exist. Throws Failure.
    virtual std::vector<std::string> SubKeys(RegistryRoot root, const std::string& key) = 0;
    // The names of the values of `key`; none when `key` does not exist. Throws Failure.
    virtual std::vector<std::string> ValueNames(RegistryRoot root, const std::string& key) = 0;
    // Deletes `key` with its values; it must have no keys below it. False when it does not exist.
    // Throws Failure.
    virtual bool DeleteKey(RegistryRoot root, const std::string& key) = 0;
};

// "HKEY_LOCAL_MACHINE" or "HKEY_CURRENT_USER", for messages.
inline const char* RootName(RegistryRoot root) {
    return root == RegistryRoot::LocalMachine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
}

}  // namespace typloom::interfaces
