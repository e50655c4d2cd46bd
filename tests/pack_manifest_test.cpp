/*
 * Checks how a description of a font package becomes the three winget manifest files, and what is
 * refused on the way. Example supplies a package that is accepted, and the tests change fields of
 * a copy, so a different result comes from the change. One test pins the full text of the files,
 * while others search for single lines or parts of a message. The helpers that judge identifiers,
 * derive the licence and description and quote YAML have tables of their own, and the last test
 * covers parsing of the manifest command.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonts/apps_entry.h"
#include "pack/command_line.h"
#include "pack/manifest.h"
#include "pack/package_writer.h"
#include "interfaces/failure.h"
#include "failure_of.h"

namespace typloom::pack {
namespace {

WingetPackage Example() {
    WingetPackage p;
    p.identifier = "Prontel.SampleFonts";
    p.version = "1.2.0";
    p.url = "https://downloads.prontel.example/Setup.exe";
    // 64 hex digits, with letters in lower case on purpose: the expected manifest has them in
    // upper case, so the conversion is tested too.
    p.sha256 = std::string(32, 'a') + std::string(32, '0');
    p.title = "Prontel Sample Fonts";
    p.publisher = "Prontel";
    // Derived by the function from the fonts code rather than typed in; the expected text spells
    // the result out as Typloom.Prontel.SampleFonts.
    p.productCode = fonts::AppsEntryName(p.identifier);
    p.license = "SIL Open Font License, Version 1.1";
    // The title already contains "Fonts", so the description equals it and no word is added.
    p.shortDescription = ShortDescriptionField(p.title);
    return p;
}

// The order of the files is part of what is tested: version, installer, locale. Other tests pick
// them by index, [1] for the installer and [2] for the locale.
TEST(PackManifest, TheThreeFilesOfTheExample) {
    // These two lines open the body of each of the three files, right after the schema comment and
    // a blank line.
    const std::string head = "PackageIdentifier: \"Prontel.SampleFonts\"\nPackageVersion: \"1.2.0\"\n";
    const std::string sha = "InstallerSha256: \"" + std::string(32, 'A') + std::string(32, '0') + "\"\n";
    const std::vector<ManifestFile> files = WingetManifest(Example());
    // Must stop the test on failure, as the lines below index the vector without a check.
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0], (ManifestFile{"Prontel.SampleFonts.yaml",
                                      "# yaml-language-server: $schema=https://aka.ms/"
                                      "winget-manifest.version.1.10.0.schema.json\n\n" +
                                          head + "DefaultLocale: en-US\n" +
                                          "ManifestType: version\nManifestVersion: 1.10.0\n"}));
    // The same address and hash appear twice, once for each scope, and the entries differ in scope
    // and in the Custom switch that selects it. Indentation carries meaning in YAML: the two
    // blanks before the hash line come from the end of the literal before it, not from sha.
    EXPECT_EQ(files[1], (ManifestFile{"Prontel.SampleFonts.installer.yaml",
                                      "# yaml-language-server: $schema=https://aka.ms/"
                                      "winget-manifest.installer.1.10.0.schema.json\n\n" +
                                          head +
                                          "InstallerType: exe\n"
                                          "InstallerSwitches:\n"
                                          "  Silent: /QUIET\n"
                                          "  SilentWithProgress: /QUIET\n"
                                          "  Log: /LOG=\"<LOGPATH>\"\n"
                                          "ExpectedReturnCodes:\n"
                                          "- InstallerReturnCode: 3010\n  ReturnResponse: rebootRequiredToFinish\n"
                                          "- InstallerReturnCode: 1639\n  ReturnResponse: invalidParameter\n"
                                          "- InstallerReturnCode: 1618\n  ReturnResponse: installInProgress\n"
                                          "UpgradeBehavior: install\n"
                                          "AppsAndFeaturesEntries:\n"
                                          "- DisplayName: \"Prontel Sample Fonts\"\n"
                                          "  Publisher: \"Prontel\"\n"
                                          "  DisplayVersion: \"1.2.0\"\n"
                                          "  ProductCode: \"Typloom.Prontel.SampleFonts\"\n"
                                          "Installers:\n"
                                          "- Architecture: x86\n  Scope: machine\n"
                                          "  InstallerUrl: \"https://downloads.prontel.example/Setup.exe\"\n  " +
                                          sha + "  InstallerSwitches:\n    Custom: /ALLUSERS\n" +
                                          "- Architecture: x86\n  Scope: user\n"
                                          "  InstallerUrl: \"https://downloads.prontel.example/Setup.exe\"\n  " +
                                          sha + "  InstallerSwitches:\n    Custom: /CURRENTUSER\n" +
                                          "ManifestType: installer\nManifestVersion: 1.10.0\n"}));
    EXPECT_EQ(files[2], (ManifestFile{"Prontel.SampleFonts.locale.en-US.yaml",
                                      "# yaml-language-server: $schema=https://aka.ms/"
                                      "winget-manifest.defaultLocale.1.10.0.schema.json\n\n" +
                                          head +
                                          "PackageLocale: en-US\n"
                                          "Publisher: \"Prontel\"\n"
                                          "PackageName: \"Prontel Sample Fonts\"\n"
                                          "License: \"SIL Open Font License, Version 1.1\"\n"
                                          "ShortDescription: \"Prontel Sample Fonts\"\n"
                                          "ManifestType: defaultLocale\nManifestVersion: 1.10.0\n"}));
}

// The entry names the title as the installer writes it; the package's name is trimmed.
TEST(PackManifest, OptionalFieldsAreWrittenWhenWingetTakesThemAndTheNameIsTrimmed) {
    // The leading blanks of the title must survive in the installer file's DisplayName but not in
    // the locale file's PackageName.
    WingetPackage p = Example();
    p.title = "  Prontel Sans";
    p.publisherUrl = "https://www.prontel.example/";
    p.copyright = "\xC2\xA9 2027 Prontel";
    std::string locale = WingetManifest(p)[2].text;
    EXPECT_NE(locale.find("PublisherUrl: \"https://www.prontel.example/\"\n"), std::string::npos);
    EXPECT_NE(locale.find("Copyright: \"\xC2\xA9 2027 Prontel\"\n"), std::string::npos);
    EXPECT_NE(locale.find("PackageName: \"Prontel Sans\"\n"), std::string::npos);
    EXPECT_NE(WingetManifest(p)[1].text.find("- DisplayName: \"  Prontel Sans\"\n"), std::string::npos);
    for (const auto& [url, copyright] : {std::pair{"mailto:fonts@prontel.example", "\xC2\xA9"},
                                         std::pair{"https://www.prontel.example/a b", "(c)"}}) {
        p.publisherUrl = url;
        p.copyright = copyright;
        locale = WingetManifest(p)[2].text;
        EXPECT_EQ(locale.find("PublisherUrl:"), std::string::npos) << url;
        // The pair holds plain character pointers, so one side is made a std::string to compare
        // the text and not the addresses.
        EXPECT_EQ(locale.find("Copyright:") != std::string::npos, std::string(copyright) == "(c)") << copyright;
    }
}

// Each row spoils one field and names a part of the message expected for it. The long address has
// 18 + 2048 = 2066 bytes, over the limit of 2048. The title " X " has three characters as written
// but one when trimmed, so it is reported against 2 to 256, whereas 257 characters are reported
// against 1 to 256.
TEST(PackManifest, WhatWingetWouldRefuseIsRefusedNamingTheFieldAndTheRemedy) {
    struct Case {
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*change)(WingetPackage&);
        std::string said;
    } cases[] = {
        {[](WingetPackage& p) { p.identifier = "ProntelSampleFonts"; },
         "the identity \"ProntelSampleFonts\" is not of winget's form Publisher.Name"},
        {[](WingetPackage& p) { p.identifier = "Prontel..Fonts"; },
         "build the installer with typloom-pack create --id"},
        {[](WingetPackage& p) { p.version.clear(); }, "build it with typloom-pack create --version X.Y.Z"},
        {[](WingetPackage& p) { p.url = "http://downloads.prontel.example/Setup.exe"; }, "is no https address"},
        {[](WingetPackage& p) { p.url = "https://"; }, "is no https address"},
        {[](WingetPackage& p) { p.url = "https://downloads.prontel.example/My Setup.exe"; }, "without blanks"},
        {[](WingetPackage& p) { p.url = "https://downloads.prontel.example/caf\xC3\xA9.exe"; }, "percent-encode"},
        {[](WingetPackage& p) { p.url = "https://a.example/" + std::string(2048, 'x'); }, "at most 2048 bytes"},
        {[](WingetPackage& p) { p.sha256 = "abc"; }, "is not 64 hex digits"},
        {[](WingetPackage& p) { p.title = " X "; }, "the title \"X\" does not fit winget: it takes 2 to 256"},
        {[](WingetPackage& p) { p.title = std::string(257, 'x'); }, "it takes 1 to 256 characters"},
        {[](WingetPackage& p) { p.publisher = "P"; }, "create --vendor NAME"},
        {[](WingetPackage& p) { p.publisher = "Pr\xE9ntel"; }, "characters of UTF-8"},
        {[](WingetPackage& p) { p.license = "no"; }, "the licence \"no\" does not fit winget: it takes 3 to 512"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each row, so one row's bad field cannot cause the next row's refusal.
        WingetPackage p = Example();
        c.change(p);
        // Hands back the Failure itself, so that its number and its description can both be
        // checked.
        const Failure failure = test::ThrownFailure([&] { WingetManifest(p); });
        EXPECT_EQ(failure.number, Refused) << c.said;
        EXPECT_NE(failure.description.find(c.said), std::string::npos) << failure.description;
    }
    // Characters count, not bytes: 256 of them in three bytes each fit.
    WingetPackage wide = Example();
    // Only the title changes; the short description keeps the value Example gave it and cannot be
    // what goes over a limit. The title grows to 256 characters in 768 bytes, and one more letter
    // makes 257.
    wide.title.clear();
    for (int i = 0; i < 256; ++i) wide.title += "\xE6\x9B\xB8";
    EXPECT_NO_THROW(WingetManifest(wide));
    wide.title += "x";
    EXPECT_THROW(WingetManifest(wide), Failure);
}

// An identifier has two to eight parts joined by dots, each of 1 to 32 characters. So "a.b" and
// the eight parts up to h pass, a ninth fails, and a leading, trailing or doubled dot fails
// because it leaves a part empty.
TEST(PackManifest, WingetIdentifiers) {
    const std::pair<std::string, bool> cases[] = {
        {"Prontel.SampleFonts", true},       {"Prontel.Sans.Condensed", true},
        {"a.b", true},                       {"a.b.c.d.e.f.g.h", true},
        {"a.b.c.d.e.f.g.h.i", false},        {"ProntelSampleFonts", false},
        {"Prontel-Sans-08796c1fd96d28bd", false},  {".Prontel", false},
        {"Prontel.", false},                 {"Prontel..Sans", false},
        {std::string(32, 'x') + ".y", true}, {std::string(33, 'x') + ".y", false},
        {"Prontel.Sans Bold", false},        {"Prontel.Sans:Bold", false},
    };
    for (const auto& [id, valid] : cases) EXPECT_EQ(IsWingetIdentifier(id), valid) << id;
}

// The field is the first line that is not blank, with its surrounding blanks cut off. Having no
// licence text gives "Proprietary", which differs from a text that is empty or has blank lines
// alone. The fallback also replaces a line outside winget's 3 to 512 characters, such as "OK" or
// 513 letters. A UTF-8 byte order mark is removed from the result.
TEST(PackManifest, TheLicenceFieldIsItsFirstLineOrSaysWhereItIs) {
    const std::string see = "See the licence shown by the installer";
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, "Proprietary"},
        {"SIL Open Font License, Version 1.1\r\n\r\nCopyright...", "SIL Open Font License, Version 1.1"},
        {"\r\n  \t\r\n  MIT License  \r\nPermission...", "MIT License"},
        {"\xEF\xBB\xBF" "Licence des polices\xC2\xA0: Prontel\r\n", "Licence des polices\xC2\xA0: Prontel"},
        {"Licence \xE9tendue\r\n", see},  // no mark: each machine reads it in its own code page
        {"OK\r\n", see},
        {"\r\n\r\n", see},
        {std::string(513, 'L') + "\r\n", see},
        {"", see},
    };
    for (const auto& [text, field] : cases) EXPECT_EQ(LicenseField(text), field) << text.value_or("none");
}

// " fonts" is added only when the trimmed title does not already contain that word in some case.
// It need not stand at the end or on its own: "Fonts 1.0" and "ProntelFONTS" both count.
TEST(PackManifest, TheShortDescriptionNamesTheFonts) {
    const std::pair<std::string, std::string> cases[] = {
        {"Prontel Sans", "Prontel Sans fonts"},
        {"  Prontel Sample Fonts 1.0", "Prontel Sample Fonts 1.0"},
        {"ProntelFONTS", "ProntelFONTS"},
        {"\xE8\xA6\x8B\xE6\x9C\xAC", "\xE8\xA6\x8B\xE6\x9C\xAC fonts"},
    };
    for (const auto& [title, description] : cases) EXPECT_EQ(ShortDescriptionField(title), description) << title;
}

TEST(PackManifest, YamlStringsQuoteWhatYamlWouldReadOtherwise) {
    // The letter z after the byte escapes is deliberate: a hex escape in C++ takes in as many hex
    // digits as follow, so a letter from a to f there would become part of it.
    const std::pair<std::string, std::string> cases[] = {
        {"Prontel Sans", "\"Prontel Sans\""},
        {"Fonts: #1, - [a] {b} & *c !d %e @f `g", "\"Fonts: #1, - [a] {b} & *c !d %e @f `g\""},
        {"say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
        {"'single'", "\"'single'\""},
        {"caf\xC3\xA9 \xE8\xA6\x8B \xF0\x9F\x98\x80", "\"caf\xC3\xA9 \xE8\xA6\x8B \xF0\x9F\x98\x80\""},
        {"a\tb\x7F", "\"a\\u0009b\\u007F\""},
        // Line breaks to YAML, and characters a YAML stream may not hold.
        {"a\xC2\x85z\xE2\x80\xA8z\xE2\x80\xA9z\xC2\x9Fz", "\"a\\u0085z\\u2028z\\u2029z\\u009Fz\""},
        {"\xEF\xBB\xBFz\xEF\xBF\xBEz", "\"\\uFEFFz\\uFFFEz\""},
        {"", "\"\""},
    };
    for (const auto& [text, yaml] : cases) EXPECT_EQ(YamlString(text), yaml) << text;
}

TEST(PackCommandLine, ManifestTakesOneInstallerAndAnAddressAndAFolder) {
    // The installer stands between the options here and before them in the next call, so its place
    // does not matter. Without --out the folder is the current one, ".".
    Command c = ParseCommandLine(std::vector<std::string>{"manifest", "--url", "https://a.example/S.exe", "S.exe",
                                                          "--out", "winget"});
    ASSERT_EQ(c.what, Command::Kind::Manifest) << c.error;
    EXPECT_EQ(c.manifest.installer, "S.exe");
    EXPECT_EQ(c.manifest.url, "https://a.example/S.exe");
    EXPECT_EQ(c.manifest.out, "winget");
    EXPECT_EQ(ParseCommandLine(std::vector<std::string>{"manifest", "S.exe", "--url", "https://a.example/"})
                  .manifest.out,
              ".");
    // Each wrong line must give the Usage command with exactly this error. --id is an option of
    // create, so manifest reports it as unknown. A second --url is an error rather than a
    // replacement for the first.
    const std::pair<std::vector<std::string>, std::string> wrong[] = {
        {{"manifest", "S.exe"}, "manifest needs --url, the address the installer is downloaded from"},
        {{"manifest", "--url", "https://a.example/"}, "manifest takes one installer"},
        {{"manifest", "A.exe", "B.exe", "--url", "https://a.example/"}, "manifest takes one installer"},
        {{"manifest", "S.exe", "--url"}, "--url needs a value"},
        {{"manifest", "S.exe", "--url", "u", "--url", "v"}, "--url is given twice"},
        {{"manifest", "S.exe", "--url", "u", "--id", "A.B"}, "unknown option --id"},
    };
    for (const auto& [args, error] : wrong) {
        Command command = ParseCommandLine(args);
        EXPECT_EQ(command.what, Command::Kind::Usage) << error;
        EXPECT_EQ(command.error, error);
    }
}

}  // namespace
}  // namespace typloom::pack
