/*
 * Keeps the registry in one ordered map from root and key path to named values, with no entry for
 * a parent that was never written itself. The interface's calls are logged first, then fail if a
 * refusal code is set, and only then touch the map; SetString, SetRaw and Find skip the log and
 * the refusals. Writes go through Made, which settles the spelling of the key, while lookups rely
 * on the map's case-blind order.
 */
#include "backends/doubles/fake_registry.h"

#include <algorithm>
#include <set>

#include "interfaces/failure.h"

namespace typloom::doubles {
namespace {

// Goes through unsigned char so that bytes above 0x7F sort after ASCII on every compiler; they are
// left unchanged.
unsigned char Lower(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u + ('a' - 'A')) : u;
}

// The length of the longest run of whole parts that both paths start with, ignoring case.
std::size_t SharedParts(const std::string& a, const std::string& b) {
    // Moves forward only where both paths end a part at the same place. "Software\App" and
    // "software\Apple" give 8: they still match at 12, but only the first ends there.
    std::size_t shared = 0;
    for (std::size_t i = 0;; ++i) {
        const bool aEnds = i == a.size() || a[i] == '\\';
        const bool bEnds = i == b.size() || b[i] == '\\';
        if (aEnds && bEnds) shared = i;
        if (i == a.size() || i == b.size() || Lower(a[i]) != Lower(b[i])) return shared;
    }
}

// Whether `path` lies below `key`: it starts with `key` and a backslash, ignoring case.
bool Below(const std::string& path, const std::string& key) {
    // The size check comes first, as it makes the index valid. The backslash keeps "Apple" from
    // counting as below "App".
    return path.size() > key.size() && path[key.size()] == '\\' && SharedParts(path, key) == key.size();
}

}  // namespace

bool IgnoringCase::operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Lower(x) < Lower(y); });
}

bool IgnoringCase::operator()(const std::pair<interfaces::RegistryRoot, std::string>& a,
                              const std::pair<interfaces::RegistryRoot, std::string>& b) const {
    // The root decides first, so equal paths under different roots stay separate keys.
    if (a.first != b.first) return a.first < b.first;
    return (*this)(a.second, b.second);
}

void FakeRegistry::SetString(const std::string& key, const std::string& name, const std::string& text, Root root) {
    SetRaw(key, name, interfaces::reg::Sz, text + '\0', root);  // stored with its end, as the system does
}

void FakeRegistry::SetRaw(const std::string& key, const std::string& name, std::uint32_t type, std::string data,
                          Root root) {
    // Assigning to a name that is already there replaces the value but keeps the map's first
    // spelling of the name.
    Made(root, key)[name] = Value{type, std::move(data)};
}

// Null means that either the key or the value is missing. The pointer leads into the map and holds
// until that value or its key is erased.
const FakeRegistry::Value* FakeRegistry::Find(const std::string& key, const std::string& name, Root root) const {
    auto k = keys.find({root, key});
    if (k == keys.end()) return nullptr;
    auto v = k->second.find(name);
    return v == k->second.end() ? nullptr : &v->second;
}

std::optional<FakeRegistry::Value> FakeRegistry::ReadValue(Root root, const std::string& key,
                                                           const std::string& name) {
    log.push_back("read " + key + " " + name);
    if (refuseRead) throw Failure(refuseRead, "The value " + name + " cannot be read.");
    if (const Value* v = Find(key, name, root)) return *v;
    return std::nullopt;
}

void FakeRegistry::WriteString(Root root, const std::string& key, const std::string& name, const std::string& text) {
    log.push_back("write " + key + " " + name + "=" + text);
    if (refuseWrite) throw Failure(refuseWrite, "The value " + name + " cannot be written.");
    Made(root, key)[name] = Value{interfaces::reg::Sz, text + '\0'};
}

void FakeRegistry::WriteDword(Root root, const std::string& key, const std::string& name, std::uint32_t number) {
    log.push_back("write " + key + " " + name + "=" + std::to_string(number));
    if (refuseWrite) throw Failure(refuseWrite, "The value " + name + " cannot be written.");
    std::string data(4, '\0');
    // Lowest byte first, whatever the host's own order: 0x1234 is stored as 34 12 00 00.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>((number >> (8 * i)) & 0xFF);
    Made(root, key)[name] = Value{interfaces::reg::Dword, std::move(data)};
}

bool FakeRegistry::DeleteValue(Root root, const std::string& key, const std::string& name) {
    log.push_back("delete " + key + " " + name);
    if (refuseWrite) throw Failure(refuseWrite, "The value " + name + " cannot be deleted.");
    auto k = keys.find({root, key});
    // Erasing the last value leaves the key in place, empty, so it can still be listed by SubKeys.
    return k != keys.end() && k->second.erase(name) != 0;
}

std::vector<std::string> FakeRegistry::SubKeys(Root root, const std::string& key) {
    log.push_back("keys " + key);
    if (refuseRead) throw Failure(refuseRead, "The key " + key + " cannot be listed.");
    std::set<std::string, IgnoringCase> names;  // the first of names differing in case only
    // The child's name starts after the key and its backslash, and runs to the next backslash or
    // the end. For key "A", both "A\B\C" and "A\B\D" give "B", which the set keeps once.
    const std::size_t from = key.size() + 1;
    for (const auto& [at, values] : keys)
        if (at.first == root && Below(at.second, key))
            names.insert(at.second.substr(from, at.second.find('\\', from) - from));
    return {names.begin(), names.end()};
}

std::vector<std::string> FakeRegistry::ValueNames(Root root, const std::string& key) {
    log.push_back("values " + key);
    if (refuseRead) throw Failure(refuseRead, "The key " + key + " cannot be listed.");
    std::vector<std::string> names;
    // A key that is missing, or that exists only through keys below it, gives an empty list rather
    // than a failure.
    auto k = keys.find({root, key});
    if (k != keys.end())
        for (const auto& [name, value] : k->second) names.push_back(name);
    return names;
}

bool FakeRegistry::DeleteKey(Root root, const std::string& key) {
    log.push_back("delete key " + key);
    if (refuseWrite) throw Failure(refuseWrite, "The key " + key + " cannot be deleted.");
    // Looks for keys below before erasing, so a refused deletion changes nothing. A key that is
    // not there gives false.
    for (const auto& [at, values] : keys)
        if (at.first == root && Below(at.second, key))
            throw Failure(AccessDenied, "The key " + key + " has keys below it.");
    return keys.erase({root, key}) != 0;
}

FakeRegistry::Values& FakeRegistry::Made(Root root, const std::string& key) {
    std::string spelled = key;
    for (const auto& [at, values] : keys)
        if (at.first == root) {
            // The shared parts have the same length in both paths, so the replacement changes only
            // their case. With "Software\App" present, "software\app\New" becomes
            // "Software\App\New".
            const std::size_t shared = SharedParts(at.second, spelled);
            spelled.replace(0, shared, at.second, 0, shared);
        }
    // Finds the existing entry or adds an empty one, so merely calling this creates the key.
    return keys[{root, spelled}];
}

}  // namespace typloom::doubles
