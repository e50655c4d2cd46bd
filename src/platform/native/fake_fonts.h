#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/font_system.h"
#include "platform/shell.h"
#include "platform/system_info.h"
#include "platform/native/disk_files.h"

namespace typloom::native {

// The font layer over DiskFiles: CreateScalableFontResource writes a probe file holding
// "FONTRES:" and the face that `faces` gives for the font's path (or exactly the bytes that
// `probeBytes` gives for it); it refuses to replace a file, as the system does.
class FakeFonts : public platform::FontSystem {
public:
    explicit FakeFonts(DiskFiles& files) : files_(files) {}

    struct Restart {
        std::uintptr_t owner;
        std::string prompt;
        std::uint32_t flags;
    };
    std::map<std::string, std::string> faces;       // font path -> face name
    std::map<std::string, std::string> probeBytes;  // font path -> the whole probe file, instead
    std::set<std::string> refuseAdd;                // paths AddFontResource does not take
    std::vector<std::string> probeFiles;            // resource files asked for, in order
    std::vector<std::string> added;                 // paths given to AddFontResource, in order
    std::vector<std::string> log;  // "probe <font>", "add <path>", "broadcast", "restart <flags>"
    std::vector<Restart> restarts;
    int broadcasts = 0;
    int restartDialogs = 0;

    int CreateScalableFontResource(std::uint32_t hidden, const std::string& resourceFile,
                                   const std::string& fontFile) override;
    int AddFontResource(const std::string& path) override;
    void BroadcastFontChange() override;
    int RestartDialog(std::uintptr_t owner, const std::string& prompt, std::uint32_t flags) override;

private:
    DiskFiles& files_;
};

class FakeSystemInfo : public platform::SystemInfo {
public:
    bool fails = false;
    std::uint32_t platformId = 2;
    bool PlatformId(std::uint32_t& id) override {
        if (fails) return false;
        id = platformId;
        return true;
    }
    std::string ErrorMessage(long code) override { return "system error " + std::to_string(code); }
};

class FakeShell : public platform::Shell {
public:
    long result = 0;
    std::string fontsFolder = "C:\\Windows\\Fonts";
    std::vector<std::string> opened;
    std::vector<std::string> log;  // "folder <owner> <id>"

    long SpecialFolderPath(std::uintptr_t owner, int folder, std::string& path) override {
        log.push_back("folder " + std::to_string(owner) + " " + std::to_string(folder));
        if (result != 0) return result;
        path = folder == 20 ? fontsFolder : std::string();
        return 0;
    }
    void Open(const std::string& address) override { opened.push_back(address); }
};

}  // namespace typloom::native
