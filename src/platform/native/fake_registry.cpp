/*
 * Imitates the registry calls on nested maps, returning Win32 error codes as the real ones do.
 * Opening or creating a key hands out a handle that open_ maps to its path; reads and writes look
 * the path up there and then reach the values in keys. Closing removes the handle, so what remains
 * in open_ shows which handles were left open.
 */
#include "platform/native/fake_registry.h"

#include <cstring>

namespace typloom::native {
namespace {
constexpr long ErrorFileNotFound = 2;
constexpr long ErrorAccessDenied = 5;
constexpr long ErrorInvalidHandle = 6;
constexpr long ErrorMoreData = 234;
}  // namespace

void FakeRegistry::SetString(const std::string& subKey, const std::string& name, const std::string& text) {
    // The NUL belongs to the stored data and counts in its size: "abc" takes 4 bytes.
    SetRaw(subKey, name, platform::reg::Sz, text + '\0');
}

void FakeRegistry::SetRaw(const std::string& subKey, const std::string& name, std::uint32_t type, std::string data) {
    keys[subKey][name] = Value{type, std::move(data)};
}

const FakeRegistry::Value* FakeRegistry::Find(const std::string& subKey, const std::string& name) const {
    // Looks up without operator[], which would create the missing key.
    auto k = keys.find(subKey);
    if (k == keys.end()) return nullptr;
    auto v = k->second.find(name);
    return v == k->second.end() ? nullptr : &v->second;
}

long FakeRegistry::OpenKey(platform::RegKey root, const std::string& subKey, platform::RegKey& key) {
    log.push_back("open " + subKey);
    if (refuseOpen || root != platform::LocalMachine || !keys.count(subKey)) return ErrorFileNotFound;
    // Numbers only go up, so a closed handle is not given out again and later use of it is
    // refused.
    key = next_++;
    open_[key] = subKey;
    return 0;
}

long FakeRegistry::CreateKey(platform::RegKey root, const std::string& subKey, platform::RegKey& key) {
    log.push_back("create " + subKey);
    if (refuseCreate || root != platform::LocalMachine) return ErrorAccessDenied;
    // Creates the key when it is missing and leaves the values of an existing one alone.
    keys[subKey];
    key = next_++;
    open_[key] = subKey;
    return 0;
}

long FakeRegistry::QueryValue(platform::RegKey key, const std::string& name, std::uint32_t& type, void* data,
                              std::uint32_t& size) {
    auto k = open_.find(key);
    if (k == open_.end()) return ErrorInvalidHandle;
    const Value* v = Find(k->second, name);
    if (!v) return ErrorFileNotFound;
    type = v->type;
    // Without a buffer the call only reports type and size, so a caller can allocate and ask
    // again.
    if (!data) {
        size = static_cast<std::uint32_t>(v->data.size());
        return 0;
    }
    // The buffer stays untouched: 3 bytes for a 4-byte value give ErrorMoreData and size 4.
    if (size < v->data.size()) {
        size = static_cast<std::uint32_t>(v->data.size());
        return ErrorMoreData;
    }
    std::memcpy(data, v->data.data(), v->data.size());
    size = static_cast<std::uint32_t>(v->data.size());
    return 0;
}

long FakeRegistry::SetStringValue(platform::RegKey key, const std::string& name, const std::string& ansiData) {
    auto k = open_.find(key);
    if (k == open_.end()) return ErrorInvalidHandle;
    // Logged before the refusal, so a failed write shows too; the text is cut at its first NUL.
    log.push_back("set " + k->second + " " + name + "=" + ansiData.substr(0, ansiData.find('\0')));
    if (refuseWrite) return refuseWrite;
    keys[k->second][name] = Value{platform::reg::Sz, ansiData};
    return 0;
}

long FakeRegistry::CloseKey(platform::RegKey key) {
    log.push_back("close");
    return open_.erase(key) ? 0 : ErrorInvalidHandle;
}

}  // namespace typloom::native
