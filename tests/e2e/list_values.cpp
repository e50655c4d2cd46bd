// Lists the values of a registry key as the system holds them, one line each: name, a tab,
// data (string types, and a REG_DWORD in decimal), in UTF-8 written straight to standard output. For the end-to-end
// tests: `wine reg query` prints through the console and loses what its code page lacks.
// usage: typloom-list-values HKLM|HKCU "key path"
#include <windows.h>

#include <string>

#include "utf8_output.h"

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc != 3) return 2;
    const HKEY root = lstrcmpiW(argv[1], L"HKCU") == 0 ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, argv[2], 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return 1;
    std::string out;
    for (DWORD i = 0;; ++i) {
        wchar_t name[16384];
        DWORD nameLength = 16384, type = 0, size = 0;
        if (RegEnumValueW(key, i, name, &nameLength, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) break;
        std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
        nameLength = 16384;
        DWORD dataSize = static_cast<DWORD>(data.size() * sizeof(wchar_t));
        if (RegEnumValueW(key, i, name, &nameLength, nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                          &dataSize) != ERROR_SUCCESS)
            break;
        out += Utf8(std::wstring_view(name, nameLength)) + "\t";
        if (type == REG_SZ || type == REG_EXPAND_SZ) {
            const wchar_t* text = data.c_str();
            out += Utf8(text);
        } else if (type == REG_DWORD && dataSize == sizeof(DWORD)) {
            DWORD number = 0;
            CopyMemory(&number, data.data(), sizeof number);
            out += std::to_string(number);
        }
        out += "\n";
    }
    RegCloseKey(key);
    WriteOut(out);
    return 0;
}
