/*
 * Parses the arguments into a Command, runs the one it names and turns the outcome into an exit
 * code. Results go to standard output, errors and warnings to standard error. The code is 0 for
 * success, 2 for a command line that could not be used and 1 for a failure while running.
 */
#include <iostream>
#include <string>
#include <vector>

#include "pack/arguments.h"
#include "pack/command_line.h"
#include "pack/commands.h"
#include "interfaces/failure.h"

int main(int argc, char** argv) {
    using typloom::pack::Command;
    std::vector<std::string> args = typloom::pack::Arguments(argc, argv);
    Command command = typloom::pack::ParseCommandLine(args);
    try {
        switch (command.what) {
            case Command::Kind::Usage:
                std::cerr << "typloom-pack: " << command.error << "\nRun 'typloom-pack --help' for usage.\n";
                return 2;
            case Command::Kind::Help:
                std::cout << typloom::pack::HelpText();
                return 0;
            case Command::Kind::Version:
                std::cout << typloom::pack::VersionText();
                return 0;
            case Command::Kind::Create:
                // A null pointer means no progress lines, so output redirected to a file does not
                // collect them.
                typloom::pack::Create(command.create, std::cout, std::cerr,
                                      typloom::pack::ErrorsGoToTerminal() ? &std::cerr : nullptr);
                return 0;
            case Command::Kind::List:
                typloom::pack::List(command.installer, std::cout, command.json);
                return 0;
            case Command::Kind::Manifest:
                typloom::pack::Manifest(command.manifest, std::cout);
                return 0;
        }
    } catch (const typloom::Failure& failure) {
        std::cerr << "typloom-pack: " << failure.description << '\n';
        return 1;
    } catch (const std::exception& error) {  // out of memory, mostly
        std::cerr << "typloom-pack: " << error.what() << '\n';
        return 1;
    }
    // Reached only when the kind matches none of the cases, and then counts as a failure.
    return 1;
}
