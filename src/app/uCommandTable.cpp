// The one table of the commands. Both programs compile it: a command's
// handler is linked only into the program that runs it, the other sees null.
#include "Commands.h"

#ifdef CORVADEL_IN_WINDOWS_PROGRAM
// In the Windows program, the handler is named and linked.
#define WINDOWS_HANDLER(run) run
#else
// Elsewhere the handler becomes nullptr, so the program needs no definition of it.
#define WINDOWS_HANDLER(run) nullptr
#endif

namespace corvadel {

namespace {

// The one --settings option, shared by every command that reads settings.
const TOption SettingsOption
    = { "--settings", "FILE.def", "read the settings from FILE.def instead of the program's own settings file" };

} // namespace

// The static local is built on the first call and the same vector is returned after that.
const std::vector<TCommand> &Commands()
{
    // Each entry gives the command name, its argument, a description, its options, its handler and
    // the program it belongs to. Each option gives its name, a value placeholder (nullptr for a
    // plain flag), a description and, on -o and --sequence, a trailing true. convert and calc name
    // their handlers directly and are marked Headless. draw, report, study and sheet go through
    // WINDOWS_HANDLER and are marked Windows, so outside the Windows program their handler is
    // null. The order here is the order in which the table lists the commands.
    static const std::vector<TCommand> commands = {
        { "convert", "IN", "read a project (.xml or .sws) and write it as a project file",
            { { "-o", "OUT.xml", "the project file to write; it must end in .xml and not be IN itself", true } },
            RunConvert, TProgram::Headless },
        { "calc", "FILE", "calculate every sequence and print the results, then any plausibility warnings",
            { { "--json", nullptr, "print one JSON document instead of text" }, SettingsOption }, RunCalc,
            TProgram::Headless },
        { "draw", "FILE", "draw a sequence, one span or its loaded wire into a picture",
            { { "--sequence", "N", "the number of the sequence to draw", true },
                { "--mode", "0|1|2|99",
                    "the plan shows 0 its angles (default), 1 its elevation differences, 2 neither, 99 both" },
                { "--span", "K", "draw the side view of span K instead of the plan" },
                { "--loaded", nullptr,
                    "with --span: calculate the project and draw span K's loaded wire to scale (vertically "
                    "exaggerated) with "
                    "its clearances, at the maximum SAG; 1200x800 by default" },
                { "--min-sag", nullptr, "with --loaded: at the minimum SAG instead" },
                { "--rotation", "RAD", "turn the plan by RAD radians" },
                { "--values", nullptr, "labels carry their values (the setting \"Enable Display Label\")" },
                { "--to-scale", nullptr,
                    "draw the plan to scale from its lengths and angles when they are valid, instead of the type's "
                    "standard "
                    "shape (the setting \"Enable Dynamic Display\")" },
                { "--standard", nullptr, "the standard shape with names only, as the reports print it" },
                { "--no-labels", nullptr, "leave out the length and angle labels" },
                { "--size", "WxH",
                    "the picture's size in pixels, at most 10000 a side (default 586x240, with --loaded 1200x800)" },
                SettingsOption,
                { "-o", "OUT.png",
                    "the picture to write, in the format its extension names: .png, .jpg, .bmp or .svg (lines and "
                    "texts as vectors)",
                    true } },
            WINDOWS_HANDLER(RunDraw), TProgram::Windows },
        { "report", "FILE", "calculate the project and write its whole print job as one PDF",
            { { "--profiles", nullptr,
                  "add a loaded profile page per span after each result report (the setting \"Print Loaded "
                  "Profiles\")" },
                SettingsOption,
                { "-o", "OUT.pdf",
                    "the PDF to write; nothing is written when a sequence cannot be calculated (the error listing goes "
                    "to "
                    "stderr, exit status 1)",
                    true } },
            WINDOWS_HANDLER(RunReport), TProgram::Windows },
        { "study", "FILE",
            "chart how a sequence responds to its target SAG, for SAGs from 1 % to 10 % of its longest span",
            { { "--sequence", "N", "the number of the sequence to study", true },
                { "--json", nullptr,
                    "print the points (SAG, max. wire load, largest base moment, highest attachment height, whether "
                    "every "
                    "check passes) and the band of SAGs in which every check passes as JSON" },
                { "--size", "WxH", "the size of a .png or .svg chart in pixels (default 1200x900)" }, SettingsOption,
                { "-o", "OUT.png",
                    "the chart to write: a .png or .svg picture, or a .pdf page as the print job has it" } },
            WINDOWS_HANDLER(RunStudy), TProgram::Windows },
        { "sheet", "simple|wye|h|delta|hybrid|box", "write the blank input sheet of a sequence type as a PDF",
            { SettingsOption, { "-o", "OUT.pdf", "the PDF to write", true } }, WINDOWS_HANDLER(RunSheet),
            TProgram::Windows },
    };
    return commands;
}

} // namespace corvadel
