#include "fonts/face_name.h"

#include "common/failure.h"

namespace typloom::modGetFontFilename {
namespace {

constexpr std::string_view Marker = "FONTRES:";

// Beside the font, in the run's own extraction folder: nothing else writes there, so two
// installers never share a probe file, and the installer's own folder may be read-only.
std::string ProbePath(const std::string& fontPath) {
    return fontPath.substr(0, fontPath.rfind('\\') + 1) + "~TEMP.FOT";
}

// The face bytes of the probe file, or a Failure; the caller removes the file either way.
std::string ReadFace(platform::Platform& p, const std::string& probe) {
    std::optional<std::string> face = ParseFaceName(p.files.ReadBytes(probe));
    if (!face)
        throw Failure(failure::ProbeFileDamaged,
                      "The font resource file \"" + probe + "\" is damaged: its face name has no end");
    return *face;
}

[[noreturn]] void FailFor(const std::string& fontPath, const Failure& f) {
    throw Failure(f.Number, "Reading the face name of the font \"" + fontPath + "\" failed: " + f.Description);
}

}  // namespace

std::optional<std::string> ParseFaceName(std::string_view probeBytes) {
    std::size_t marker = probeBytes.find(Marker);
    if (marker == std::string_view::npos) return std::string();
    std::size_t start = marker + Marker.size();
    std::size_t end = probeBytes.find('\0', start);
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(probeBytes.substr(start, end - start));
}

std::string GetFontFaceName(platform::Platform& p, const std::string& fontPath) {
    const std::string probe = ProbePath(fontPath);
    // The font layer will not replace a file left by an earlier run.
    try {
        if (p.files.FileExists(probe)) p.files.DeleteFile(probe);
    } catch (const Failure& f) {
        FailFor(fontPath, f);
    }
    if (p.fonts.CreateScalableFontResource(1, probe, fontPath) == 0)
        FailFor(fontPath, Failure(failure::ProbeNotMade, "the system made no font resource file \"" + probe +
                                                             "\" for it (it is no font the system can read)"));

    std::string face;
    try {
        face = ReadFace(p, probe);
    } catch (const Failure& f) {
        try {
            p.files.DeleteFile(probe);
        } catch (const Failure&) {
            // The read failure is the one to report.
        }
        FailFor(fontPath, f);
    }
    try {
        p.files.DeleteFile(probe);
    } catch (const Failure& f) {
        FailFor(fontPath, f);
    }
    // A nameless face would register as " (TrueType)", and could never be found as installed.
    if (face.find_first_not_of(' ') == std::string::npos)
        FailFor(fontPath, Failure(failure::FaceNameUnreadable, "the system gives no face name for it"));
    return p.files.FromAnsi(face);
}

}  // namespace typloom::modGetFontFilename
