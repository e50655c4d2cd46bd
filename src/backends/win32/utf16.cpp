#include "backends/win32/utf16.h"

#include "interfaces/text.h"

namespace typloom::win32 {
namespace {

static_assert(sizeof(wchar_t) == 2, "the system's wide text is UTF-16");

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

void AppendUtf16(std::wstring& wide, char32_t c) {
    if (c < 0x10000) {
        wide.push_back(static_cast<wchar_t>(c));
        return;
    }
    c -= 0x10000;
    wide.push_back(static_cast<wchar_t>(0xD800 + (c >> 10)));
    wide.push_back(static_cast<wchar_t>(0xDC00 + (c & 0x3FF)));
}

}  // namespace

std::wstring Wide(std::string_view utf8) {
    std::wstring wide;
    wide.reserve(utf8.size());
    for (char32_t c : text::DecodeUtf8(utf8)) AppendUtf16(wide, c);
    return wide;
}

std::string Narrow(std::wstring_view utf16) {
    std::string utf8;
    utf8.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        if (IsHighSurrogate(c) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            c = text::ReplacementCharacter;
        }
        text::AppendUtf8(utf8, c);
    }
    return utf8;
}

}  // namespace typloom::win32
