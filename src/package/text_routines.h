#pragma once
#include <string>

namespace typloom::modSelfExtract {

// Replaces occurrences of `find` in `text`, in place; the search goes on from where the
// last occurrence stood. Returns the changed text.
std::string& ReplaceAll(std::string& text, const std::string& find, const std::string& replacement);

// Removes every LF, then every CR, in place.
std::string& StripLineBreaks(std::string& text);

}  // namespace typloom::modSelfExtract
