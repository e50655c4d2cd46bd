/*
 * Matches the scheme on an upper-case copy, then checks the rest in the original text.
 */
#include "package/web_address.h"

#include <string>

#include "interfaces/text.h"

namespace typloom::package {

bool IsWebAddress(std::string_view address) {
    const std::string upper = text::UpperAscii(address);
    std::string_view rest;
    for (std::string_view scheme : {"HTTP://", "HTTPS://"})
        if (upper.starts_with(scheme)) rest = address.substr(scheme.size());
    if (rest.empty()) return false;
    for (char c : rest) {
        // Where char is signed, bytes from 0x80 up would otherwise count as below the blank and be
        // refused.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == 0x7F || c == '"') return false;
    }
    return true;
}

}  // namespace typloom::package
