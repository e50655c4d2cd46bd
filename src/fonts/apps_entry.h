#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fonts/font_place.h"
#include "interfaces/registry.h"
#include "interfaces/system_info.h"

// The Apps & features entry of a package's installation: the key Settings and deployment tools
// list installed programs from, in the hive of the installation's place (the registry's default
// view for a 32-bit program: on 64-bit Windows the machine's entry lies below WOW6432Node).
namespace typloom::fonts {

inline constexpr char UninstallKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

// The entry's name below UninstallKey: "Typloom." and the package's identity, which deployment
// tools know the package by once it is installed (winget's ProductCode).
std::string AppsEntryName(std::string_view packageId);

// The entry's key: UninstallKey, "\", AppsEntryName.
std::string AppsEntryKey(const std::string& packageId);

// What the entry says of an installation.
struct AppsEntry {
    std::string packageId = {};
    std::string title = {};
    std::string publisher = {};
    std::string version = {};      // empty: the package gives none, and the entry has no DisplayVersion
    std::string uninstaller = {};  // the kept uninstaller's full path
    FontScope scope = FontScope::AllUsers;
    interfaces::LocalTime date = {};
    std::uint64_t fontBytes = 0;  // the packaged fonts' sizes together
};

// One value of the entry: a text (REG_SZ), or a number (REG_DWORD) when `number` is given.
struct EntryValue {
    std::string name;
    std::string text = {};
    std::optional<std::uint32_t> number = {};
    bool operator==(const EntryValue&) const = default;
};

// The uninstaller's command: the path in double quotes, /U, and the scope's word, so that it
// removes from the place it was kept for whoever runs it; /QUIET after them when `quiet`.
std::string UninstallCommand(const std::string& uninstaller, FontScope scope, bool quiet);

// The entry's values in the order they are written: DisplayName, Publisher, DisplayVersion (when
// there is one), DisplayIcon, InstallDate (yyyymmdd), EstimatedSize (KiB, rounded up), NoModify,
// NoRepair, UninstallString, QuietUninstallString.
std::vector<EntryValue> EntryValues(const AppsEntry& entry);

// Writes the entry's values over those of an earlier installation, whose DisplayVersion goes
// when this one has none. Throws Failure.
void WriteAppsEntry(interfaces::Registry& registry, interfaces::RegistryRoot root, const AppsEntry& entry);

// Deletes the package's entry; false when there is none. Throws Failure.
bool RemoveAppsEntry(interfaces::Registry& registry, interfaces::RegistryRoot root, const std::string& packageId);

}  // namespace typloom::fonts
