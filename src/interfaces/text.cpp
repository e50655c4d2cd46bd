/*
 * Helpers for ASCII and UTF-8 text that work on bytes, without the locale. NextUtf8 is the one
 * decoder: IsUtf8, DecodeUtf8 and EscapedLine walk a text by calling it until the position reaches
 * the end. It moves forward on bad bytes too, so these loops end on malformed input.
 */
#include "interfaces/text.h"

namespace typloom::text {

std::string UpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

std::string TrimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::string();
    // The last non-space exists, since a first one was found. For two spaces, "a b" and a space,
    // first is 2 and the last is 4, so 3 characters are kept.
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string AddBackslash(std::string folder) {
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    return folder;
}

bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& at) {
    // The position must be below text.size(): it is not checked here. It moves on before the byte
    // is judged, so even a bad lead byte is passed.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    // The sequence's length, and the range of its second byte that leaves out overlong forms,
    // surrogates and values past U+10FFFF (Unicode's table of well-formed UTF-8).
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    char32_t c = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // Continuation bytes, C0 and C1 (which could only begin overlong forms) and F5 to FF begin
        // no character.
        return std::nullopt;
    }
    // On a failure the position stays on the byte that did not fit, which the next call reads as a
    // lead. The bytes E2 82 41 thus give one failure for the first two, then "A".
    for (std::size_t n = 1; n < length; ++n, ++at) {
        if (at >= text.size()) return std::nullopt;
        const auto next = static_cast<unsigned char>(text[at]);
        if (next < (n == 1 ? low : 0x80) || next > (n == 1 ? high : 0xBF)) return std::nullopt;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        c = c << 6 | (next & 0x3F);
    }
    return c;
}

bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();)
        if (!NextUtf8(text, at)) return false;
    return true;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) characters += NextUtf8(text, at).value_or(ReplacementCharacter);
    return characters;
}

// The value must be a valid Unicode character: surrogates and values past U+10FFFF are not checked
// for.
void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | c >> 6);
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | c >> 12);
        text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | c >> 18);
        text += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Digits(int value, std::size_t width) {
    // A value longer than the width is never cut: 7 at width 2 gives "07", 123 gives "123".
    std::string digits = std::to_string(value < 0 ? 0 : value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::string EscapedLine(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string line;
    line.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const std::optional<char32_t> c = NextUtf8(text, at);
        // C0 and C1 controls, and the line and paragraph separators, end lines in some readers.
        if (c && *c >= 0x20 && (*c < 0x7F || *c > 0x9F) && *c != 0x2028 && *c != 0x2029) {
            line.append(text.substr(start, at - start));
            continue;
        }
        // Escapes byte by byte, not by character: U+0085 becomes "\xC2\x85". A backslash already
        // in the text stays single, so the line cannot be turned back into the original for
        // certain.
        for (std::size_t i = start; i < at; ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            line += "\\x";
            line += hex[byte >> 4];
            line += hex[byte & 15];
        }
    }
    return line;
}

}  // namespace typloom::text
