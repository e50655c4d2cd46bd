/*
 * Notes each call in the log before deciding its outcome, so refused calls show there too. Only
 * the making of a resource file touches the files double; the other calls just count or list what
 * was asked.
 */
#include "backends/doubles/fake_fonts.h"

namespace typloom::doubles {

bool FakeFonts::MakeFontResource(const std::string& resourceFile, const std::string& fontFile) {
    log.push_back("probe " + fontFile);
    probeFiles.push_back(resourceFile);
    // A missing font or an existing resource file fails here, before the face tables are looked
    // at.
    if (!files_.Has(fontFile) || files_.Has(resourceFile)) return false;
    if (auto raw = probeBytes.find(fontFile); raw != probeBytes.end()) {
        files_.Put(resourceFile, raw->second);
        return true;
    }
    auto face = faces.find(fontFile);
    if (face == faces.end()) return false;
    // The NUL pushed next ends the face name, so the trailer is not read as part of it.
    std::string bytes = "\x01\x02header FONTRES:" + face->second;
    bytes.push_back('\0');
    bytes += "trailer";
    files_.Put(resourceFile, bytes);
    return true;
}

bool FakeFonts::AddFontResource(const std::string& path) {
    log.push_back("add " + path);
    added.push_back(path);
    return !refuseAdd.count(path);
}

bool FakeFonts::RemoveFontResource(const std::string& path) {
    log.push_back("remove " + path);
    removed.push_back(path);
    return true;
}

void FakeFonts::BroadcastFontChange() {
    ++broadcasts;
    log.push_back("broadcast");
}

void FakeFonts::AskToRestart() {
    ++restartQuestions;
    log.push_back("restart");
}

}  // namespace typloom::doubles
