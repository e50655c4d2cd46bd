/*
 * Checks that an installer's Windows resources can be read, rewritten and branded without
 * disturbing the rest of the image. Small builders write GIF, BMP, JPEG, icon and resource bytes
 * by hand; StubTree gathers them into a resource tree and FixtureStub wraps that in a small PE
 * image. The tests parse such bytes and write them back, or damage chosen offsets and match the
 * text of the refusal. The last ones run Create and List on files in a scratch folder, from the
 * options to the finished installer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "pack/branded_stub.h"
#include "pack/commands.h"
#include "pack/icon_file.h"
#include "pack/little_endian.h"
#include "pack/package_writer.h"
#include "pack/pe_image.h"
#include "pack/pe_resources.h"
#include "pack/picture_file.h"
#include "pack/version_record.h"
#include "interfaces/failure.h"
#include "backends/doubles/disk_files.h"
#include "font_bytes.h"
#include "package/trailer.h"
#include "package_fixture.h"
#include "pack_scratch.h"
#include "pe_fixture.h"

namespace typloom::pack {
namespace {

// The sizes follow the six-byte signature in little-endian order, width at offset 6 and height at
// 8. The three bytes after them are given with their length because the zeros in the literal would
// otherwise end it.
std::string Gif(std::uint16_t width, std::uint16_t height) {
    std::string gif = "GIF89a";
    le::Add16(gif, width);
    le::Add16(gif, height);
    return gif + std::string("\xF7\x00\x00", 3) + std::string(20, '\x11') + ";";
}

// A 14-byte file header comes first, then the bitmap header, which begins with its own length. A
// length of 12 selects the old form with 16-bit sizes; other lengths take 32-bit sizes, where a
// negative height means rows stored from the top.
std::string Bmp(std::int32_t width, std::int32_t height, std::uint32_t header = 40) {
    std::string bmp = "BM";
    le::Add32(bmp, 0);
    le::Add32(bmp, 0);
    le::Add32(bmp, 14 + header);
    le::Add32(bmp, header);
    if (header == 12) {
        le::Add16(bmp, static_cast<std::uint32_t>(width));
        le::Add16(bmp, static_cast<std::uint32_t>(height));
    } else {
        le::Add32(bmp, static_cast<std::uint32_t>(width));
        le::Add32(bmp, static_cast<std::uint32_t>(height));
    }
    // Fills the bitmap header up to its stated length. Length and sizes already took 8 bytes in
    // the short form and 12 in the others, so a header of 12 gets 4 zeros and one of 40 gets 28.
    return bmp + std::string(header - (header == 12 ? 8 : 12), '\0') + std::string(16, '\x22');
}

// A JPEG's markers up to its frame: an APP0 segment, fill bytes, then the start of frame.
std::string Jpeg(std::uint16_t width, std::uint16_t height, unsigned char frame = 0xC0) {
    // The APP0 length of 16 counts its own two bytes but not the marker. A reader has to skip the
    // two FF bytes at the end to find the frame marker added next.
    std::string jpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xFF\xFF", 22);
    jpeg += '\xFF';
    jpeg += static_cast<char>(frame);
    jpeg += std::string("\x00\x11\x08", 3);
    // JPEG stores the height before the width, high byte first. They land at offsets 27 and 29, so
    // a reader needs 31 bytes to know the size.
    for (std::uint16_t n : {height, width}) {
        jpeg += static_cast<char>(n >> 8);
        jpeg += static_cast<char>(n & 0xFF);
    }
    return jpeg + std::string(10, '\x01') + "\xFF\xD9";
}

// Only the signature is real and the rest is filler. That is enough for the icon reader, and it
// also serves as a picture format that PictureSizeOf does not take.
const std::string Png = std::string("\x89PNG\r\n\x1A\n", 8) + std::string(24, '\x33');

// An .ico of the images, each with its width and height.
std::string Ico(const std::vector<std::pair<int, std::string>>& images) {
    std::string ico;
    le::Add16(ico, 0);
    le::Add16(ico, 1);
    le::Add16(ico, static_cast<std::uint32_t>(images.size()));
    std::string data;
    for (const auto& [size, bytes] : images) {
        // Width and height have one byte each, so 256 is stored as 0.
        ico += static_cast<char>(size & 0xFF);
        ico += static_cast<char>(size & 0xFF);
        ico += std::string(2, '\0');
        le::Add16(ico, 1);
        le::Add16(ico, 32);
        le::Add32(ico, static_cast<std::uint32_t>(bytes.size()));
        // The offset counts from the file's start: 6 bytes of header, 16 for each entry, then the
        // images gathered so far. With three images the first starts at 54 and, if it has 32
        // bytes, the second at 86. It must be worked out before this image joins data.
        le::Add32(ico, static_cast<std::uint32_t>(6 + 16 * images.size() + data.size()));
        data += bytes;
    }
    return ico + data;
}

// An icon's bitmap states twice its height because colour rows and mask rows are counted together.
// Dib(16) says 16 by 32 and is 40 + 1024 = 1064 bytes long.
std::string Dib(int size) {
    std::string dib;
    le::Add32(dib, 40);
    le::Add32(dib, static_cast<std::uint32_t>(size));
    le::Add32(dib, static_cast<std::uint32_t>(2 * size));
    return dib + std::string(28 + 4 * size * size, '\x44');
}

// LegalCopyright is left out, and the checks on records made from this one depend on that.
VersionRecord StubRecord() {
    VersionRecord r;
    r.fileVersion = r.productVersion = {1, 0, 0, 0};
    r.strings = {{"CompanyName", "Prontel"},  {"FileDescription", "Typloom font installer"},
                 {"FileVersion", "1.0.0"},    {"InternalName", "typloom"},
                 {"OriginalFilename", "typloom.exe"}, {"ProductName", "Typloom"}, {"ProductVersion", "1.0.0"}};
    return r;
}

// The installer's resources in small: two icon images in group 1, the pictures at their sizes,
// another picture, a manifest and the version record.
ResourceTree StubTree() {
    ResourceTree tree;
    // The icon goes in through ReplaceIcon, which makes both the group and its numbered images, so
    // this fixture depends on the code that the icon tests check.
    std::vector<IconImage> icon{{16, 16, 0, 1, 32, Dib(16)}, {32, 32, 0, 1, 32, Dib(32)}};
    ReplaceIcon(tree, 1, icon);
    ResourceNames& pictures = tree[ResourceKey::Id(rt::RcData)];
    pictures[ResourceKey::Named(u"IMAGE1")][EnglishUs] = {Gif(153, 18), 0};
    pictures[ResourceKey::Named(u"IMAGE2")][EnglishUs] = {Jpeg(309, 38, 0xC2), 0};
    pictures[ResourceKey::Named(u"IMAGE3")][EnglishUs] = {Gif(74, 14), 0};
    pictures[ResourceKey::Named(u"IMGSIDE")][EnglishUs] = {Jpeg(132, 250), 0};
    tree[ResourceKey::Id(24)][ResourceKey::Id(1)][EnglishUs] = {"<assembly/>", 0};
    tree[ResourceKey::Id(rt::Version)][ResourceKey::Id(1)][EnglishUs] = {VersionResource(StubRecord()), 0};
    return tree;
}

// Data entries hold addresses in the image, not offsets in the section, so the section has to be
// built for the very address at which the image places it. A checksum of 0 means that the image
// has none.
std::string FixtureStub(std::uint32_t checksum = 0) {
    return pe_test::ImageWithResources(ResourceSection(StubTree(), pe_test::ResourceRva), checksum);
}

// The installer this build made, when it was built (scripts/build).
std::string RealStub() {
    // A missing file gives an empty string and no failure, so callers have to test for that before
    // they parse it.
    std::ifstream in(std::filesystem::path(TYPLOOM_FIXTURES) / "../../build/windows/typloom.exe", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the step and gives back the text of its Failure, checking the number on the way. A step
// that succeeds gives "(taken)", which holds none of the expected reasons, so the caller's search
// fails. Other exceptions pass through.
std::string Refusal(const std::function<void()>& step) {
    try {
        step();
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.number, Refused) << failure.description;
        return failure.description;
    }
    return "(taken)";
}

TEST(PackResources, TheRealStubsSectionChecksumAndRecordComeBackByteForByte) {
    const std::string stub = RealStub();
    if (stub.empty()) GTEST_SKIP() << "no build/windows/typloom.exe: run scripts/build";
    const PeHeaders h = ReadPeHeaders(stub);
    const PeSection* rsrc = SectionOfResources(h);
    ASSERT_NE(rsrc, nullptr);
    EXPECT_EQ(h.sections.back().name, ".reloc");
    // Takes virtualSize bytes and not rawSize, because the padding up to the file's alignment is
    // no part of what ResourceSection writes.
    const std::string_view section = std::string_view(stub).substr(rsrc->rawAt, rsrc->virtualSize);
    const ResourceTree tree = ParseResources(section, rsrc->rva);
    // The linker's own layout, so that the rewrite of an unchanged tree changes no byte.
    EXPECT_EQ(ResourceSection(tree, rsrc->rva), section);
    // The sum needs the place of its own field, since a PE checksum is taken without the stored
    // value.
    EXPECT_EQ(PeChecksum(stub, h.optionalAt + pe::ChecksumAt), h.checksum);
    EXPECT_EQ(WithResources(stub, tree), stub);
    const std::string* record = FindResource(tree, ResourceKey::Id(rt::Version), ResourceKey::Id(1));
    ASSERT_NE(record, nullptr);
    const std::optional<VersionRecord> read = ParseVersionResource(*record);
    ASSERT_TRUE(read);
    EXPECT_EQ(VersionResource(*read), *record);  // the resource compiler's own form
    EXPECT_EQ(IconOf(tree, 1).size(), 3u);
    for (const PictureOption& picture : PictureOptions)
        EXPECT_TRUE(PictureSizeOf(*FindResource(tree, ResourceKey::Id(rt::RcData), ResourceKey::Named(le::Utf16(picture.resource)))))
            << picture.resource;
}

// The vendor's resources on the real stub: the sections before the resources keep their bytes,
// the relocations move behind the larger section, and the headers say so.
TEST(PackResources, ALargerSectionMovesTheRelocationsAndTheHeadersFollow) {
    for (const std::string& stub : {FixtureStub(1), RealStub()}) {
        if (stub.empty()) continue;
        const PeHeaders before = ReadPeHeaders(stub);
        ResourceTree tree = RewritableResources(stub);
        // 70000 bytes are more than 17 pages of 4096, so padding cannot absorb them and .reloc
        // must move both in the file and in memory.
        tree[ResourceKey::Id(rt::RcData)][ResourceKey::Named(u"IMGSIDE")][EnglishUs].bytes += std::string(70000, 'x');
        const std::string image = WithResources(stub, tree);
        const PeHeaders after = ReadPeHeaders(image);
        const PeSection &rsrc = *SectionOfResources(after), &oldRsrc = *SectionOfResources(before);
        const PeSection &reloc = after.sections.back(), &oldReloc = before.sections.back();
        EXPECT_EQ(RewritableResources(image), tree);
        EXPECT_EQ(image.substr(before.sizeOfHeaders, oldRsrc.rawAt - before.sizeOfHeaders),
                  stub.substr(before.sizeOfHeaders, oldRsrc.rawAt - before.sizeOfHeaders));
        EXPECT_EQ(rsrc.rawAt, oldRsrc.rawAt);
        EXPECT_EQ(rsrc.rawSize % after.fileAlignment, 0u);
        EXPECT_GE(rsrc.rawSize, rsrc.virtualSize);
        // The directory and virtualSize state the true length; rawSize alone is rounded up to the
        // file's alignment.
        EXPECT_EQ(after.Directory(pe::ResourceDirectory).size, rsrc.virtualSize);
        EXPECT_EQ(reloc.rva, le::Aligned(rsrc.rva + rsrc.virtualSize, after.sectionAlignment));
        EXPECT_EQ(reloc.rawAt, rsrc.rawAt + rsrc.rawSize);
        // The directory keeps its distance from the start of .reloc, wherever that section goes.
        EXPECT_EQ(after.Directory(pe::RelocationDirectory).rva - reloc.rva,
                  before.Directory(pe::RelocationDirectory).rva - oldReloc.rva);
        // Both strings run to the end of the file, so this also shows that nothing was added
        // behind .reloc.
        EXPECT_EQ(image.substr(reloc.rawAt), stub.substr(oldReloc.rawAt));
        // Offset 56 of the optional header is SizeOfImage, the end of the last section in memory
        // rounded up to the section alignment.
        EXPECT_EQ(le::Get32(image, after.optionalAt + 56), le::Aligned(reloc.rva + reloc.virtualSize, 0x1000));
        // Offset 8 is SizeOfInitializedData, which must grow by the padded growth of the section
        // and not by the 70000 bytes themselves.
        EXPECT_EQ(le::Get32(image, after.optionalAt + 8) - le::Get32(stub, before.optionalAt + 8),
                  rsrc.rawSize - oldRsrc.rawSize);
        EXPECT_EQ(after.checksum, PeChecksum(image, after.optionalAt + pe::ChecksumAt));
    }
    // No checksum stays none.
    const std::string plain = FixtureStub(0);
    EXPECT_EQ(ReadPeHeaders(WithResources(plain, {})).checksum, 0u);
}

TEST(PackResources, TheDirectoryPutsNamesBeforeNumbersAndReadsBackWhatItWrote) {
    ResourceTree tree;
    // The language and the code page differ from those of the other entries, so a writer that put
    // in fixed values would be found out.
    tree[ResourceKey::Id(10)][ResourceKey::Id(7)][0x407] = {"seven", 1252};
    tree[ResourceKey::Id(10)][ResourceKey::Named(u"ZED")][EnglishUs] = {"z", 0};
    tree[ResourceKey::Id(10)][ResourceKey::Named(u"ALPHA")][EnglishUs] = {"a", 0};
    // Nine zero bytes do not end on a four-byte boundary; they come back right only if the exact
    // size is kept apart from the padding.
    tree[ResourceKey::Named(u"MINE")][ResourceKey::Id(1)][EnglishUs] = {std::string(9, '\0'), 0};
    const std::string section = ResourceSection(tree, 0x5000);
    EXPECT_EQ(ParseResources(section, 0x5000), tree);
    // The root: one name, then one number.
    EXPECT_EQ(le::Get16(section, 12), 1u);
    EXPECT_EQ(le::Get16(section, 14), 1u);
    // A directory has 16 bytes before its entries, which take 8 bytes each. The top bit of an
    // entry's first field marks a name and the rest is the offset of its text, which begins with
    // its length in 16-bit units, 4 for MINE. The second entry's key is at 24.
    const std::uint32_t firstName = le::Get32(section, 16) & 0x7FFFFFFF;
    EXPECT_EQ(le::Utf8(std::u16string_view(u"MINE")), "MINE");
    EXPECT_EQ(le::Get16(section, firstName), 4u);
    EXPECT_EQ(le::Get32(section, 24), 10u);
}

TEST(PackResources, ADamagedDirectoryIsRefused) {
    const std::string good = ResourceSection(StubTree(), 0x2000);
    // Offset 12 holds the count of names; 16 and 20 are the key and the target of the first entry.
    // A target with the top bit set is a directory, so 0x80000000 leads back to offset 0, and the
    // descent through type, name and language ends at a directory where data should be. In the
    // last case one byte is left for a two-byte name length.
    struct Case {
        std::size_t at;
        std::uint32_t value;
        const char* why;
    } cases[] = {
        {12, 0xFFFF, "an offset past the section's end"},               // named entries that are not there
        {20, 0x80FFFFF0, "an offset past the section's end"},           // a type's directory outside
        {20, 0x80000000, "a directory below a language"},               // the root below itself
        {16, 0x80000000 | static_cast<std::uint32_t>(good.size() - 1), "an offset past the section's end"},
    };
    for (const Case& c : cases) {
        std::string bad = good;
        // The count at 12 is two bytes wide; writing four would also change the count of numbers
        // beside it.
        le::Set(bad, c.at, c.value, c.at == 12 ? 2 : 4);
        EXPECT_NE(Refusal([&] { ParseResources(bad, 0x2000); }).find(c.why), std::string::npos) << c.at;
    }
    // Sound bytes are refused too when read for another address: entries made for 0x2000 then
    // point before the section's start.
    EXPECT_NE(Refusal([&] { ParseResources(good, 0x3000); }).find("data outside the section"), std::string::npos);
}

// A section whose entries share bytes would be copied into the tree once for each of them; one
// whose counts or keys the writer could not give back would be written otherwise.
TEST(PackResources, SharedBytesMiscountedNamesAndKeysGivenTwiceAreRefused) {
    // Type 10, name 1, languages 1 to 3 (200 bytes, then 1 byte each): root 0, type 24, name 48,
    // data entries from 88, data from 136.
    ResourceTree languages;
    for (std::uint16_t language : {1, 2, 3})
        languages[ResourceKey::Id(10)][ResourceKey::Id(1)][language] = {std::string(language == 1 ? 200 : 1, 'd'), 0};
    std::string shared = ResourceSection(languages, 0x2000);
    // A data entry takes 16 bytes, address first and size next, so 104 and 120 are those of
    // languages 2 and 3. Both now give the address and the 200 bytes of language 1.
    for (std::size_t leaf : {104, 120}) {
        le::Set(shared, leaf, le::Get32(shared, 88), 4);
        le::Set(shared, leaf + 4, 200, 4);
    }
    ResourceTree types;
    types[ResourceKey::Named(u"MINE")][ResourceKey::Id(1)][EnglishUs] = {"m", 0};
    types[ResourceKey::Id(10)][ResourceKey::Id(1)][EnglishUs] = {"t", 0};
    types[ResourceKey::Id(11)][ResourceKey::Id(1)][EnglishUs] = {"e", 0};
    std::string miscounted = ResourceSection(types, 0x2000), twice = miscounted;
    // The counts still add up to 3, so the same entries are read and only the kind of the first is
    // wrong.
    le::Set(miscounted, 12, 0, 2);  // the name counted among the numbers
    le::Set(miscounted, 14, 3, 2);
    le::Set(twice, 16 + 2 * 8, 10, 4);  // 11 named 10 again
    struct Case {
        std::string section;
        const char* why;
    } cases[] = {
        {shared, "names or data shared"},
        {miscounted, "a name counted as a number or the reverse"},
        {twice, "an entry given twice"},
    };
    for (const Case& c : cases)
        EXPECT_NE(Refusal([&] { ParseResources(c.section, 0x2000); }).find(c.why), std::string::npos) << c.why;
    // The unaltered tree reads back, so the refusals of its two damaged copies come from the edits
    // alone.
    EXPECT_EQ(ParseResources(ResourceSection(types, 0x2000), 0x2000), types);
}

TEST(PackResources, AnImageLaidOutOtherwiseIsRefusedWithTheReason) {
    const std::string good = FixtureStub();
    // Overwrites four bytes in a copy, and the next four when next is not 0, so that a directory's
    // address and size can be set together.
    auto changed = [&](std::size_t at, std::uint32_t value, std::uint32_t next = 0) {
        std::string bad = good;
        le::Set(bad, at, value, 4);
        if (next) le::Set(bad, at + 4, next, 4);
        return bad;
    };
    // The optional header starts at 0x58 and takes 224 bytes, which puts the section table at
    // 0x138. Section headers have 40 bytes, so the third, .reloc, is at 0x138 + 80.
    const std::size_t o = 0x58, reloc = 0x138 + 80;
    std::string renamed = good;
    // The new name fills the same six bytes, the last a zero, so nothing behind it shifts.
    renamed.replace(reloc, 6, ".data\0", 6);
    // Data directories begin 96 bytes into the optional header with 8 bytes each, address then
    // size: + 16 is the resources', + 32 the signature's, + 48 the debug data's. Offset 36 is the
    // file alignment. 0x40000 is above the format's limit of 64 KB, while 0x10000 is within it but
    // does not divide the section's place in the file.
    struct Case {
        std::string image;
        const char* why;
    } cases[] = {
        {good + "package", "bytes follow its last section"},
        {changed(o + 96 + 32, 0x9000, 0x100), "it is signed"},
        {changed(o + 96 + 16, 0x1000), "sections other than .reloc follow"},   // the resources in .text
        {changed(o + 96 + 20, 0), "it has no resource section"},
        {renamed, "sections other than .reloc follow"},
        {changed(o + 96 + 48, 0x2010, 28), "its data directory 6 points into its resources"},  // debug
        {changed(good.size() - 0x200, 0x2000), "a base relocation points into its resources"},
        {changed(o, 0x20B), "no 32-bit (PE32) image"},
        {changed(o + 36, 0x40000), "its alignments are damaged"},  // a section padded to 256 KB
        {changed(0x138 + 40 + 20, 0x100), "its resource section .rsrc lies inside its headers"},
        {changed(o + 36, 0x10000), "its resource section .rsrc does not begin on the file's alignment"},
        {"MZ", "cut short"},
        {"PK\3\4" + good.substr(4), "does not begin with MZ"},
    };
    // The new tree is empty, so the reason has to come from the image and not from the resources.
    for (const Case& c : cases)
        EXPECT_NE(Refusal([&] { WithResources(c.image, {}); }).find(c.why), std::string::npos) << c.why;
}

TEST(PackIcon, TheFilesImagesReplaceTheGroupAndItsOldImages) {
    ResourceTree tree = StubTree();
    // Replacing group 1 may remove only the images which that group names. Number 9 is in none of
    // its entries and has to survive.
    tree[ResourceKey::Id(rt::Icon)][ResourceKey::Id(9)][EnglishUs] = {"another group's image", 0};
    const std::vector<IconImage> images = ReadIconFile(Ico({{16, Png}, {48, Dib(48)}, {256, Png}}), "vendor.ico");
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[2].width, 0);  // 256
    EXPECT_EQ(images[1].bytes, Dib(48));
    ReplaceIcon(tree, 1, images);
    const std::vector<IconImage> read = IconOf(tree, 1);
    ASSERT_EQ(read.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(read[i].bytes, images[i].bytes);
        EXPECT_EQ(read[i].width, images[i].width);
        EXPECT_EQ(read[i].bitsPerPixel, 32);
    }
    // The two old images are gone; the new take numbers 1 to 3 around the other group's 9.
    const ResourceNames& icons = tree.at(ResourceKey::Id(rt::Icon));
    EXPECT_EQ(icons.size(), 4u);
    EXPECT_TRUE(icons.contains(ResourceKey::Id(3)) && icons.contains(ResourceKey::Id(9)));
    // A group has a 6-byte header and 14 bytes for each image, the last two being the image's
    // number, so the first number is at 18.
    EXPECT_EQ(le::Get16(*FindResource(tree, ResourceKey::Id(rt::GroupIcon), ResourceKey::Id(1)), 6 + 12), 1u);
}

TEST(PackIcon, AFileThatIsNoIconIsRefusedNamingIt) {
    std::string outside = Ico({{16, Png}});
    // In the file an entry holds the size at + 8 and the offset at + 12. This file has 6 + 16 + 32
    // = 54 bytes, so 4000 is beyond its end.
    le::Set(outside, 6 + 12, 4000, 4);
    // Three images, the last two made the first's bytes: each would be a copy of them.
    std::string shared = Ico({{16, Dib(16)}, {16, Png}, {16, Png}});
    for (std::size_t entry : {6 + 16, 6 + 32}) {
        le::Set(shared, entry + 8, le::Get32(shared, 6 + 8), 4);
        le::Set(shared, entry + 12, le::Get32(shared, 6 + 12), 4);
    }
    // Cut to 12 bytes, a file keeps its header and 6 of the 16 bytes of its first entry. The
    // messages count images from 1.
    struct Case {
        std::string bytes;
        const char* why;
    } cases[] = {
        {Png, "does not begin as an .ico file does"},
        {Ico({}), "does not begin as an .ico file does"},
        {Ico({{16, Png}}).substr(0, 12), "its list of images is cut short"},
        {outside, "image 1 lies outside the file"},
        {Ico({{16, Png}, {32, Gif(32, 32)}}), "image 2 is neither PNG nor BMP"},
        {shared, "image 2 shares its bytes with another"},
    };
    for (const Case& c : cases) {
        const std::string why = Refusal([&] { ReadIconFile(c.bytes, "logo.ico"); });
        EXPECT_TRUE(why.starts_with("logo.ico is no icon: ")) << why;
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

TEST(PackIcon, AGroupThatNamesAnImageTwiceIsRefused) {
    ResourceTree tree;
    ReplaceIcon(tree, 1, {{16, 16, 0, 1, 32, Dib(16)}, {32, 32, 0, 1, 32, Dib(32)}});
    std::string& group = tree[ResourceKey::Id(rt::GroupIcon)][ResourceKey::Id(1)][EnglishUs].bytes;
    // The second entry starts at 6 + 14 and its number 12 bytes into it, so the group now names 1
    // and 1 where it had 1 and 2.
    le::Set(group, 6 + 14 + 12, 1, 2);
    EXPECT_NE(Refusal([&] { IconOf(tree, 1); }).find("its icon group 1 names the image 1 twice"), std::string::npos);
}

TEST(PackPicture, TheSizeComesFromEachFormatsOwnHeader) {
    // No size means no usable picture. The JPEG cut to 30 bytes lacks the low byte of its width,
    // while the ten-byte GIF87a ends right after its height and is still taken: the sizes are
    // needed, the picture data is not.
    struct Case {
        std::string bytes;
        std::optional<PictureSize> size;
    } cases[] = {
        {Jpeg(164, 297), PictureSize{164, 297}},
        {Jpeg(309, 38, 0xC2), PictureSize{309, 38}},   // progressive
        {Jpeg(10, 10, 0xC3), std::nullopt},            // lossless: no frame the loader reads
        {Jpeg(10, 10).substr(0, 30), std::nullopt},
        {Gif(153, 18), PictureSize{153, 18}},
        {std::string("GIF87a\x05\x00\x07\x00", 10), PictureSize{5, 7}},
        {Bmp(132, 250), PictureSize{132, 250}},
        {Bmp(132, -250), PictureSize{132, 250}},       // rows from the top
        {Bmp(20, 30, 12), PictureSize{20, 30}},
        {Bmp(0, 30, 12), std::nullopt},
        {Bmp(20, 0, 12), std::nullopt},
        {Bmp(20, 30, 124), PictureSize{20, 30}},
        {Bmp(0, 30), std::nullopt},
        {Png, std::nullopt},
        {"", std::nullopt},
        {"GIF89a", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(PictureSizeOf(c.bytes), c.size) << c.bytes.substr(0, 8);
}

TEST(PackVersionRecord, TheRecordReadsBackWithItsLengthsAndAlignment) {
    VersionRecord r = StubRecord();
    // 65535 is the largest value that a 16-bit part of the version can hold.
    r.fileVersion = {1, 4, 0, 65535};
    // The text has UTF-8 characters of two, three and four bytes. A four-byte one becomes two
    // 16-bit units in the record, so a length counted in characters or in UTF-8 bytes would be
    // wrong.
    r.Set("LegalCopyright", "\xC2\xA9 2026 Prontel \xE8\xA6\x8B\xE6\x9C\xAC \xF0\x9F\x98\x80");
    const std::string bytes = VersionResource(r);
    // A version resource begins with its own total length, nested blocks included.
    EXPECT_EQ(le::Get16(bytes, 0), bytes.size());
    EXPECT_EQ(bytes.size() % 4, 0u);
    EXPECT_EQ(ParseVersionResource(bytes), r);
    // A record cut short and plain text give no record, where a damaged resource directory throws
    // a Failure.
    EXPECT_EQ(ParseVersionResource(bytes.substr(0, 100)), std::nullopt);
    EXPECT_EQ(ParseVersionResource("VS_VERSION_INFO"), std::nullopt);
    // A part left out becomes 0.
    EXPECT_EQ(ParseVersionNumbers("1.4.2"), (VersionNumbers{1, 4, 2, 0}));
    EXPECT_EQ(VersionNumbersText(ParseVersionNumbers("65535.0.1.9")), "65535.0.1.9");
}

TEST(PackVersionRecord, TheOptionsTextsOverTheStubsOwn) {
    CreateOptions o;
    o.out = "dist/ProntelSans-Setup.exe";
    // The leading blanks must be dropped. Without a product the title gives the product name, and
    // the description is that name followed by "installer".
    o.title = "  Prontel Sans";
    VersionRecord byTitle = VersionRecordFor(o, StubRecord());
    EXPECT_EQ(*byTitle.Find("ProductName"), "Prontel Sans");
    EXPECT_EQ(*byTitle.Find("FileDescription"), "Prontel Sans installer");
    EXPECT_EQ(*byTitle.Find("CompanyName"), "Prontel");  // the stub's
    EXPECT_EQ(*byTitle.Find("FileVersion"), "1.0.0");
    // Both names come from the output path without its folder, the first also without the
    // extension.
    EXPECT_EQ(*byTitle.Find("InternalName"), "ProntelSans-Setup");
    EXPECT_EQ(*byTitle.Find("OriginalFilename"), "ProntelSans-Setup.exe");
    EXPECT_EQ(byTitle.Find("LegalCopyright"), nullptr);
    o.vendor = "Kestrel Type";
    // The product now takes the place of the title, which is still set.
    o.product = "Kestrel Grotesk";
    o.version = "2.1.0";
    o.copyright = "(c) 2026 Kestrel Type";
    VersionRecord full = VersionRecordFor(o, StubRecord());
    EXPECT_EQ(full.fileVersion, (VersionNumbers{2, 1, 0, 0}));
    EXPECT_EQ(full.productVersion, full.fileVersion);
    std::vector<std::pair<std::string, std::string>> expected = {
        {"CompanyName", "Kestrel Type"},       {"FileDescription", "Kestrel Grotesk installer"},
        {"FileVersion", "2.1.0"},              {"InternalName", "ProntelSans-Setup"},
        {"LegalCopyright", "(c) 2026 Kestrel Type"}, {"OriginalFilename", "ProntelSans-Setup.exe"},
        {"ProductName", "Kestrel Grotesk"},    {"ProductVersion", "2.1.0"}};
    EXPECT_EQ(full.strings, expected);
}

// The commands on files in a scratch folder, the stub the small fixture.
class PackBranding : public pack::test::PackScratch {
protected:
    // Writes the stub and the font anew at each call, but only names Setup.exe without creating
    // it. No branding option is set here; tests add their own.
    CreateOptions Options() {
        CreateOptions o;
        o.stub = Put("typloom.exe", FixtureStub(1));
        o.out = (files_.root() / "Setup.exe").string();
        o.title = "Sample";
        o.fonts = {Put("a.ttf", font_bytes::TrueTypeNamed("Alpha"))};
        return o;
    }
    std::string List(const std::string& installer, bool json = false) {
        std::ostringstream out;
        // The qualifier is needed, because List alone would find this method inside the class.
        pack::List(installer, out, json);
        return out.str();
    }
};

TEST_F(PackBranding, WithoutBrandingTheStubsBytesComeFirstAndTheRecordIsListed) {
    CreateOptions o = Options();
    Create(o, report_, warnings_);
    const std::string stub = Get(o.stub);
    // The title is set here too, yet the stub stays byte for byte: a title alone does not cause
    // its record to be rewritten.
    EXPECT_EQ(Get(o.out).substr(0, stub.size()), stub);
    EXPECT_NE(List(o.out).find("\nrecord\tfile version 1.0.0.0, product version 1.0.0.0\n"
                               "record\tCompanyName\t\"Prontel\"\n"),
              std::string::npos)
        << List(o.out);
}

TEST_F(PackBranding, EveryOptionGoesIntoTheResourcesAndListReadsTheRecordBack) {
    CreateOptions o = Options();
    o.vendor = "Kestrel Type";
    o.version = "2.1.0.7";
    o.copyright = "\xC2\xA9 2026 Kestrel Type";
    o.icon = Put("kestrel.ico", Ico({{32, Png}}));
    o.header = Put("header.bmp", Bmp(309, 38));
    o.side = Put("side.gif", Gif(132, 250));
    o.linkPicture = Put("link.jpg", Jpeg(153, 18, 0xC2));
    Create(o, report_, warnings_);
    const std::string installer = Get(o.out);
    package::test::MemoryFile file(installer);
    const ResourceTree tree = ReadResources(file);
    auto picture = [&](const char16_t* name) {
        return *FindResource(tree, ResourceKey::Id(rt::RcData), ResourceKey::Named(name));
    };
    // The header goes to IMAGE2, the side picture to IMGSIDE and the link picture to IMAGE1.
    // IMAGE3 was given no new picture and must keep the stub's bytes.
    EXPECT_EQ(picture(u"IMAGE2"), Get(*o.header));
    EXPECT_EQ(picture(u"IMGSIDE"), Get(*o.side));
    EXPECT_EQ(picture(u"IMAGE1"), Get(*o.linkPicture));
    EXPECT_EQ(picture(u"IMAGE3"), Gif(74, 14));
    // The stub's group had two images, so a count of 1 shows that they were replaced and not added
    // to.
    ASSERT_EQ(IconOf(tree, 1).size(), 1u);
    EXPECT_EQ(IconOf(tree, 1)[0].bytes, Png);
    const std::string list = List(o.out);
    // One search for the whole block also checks the order of the lines and that no other line
    // stands among them.
    EXPECT_NE(list.find("record\tfile version 2.1.0.7, product version 2.1.0.7\n"
                        "record\tCompanyName\t\"Kestrel Type\"\n"
                        "record\tFileDescription\t\"Sample installer\"\n"
                        "record\tFileVersion\t\"2.1.0.7\"\n"
                        "record\tInternalName\t\"Setup\"\n"
                        "record\tLegalCopyright\t\"\xC2\xA9 2026 Kestrel Type\"\n"
                        "record\tOriginalFilename\t\"Setup.exe\"\n"
                        "record\tProductName\t\"Sample\"\n"
                        "record\tProductVersion\t\"2.1.0.7\"\n"
                        "identity\t"),
              std::string::npos)
        << list;
    EXPECT_NE(List(o.out, true).find("\"versionRecord\": {\"fileVersion\": \"2.1.0.7\", \"productVersion\": "
                                     "\"2.1.0.7\", \"strings\": {\"CompanyName\": \"Kestrel Type\", "),
              std::string::npos)
        << List(o.out, true);
    // The package follows the new image whole.
    EXPECT_EQ(package::trailer::ReadDirectory([&] { return std::make_unique<package::test::MemoryFile>(installer); })
                  .size(),
              3u);
}

TEST_F(PackBranding, AFileOfAnotherFormatOrSizeIsRefusedBeforeAnythingIsWritten) {
    // This is the path that Options gives as the output, so a case that was taken would overwrite
    // it.
    const std::string old = Put("Setup.exe", "an older installer");
    struct Case {
        std::function<void(CreateOptions&)> set;
        std::string why;
    } cases[] = {
        {[&](CreateOptions& o) { o.header = Put("header.png", Png); }, "header.png is no JPEG, GIF or BMP picture"},
        {[&](CreateOptions& o) { o.side = Put("side.jpg", Jpeg(200, 300)); },
         "side.jpg is 200 x 300 pixels; the side picture must be 132 x 250"},
        {[&](CreateOptions& o) { o.linkPicture = Put("link.gif", Gif(152, 18)); },
         "link.gif is 152 x 18 pixels; the vendor link's picture must be 153 x 18"},
        {[&](CreateOptions& o) { o.icon = Put("logo.ico", Png); }, "logo.ico is no icon: "},
        {[&](CreateOptions& o) { o.icon = (files_.root() / "missing.ico").string(); }, "missing.ico"},
        {[&](CreateOptions& o) {
             // A vendor text makes Create rewrite the resources, which brings the stub's layout
             // into play; without branding the stub would be used as it is.
             o.vendor = "Kestrel";
             std::string plain = FixtureStub();
             le::Set(plain, 0x58 + 96 + 20, 0, 4);  // no resource directory
             o.stub = Put("plain.exe", plain);
         },
         "plain.exe cannot take the vendor's resources: it has no resource section"},
        {[&](CreateOptions& o) {
             o.vendor = "Kestrel";
             o.stub = Put("appended.exe", FixtureStub() + "old package");
         },
         "appended.exe cannot take the vendor's resources: bytes follow its last section"},
    };
    for (const Case& c : cases) {
        CreateOptions o = Options();
        c.set(o);
        // Only the text is compared, not the number as in Refusal, so the missing icon file may
        // fail with a number of its own.
        try {
            Create(o, report_, warnings_);
            ADD_FAILURE() << "taken: " << c.why;
        } catch (const Failure& failure) {
            EXPECT_NE(failure.description.find(c.why), std::string::npos) << failure.description;
        }
        // After each refusal the older installer must be untouched and no temporary file may lie
        // beside it.
        EXPECT_EQ(Get(old), "an older installer");
        EXPECT_FALSE(std::filesystem::exists(old + ".typloom-pack.tmp"));
    }
}

}  // namespace
}  // namespace typloom::pack
