#include "backends/win32/win32_registry.h"

#include "interfaces/failure.h"
#include "interfaces/texts.h"
#include "backends/win32/ansi.h"
#include "backends/win32/win32_handles.h"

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

bool IsString(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ; }

}  // namespace

std::optional<interfaces::RegistryValue> Win32Registry::ReadValue(RegistryRoot root, const std::string& key,
                                                                  const std::string& name) {
    HKEY opened = nullptr;
    LONG result = RegOpenKeyExA(RootKey(root), ToAnsi(key).c_str(), 0, KEY_QUERY_VALUE, &opened);
    if (result == ERROR_FILE_NOT_FOUND) return std::nullopt;
    if (result != ERROR_SUCCESS) Fail(result, texts::ReadingRegistryValueFailed, root, key, name);
    RegistryKey owner(opened);

    const std::string ansiName = ToAnsi(name);
    DWORD type = 0;
    std::string data;
    // The first call only asks the size; the value may grow between two calls.
    for (;;) {
        DWORD size = static_cast<DWORD>(data.size());
        result = RegQueryValueExA(owner.get(), ansiName.c_str(), nullptr, &type,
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
    return interfaces::RegistryValue{type, IsString(type) ? FromAnsi(data) : std::move(data)};
}

void Win32Registry::WriteString(RegistryRoot root, const std::string& key, const std::string& name,
                                const std::string& text) {
    HKEY created = nullptr;
    LONG result = RegCreateKeyExA(RootKey(root), ToAnsi(key).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                  KEY_SET_VALUE, nullptr, &created, nullptr);
    if (result != ERROR_SUCCESS) Fail(result, texts::WritingRegistryValueFailed, root, key, name);
    RegistryKey owner(created);
    const std::string ansi = ToAnsi(text);
    // Stored with its NUL, as every string value is.
    result = RegSetValueExA(owner.get(), ToAnsi(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(ansi.c_str()),
                            static_cast<DWORD>(ansi.size() + 1));
    if (result != ERROR_SUCCESS) Fail(result, texts::WritingRegistryValueFailed, root, key, name);
}

}  // namespace typloom::win32
