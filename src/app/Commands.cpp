/*
 * Checks a command's arguments against its option table, builds its usage and help texts, and runs
 * it so that any thrown std::exception becomes one failure line. ParseArguments fills
 * TArguments::Given. The readers Text, WholeNumber and Number convert a value only when asked, and
 * throw EUsage on text that does not convert. RunCommand looks for --help before parsing, so help
 * never needs valid arguments. HelpText, ProgramPath and WindowsProgramPath work out file and
 * program locations from the path of the running executable.
 */
#include "Commands.h"

#include "uCommandSupport.h"
#include "uFileLocations.h"
#include "uFormats.h"
#include "uIniFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace corvadel {

namespace {

// Searches the command's table for an exact, case-sensitive name match and returns null for an
// unknown name, which ParseArguments reports as an unknown option.
const TOption *FindOption(const TCommand &command, const std::string &name)
{
    for (const TOption &option : command.Options)
        if (name == option.Name)
            return &option;
    return nullptr;
}

std::string SeeHelp(const TCommand &command)
{
    return std::string(" (see corvadel ") + command.Name + " --help)";
}

} // namespace

// Matches names exactly, so "Draw" finds nothing and main treats it as a file name instead.
const TCommand *FindCommand(const std::string &name)
{
    for (const TCommand &command : Commands())
        if (name == command.Name)
            return &command;
    return nullptr;
}

std::string CommandNames()
{
    std::string names;
    const auto &commands = Commands();
    // The separator is empty before the first name, " and " before the last and ", " otherwise;
    // with the names calc, draw and convert this gives "calc, draw and convert", and with a single
    // name just that name.
    for (size_t i = 0; i < commands.size(); ++i)
        names += std::string(i == 0 ? "" : i + 1 == commands.size() ? " and " : ", ") + commands[i].Name;
    return names;
}

// A given switch is stored with an empty value, so it also yields "" here; only Has tells a given
// switch from an absent one.
std::string TArguments::Text(const std::string &option, const std::string &absent) const
{
    const auto given = Given.find(option);
    return given == Given.end() ? absent : given->second;
}

int TArguments::WholeNumber(const std::string &option, int absent) const
{
    // An absent option returns the default without conversion, so a default never has to be valid
    // text.
    if (!Has(option))
        return absent;
    const std::string text = Text(option);
    try {
        return StrToInt(text);
    } catch (const EConvertError &) {
        throw EUsage(option + ": '" + text + "' is not a whole number");
    }
}

double TArguments::Number(const std::string &option, double absent) const
{
    if (!Has(option))
        return absent;
    const std::string text = Text(option);
    double value = 0;
    try {
        value = StrToFloat(text);
    } catch (const EConvertError &) {
        throw EUsage(option + ": '" + text + "' is not a number");
    }
    // StrToFloat may accept text for infinity or NaN, so the value is checked as well as the
    // conversion.
    if (!std::isfinite(value))
        throw EUsage(option + ": '" + text + "' is not a finite number");
    return value;
}

// A single pass in which each argument is either the operand, an option, or the value just
// consumed by the option before it; required options are checked only after the pass.
TArguments ParseArguments(const TCommand &command, const std::vector<std::string> &args)
{
    TArguments parsed;
    bool operandGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // An argument shorter than two characters or not starting with '-' is the operand, so a
        // lone "-" counts as an operand and "-5" on its own is looked up as an option.
        if (arg.size() < 2 || arg[0] != '-') {
            if (operandGiven)
                throw EUsage(
                    "only one " + std::string(command.Operand) + " can be given, and '" + arg + "' is a second one");
            parsed.Operand = arg;
            operandGiven = true;
            continue;
        }
        const TOption *option = FindOption(command, arg);
        if (!option)
            throw EUsage("unknown option " + arg + SeeHelp(command));
        // Given is a map, so a repeat would silently overwrite the first value; refusing it keeps
        // each option to one value.
        if (parsed.Has(arg))
            throw EUsage(arg + " is given twice");
        std::string value;
        if (option->Value) {
            // A value is missing when the option comes last or is followed by another option name;
            // "--sequence -o out.png" fails, while "--rotation -30" takes -30 because "-30" is no
            // option name.
            if (i + 1 == args.size() || FindOption(command, args[i + 1]))
                throw EUsage(arg + ": the value " + option->Value + " is missing");
            value = args[++i];
        }
        parsed.Given[arg] = value;
    }
    if (!operandGiven)
        throw EUsage(std::string(command.Operand) + " is missing" + SeeHelp(command));
    // Checked in table order, so the error names the first required option that is absent.
    for (const TOption &option : command.Options)
        if (option.Required && !parsed.Has(option.Name))
            throw EUsage(std::string(option.Name) + " " + option.Value + " is missing");
    return parsed;
}

std::string CommandUsage(const TCommand &command)
{
    // Required options are shown bare and the rest in brackets, so a command whose -o is required
    // reads like "corvadel draw FILE [--sequence N] -o OUT.png".
    std::string usage = std::string("corvadel ") + command.Name + " " + command.Operand;
    for (const TOption &option : command.Options) {
        const std::string text = std::string(option.Name) + (option.Value ? std::string(" ") + option.Value : "");
        usage += option.Required ? " " + text : " [" + text + "]";
    }
    return usage;
}

std::string CommandHelp(const TCommand &command)
{
    std::string summary = command.Summary;
    // Capitalises the first letter of the lower-case summary and adds a full stop after it, so the
    // summary reads as a sentence in the help text.
    summary[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(summary[0])));
    std::string text = "Usage: " + CommandUsage(command) + "\n\n" + summary + ".\n\nOptions:\n";
    const auto line = [](const std::string &name, const std::string &help) {
        // Help starts at column 22 after a two-space indent; "--sequence N" (12 characters) gets 8
        // spaces of padding, while a name of 20 characters or more puts its help on the next line,
        // indented 22 spaces.
        constexpr size_t Column = 22;
        return "  " + name
            + (name.size() + 2 < Column ? std::string(Column - name.size() - 2, ' ') : "\n" + std::string(Column, ' '))
            + help + "\n";
    };
    for (const TOption &option : command.Options)
        text += line(std::string(option.Name) + (option.Value ? std::string(" ") + option.Value : ""), option.Help);
    return text + line("--help", "show this text");
}

bool AsksForHelp(const std::vector<std::string> &args)
{
    // --help counts anywhere in the arguments, even where it would be an option's value.
    return std::find(args.begin(), args.end(), "--help") != args.end();
}

int RunCommand(const TCommand &command, const std::vector<std::string> &args)
{
    // Help is printed before parsing, so `corvadel draw --help` works without an operand or the
    // required options.
    if (AsksForHelp(args)) {
        std::printf("%s", CommandHelp(command).c_str());
        return 0;
    }
    try {
        return command.Run(ParseArguments(command, args));
    } catch (const std::exception &error) {
        // Every std::exception, whether from parsing or from the command itself, becomes
        // FailLine's result with the command's name and the message.
        return FailLine(command.Name, error.what());
    }
}

std::string HelpText()
{
    std::string text = "Usage: corvadel [FILE]\n"
                       "       corvadel COMMAND [ARGUMENTS]\n\n"
                       "Without a command the desktop program starts and opens FILE when one is given.\n\n"
                       "Options:\n"
                       "  --help      show this text\n"
                       "  --version   show the version\n";
    // The commands heading appears only when the table has at least one entry, so an empty table
    // leaves no dangling heading.
    if (!Commands().empty())
        text += "\nCommands (headless, no display needed; corvadel COMMAND --help shows a command's options):\n";
    for (const TCommand &command : Commands())
        text += "  " + CommandUsage(command) + "\n      " + command.Summary + "\n";
    text += "\nExit status: 0 done; 1 calc, report, study: a sequence could not be calculated (the error listing is "
            "printed);\n"
            "2 a wrong argument or a file that cannot be read or written (one line on stderr).\n";
    // The catalogue and settings locations are resolved from the running executable, and the text
    // reports a missing catalogue or an unwritten settings file.
    const TFileLocations where = LocateFiles(RunningProgramPath());
    text += "\nFiles (beside the executable first, then the installed or the user's folder):\n"
            "  catalogue  "
        + where.Catalogue + (where.CatalogueFound ? "" : " (not found)")
        + "\n"
          "  settings   "
        + where.Settings + (FileExists(where.Settings) ? "" : " (not yet written; defaults apply)") + "\n";
    return text;
}

// From any program other than the windows program this returns its own path. The windows program
// answers with the sibling command if one lies beside it, and otherwise with the command reached
// through the relative folder CORVADEL_PROGRAM_FROM_WINDOWS_PROGRAM, normalised.
std::string ProgramPath()
{
    const std::filesystem::path running = RunningProgramPath();
    if (running.filename() != CORVADEL_WINDOWS_PROGRAM)
        return running.string();
    // The windows program answers for the command the user typed: its
    // settings and catalogue are found from there.
    const std::filesystem::path folder = running.parent_path();
    if (FileExists((folder / CORVADEL_PROGRAM).string()))
        return (folder / CORVADEL_PROGRAM).string();
    return (folder / CORVADEL_PROGRAM_FROM_WINDOWS_PROGRAM / CORVADEL_PROGRAM).lexically_normal().string();
}

// Mirrors ProgramPath: the windows program beside the running one if it exists, otherwise the
// normalised path through CORVADEL_WINDOWS_PROGRAM_FROM_PROGRAM.
std::string WindowsProgramPath()
{
    const std::filesystem::path folder = std::filesystem::path(RunningProgramPath()).parent_path();
    if (FileExists((folder / CORVADEL_WINDOWS_PROGRAM).string()))
        return (folder / CORVADEL_WINDOWS_PROGRAM).string();
    return (folder / CORVADEL_WINDOWS_PROGRAM_FROM_PROGRAM / CORVADEL_WINDOWS_PROGRAM).lexically_normal().string();
}

} // namespace corvadel
