#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Small text helpers that every floor uses. Texts are UTF-8.
namespace typloom::text {

// A blank between the fields of the package's texts: space or tab.
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// a-z upper-cased; every other byte, those of non-ASCII characters too, stays as it is.
std::string UpperAscii(std::string_view text);

// The text without the spaces (only spaces) at its ends.
std::string TrimSpaces(std::string_view text);

// A folder's path ending in "\": one is appended unless the last character is one already;
// empty text stays empty.
std::string AddBackslash(std::string folder);

// True when every byte is below 128.
bool IsAscii(std::string_view text);

// The character of the UTF-8 text that begins at `at`, moving `at` past it; none for bytes
// that are no UTF-8 (a stray or missing continuation byte, an overlong form, a surrogate, a
// value past U+10FFFF), `at` then past their maximal invalid part, as Unicode counts them.
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& at);

// True when the bytes are well-formed UTF-8.
bool IsUtf8(std::string_view text);

// The characters of a UTF-8 text, each maximal invalid part one U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// Appends the character in UTF-8.
void AppendUtf8(std::string& text, char32_t c);

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// The number in decimal with zeros in front to `width` digits at least; a negative one as 0.
// By hand: the runtime's formatting would bring its whole printf into the installer.
std::string Digits(int value, std::size_t width);

// The text as one line of UTF-8: the bytes of control characters (C0, DEL, C1), of the line and
// paragraph separators, and bytes that are no UTF-8 become "\xNN" each; the rest stays as it is.
std::string EscapedLine(std::string_view text);

}  // namespace typloom::text
