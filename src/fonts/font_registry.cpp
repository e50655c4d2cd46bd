/*
 * Names a font's value under the Fonts key, finds the values that already register it, and writes
 * or deletes them. Value names, folders and file names are all compared through SameValueName, so
 * one rule for case holds throughout. InstalledValues reads through RegReadString and checks the
 * file of a probe-named value with NamesFontFile. RegisterFont writes the value and then loads the
 * font from the place's folder, so the file must be there before the call.
 */
#include "fonts/font_registry.h"

#include <algorithm>

#include "interfaces/failure.h"
#include "interfaces/text.h"
#include "interfaces/texts.h"

namespace typloom::fonts {
namespace {

using interfaces::RegistryRoot;

std::string DecodeSz(const std::string& name, const std::string& data) {
    const std::size_t end = data.find('\0');
    if (end == std::string::npos)
        throw Failure(failure::RegistryValueDamaged, texts::Format(texts::RegistryTextWithoutEnd, {name}));
    return data.substr(0, end);
}

// Reads a signed 16-bit number, low byte first: bytes 2C 01 give "300" and FF FF give "-1". A
// single byte is the low half, so FF alone gives "255"; no data gives "0".
std::string DecodeBinary(const std::string& data) {
    std::uint16_t bits = 0;
    if (data.size() >= 1) bits = static_cast<unsigned char>(data[0]);
    // Without the unsigned char casts, a byte from 0x80 up would be sign-extended where char is
    // signed, and spoil the other half.
    if (data.size() >= 2) bits |= static_cast<std::uint16_t>(static_cast<unsigned char>(data[1]) << 8);
    return std::to_string(static_cast<std::int16_t>(bits));
}

// The capital of a letter of the scripts SameValueName names; any other character as it is.
char32_t Capital(char32_t c) {
    // These small letters lie 0x20 above their capitals. 0xF7 is the division sign, and final
    // sigma, 0x3C2, has no capital at that distance, so both are left out.
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) ||
        (c >= 0x430 && c <= 0x44F) || (c >= 0xFF41 && c <= 0xFF5A))
        return c - 0x20;
    // This Cyrillic run lies 0x50 above its capitals: 0x451 becomes 0x401.
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    // Pairs of a capital on an even number and its small letter after it (dotless i and dotted
    // I have no partner).
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177) ||
        (c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
        return c & ~char32_t{1};
    // ... and on an odd number.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E) || (c >= 0x4C1 && c <= 0x4CE))
        return c % 2 ? c : c - 1;
    // Letters whose capitals lie at other distances: 0x3AD becomes 0x388, and 0x3CD becomes 0x38E.
    switch (c) {
        case 0xFF: return 0x178;
        case 0x3AC: return 0x386;
        case 0x3AD: case 0x3AE: case 0x3AF: return c - 0x25;
        case 0x3CC: return 0x38C;
        case 0x3CD: case 0x3CE: return c - 0x3F;
        default: return c;
    }
}

// The name's characters as capitals, for comparing.
std::u32string Folded(std::string_view utf8) {
    std::u32string folded = text::DecodeUtf8(utf8);
    for (char32_t& c : folded) c = Capital(c);
    return folded;
}

// The value of this name, when it holds a file name.
void AddRegistered(interfaces::Platform& p, const FontPlace& place, const std::string& valueName,
                   std::vector<InstalledValue>& found) {
    // Empty text, which RegReadString also gives for a type it does not decode, adds nothing.
    std::optional<std::string> file = RegReadString(p, place.root, place.key, valueName);
    if (file && !file->empty()) found.push_back({valueName, std::move(*file)});
}

}  // namespace

std::string GetFontsKey(interfaces::Platform& p) {
    switch (p.system.Family()) {
        case interfaces::PlatformFamily::Windows95: return "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Fonts";
        case interfaces::PlatformFamily::WindowsNT: return "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
        // PlaceOf passes this empty key on: InstalledValues then finds nothing, DeleteFontValue
        // returns, and RegisterFont throws.
        default: return std::string();
    }
}

std::optional<std::string> RegReadString(interfaces::Registry& registry, RegistryRoot root, const std::string& key,
                                         const std::string& valueName) {
    std::optional<interfaces::RegistryValue> value = registry.ReadValue(root, key, valueName);
    if (!value) return std::nullopt;
    if (value->type == interfaces::reg::Sz) return DecodeSz(valueName, value->data);
    if (value->type == interfaces::reg::Binary) return DecodeBinary(value->data);
    // Empty text rather than nullopt: the value exists, but its type is not one that is decoded.
    return std::string();
}

std::string GetFontsFolder(interfaces::Platform& p) { return p.shell.FontsFolder().value_or(std::string()); }

std::string ValueName(const FontFace& face) { return text::TrimSpaces(face.name) + " (" + face.type + ")"; }

bool SameValueName(const std::string& a, const std::string& b) { return Folded(a) == Folded(b); }

// Sorting brings equal names together, with their places in rising order. Faces A, B, b, a sort to
// places 0, 3, 1, 2; the repeats are 3 (of 0) and 2 (of 1), and the answer is the pair 1, 2, since
// 2 comes earlier in the package.
std::optional<std::pair<std::size_t, std::size_t>> FirstSharedValueName(const std::vector<FontFace>& faces) {
    // By folded name, then by place: a repeat follows the earliest face of its name.
    std::vector<std::pair<std::u32string, std::size_t>> names;
    names.reserve(faces.size());
    for (std::size_t i = 0; i < faces.size(); ++i) names.emplace_back(Folded(ValueName(faces[i])), i);
    std::sort(names.begin(), names.end());
    std::optional<std::pair<std::size_t, std::size_t>> shared;
    for (std::size_t i = 1; i < names.size(); ++i) {
        // Only the second entry of a run of equal names matters: a third has a later place and
        // cannot be the first repeat. The test of i keeps i - 2 from going below zero.
        if (names[i].first != names[i - 1].first || (i > 1 && names[i - 2].first == names[i].first)) continue;
        if (!shared || names[i].second < shared->second) shared = std::pair{names[i - 1].second, names[i].second};
    }
    return shared;
}

std::vector<InstalledValue> InstalledValues(interfaces::Platform& p, const FontPlace& place, const FontFace& face,
                                            const std::string& fileName) {
    std::vector<InstalledValue> found;
    // A blank face is no name: RegisterFont refuses it, and it must not match a nameless value.
    if (place.key.empty() || text::TrimSpaces(face.name).empty()) return found;
    const std::string valueName = ValueName(face);
    AddRegistered(p, place, valueName, found);
    // Earlier versions named a TrueType font by the probe, always of the type "TrueType".
    if (text::TrimSpaces(face.probeName).empty()) return found;
    const std::string probeValueName = ValueName(FontFace{face.probeName});
    // Reading the same value again would list it twice.
    if (SameValueName(probeValueName, valueName)) return found;
    std::vector<InstalledValue> probed;
    AddRegistered(p, place, probeValueName, probed);
    // The probe's value is collected apart so that its file can be tested before it joins the
    // result.
    if (!probed.empty() && NamesFontFile(probed.front().file, place.folder, fileName)) found.push_back(probed.front());
    return found;
}

bool IsFontInstalled(interfaces::Platform& p, const FontPlace& place, const FontFace& face, const std::string& fileName) {
    return !InstalledValues(p, place, face, fileName).empty();
}

std::optional<std::string> FileInFolder(const std::string& data, const std::string& fontsFolder) {
    // Data without a separator or colon is a bare name, taken as lying in the folder.
    if (data.find_first_of("\\/:") == std::string::npos) return data;
    // The data must be longer than the folder, so the folder's path alone names no file.
    if (data.size() <= fontsFolder.size() || !SameValueName(data.substr(0, fontsFolder.size()), fontsFolder))
        return std::nullopt;
    std::string name = data.substr(fontsFolder.size());
    // What is left must be a bare name: a file in a subfolder is refused. With an empty
    // `fontsFolder` the whole path is left and fails here too.
    if (name.find_first_of("\\/:") != std::string::npos) return std::nullopt;
    return name;
}

std::string BesideName(const std::string& fileName, int n) {
    // Only the last dot starts the extension: "a.b.ttf" becomes "a.b~2.ttf". A name without a dot
    // gets the number at its end.
    const std::size_t dot = fileName.rfind('.');
    const std::size_t stem = dot == std::string::npos ? fileName.size() : dot;
    return fileName.substr(0, stem) + "~" + std::to_string(n) + fileName.substr(stem);
}

// The "_" keeps these names apart from BesideName's: IsFontFileOf accepts only "~", so
// "Alpha_1.ttf" never passes for "Alpha.ttf".
std::string FreeName(const std::string& fileName, int n) {
    const std::size_t dot = fileName.rfind('.');
    const std::size_t stem = dot == std::string::npos ? fileName.size() : dot;
    return fileName.substr(0, stem) + "_" + std::to_string(n) + fileName.substr(stem);
}

bool IsFontFileOf(const std::string& file, const std::string& fileName) {
    if (SameValueName(file, fileName)) return true;
    const std::size_t dot = fileName.rfind('.');
    const std::size_t stem = dot == std::string::npos ? fileName.size() : dot;
    const std::size_t extension = fileName.size() - stem;
    // The stem, "~", a number, the extension.
    if (file.size() < fileName.size() + 2 || file[stem] != '~') return false;
    // The length test above leaves at least one character here and keeps the subtraction from
    // wrapping. For "Alpha~12.ttf" and "Alpha.ttf", the stem is 5 long and the extension 4, so 12
    // - 4 - 5 - 1 = 2 characters, "12", are taken.
    const std::string number = file.substr(stem + 1, file.size() - extension - stem - 1);
    if (number.find_first_not_of("0123456789") != std::string::npos) return false;
    return SameValueName(file.substr(0, stem), fileName.substr(0, stem)) &&
           SameValueName(file.substr(file.size() - extension), fileName.substr(stem));
}

bool NamesFontFile(const std::string& data, const std::string& fontsFolder, const std::string& fileName) {
    const std::optional<std::string> file = FileInFolder(data, fontsFolder);
    return file && IsFontFileOf(*file, fileName);
}

void DeleteFontValue(interfaces::Platform& p, const FontPlace& place, const std::string& valueName) {
    if (place.key.empty()) return;
    try {
        p.registry.DeleteValue(place.root, place.key, valueName);
    } catch (const Failure& f) {
        // The failure keeps its number; only the text gains the value, root and key.
        throw Failure(f.number, texts::Format(texts::DeletingRegistryValueFailed,
                                              {valueName, RootName(place.root), place.key,
                                               p.system.ErrorMessage(f.number)}));
    }
}

void RegisterFont(interfaces::Platform& p, const FontPlace& place, const FontFace& face, const std::string& fileName) {
    // Every nameless font would share the value name " (TrueType)" and replace the one before.
    if (text::TrimSpaces(face.name).empty())
        throw Failure(failure::FaceNameUnreadable, texts::Format(texts::RegisterFailed, {fileName, texts::NoFaceName}));
    if (place.key.empty())
        throw Failure(failure::RegistryWrite, texts::Format(texts::RegisterFailed, {fileName, texts::NoFontsKey}));
    const std::string valueName = ValueName(face);
    // The font table gets the full path in either scope, even where the value holds the bare name.
    const std::string path = place.folder + fileName;
    try {
        p.registry.WriteString(place.root, place.key, valueName, place.fullPaths ? path : fileName);
    } catch (const Failure& f) {
        // Unlike DeleteFontValue, this reports RegistryWrite as the number; the registry's own
        // error survives only in the text.
        throw Failure(failure::RegistryWrite,
                      texts::Format(texts::RegisterFailed,
                                    {fileName, texts::Format(texts::RegistryValueNotWritten,
                                                             {valueName, RootName(place.root), place.key,
                                                              p.system.ErrorMessage(f.number)})}));
    }
    if (!p.fonts.AddFontResource(path))
        throw Failure(failure::FontNotAdded,
                      texts::Format(texts::RegisterFailed, {fileName, texts::Format(texts::FontNotAdded, {path})}));
}

}  // namespace typloom::fonts
