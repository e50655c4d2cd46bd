// Lists the faces the system has of each family named on the command line, one line each:
// family, a tab, full name. For the end-to-end tests: a font the system can use is listed.
// Names in and out in UTF-16 and UTF-8, written straight to standard output: through the console
// they would lose what its code page lacks.
#include <windows.h>

#include <set>
#include <string>

#include "utf8_output.h"

namespace {

int CALLBACK OnFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM lines) {
    const auto* face = reinterpret_cast<const ENUMLOGFONTEXW*>(font);
    reinterpret_cast<std::set<std::string>*>(lines)->insert(Utf8(font->lfFaceName) + "\t" +
                                                            Utf8(face->elfFullName));
    return 1;
}

}  // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv) return 2;
    HDC dc = GetDC(nullptr);
    std::set<std::string> lines;  // a face comes once per character set
    for (int i = 1; i < argc; ++i) {
        LOGFONTW family{};
        family.lfCharSet = DEFAULT_CHARSET;
        lstrcpynW(family.lfFaceName, argv[i], LF_FACESIZE);
        EnumFontFamiliesExW(dc, &family, OnFace, reinterpret_cast<LPARAM>(&lines), 0);
    }
    ReleaseDC(nullptr, dc);
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    WriteOut(out);
    return 0;
}
