#pragma once
#include <string_view>

namespace typloom::package {

// True for an address the shell may be asked to open: "http://" or "https://" (in any case)
// and more, without control characters, blanks or quotes. A package's address is the vendor's
// text: a file's path or another scheme would have the shell run or open something else.
bool IsWebAddress(std::string_view address);

}  // namespace typloom::package
