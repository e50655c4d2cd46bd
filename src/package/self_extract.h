#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "package/text_routines.h"
#include "platform/platform.h"

namespace typloom {

// The package reader's module: its state and the scan and extraction of the package.
class modSelfExtract {
public:
    explicit modSelfExtract(platform::Platform& p) : p_(p) {}

    std::int16_t FileCount = 0;
    std::string ExtractFolder;
    std::string ReadmeFile;
    std::string LicenseFile;

    // Reads the trailer of the executable at AppPath: FileCount and the names, entry 1 first,
    // appended to lstFiles. A damaged package throws Failure.
    void ScanPackage(const std::string& AppPath, std::vector<std::string>& lstFiles);
    // Writes every packaged file into the temporary folder; a failing step is skipped.
    void ExtractPackage();
    // The system's temporary folder, or empty text when the call fails.
    std::string GetTempFolder();

    static std::string& ReplaceAll(std::string& text, const std::string& find, const std::string& replacement) {
        return text::ReplaceAll(text, find, replacement);
    }
    static std::string& StripLineBreaks(std::string& text) { return text::StripLineBreaks(text); }

private:
    platform::Platform& p_;
};

// Appends "\" unless the text already ends in one; an empty text becomes "\".
std::string WithBackslash(std::string folder);

}  // namespace typloom
