/*
 * Settles where each scope's fonts lie on disk and in the registry, and makes the user's folder.
 * PlaceOf reports a folder or key it cannot get as empty text, so both need a test before use.
 * MakeFontsFolder relies on a user's folder ending in UserFontsFolder, as PlaceOf builds it.
 */
#include "fonts/font_place.h"

#include "fonts/font_registry.h"
#include "interfaces/texts.h"

namespace typloom::fonts {
namespace {

constexpr char UserFontsFolder[] = "Microsoft\\Windows\\Fonts\\";
constexpr char UserFontsKey[] = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";

}  // namespace

FontPlace PlaceOf(interfaces::Platform& p, FontScope scope) {
    if (scope == FontScope::AllUsers)
        return FontPlace{.scope = scope,
                         .root = interfaces::RegistryRoot::LocalMachine,
                         .key = GetFontsKey(p),
                         .folder = GetFontsFolder(p),
                         .fullPaths = false};
    const std::optional<std::string> local = p.shell.LocalAppDataFolder();
    // The constant is joined on directly, so the shell's path must already end in a backslash.
    return FontPlace{.scope = scope,
                     .root = interfaces::RegistryRoot::CurrentUser,
                     .key = p.system.Family() == interfaces::PlatformFamily::WindowsNT ? UserFontsKey : "",
                     .folder = local ? *local + UserFontsFolder : std::string(),
                     .fullPaths = true};
}

void MakeFontsFolder(interfaces::FileSystem& files, const FontPlace& place) {
    if (place.scope != FontScope::CurrentUser || place.folder.empty()) return;
    // Each level below LocalAppData, which exists: "Microsoft", "Microsoft\Windows", "...\Fonts".
    const std::size_t below = place.folder.size() - (sizeof UserFontsFolder - 1);
    // Each backslash from there on ends one level, so parents are made before their children; the
    // constant's closing backslash brings in "Fonts" itself.
    for (std::size_t end = place.folder.find('\\', below); end != std::string::npos;
         end = place.folder.find('\\', end + 1))
        files.CreateFolder(place.folder.substr(0, end));
}

const char* ScopeName(FontScope scope) {
    return scope == FontScope::AllUsers ? texts::LogAllUsers : texts::LogCurrentUser;
}

}  // namespace typloom::fonts
