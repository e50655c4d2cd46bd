#include "fonts/face_name.h"

#include "interfaces/failure.h"
#include "interfaces/texts.h"

namespace typloom::fonts {
namespace {

constexpr std::string_view Marker = "FONTRES:";

// Beside the font, in the run's own extraction folder: nothing else writes there, so two
// installers never share a probe file, and the installer's own folder may be read-only. Each
// worker of the run probes into a file of its own.
std::string ProbePath(const std::string& fontPath, unsigned worker) {
    std::string path = fontPath.substr(0, fontPath.rfind('\\') + 1) + "~TEMP";
    if (worker > 0) path += std::to_string(worker + 1);
    return path + ".FOT";
}

// The face bytes of the probe file, or a Failure; the caller removes the file either way.
std::string ReadFace(interfaces::Platform& p, const std::string& probe) {
    std::optional<std::string> face = ParseFaceName(p.files.ReadBytes(probe));
    if (!face)
        throw Failure(failure::ProbeFileDamaged, texts::Format(texts::ProbeFileDamaged, {probe}));
    return *face;
}

[[noreturn]] void FailFor(const std::string& fontPath, const Failure& f) {
    throw Failure(f.number, texts::Format(texts::FaceNameFailed, {fontPath, f.description}));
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

std::string GetFontFaceName(interfaces::Platform& p, const std::string& fontPath, unsigned worker) {
    const std::string probe = ProbePath(fontPath, worker);
    if (!p.fonts.MakeFontResource(probe, fontPath)) {
        // The font layer will not replace a file of that name (a packaged file, say): once it is
        // gone the font is probed again.
        bool left = false;
        try {
            left = p.files.FileExists(probe);
            if (left) p.files.DeleteFile(probe);
        } catch (const Failure& f) {
            FailFor(fontPath, f);
        }
        if (!left || !p.fonts.MakeFontResource(probe, fontPath))
            FailFor(fontPath, Failure(failure::ProbeNotMade, texts::Format(texts::ProbeNotMade, {probe})));
    }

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
        FailFor(fontPath, Failure(failure::FaceNameUnreadable, texts::NoFaceName));
    return p.files.FromAnsi(face);
}

}  // namespace typloom::fonts
