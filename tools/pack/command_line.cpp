/*
 * Turns the program's arguments into a Command, and holds the help and version texts.
 * ParseCommandLine first looks for help and version requests, then hands the words after the
 * command's name to ParseCreate or ParseManifest, or reads those of list itself. A usage error is
 * not thrown but returned as a Command whose error is set, so a caller must look at error before
 * it uses the rest. Only the form of the words is checked here; no file is opened.
 */
#include "pack/command_line.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "pack/package_writer.h"
#include "package/branding.h"
#include "package/package_id.h"

namespace typloom::pack {
namespace {

// The delimiter "help" is needed because the text itself holds a closing parenthesis followed by a
// quote, as in "(TrueType)", which would end a plain raw string. The limits quoted in it, such as
// the 64 characters of an identity, are typed out and not taken from the constants that
// ParseCreate checks with, so a change to one needs a change to the other.
constexpr char Help[] = R"help(typloom-pack: builds Typloom font installers and lists what they carry.

Usage:
  typloom-pack create --stub typloom.exe --out Installer.exe --title TITLE
                      [--id ID] [--readme FILE] [--license FILE]
                      [--url URL --url-title TEXT]
                      [--vendor NAME] [--product NAME] [--version X.Y.Z[.W]]
                      [--copyright TEXT] [--icon FILE.ico] [--header FILE]
                      [--side FILE] [--link-picture FILE]
                      FONT [--as NAME]... [-- FONT...]
  typloom-pack list [--json] Installer.exe
  typloom-pack manifest Installer.exe --url URL [--out DIR]
  typloom-pack --help
  typloom-pack --version

Examples:
  typloom-pack create --stub typloom.exe --out Setup.exe \
      --title "Prontel Sans" ProntelSans.ttf
  typloom-pack create --stub typloom.exe --out Setup.exe \
      --title "Prontel Sans" --id Prontel.Sans \
      --license license.txt --readme readme.txt \
      --url https://www.prontel.example/ --url-title Prontel \
      --vendor Prontel --product "Prontel Sans" --version 2.1.0 \
      --copyright "(c) 2026 Prontel" --icon prontel.ico \
      --header header.jpg --side side.jpg --link-picture link.gif \
      ProntelSans.ttf ProntelSans-Bold.ttf
  typloom-pack list Setup.exe
  typloom-pack manifest Setup.exe \
      --url https://downloads.prontel.example/Setup.exe --out winget

create  writes the stub's bytes, then the package: the descriptor kernbox.dat,
        the licence, the readme and the fonts. Each file is packaged byte for
        byte under its base name, which must be printable ASCII; --as NAME
        right after a font gives that font's entry another name (a name of at
        most 40 bytes, say, for a file whose name is longer), which also tells
        its kind. --as comes before --, after which every word is a font.
        Texts: the title, the readme and the licence may be in any language. A
        text in UTF-8 that holds characters outside ASCII is written behind the
        UTF-8 byte order mark, from which the installer knows it is UTF-8 (so
        /E gives such a readme or licence back with the mark); an ASCII text, or
        one that has the mark already, is written as given; a text that is not
        UTF-8 is written as given and read in the ANSI code page.
        Fonts: the entries whose name ends in TTF (TrueType fonts), .OTF
        (OpenType fonts) or .TTC or .OTC (font collections), case ignored. Each
        font is registered under its own full name from its name table, in any
        script: "<full name> (TrueType)", or "(OpenType)" for PostScript
        outlines; a collection under its fonts' full names joined by " & ". A
        package without fonts is built, with a warning.
        --url and --url-title go together; without them both fields are empty.
        --url is an http:// or https:// address without blanks or quotes.
        Branding: --url is the address the wizard's vendor link opens, and
        --url-title its text while the link picture is the installer's own;
        --vendor NAME names the vendor in the wizard's caption and failure
        texts. --vendor (the company), --product NAME (default: the title),
        --version X.Y.Z[.W] and --copyright TEXT make the installer's version
        record, which Explorer shows; without any of them the stub's stays.
        --icon FILE.ico is the installer's icon (PNG or BMP images); --header,
        --side and --link-picture are the wizard's pictures, each a JPEG, GIF
        or BMP of the size of the installer's own (header 309 x 38, side 132 x
        250, link 153 x 18 pixels). They go into the stub's resource section,
        which is rewritten only when a branding option is given.
        --id gives the package's identity (1 to 64 ASCII letters, digits, '.',
        '-' or '_'), under which the installer records the fonts it installed:
        choose it once and keep it for every version of the package. Without it
        the installer derives one from the title and the fonts' file names, and
        a new title or font name makes a new identity.
        Nothing is written when anything is refused: a name over 40 bytes, a
        name outside printable ASCII or that is not a bare file name (folders,
        drives, CR, LF, characters Windows file names cannot hold, device
        names), two entries whose names differ only in case or trailing dots and
        blanks, a name kernbox.dat, a readme NOREADME or a licence NOLICENSE, a
        readme or licence named as a font (ending in TTF, .OTF, .TTC or .OTC),
        an empty title (or one of blanks only), a title or field holding a
        double quote, CR or LF, more than 32767 entries, a file over 2147483647
        bytes, an unreadable input, an --out that is one of the inputs, a stub
        that is signed already, a font whose full names the installer cannot
        read (an .otf that is no OpenType font, a .ttc or .otc that is no
        collection, a damaged font), a font without outlines Windows can draw
        (no glyf, CFF or CFF2 table: colour bitmaps alone), or two fonts that
        would be registered under one value name, a picture of another format
        or size, a file that is no icon, or a stub whose resource section is not
        its last but for .reloc (when branding is given). Sizes are checked
        from the files' lengths before anything is read; inputs are copied in
        pieces, and on a terminal an input over 50 MiB shows a progress line on
        stderr. The output is written under a temporary name next to --out and
        renamed into place at the end.
list    prints one line per entry as the installer reads it: number, name
        (quoted, control bytes as \xNN), size, kind (TrueType font, OpenType
        font, font collection, not a font) and, for every font, the registry
        value name it will be installed under; or why the installer could not
        read its directory of entries. Then a line "identity", a tab and the
        package's identity: the one stored, or "derived: " and the one the
        installer derives. Also the title, the licence's and the readme's
        entries (or none), the web address and link title, the branding, the
        version record read from the installer's resources ("record" lines),
        and the SHA-256 of the whole file; --json gives it all as one JSON
        object. It fails (exit 1), after the list, when a font or the
        descriptor cannot be read, and says "no Typloom package is appended to
        FILE", or that the package ends before its last entry (the file is
        truncated: N of M bytes).
manifest  writes a winget manifest of the installer (manifest version 1.10.0)
        into DIR, the current folder by default: ID.yaml, ID.installer.yaml
        and ID.locale.en-US.yaml, ID being the package's identity. winget
        downloads the installer from --url (https) and checks its SHA-256; it
        installs for all users (/ALLUSERS) or one (/CURRENTUSER), quietly
        (/QUIET), and knows the package installed by its Apps & features entry
        Typloom.ID. The texts come from the installer: the title, the vendor
        (or the build's), the version and the licence's first line
        ("Proprietary" when there is no licence). Nothing is written when
        anything is refused: an installer without an identity of winget's form
        Publisher.Name (create --id gives one) or without a version (create
        --version), an address that is not https, or a text that winget would
        not take (a vendor of one character, say).
--version  prints the program's version, which the stub of the same build has.

Exit codes of typloom-pack: 0 done, 1 refused or failed, 2 usage error.

The installer (Setup.exe, say):
  Setup.exe           the wizard
  Setup.exe /E        extracts the packaged files next to the executable
  Setup.exe /I        installs without the wizard
  Setup.exe /U        removes the fonts this package installed
  Setup.exe /?        lists the options
  Setup.exe /QUIET    installs with nothing shown and nothing asked, for
                      deployment tools; /QUIET /U removes. /NORESTART, /KEEP,
                      /LOG=path, /ALLUSERS and /CURRENTUSER: see the README's
                      section "Deployment".

Exit codes of the installer:
  0     the run did its job
  1     it failed: the "This Typloom contains no fonts." report (a package it
        cannot load), /E when a file could not be copied, a failed /I or /U, or
        a "Typloom" box saying that the installer itself failed
  3010  the run did its job, and the fonts need a restart that was not asked for
  1618  another run was installing or removing fonts in the same place and did
        not end in time; nothing was done
  1639  the command line is invalid; nothing was done
)help";

// The kind keeps its default value here, so it says nothing about which command was meant.
Command Usage(std::string error) {
    Command command;
    command.error = std::move(error);
    return command;
}

bool IsHelp(std::string_view arg) {
    return arg == "--help" || arg == "-h";
}

bool IsVersion(std::string_view arg) {
    return arg == "--version";
}

Command Only(Command::Kind what) {
    Command command;
    command.what = what;
    return command;
}

Command ParseCreate(std::span<const std::string> args) {
    Command command;
    command.what = Command::Kind::Create;
    CreateOptions& o = command.create;
    // Kept apart from the options because the fields they end in are plain strings, where a
    // missing option could not be told from one given as an empty text.
    std::optional<std::string> stub, out, title;
    // Ties each option's name to the place its value goes. The empty optional also serves as the
    // mark that the option has not been seen yet, so a new option that takes one value needs only
    // a row here and a field to point at.
    struct Option {
        std::string_view name;
        std::optional<std::string>* value;
    } options[] = {{"--stub", &stub},           {"--out", &out},           {"--title", &title},
                   {"--readme", &o.readme},     {"--license", &o.license}, {"--url", &o.url},
                   {"--url-title", &o.urlTitle}, {"--id", &o.id},        {"--vendor", &o.vendor},
                   {"--product", &o.product},   {"--version", &o.version}, {"--copyright", &o.copyright},
                   {"--icon", &o.icon},         {"--header", &o.header},   {"--side", &o.side},
                   {"--link-picture", &o.linkPicture}};
    bool optionsEnded = false;
    bool fontJustNamed = false;  // --as may come next
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Reads the mark and clears it in one step, so that only the word directly after a font
        // finds it set. In "a.ttf --title T --as B.ttf" the option --title has cleared it, and
        // --as is refused.
        const bool followsFont = std::exchange(fontJustNamed, false);
        // An empty word and a lone "-" count as fonts too. A font whose name begins with a dash
        // can only be given after "--", since before it the word would be looked up as an option.
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            o.fonts.push_back(arg);
            fontJustNamed = true;
            continue;
        }
        if (arg == "--") {
            // From here on every word is a font, even "--as" or a second "--".
            optionsEnded = true;
            continue;
        }
        if (arg == "--as") {
            // Also refuses a second --as for one font: the first one left the mark cleared, so a
            // name cannot be replaced unnoticed.
            if (!followsFont) return Usage("--as NAME comes right after the font it names");
            if (i + 1 == args.size()) return Usage("--as needs a value");
            // Names are kept by the font's index, so fonts without --as need no entry. For "a.ttf
            // b.ttf --as B.ttf" two fonts are in the list when --as is met, and the name goes
            // under index 1. The increment also steps over the name, which would otherwise be read
            // as a font.
            o.fontEntryNames[o.fonts.size() - 1] = args[++i];
            continue;
        }
        auto option = std::find_if(std::begin(options), std::end(options),
                                   [&](const Option& known) { return known.name == arg; });
        // Tested before the iterator is used, as the end of the table points at no option.
        if (option == std::end(options)) return Usage("unknown option " + arg);
        // An option given again is refused, not overwritten, so that neither value is dropped in
        // silence.
        if (*option->value) return Usage(arg + " is given twice");
        // The next word is the value whatever it looks like: "--title --out" sets the title to
        // "--out". Only the end of the words counts as a missing value.
        if (i + 1 == args.size()) return Usage(arg + " needs a value");
        *option->value = args[++i];
    }
    // The checks below run after all words are read, so the options may come in any order. The
    // first check that fails is the one reported. A list without fonts is accepted here.
    if (!stub) return Usage("create needs --stub");
    if (!out) return Usage("create needs --out");
    if (!title) return Usage("create needs --title");
    // Refuses the one without the other; both or neither pass.
    if (o.url.has_value() != o.urlTitle.has_value()) return Usage("--url and --url-title go together");
    // The value is tested only when the option was given, since leaving it out is allowed. Shown
    // prepares the refused text for the message.
    if (o.id && !package::IsPackageId(*o.id))
        return Usage("--id " + Shown(*o.id) + " is no package identity: 1 to " +
                     std::to_string(package::MaxPackageIdLength) +
                     " ASCII letters, digits, '.', '-' or '_', and not \".\" or \"..\" alone");
    // The pairs hold pointers to the optionals, so *text asks whether the option was given and
    // **text is its value. Texts that were not given are passed over.
    for (const auto& [name, text] : {std::pair{"--vendor", &o.vendor}, std::pair{"--product", &o.product},
                                      std::pair{"--copyright", &o.copyright}})
        if (*text && !package::IsBrandingText(**text))
            return Usage(std::string(name) + " " + Shown(**text) + " is no text an installer shows: 1 to " +
                         std::to_string(package::MaxBrandingTextLength) +
                         " bytes of UTF-8, not blanks only, without control characters");
    if (o.version && !package::IsVersionText(*o.version))
        return Usage("--version " + Shown(*o.version) +
                     " is no version: X.Y.Z or X.Y.Z.W, numbers of 0 to 65535 without leading zeros");
    // The required three are known to be present by now, so taking their values cannot fail.
    o.stub = *stub;
    o.out = *out;
    o.title = *title;
    return command;
}

// Options and the installer may stand in any order. The words are gathered first and counted at
// the end, so no installer and two installers give the same message.
Command ParseManifest(std::span<const std::string> args) {
    Command command;
    command.what = Command::Kind::Manifest;
    std::optional<std::string> url, out;
    std::vector<std::string> installers;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg != "--url" && arg != "--out") {
            // Only a word with two dashes is taken for a mistyped option; one with a single dash
            // is a file name here, unlike in create.
            if (arg.starts_with("--")) return Usage("unknown option " + arg);
            installers.push_back(arg);
            continue;
        }
        // A reference, so that the checks and the assignment below work on the chosen option
        // itself: a copy would lose the value and never notice a repeated option.
        std::optional<std::string>& value = arg == "--url" ? url : out;
        if (value) return Usage(arg + " is given twice");
        if (i + 1 == args.size()) return Usage(arg + " needs a value");
        value = args[++i];
    }
    if (installers.size() != 1) return Usage("manifest takes one installer");
    if (!url) return Usage("manifest needs --url, the address the installer is downloaded from");
    command.manifest.installer = installers[0];
    command.manifest.url = *url;
    // Without --out the field keeps the default it was made with.
    if (out) command.manifest.out = *out;
    return command;
}

}  // namespace

Command ParseCommandLine(std::span<const std::string> args) {
    // Words after "--" are fonts, so a font named "--help" or "--version" there asks for nothing.
    // When there is no "--" the search covers all words.
    auto end = std::find(args.begin(), args.end(), "--");
    // Help comes before every other check, so it is shown even when the rest of the line is wrong.
    // It is also found where a value would stand: "create --title -h" shows the help and does not
    // make a title of "-h".
    if (std::any_of(args.begin(), end, IsHelp)) return Only(Command::Kind::Help);
    // After create, --version gives the installer's version.
    if ((args.empty() || args[0] != "create") && std::any_of(args.begin(), end, IsVersion))
        return Only(Command::Kind::Version);
    // Comes after the two searches, which find nothing in an empty list; the tests of args[0]
    // below rely on it.
    if (args.empty()) return Usage("no command given");
    // The command's own name is cut off, so the parsers' indexes start at the first word after it.
    if (args[0] == "create") return ParseCreate(args.subspan(1));
    if (args[0] == "manifest") return ParseManifest(args.subspan(1));
    if (args[0] == "list") {
        Command list;
        list.what = Command::Kind::List;
        std::vector<std::string> installers;
        for (const std::string& arg : args.subspan(1)) {
            // May be repeated without effect. Every other word counts as an installer, so a
            // mistyped "--jsn Setup.exe" makes two and is refused by the count below.
            if (arg == "--json")
                list.json = true;
            else
                installers.push_back(arg);
        }
        if (installers.size() != 1) return Usage("list takes one installer");
        list.installer = installers[0];
        return list;
    }
    return Usage("unknown command " + args[0]);
}

std::string_view HelpText() {
    // The view points into the constant array, so it stays valid for the whole run of the program.
    return Help;
}

std::string VersionText() {
    // The first part is made a std::string so that the plus signs join texts; two plain literals
    // cannot be added.
    return std::string("typloom-pack ") + TYPLOOM_PROGRAM_VERSION + "\n";
}

}  // namespace typloom::pack
