// A program's image, as the builder reads a stub and `typloom-pack list` an installer: its
// headers are read or refused; its resources are read by positions or refused. An image that the
// rewrite takes reads the same resources both ways; rewritten with its own resources, or with
// one more, it reads back the same tree, its sections keep their names and order, and rewriting
// that again changes no byte. Nothing is allocated beyond the image.
#include <new>

#include "backends/doubles/memory_files.h"
#include "interfaces/failure.h"
#include "pack/package_writer.h"
#include "pack/pe_image.h"
#include "support.h"

using namespace typloom;
using namespace typloom::pack;
using fuzz::Require;

namespace {

// Runs `step`; false when it refuses, as the builder reports it, and on any other failure ends.
template <typename Step>
bool Taken(const char* what, Step step) {
    try {
        step();
        return true;
    } catch (const Failure& f) {
        Require(f.number == Refused && !f.description.empty(), std::string(what) + " failed otherwise: " + f.description);
        return false;
    }
}

std::vector<std::string> SectionNames(const PeHeaders& h) {
    std::vector<std::string> names;
    for (const PeSection& s : h.sections) names.push_back(s.name);
    return names;
}

void CheckRewrite(std::string_view image, const ResourceTree& tree) {
    const std::string out = WithResources(image, tree);
    Require(RewritableResources(out) == tree, "the rewritten image reads other resources");
    Require(SectionNames(ReadPeHeaders(out)) == SectionNames(ReadPeHeaders(image)),
            "the rewrite changed the sections' names or order");
    Require(WithResources(out, tree) == out, "rewriting the rewritten image changed it");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view image = fuzz::Bytes(data, size);
    fuzz::AllocationWatch watch;
    try {
        Taken("reading the headers", [&] { ReadPeHeaders(image.substr(0, std::min(image.size(), pe::HeadLength))); });
        ResourceTree read;
        const bool readable = Taken("reading the resources", [&] {
            doubles::MemoryFile file(image);
            read = ReadResources(file);
        });
        Require(watch.Largest() <= fuzz::AllocationBound(size), "reading the resources allocated beyond the image");
        ResourceTree tree;
        if (!Taken("reading the resources to rewrite", [&] { tree = RewritableResources(image); })) return 0;
        Require(readable && read == tree, "the resources read by positions differ from those to rewrite");
        CheckRewrite(image, tree);
        tree[ResourceKey::Id(rt::RcData)][ResourceKey::Named(u"MORE")][EnglishUs] = {std::string(1000, 'x'), 0};
        CheckRewrite(image, tree);
    } catch (const std::bad_alloc&) {
        Require(false, "reading the image ran out of memory");
    }
    Require(watch.Largest() <= fuzz::AllocationBound(size), "the rewrite allocated beyond the image");
    Require(watch.Total() <= 4 * fuzz::TotalAllocationBound(size), "the rewrite allocated beyond the image in all");
    return 0;
}
