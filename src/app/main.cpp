// The command the user types: the command line and the commands that paint
// nothing run here without Qt; the desktop program and the painting commands
// are handed to the windows program, which takes this process's place.
#include "Commands.h"
#include "uExecutableCheck.h"
#include "uFileLocations.h"
#include "uGlobalSettings.h"
#include "uIniFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <cerrno>
#include <cstring>
#include <unistd.h>

using namespace corvadel;

namespace {

std::string Environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

// Qt ends the process when it finds nothing to show windows on; say so first.
// A platform of its own in QT_QPA_PLATFORM (offscreen, vnc, ...) needs no
// display server.
bool DisplayAvailable()
{
    if (!Environment("DISPLAY").empty() || !Environment("WAYLAND_DISPLAY").empty())
        return true;
    const std::string platforms = Environment("QT_QPA_PLATFORM");
    for (size_t start = 0; start <= platforms.size();) {
        size_t end = platforms.find(';', start);
        if (end == std::string::npos)
            end = platforms.size();
        const std::string platform = platforms.substr(start, std::min(end, platforms.find(':', start)) - start);
        if (!platform.empty() && platform != "xcb" && platform.rfind("wayland", 0) != 0)
            return true;
        start = end + 1;
    }
    return false;
}

// The windows program takes this process's place with the same arguments,
// so its exit status, signals and output are the user's.
int RunWindowsProgram(char **argv)
{
    const std::string path = WindowsProgramPath();
    if (const std::string fault = ExecutableFault(path); !fault.empty()) {
        std::fprintf(
            stderr, "corvadel: the windows program %s %s; install corvadel again\n", path.c_str(), fault.c_str());
        return 2;
    }
    execv(path.c_str(), argv);
    std::fprintf(stderr, "corvadel: cannot start the windows program %s: %s\n", path.c_str(), std::strerror(errno));
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--version") {
        std::printf("%s\n", TGlobalSetting::Version);
        return 0;
    }
    if (first == "--help" || first == "-h") {
        std::printf("%s", HelpText().c_str());
        return 0;
    }
    if (const TCommand *command = FindCommand(first)) {
        const std::vector<std::string> args(argv + 2, argv + argc);
        // Every command's help is the table's, told without the windows program.
        if (command->Run || AsksForHelp(args))
            return RunCommand(*command, args);
        return RunWindowsProgram(argv);
    }
    if (!first.empty() && first[0] == '-') {
        std::fprintf(stderr, "corvadel: unknown option %s (see corvadel --help)\n", first.c_str());
        return 2;
    }
    if (!first.empty() && !FileExists(first)) {
        std::fprintf(
            stderr, "corvadel: unknown command %s, and no file of that name (see corvadel --help)\n", first.c_str());
        return 2;
    }
    if (!DisplayAvailable()) {
        std::fprintf(stderr,
            "corvadel: no display found (DISPLAY and WAYLAND_DISPLAY are not set); the commands %s "
            "need none (see corvadel --help)\n",
            CommandNames().c_str());
        return 2;
    }
    return RunWindowsProgram(argv);
}
