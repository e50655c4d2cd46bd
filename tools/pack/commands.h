#pragma once
#include <ostream>
#include <string>

#include "pack/command_line.h"

namespace typloom::pack {

// Builds the installer: the stub's bytes, then the package. Refuses (Failure) before anything
// is written; warnings go to `warnings`, the summary to `report`.
void Create(const CreateOptions& options, std::ostream& report, std::ostream& warnings);

// Prints each entry as the installer reads it: number, name, size. Throws Failure.
void List(const std::string& installer, std::ostream& report);

}  // namespace typloom::pack
