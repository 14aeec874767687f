/*
 * Helpers shared by the command handlers. They cover reading the settings chosen by --settings,
 * reading a project by its extension, checking an output name against the allowed extensions,
 * refusing to write over the input, and replacing a file through TFileReplacement. Bad use ends in
 * EUsage and an unreadable project in std::runtime_error. FailLine prints a one-line message on
 * stderr and returns 2 for the handler to use as its exit status.
 */
#include "uCommandSupport.h"

#include "Commands.h"
#include "uFileReplacement.h"
#include "uFormats.h"
#include "uGlobalSettings.h"
#include "uIniFile.h"
#include "uWires.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace corvadel {

namespace {

void PrintSettingsWarnings(const char *command, const TGlobalSetting &settings)
{
    for (const std::string &warning : settings.Warnings)
        std::fprintf(stderr, "corvadel %s: warning: %s\n", command, warning.c_str());
}

// The extension is the tail that ChangeFileExt(path, "") cuts off. It is empty when nothing is
// cut.
std::string ExtensionOf(const std::string &path)
{
    return path.substr(ChangeFileExt(path, "").size());
}

} // namespace

int FailLine(const char *command, std::string message)
{
    // CRs and newlines become spaces so the message stays on the single stderr line.
    for (char &c : message)
        if (c == '\r' || c == '\n')
            c = ' ';
    std::fprintf(stderr, "corvadel %s: %s\n", command, message.c_str());
    return 2;
}

// With --settings, the path must name a .def file and must exist, checked in that order, each
// failure throwing EUsage. Without it, the settings come from the program's own path. Either way,
// the settings' warnings are printed before returning.
std::unique_ptr<TGlobalSetting> CommandSettings(const char *command, const TArguments &arguments)
{
    std::unique_ptr<TGlobalSetting> settings;
    if (arguments.Has("--settings")) {
        const std::string path = arguments.Text("--settings");
        // The settings are read from the ".def" file of whatever path is given.
        if (!SameText(ExtensionOf(path), ".def"))
            throw EUsage("--settings: '" + path + "' is not a settings file (.def)");
        if (!FileExists(path))
            throw EUsage(path + ": the settings file does not exist");
        settings = std::make_unique<TGlobalSetting>(ProgramPath(), path);
    } else {
        settings = std::make_unique<TGlobalSetting>(ProgramPath());
    }
    PrintSettingsWarnings(command, *settings);
    return settings;
}

void ReadProject(const std::string &path, TWireConfigurationList &project)
{
    // Both readers take a missing file for a foreign one; say what it is.
    // Only a path with nothing behind it is tried here: a pipe read now
    // would be spent.
    std::error_code missing;
    // The error_code overload keeps exists from throwing. When the path is absent, ReadFileText is
    // called only for its failure on that path, and its result is unused.
    if (!std::filesystem::exists(path, missing))
        ReadFileText(path);
    // A path ending in .sws in any letter case is imported, and any other path is opened. A
    // refusal throws with the project's own message for that file.
    const bool read = SameText(ExtensionOf(path), ".sws") ? project.Import(path) : project.Open(path);
    if (!read)
        throw std::runtime_error(project.RefusedFileMessage(path));
    // Read notes are printed as warnings only after the read succeeded.
    for (const TReadNote &note : project.ReadNotes)
        std::fprintf(stderr, "corvadel: warning: %s\n", note.Text.c_str());
}

// Returns the extension as spelled in `allowed`, not as in the path: "OUT.PNG" with {".png"} gives
// ".png". The list of allowed names is built during the scan and is complete only when nothing
// matched, the one case that uses it.
std::string OutputExtension(const std::string &path, std::initializer_list<const char *> allowed)
{
    std::string list;
    for (const char *extension : allowed) {
        if (SameText(ExtensionOf(path), extension))
            return extension;
        list += std::string(list.empty() ? "" : ", ") + extension;
    }
    const std::string extension = ExtensionOf(path);
    if (extension.empty())
        throw EUsage("-o " + path + ": the file name has no extension; give it one of " + list);
    throw EUsage("-o " + path + ": the extension \"" + extension + "\" is not one of " + list);
}

void RefuseToOverwriteInput(const std::string &input, const std::string &output)
{
    // Throws when SameFile reports the two paths as one file, before anything is written.
    if (SameFile(input, output))
        throw EUsage("-o " + output + " is the input file " + input + " itself; write to another file");
}

void ReplaceFileWith(const std::string &path, std::string_view bytes)
{
    TFileReplacement file(path);
    // Commit runs only after Write has returned.
    file.Write(bytes);
    file.Commit();
}

} // namespace corvadel
