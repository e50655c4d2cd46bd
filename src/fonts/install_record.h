#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "interfaces/registry.h"
#include "interfaces/system_info.h"

namespace typloom::fonts {

// What an installation found where a packaged font was to go.
enum class FoundBefore {
    Nothing,  // no font of its face: this package put it there
    Ours,     // a font that this or another package of ours had installed
    Before,   // a font that was there before any of ours: never removed
};

// One font of a package's record.
struct RecordedFont {
    std::string font = {};       // the packaged file's name
    std::string file = {};       // its file in the fonts folder, as its value names it
    std::string valueName = {};  // its value under the Fonts key
    FoundBefore found = FoundBefore::Nothing;
    std::string digest = {};     // SHA-256 of the bytes this package wrote there; empty when none
    bool done = false;      // false: written before the copy, as what the run was about to do
    bool pending = false;   // a replacement of it waits for the restart beside it
    // Files of this font the package could not delete yet (in use), to be deleted by a later run.
    std::vector<std::string> leftovers = {};
    bool operator==(const RecordedFont&) const = default;
};

// True when the record says that the package put the font's file there: /U may take it.
inline bool Holds(const RecordedFont& font) { return font.found != FoundBefore::Before; }

// The record of what the installations of one package did, under Software\Typloom\<identity>
// in the hive of their place: the package's title and the time, and below that, in "Fonts", one
// value per packaged font. Every call throws Failure.
class InstallRecord {
public:
    InstallRecord(interfaces::Registry& registry, interfaces::RegistryRoot root, std::string packageId)
        : registry_(registry), root_(root), id_(std::move(packageId)) {}

    // The package's fonts as recorded; none when it has no record (never installed, or by a
    // version of the installer that wrote none).
    std::vector<RecordedFont> Fonts();
    // Notes the package's title and the time of this installation.
    void WritePackage(const std::string& title, const interfaces::LocalTime& time);
    void Write(const RecordedFont& font);
    // Takes the font out of the record.
    void Forget(const std::string& font);
    // Removes the package's record when it lists no font any more.
    void RemoveIfEmpty();
    // The identities of the other packages whose record holds the file `file` of the same fonts
    // folder (ignoring case). Their records are read once, at the first call.
    std::vector<std::string> OtherHolders(const std::string& file);

private:
    std::string PackageKey(const std::string& id) const;
    std::vector<RecordedFont> FontsOf(const std::string& id);


    interfaces::Registry& registry_;
    interfaces::RegistryRoot root_;
    std::string id_;
    std::optional<std::vector<std::pair<std::string, RecordedFont>>> others_;
};

// The recorded font's text, as stored in its value, and back; none for a text of another form.
std::string RecordText(const RecordedFont& font);
std::optional<RecordedFont> ParseRecordText(const std::string& font, const std::string& text);

// The key below the hive that holds every package's record.
inline constexpr char RecordsKey[] = "Software\\Typloom";

}  // namespace typloom::fonts
