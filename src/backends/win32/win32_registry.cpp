#include "backends/win32/win32_registry.h"

#include <cstring>
#include <string_view>

#include "interfaces/failure.h"
#include "interfaces/texts.h"
#include "backends/win32/utf16.h"
#include "backends/win32/win32_handles.h"
#include "backends/win32/win32_system.h"

namespace typloom::win32 {
namespace {

using interfaces::RegistryRoot;

HKEY RootKey(RegistryRoot root) { return root == RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER; }

// `operation` is a pattern of texts.h: the value's name, the root's, the key, the system's description.
[[noreturn]] void Fail(LONG code, const char* operation, RegistryRoot root, const std::string& key,
                       const std::string& name) {
    throw Failure(code, texts::Format(operation, {name, interfaces::RootName(root), key,
                                                  SystemMessage(static_cast<unsigned long>(code))}));
}

// `operation` is a pattern of texts.h: the root's name, the key, the system's description.
[[noreturn]] void FailOnKey(LONG code, const char* operation, RegistryRoot root, const std::string& key) {
    throw Failure(code, texts::Format(operation, {interfaces::RootName(root), key,
                                                  SystemMessage(static_cast<unsigned long>(code))}));
}

// The names RegEnumKeyExW or RegEnumValueW (`enumerate`, given the index, the name's buffer
// and its size in characters) gives, one index after the other until there are no more.
// `capacity` holds the longest name the system allows and its NUL.
template <class Enumerate>
std::vector<std::string> Names(RegistryRoot root, const std::string& key, REGSAM access, DWORD capacity,
                               Enumerate enumerate) {
    HKEY opened = nullptr;
    LONG result = RegOpenKeyExW(RootKey(root), Wide(key).c_str(), 0, access, &opened);
    if (result == ERROR_FILE_NOT_FOUND) return {};
    if (result != ERROR_SUCCESS) FailOnKey(result, texts::ListingRegistryKeyFailed, root, key);
    RegistryKey owner(opened);
    std::vector<std::string> names;
    std::wstring name(capacity, L'\0');
    for (DWORD index = 0;; ++index) {
        DWORD length = static_cast<DWORD>(name.size());
        result = enumerate(owner.get(), index, name.data(), &length);
        if (result == ERROR_NO_MORE_ITEMS) return names;
        if (result != ERROR_SUCCESS) FailOnKey(result, texts::ListingRegistryKeyFailed, root, key);
        names.push_back(Narrow(std::wstring_view(name.data(), length)));
    }
}

bool IsString(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ; }

// A string value's stored bytes, UTF-16, in UTF-8: every unit as stored, NULs too; a last odd
// byte is no whole unit and reads as U+FFFD.
std::string TextOf(const std::string& bytes) {
    std::wstring wide(bytes.size() / 2, L'\0');
    std::memcpy(wide.data(), bytes.data(), wide.size() * sizeof(wchar_t));
    if (bytes.size() % 2) wide.push_back(L'\xFFFD');
    return Narrow(wide);
}

}  // namespace

std::optional<interfaces::RegistryValue> Win32Registry::ReadValue(RegistryRoot root, const std::string& key,
                                                                  const std::string& name) {
    HKEY opened = nullptr;
    LONG result = RegOpenKeyExW(RootKey(root), Wide(key).c_str(), 0, KEY_QUERY_VALUE, &opened);
    if (result == ERROR_FILE_NOT_FOUND) return std::nullopt;
    if (result != ERROR_SUCCESS) Fail(result, texts::ReadingRegistryValueFailed, root, key, name);
    RegistryKey owner(opened);

    const std::wstring wideName = Wide(name);
    DWORD type = 0;
    std::string data;
    // The first call only asks the size; the value may grow between two calls.
    for (;;) {
        DWORD size = static_cast<DWORD>(data.size());
        result = RegQueryValueExW(owner.get(), wideName.c_str(), nullptr, &type,
                                  data.empty() ? nullptr : reinterpret_cast<BYTE*>(data.data()), &size);
        if (result == ERROR_FILE_NOT_FOUND) return std::nullopt;
        if (result == ERROR_SUCCESS && (!data.empty() || size == 0)) {
            data.resize(size);
            break;
        }
        if (result != ERROR_SUCCESS && result != ERROR_MORE_DATA) Fail(result, texts::ReadingRegistryValueFailed, root, key, name);
        data.assign(size, '\0');
    }
    // Every byte as stored, the text's NUL too: the caller checks that it ends.
    return interfaces::RegistryValue{type, IsString(type) ? TextOf(data) : std::move(data)};
}

namespace {

// Creates the key when missing and sets the value to `size` bytes of `type` at `data`.
void SetValue(RegistryRoot root, const std::string& key, const std::string& name, DWORD type, const void* data,
              DWORD size) {
    HKEY created = nullptr;
    LONG result = RegCreateKeyExW(RootKey(root), Wide(key).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                  KEY_SET_VALUE, nullptr, &created, nullptr);
    if (result != ERROR_SUCCESS) Fail(result, texts::WritingRegistryValueFailed, root, key, name);
    RegistryKey owner(created);
    result = RegSetValueExW(owner.get(), Wide(name).c_str(), 0, type, static_cast<const BYTE*>(data), size);
    if (result != ERROR_SUCCESS) Fail(result, texts::WritingRegistryValueFailed, root, key, name);
}

}  // namespace

void Win32Registry::WriteString(RegistryRoot root, const std::string& key, const std::string& name,
                                const std::string& text) {
    const std::wstring wide = Wide(text);
    // Stored with its NUL, as every string value is.
    SetValue(root, key, name, REG_SZ, wide.c_str(), static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
}

void Win32Registry::WriteDword(RegistryRoot root, const std::string& key, const std::string& name,
                               std::uint32_t number) {
    const DWORD value = number;
    SetValue(root, key, name, REG_DWORD, &value, sizeof value);
}

bool Win32Registry::DeleteValue(RegistryRoot root, const std::string& key, const std::string& name) {
    HKEY opened = nullptr;
    LONG result = RegOpenKeyExW(RootKey(root), Wide(key).c_str(), 0, KEY_SET_VALUE, &opened);
    if (result == ERROR_FILE_NOT_FOUND) return false;
    if (result != ERROR_SUCCESS) Fail(result, texts::DeletingRegistryValueFailed, root, key, name);
    RegistryKey owner(opened);
    result = RegDeleteValueW(owner.get(), Wide(name).c_str());
    if (result == ERROR_FILE_NOT_FOUND) return false;
    if (result != ERROR_SUCCESS) Fail(result, texts::DeletingRegistryValueFailed, root, key, name);
    return true;
}

std::vector<std::string> Win32Registry::SubKeys(RegistryRoot root, const std::string& key) {
    // A key's name is at most 255 characters.
    return Names(root, key, KEY_ENUMERATE_SUB_KEYS, 256, [](HKEY k, DWORD index, wchar_t* name, DWORD* length) {
        return RegEnumKeyExW(k, index, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}

std::vector<std::string> Win32Registry::ValueNames(RegistryRoot root, const std::string& key) {
    // A value's name is at most 16,383 characters.
    return Names(root, key, KEY_QUERY_VALUE, 16384, [](HKEY k, DWORD index, wchar_t* name, DWORD* length) {
        return RegEnumValueW(k, index, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}

bool Win32Registry::DeleteKey(RegistryRoot root, const std::string& key) {
    // The path is taken whole: the key deleted is its last part, under the keys before it.
    const LONG result = RegDeleteKeyW(RootKey(root), Wide(key).c_str());
    if (result == ERROR_FILE_NOT_FOUND) return false;
    if (result != ERROR_SUCCESS) FailOnKey(result, texts::DeletingRegistryKeyFailed, root, key);
    return true;
}

}  // namespace typloom::win32
