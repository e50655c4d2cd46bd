#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "pack/command_line.h"

namespace typloom::pack {

// Builds the installer: the stub's bytes, then the package. Refuses (Failure) before anything
// is written; warnings go to `warnings`, the summary to `report`. Inputs are copied in pieces;
// with `progress` (a terminal), an input over ProgressFrom bytes shows a line of how far it is.
void Create(const CreateOptions& options, std::ostream& report, std::ostream& warnings,
            std::ostream* progress = nullptr);

inline constexpr std::uint64_t ProgressFrom = 50ull << 20;

// Prints each entry as the installer reads it (number, name, size, kind, value name), then what
// the descriptor says, the identity and the file's SHA-256; with `json`, all of it as one JSON
// object. Throws Failure: no package, a truncated file, an unreadable font or descriptor.
void List(const std::string& installer, std::ostream& report, bool json = false);

// Writes winget's three manifest files for the installer into options.out (made when missing),
// from what the installer carries: its identity, the branding's version and vendor, the title,
// the licence and the file's SHA-256. Refuses (Failure) what winget would not take, before
// anything is written.
void Manifest(const ManifestOptions& options, std::ostream& report);

// A JSON string of the bytes, as list --json writes it.
std::string JsonString(std::string_view text);

}  // namespace typloom::pack
