#include "pack/arguments.h"

#include <io.h>
#include <windows.h>
#include <shellapi.h>

namespace typloom::pack {
namespace {

std::string Utf8(const wchar_t* wide) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1) return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), length, nullptr, nullptr);
    text.pop_back();  // the terminating zero
    return text;
}

}  // namespace

// argv holds the command line in the ANSI code page, which loses every character outside it.
std::vector<std::string> Arguments(int, char**) {
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    if (!words) return args;
    for (int i = 1; i < count; ++i) args.push_back(Utf8(words[i]));
    LocalFree(words);
    return args;
}

bool ErrorsGoToTerminal() {
    return _isatty(2) != 0;
}

}  // namespace typloom::pack
