#pragma once
#include <optional>
#include <string>
#include <string_view>

// What Windows refuses as the name of a file or folder, for the doubles: what a double takes,
// the system must take too.
namespace typloom::doubles {

// Why Windows cannot create the file or folder of this path ("holds a character ...", ...), or
// nullopt. Every name component counts; a leading drive ("C:") and empty components (doubled
// backslashes, which the system collapses) do not. "/" separates like "\".
std::optional<std::string> UncreatablePath(std::string_view windowsPath);

}  // namespace typloom::doubles
