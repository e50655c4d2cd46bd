/*
 * Edits strings in place and returns the same reference, which lets line-break stripping chain two
 * replacements with empty text.
 */
#include "package/text_routines.h"

namespace typloom::package {

std::string& ReplaceAll(std::string& text, const std::string& find, const std::string& replacement) {
    // An empty pattern matches at every position, so the loop below would never end.
    if (find.empty()) return text;
    std::size_t p = 0;
    while ((p = text.find(find, p)) != std::string::npos) text.replace(p, find.size(), replacement);
    return text;
}

std::string& StripLineBreaks(std::string& text) {
    ReplaceAll(text, "\n", "");
    return ReplaceAll(text, "\r", "");
}

}  // namespace typloom::package
