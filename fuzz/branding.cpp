// The branding entry, as the installer reads it from any package: every text it gives is one
// IsBrandingText takes, its version one IsVersionText takes; the entry written from what was read
// reads as the same branding. Nothing is allocated beyond the entry.
#include <new>

#include "package/branding.h"
#include "support.h"

using namespace typloom;
using namespace typloom::package;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Bytes(data, size);
    fuzz::AllocationWatch watch;
    try {
        const Branding b = ParseBranding(text);
        for (const std::string* value : {&b.vendor, &b.product, &b.copyright})
            Require(value->empty() || IsBrandingText(*value), "a text read that is no branding text: " + *value);
        Require(b.version.empty() || IsVersionText(b.version), "a version read that is none: " + b.version);
        Require(ParseBranding(BrandingText(b)) == b, "the branding written back reads otherwise");
    } catch (const std::bad_alloc&) {
        Require(false, "reading the entry ran out of memory");
    }
    Require(watch.Largest() <= fuzz::AllocationBound(size), "reading the entry allocated beyond it");
    return 0;
}
