// Where the package of a signed installer ends: inside the file, cut short only in a PE image
// that carries a certificate table, never inside the DOS header; the view that the reader gets
// ends there. Nothing is read outside the file.
#include <new>

#include "package/package_end.h"
#include "interfaces/failure.h"
#include "backends/doubles/memory_files.h"
#include "support.h"

using namespace typloom::package;

using namespace typloom;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file = fuzz::Bytes(data, size);
    const std::int64_t length = static_cast<std::int64_t>(size);
    fuzz::AllocationWatch watch;
    std::int64_t end = 0;
    bool table = false;
    try {
        doubles::MemoryFile f(file);
        end = PackageEnd(f);
        table = HasCertificateTable(f);
        auto view = OpenPackage(std::make_unique<doubles::MemoryFile>(file));
        Require(view->Length() == end, "the package's view does not end where the package ends");
        if (end > 0) Require(view->ReadAt(end - 1, 1) == file.substr(end - 1, 1), "the view reads other bytes");
    } catch (const Failure& f) {
        // Every read of a memory file inside it succeeds: a failure is a read outside the file.
        Require(false, "reading the package's end read outside the file: " + f.description);
    } catch (const std::bad_alloc&) {
        Require(false, "reading the package's end ran out of memory");
    }
    Require(watch.Largest() <= fuzz::AllocationBound(size), "reading the package's end allocated beyond the file");
    Require(end >= 0 && end <= length, "the package ends outside the file");
    if (end == length) return 0;
    // Cut short: only for a PE image with a certificate table behind the package.
    Require(table && file.substr(0, 2) == "MZ", "the package was cut short in a file that is not signed");
    Require(end >= 64, "the package ends inside the image's DOS header");
    return 0;
}
