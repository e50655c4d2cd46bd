#include "pack/commands.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>

#include "pack/font_files.h"
#include "pack/local_files.h"
#include "pack/package_writer.h"
#include "package/descriptor.h"
#include "package/layout.h"
#include "package/package_end.h"
#include "package/package_id.h"
#include "package/package_text.h"
#include "package/trailer.h"
#include "interfaces/failure.h"
#include "interfaces/text.h"
#include "interfaces/texts.h"

using namespace typloom::package;

namespace typloom::pack {
namespace {

constexpr std::int64_t MaxEntrySize = std::numeric_limits<std::int32_t>::max();

// Names only, so that a bad name is refused before any large file is read.
PackageContents Named(const CreateOptions& options) {
    PackageContents contents;
    contents.Title = options.Title;
    contents.Url = options.Url.value_or("");
    contents.UrlTitle = options.UrlTitle.value_or("");
    contents.Id = options.Id;
    if (options.Readme) contents.Readme = PackedFile{BaseName(*options.Readme), {}};
    if (options.License) contents.License = PackedFile{BaseName(*options.License), {}};
    for (const auto& font : options.Fonts) contents.Fonts.push_back({BaseName(font), {}});
    return contents;
}

// Sizes from the files' lengths, so that what cannot fit is refused before anything is read.
void Measure(PackageContents& contents, const CreateOptions& options) {
    auto measure = [](PackedFile& file, const std::string& path) {
        file.Path = path;
        file.Size = static_cast<std::uint64_t>(LengthOf(path));
    };
    if (options.Readme) measure(*contents.Readme, *options.Readme);
    if (options.License) measure(*contents.License, *options.License);
    for (std::size_t i = 0; i < options.Fonts.size(); ++i) measure(contents.Fonts[i], options.Fonts[i]);
}

// The readme and the licence are held in memory: their text may get the UTF-8 mark in front.
void ReadTexts(PackageContents& contents) {
    for (auto* text : {&contents.Readme, &contents.License}) {
        if (!*text) continue;
        PackedFile& file = **text;
        file.Data = InstallerText(ReadWholeFile(file.Path, MaxEntrySize));
        file.Path.clear();
        file.Size = 0;
    }
}

// "\rcopying "name": 42% of 1126 MiB", rewritten in place as the pieces go.
std::function<void(std::uint64_t)> ProgressLine(std::ostream* progress, const std::string& path, std::uint64_t size) {
    if (!progress || size <= ProgressFrom) return {};
    return [progress, name = Shown(BaseName(path)), size, shown = -1](std::uint64_t done) mutable {
        const int percent = static_cast<int>(done * 100 / size);
        if (percent == shown) return;
        shown = percent;
        *progress << "\rcopying " << name << ": " << percent << "% of " << (size >> 20) << " MiB"
                  << (done == size ? "\n" : "") << std::flush;
    };
}

// Writing the installer over one of its own inputs would lose that file.
void RefuseOutputOverInput(const CreateOptions& options) {
    std::vector<std::string> inputs = options.Fonts;
    inputs.push_back(options.Stub);
    if (options.Readme) inputs.push_back(*options.Readme);
    if (options.License) inputs.push_back(*options.License);
    for (const auto& input : inputs) {
        std::error_code ec;
        if (std::filesystem::equivalent(LocalPath(options.Out), LocalPath(input), ec))
            throw Failure(Refused, "the output " + options.Out + " is one of the inputs (" + input + ")");
    }
}

// A signature covers the file it was made for; what is appended after it would break it, and
// the installer would look for its package before the signature.
void RefuseSignedStub(const std::string& stub) {
    LocalFile file(stub);
    if (HasCertificateTable(file))
        throw Failure(Refused, "the stub " + stub +
                                   " is signed (it carries a certificate table); build the installer from the "
                                   "unsigned stub, then sign the installer");
}

// The bytes of the `number`th entry, which the directory has placed inside the package.
std::string EntryData(const std::string& installer, const trailer::PackageEntry& entry, std::size_t number) {
    auto file = OpenPackage(std::make_unique<LocalFile>(installer));
    const std::string what = texts::Format(texts::EntryData, {std::to_string(number)});
    return trailer::ReadField(*file, file->Length(), entry.DataAt, entry.Size, what.c_str());
}

// The package's identity as the installer takes it: the descriptor's, or "derived: " and the one
// derived from the title and the fonts' names. Throws Failure when the installer could not read
// the descriptor.
std::string Identity(const std::string& installer, const std::vector<trailer::PackageEntry>& entries) {
    auto descriptor = std::find_if(entries.begin(), entries.end(),
                                   [](const auto& entry) { return entry.Name == layout::DescriptorName; });
    if (descriptor == entries.end())
        throw Failure(failure::BadDescriptor, std::string("the package holds no ") + layout::DescriptorName);
    std::string text = EntryData(installer, *descriptor, static_cast<std::size_t>(descriptor - entries.begin()) + 1);
    // The installer reads a text without the mark in the ANSI code page of the machine it runs
    // on; only an ASCII one reads the same on every machine.
    const bool marked = text.starts_with(Utf8Mark);
    if (marked) text.erase(0, Utf8Mark.size());
    const PackageDescriptor d = ParseDescriptor(text);
    if (!d.PackageId.empty()) return d.PackageId;
    if (!marked && !text::IsAscii(d.PackageTitle))
        return "derived from the title as each machine reads it in its ANSI code page";
    std::vector<std::string> fonts;
    for (const auto& entry : entries)
        if (FontKindOf(entry.Name)) fonts.push_back(entry.Name);
    return "derived: " + DerivedPackageId(d.PackageTitle, fonts);
}

}  // namespace

void Create(const CreateOptions& options, std::ostream& report, std::ostream& warnings, std::ostream* progress) {
    RefuseOutputOverInput(options);
    PackageContents contents = Named(options);
    CheckContents(contents);
    const auto stubSize = static_cast<std::uint64_t>(LengthOf(options.Stub));
    RefuseSignedStub(options.Stub);
    Measure(contents, options);
    CheckContents(contents);
    ReadTexts(contents);
    CheckContents(contents);
    CheckFontFiles(contents.Fonts);
    for (const auto& warning : Warnings(contents)) warnings << "warning: " << warning << '\n';

    OutputFile out(options.Out);
    std::uint64_t length = 0;
    const Sink sink = [&](std::string_view piece) {
        out.Write(piece);
        length += piece.size();
    };
    const FileCopier copy = [&](const std::string& path, std::uint64_t size, const Sink& to) {
        CopyInPieces(path, size, to, PieceSize, ProgressLine(progress, path, size));
    };
    copy(options.Stub, stubSize, sink);
    WritePackage(contents, sink, copy);
    out.Commit();
    std::size_t entries = 1 + contents.Fonts.size() + (contents.Readme ? 1 : 0) + (contents.License ? 1 : 0);
    report << "wrote " << options.Out << ": " << entries << (entries == 1 ? " entry, " : " entries, ")
           << length << " bytes\n";
}

void List(const std::string& installer, std::ostream& report) {
    std::vector<trailer::PackageEntry> entries;
    try {
        entries = trailer::ReadDirectory([&] { return OpenPackage(std::make_unique<LocalFile>(installer)); });
    } catch (Failure& failure) {
        // The reader's own reasons do not name the file; ours do.
        if (failure.Number != failure::FileAccess)
            failure.Description = installer + ": " + failure.Description;
        throw;
    }
    std::optional<Failure> unreadable;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const trailer::PackageEntry& entry = entries[i];
        const std::optional<FontKind> kind = FontKindOf(entry.Name);
        report << i + 1 << '\t' << Shown(entry.Name) << '\t' << entry.Size << '\t' << KindText(kind);
        if (kind) {
            try {
                std::string value = InstalledValueName(EntryData(installer, entry, i + 1));
                report << '\t' << Shown(value);
            } catch (const Failure& failure) {
                report << "\tunreadable: " << failure.Description;
                if (!unreadable)
                    unreadable = Failure(failure.Number,
                                         Shown(entry.Name) + " cannot be installed: " + failure.Description);
            }
        }
        report << '\n';
    }
    std::string identity;
    try {
        identity = Identity(installer, entries);
    } catch (const Failure& failure) {
        identity = "unreadable: " + failure.Description;
        if (!unreadable) unreadable = Failure(failure.Number, installer + ": " + failure.Description);
    }
    report << "identity\t" << identity << '\n';
    if (unreadable) throw *unreadable;
}

}  // namespace typloom::pack
