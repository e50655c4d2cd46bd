#pragma once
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

// True when the bytes are well-formed UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing above U+10FFFF.
bool IsUtf8(std::string_view text);

}  // namespace typloom::text
