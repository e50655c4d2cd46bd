/*
 * Fills a pattern in one pass, so a "%2" inside an inserted part stays plain text. A "%" without a
 * digit from 1 to 9 after it is copied as it is.
 */
#include "interfaces/texts.h"

namespace typloom::texts {

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> parts) {
    std::string text;
    text.reserve(pattern.size() + 64);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < parts.size()) text.append(parts.begin()[n]);
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace typloom::texts
