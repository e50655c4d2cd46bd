#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backends/doubles/disk_files.h"
#include "interfaces/font_system.h"
#include "interfaces/shell.h"
#include "interfaces/system_info.h"

namespace typloom::doubles {

// The font layer over DiskFiles: MakeFontResource writes a probe file holding "FONTRES:" and
// the face that `faces` gives for the font's path (or exactly the bytes that `probeBytes` gives
// for it); it refuses to replace a file, as the system does.
class FakeFonts : public interfaces::FontSystem {
public:
    explicit FakeFonts(DiskFiles& files) : files_(files) {}

    std::map<std::string, std::string> faces;       // font path -> face name
    std::map<std::string, std::string> probeBytes;  // font path -> the whole probe file, instead
    std::set<std::string> refuseAdd;                // paths AddFontResource does not take
    std::vector<std::string> probeFiles;            // resource files asked for, in order
    std::vector<std::string> added;                 // paths given to AddFontResource, in order
    std::vector<std::string> removed;               // paths given to RemoveFontResource, in order
    std::vector<std::string> log;  // "probe <font>", "add <path>", "remove <path>", "broadcast", "restart"
    int broadcasts = 0;
    int restartQuestions = 0;

    bool MakeFontResource(const std::string& resourceFile, const std::string& fontFile) override;
    bool AddFontResource(const std::string& path) override;
    bool RemoveFontResource(const std::string& path) override;
    void BroadcastFontChange() override;
    void AskToRestart() override;

private:
    DiskFiles& files_;
};

class FakeSystemInfo : public interfaces::SystemInfo {
public:
    interfaces::PlatformFamily family = interfaces::PlatformFamily::WindowsNT;
    interfaces::PlatformFamily Family() override { return family; }
    std::string ErrorMessage(long code) override { return "system error " + std::to_string(code); }
    interfaces::LocalTime now{2026, 12, 31, 9, 5, 7, 42};
    interfaces::LocalTime Now() override { return now; }
    std::optional<bool> elevated = true;
    std::uint32_t build = 19045;
    std::optional<bool> Elevated() override { return elevated; }
    std::uint32_t Build() override { return build; }
};

class FakeShell : public interfaces::Shell {
public:
    std::optional<std::string> fontsFolder = "C:\\Windows\\Fonts\\";
    std::optional<std::string> localAppData = "C:\\Users\\tester\\AppData\\Local\\";
    std::optional<std::string> programFiles = "C:\\Program Files\\";
    std::vector<std::string> opened;
    int folderQuestions = 0;

    std::optional<std::string> FontsFolder() override {
        ++folderQuestions;
        return fontsFolder;
    }
    std::optional<std::string> LocalAppDataFolder() override { return localAppData; }
    std::optional<std::string> ProgramFilesFolder() override { return programFiles; }
    void Open(const std::string& address) override { opened.push_back(address); }
};

}  // namespace typloom::doubles
