#pragma once
#include <string>
#include <string_view>

// The system's wide text is UTF-16; the program's text is UTF-8. Each call into the system
// converts its texts with these, there and nowhere else.
namespace typloom::win32 {

// Every byte sequence that is no UTF-8 (a stray or missing continuation byte, an overlong
// form, a surrogate, a value past U+10FFFF) becomes one U+FFFD per maximal invalid part,
// as Unicode recommends; never a failure.
std::wstring Wide(std::string_view utf8);
// An unpaired surrogate becomes U+FFFD; never a failure.
std::string Narrow(std::wstring_view utf16);

}  // namespace typloom::win32
