#include "fonts/font_registry.h"

#include "fonts/folders.h"
#include "common/failure.h"
#include "platform/registry_key.h"

namespace typloom::modGetFontFilename {
namespace {

using platform::LocalMachine;

// Only space characters: tabs and other blanks belong to the face.
std::string TrimSpaces(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string ValueName(const FontFace& face) { return TrimSpaces(face.Name) + " (" + face.Type + ")"; }

std::string ReadSz(platform::Platform& p, platform::RegKey hKey, const std::string& name, std::uint32_t size) {
    std::string buffer(size, '\0');
    std::uint32_t type = 0;
    if (p.registry.QueryValue(hKey, name, type, buffer.data(), size) != 0) return std::string();
    std::size_t end = buffer.find('\0');
    if (end == std::string::npos)
        throw Failure(failure::RegistryValueDamaged, "The registry value \"" + name + "\" holds text without an end");
    return p.files.FromAnsi(std::string_view(buffer).substr(0, end));
}

std::string ReadBinary(platform::Platform& p, platform::RegKey hKey, const std::string& name, std::uint32_t size) {
    // Read whole, however long, so that nothing is written past the 16 bits that count.
    std::string buffer(size, '\0');
    std::uint32_t type = 0;
    if (p.registry.QueryValue(hKey, name, type, buffer.data(), size) != 0) return std::string();
    std::uint16_t bits = 0;
    if (buffer.size() >= 1) bits = static_cast<unsigned char>(buffer[0]);
    if (buffer.size() >= 2) bits |= static_cast<std::uint16_t>(static_cast<unsigned char>(buffer[1]) << 8);
    return std::to_string(static_cast<std::int16_t>(bits));
}

}  // namespace

std::string GetFontsKey(platform::Platform& p) {
    std::uint32_t id = 0;
    if (!p.system.PlatformId(id)) return std::string();
    if (id == 1) return "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Fonts";
    if (id == 2) return "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
    return std::string();
}

std::string RegReadString(platform::Platform& p, platform::RegKey hKey, const std::string& strValueName) {
    std::uint32_t type = 0, size = 0;
    if (p.registry.QueryValue(hKey, strValueName, type, nullptr, size) != 0) return std::string();
    if (type == platform::reg::Sz) return ReadSz(p, hKey, strValueName, size);
    if (type == platform::reg::Binary) return ReadBinary(p, hKey, strValueName, size);
    return std::string();
}

std::string RegGetValue(platform::Platform& p, platform::RegKey root, const std::string& subKey,
                        const std::string& valueName) {
    platform::RegistryKey key(p.registry);
    key.Open(root, subKey);
    return RegReadString(p, key.get(), valueName);
}

long RegWriteString(platform::Platform& p, platform::RegKey root, const std::string& subKey,
                    const std::string& valueName, const std::string& data) {
    platform::RegistryKey key(p.registry);
    if (long result = key.Create(root, subKey)) return result;
    std::string ansi = p.files.ToAnsi(data);
    ansi.push_back('\0');
    return p.registry.SetStringValue(key.get(), valueName, ansi);
}

std::string GetFontsFolder(platform::Platform& p) {
    std::string folder = modFolders::GetSpecialFolderPath(p, FontsFolderId);
    return modFolders::AddBackslash(folder);
}

std::string GetRegisteredFontFile(platform::Platform& p, const FontFace& face) {
    std::string fontsKey = GetFontsKey(p);
    if (fontsKey.empty()) return std::string();
    std::string file = RegGetValue(p, LocalMachine, fontsKey, ValueName(face));
    if (file.empty() || file.find('\\') != std::string::npos) return file;
    return GetFontsFolder(p) + file;
}

std::int16_t IsFontInstalled(platform::Platform& p, const std::string& fontPath) {
    return IsFaceInstalled(p, FaceOfFont(p, fontPath));
}

std::int16_t IsFaceInstalled(platform::Platform& p, const FontFace& face) {
    // Registered is enough: where its file lies does not matter here.
    std::string fontsKey = GetFontsKey(p);
    // A blank face is no name: RegisterFont refuses it, and it must not match a nameless value.
    if (fontsKey.empty() || TrimSpaces(face.Name).empty()) return 0;
    return RegGetValue(p, LocalMachine, fontsKey, ValueName(face)).empty() ? 0 : -1;
}

void RegisterFont(platform::Platform& p, const FontFace& face, const std::string& fileName) {
    RegisterFont(p, face, fileName, GetFontsFolder(p));
}

void RegisterFont(platform::Platform& p, const FontFace& face, const std::string& fileName,
                  const std::string& fontsFolder) {
    const std::string font = "Registering the font \"" + fileName + "\" failed: ";
    // Every nameless font would share the value name " (TrueType)" and replace the one before.
    if (TrimSpaces(face.Name).empty())
        throw Failure(failure::FaceNameUnreadable, font + "the system gives no face name for it");
    std::string fontsKey = GetFontsKey(p);
    if (fontsKey.empty())
        throw Failure(failure::RegistryWrite, font + "the system's version names no known Fonts key");
    const std::string valueName = ValueName(face);
    if (long result = RegWriteString(p, LocalMachine, fontsKey, valueName, fileName))
        throw Failure(failure::RegistryWrite, font + "writing the registry value \"" + valueName +
                                                  "\" under HKEY_LOCAL_MACHINE\\" + fontsKey + ": " +
                                                  p.system.ErrorMessage(result));
    std::string path = fontsFolder + fileName;
    if (p.fonts.AddFontResource(path) == 0)
        throw Failure(failure::FontNotAdded, font + "the system did not add \"" + path + "\" to its font table");
}

}  // namespace typloom::modGetFontFilename
