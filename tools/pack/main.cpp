#include <iostream>
#include <string>
#include <vector>

#include "pack/command_line.h"
#include "pack/commands.h"
#include "interfaces/failure.h"

namespace {

constexpr char Help[] = R"(typloom-pack: builds Typloom font installers and lists what they carry.

Usage:
  typloom-pack create --stub typloom.exe --out Installer.exe --title TITLE [--id ID]
                      [--readme FILE] [--license FILE] [--url URL --url-title TEXT]
                      [--] FONT...
  typloom-pack list Installer.exe
  typloom-pack --help

create  writes the stub's bytes, then the package: the descriptor kernbox.dat, the
        licence, the readme and the fonts. Each file is packaged under its base name,
        byte for byte; names and texts are taken as the bytes given and the installer
        reads them in the Windows ANSI code page. The installer installs the entries
        whose name ends in TTF (TrueType fonts), .OTF (OpenType fonts) or .TTC or .OTC
        (font collections), case ignored. A package without fonts is built, with a
        warning. --url and --url-title go together; without them both fields are
        empty. --id gives the package's identity (1 to 64 ASCII letters, digits, '.',
        '-' or '_'), under which the installer records the fonts it installed: choose
        it once and keep it for every version of the package. Without it the
        installer derives one from the title and the fonts' file names, and a new
        title or font name makes a new identity. Nothing is written when anything is
        refused: a name over 40 bytes, a name that is not a bare file name (folders,
        drives, CR, LF, characters Windows file names cannot hold, device names), two
        entries whose names differ only in case or trailing dots and blanks, a name
        kernbox.dat, a readme NOREADME or a licence NOLICENSE, a title or field
        holding a double quote, CR or LF, more than 32767 entries, a file over
        2147483647 bytes, an unreadable input, an --out that is one of the inputs, an
        .otf that is no OpenType font or a .ttc or .otc that is no collection, or one
        whose full names the installer cannot read. The output is written under a
        temporary name next to --out and renamed into place at the end.
list    prints one line per entry as the installer reads it: number, name (quoted,
        control bytes as \xNN), size, kind (TrueType font, OpenType font, font
        collection, not a font) and, for OpenType fonts and collections, the registry
        value they will be installed under, which holds their full names; or why the
        installer could not read its directory of entries. Then a line "identity", a
        tab and the package's identity: the one stored, or "derived: " and the one
        the installer derives. It fails (exit 1), after the list, when an OpenType
        font, a collection or the descriptor cannot be read.

Exit codes of typloom-pack: 0 done, 1 refused or failed, 2 usage error.

Exit codes of the installer (typloom.exe):
  1  after its "This Typloom contains no fonts." report (the package cannot be loaded)
  1  after /E when a file could not be copied
  1  after a failed /I
  1  after a "Typloom" box saying that the installer itself failed
  0  otherwise
)";

}  // namespace

int main(int argc, char** argv) {
    using typloom::pack::Command;
    std::vector<std::string> args(argv + 1, argv + argc);
    Command command = typloom::pack::ParseCommandLine(args);
    try {
        switch (command.What) {
            case Command::Kind::Usage:
                std::cerr << "typloom-pack: " << command.Error << "\nRun 'typloom-pack --help' for usage.\n";
                return 2;
            case Command::Kind::Help:
                std::cout << Help;
                return 0;
            case Command::Kind::Create:
                typloom::pack::Create(command.Create, std::cout, std::cerr);
                return 0;
            case Command::Kind::List:
                typloom::pack::List(command.Installer, std::cout);
                return 0;
        }
    } catch (const typloom::Failure& failure) {
        std::cerr << "typloom-pack: " << failure.Description << '\n';
        return 1;
    } catch (const std::exception& error) {  // out of memory, mostly
        std::cerr << "typloom-pack: " << error.what() << '\n';
        return 1;
    }
    return 1;
}
