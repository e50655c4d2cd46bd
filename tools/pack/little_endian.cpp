/*
 * Converts text between UTF-8 and UTF-16 by way of code points, splitting those above 0xFFFF into
 * two units and joining them again.
 */
#include "pack/little_endian.h"

#include "interfaces/text.h"

namespace typloom::pack::le {

std::u16string Utf16(std::string_view utf8) {
    std::u16string wide;
    for (char32_t c : text::DecodeUtf8(utf8)) {
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600; its upper bits 0x3D give 0xD83D, its lower ten 0x200 give
            // 0xDE00.
            c -= 0x10000;
            wide += static_cast<char16_t>(0xD800 + (c >> 10));
            wide += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            wide += static_cast<char16_t>(c);
        }
    }
    return wide;
}

std::string Utf8(std::u16string_view utf16) {
    std::string text;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        // The second half is consumed by ++i, so the loop does not see it again.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        else if (c >= 0xD800 && c < 0xE000)
            c = text::ReplacementCharacter;  // a lone half of a pair
        text::AppendUtf8(text, c);
    }
    return text;
}

}  // namespace typloom::pack::le
