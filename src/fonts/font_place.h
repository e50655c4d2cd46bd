#pragma once
#include <string>

#include "interfaces/platform.h"
#include "interfaces/registry.h"

namespace typloom::fonts {

// Whose fonts an installation makes: the machine's, or the current user's alone.
enum class FontScope { AllUsers, CurrentUser };

// Where a scope's fonts lie and are registered.
struct FontPlace {
    FontScope scope = FontScope::AllUsers;
    interfaces::RegistryRoot root = interfaces::RegistryRoot::LocalMachine;
    std::string key;     // the Fonts key below the root; empty when the system's version names none
    std::string folder;  // the fonts' folder, ending in "\"; empty when the system does not give it
    // A value holds the font file's full path (how Windows finds a user's fonts), else its bare name.
    bool fullPaths = false;
};

// All users: the Fonts folder and the machine's Fonts key (of the platform family), bare names.
// The current user: Microsoft\Windows\Fonts in the user's local application data folder and the
// user's Fonts key (the NT family alone has one), full paths.
FontPlace PlaceOf(interfaces::Platform& p, FontScope scope);

// The user's fonts folder and the folders above it inside LocalAppData, made where missing.
// Throws Failure naming the folder.
void MakeFontsFolder(interfaces::FileSystem& files, const FontPlace& place);

// "all users" or "the current user", for the log.
const char* ScopeName(FontScope scope);

}  // namespace typloom::fonts
