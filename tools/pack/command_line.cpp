#include "pack/command_line.h"

#include <algorithm>
#include <string_view>

#include "pack/package_writer.h"
#include "package/package_id.h"

namespace typloom::pack {
namespace {

Command Usage(std::string error) {
    Command command;
    command.Error = std::move(error);
    return command;
}

bool IsHelp(std::string_view arg) {
    return arg == "--help" || arg == "-h";
}

Command ParseCreate(std::span<const std::string> args) {
    Command command;
    command.What = Command::Kind::Create;
    CreateOptions& o = command.Create;
    std::optional<std::string> stub, out, title;
    struct Option {
        std::string_view name;
        std::optional<std::string>* value;
    } options[] = {{"--stub", &stub},           {"--out", &out},           {"--title", &title},
                   {"--readme", &o.Readme},     {"--license", &o.License}, {"--url", &o.Url},
                   {"--url-title", &o.UrlTitle}, {"--id", &o.Id}};
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            o.Fonts.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        auto option = std::find_if(std::begin(options), std::end(options),
                                   [&](const Option& known) { return known.name == arg; });
        if (option == std::end(options)) return Usage("unknown option " + arg);
        if (*option->value) return Usage(arg + " is given twice");
        if (i + 1 == args.size()) return Usage(arg + " needs a value");
        *option->value = args[++i];
    }
    if (!stub) return Usage("create needs --stub");
    if (!out) return Usage("create needs --out");
    if (!title) return Usage("create needs --title");
    if (o.Url.has_value() != o.UrlTitle.has_value()) return Usage("--url and --url-title go together");
    if (o.Id && !package::IsPackageId(*o.Id))
        return Usage("--id " + Shown(*o.Id) + " is no package identity: 1 to " +
                     std::to_string(package::MaxPackageIdLength) +
                     " ASCII letters, digits, '.', '-' or '_', and not \".\" or \"..\" alone");
    o.Stub = *stub;
    o.Out = *out;
    o.Title = *title;
    return command;
}

}  // namespace

Command ParseCommandLine(std::span<const std::string> args) {
    auto end = std::find(args.begin(), args.end(), "--");
    if (std::any_of(args.begin(), end, IsHelp)) {
        Command help;
        help.What = Command::Kind::Help;
        return help;
    }
    if (args.empty()) return Usage("no command given");
    if (args[0] == "create") return ParseCreate(args.subspan(1));
    if (args[0] == "list") {
        if (args.size() != 2) return Usage("list takes one installer");
        Command list;
        list.What = Command::Kind::List;
        list.Installer = args[1];
        return list;
    }
    return Usage("unknown command " + args[0]);
}

}  // namespace typloom::pack
