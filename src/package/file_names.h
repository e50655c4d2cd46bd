#pragma once
#include <optional>
#include <string>
#include <string_view>

// What may name a packaged file. The installer writes each entry under its name into a folder of
// its own, so a name must stay inside that folder, be one Windows can create as it stands, and
// open no other entry's file; the builder refuses what the installer would refuse.
namespace typloom::package::names {

// Why `name` cannot be a packaged file's name ("is empty", "names a folder or drive", ...), to
// follow the name in a message; nullopt when it can.
std::optional<std::string> NameFault(std::string_view name);

// True when NameFault finds nothing.
bool IsBareFileName(std::string_view name);

// The file a name opens on Windows, for comparing names: ASCII case does not count there.
std::string FileKey(std::string_view name);

}  // namespace typloom::package::names
