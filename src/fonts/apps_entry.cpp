#include "fonts/apps_entry.h"

namespace typloom::fonts {
namespace {

constexpr char DisplayVersion[] = "DisplayVersion";

// Four digits and two and two, by hand, as the record's time: no printf in the installer.
std::string DateText(const interfaces::LocalTime& t) {
    std::string text;
    for (const auto& [number, width] : {std::pair{t.year, 4}, std::pair{t.month, 2}, std::pair{t.day, 2}}) {
        std::string digits = std::to_string(number < 0 ? 0 : number);
        text += std::string(digits.size() < static_cast<std::size_t>(width) ? width - digits.size() : 0, '0') + digits;
    }
    return text;
}

std::uint32_t KiB(std::uint64_t bytes) {
    const std::uint64_t kib = (bytes + 1023) / 1024;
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
