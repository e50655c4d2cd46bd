// Prints what the system reads of a program's version record and icon, for the end-to-end tests
// of the builder's branding: the record through GetFileVersionInfoW and VerQueryValueW, the icon
// through the resources of the file loaded as data. Lines, in UTF-8:
//   file version X.Y.Z.W
//   product version X.Y.Z.W
//   translation LLLL CCCC
//   NAME=VALUE          for each string of the table 040904B0 the system finds
//   icon W H BITS SIZE HASH   for each image of icon group 1 (W and H 256 for 0; HASH FNV-1a)
// Exit code 1 when the file has no version record.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "utf8_output.h"

namespace {

std::string out;

void Line(const char* format, unsigned long a, unsigned long b = 0, unsigned long c = 0, unsigned long d = 0,
          unsigned long e = 0) {
    char line[160];
    std::snprintf(line, sizeof line, format, a, b, c, d, e);
    out += line;
    out += '\n';
}

unsigned long Fnv1a(const unsigned char* bytes, DWORD size) {
    unsigned long hash = 2166136261u;
    for (DWORD i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 16777619u & 0xFFFFFFFFu;
    return hash;
}

const unsigned char* Resource(HMODULE module, const wchar_t* name, const wchar_t* type, DWORD& size) {
    HRSRC found = FindResourceW(module, name, type);
    if (!found) return nullptr;
    size = SizeofResource(module, found);
    HGLOBAL loaded = LoadResource(module, found);
    return loaded ? static_cast<const unsigned char*>(LockResource(loaded)) : nullptr;
}

void Icon(const wchar_t* path) {
    HMODULE module = LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) return;
    DWORD size = 0;
    const unsigned char* group = Resource(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14), size);  // RT_GROUP_ICON
    const unsigned count = group && size >= 6 ? group[4] | group[5] << 8 : 0;
    for (unsigned i = 0; i < count && 6 + 14 * (i + 1) <= size; ++i) {
        const unsigned char* e = group + 6 + 14 * i;
        const unsigned id = e[12] | e[13] << 8;
        DWORD imageSize = 0;
        const unsigned char* image = Resource(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3), imageSize);  // RT_ICON
        if (!image) continue;
        Line("icon %lu %lu %lu %lu %08lx", e[0] ? e[0] : 256ul, e[1] ? e[1] : 256ul,
             static_cast<unsigned long>(e[6] | e[7] << 8), imageSize, Fnv1a(image, imageSize));
    }
    FreeLibrary(module);
}

}  // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc != 2) {
        std::fprintf(stderr, "usage: typloom-version-record PROGRAM\n");
        return 2;
    }
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(argv[1], &ignored);
    std::vector<unsigned char> record(size ? size : 1);
    if (!size || !GetFileVersionInfoW(argv[1], 0, size, record.data())) {
        std::fprintf(stderr, "no version record\n");
        return 1;
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed) {
        Line("file version %lu.%lu.%lu.%lu", HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
             HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS));
        Line("product version %lu.%lu.%lu.%lu", HIWORD(fixed->dwProductVersionMS), LOWORD(fixed->dwProductVersionMS),
             HIWORD(fixed->dwProductVersionLS), LOWORD(fixed->dwProductVersionLS));
    }
    WORD* translation = nullptr;
    if (VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length) &&
        length >= 4)
        Line("translation %04lx %04lx", translation[0], translation[1]);
    for (const wchar_t* name : {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName", L"LegalCopyright",
                                L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
        wchar_t* value = nullptr;
        const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
        if (VerQueryValueW(record.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) && value)
            out += Utf8(name) + "=" + Utf8(value) + "\n";
    }
    Icon(argv[1]);
    WriteOut(out);
    return 0;
}
