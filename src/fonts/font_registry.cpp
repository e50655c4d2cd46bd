#include "fonts/font_registry.h"

#include "interfaces/failure.h"
#include "interfaces/text.h"
#include "interfaces/texts.h"

namespace typloom::fonts::modGetFontFilename {
namespace {

using interfaces::RegistryRoot;

std::string DecodeSz(const std::string& name, const std::string& data) {
    const std::size_t end = data.find('\0');
    if (end == std::string::npos)
        throw Failure(failure::RegistryValueDamaged, texts::Format(texts::RegistryTextWithoutEnd, {name}));
    return data.substr(0, end);
}

std::string DecodeBinary(const std::string& data) {
    std::uint16_t bits = 0;
    if (data.size() >= 1) bits = static_cast<unsigned char>(data[0]);
    if (data.size() >= 2) bits |= static_cast<std::uint16_t>(static_cast<unsigned char>(data[1]) << 8);
    return std::to_string(static_cast<std::int16_t>(bits));
}

}  // namespace

std::string GetFontsKey(interfaces::Platform& p) {
    switch (p.system.Family()) {
        case interfaces::PlatformFamily::Windows95: return "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Fonts";
        case interfaces::PlatformFamily::WindowsNT: return "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
        default: return std::string();
    }
}

std::optional<std::string> RegReadString(interfaces::Platform& p, RegistryRoot root, const std::string& key,
                                         const std::string& valueName) {
    std::optional<interfaces::RegistryValue> value = p.registry.ReadValue(root, key, valueName);
    if (!value) return std::nullopt;
    if (value->type == interfaces::reg::Sz) return DecodeSz(valueName, value->data);
    if (value->type == interfaces::reg::Binary) return DecodeBinary(value->data);
    return std::string();
}

std::string GetFontsFolder(interfaces::Platform& p) { return p.shell.FontsFolder().value_or(std::string()); }

std::string ValueName(const FontFace& face) { return text::TrimSpaces(face.Name) + " (" + face.Type + ")"; }

bool IsFontInstalled(interfaces::Platform& p, const FontFace& face) {
    // Registered is enough: where its file lies does not matter here.
    const std::string fontsKey = GetFontsKey(p);
    // A blank face is no name: RegisterFont refuses it, and it must not match a nameless value.
    if (fontsKey.empty() || text::TrimSpaces(face.Name).empty()) return false;
    const std::optional<std::string> file = RegReadString(p, RegistryRoot::LocalMachine, fontsKey, ValueName(face));
    return file && !file->empty();
}

void RegisterFont(interfaces::Platform& p, const FontFace& face, const std::string& fileName,
                  const std::string& fontsFolder) {
    // Every nameless font would share the value name " (TrueType)" and replace the one before.
    if (text::TrimSpaces(face.Name).empty())
        throw Failure(failure::FaceNameUnreadable, texts::Format(texts::RegisterFailed, {fileName, texts::NoFaceName}));
    const std::string fontsKey = GetFontsKey(p);
    if (fontsKey.empty())
        throw Failure(failure::RegistryWrite, texts::Format(texts::RegisterFailed, {fileName, texts::NoFontsKey}));
    const std::string valueName = ValueName(face);
    try {
        p.registry.WriteString(RegistryRoot::LocalMachine, fontsKey, valueName, fileName);
    } catch (const Failure& f) {
        throw Failure(failure::RegistryWrite,
                      texts::Format(texts::RegisterFailed,
                                    {fileName, texts::Format(texts::RegistryValueNotWritten,
                                                             {valueName, RootName(RegistryRoot::LocalMachine),
                                                              fontsKey, p.system.ErrorMessage(f.Number)})}));
    }
    const std::string path = fontsFolder + fileName;
    if (!p.fonts.AddFontResource(path))
        throw Failure(failure::FontNotAdded,
                      texts::Format(texts::RegisterFailed, {fileName, texts::Format(texts::FontNotAdded, {path})}));
}

}  // namespace typloom::fonts::modGetFontFilename
