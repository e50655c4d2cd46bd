/*
 * Turns the description of an installation into its uninstall entry and writes or deletes that
 * entry through the registry interface. EntryValues alone settles which values there are and in
 * what order; WriteAppsEntry passes them on one by one. Writing and removing both get the key from
 * AppsEntryKey, so an entry is found again only under the package identity it was written with.
 */
#include "fonts/apps_entry.h"

#include "interfaces/text.h"

namespace typloom::fonts {
namespace {

constexpr char DisplayVersion[] = "DisplayVersion";

// yyyymmdd.
std::string DateText(const interfaces::LocalTime& t) {
    return text::Digits(t.year, 4) + text::Digits(t.month, 2) + text::Digits(t.day, 2);
}

std::uint32_t KiB(std::uint64_t bytes) {
    // Adding 1023 first rounds a started KiB up: 1 byte and 1024 bytes give 1, 1025 give 2, and 0
    // stays 0.
    const std::uint64_t kib = (bytes + 1023) / 1024;
    // The cast alone would keep the low 32 bits, so that exactly 4 TiB would read as 0.
    return kib > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<std::uint32_t>(kib);
}

}  // namespace

std::string AppsEntryName(std::string_view packageId) { return "Typloom." + std::string(packageId); }

std::string AppsEntryKey(const std::string& packageId) { return std::string(UninstallKey) + "\\" + AppsEntryName(packageId); }

std::string UninstallCommand(const std::string& uninstaller, FontScope scope, bool quiet) {
    return "\"" + uninstaller + "\" /U " + (scope == FontScope::AllUsers ? "/ALLUSERS" : "/CURRENTUSER") +
           (quiet ? " /QUIET" : "");
}

std::vector<EntryValue> EntryValues(const AppsEntry& entry) {
    std::vector<EntryValue> values{{"DisplayName", entry.title}, {"Publisher", entry.publisher}};
    if (!entry.version.empty()) values.push_back({DisplayVersion, entry.version});
    values.push_back({"DisplayIcon", entry.uninstaller + ",0"});
    values.push_back({"InstallDate", DateText(entry.date)});
    values.push_back({"EstimatedSize", {}, KiB(entry.fontBytes)});
    values.push_back({"NoModify", {}, 1});
    values.push_back({"NoRepair", {}, 1});
    values.push_back({"UninstallString", UninstallCommand(entry.uninstaller, entry.scope, false)});
    values.push_back({"QuietUninstallString", UninstallCommand(entry.uninstaller, entry.scope, true)});
    return values;
}

void WriteAppsEntry(interfaces::Registry& registry, interfaces::RegistryRoot root, const AppsEntry& entry) {
    const std::string key = AppsEntryKey(entry.packageId);
    for (const EntryValue& value : EntryValues(entry)) {
        // Whether a number is given decides the type, not its size: an EstimatedSize of 0 is still
        // a DWORD.
        if (value.number)
            registry.WriteDword(root, key, value.name, *value.number);
        else
            registry.WriteString(root, key, value.name, value.text);
    }
    // An earlier version's, which this one would seem to be.
    if (entry.version.empty()) registry.DeleteValue(root, key, DisplayVersion);
}

bool RemoveAppsEntry(interfaces::Registry& registry, interfaces::RegistryRoot root, const std::string& packageId) {
    return registry.DeleteKey(root, AppsEntryKey(packageId));
}

}  // namespace typloom::fonts
