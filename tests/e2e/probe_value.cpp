// Registers a file under the value name that the system's probe gives a font, the font's face
// as CreateScalableFontResource writes it and " (TrueType)", under HKLM's Fonts key: a value as
// an earlier version of the installer wrote it, for the end-to-end tests. Under Wine the probe
// damages the name's first characters, differently now and then, so a test cannot type it.
// Prints the value name in UTF-8; exit code 1 when the probe or the write fails.
// usage: typloom-probe-value FONT FILE
#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>

#include "utf8_output.h"

namespace {

// The face after the marker of the probe file, made beside the font, in the ANSI code page as
// the system wrote it.
std::wstring ProbedFace(const std::wstring& font) {
    const std::wstring probe = font + L".fot";
    DeleteFileW(probe.c_str());  // the probe writes no file over another
    if (!CreateScalableFontResourceW(1, probe.c_str(), font.c_str(), nullptr)) return std::wstring();
    std::string bytes;
    {
        std::ifstream in(probe.c_str(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    DeleteFileW(probe.c_str());
    const std::size_t marker = bytes.find("FONTRES:");
    if (marker == std::string::npos) return std::wstring();
    const std::size_t start = marker + 8, end = bytes.find('\0', start);
    const std::string face = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::wstring wide(face.size(), L'\0');
    wide.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_ACP, 0, face.data(), static_cast<int>(face.size()), wide.data(), static_cast<int>(wide.size()))));
    return wide;
}

}  // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc != 3) return 2;
    const std::wstring face = ProbedFace(argv[1]);
    if (face.empty()) return 1;
    const std::wstring name = face + L" (TrueType)";
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", 0, KEY_SET_VALUE,
                      &key) != ERROR_SUCCESS)
        return 1;
    const std::wstring file = argv[2];
    const LONG set = RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(file.c_str()),
                                    static_cast<DWORD>((file.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    if (set != ERROR_SUCCESS) return 1;
    const std::string out = Utf8(name) + "\n";
    WriteOut(out);
    return 0;
}
