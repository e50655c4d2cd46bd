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

}  // namespace typloom::text
