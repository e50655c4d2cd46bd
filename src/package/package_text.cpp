#include "package/package_text.h"

namespace typloom::package {

std::string PackageText(interfaces::FileSystem& files, std::string_view bytes) {
    if (bytes.starts_with(Utf8Mark)) return std::string(bytes.substr(Utf8Mark.size()));
    return files.FromAnsi(bytes);
}

}  // namespace typloom::package
