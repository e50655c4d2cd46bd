#pragma once
#include <string>
#include <string_view>

// The package reader's small text routines, which the command line and the file-name rule use too.
namespace typloom::text {

// Replaces occurrences of `find` in `text`, in place; the search goes on from where the
// last occurrence stood. Returns the changed text.
std::string& ReplaceAll(std::string& text, const std::string& find, const std::string& replacement);

// Removes every LF, then every CR, in place.
std::string& StripLineBreaks(std::string& text);

// a-z upper-cased; every other byte, those of non-ASCII characters too, stays as it is.
std::string UpperAscii(std::string_view text);

}  // namespace typloom::text
