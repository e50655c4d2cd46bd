#pragma once
#include <string_view>

// The running executable's folder and name, from its full path as the system gives it.
namespace typloom::ui {

// The folder of a module path as the system reports folders: no trailing backslash, except at
// a drive root ("C:\"). A path without a backslash has no folder.
std::string_view FolderOf(std::string_view modulePath);

// The file name of a module path without its extension.
std::string_view BaseNameOf(std::string_view modulePath);

}  // namespace typloom::ui
