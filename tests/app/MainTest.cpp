#include "../support/ScratchFolder.h"
#include "CorvadelProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

using corvadel::test::RunCorvadel;
using corvadel::test::TCorvadelRun;

TEST(Executable, VersionHelpAndUnknownOptions)
{
    const TCorvadelRun version = RunCorvadel("--version");
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Output, "1.2.3\n");

    const TCorvadelRun help = RunCorvadel("--help");
    EXPECT_EQ(help.Status, 0);
    EXPECT_NE(help.Output.find("Usage: corvadel"), std::string::npos);
    EXPECT_NE(help.Output.find("CodeList.xml"), std::string::npos);

    const TCorvadelRun unknown = RunCorvadel("--frobnicate");
    EXPECT_EQ(unknown.Status, 2);
    EXPECT_NE(unknown.Errors.find("--frobnicate"), std::string::npos);
}

// Without a display the desktop program cannot start: it says so and names
// the commands that need none, instead of being ended by the platform.
TEST(Executable, WithoutADisplaySaysSoAndNamesTheHeadlessCommands)
{
    const std::string example = "'" + std::string(CORVADEL_SOURCE_DIR) + "/examples/wye.xml'";
    const struct {
        const char *Environment;
        std::string Arguments;
    } cases[] = {
        { "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM", "" },
        { "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM", example },
        { "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb", example },
        { "env DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM='wayland;xcb'", example },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.Environment) + " corvadel " + c.Arguments);
        const TCorvadelRun run = RunCorvadel(c.Arguments, std::string("timeout 20 ") + c.Environment);
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(std::count(run.Errors.begin(), run.Errors.end(), '\n'), 1) << run.Errors;
        EXPECT_EQ(run.Errors.rfind("corvadel: no display found", 0), 0u) << run.Errors;
        for (const char *command : { "calc", "draw", "convert" })
            EXPECT_NE(run.Errors.find(command), std::string::npos) << command;
    }
}

// A first argument that is neither a command nor a file: no window is tried.
TEST(Executable, UnknownCommandIsNamed)
{
    const struct {
        const char *Arguments;
        const char *Named;
    } cases[] = { { "export x.xml -o y.pdf", "export" }, { "clac", "clac" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Arguments);
        const TCorvadelRun run = RunCorvadel(c.Arguments, "timeout 20");
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Errors.rfind(std::string("corvadel: unknown command ") + c.Named + ",", 0), 0u) << run.Errors;
        EXPECT_EQ(std::count(run.Errors.begin(), run.Errors.end(), '\n'), 1) << run.Errors;
    }
}

TEST(Executable, CatalogueLiesBesideIt)
{
    FILE *file = std::fopen((std::string(CORVADEL_BINARY_DIR) + "/CodeList.xml").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
}

// The command hands what paints to the windows program beside it. Without it,
// or with a copy cut short, every such command says so and exits 2; what
// needs no windows program still runs, and every command's help is told.
TEST(Executable, AMissingOrDamagedWindowsProgramIsNamed)
{
    namespace fs = std::filesystem;
    const corvadel::test::ScratchFolder folder;
    const fs::path built(CORVADEL_BINARY_DIR);
    fs::copy_file(built / "corvadel", folder.Path("corvadel"));
    const std::string program = folder.Path("corvadel");
    const std::string example = "'" + std::string(CORVADEL_SOURCE_DIR) + "/examples/wye.xml'";
    const std::string whole = corvadel::test::ScratchFolder::ReadBytes((built / "corvadel-gui").string());
    ASSERT_GT(whole.size(), 100000u);
    const struct {
        const char *Name;
        std::string Bytes; // of the windows program; none: missing
        const char *Said;
    } cases[] = {
        { "missing", "", "is missing" },
        { "cut short", whole.substr(0, whole.size() / 2), "is cut short" },
        { "header only", whole.substr(0, 64), "is cut short" },
        { "half a header", whole.substr(0, 40), "is cut short" },
        { "not a program", "#!/bin/sh\nexit 0\n", "is not a program of this machine" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string gui = folder.Path("corvadel-gui");
        fs::remove(gui);
        if (!c.Bytes.empty()) {
            folder.Write("corvadel-gui", c.Bytes);
            fs::permissions(gui, fs::perms::owner_all);
        }
        for (const std::string &arguments :
            { "draw " + example + " --sequence 1 -o '" + folder.Path("x.png") + "'", example }) {
            const TCorvadelRun run = RunCorvadel(arguments, "timeout 20 env QT_QPA_PLATFORM=offscreen", program);
            EXPECT_EQ(run.Status, 2) << arguments;
            // Not beside the command: looked for where an installation puts it.
            const std::string where = c.Bytes.empty() ? "corvadel-gui" : gui;
            EXPECT_EQ(run.Errors.rfind("corvadel: the windows program ", 0), 0u) << run.Errors;
            EXPECT_NE(run.Errors.find(where + " " + c.Said), std::string::npos) << run.Errors;
            EXPECT_EQ(std::count(run.Errors.begin(), run.Errors.end(), '\n'), 1) << run.Errors;
        }
        EXPECT_FALSE(fs::exists(folder.Path("x.png")));
        EXPECT_EQ(RunCorvadel("draw --help", {}, program).Status, 0);
        EXPECT_EQ(RunCorvadel("calc " + example, {}, program).Status, 0);
    }
}
