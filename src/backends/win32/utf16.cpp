#include "backends/win32/utf16.h"

namespace typloom::win32 {
namespace {

static_assert(sizeof(wchar_t) == 2, "the system's wide text is UTF-16");

constexpr char32_t Replacement = 0xFFFD;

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

void AppendUtf8(std::string& utf8, char32_t c) {
    if (c < 0x80) {
        utf8.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        utf8.push_back(static_cast<char>(0xC0 | c >> 6));
        utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        utf8.push_back(static_cast<char>(0xE0 | c >> 12));
        utf8.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        utf8.push_back(static_cast<char>(0xF0 | c >> 18));
        utf8.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
        utf8.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

std::wstring Wide(std::string_view utf8) {
    std::wstring wide;
    wide.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            wide.push_back(static_cast<wchar_t>(lead));
            ++i;
            continue;
        }
        // The sequence's length, and the range of its second byte that leaves out overlong
        // forms, surrogates and values past U+10FFFF (Unicode's table of well-formed UTF-8).
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        char32_t c = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            wide.push_back(static_cast<wchar_t>(Replacement));
            ++i;
            continue;
        }
        std::size_t n = 1;
        for (; n < length && i + n < utf8.size(); ++n) {
            const auto next = static_cast<unsigned char>(utf8[i + n]);
            if (next < (n == 1 ? low : 0x80) || next > (n == 1 ? high : 0xBF)) break;
            c = c << 6 | (next & 0x3F);
        }
        i += n;
        AppendUtf16(wide, n == length ? c : Replacement);
    }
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
            c = Replacement;
        }
        AppendUtf8(utf8, c);
    }
    return utf8;
}

}  // namespace typloom::win32
