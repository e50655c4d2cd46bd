#pragma once
#include <string>

#include "interfaces/file_system.h"

namespace typloom::package {

// True when both files hold the same bytes. Throws Failure when either cannot be read.
bool SameBytes(interfaces::FileSystem& files, const std::string& a, const std::string& b);

}  // namespace typloom::package
