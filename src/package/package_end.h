#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "interfaces/file_system.h"

namespace typloom::package {

// Where the package ends inside the installer: at the file's end, or in a signed installer where
// its certificate table begins, less the zero bytes (at most 7) that align that table.
//
//   | image | package ... count | tail | 0-7 zero bytes | certificate table |
//                                      ^ package end                       ^ file end
//
// The table is data directory 4 of the PE optional header; its "address" is a file offset. It
// counts only when it is not empty and runs exactly to the end of the file; damaged headers,
// or a table that points outside the file, count as no table. Throws Failure only when the
// file cannot be read.
std::int64_t PackageEnd(interfaces::ReadableFile& file);

// The installer as the package reader sees it: a file whose length is PackageEnd, so that every
// position counted back from the length is counted from the package's end.
std::unique_ptr<interfaces::ReadableFile> OpenPackage(std::unique_ptr<interfaces::ReadableFile> installer);

// Where in the file the PE headers' data directory 4 lies, when it names a certificate table.
std::optional<std::int64_t> CertificateEntryAt(interfaces::ReadableFile& file);

// True when the file is a PE image that carries a certificate table anywhere (a signed file).
bool HasCertificateTable(interfaces::ReadableFile& file);

}  // namespace typloom::package
