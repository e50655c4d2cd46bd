#include "backends/doubles/fake_registry.h"

#include <algorithm>

#include "interfaces/failure.h"

namespace typloom::doubles {

bool IgnoringCase::operator()(const std::string& a, const std::string& b) const {
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
        return lower(static_cast<unsigned char>(x)) < lower(static_cast<unsigned char>(y));
    });
}

bool IgnoringCase::operator()(const std::pair<interfaces::RegistryRoot, std::string>& a,
                              const std::pair<interfaces::RegistryRoot, std::string>& b) const {
    if (a.first != b.first) return a.first < b.first;
    return (*this)(a.second, b.second);
}

void FakeRegistry::SetString(const std::string& key, const std::string& name, const std::string& text, Root root) {
    SetRaw(key, name, interfaces::reg::Sz, text + '\0', root);  // stored with its end, as the system does
}

void FakeRegistry::SetRaw(const std::string& key, const std::string& name, std::uint32_t type, std::string data,
                          Root root) {
    keys[{root, key}][name] = Value{type, std::move(data)};
}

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
    keys[{root, key}][name] = Value{interfaces::reg::Sz, text + '\0'};
}

bool FakeRegistry::DeleteValue(Root root, const std::string& key, const std::string& name) {
    log.push_back("delete " + key + " " + name);
    if (refuseWrite) throw Failure(refuseWrite, "The value " + name + " cannot be deleted.");
    auto k = keys.find({root, key});
    return k != keys.end() && k->second.erase(name) != 0;
}

}  // namespace typloom::doubles
