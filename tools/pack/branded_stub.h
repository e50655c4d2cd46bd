#pragma once
#include <optional>
#include <string>

#include "pack/command_line.h"
#include "pack/pe_resources.h"
#include "pack/version_record.h"

// The stub with the vendor's icon, pictures and version record in its resources.
namespace typloom::pack {

// True when an option asks for the stub's resources to be rewritten (any branding option);
// else the installer begins with the stub's bytes as they are.
bool RewritesResources(const CreateOptions& options);

// The stub's bytes with the options' resources: --icon as icon group 1, --header, --side and
// --link-picture as the RCDATA pictures IMAGE2, IMGSIDE and IMAGE1 (each of the size of the
// stub's own), and, when --vendor, --product, --version or --copyright is given, a new version
// record (VersionRecordFor). Reads and checks every file before it returns; throws
// Failure(Refused) naming the file and why.
std::string BrandedStub(const CreateOptions& options);

// The stub's version record with the options' texts: CompanyName (--vendor), ProductName
// (--product, else the title), FileDescription ("<product> installer"), FileVersion and
// ProductVersion (--version, else the stub's), LegalCopyright (--copyright), InternalName and
// OriginalFilename (the --out file's name without and with its ending).
VersionRecord VersionRecordFor(const CreateOptions& options, const VersionRecord& stub);

// The picture options: the option's file, the picture as a message calls it, its resource.
struct PictureOption {
    std::optional<std::string> CreateOptions::*file;
    const char* what;
    const char* resource;
};
inline constexpr PictureOption PictureOptions[] = {
    {&CreateOptions::header, "the header picture", "IMAGE2"},
    {&CreateOptions::side, "the side picture", "IMGSIDE"},
    {&CreateOptions::linkPicture, "the vendor link's picture", "IMAGE1"},
};

}  // namespace typloom::pack
