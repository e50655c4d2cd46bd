#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "interfaces/registry.h"

namespace typloom::doubles {

// Orders names as the system compares them: ignoring the case of ASCII letters.
struct IgnoringCase {
    bool operator()(const std::string& a, const std::string& b) const;
    bool operator()(const std::pair<interfaces::RegistryRoot, std::string>& a,
                    const std::pair<interfaces::RegistryRoot, std::string>& b) const;
};

// An in-memory registry of typed values under key paths. Key paths and value names are found
// ignoring ASCII case, as the system finds them; a key or value written again under another case
// keeps its first name. A key exists when it is in `keys` or a key below it is. Can refuse to
// read or to write.
class FakeRegistry : public interfaces::Registry {
public:
    using Root = interfaces::RegistryRoot;
    using Value = interfaces::RegistryValue;
    using Values = std::map<std::string, Value, IgnoringCase>;
    // (root, key path) -> value name -> value.
    std::map<std::pair<Root, std::string>, Values, IgnoringCase> keys;
    long refuseRead = 0;   // error code ReadValue, SubKeys and ValueNames fail with when non-zero
    long refuseWrite = 0;  // error code WriteString, DeleteValue and DeleteKey fail with when non-zero
    // "read <key> <name>", "write <key> <name>=<text>" (a number's in decimal), "delete <key> <name>", "keys <key>",
    // "values <key>", "delete key <key>"
    std::vector<std::string> log;
    // What DeleteKey fails with for a key with keys below it, as the system does.
    static constexpr long AccessDenied = 5;  // ERROR_ACCESS_DENIED

    void SetString(const std::string& key, const std::string& name, const std::string& text,
                   Root root = Root::LocalMachine);
    void SetRaw(const std::string& key, const std::string& name, std::uint32_t type, std::string data,
                Root root = Root::LocalMachine);
    const Value* Find(const std::string& key, const std::string& name, Root root = Root::LocalMachine) const;

    std::optional<Value> ReadValue(Root root, const std::string& key, const std::string& name) override;
    void WriteString(Root root, const std::string& key, const std::string& name, const std::string& text) override;
    void WriteDword(Root root, const std::string& key, const std::string& name, std::uint32_t number) override;
    bool DeleteValue(Root root, const std::string& key, const std::string& name) override;
    std::vector<std::string> SubKeys(Root root, const std::string& key) override;
    std::vector<std::string> ValueNames(Root root, const std::string& key) override;
    bool DeleteKey(Root root, const std::string& key) override;

private:
    // The values of the key, made when missing, its path spelled as the keys there spell it.
    Values& Made(Root root, const std::string& key);
};

}  // namespace typloom::doubles
