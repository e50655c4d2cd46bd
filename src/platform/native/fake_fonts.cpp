/*
 * Answers the font calls from tables a test fills in, and logs each call in one shared list that
 * shows their order.
 */
#include "platform/native/fake_fonts.h"

namespace typloom::native {

int FakeFonts::CreateScalableFontResource(std::uint32_t hidden, const std::string& resourceFile,
                                          const std::string& fontFile) {
    log.push_back("probe " + fontFile);
    probeFiles.push_back(resourceFile);
    // The font must exist and the resource file must not, so a probe file left behind makes the
    // next call for it fail.
    if (hidden != 1 || !files_.Has(fontFile) || files_.Has(resourceFile)) return 0;
    // Raw bytes win over a face name, which lets a test supply a malformed probe file.
    if (auto raw = probeBytes.find(fontFile); raw != probeBytes.end()) {
        files_.Put(resourceFile, raw->second);
        return 1;
    }
    auto face = faces.find(fontFile);
    if (face == faces.end()) return 0;
    std::string bytes = "\x01\x02header FONTRES:" + face->second;
    // Appended on its own, because a NUL inside the literal would cut the text short there.
    bytes.push_back('\0');
    bytes += "trailer";
    files_.Put(resourceFile, bytes);
    return 1;
}

int FakeFonts::AddFontResource(const std::string& path) {
    log.push_back("add " + path);
    added.push_back(path);
    return refuseAdd.count(path) ? 0 : 1;
}

void FakeFonts::BroadcastFontChange() {
    ++broadcasts;
    log.push_back("broadcast");
}

int FakeFonts::RestartDialog(std::uintptr_t owner, const std::string& prompt, std::uint32_t flags) {
    ++restartDialogs;
    restarts.push_back({owner, prompt, flags});
    log.push_back("restart " + std::to_string(flags));
    return 0;
}

}  // namespace typloom::native
