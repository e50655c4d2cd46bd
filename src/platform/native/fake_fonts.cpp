#include "platform/native/fake_fonts.h"

namespace typloom::native {

int FakeFonts::CreateScalableFontResource(std::uint32_t hidden, const std::string& resourceFile,
                                          const std::string& fontFile) {
    log.push_back("probe " + fontFile);
    auto face = faces.find(fontFile);
    if (hidden != 1 || face == faces.end() || !files_.Has(fontFile) || files_.Has(resourceFile)) return 0;
    std::string bytes = "\x01\x02header FONTRES:" + face->second;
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

int FakeFonts::RestartDialog(std::uintptr_t, const std::string&, std::uint32_t flags) {
    ++restartDialogs;
    log.push_back("restart " + std::to_string(flags));
    return 0;
}

}  // namespace typloom::native
