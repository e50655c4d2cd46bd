#include "pack/commands.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>

#include "fonts/apps_entry.h"
#include "pack/branded_stub.h"
#include "pack/font_files.h"
#include "pack/local_files.h"
#include "pack/manifest.h"
#include "pack/package_writer.h"
#include "pack/pe_image.h"
#include "pack/version_record.h"
#include "package/descriptor.h"
#include "package/layout.h"
#include "package/package_end.h"
#include "package/package_id.h"
#include "package/package_text.h"
#include "package/trailer.h"
#include "interfaces/failure.h"
#include "interfaces/sha256.h"
#include "interfaces/text.h"
#include "interfaces/texts.h"

using namespace typloom::package;

namespace typloom::pack {
namespace {

constexpr std::int64_t MaxEntrySize = std::numeric_limits<std::int32_t>::max();

// Names only, so that a bad name is refused before any large file is read.
PackageContents Named(const CreateOptions& options) {
    PackageContents contents;
    contents.title = options.title;
    contents.url = options.url.value_or("");
    contents.urlTitle = options.urlTitle.value_or("");
    contents.id = options.id;
    // Any branding option: the same that has the stub's resources rewritten.
    if (RewritesResources(options)) {
        package::Branding& b = contents.branding.emplace();
        b.vendor = options.vendor.value_or("");
        b.product = options.product.value_or("");
        b.version = options.version.value_or("");
        b.copyright = options.copyright.value_or("");
        b.icon = options.icon.has_value();
        b.header = options.header.has_value();
        b.side = options.side.has_value();
        b.linkPicture = options.linkPicture.has_value();
    }
    if (options.readme) contents.readme = PackedFile{BaseName(*options.readme), {}};
    if (options.license) contents.license = PackedFile{BaseName(*options.license), {}};
    for (std::size_t i = 0; i < options.fonts.size(); ++i) {
        auto as = options.fontEntryNames.find(i);
        contents.fonts.push_back({as != options.fontEntryNames.end() ? as->second : BaseName(options.fonts[i]), {}});
    }
    return contents;
}

// Sizes from the files' lengths, so that what cannot fit is refused before anything is read.
void Measure(PackageContents& contents, const CreateOptions& options) {
    auto measure = [](PackedFile& file, const std::string& path) {
        file.path = path;
        file.size = static_cast<std::uint64_t>(LengthOf(path));
    };
    if (options.readme) measure(*contents.readme, *options.readme);
    if (options.license) measure(*contents.license, *options.license);
    for (std::size_t i = 0; i < options.fonts.size(); ++i) measure(contents.fonts[i], options.fonts[i]);
}

// The readme and the licence are held in memory: their text may get the UTF-8 mark in front.
void ReadTexts(PackageContents& contents) {
    for (auto* text : {&contents.readme, &contents.license}) {
        if (!*text) continue;
        PackedFile& file = **text;
        file.data = InstallerText(ReadWholeFile(file.path, MaxEntrySize));
        file.path.clear();
        file.size = 0;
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
    std::vector<std::string> inputs = options.fonts;
    inputs.push_back(options.stub);
    if (options.readme) inputs.push_back(*options.readme);
    if (options.license) inputs.push_back(*options.license);
    for (const auto* file : {&options.icon, &options.header, &options.side, &options.linkPicture})
        if (*file) inputs.push_back(**file);
    for (const auto& input : inputs) {
        std::error_code ec;
        if (std::filesystem::equivalent(LocalPath(options.out), LocalPath(input), ec))
            throw Failure(Refused, "the output " + options.out + " is one of the inputs (" + input + ")");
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
    return trailer::ReadField(*file, file->Length(), entry.dataAt, entry.size, what.c_str());
}

// The bytes of the first entry whose name `named` takes; none when there is no such entry.
template <typename Named>
std::optional<std::string> DataOfEntry(const std::string& installer, const std::vector<trailer::PackageEntry>& entries,
                                       Named named) {
    auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return named(e.name); });
    if (entry == entries.end()) return std::nullopt;
    return EntryData(installer, *entry, static_cast<std::size_t>(entry - entries.begin()) + 1);
}

// One entry's bytes as a file of their own, read in the pieces asked for: a font entry of any
// size is named without being loaded.
class EntryFile : public interfaces::ReadableFile {
public:
    EntryFile(const std::string& installer, const trailer::PackageEntry& entry, std::size_t number)
        : package_(OpenPackage(std::make_unique<LocalFile>(installer))),
          what_(texts::Format(texts::EntryData, {std::to_string(number)})),
          at_(entry.dataAt),
          size_(entry.size) {
        trailer::CheckField(package_->Length(), at_, size_, what_.c_str());
    }
    std::int64_t Length() override { return size_; }
    std::string ReadAt(std::int64_t offset, std::size_t count) override {
        Within(offset, count);
        return package_->ReadAt(at_ + offset, count);
    }
    void ReadInto(std::int64_t offset, std::span<char> into) override {
        Within(offset, into.size());
        package_->ReadInto(at_ + offset, into);
    }

private:
    // The readers check their ranges; a read beyond the entry would be another entry's bytes.
    void Within(std::int64_t offset, std::size_t count) const {
        trailer::CheckField(size_, offset, static_cast<std::int64_t>(count), what_.c_str());
    }
    std::unique_ptr<interfaces::ReadableFile> package_;
    std::string what_;
    std::int64_t at_, size_;
};

// What the descriptor says, as the installer reads it.
struct Described {
    PackageDescriptor fields;
    std::string identity;  // the stored one, or "derived: " and the derived one
    std::optional<package::Branding> branding;  // none: the package carries no branding entry
    bool marked = false;  // the descriptor is UTF-8 behind the mark; else read in the ANSI code page
};

// Throws Failure when the installer could not read the descriptor.
Described Describe(const std::string& installer, const std::vector<trailer::PackageEntry>& entries) {
    std::optional<std::string> read =
        DataOfEntry(installer, entries, [](const std::string& name) { return name == layout::DescriptorName; });
    if (!read) throw Failure(failure::BadDescriptor, std::string("the package holds no ") + layout::DescriptorName);
    std::string text = std::move(*read);
    // The installer reads a text without the mark in the ANSI code page of the machine it runs
    // on; only an ASCII one reads the same on every machine.
    const bool marked = text.starts_with(Utf8Mark);
    if (marked) text.erase(0, Utf8Mark.size());
    Described d{ParseDescriptor(text), {}, {}, marked};
    if (!d.fields.packageId.empty()) {
        d.identity = d.fields.packageId;
    } else if (!marked && !text::IsAscii(d.fields.packageTitle)) {
        d.identity = "derived from the title as each machine reads it in its ANSI code page";
    } else {
        std::vector<std::string> fonts;
        for (const auto& entry : entries)
            if (FontKindOf(entry.name)) fonts.push_back(entry.name);
        d.identity = "derived: " + DerivedPackageId(d.fields.packageTitle, fonts);
    }
    if (const auto branding = DataOfEntry(installer, entries,
                                          [](const std::string& name) { return name == package::BrandingName; }))
        d.branding = package::ParseBranding(*branding);
    return d;
}

[[noreturn]] void Truncated(const std::string& installer, std::int64_t length, std::int64_t whole) {
    throw Failure(Refused, installer + ": the package ends before its last entry (the file is truncated: " +
                               std::to_string(length) + " of " + std::to_string(whole) + " bytes)");
}

// The file as if it ran on to `length`: the directory's reader never reads the tail past its end.
class LengthenedFile : public interfaces::ReadableFile {
public:
    LengthenedFile(const std::string& path, std::int64_t length) : file_(path), length_(length) {}
    std::int64_t Length() override { return length_; }
    std::string ReadAt(std::int64_t offset, std::size_t count) override { return file_.ReadAt(offset, count); }

private:
    LocalFile file_;
    std::int64_t length_;
};

// The length of the installer that the file is the start of, when it ends inside the tail (a
// download cut off within its last 514 bytes): the file ends in the tail's first bytes, and the
// directory before them reads whole and holds the descriptor. None when it ends anywhere else,
// the count field cut too.
std::optional<std::int64_t> LengthBeforeCut(const std::string& installer, LocalFile& file, std::int64_t length,
                                            const std::string& tail) {
    const std::string end = file.ReadAt(length - std::min<std::int64_t>(length, tail.size() - 1),
                                        static_cast<std::size_t>(std::min<std::int64_t>(length, tail.size() - 1)));
    std::size_t kept = std::min(end.size(), tail.size() - 1);
    while (kept > 0 && !end.ends_with(std::string_view(tail).substr(0, kept))) --kept;
    // One more tab before them, and they would be no tail's beginning.
    if (kept < end.size() && end[end.size() - kept - 1] == '\t') return std::nullopt;
    const std::int64_t whole = length - static_cast<std::int64_t>(kept) + layout::TailLength;
    std::vector<trailer::PackageEntry> entries;
    try {
        entries = trailer::ReadDirectory([&] { return std::make_unique<LengthenedFile>(installer, whole); });
    } catch (const Failure&) {
        return std::nullopt;
    }
    // Fields read out of place could still pass for a directory; they would hardly hold the descriptor.
    if (std::none_of(entries.begin(), entries.end(),
                     [](const auto& entry) { return entry.name == layout::DescriptorName; }))
        return std::nullopt;
    return whole;
}

// Why the installer finds no directory, in the words a vendor needs: nothing appended at all,
// or a package cut short at its end or whose entries reach before the file's start.
void ExplainMissingDirectory(const std::string& installer) {
    LocalFile file(installer);
    const std::int64_t length = file.Length();
    const std::string tail = std::string(layout::TailLength - 2, '\t') + "\r\n";
    if (length < layout::CountBack || file.ReadAt(length - layout::TailLength, layout::TailLength) != tail) {
        if (auto whole = LengthBeforeCut(installer, file, length, tail)) Truncated(installer, length, *whole);
        throw Failure(Refused, "no Typloom package is appended to " + installer);
    }
    const std::string count = file.ReadAt(length - layout::CountBack, layout::CountLength);
    std::int64_t entries = 0;
    for (char c : count)
        if (c >= '0' && c <= '9') entries = entries * 10 + (c - '0');
    std::int64_t back = 0, lowest = length - layout::CountBack;
    for (std::int64_t k = 0; k < entries; ++k) {
        const std::int64_t sizeAt = length - layout::SizeBack + back;
        if (sizeAt < 0) break;
        std::int64_t size = 0;
        for (char c : file.ReadAt(sizeAt, layout::SizeLength))
            if (c >= '0' && c <= '9') size = size * 10 + (c - '0');
        lowest = sizeAt - layout::NameLength - size;
        if (lowest < 0) break;
        back -= size + layout::HeaderLength;
    }
    if (lowest < 0) Truncated(installer, length, length - lowest);
}

std::string FileSha256(const std::string& installer) {
    digest::Sha256 hash;
    CopyInPieces(installer, static_cast<std::uint64_t>(LengthOf(installer)),
                 [&](std::string_view piece) { hash.Update(piece); });
    return hash.HexDigest();
}

// A JSON string: quotes, backslashes and control bytes escaped; a text that is no UTF-8 has each
// byte over 0x7F given as the character of that number (U+0080 to U+00FF).
std::string Json(std::string_view text) {
    static const char hex[] = "0123456789abcdef";
    const bool utf8 = text::IsUtf8(text);
    std::string json = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F || (c >= 0x80 && !utf8)) {
            json += "\\u00";
            json += hex[c >> 4];
            json += hex[c & 15];
        } else {
            json += static_cast<char>(c);
        }
    }
    return json + "\"";
}

struct ListedEntry {
    std::string name, kind, value, unreadable;
    std::int64_t size = 0;
    bool font = false;
};

// The branding as list prints it: "branding\tnone", or a line for each text given and one naming
// the replaced pictures.
std::string BrandingLines(const std::optional<package::Branding>& b) {
    if (!b) return "branding\tnone\n";
    std::string lines;
    for (const auto& [name, text] : {std::pair{"vendor", &b->vendor}, std::pair{"product", &b->product},
                                      std::pair{"version", &b->version}, std::pair{"copyright", &b->copyright}})
        if (!text->empty()) lines += std::string(name) + '\t' + Shown(*text) + '\n';
    std::string replaced;
    for (const auto& [name, set] : {std::pair{"header", b->header}, std::pair{"side", b->side},
                                     std::pair{"link picture", b->linkPicture}, std::pair{"icon", b->icon}})
        if (set) replaced += (replaced.empty() ? "" : ", ") + std::string(name);
    return lines + "replaced\t" + (replaced.empty() ? "none" : replaced) + '\n';
}

std::string BrandingJson(const std::optional<package::Branding>& b) {
    if (!b) return "null";
    auto flag = [](bool set) { return set ? "true" : "false"; };
    return "{\"vendor\": " + Json(b->vendor) + ", \"product\": " + Json(b->product) +
           ", \"version\": " + Json(b->version) + ", \"copyright\": " + Json(b->copyright) +
           ", \"header\": " + flag(b->header) + ", \"side\": " + flag(b->side) +
           ", \"linkPicture\": " + flag(b->linkPicture) + ", \"icon\": " + flag(b->icon) + "}";
}

// What an installer carries, read as the installer reads it.
struct Carried {
    std::vector<trailer::PackageEntry> entries;
    Described described;  // when the descriptor cannot be read, its identity says why
    std::optional<Failure> descriptorFault;
    std::string sha256;  // of the whole file, in lower-case hex
};

// Throws Failure when the installer's directory of entries cannot be read, naming the file.
Carried ReadCarried(const std::string& installer) {
    Carried c;
    try {
        c.entries = trailer::ReadDirectory([&] { return OpenPackage(std::make_unique<LocalFile>(installer)); });
    } catch (Failure& failure) {
        if (failure.number == failure::FileAccess) throw;
        ExplainMissingDirectory(installer);
        // The reader's own reasons do not name the file; ours do.
        failure.description = installer + ": " + failure.description;
        throw;
    }
    try {
        c.described = Describe(installer, c.entries);
    } catch (const Failure& failure) {
        c.descriptorFault = failure;
        c.described.identity = "unreadable: " + failure.description;
    }
    c.sha256 = FileSha256(installer);
    return c;
}

// The installer's version record as its resources hold it: none when it has none, or why its
// resources cannot be read (which leaves the package listed as it is).
struct ReadRecord {
    std::optional<VersionRecord> record;
    std::string unreadable;
};

ReadRecord RecordOf(const std::string& installer) {
    ResourceTree tree;
    try {
        LocalFile file(installer);
        tree = ReadResources(file);
    } catch (const Failure& failure) {
        if (failure.number != Refused) throw;
        return {std::nullopt, failure.description};
    }
    auto versions = tree.find(ResourceKey::Id(rt::Version));
    if (versions == tree.end() || versions->second.empty()) return {};
    const ResourceLanguages& languages = versions->second.begin()->second;
    if (languages.empty()) return {};
    std::optional<VersionRecord> record = ParseVersionResource(languages.begin()->second.bytes);
    if (!record) return {std::nullopt, "its version record is damaged"};
    return {record, {}};
}

// "record\tnone", or a line of the version numbers and one for each string.
std::string RecordLines(const ReadRecord& r) {
    if (!r.unreadable.empty()) return "record\tunreadable: " + r.unreadable + '\n';
    if (!r.record) return "record\tnone\n";
    std::string lines = "record\tfile version " + VersionNumbersText(r.record->fileVersion) + ", product version " +
                        VersionNumbersText(r.record->productVersion) + '\n';
    for (const auto& [name, value] : r.record->strings)
        lines += "record\t" + text::EscapedLine(name) + '\t' + Shown(value) + '\n';
    return lines;
}

std::string RecordJson(const ReadRecord& r) {
    if (!r.unreadable.empty()) return "{\"unreadable\": " + Json(r.unreadable) + "}";
    if (!r.record) return "null";
    std::string strings;
    for (const auto& [name, value] : r.record->strings)
        strings += (strings.empty() ? "" : ", ") + Json(name) + ": " + Json(value);
    return "{\"fileVersion\": " + Json(VersionNumbersText(r.record->fileVersion)) +
           ", \"productVersion\": " + Json(VersionNumbersText(r.record->productVersion)) + ", \"strings\": {" +
           strings + "}}";
}

}  // namespace

std::string JsonString(std::string_view text) {
    return Json(text);
}

void Create(const CreateOptions& options, std::ostream& report, std::ostream& warnings, std::ostream* progress) {
    RefuseOutputOverInput(options);
    PackageContents contents = Named(options);
    CheckContents(contents);
    const auto stubSize = static_cast<std::uint64_t>(LengthOf(options.stub));
    RefuseSignedStub(options.stub);
    Measure(contents, options);
    CheckContents(contents);
    ReadTexts(contents);
    CheckContents(contents);
    CheckFontFiles(contents.fonts);
    for (const auto& warning : Warnings(contents)) warnings << "warning: " << warning << '\n';
    const std::optional<std::string> branded =
        RewritesResources(options) ? std::optional(BrandedStub(options)) : std::nullopt;

    OutputFile out(options.out);
    std::uint64_t length = 0;
    const Sink sink = [&](std::string_view piece) {
        out.Write(piece);
        length += piece.size();
    };
    const FileCopier copy = [&](const std::string& path, std::uint64_t size, const Sink& to) {
        CopyInPieces(path, size, to, PieceSize, ProgressLine(progress, path, size));
    };
    if (branded)
        sink(*branded);
    else
        copy(options.stub, stubSize, sink);
    WritePackage(contents, sink, copy);
    out.Commit();
    std::size_t entries = 1 + contents.fonts.size() + (contents.readme ? 1 : 0) + (contents.license ? 1 : 0) +
                          (contents.branding ? 1 : 0);
    report << "wrote " << options.out << ": " << entries << (entries == 1 ? " entry, " : " entries, ")
           << length << " bytes\n";
}

void List(const std::string& installer, std::ostream& report, bool json) {
    const Carried carried = ReadCarried(installer);
    const std::vector<trailer::PackageEntry>& entries = carried.entries;
    std::optional<Failure> unreadable;
    std::vector<ListedEntry> listed;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const trailer::PackageEntry& entry = entries[i];
        const std::optional<FontKind> kind = FontKindOf(entry.name);
        ListedEntry& l = listed.emplace_back();
        l.name = entry.name;
        l.size = entry.size;
        l.kind = KindText(kind);
        l.font = kind.has_value();
        if (!kind) continue;
        try {
            EntryFile font(installer, entry, i + 1);
            l.value = InstalledValueName(font);
        } catch (const Failure& failure) {
            l.unreadable = failure.description;
            if (!unreadable)
                unreadable = Failure(failure.number, Shown(entry.name) + " cannot be installed: " + failure.description);
        }
    }
    const Described& d = carried.described;
    const std::string descriptorFault = carried.descriptorFault ? carried.descriptorFault->description : "";
    if (carried.descriptorFault && !unreadable)
        unreadable = Failure(carried.descriptorFault->number, installer + ": " + descriptorFault);
    const std::string& sha256 = carried.sha256;
    const ReadRecord record = RecordOf(installer);
    const PackageDescriptor& f = d.fields;
    auto named = [&](const std::string& name, const char* none) {
        return descriptorFault.empty() && name != none ? std::optional<std::string>(name) : std::nullopt;
    };
    const std::optional<std::string> license = named(f.licenseFile, layout::NoLicense);
    const std::optional<std::string> readme = named(f.readmeFile, layout::NoReadme);
    if (json) {
        report << "{\"entries\": [";
        for (std::size_t i = 0; i < listed.size(); ++i) {
            const ListedEntry& l = listed[i];
            report << (i ? ", " : "") << "{\"number\": " << i + 1 << ", \"name\": " << Json(l.name)
                   << ", \"size\": " << l.size << ", \"kind\": " << Json(l.kind);
            if (l.font && l.unreadable.empty()) report << ", \"value\": " << Json(l.value);
            if (!l.unreadable.empty()) report << ", \"unreadable\": " << Json(l.unreadable);
            report << "}";
        }
        auto optional = [&](const std::optional<std::string>& text) { return text ? Json(*text) : "null"; };
        report << "], \"title\": " << Json(f.packageTitle) << ", \"licence\": " << optional(license)
               << ", \"readme\": " << optional(readme) << ", \"url\": " << Json(f.url)
               << ", \"urlTitle\": " << Json(f.urlTitle) << ", \"branding\": " << BrandingJson(d.branding)
               << ", \"versionRecord\": " << RecordJson(record)
               << ", \"identity\": " << Json(d.identity) << ", \"sha256\": " << Json(sha256) << "}\n";
    } else {
        for (std::size_t i = 0; i < listed.size(); ++i) {
            const ListedEntry& l = listed[i];
            report << i + 1 << '\t' << Shown(l.name) << '\t' << l.size << '\t' << l.kind;
            if (l.font) report << '\t' << (l.unreadable.empty() ? Shown(l.value) : "unreadable: " + l.unreadable);
            report << '\n';
        }
        if (descriptorFault.empty()) {
            report << "title\t" << Shown(f.packageTitle) << '\n'
                   << "licence\t" << (license ? Shown(*license) : "none") << '\n'
                   << "readme\t" << (readme ? Shown(*readme) : "none") << '\n'
                   << "web address\t" << Shown(f.url) << '\n'
                   << "web link title\t" << Shown(f.urlTitle) << '\n' << BrandingLines(d.branding);
        }
        report << RecordLines(record);
        report << "identity\t" << d.identity << '\n' << "sha-256\t" << sha256 << '\n';
    }
    if (unreadable) throw *unreadable;
}

void Manifest(const ManifestOptions& options, std::ostream& report) {
    const Carried carried = ReadCarried(options.installer);
    if (carried.descriptorFault)
        throw Failure(carried.descriptorFault->number, options.installer + ": " + carried.descriptorFault->description);
    const Described& d = carried.described;
    const PackageDescriptor& f = d.fields;
    // A derived identity changes with the title and the fonts, and winget would take the next
    // version for another package.
    if (f.packageId.empty())
        throw Failure(Refused, options.installer +
                                   " carries no identity of its own, only one derived from its title and fonts, "
                                   "which changes with them; build it with typloom-pack create --id "
                                   "Publisher.Name, and keep that identity for every version");
    if (!d.marked && !text::IsAscii(f.packageTitle))
        throw Failure(Refused, "the title " + Shown(f.packageTitle) +
                                   " is read in each machine's ANSI code page, so its name in Apps & features "
                                   "differs between machines; build the installer again with the title in UTF-8");
    const package::Branding branding = d.branding.value_or(package::Branding{});
    std::optional<std::string> license;
    if (f.licenseFile != layout::NoLicense)
        license = DataOfEntry(options.installer, carried.entries, [&](const std::string& name) {
            return text::UpperAscii(name) == text::UpperAscii(f.licenseFile);
        });
    WingetPackage p;
    p.identifier = f.packageId;
    p.version = branding.version;
    p.url = options.url;
    p.sha256 = carried.sha256;
    p.title = f.packageTitle;
    p.publisher = branding.vendor.empty() ? TYPLOOM_VENDOR_NAME : branding.vendor;
    p.productCode = fonts::AppsEntryName(f.packageId);
    p.license = LicenseField(license);
    p.shortDescription = ShortDescriptionField(f.packageTitle);
    p.publisherUrl = f.url;
    p.copyright = branding.copyright;
    const std::vector<ManifestFile> files = WingetManifest(p);

    std::error_code ec;
    std::filesystem::create_directories(LocalPath(options.out), ec);
    if (ec) throw Failure(failure::FileAccess, "cannot make the folder " + options.out + ": " + ec.message());
    const bool separated = options.out.ends_with('/') || options.out.ends_with('\\');
    std::vector<std::unique_ptr<OutputFile>> outputs;
    std::vector<std::string> paths;
    for (const ManifestFile& file : files) {
        paths.push_back(options.out + (separated ? "" : "/") + file.name);
        outputs.push_back(std::make_unique<OutputFile>(paths.back()));
        outputs.back()->Write(file.text);
    }
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        outputs[i]->Commit();
        report << "wrote " << paths[i] << '\n';
    }
}

}  // namespace typloom::pack
