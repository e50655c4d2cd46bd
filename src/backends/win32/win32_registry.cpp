#include "backends/win32/win32_registry.h"

#include "backends/win32/ansi.h"
#include "backends/win32/win32_api.h"

namespace typloom::win32 {
namespace {

HKEY ToHkey(interfaces::RegKey key) { return reinterpret_cast<HKEY>(key); }
interfaces::RegKey FromHkey(HKEY key) { return reinterpret_cast<interfaces::RegKey>(key); }

}  // namespace

long Win32Registry::OpenKey(interfaces::RegKey root, const std::string& subKey, interfaces::RegKey& key) {
    HKEY opened = ToHkey(key);
    long result = RegOpenKeyA(ToHkey(root), ToAnsi(subKey).c_str(), &opened);
    key = FromHkey(opened);
    return result;
}

long Win32Registry::CreateKey(interfaces::RegKey root, const std::string& subKey, interfaces::RegKey& key) {
    HKEY created = ToHkey(key);
    long result = RegCreateKeyA(ToHkey(root), ToAnsi(subKey).c_str(), &created);
    key = FromHkey(created);
    return result;
}

long Win32Registry::QueryValue(interfaces::RegKey key, const std::string& name, std::uint32_t& type, void* data,
                               std::uint32_t& size) {
    DWORD t = type, n = size;
    long result = RegQueryValueExA(ToHkey(key), ToAnsi(name).c_str(), nullptr, &t, static_cast<BYTE*>(data), &n);
    type = t;
    size = n;
    return result;
}

long Win32Registry::SetStringValue(interfaces::RegKey key, const std::string& name, const std::string& ansiData) {
    return RegSetValueExA(ToHkey(key), ToAnsi(name).c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(ansiData.data()), static_cast<DWORD>(ansiData.size()));
}

long Win32Registry::CloseKey(interfaces::RegKey key) { return RegCloseKey(ToHkey(key)); }

}  // namespace typloom::win32
