#pragma once
#include <string>

// The package reader's small text routines, used on the names in its directory.
namespace typloom::package {

// Replaces occurrences of `find` in `text`, in place; the search goes on from where the
// last occurrence stood. Returns the changed text.
std::string& ReplaceAll(std::string& text, const std::string& find, const std::string& replacement);

// Removes every LF, then every CR, in place.
std::string& StripLineBreaks(std::string& text);

}  // namespace typloom::package
