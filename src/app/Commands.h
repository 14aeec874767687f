// The headless subcommands of the executable.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace corvadel {

// A wrong argument or an input that cannot be used: reported on one line,
// exit status 2.
class EUsage : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class TArguments;

struct TOption {
    const char *Name; // "--sequence", "-o"
    const char *Value; // what follows it, as the usage shows it ("N"); null for a switch
    const char *Help;
    bool Required = false;
};

// The two programs: `corvadel`, which the user types, and the windows
// program it hands the desktop program and the painting commands to.
enum class TProgram { Headless, Windows };

struct TCommand {
    const char *Name;
    const char *Operand; // "FILE"
    const char *Summary; // one line for --help
    std::vector<TOption> Options;
    // Returns the exit status; throws EUsage, or any std::exception whose
    // text names the file and the reason, for exit status 2. Null in the
    // program that does not run the command.
    int (*Run)(const TArguments &arguments);
    // Which program runs it: the headless one needs no Qt at all; the
    // windows program paints text (pictures, PDF pages) with the fonts of a
    // GUI application.
    TProgram Program;
};

// A command's arguments as given: its one operand and the options, each
// with its value ("" for a switch). Reading a value that does not convert
// throws EUsage naming the option and the text.
class TArguments
{
public:
    std::string Operand;

    bool Has(const std::string &option) const { return Given.count(option) != 0; }
    // The option's value, or `absent` when it was not given.
    std::string Text(const std::string &option, const std::string &absent = {}) const;
    int WholeNumber(const std::string &option, int absent) const;
    // A finite number.
    double Number(const std::string &option, double absent) const;

private:
    friend TArguments ParseArguments(const TCommand &command, const std::vector<std::string> &args);
    std::map<std::string, std::string> Given;
};

const std::vector<TCommand> &Commands();
const TCommand *FindCommand(const std::string &name);
// The names of the commands, as "calc, draw and convert".
std::string CommandNames();

// Checks the arguments against the command's options. Throws EUsage.
TArguments ParseArguments(const TCommand &command, const std::vector<std::string> &args);
// "corvadel draw FILE --sequence N [--mode 0|1|2|99] ... -o OUT.png"
std::string CommandUsage(const TCommand &command);
// Text of `corvadel COMMAND --help`.
std::string CommandHelp(const TCommand &command);
// --help stands among the arguments.
bool AsksForHelp(const std::vector<std::string> &args);
// Runs the command on the arguments after its name: prints its help for
// --help, reports a wrong argument or an unusable input on one line.
int RunCommand(const TCommand &command, const std::vector<std::string> &args);

// Text of `corvadel --help`.
std::string HelpText();

// The path of the command the user typed, beside which the catalogue and the
// settings file lie (the windows program answers with its command's path).
std::string ProgramPath();
// Where the command finds its windows program: beside it in a build, in the
// private library folder of an installation.
std::string WindowsProgramPath();

// Entry points of the commands, one source file each.
int RunDraw(const TArguments &arguments); // CmdDraw.cpp
int RunConvert(const TArguments &arguments); // CmdConvert.cpp
int RunCalc(const TArguments &arguments); // CmdCalc.cpp
int RunReport(const TArguments &arguments); // CmdReport.cpp
int RunSheet(const TArguments &arguments); // CmdReport.cpp
int RunStudy(const TArguments &arguments); // CmdStudy.cpp

} // namespace corvadel
