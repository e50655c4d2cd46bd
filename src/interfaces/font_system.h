#pragma once
#include <string>

namespace typloom::interfaces {

// The running system's font table and its questions about fonts.
class FontSystem {
public:
    virtual ~FontSystem() = default;
    // Makes the hidden scalable-font resource file `resourceFile` for the TrueType file
    // `fontFile`; false when the system makes none (it never replaces an existing file).
    virtual bool MakeFontResource(const std::string& resourceFile, const std::string& fontFile) = 0;
    // Adds the font file to the running system's font table; false when it adds none.
    virtual bool AddFontResource(const std::string& path) = 0;
    // Takes the font file out of the running system's font table; false when it held none.
    virtual bool RemoveFontResource(const std::string& path) = 0;
    // Tells every window that the fonts changed, waiting a few seconds at most for each.
    virtual void BroadcastFontChange() = 0;
    // The system's own question whether to restart the computer now.
    virtual void AskToRestart() = 0;
};

}  // namespace typloom::interfaces
