#include "fonts/install_record.h"

#include <array>

#include "fonts/font_registry.h"
#include "interfaces/text.h"

namespace typloom::fonts {
namespace {

// A font's value: its fields in this order, joined by '|', which no file name holds; the value
// name, which may hold one, last. The leftovers are joined by '*', which no file name holds either.
//   state | found | pending | digest | file | leftovers | value name
constexpr char Separator = '|';
constexpr char ListSeparator = '*';
constexpr std::size_t FieldCount = 7;

const char* FoundWord(FoundBefore found) {
    switch (found) {
        case FoundBefore::Nothing: return "new";
        case FoundBefore::Ours: return "ours";
        case FoundBefore::Before: return "before";
    }
    return "";
}

std::optional<FoundBefore> FoundOf(const std::string& word) {
    for (FoundBefore found : {FoundBefore::Nothing, FoundBefore::Ours, FoundBefore::Before})
        if (word == FoundWord(found)) return found;
    return std::nullopt;
}

std::vector<std::string> Split(const std::string& text, char separator, std::size_t most) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (parts.size() + 1 < most) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string::npos) break;
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

std::string RecordText(const RecordedFont& font) {
    std::string leftovers;
    for (const std::string& file : font.leftovers) {
        if (!leftovers.empty()) leftovers += ListSeparator;
        leftovers += file;
    }
    const std::array<std::string, FieldCount> fields{font.done ? "done" : "intent", FoundWord(font.found),
                                                      font.pending ? "1" : "0", font.digest, font.file, leftovers,
                                                      font.valueName};
    std::string text;
    for (const std::string& field : fields) {
        if (&field != &fields.front()) text += Separator;
        text += field;
    }
    return text;
}

std::optional<RecordedFont> ParseRecordText(const std::string& font, const std::string& text) {
    const std::vector<std::string> fields = Split(text, Separator, FieldCount);
    if (fields.size() != FieldCount) return std::nullopt;
    const std::optional<FoundBefore> found = FoundOf(fields[1]);
    if (!found || (fields[0] != "done" && fields[0] != "intent") || (fields[2] != "0" && fields[2] != "1") ||
        fields[4].empty())
        return std::nullopt;
    RecordedFont recorded{.font = font,
                          .file = fields[4],
                          .valueName = fields[6],
                          .found = *found,
                          .digest = fields[3],
                          .done = fields[0] == "done",
                          .pending = fields[2] == "1"};
    if (!fields[5].empty()) recorded.leftovers = Split(fields[5], ListSeparator, std::string::npos);
    return recorded;
}

std::string InstallRecord::PackageKey(const std::string& id) const { return std::string(RecordsKey) + "\\" + id; }

std::vector<RecordedFont> InstallRecord::FontsOf(const std::string& id) {
    const std::string key = PackageKey(id) + "\\Fonts";
    std::vector<RecordedFont> fonts;
    for (const std::string& name : registry_.ValueNames(root_, key)) {
        const std::optional<std::string> text = RegReadString(registry_, root_, key, name);
        // A value of another form is nobody's record: it proves nothing, and is left as it is.
        if (!text) continue;
        if (std::optional<RecordedFont> font = ParseRecordText(name, *text)) fonts.push_back(std::move(*font));
    }
    return fonts;
}

std::vector<RecordedFont> InstallRecord::Fonts() { return FontsOf(id_); }

void InstallRecord::WritePackage(const std::string& title, const interfaces::LocalTime& t) {
    registry_.WriteString(root_, PackageKey(id_), "Title", title);
    using text::Digits;
    registry_.WriteString(root_, PackageKey(id_), "Installed",
                          std::to_string(t.year) + "-" + Digits(t.month, 2) + "-" + Digits(t.day, 2) + " " +
                              Digits(t.hour, 2) + ":" + Digits(t.minute, 2) + ":" + Digits(t.second, 2));
}

void InstallRecord::Write(const RecordedFont& font) {
    registry_.WriteString(root_, PackageKey(id_) + "\\Fonts", font.font, RecordText(font));
}

void InstallRecord::Forget(const std::string& font) { registry_.DeleteValue(root_, PackageKey(id_) + "\\Fonts", font); }

void InstallRecord::RemoveIfEmpty() {
    const std::string fontsKey = PackageKey(id_) + "\\Fonts";
    if (!registry_.ValueNames(root_, fontsKey).empty()) return;
    registry_.DeleteKey(root_, fontsKey);
    registry_.DeleteKey(root_, PackageKey(id_));
}

std::vector<std::string> InstallRecord::OtherHolders(const std::string& file) {
    if (!others_) {
        others_.emplace();
        for (const std::string& id : registry_.SubKeys(root_, RecordsKey)) {
            if (SameValueName(id, id_)) continue;
            for (RecordedFont& font : FontsOf(id))
                if (Holds(font)) others_->emplace_back(id, std::move(font));
        }
    }
    std::vector<std::string> holders;
    for (const auto& [id, font] : *others_)
        if (SameValueName(font.file, file)) holders.push_back(id);
    return holders;
}

}  // namespace typloom::fonts
