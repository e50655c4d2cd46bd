/*
 * Checks the builder that appends a package of fonts and texts to a stub program, and the listing
 * that reads one back. The tests go from the inside out: descriptor text and byte layout, then
 * refusals and warnings, then command lines and help, and last Create and List on real files.
 * ExampleContents gives a package whose offsets are worked out by hand, RefusalOf spoils one thing
 * in it, and ReadBack runs the reader over bytes in memory. A package is read from the file's end:
 * a 514-byte tail, a 5-byte count, then entry by entry a 10-byte size, a 40-byte name and the
 * data, going backwards. The PackFiles tests share their fixture's scratch folder and its report_
 * and warnings_ streams.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>

#include "pack/command_line.h"
#include "pack/commands.h"
#include "pack/local_files.h"
#include "interfaces/sha256.h"
#include "pack/package_writer.h"
#include "pack/pe_resources.h"
#include "package/descriptor.h"
#include "package/package_id.h"
#include "package/trailer.h"
#include "interfaces/failure.h"
#include "backends/doubles/disk_files.h"
#include "font_bytes.h"
#include "package_fixture.h"
#include "pack_scratch.h"
#include "pe_fixture.h"

namespace typloom::pack {
namespace {

namespace fs = std::filesystem;

// Distinct bytes per file, so that a misplaced block shows.
std::string Pattern(std::size_t size, char seed) {
    std::string bytes(size, '\0');
    // 7 and 251 have no common divisor, so 251 bytes in a row all differ before the pattern
    // repeats; Pattern(3, 'y') gives 'y', 'y' + 7 and 'y' + 14. With the seeds used here a longer
    // block also holds tabs, carriage returns and digits, the very bytes the trailer is made of,
    // so a reader that searched for its fields instead of computing their offsets would be caught.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(seed + i * 7 % 251);
    return bytes;
}

using package::test::MemoryFile;

std::vector<package::trailer::PackageEntry> ReadBack(const std::string& file) {
    // The reader takes a function that opens the file, not an open file; each call of it makes a
    // new MemoryFile over the same bytes. The lambda holds a reference, so the bytes have to live
    // until ReadDirectory returns, which also holds for a temporary passed in by a test.
    return package::trailer::ReadDirectory([&] { return std::make_unique<MemoryFile>(file); });
}

// The example installer: a 96,768-byte image, then descriptor, licence, readme and one font.
PackageContents ExampleContents() {
    PackageContents c;
    // The leading blanks belong to the title and must come through unchanged; they count towards
    // the descriptor's 163 bytes.
    c.title = std::string(25, ' ') + "Prontel Sans Sample Fonts 1.0";
    c.url = "https://www.prontel.example/";
    c.urlTitle = "Prontel on the web";
    // The sizes of the licence, the readme and the font are fixed points: the offsets in the
    // layout and round-trip tests are sums of them, so a change here has to be carried through
    // there.
    c.license = PackedFile{"license.txt", Pattern(4716, 'L')};
    c.readme = PackedFile{"readme.txt", Pattern(621, 'R')};
    c.fonts = {{"prontel.ttf", Pattern(46380, 'F')}};
    return c;
}

TEST(PackDescriptor, SixQuotedCrLfLinesOf163BytesForTheExample) {
    std::string descriptor = Descriptor(ExampleContents());
    // A line costs its text plus two quotes and CR LF, four bytes in all. The texts are 18, 10,
    // 11, 54, 28 and 18 bytes long, so the lines take 22 + 14 + 15 + 58 + 32 + 22 = 163 bytes.
    EXPECT_EQ(descriptor.size(), 163u);
    EXPECT_EQ(descriptor,
              "\"KERNBOX DATAFILE 1\"\r\n\"readme.txt\"\r\n\"license.txt\"\r\n\"" +
                  std::string(25, ' ') +
                  "Prontel Sans Sample Fonts 1.0\"\r\n\"https://www.prontel.example/\"\r\n"
                  "\"Prontel on the web\"\r\n");
}

TEST(PackDescriptor, MarkersAndEmptyFieldsWhenNothingOptionalIsGiven) {
    PackageContents c;
    // The comma must not split the title into two fields; the quotes around the field keep it
    // whole.
    c.title = "T, with a comma";
    // A missing readme or licence becomes a marker word, and a missing address or link title an
    // empty pair of quotes. No line is left out, since the reader tells the fields apart by their
    // position alone.
    EXPECT_EQ(Descriptor(c),
              "\"KERNBOX DATAFILE 1\"\r\n\"NOREADME\"\r\n\"NOLICENSE\"\r\n\"T, with a comma\"\r\n"
              "\"\"\r\n\"\"\r\n");
}

// Installers that read six fields never come to the seventh.
TEST(PackDescriptor, TheIdentityIsASeventhLineThatTheReaderTakesBack) {
    PackageContents c = ExampleContents();
    const std::string six = Descriptor(c);
    c.id = "Prontel.SampleFonts";
    const std::string seven = Descriptor(c);
    // The identity is appended and the six lines before it stay the same byte for byte, so a
    // package with an identity differs from one without it by this line and the descriptor's size.
    EXPECT_EQ(seven, six + "\"Prontel.SampleFonts\"\r\n");
    EXPECT_EQ(package::ParseDescriptor(seven).packageId, "Prontel.SampleFonts");
    // An empty packageId means that the descriptor gives none; List then derives one from the
    // title and the font entries' names.
    EXPECT_EQ(package::ParseDescriptor(six).packageId, "");
}

TEST(PackLayout, ExamplePackageHasTheExactSizesAndOffsets) {
    const std::string image = Pattern(96768, 'I');
    const PackageContents c = ExampleContents();
    const std::string file = image + PackageBytes(c);
    const std::int64_t L = static_cast<std::int64_t>(file.size());
    // The four entries take 163 + 4716 + 621 + 46380 = 51880 bytes of data and 4 * 50 of header,
    // the count and tail 519: 52599 in all, behind an image of 96768. The check is fatal because
    // the offsets below are all counted from this length.
    ASSERT_EQ(L, 149367);
    // Positions are given as distances back from the end, as the reader reckons them. A distance
    // greater than the file's length would turn into a huge offset, and substr would throw instead
    // of returning wrong bytes.
    auto at = [&](std::int64_t back, std::size_t count) {
        return file.substr(static_cast<std::size_t>(L - back), count);
    };

    EXPECT_EQ(at(514, 514), std::string(512, '\t') + "\r\n");
    // The count is right-aligned in five bytes and filled with carriage returns on the left,
    // unlike the size fields, which are filled with zeros.
    EXPECT_EQ(at(519, 5), "\r\r\r\r4");
    // The rows form a chain: the name lies 40 bytes before the size field, the data its own length
    // before the name, and the next size field 10 bytes before that data. For the descriptor, 529
    // + 40 = 569 and 569 + 163 = 732; the licence goes on at 732 + 10 = 742.
    struct Row {
        std::string name, data;
        std::int64_t sizeAt, nameAt, dataAt;
    } rows[] = {
        {"kernbox.dat", Descriptor(c), 529, 569, 732},
        {"license.txt", c.license->data, 742, 782, 5498},
        {"readme.txt", c.readme->data, 5508, 5548, 6169},
        {"prontel.ttf", c.fonts[0].data, 6179, 6219, 52599},
    };
    for (const Row& r : rows) {
        std::string size = std::to_string(r.data.size());
        // Ten digits filled with zeros, so the descriptor's 163 is written as "0000000163".
        EXPECT_EQ(at(r.sizeAt, 10), std::string(10 - size.size(), '0') + size) << r.name;
        // The fill stands before the name, not after it: "kernbox.dat" has 11 bytes and gets 29
        // carriage returns in front. That way a name may end in any byte without being taken for
        // fill.
        EXPECT_EQ(at(r.nameAt, 40), std::string(40 - r.name.size(), '\r') + r.name) << r.name;
        EXPECT_EQ(at(r.dataAt, r.data.size()), r.data) << r.name;
    }
    // The image must stay untouched at the front, as it is the program that Windows runs.
    EXPECT_EQ(file.substr(0, image.size()), image);
    EXPECT_EQ(L - 52599, 96768);  // the font begins at the first byte after the image
}

TEST(PackLayout, EveryFieldLiesWhereTheBackOffsetChainPutsIt) {
    // A 40-byte name needs no fill; an empty entry puts the next header right before its name.
    const std::string longName = std::string(36, 'n') + ".ttf";
    // The first, third and fifth entries hold 1, 1000 and 3 bytes, the others none. With 50 bytes
    // of header for each of the five and 519 for count and tail, the payload is 1004 + 250 + 519 =
    // 1773 bytes.
    std::vector<std::string> data = {"d", "", Pattern(1000, 'x'), "", Pattern(3, 'y')};
    std::vector<std::string> names = {"kernbox.dat", "empty.txt", longName, "Zero.TTF", " a b"};
    std::vector<Entry> entries;
    // PackageBytes for a plain list of entries writes them as given and adds no descriptor of its
    // own; the single byte "d" under the descriptor's name goes through.
    for (std::size_t i = 0; i < names.size(); ++i) entries.push_back({names[i], data[i]});
    const std::string stub = "MZstub";
    const std::string file = stub + PackageBytes(entries);
    const std::int64_t L = static_cast<std::int64_t>(file.size());

    std::size_t payload = 519;
    for (const auto& d : data) payload += 50 + d.size();
    EXPECT_EQ(file.size(), stub.size() + payload);
    EXPECT_EQ(file.substr(static_cast<std::size_t>(L - 519), 5), "\r\r\r\r5");

    // B is the back offset of the current entry: zero for the first, then lower by the data and
    // the 50 header bytes of the entry passed. Here it runs 0, -51, -101, -1151, -1201 and ends at
    // -1254.
    std::int64_t B = 0;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        auto field = [&](std::int64_t offset, std::size_t n) {
            return file.substr(static_cast<std::size_t>(offset), n);
        };
        // Size and name sit at a fixed distance from the end plus B. Only the data's place depends
        // on the entry's own size, which is why a reader has to read the size field first.
        EXPECT_EQ(field(L - 529 + B, 10), std::string(10 - std::to_string(data[k].size()).size(), '0') +
                                               std::to_string(data[k].size()));
        EXPECT_EQ(field(L - 569 + B, 40), std::string(40 - names[k].size(), '\r') + names[k]);
        EXPECT_EQ(field(L - 569 + B - static_cast<std::int64_t>(data[k].size()), data[k].size()), data[k]);
        // This step comes after the three checks, since they need the offset of the entry itself
        // and not of the next one.
        B = B - static_cast<std::int64_t>(data[k].size()) - 50;
    }
    // After the last entry B covers all of the entries, so 1779 - 1254 - 519 = 6 is the length of
    // "MZstub": no gap and no overlap between the stub and the package.
    EXPECT_EQ(L + B - 519, static_cast<std::int64_t>(stub.size()));  // entry N's data follows the stub
}

TEST(PackRoundTrip, TheReaderFindsEveryEntryWithItsNameSizeAndBackOffset) {
    const PackageContents c = ExampleContents();
    const std::string file = Pattern(96768, 'I') + PackageBytes(c);
    auto entries = ReadBack(file);
    // Fatal, because the loop below indexes four entries.
    ASSERT_EQ(entries.size(), 4u);
    const std::int32_t sizes[] = {163, 4716, 621, 46380};
    // Each value is the one before it less the earlier entry's size and 50: 0 - 163 - 50 = -213,
    // then -213 - 4716 - 50 = -4979, then -4979 - 621 - 50 = -5650.
    const std::int32_t backs[] = {0, -213, -4979, -5650};
    const char* names[] = {"kernbox.dat", "license.txt", "readme.txt", "prontel.ttf"};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(entries[k].name, names[k]);
        EXPECT_EQ(entries[k].size, sizes[k]);
        EXPECT_EQ(entries[k].backOffset, backs[k]);
    }
}

TEST(PackRoundTrip, NamesKeepTheirBlanksAndCaseAndOnlyTheDescriptorIsAdded) {
    PackageContents c;
    c.title = "t";
    // Three edges of the name field: a leading blank, a name that fills all 40 bytes and so has no
    // fill, and a blank inside. The middle entry is also empty, and the one after it must still be
    // found.
    c.fonts = {{" Lead.TTF", "a"}, {std::string(40, 'x'), ""}, {"b c.ttf", "bb"}};
    auto entries = ReadBack(PackageBytes(c));
    // Three fonts and the descriptor. No readme or licence is set, and no entry is written in its
    // place; the descriptor's marker words alone tell of it.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].name, "kernbox.dat");
    EXPECT_EQ(entries[1].name, " Lead.TTF");
    EXPECT_EQ(entries[2].name, std::string(40, 'x'));
    EXPECT_EQ(entries[2].size, 0);
    EXPECT_EQ(entries[3].name, "b c.ttf");
    EXPECT_EQ(entries[3].size, 2);
}

// Takes the example, which packs without complaint, applies one change and returns the reason
// given for refusing it. As the rest is known to be good, the reason must come from that change.
std::string RefusalOf(const std::function<void(PackageContents&)>& change) {
    PackageContents c = ExampleContents();
    change(c);
    try {
        PackageBytes(c);
    } catch (const Failure& failure) {
        // The failure number is checked here once for all callers: a refusal of the contents has
        // its own number, apart from file errors. Exceptions of other types pass through and fail
        // the test.
        EXPECT_EQ(failure.number, Refused);
        return failure.description;
    }
    // Nothing was refused. No expected message is found in an empty string, so the calling test
    // fails and prints an empty reason.
    return "";
}

// The last row keeps the readme, the licence and one font, and adds fonts that are all named "x":
// 32765 fonts + 2 texts + 1 descriptor = 32768. As the row expects the message about the count,
// the count has to be checked before names are compared, or the double name would be reported.
TEST(PackRefusal, WhatTheInstallerCouldNotReadBackIsRefusedWithAReason) {
    struct Case {
        const char* why;
        // Changes a fresh copy of the example, so rows do not affect one another. An optional
        // field that is set but empty, such as the identity, counts as given and is refused, while
        // one that is not set is left out.
        std::function<void(PackageContents&)> change;
        // A part of the reason that tells it apart from the others. Some rows also fix which rule
        // speaks first: "eula.Ttc " ends in a blank, yet the answer must be that it is named as a
        // font, because the check for font endings passes over blanks around the name.
        const char* message;
    } cases[] = {
        {"41-byte name", [](auto& c) { c.fonts[0].name = std::string(37, 'n') + ".ttf"; },
         "is 41 bytes long; an installer reads at most 40 (give a font a shorter entry name with --as NAME "
         "right after it)"},
        {"empty name", [](auto& c) { c.fonts[0].name = ""; }, "an entry name is empty"},
        {"CR in name", [](auto& c) { c.fonts[0].name = "a\rb.ttf"; }, "\"a\\x0Db.ttf\" holds a line break"},
        {"LF in name", [](auto& c) { c.readme->name = "a\n.txt"; }, "holds a line break"},
        {"folder", [](auto& c) { c.fonts[0].name = "fonts/a.ttf"; }, "not a bare file name"},
        {"backslash", [](auto& c) { c.fonts[0].name = "..\\a.ttf"; }, "not a bare file name"},
        {"drive", [](auto& c) { c.license->name = "C:license.txt"; }, "not a bare file name"},
        {"dot dot", [](auto& c) { c.fonts[0].name = ".."; }, "not a bare file name"},
        {"device", [](auto& c) { c.fonts[0].name = "nul.ttf"; }, "not a bare file name"},
        {"star", [](auto& c) { c.fonts[0].name = "a*.ttf"; }, "cannot hold"},
        {"quote in name", [](auto& c) { c.readme->name = "a\"b.txt"; }, "holds a double quote"},
        {"same name", [](auto& c) { c.fonts.push_back(c.fonts[0]); }, "two entries are named"},
        // The installer's link opens nothing else.
        {"no web address", [](auto& c) { c.url = "www.prontel.example"; },
         "the web address \"www.prontel.example\" is no http:// or https:// address"},
        {"a program's path", [](auto& c) { c.url = "C:\\Windows\\notepad.exe"; }, "is no http:// or https://"},
        {"a blank in the address", [](auto& c) { c.url = "https://prontel.example/a b"; }, "is no http://"},
        {"same name but case",
         [](auto& c) { c.fonts.push_back({"PRONTEL.TTF", "x"}); },
         "two entries are named \"prontel.ttf\" and \"PRONTEL.TTF\"; Windows file names ignore case"},
        {"trailing dot", [](auto& c) { c.fonts.push_back({"prontel.ttf.", "x"}); }, "ends in a dot or a blank"},
        {"trailing blank", [](auto& c) { c.fonts.push_back({"Prontel.ttf ", "x"}); }, "ends in a dot or a blank"},
        {"readme as licence", [](auto& c) { c.readme->name = "LICENSE.txt"; }, "two entries are named"},
        {"descriptor's name",
         [](auto& c) { c.fonts.push_back({"KernBox.DAT", "x"}); },
         "\"KernBox.DAT\" is taken by the package's descriptor"},
        {"descriptor's name and a dot", [](auto& c) { c.readme->name = "kernbox.dat. "; },
         "ends in a dot or a blank"},
        {"quote in title", [](auto& c) { c.title = "a \"b\""; },
         "the title \"a \"b\"\" holds a double quote"},
        {"empty title", [](auto& c) { c.title = ""; },
         "the title \"\" is empty or only blanks; the installer shows it in its caption and page headings"},
        {"title of blanks", [](auto& c) { c.title = "  \t "; }, "the title \"  \\x09 \" is empty or only blanks"},
        {"CR in title", [](auto& c) { c.title = "a\rb"; }, "the title \"a\\x0Db\" holds a line break"},
        {"LF in url", [](auto& c) { c.url = "http://a/\n"; }, "the web address"},
        {"quote in url title", [](auto& c) { c.urlTitle = "say \"hi\""; }, "the web link title"},
        {"readme marker", [](auto& c) { c.readme->name = "NOREADME"; }, "would read as no readme"},
        {"licence marker", [](auto& c) { c.license->name = "NOLICENSE"; }, "would read as no licence"},
        {"readme as a TrueType font", [](auto& c) { c.readme->name = "notes.ttf"; },
         "the readme \"notes.ttf\" is named as a font (its name ends in TTF, .OTF, .TTC or .OTC), and the "
         "installer would install it as one and fail; give it another name"},
        {"readme ending in TTF", [](auto& c) { c.readme->name = "notesTTF"; }, "the readme \"notesTTF\" is named as a font"},
        {"licence as an OpenType font", [](auto& c) { c.license->name = "EULA.OTF"; }, "the licence \"EULA.OTF\" is named as a font"},
        {"licence as a collection, trailing blank", [](auto& c) { c.license->name = "eula.Ttc "; },
         "the licence \"eula.Ttc \" is named as a font"},
        {"readme as a collection, leading blank", [](auto& c) { c.readme->name = " notes.otc"; },
         "the readme \" notes.otc\" is named as a font"},
        {"blank in identity", [](auto& c) { c.id = "Prontel Sans"; },
         "the identity \"Prontel Sans\" is not one an installer accepts"},
        {"empty identity", [](auto& c) { c.id = ""; }, "the identity \"\" is not one an installer accepts"},
        {"UTF-8 name", [](auto& c) { c.fonts[0].name = "\xC3\x91" "and\xC3\xBA.ttf"; }, "holds a character outside ASCII"},
        {"ANSI name", [](auto& c) { c.readme->name = "caf\xE9.txt"; }, "holds a character outside ASCII"},
        {"32768 entries", [](auto& c) { c.fonts.resize(32765, {"x", ""}); },
         "would hold 32768 entries; an installer reads at most 32767"},
    };
    for (const Case& c : cases) {
        std::string refusal = RefusalOf(c.change);
        // The refusal is printed beside the row's label, because the rows share this line and the
        // label tells which of them failed.
        EXPECT_NE(refusal.find(c.message), std::string::npos) << c.why << ": " << refusal;
    }
}

// An installer reads a text behind the UTF-8 mark as UTF-8, any other in its ANSI code page.
TEST(PackTexts, UnicodeTextsGoBehindTheUtf8MarkAndAllOthersAsTheyAre) {
    const std::string mark = "\xEF\xBB\xBF";
    // The mark is put in front when the text is valid UTF-8 and goes beyond ASCII. Plain ASCII
    // reads the same either way and gets none, and neither does an empty text. Bytes that are not
    // UTF-8 are kept as they are, because a mark would make the installer misread them.
    struct Case {
        std::string text, written;
    } cases[] = {
        {"", ""},
        {"Read me.\r\n", "Read me.\r\n"},
        {"Caf\xC3\xA9 \xD0\xA8\xD1\x80\xD0\xB8\xD1\x84\xD1\x82", mark + "Caf\xC3\xA9 \xD0\xA8\xD1\x80\xD0\xB8\xD1\x84\xD1\x82"},
        {"\xE5\xAD\x97\xE4\xBD\x93 \xF0\x9F\x98\x80", mark + "\xE5\xAD\x97\xE4\xBD\x93 \xF0\x9F\x98\x80"},
        {mark + "Caf\xC3\xA9", mark + "Caf\xC3\xA9"},  // marked already: one mark
        {"Caf\xE9", "Caf\xE9"},                         // no UTF-8: a text in the ANSI code page
    };
    for (const Case& c : cases) EXPECT_EQ(InstallerText(c.text), c.written) << Shown(c.text);

    PackageContents contents = ExampleContents();
    contents.title = "Caf\xC3\xA9";
    // The descriptor follows the same rule as a whole: one accented letter in the title puts the
    // mark in front of the first line's quote. With an ASCII title the file begins with the quote
    // itself.
    EXPECT_EQ(Descriptor(contents).substr(0, 4), mark + "\"");
    contents.title = "Cafe";
    EXPECT_EQ(Descriptor(contents).substr(0, 1), "\"");
}

TEST(PackRefusal, TheLimitsThemselvesAreAccepted) {
    PackageContents c;
    c.title = "t";
    c.readme = PackedFile{"NOLICENSE", "r"};  // the other marker is an ordinary name here
    // 32765 fonts, the readme and the descriptor make 32767 entries, the most that are accepted.
    // The numbered names are all different, so no double name gets in the way.
    for (int i = 0; i < 32765; ++i) c.fonts.push_back({std::to_string(i) + ".ttf", ""});
    const std::string file = PackageBytes(c);
    // Five digits fill the whole count field, with no carriage return left before them.
    EXPECT_EQ(file.substr(file.size() - 519, 5), "32767");
    EXPECT_EQ(ReadBack(file).size(), 32767u);
}

TEST(PackRefusal, NothingReachesTheSinkWhenAnEntryIsRefused) {
    PackageContents c = ExampleContents();
    // The bad entry is the last one, so a writer that checked names as it went along would already
    // have sent out the entries before it.
    c.fonts.push_back({"bad/name.ttf", "x"});
    std::size_t written = 0;
    EXPECT_THROW(WritePackage(c, [&](std::string_view piece) { written += piece.size(); }), Failure);
    // All checks come before the first write. A sink that is a file therefore does not end up with
    // half a package because of a refused name.
    EXPECT_EQ(written, 0u);
}

// These packages can be built, but something in them will not do what was probably wanted.
// Warnings returns the texts and throws nothing; Create prints them with "warning: " in front.
TEST(PackWarnings, NamesThatTheInstallerTreatsOtherwiseThanMeant) {
    struct Case {
        std::function<void(PackageContents&)> change;
        std::vector<std::string> expected;
    } cases[] = {
        {[](auto&) {}, {}},
        {[](auto& c) { c.fonts = {{" x.ttf ", ""}, {"y.TtF", ""}, {"z.otf", ""}, {"Z.TTC", ""}, {"z.otc ", ""}}; }, {}},
        {[](auto& c) { c.fonts.clear(); },
         {"the package holds no fonts; the installer will install nothing"}},
        {[](auto& c) { c.fonts.push_back({"x.woff", ""}); },
         {"\"x.woff\" does not end in TTF, .OTF, .TTC or .OTC; the installer will not install it"}},
        {[](auto& c) { c.license->name = "eula.dat"; },
         {"\"eula.dat\" ends in DAT; /E will not copy it out"}},
    };
    for (const Case& c : cases) {
        PackageContents contents = ExampleContents();
        c.change(contents);
        // The whole list is compared, so a warning too many fails as well as one that is missing.
        EXPECT_EQ(Warnings(contents), c.expected);
    }
}

Command Parse(std::vector<std::string> args) { return ParseCommandLine(args); }

TEST(PackCommandLine, CreateTakesItsOptionsAnywhereAndFontsInOrder) {
    // The value after an option is taken as it stands, even when it begins with a dash ("-T-") or
    // is empty (the link title). Behind "--" a word with dashes is a font, which is how "--c.ttf"
    // gets into the list.
    Command c = Parse({"create", "a.ttf", "--stub", "s.exe", "--out", "o.exe", "--title", "-T-",
                       "--readme", "r.txt", "b.ttf", "--license", "l.txt", "--url", "u",
                       "--url-title", "", "--id", "Prontel.SampleFonts", "--", "--c.ttf"});
    ASSERT_EQ(c.what, Command::Kind::Create) << c.error;
    EXPECT_EQ(c.create.stub, "s.exe");
    EXPECT_EQ(c.create.out, "o.exe");
    EXPECT_EQ(c.create.title, "-T-");
    EXPECT_EQ(c.create.readme, "r.txt");
    EXPECT_EQ(c.create.license, "l.txt");
    EXPECT_EQ(c.create.url, "u");
    // An empty link title is a value that was given; the bare command below shows the other state,
    // in which the optional holds nothing.
    EXPECT_EQ(c.create.urlTitle, "");
    EXPECT_EQ(c.create.id, "Prontel.SampleFonts");
    EXPECT_EQ(c.create.fonts, (std::vector<std::string>{"a.ttf", "b.ttf", "--c.ttf"}));

    Command bare = Parse({"create", "--stub", "s", "--out", "o", "--title", "t"});
    ASSERT_EQ(bare.what, Command::Kind::Create);
    EXPECT_FALSE(bare.create.readme || bare.create.license || bare.create.url || bare.create.urlTitle ||
                 bare.create.id);
    EXPECT_TRUE(bare.create.fonts.empty());
}

// --as names the font just given; "--" ends the options, --as among them.
TEST(PackCommandLine, AsGivesTheFontJustNamedAnotherEntryName) {
    Command c = Parse({"create", "--stub", "s", "--out", "o", "--title", "t", "a-long-file-name.ttf", "--as",
                       "a.ttf", "b.ttf", "c=d.ttf", "--as", "--c.ttf", "--", "e.ttf", "--as", "f.ttf"});
    ASSERT_EQ(c.what, Command::Kind::Create) << c.error;
    EXPECT_EQ(c.create.fonts,
              (std::vector<std::string>{"a-long-file-name.ttf", "b.ttf", "c=d.ttf", "e.ttf", "--as", "f.ttf"}));
    // The keys are positions in the list of fonts, not in the command line: "a-long-file-name.ttf"
    // is font 0 and "c=d.ttf" font 2. "b.ttf" has no key and keeps its file name. The second --as
    // stands behind "--" and is therefore font 4, with no key either.
    EXPECT_EQ(c.create.fontEntryNames, (std::map<std::size_t, std::string>{{0, "a.ttf"}, {2, "--c.ttf"}}));
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--as", "x.ttf", "a.ttf"}, "--as NAME comes right after the font it names"},
        {{"--readme", "r.txt", "--as", "x.txt"}, "--as NAME comes right after the font it names"},
        {{"a.ttf", "--as", "x.ttf", "--as", "y.ttf"}, "--as NAME comes right after the font it names"},
        {{"a.ttf", "--id", "P", "--as", "x.ttf"}, "--as NAME comes right after the font it names"},
        {{"a.ttf", "--as"}, "--as needs a value"},
    };
    for (const Case& k : cases) {
        // Each row adds its words to a command that is complete by itself, so the error can come
        // only from the added words.
        std::vector<std::string> args = {"create", "--stub", "s", "--out", "o", "--title", "t"};
        args.insert(args.end(), k.args.begin(), k.args.end());
        Command command = Parse(args);
        EXPECT_EQ(command.what, Command::Kind::Usage) << k.error;
        EXPECT_EQ(command.error, k.error);
    }
}

TEST(PackCommandLine, ListHelpAndUsageErrors) {
    EXPECT_EQ(Parse({"list", "I.exe"}).what, Command::Kind::List);
    EXPECT_EQ(Parse({"list", "I.exe"}).installer, "I.exe");
    EXPECT_EQ(Parse({"--help"}).what, Command::Kind::Help);
    // Help wins although --out and --title are missing; a user who asks for help need not first
    // get the command right.
    EXPECT_EQ(Parse({"create", "--stub", "s", "-h"}).what, Command::Kind::Help);
    // Errors in the words themselves come before the check for missing options: "--stub s --stub
    // s" is reported as given twice, although --out and --title are missing too.
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{}, "no command given"},
        {{"make"}, "unknown command make"},
        {{"list"}, "list takes one installer"},
        {{"list", "a", "b"}, "list takes one installer"},
        {{"create", "--out", "o", "--title", "t"}, "create needs --stub"},
        {{"create", "--stub", "s", "--title", "t"}, "create needs --out"},
        {{"create", "--stub", "s", "--out", "o"}, "create needs --title"},
        {{"create", "--stub", "s", "--out", "o", "--title"}, "--title needs a value"},
        {{"create", "--stub", "s", "--stub", "s"}, "--stub is given twice"},
        {{"create", "--stub", "s", "--out", "o", "--title", "t", "--font", "f"}, "unknown option --font"},
        {{"create", "--stub", "s", "--out", "o", "--title", "t", "--url", "u"},
         "--url and --url-title go together"},
        {{"create", "--stub", "s", "--out", "o", "--title", "t", "--url-title", "u"},
         "--url and --url-title go together"},
        {{"create", "--stub", "s", "--out", "o", "--title", "t", "--id"}, "--id needs a value"},
        {{"create", "--stub", "s", "--out", "o", "--title", "t", "--id", "a", "--id", "b"}, "--id is given twice"},
    };
    for (const Case& c : cases) {
        Command command = Parse(c.args);
        EXPECT_EQ(command.what, Command::Kind::Usage) << c.error;
        EXPECT_EQ(command.error, c.error);
    }
}

// In create, --version takes a value and sets the version of the installer being made. With list
// or alone it asks for the builder's own version, and behind "--" it is just the name of a font.
TEST(PackCommandLine, VersionIsAskedAnywhereBeforeTheEndOfOptionsAndHelpGoesFirst) {
    EXPECT_EQ(Parse({"--version"}).what, Command::Kind::Version);
    EXPECT_EQ(Parse({"list", "I.exe", "--version"}).what, Command::Kind::Version);
    EXPECT_EQ(Parse({"--version", "--help"}).what, Command::Kind::Help);
    Command font = Parse({"create", "--stub", "s", "--out", "o", "--title", "t", "--", "--version"});
    ASSERT_EQ(font.what, Command::Kind::Create);
    EXPECT_EQ(font.create.fonts, std::vector<std::string>{"--version"});
    // After create, it is the installer's version.
    Command versioned = Parse({"create", "--stub", "s", "--out", "o", "--title", "t", "--version", "1.2.3", "f.ttf"});
    ASSERT_EQ(versioned.what, Command::Kind::Create) << versioned.error;
    EXPECT_EQ(versioned.create.version, "1.2.3");
    // The builder's version is the one the stub of the same build writes into its log.
    EXPECT_EQ(VersionText(), std::string("typloom-pack ") + TYPLOOM_PROGRAM_VERSION + "\n");
    // The text must have three numbers whatever version the build defines, so a bare or two-part
    // version in the build's settings fails here.
    EXPECT_TRUE(std::regex_match(VersionText(), std::regex("typloom-pack [0-9]+\\.[0-9]+\\.[0-9]+\n")));
}

// The words of a help example: blanks split them, double quotes group them, "\" ends a line
// that goes on.
std::vector<std::string> ExampleWords(const std::string& example) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    for (char c : example) {
        if (c == '"') {
            quoted = !quoted;
            // A quote begins a word even if nothing follows inside it, so a pair of quotes gives
            // an empty word rather than none.
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\\' || c == '\n')) {
            // A backslash outside quotes is handled like a blank. With the line end and the indent
            // that follow it, it makes one gap; inWord keeps that gap from adding empty words.
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // The last word has no separator behind it and would be lost without this.
    if (inWord) words.push_back(word);
    return words;
}

TEST(PackHelp, ItsExamplesAreValidCommandLines) {
    const std::string help(HelpText());
    const std::size_t begin = help.find("Examples:\n");
    ASSERT_NE(begin, std::string::npos);
    // The section ends at the first blank line. If there is none, the count becomes very large and
    // substr stops at the end of the help.
    std::istringstream lines(help.substr(begin, help.find("\n\n", begin) - begin));
    std::vector<std::string> examples;
    for (std::string line; std::getline(lines, line);) {
        // A line indented by two blanks that names the program begins an example, and lines
        // indented by six blanks carry it on. Anything else in the section is a remark and is
        // passed over.
        if (line.starts_with("  typloom-pack "))
            examples.push_back(line);
        else if (line.starts_with("      ") && !examples.empty())
            examples.back() += "\n" + line;
    }
    // Fatal, as the checks below pick the examples by number. An example added to the help or
    // moved there needs a change here.
    ASSERT_EQ(examples.size(), 4u);
    std::vector<Command> commands;
    for (const std::string& example : examples) {
        std::vector<std::string> words = ExampleWords(example);
        ASSERT_EQ(words.at(0), "typloom-pack");
        // The program's name is dropped, because the parser expects the arguments without it.
        commands.push_back(Parse(std::vector<std::string>(words.begin() + 1, words.end())));
        EXPECT_NE(commands.back().what, Command::Kind::Usage) << example << ": " << commands.back().error;
    }
    EXPECT_EQ(commands[0].what, Command::Kind::Create);
    EXPECT_EQ(commands[2].what, Command::Kind::List);
    EXPECT_EQ(commands[3].what, Command::Kind::Manifest);
    EXPECT_TRUE(commands[3].manifest.url.starts_with("https://"));
    // The vendor's example sets every option.
    ASSERT_EQ(commands[1].what, Command::Kind::Create);
    const CreateOptions& full = commands[1].create;
    EXPECT_TRUE(full.id && full.license && full.readme && full.url && full.urlTitle);
    EXPECT_TRUE(full.vendor && full.product && full.version && full.copyright && full.icon && full.header &&
                full.side && full.linkPicture);
    EXPECT_EQ(full.title, "Prontel Sans");
    EXPECT_EQ(full.fonts.size(), 2u);
}

TEST(PackHelp, NamesTheOptionsTheInstallersSwitchesAndEveryExitCodeInLinesOf80Columns) {
    const std::string help(HelpText());
    // "--url " and the switches have a blank behind them, so that a longer word such as
    // --url-title does not pass for them.
    for (const char* word : {"--stub", "--out", "--title", "--id", "--readme", "--license", "--url ", "--url-title",
                             "--version", "--vendor", "--product", "--copyright", "--icon", "--header", "--side",
                             "--link-picture", "manifest", "/E ", "/I ", "/U ", "/? ", "/QUIET ", "byte order mark",
                             "full name"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
    // The installer's codes, each at the start of its own line.
    for (const char* code : {"\n  0 ", "\n  1 ", "\n  3010 ", "\n  1618 ", "\n  1639 "})
        EXPECT_NE(help.find(code), std::string::npos) << code;
    std::istringstream lines(help);
    // The length is counted in bytes and without the line break, which getline takes off.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
}

TEST(PackCommandLine, AnIdThatIsNoIdentityIsAUsageErrorThatGivesTheRule) {
    const std::string rule = " is no package identity: 1 to 64 ASCII letters, digits, '.', '-' or '_', and not "
                             "\".\" or \"..\" alone";
    // One row for each way to break the rule: empty, a blank, two dots alone, a slash, 65
    // characters where 64 are the limit, a letter outside ASCII, and a control character.
    const std::string refused[] = {"", "Prontel Sans", "..", "a/b", std::string(65, 'x'), "Caf\xC3\xA9", "a\tb"};
    for (const std::string& id : refused) {
        Command command = Parse({"create", "--stub", "s", "--out", "o", "--title", "t", "--id", id});
        EXPECT_EQ(command.what, Command::Kind::Usage) << id;
        // The value is shown in quotes with control characters escaped, so the tab in "a\tb" can
        // be seen in the message.
        EXPECT_EQ(command.error, "--id " + Shown(id) + rule);
    }
    // The accepted side of the same limits: exactly 64 characters, and a name made of punctuation
    // alone that is not one of the two dot names.
    const std::string taken[] = {"Prontel.SampleFonts", std::string(64, 'x'), "_-."};
    for (const std::string& id : taken)
        EXPECT_EQ(Parse({"create", "--stub", "s", "--out", "o", "--title", "t", "--id", id}).what,
                  Command::Kind::Create)
            << id;
}

TEST(PackBaseName, TheFolderIsDroppedAndTheBytesKept) {
    EXPECT_EQ(BaseName("fonts/Sans Bold.TTF"), "Sans Bold.TTF");
    // The bytes are no valid UTF-8. They must not be converted or rejected here; packing refuses
    // the name later and says why.
    EXPECT_EQ(BaseName("/a/b/\xE9t\xE9.ttf"), "\xE9t\xE9.ttf");
    EXPECT_EQ(BaseName("plain.ttf"), "plain.ttf");
    // A path that ends in a slash gives an empty name, which packing refuses as an empty entry
    // name.
    EXPECT_EQ(BaseName("fonts/"), "");
#ifdef _WIN32
    // On Windows the backslash and the colon of a drive end the folder part as well. Elsewhere
    // they are ordinary characters of a file name, so the expected result depends on the platform.
    EXPECT_EQ(BaseName("C:\\fonts\\a.ttf"), "a.ttf");
    EXPECT_EQ(BaseName("C:a.ttf"), "a.ttf");
#else
    EXPECT_EQ(BaseName("odd\\name.ttf"), "odd\\name.ttf");  // a Linux name; refused when packed
#endif
}

// The commands on real files in a scratch folder.
class PackFiles : public pack::test::PackScratch {
protected:
    // The directory iterator gives the names in no fixed order, so they are sorted before tests
    // compare them. Folders are listed by name and not entered.
    std::vector<std::string> Listing() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(files_.root()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Writes the input files anew at each call and returns options for them. Installer.exe is not
    // touched, so a test may call this again just to learn the output's path. Its descriptor takes
    // 67 bytes: 22 + 12 + 15 + 10 + 4 + 4.
    CreateOptions Options() {
        CreateOptions o;
        o.stub = Put("typloom.exe", "MZ stub");
        o.out = (files_.root() / "Installer.exe").string();
        o.title = "Sample";
        o.license = Put("license.txt", "licence\r\n");
        o.fonts = {Put("a.ttf", font_bytes::TrueTypeNamed("Alpha")), Put("b.ttf", font_bytes::TrueTypeNamed("Beta"))};
        return o;
    }
};

// A listing's entries and identity, without the descriptor's fields and the file's hash.
std::string EntriesAndIdentity(const std::string& list) {
    std::istringstream in(list);
    std::string kept, line;
    while (std::getline(in, line)) {
        // The tab belongs to the field name, so a line is dropped by its whole first column. Entry
        // lines begin with a number and the last kept line with "identity", and neither matches.
        static const char* const described[] = {"title\t", "licence\t", "readme\t", "web address\t",
                                                "web link title\t", "sha-256\t", "branding\t", "record\t"};
        if (std::none_of(std::begin(described), std::end(described),
                         [&](const char* field) { return line.starts_with(field); }))
            kept += line + "\n";
    }
    return kept;
}

TEST_F(PackFiles, CreateWritesTheStubThenThePackageAndListShowsIt) {
    CreateOptions o = Options();
    Create(o, report_, warnings_);
    PackageContents expected;
    expected.title = "Sample";
    expected.license = PackedFile{"license.txt", "licence\r\n"};
    const std::string alpha = font_bytes::TrueTypeNamed("Alpha"), beta = font_bytes::TrueTypeNamed("Beta");
    expected.fonts = {{"a.ttf", alpha}, {"b.ttf", beta}};
    // The output is the stub's bytes and then exactly what PackageBytes gives for the same
    // contents. The layout tests above therefore hold for the files that Create writes.
    EXPECT_EQ(Get(o.out), "MZ stub" + PackageBytes(expected));
    EXPECT_EQ(warnings_.str(), "");
    EXPECT_EQ(report_.str(),
              "wrote " + o.out + ": 4 entries, " + std::to_string(Get(o.out).size()) + " bytes\n");
    // The whole folder is compared to show that no temporary file is left beside the installer.
    // "C" comes with the fixture and not from Create.
    EXPECT_EQ(Listing(), (std::vector<std::string>{"C", "Installer.exe", "a.ttf", "b.ttf", "license.txt",
                                                   "typloom.exe"}));

    std::ostringstream list;
    List(o.out, list);
    EXPECT_EQ(EntriesAndIdentity(list.str()),
              "1\t\"kernbox.dat\"\t67\tnot a font\n2\t\"license.txt\"\t9\tnot a font\n"
              "3\t\"a.ttf\"\t" + std::to_string(alpha.size()) + "\tTrueType font\t\"Alpha (TrueType)\"\n4\t\"b.ttf\"\t" +
                  std::to_string(beta.size()) + "\tTrueType font\t\"Beta (TrueType)\"\n"
                  "identity\tderived: Sample-f4feffdac1355682\n");
}

TEST_F(PackFiles, AFontGivenAnotherNameWithAsIsStoredAndListedUnderIt) {
    const std::string longName = std::string(38, 'p') + ".ttf";  // 42 bytes
    const std::string gamma = font_bytes::TrueTypeNamed("Gamma");
    CreateOptions o = Options();
    o.fonts.push_back(Put(longName, gamma));
    // First without another name: the file's own name of 38 + 4 = 42 bytes goes over the limit of
    // 40. The same options then succeed once the entry is renamed, so the length was the only
    // obstacle.
    try {
        Create(o, report_, warnings_);
        ADD_FAILURE() << "a 42-byte name was taken";
    } catch (const Failure& failure) {
        EXPECT_NE(failure.description.find("is 42 bytes long; an installer reads at most 40"), std::string::npos)
            << failure.description;
    }
    o.fontEntryNames[2] = "Gamma.TTF";
    // The bytes are still those of a TrueType font. The listing calls it an OpenType font after
    // the entry's name, but the value name keeps "(TrueType)", which comes from the font's
    // outlines.
    o.fontEntryNames[0] = "First.otf";  // the entry's name tells its kind
    Create(o, report_, warnings_);
    const std::vector<std::string> entryNames = {"First.otf", "b.ttf", "Gamma.TTF"};
    std::ostringstream list;
    List(o.out, list);
    EXPECT_EQ(EntriesAndIdentity(list.str()),
              "1\t\"kernbox.dat\"\t67\tnot a font\n2\t\"license.txt\"\t9\tnot a font\n"
              "3\t\"First.otf\"\t" + std::to_string(font_bytes::TrueTypeNamed("Alpha").size()) +
                  "\tOpenType font\t\"Alpha (TrueType)\"\n"
                  "4\t\"b.ttf\"\t" + std::to_string(font_bytes::TrueTypeNamed("Beta").size()) +
                  "\tTrueType font\t\"Beta (TrueType)\"\n"
                  "5\t\"Gamma.TTF\"\t" + std::to_string(gamma.size()) + "\tTrueType font\t\"Gamma (TrueType)\"\n"
                  "identity\tderived: " + package::DerivedPackageId("Sample", entryNames) +
                  "\n");
}

TEST_F(PackFiles, CreateWithAnIdStoresItAndListShowsIt) {
    CreateOptions o = Options();
    o.id = "Prontel.SampleFonts";
    Create(o, report_, warnings_);
    const std::vector<package::trailer::PackageEntry> entries = ReadBack(Get(o.out));
    ASSERT_FALSE(entries.empty());
    const std::string installer = Get(o.out);
    // dataAt counts from the start of the file, unlike backOffset, so the descriptor can be cut
    // out directly even with the stub in front.
    const std::string descriptor = installer.substr(static_cast<std::size_t>(entries[0].dataAt),
                                                    static_cast<std::size_t>(entries[0].size));
    EXPECT_EQ(package::ParseDescriptor(descriptor).packageId, "Prontel.SampleFonts");
    std::ostringstream list;
    List(o.out, list);
    EXPECT_TRUE(list.str().starts_with("1\t\"kernbox.dat\"\t90\tnot a font\n")) << list.str();  // 67, and the line
    EXPECT_TRUE(EntriesAndIdentity(list.str()).ends_with("\"Beta (TrueType)\"\nidentity\tProntel.SampleFonts\n")) << list.str();
}

// As the installer reads the descriptor: a package it could not load fails the list after it.
TEST_F(PackFiles, ListEndsWithTheIdentityTheInstallerTakes) {
    // The descriptors here are written with commas and no quotes, a form that the reader takes as
    // well. This beginning holds the first three fields, and the rows add title, address, link
    // title and, in some, the identity as the seventh.
    const std::string mark = "\xEF\xBB\xBF", six = "KERNBOX DATAFILE 1,NOREADME,NOLICENSE,";
    struct Case {
        std::vector<PackedFile> files;
        std::string line;
        // True where the installer could not load the package. The listing is still printed in
        // full, with the reason on the identity line, and the failure comes after it.
        bool fails;
    } cases[] = {
        {{{"kernbox.dat", six + "T,U,L,Prontel.Sans"}}, "Prontel.Sans", false},
        {{{"kernbox.dat", six + "T,U,L"}}, "derived: T-abdccd94f08605bc", false},
        {{{"kernbox.dat", mark + six + "Caf\xC3\xA9,U,L"}}, "derived: Caf-7e0fbdd0b4a40a8a", false},
        {{{"kernbox.dat", six + "Caf\xE9,U,L"}},
         "derived from the title as each machine reads it in its ANSI code page", false},
        {{{"kernbox.dat", six + "T,U,L,a b"}},
         "unreadable: The package's kernbox.dat gives the package's identity as \"a b\", which is not a valid "
         "identity (1 to 64 letters, digits, dots, hyphens or underscores).",
         true},
        {{{"kernbox.dat", "MZ"}}, "unreadable: The package's kernbox.dat does not begin with \"KERNBOX DATAFILE 1\".",
         true},
        {{}, "unreadable: the package holds no kernbox.dat", true},
    };
    // Not const, because the font is added to each row's files. It comes last, so its value name
    // is what the listing shows right before the identity.
    for (Case& c : cases) {
        c.files.push_back({"a.ttf", font_bytes::TrueTypeNamed("Alpha")});
        std::vector<Entry> entries;
        // The plain list of entries is used because the other form of PackageBytes writes a
        // correct descriptor itself; broken and missing ones can be made only this way.
        for (const PackedFile& file : c.files) entries.push_back({file.name, file.data});
        const std::string path = Put("I.exe", "MZ" + PackageBytes(entries));
        std::ostringstream list;
        bool failed = false;
        try {
            List(path, list);
        } catch (const Failure& failure) {
            failed = true;
            // The failure repeats the reason from the identity line, with the file's path in place
            // of "unreadable: ".
            EXPECT_EQ(failure.description, path + ": " + c.line.substr(std::string("unreadable: ").size()));
        }
        EXPECT_EQ(failed, c.fails) << c.line;
        EXPECT_TRUE(EntriesAndIdentity(list.str()).ends_with("\"Alpha (TrueType)\"\nidentity\t" + c.line + "\n")) << list.str();
    }
}

TEST_F(PackFiles, ASignedStubIsRefusedAndASignedInstallerListsItsPackage) {
    CreateOptions o = Options();
    std::string signedStub = pe_test::Image(2000);
    // The table of signatures is set at offset 1500 with 500 bytes, so it ends at 2000, the size
    // asked of Image, as in a signed program.
    pe_test::SetTable(signedStub, 1500, 500);
    o.stub = Put("signed.exe", signedStub);
    try {
        Create(o, report_, warnings_);
        ADD_FAILURE() << "a signed stub was taken";
    } catch (const Failure& failure) {
        EXPECT_NE(failure.description.find("is signed"), std::string::npos) << failure.description;
    }
    // The refusal comes before anything is written, so no output file appears.
    EXPECT_FALSE(fs::exists(o.out));

    o.stub = Put("unsigned.exe", pe_test::Image(2000));
    Create(o, report_, warnings_);
    std::string installer = Get(o.out);
    std::ostringstream before;
    List(o.out, before);
    installer += std::string(3, '\0');  // as signing aligns the table
    // The order matters: the offset is the length after the three zero bytes and before the 700
    // bytes of the table are added, so the table begins exactly where they go.
    pe_test::SetTable(installer, static_cast<std::uint32_t>(installer.size()), 700);
    installer += std::string(700, 'C');
    Put("Installer.exe", installer);
    std::ostringstream after;
    List(o.out, after);
    // The package no longer ends at the file's end, so List has to find its end in front of the
    // table and pass over the zero bytes. Just entries and identity are compared, because the hash
    // of the file has changed.
    EXPECT_EQ(EntriesAndIdentity(after.str()), EntriesAndIdentity(before.str()));
}

TEST_F(PackFiles, ARefusalOrAnUnreadableInputLeavesTheOldOutputAndNoTemporaryFile) {
    CreateOptions o = Options();
    Put("Installer.exe", "old");
    // The options copied from o each spoil one thing: two names that differ in case alone, a
    // missing readme, a missing stub, a folder in place of a font, and an output that is the stub
    // itself.
    CreateOptions clash = o;
    clash.fonts.push_back(Put("A.TTF", "x"));
    CreateOptions missing = o;
    missing.readme = (files_.root() / "no-such-readme.txt").string();
    CreateOptions badStub = o;
    badStub.stub = (files_.root() / "no-such-stub.exe").string();
    CreateOptions folder = o;
    folder.fonts.push_back((files_.root() / "C").string());
    CreateOptions overStub = o;
    overStub.out = o.stub;
    // Taken after all inputs are written, so that any difference later on comes from Create.
    auto before = Listing();
    const std::string stub = Get(o.stub);
    for (const CreateOptions* bad : {&clash, &missing, &badStub, &folder, &overStub}) {
        EXPECT_THROW(Create(*bad, report_, warnings_), Failure);
        EXPECT_EQ(Get(o.out), "old");
        // This matters for the last set of options: writing the output there would destroy the
        // program it is built from.
        EXPECT_EQ(Get(o.stub), stub);
        EXPECT_EQ(Listing(), before);
    }
    try {
        // That this throws is already shown by the loop; here the number and the text are looked
        // at, and the file that could not be opened must be named.
        Create(missing, report_, warnings_);
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.number, failure::FileAccess);
        EXPECT_NE(failure.description.find("no-such-readme.txt: cannot open"), std::string::npos)
            << failure.description;
    }
}

TEST_F(PackFiles, CreateWithoutFontsWarnsAndBuilds) {
    CreateOptions o = Options();
    o.fonts.clear();
    Create(o, report_, warnings_);
    EXPECT_EQ(warnings_.str(), "warning: the package holds no fonts; the installer will install nothing\n");
    // The descriptor and the licence remain. A package without fonts is complete and can be read,
    // which is why this is a warning and not a refusal.
    EXPECT_EQ(ReadBack(Get(o.out)).size(), 2u);
}

TEST_F(PackFiles, ListSaysWhenNoPackageIsAppendedOrTheFileIsCutShort) {
    Create(Options(), report_, warnings_);
    // Options writes the same inputs again and leaves the installer as Create made it.
    const std::string installer = Get(Options().out);
    const std::size_t cut = 100;  // bytes lost at the front: the stub and part of the last entry
    const std::string front = Put("front.exe", installer.substr(cut));
    // 600 bytes are more than the 519 of count and tail, so the file is turned down for having no
    // count and not for being short.
    const std::string none = Put("none.exe", std::string(600, '\t'));
    struct Case {
        std::string path, description;
    } cases[] = {
        {none, "no Typloom package is appended to " + none},
        {front, front + ": the package ends before its last entry (the file is truncated: " +
                    std::to_string(installer.size() - cut) + " of " + std::to_string(installer.size() - 7) +
                    " bytes)"},
    };
    for (const Case& c : cases) {
        std::ostringstream list;
        try {
            List(c.path, list);
            ADD_FAILURE() << "listed " << c.path;
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.description, c.description);
        }
        // Nothing is printed before the entries are known to be there, so a script does not get
        // half a listing.
        EXPECT_EQ(list.str(), "");
    }
}

// A download cut off at its end: while the count field is there, the whole file's length is
// known from it; without it, the file is no package at all.
TEST_F(PackFiles, ListOfAFileCutAtItsEndSaysHowMuchIsMissingWhileTheCountFieldIsThere) {
    Create(Options(), report_, warnings_);
    const std::string installer = Get(Options().out);
    const std::size_t whole = installer.size();
    // The tail has a known length of 514 bytes, so what is left of it tells how much was cut: with
    // 500 bytes lost, 14 tabs still follow the count. From 515 on the count itself is damaged.
    // Losing 524 leaves "00000" at the end, the first half of the descriptor's size "0000000067",
    // and that must not be taken for a count.
    struct Case {
        const char* what;
        std::size_t lost;  // bytes cut off at the end
        bool known;        // the whole length can be told
    } cases[] = {
        {"the tail's line break", 1, true},
        {"the line break and a tab", 3, true},
        {"most of the tail", 500, true},
        {"the tail but for one tab", 513, true},
        {"the whole tail", 514, true},
        {"the count field's last digit", 515, false},
        {"the whole count field", 519, false},
        {"into the last entry's size field", 524, false},
        {"into the last entry's name field", 550, false},
        {"into the last entry's data", 600, false},
    };
    for (const Case& c : cases) {
        const std::string cut = Put("cut.exe", installer.substr(0, whole - c.lost));
        // Unlike a cut at the front, the stub is still here, so the whole length named in the
        // message includes it.
        const std::string expected =
            c.known ? cut + ": the package ends before its last entry (the file is truncated: " +
                          std::to_string(whole - c.lost) + " of " + std::to_string(whole) + " bytes)"
                    : "no Typloom package is appended to " + cut;
        std::ostringstream list;
        try {
            List(cut, list);
            ADD_FAILURE() << "listed: " << c.what;
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.description, expected) << c.what;
        }
        EXPECT_EQ(list.str(), "") << c.what;
    }
}

TEST_F(PackFiles, ListShowsTheDescriptorTheIdentityAndTheHashAndAsJson) {
    CreateOptions o = Options();
    o.title = "Caf\xC3\xA9 \xE8\xA6\x8B\xE6\x9C\xAC";
    o.readme = Put("readme.txt", "read\r\n");
    o.url = "https://www.prontel.example/";
    o.urlTitle = "Prontel \"Fonts\"";
    // The refused attempt is made with the same options apart from the link title, so the quote is
    // what it fails on; the backslash used next is allowed.
    EXPECT_THROW(Create(o, report_, warnings_), Failure);  // a double quote ends a field
    o.urlTitle = "Prontel\\Fonts";
    o.id = "Prontel.Sample";
    Create(o, report_, warnings_);
    // The hash is taken from the finished file and compared with what both listings print last.
    const std::string sha = digest::Sha256Hex(Get(o.out));
    std::ostringstream text, json;
    List(o.out, text);
    // The third argument asks for JSON. The backslash of the link title is doubled there, while
    // the text form shows it once.
    List(o.out, json, true);
    EXPECT_TRUE(text.str().ends_with("title\t\"Caf\xC3\xA9 \xE8\xA6\x8B\xE6\x9C\xAC\"\nlicence\t\"license.txt\"\n"
                                     "readme\t\"readme.txt\"\nweb address\t\"https://www.prontel.example/\"\n"
                                     "web link title\t\"Prontel\\Fonts\"\nbranding\tnone\n"
                                     // The test's stub is no program: the package is listed all the same.
                                     "record\tunreadable: it is no PE32 image: its headers are cut short\n"
                                     "identity\tProntel.Sample\nsha-256\t" +
                                     sha + "\n"))
        << text.str();
    EXPECT_TRUE(json.str().starts_with("{\"entries\": [{\"number\": 1, \"name\": \"kernbox.dat\", \"size\": "))
        << json.str();
    EXPECT_TRUE(json.str().ends_with(
        "\"value\": \"Beta (TrueType)\"}], \"title\": \"Caf\xC3\xA9 \xE8\xA6\x8B\xE6\x9C\xAC\", "
        "\"licence\": \"license.txt\", \"readme\": \"readme.txt\", \"url\": \"https://www.prontel.example/\", "
        "\"urlTitle\": \"Prontel\\\\Fonts\", \"branding\": null, "
        "\"versionRecord\": {\"unreadable\": \"it is no PE32 image: its headers are cut short\"}, \"identity\": \"Prontel.Sample\", \"sha256\": \"" + sha + "\"}\n"))
        << json.str();
}

TEST(PackCommandLine, BrandingTextsAndVersionsThatNoInstallerShowsAreUsageErrors) {
    // The limits for the branding options. A text needs more than blanks, holds no control
    // character, is valid UTF-8 and has at most 200 characters. A version has three or four
    // numbers from 0 to 65535, without leading zeros.
    const struct {
        std::vector<std::string> option;
        bool accepted;
    } cases[] = {
        {{"--vendor", "Prontel \xC3\xA9" "ditions"}, true}, {{"--vendor", "   "}, false},
        {{"--vendor", "Pron\ttel"}, false},              {{"--product", std::string(201, 'x')}, false},
        {{"--product", std::string(200, 'x')}, true},    {{"--copyright", "\xFF"}, false},
        {{"--version", "1.0.0"}, true},                  {{"--version", "65535.0.0.65535"}, true},
        {{"--version", "1.0"}, false},                   {{"--version", "1.0.0.0.0"}, false},
        {{"--version", "1.02.0"}, false},                {{"--version", "1.65536.0"}, false},
        {{"--version", "1..0"}, false},                  {{"--version", "v1.0.0"}, false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"create", "--stub", "s", "--out", "o", "--title", "t"};
        args.insert(args.end(), c.option.begin(), c.option.end());
        args.push_back("f.ttf");
        const Command command = ParseCommandLine(args);
        EXPECT_EQ(command.what == Command::Kind::Create, c.accepted) << c.option[1] << ": " << command.error;
        if (!c.accepted) {
            // The message begins with the option's name, so the user knows which of several values
            // was wrong.
            EXPECT_TRUE(command.error.starts_with(c.option[0] + " ")) << command.error;
        }
    }
}

TEST(PackageBranding, TheEntryTakesBackWhatWasWrittenAndPassesByWhatItDoesNotKnow) {
    // The vendor's literal is split because "d" is a hexadecimal digit: written in one piece, the
    // escape before it would run on into the word.
    const package::Branding full{.vendor = "Prontel \xC3\xA9" "ditions", .product = "Sans", .version = "2.1.0.7",
                                 .copyright = "(c) 2027 Prontel", .header = true, .side = false,
                                 .linkPicture = true, .icon = true};
    // Pictures that are not set get no line, so side is missing from the text although the struct
    // sets it to false.
    EXPECT_EQ(package::BrandingText(full), "vendor=Prontel \xC3\xA9" "ditions\r\nproduct=Sans\r\nversion=2.1.0.7\r\n"
                                           "copyright=(c) 2027 Prontel\r\nheader=1\r\nlinkPicture=1\r\nicon=1\r\n");
    EXPECT_EQ(package::ParseBranding(package::BrandingText(full)), full);
    EXPECT_EQ(package::ParseBranding(package::BrandingText({})), package::Branding{});
    const package::Branding read =
        package::ParseBranding("colour=red\nno equals sign\r\nversion=1.0\nvendor=A=B\nside=1\nproduct=\x01x\n");
    package::Branding expected;
    // Two fields survive. A bad line costs its own value and does not spoil the good ones around
    // it.
    expected.vendor = "A=B";
    expected.side = true;
    EXPECT_EQ(read, expected);
}

TEST_F(PackFiles, BrandingGoesIntoItsEntryAfterTheDescriptorAndListShowsIt) {
    CreateOptions o = Options();
    // A program with resources, which the branding rewrites.
    o.stub = Put("typloom.exe", pe_test::ImageWithResources(ResourceSection({}, pe_test::ResourceRva)));
    o.vendor = "Prontel";
    o.version = "1.4.0";
    Create(o, report_, warnings_);
    const std::vector<package::trailer::PackageEntry> entries = ReadBack(Get(o.out));
    // Fatal, as the next line looks at the second entry.
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[1].name, package::BrandingName);
    std::ostringstream text, json;
    List(o.out, text);
    List(o.out, json, true);
    EXPECT_NE(text.str().find("\nvendor\t\"Prontel\"\nversion\t\"1.4.0\"\nreplaced\tnone\nrecord\tfile version 1.4.0.0, "),
              std::string::npos)
        << text.str();
    EXPECT_NE(json.str().find("\"branding\": {\"vendor\": \"Prontel\", \"product\": \"\", \"version\": \"1.4.0\", "
                              "\"copyright\": \"\", \"header\": false, \"side\": false, \"linkPicture\": false, "
                              "\"icon\": false}"),
              std::string::npos)
        << json.str();
    // Any other entry of its name would be read as branding, also in a package without one.
    o = Options();
    o.readme = Put("Branding.DAT", "read\r\n");
    EXPECT_THROW(Create(o, report_, warnings_), Failure);
}

TEST(PackJson, StringsAreEscapedAndNoRawByteIsWritten) {
    struct Case {
        std::string text, json;
    } cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\" \\ there", "\"say \\\"hi\\\" \\\\ there\""},
        {"tab\tbell\x07", "\"tab\\u0009bell\\u0007\""},
        {"caf\xC3\xA9", "\"caf\xC3\xA9\""},
        {"caf\xE9", "\"caf\\u00e9\""},  // no UTF-8: each byte by its number
    };
    // Valid UTF-8 is kept as it is, while control characters and bytes that are not UTF-8 are
    // written as escapes. The output is thus valid JSON whatever bytes a name holds.
    for (const Case& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.text;
    // The form for people writes such bytes as \xE9 and \x01 instead of the four digits that JSON
    // asks for.
    EXPECT_EQ(Shown("caf\xE9\x01"), "\"caf\\xE9\\x01\"");
    EXPECT_EQ(Shown("caf\xC3\xA9"), "\"caf\xC3\xA9\"");
}

namespace fb = font_bytes;
// Three fonts that differ in outlines and in where their name is found: CFF outlines with a
// Windows name, TrueType outlines with a Macintosh name alone, and a collection that holds one
// font of each outline kind.
const std::string GammaOtf = fb::Font(fb::CffFont({fb::WindowsName(u"Gamma Serif")}));
const std::string DeltaOtf = fb::Font(fb::TrueTypeFont({fb::MacName("Delta")}));
const std::string PairTtc =
    fb::Collection({fb::TrueTypeFont({fb::WindowsName(u"Epsilon")}), fb::CffFont({fb::WindowsName(u"Zeta")})});

TEST_F(PackFiles, OpenTypeFontsAndCollectionsArePackedAndListedWithTheValuesTheyInstall) {
    CreateOptions o = Options();
    const std::string alpha = fb::TrueTypeNamed("Alpha");
    o.fonts = {Put("a.ttf", alpha), Put("c.otf", GammaOtf), Put("D.OTF", DeltaOtf), Put("e.ttc", PairTtc)};
    Create(o, report_, warnings_);
    EXPECT_EQ(warnings_.str(), "");
    std::ostringstream list;
    List(o.out, list);
    // The word in brackets follows the outlines and not the file's ending: "D.OTF" holds TrueType
    // outlines and is registered as "Delta (TrueType)". A collection joins its fonts' names with
    // an ampersand and is marked TrueType even though its second font has CFF outlines.
    EXPECT_EQ(EntriesAndIdentity(list.str()), "1\t\"kernbox.dat\"\t67\tnot a font\n"
                          "2\t\"license.txt\"\t9\tnot a font\n"
                          "3\t\"a.ttf\"\t" + std::to_string(alpha.size()) + "\tTrueType font\t\"Alpha (TrueType)\"\n"
                          "4\t\"c.otf\"\t" + std::to_string(GammaOtf.size()) +
                              "\tOpenType font\t\"Gamma Serif (OpenType)\"\n"
                              "5\t\"D.OTF\"\t" + std::to_string(DeltaOtf.size()) +
                              "\tOpenType font\t\"Delta (TrueType)\"\n"
                              "6\t\"e.ttc\"\t" + std::to_string(PairTtc.size()) +
                              "\tfont collection\t\"Epsilon & Zeta (TrueType)\"\n"
                              "identity\tderived: Sample-e0918cd9fc09d635\n");
}

TEST_F(PackFiles, CreateRefusesAFontWhoseBytesAreNotTheKindItsNameSays) {
    // A row's font is added to the two good ones from Options, and the clash needs that: "ALPHA"
    // and the "Alpha" of a.ttf give the same value name once case is ignored, although the entry
    // names differ.
    struct Case {
        std::string name, bytes, message;
    } cases[] = {
        {"x.otf", "MZ an executable",
         "\"x.otf\" cannot be installed: it is no OpenType font or collection: it begins with neither"},
        {"x.ttf", "MZ an executable", "\"x.ttf\" cannot be installed: it is no OpenType font or collection"},
        {"x.ttf", fb::TrueTypeNamed("ALPHA"),
         "\"a.ttf\" and \"x.ttf\" would both be registered as \"ALPHA (TrueType)\", the second in place of the first"},
        {"x.otf", PairTtc, "\"x.otf\" is a font collection, not an OpenType font: name it .ttc or .otc"},
        {"x.OTC", GammaOtf, "\"x.OTC\" is a single font, not a collection: name it .otf"},
        {"x.ttc", fb::Collection({fb::TrueTypeFont({fb::WindowsName(u"Family", 0x0409, 1)})}),
         "\"x.ttc\" cannot be installed: font 1 of the collection: it has no full name (name ID 4)"},
        {"Emoji.ttf", fb::Font(fb::BitmapFont({fb::WindowsName(u"Emoji")})),
         "\"Emoji.ttf\" cannot be installed: it has no outlines Windows can draw (no glyf, CFF or CFF2 table; "
         "colour bitmaps alone, CBDT/CBLC or sbix, are not enough)"},
        {"x.otf", fb::Font(fb::BitmapFont({fb::WindowsName(u"Emoji")}, {"sbix"})),
         "\"x.otf\" cannot be installed: it has no outlines Windows can draw"},
        {"x.ttc", fb::Collection({fb::TrueTypeFont({fb::WindowsName(u"Epsilon")}), fb::BitmapFont({fb::WindowsName(u"Emoji")})}),
         "\"x.ttc\" cannot be installed: a font of the collection has no outlines Windows can draw"},
    };
    for (const Case& c : cases) {
        CreateOptions o = Options();
        Put("Installer.exe", "old");
        o.fonts.push_back(Put(c.name, c.bytes));
        try {
            Create(o, report_, warnings_);
            ADD_FAILURE() << c.name << " was packed";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.number, Refused) << c.name;
            // Finding the text at position 0 means that the description begins with it. Some rows
            // stop early and leave the rest of the sentence open.
            EXPECT_EQ(failure.description.rfind(c.message, 0), 0u) << failure.description;
        }
        // Fonts are checked before the output is replaced, so the installer from before is still
        // there.
        EXPECT_EQ(Get(o.out), "old") << c.name;
        fs::remove(files_.root() / c.name);
    }
}

TEST_F(PackFiles, ListShowsEveryEntryAndThenFailsOnAFontTheInstallerCannotRead) {
    PackageContents c;
    c.title = "T";
    c.fonts = {{"bad.otf", "not an OpenType font"}, {"good.otf", GammaOtf}};
    // Built with PackageBytes, which does not look into the fonts; Create would refuse this font.
    const std::string path = Put("Old.exe", "MZ" + PackageBytes(c));
    std::ostringstream list;
    try {
        List(path, list);
        ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
        // The failure is about the bad font, but it comes only after all entries are listed: the
        // good font behind it and the identity are in the output checked below.
        EXPECT_EQ(failure.number, failure::FontTablesUnreadable);
        EXPECT_EQ(failure.description.rfind("\"bad.otf\" cannot be installed: it is no OpenType font", 0), 0u)
            << failure.description;
    }
    EXPECT_EQ(EntriesAndIdentity(list.str()), "1\t\"kernbox.dat\"\t60\tnot a font\n"
                          "2\t\"bad.otf\"\t20\tOpenType font\tunreadable: it is no OpenType font or collection: it "
                          "begins with neither 00 01 00 00, \"OTTO\" nor \"ttcf\"\n"
                          "3\t\"good.otf\"\t" + std::to_string(GammaOtf.size()) +
                              "\tOpenType font\t\"Gamma Serif (OpenType)\"\n"
                              "identity\tderived: T-58b7659558d7c9eb\n");
}

// The installer registers the full name without the spaces around it; list names that value.
TEST_F(PackFiles, ListShowsTheValueNameOfAFullNameWithSpacesAroundItTrimmed) {
    PackageContents c;
    c.title = "T";
    // Two blanks before the name and one after it; the value must have neither, while the blank
    // inside the name stays.
    c.fonts = {{"a.ttf", fb::TrueTypeNamed("  Alpha Sans ")}};
    const std::string path = Put("Spaced.exe", "MZ" + PackageBytes(c));
    std::ostringstream list;
    List(path, list);
    EXPECT_NE(list.str().find("\tTrueType font\t\"Alpha Sans (TrueType)\"\n"), std::string::npos) << list.str();
}


// The size asked for may be less than the file's, as in the row that copies 12 of 20 bytes in
// pieces of 5, 5 and 2. A piece size above the total gives one short piece, and a size of zero
// gives no call at all.
TEST_F(PackFiles, AFileIsCopiedInPiecesOfTheGivenSizeAndTheCountHeardAfterEach) {
    const std::string path = Put("big.bin", Pattern(20, 'B'));
    struct Case {
        std::uint64_t size;
        std::size_t piece;
        std::vector<std::size_t> pieces;
    } cases[] = {{20, 7, {7, 7, 6}}, {20, 20, {20}}, {20, 64, {20}}, {12, 5, {5, 5, 2}}, {0, 5, {}}};
    for (const Case& c : cases) {
        std::string copied;
        std::vector<std::size_t> pieces;
        std::vector<std::uint64_t> heard;
        CopyInPieces(path, c.size, [&](std::string_view piece) {
            copied.append(piece);
            pieces.push_back(piece.size());
        }, c.piece, [&](std::uint64_t done) { heard.push_back(done); });
        EXPECT_EQ(copied, Pattern(20, 'B').substr(0, c.size)) << c.size << "/" << c.piece;
        EXPECT_EQ(pieces, c.pieces) << c.size << "/" << c.piece;
        std::vector<std::uint64_t> totals;
        // Adds the pieces up as they come, so 7, 7, 6 gives 7, 14, 20. The listener must hear
        // these running totals, one after each piece, and not the pieces' own sizes.
        for (std::size_t piece : pieces) totals.push_back((totals.empty() ? 0 : totals.back()) + piece);
        EXPECT_EQ(heard, totals) << c.size << "/" << c.piece;
    }
    // A file shorter than the size asked for is an error and not a short copy: 21 bytes are wanted
    // from a file of 20. The listener is left out here, as it is optional.
    EXPECT_THROW(CopyInPieces(path, 21, [](std::string_view) {}, 7), Failure);
}

}  // namespace
}  // namespace typloom::pack
