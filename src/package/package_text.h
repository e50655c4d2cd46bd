#pragma once
#include <string>
#include <string_view>

#include "interfaces/file_system.h"

namespace typloom::package {

// The UTF-8 byte order mark: a text of the package that begins with it is UTF-8.
inline constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// A text of the package (the descriptor, the readme, the licence) as UTF-8: what follows the
// UTF-8 byte order mark when it begins with one, else its bytes read in the ANSI code page, as
// packages without the mark have always been read.
std::string PackageText(interfaces::FileSystem& files, std::string_view bytes);

}  // namespace typloom::package
