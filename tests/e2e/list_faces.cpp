// Lists the faces the system has of each family named on the command line, one line each:
// family, a tab, full name. For the end-to-end tests: a font the system can use is listed.
#include <windows.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

int CALLBACK OnFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM lines) {
    const auto* face = reinterpret_cast<const ENUMLOGFONTEXA*>(font);
    reinterpret_cast<std::set<std::string>*>(lines)->insert(std::string(font->lfFaceName) + "\t" +
                                                            reinterpret_cast<const char*>(face->elfFullName));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    HDC dc = GetDC(nullptr);
    std::set<std::string> lines;  // a face comes once per character set
    for (int i = 1; i < argc; ++i) {
        LOGFONTA family{};
        family.lfCharSet = DEFAULT_CHARSET;
        lstrcpynA(family.lfFaceName, argv[i], LF_FACESIZE);
        EnumFontFamiliesExA(dc, &family, OnFace, reinterpret_cast<LPARAM>(&lines), 0);
    }
    ReleaseDC(nullptr, dc);
    for (const std::string& line : lines) std::printf("%s\n", line.c_str());
    return 0;
}
