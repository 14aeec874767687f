// The command lines of the headless commands, run as the built executable:
// every wrong argument is named on one line with exit status 2, --help
// shows a command's options, and no command overwrites its own input.
#include "../support/ScratchFolder.h"
#include "Commands.h"
#include "CorvadelProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace corvadel {
namespace {

namespace fs = std::filesystem;

using corvadel::test::Examples;
using corvadel::test::Quoted;

// The lines of stderr the command wrote itself, settings warnings aside.
std::vector<std::string> CommandLines(const std::string &errors, const std::string &command)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = errors.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = errors.substr(start, end - start);
        // rfind with position 0 is a prefix test, so a line that merely contains the prefix
        // further along is not taken.
        if (line.rfind("corvadel " + command + ": ", 0) == 0 && line.find(": warning: ") == std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

// Arguments is appended to the command after one space, and Said must appear somewhere in the
// single refusal line.
struct TArgumentCase {
    std::string Arguments;
    std::string Said; // in the one line the command writes
};

// Each test gets a fresh ScratchFolder, so file counts and output paths start from an empty
// folder.
class CommandLine : public ::testing::Test
{
protected:
    // Each case exits with 2 and one line naming what is wrong.
    void ExpectRefused(const std::string &command, const std::vector<TArgumentCase> &cases)
    {
        // The count is taken before any run and compared at the end, so a case that created or
        // left a file anywhere in the folder fails the test.
        const int files = Folder.FileCount();
        for (const TArgumentCase &c : cases) {
            SCOPED_TRACE(command + " " + c.Arguments);
            // RunCorvadel hands the text to the shell as it is, which is why every path in the
            // cases goes through Quoted.
            const test::TCorvadelRun run = test::RunCorvadel(command + " " + c.Arguments);
            EXPECT_EQ(run.Status, 2);
            const auto lines = CommandLines(run.Errors, command);
            // ASSERT returns from ExpectRefused when there is not exactly one line, so lines[0] is
            // never read on an empty vector. The cases after it are then not run.
            ASSERT_EQ(lines.size(), 1u) << run.Errors;
            EXPECT_NE(lines[0].find(c.Said), std::string::npos) << lines[0];
            // A refusal prints nothing on stdout, not even part of a result.
            EXPECT_TRUE(run.Output.empty()) << run.Output;
        }
        EXPECT_EQ(Folder.FileCount(), files) << "nothing is written";
    }

    // Declared first, so it exists before Out is built from it.
    test::ScratchFolder Folder;
    // The shared example project, used as a valid input so the only fault in a case is the one
    // under test.
    const std::string Wye = Quoted(Examples + "wye.xml");
    // A PNG path inside the scratch folder; no case ever creates it.
    const std::string Out = Quoted(Folder.Path("out.png"));
};

TEST_F(CommandLine, ConvertNamesEveryWrongArgument)
{
    // The path stays absent, since every case is refused before writing.
    const std::string out = Quoted(Folder.Path("out.xml"));
    ExpectRefused("convert",
        {
            { "", "IN is missing" },
            { Wye, "-o OUT.xml is missing" },
            { "-o " + out, "IN is missing" },
            { Wye + " -o", "-o: the value OUT.xml is missing" },
            { Wye + " b.xml -o " + out, "only one IN can be given, and 'b.xml' is a second one" },
            { Wye + " -x b.xml", "unknown option -x" },
            { Wye + " --bogus -o " + out, "unknown option --bogus" },
            { Wye + " -o " + out + " -o " + out, "-o is given twice" },
            { Wye + " -o " + Quoted(Folder.Path("out.sws")), "the extension \".sws\" is not one of .xml" },
            { Wye + " -o " + Quoted(Folder.Path("out")), "the file name has no extension; give it one of .xml" },
        });
}

TEST_F(CommandLine, CalcNamesEveryWrongArgument)
{
    // The file is written before ExpectRefused takes its count, so it is part of the baseline. Its
    // existence makes the last case fail on its extension rather than on a missing file.
    Folder.Write("settings.ini", "[DESIGN DATA]\r\n");
    ExpectRefused("calc",
        {
            { "", "FILE is missing" },
            { "--json", "FILE is missing" },
            { Wye + " --frobnicate", "unknown option --frobnicate" },
            { Wye + " --bogus --json", "unknown option --bogus" },
            { Wye + " --settings", "--settings: the value FILE.def is missing" },
            { Wye + " --settings --json", "--settings: the value FILE.def is missing" },
            { Wye + " --json --json", "--json is given twice" },
            { Wye + " " + Wye, "only one FILE can be given" },
            { Wye + " --settings " + Quoted(Folder.Path("settings.ini")), "is not a settings file (.def)" },
        });
}

TEST_F(CommandLine, DrawNamesEveryWrongArgument)
{
    // The trailing space lets each case append its options directly, and "--sequence 1" satisfies
    // the required sequence so later cases reach the option under test.
    const std::string drawOne = Wye + " --sequence 1 ";
    // Some refusals, such as "there is no sequence 9" or "sequence 1 has no span 7", depend on the
    // project's content, so draw reads wye.xml before refusing. --size accepts only 1 to 10000 on
    // each side, so 10001x10 fails on its width alone.
    ExpectRefused("draw",
        {
            { "", "FILE is missing" },
            { Wye + " -o " + Out, "--sequence N is missing" },
            { Wye + " --sequence", "--sequence: the value N is missing" },
            { Wye + " --sequence -o " + Out, "--sequence: the value N is missing" },
            { Wye + " --sequence one -o " + Out, "--sequence: 'one' is not a whole number" },
            { Wye + " --sequence 9 -o " + Out, "there is no sequence 9" },
            { drawOne, "-o OUT.png is missing" },
            { drawOne + "--bogus -o " + Out, "unknown option --bogus" },
            { drawOne + "--span x -o " + Out, "--span: 'x' is not a whole number" },
            { drawOne + "--span 7 -o " + Out, "sequence 1 has no span 7" },
            { drawOne + "--mode 5 -o " + Out, "--mode: '5' is not one of 0, 1, 2, 99" },
            { drawOne + "--rotation x -o " + Out, "--rotation: 'x' is not a number" },
            { drawOne + "--rotation inf -o " + Out, "--rotation: 'inf' is not a" },
            { drawOne + "--size 10001x10 -o " + Out, "--size: '10001x10' must be between 1x1 and 10000x10000" },
            { drawOne + "--size 20000x20000 -o " + Out, "must be between" },
            { drawOne + "--size big -o " + Out, "--size: 'big' is not WIDTHxHEIGHT" },
            { drawOne + "--standard --values -o " + Out, "--standard and --values exclude each other" },
            { drawOne + "--standard --to-scale -o " + Out, "--standard and --to-scale exclude each other" },
            { drawOne + "--no-labels --values -o " + Out, "--no-labels and --values exclude each other" },
            { drawOne + "--settings " + Quoted(Folder.Path("none.def")) + " -o " + Out, "does not exist" },
            { drawOne + "-o " + Quoted(Folder.Path("out.gif")),
                "the extension \".gif\" is not one of .png, .jpg, .bmp" },
            { drawOne + "-o " + Quoted(Folder.Path("out")),
                "the file name has no extension; give it one of .png, .jpg, .bmp" },
        });
}

// Every command of the table, whichever program runs it, tells its usage
// and every option it takes, also among wrong arguments.
TEST(CommandHelp, EveryCommandShowsItsUsageAndEveryOption)
{
    // Without this an empty table would let the loop pass while checking nothing.
    ASSERT_FALSE(Commands().empty());
    for (const TCommand &command : Commands()) {
        // The second argument list holds a file and an unknown option before --help. It still
        // expects exit 0 and the usage text, so --help takes precedence over any other argument.
        for (const std::string arguments : { " --help", " file.xml --bogus --help" }) {
            SCOPED_TRACE(command.Name + arguments);
            // DISPLAY is removed, so help must print without a graphical display being available.
            const test::TCorvadelRun run = test::RunCorvadel(command.Name + arguments, "env -u DISPLAY");
            EXPECT_EQ(run.Status, 0);
            // The rfind(..., 0) == 0 check makes the usage line the very start of stdout, followed
            // by the command name and a space.
            EXPECT_EQ(run.Output.rfind(std::string("Usage: corvadel ") + command.Name + " ", 0), 0u) << run.Output;
            for (const TOption &option : command.Options) {
                // An option with Name "--sequence" and Value "N" is shown as "--sequence N", and
                // one with a null Value by its name alone. The two leading spaces match an
                // indented option line.
                const std::string shown
                    = std::string(option.Name) + (option.Value ? std::string(" ") + option.Value : "");
                EXPECT_NE(run.Output.find("  " + shown), std::string::npos) << shown;
            }
            EXPECT_NE(run.Output.find("--help"), std::string::npos);
            // Help writes no line of the command's own on stderr, even with an unknown option
            // present.
            EXPECT_TRUE(CommandLines(run.Errors, command.Name).empty()) << run.Errors;
        }
    }
    // Draw's help also names these settings keys, checked with the plain environment this time.
    const test::TCorvadelRun draw = test::RunCorvadel("draw --help");
    for (const char *setting : { "Enable Display Label", "Enable Dynamic Display" })
        EXPECT_NE(draw.Output.find(setting), std::string::npos) << setting;
}

// A writing command, with how to ask it to write `output` from `input`.
struct TWriter {
    const char *Command;
    // A plain function pointer, which the captureless lambdas in Writers convert to.
    std::string (*Arguments)(const std::string &input, const std::string &output);
    // The extension the command accepts for its output, used to build valid output names.
    const char *Extension;
};

// Draw and study also need "--sequence 1" to have something to render, while convert and report
// take only the input and -o.
const TWriter Writers[] = {
    { "draw",
        [](const std::string &in, const std::string &out) { return Quoted(in) + " --sequence 1 -o " + Quoted(out); },
        ".png" },
    { "convert", [](const std::string &in, const std::string &out) { return Quoted(in) + " -o " + Quoted(out); },
        ".xml" },
    { "report", [](const std::string &in, const std::string &out) { return Quoted(in) + " -o " + Quoted(out); },
        ".pdf" },
    { "study",
        [](const std::string &in, const std::string &out) { return Quoted(in) + " --sequence 1 -o " + Quoted(out); },
        ".png" },
};

class WritingCommands : public ::testing::Test
{
protected:
    // The example is copied into its own subfolder "in" so the tests can check that folder holds
    // nothing but the input. Original keeps its bytes for comparison.
    void SetUp() override
    {
        Original = test::ScratchFolder::ReadBytes(Examples + "wye.xml");
        fs::create_directory(Folder.Dir / "in");
        Folder.Write("in/v.xml", Original);
    }

    // Every run reads Input. `before` is passed through to RunCorvadel as a shell prefix.
    test::TCorvadelRun Run(const TWriter &writer, const std::string &output, const std::string &before = {})
    {
        return test::RunCorvadel(std::string(writer.Command) + " " + writer.Arguments(Input, output), before);
    }

    // Returns names only, in directory_iterator order, which is unspecified. Callers therefore
    // sort both sides or compare against a single name.
    std::vector<std::string> Files(const std::string &folder) const
    {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(Folder.Dir / folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    test::ScratchFolder Folder;
    std::string Original;
    // Members are initialised in declaration order, so Folder already exists when its Path is
    // taken here.
    const std::string Input = Folder.Path("in/v.xml");
};

TEST_F(WritingCommands, RefuseToWriteOverTheirInputHoweverItIsSpelled)
{
    // An absolute link, so "link.xml" resolves to the input from any working directory.
    fs::create_symlink(Input, Folder.Dir / "link.xml");
    // Four spellings of the same file: the plain path, a symlink, a "./" step and a "../in"
    // detour. A check that only compared the strings would miss the last three.
    const std::string spellings[] = {
        Input,
        Folder.Path("link.xml"),
        Folder.Path("in/./v.xml"),
        Folder.Path("in/../in/v.xml"),
    };
    for (const TWriter &writer : Writers) {
        for (const std::string &output : spellings) {
            SCOPED_TRACE(std::string(writer.Command) + " -o " + output);
            const test::TCorvadelRun run = Run(writer, output);
            EXPECT_EQ(run.Status, 2);
            const auto lines = CommandLines(run.Errors, writer.Command);
            ASSERT_EQ(lines.size(), 1u) << run.Errors;
            EXPECT_NE(lines[0].find("is the input file"), std::string::npos) << lines[0];
            // The input keeps its bytes, and "in" holds no backup or temporary file next to it.
            EXPECT_EQ(test::ScratchFolder::ReadBytes(Input), Original);
            EXPECT_EQ(Files("in"), std::vector<std::string> { "v.xml" });
        }
    }
}

// Each name is refused by its extension, or by having none, before anything is written. The
// message must quote the name.
TEST_F(WritingCommands, RefuseAnOutputNameThatNothingWouldRead)
{
    for (const TWriter &writer : Writers) {
        for (const char *name : { "out.sws", "out.gif", "out", "out.xml.txt" }) {
            // A name ending in the writer's own extension would be accepted, so it is not a
            // refusal case for that writer.
            if (std::string(name).ends_with(writer.Extension))
                continue;
            SCOPED_TRACE(std::string(writer.Command) + " -o " + name);
            const test::TCorvadelRun run = Run(writer, Folder.Path(name));
            EXPECT_EQ(run.Status, 2);
            ASSERT_EQ(CommandLines(run.Errors, writer.Command).size(), 1u) << run.Errors;
            EXPECT_NE(run.Errors.find(name), std::string::npos) << run.Errors;
            // The refused name is not created as an empty or partial file.
            EXPECT_FALSE(fs::exists(Folder.Path(name)));
        }
    }
}

// A FIFO where the output should go, directly or at the end of links, is
// refused naming it: nothing is written and it stays a FIFO. So is a device
// (one of our own, where the user may make one).
TEST_F(WritingCommands, AnOutputThatIsNoRegularFileIsRefusedAndKept)
{
    for (const TWriter &writer : Writers) {
        SCOPED_TRACE(writer.Command);
        // "out" is recreated for each writer and removed at the end of its iteration, so each
        // writer starts without the previous one's FIFO.
        fs::create_directory(Folder.Dir / "out");
        // The FIFO carries the writer's own extension, so the extension check passes and the
        // refusal can only come from the file's type.
        const std::string pipe = std::string("pipe") + writer.Extension;
        ASSERT_EQ(::mkfifo(Folder.Path("out/" + pipe).c_str(), 0644), 0);
        // The relative target "pipe<ext>" resolves inside "out", so the link leads to the FIFO.
        fs::create_symlink(pipe, Folder.Dir / "out" / (std::string("link") + writer.Extension));
        std::vector<std::string> names = { pipe, std::string("link") + writer.Extension };
        const std::string device = std::string("device") + writer.Extension;
        // The device is made only where mknod succeeds, which can be refused without privilege.
        // Otherwise only the FIFO and the link are checked.
        if (::mknod(Folder.Path("out/" + device).c_str(), S_IFCHR | 0644, ::makedev(1, 3)) == 0)
            names.push_back(device);
        for (const std::string &name : names) {
            SCOPED_TRACE(name);
            const test::TCorvadelRun run = Run(writer, Folder.Path("out/" + name));
            EXPECT_EQ(run.Status, 2);
            const auto lines = CommandLines(run.Errors, writer.Command);
            ASSERT_EQ(lines.size(), 1u) << run.Errors;
            // The message names the path as it was given, so in the link case it names the link
            // and not the FIFO.
            EXPECT_NE(lines[0].find(Folder.Path("out/" + name)), std::string::npos) << lines[0];
            EXPECT_NE(lines[0].find("not a regular file"), std::string::npos) << lines[0];
        }
        // The FIFO was not replaced by a regular file, for example by a rename over it.
        EXPECT_TRUE(fs::is_fifo(Folder.Dir / "out" / pipe));
        std::vector<std::string> left = Files("out");
        std::sort(left.begin(), left.end());
        std::sort(names.begin(), names.end());
        // Both lists are sorted because directory order is unspecified.
        EXPECT_EQ(left, names) << "nothing was written beside them";
        fs::remove_all(Folder.Dir / "out");
    }
}

// A folder nobody but its owner may write to; root writes anyway, so the
// command then runs as the unprivileged user.
TEST_F(WritingCommands, AWriteIntoAReadOnlyFolderLeavesNothingBehind)
{
    fs::create_directory(Folder.Dir / "locked");
    // Read and search rights for everyone and write for no one, so no file can be created in
    // "locked".
    fs::permissions(Folder.Dir / "locked",
        fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec
            | fs::perms::others_read | fs::perms::others_exec);
    // setpriv runs the command with another user and group id and no supplementary groups. The
    // folder's lack of write rights then applies to it.
    const std::string asOtherUser = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
    for (const TWriter &writer : Writers) {
        SCOPED_TRACE(writer.Command);
        const std::string output = Folder.Path(std::string("locked/out") + writer.Extension);
        const test::TCorvadelRun run = Run(writer, output, asOtherUser);
        EXPECT_EQ(run.Status, 2);
        const auto lines = CommandLines(run.Errors, writer.Command);
        ASSERT_EQ(lines.size(), 1u) << run.Errors;
        EXPECT_NE(lines[0].find(output), std::string::npos) << lines[0];
        // Refused before any byte, so not even a temporary file was created.
        EXPECT_TRUE(Files("locked").empty());
    }
    // The owner gets back the rights taken away above.
    fs::permissions(Folder.Dir / "locked", fs::perms::owner_all);
}

// A write that fails half way (here past the file size limit) leaves the
// previous output as it was, and no temporary file.
TEST_F(WritingCommands, AWriteThatFailsHalfWayKeepsThePreviousOutput)
{
    for (const TWriter &writer : Writers) {
        SCOPED_TRACE(writer.Command);
        fs::create_directory(Folder.Dir / "out");
        const std::string output = Folder.Path(std::string("out/previous") + writer.Extension);
        // "previous" stands for an earlier output. It is short, so it fits under the size limit
        // set below.
        Folder.Write(std::string("out/previous") + writer.Extension, "previous");
        // The toolkit's own logging, as the caller may have asked for it,
        // would itself meet the size limit on the way to stderr.
        const test::TCorvadelRun run
            = Run(writer, output, "ulimit -f 1; trap '' XFSZ; export QT_LOGGING_RULES='*=false';");
        EXPECT_EQ(run.Status, 2);
        ASSERT_EQ(CommandLines(run.Errors, writer.Command).size(), 1u) << run.Errors;
        // The old content survives intact, so the new output was not written over the file in
        // place.
        EXPECT_EQ(test::ScratchFolder::ReadBytes(output), "previous");
        EXPECT_EQ(Files("out"), std::vector<std::string> { std::string("previous") + writer.Extension })
            << "no temporary file is left";
        fs::remove_all(Folder.Dir / "out");
    }
}

// An output that is a link keeps leading to its file, which takes the new
// content; what a killed write of that file left beside it goes.
TEST_F(WritingCommands, AnOutputLinkKeepsItsLinkAndTheKilledWritesLeftoversGo)
{
    for (const TWriter &writer : Writers) {
        SCOPED_TRACE(writer.Command);
        fs::create_directories(Folder.Dir / "out/real");
        const std::string file = std::string("job") + writer.Extension;
        // A leftover named "." + file + ".corvadel-tmp." plus a suffix, placed beside the link's
        // target; for draw it is ".job.png.corvadel-tmp." and the suffix. The test expects it
        // removed.
        const std::string leftover = "." + file + ".corvadel-tmp.k1LLed";
        Folder.Write("out/real/" + file, "previous");
        Folder.Write("out/real/" + leftover, "half");
        // A relative link "out/job<ext>" to "real/job<ext>". The output is named through the link.
        fs::create_symlink("real/" + file, Folder.Dir / "out" / file);

        const test::TCorvadelRun run = Run(writer, Folder.Path("out/" + file));
        // ASSERT stops this writer's checks when the command failed, since the checks below assume
        // a written file.
        ASSERT_EQ(run.Status, 0) << run.Errors;
        // The link is still a link, so the new content went to its target rather than replacing
        // the link with a file.
        EXPECT_TRUE(fs::is_symlink(Folder.Dir / "out" / file));
        const std::string written = test::ScratchFolder::ReadBytes(Folder.Path("out/real/" + file));
        EXPECT_NE(written, "previous");
        EXPECT_FALSE(written.empty());
        std::vector<std::string> expected = { file };
        // Only convert is expected to leave a ".old" backup, and it sits next to the real file,
        // not next to the link.
        if (std::string(writer.Command) == "convert")
            expected.push_back("job.old"); // a project's backup stays beside its file
        std::vector<std::string> names = Files("out/real");
        std::sort(names.begin(), names.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
        fs::remove_all(Folder.Dir / "out");
    }
}

// The project cut short as a copy or a download might leave it: no command
// takes it for whole, and none writes anything from it.
TEST_F(CommandLine, CutShortProjectIsRefusedByEveryCommand)
{
    // Only the first 9000 bytes of intersection.xml are kept, which cuts the project off part way.
    Folder.Write("cut.xml", test::ScratchFolder::ReadBytes(Examples + "intersection.xml").substr(0, 9000));
    const std::string cut = Quoted(Folder.Path("cut.xml"));
    // The expected message names the file followed by ", line ", a position in the text.
    const std::string said = Folder.Path("cut.xml") + ", line ";
    // With --json, calc reports the same fault in a different wording.
    ExpectRefused("calc", { { cut, said }, { cut + " --json", "the file is damaged or cut short" } });
    ExpectRefused("convert", { { cut + " -o " + Quoted(Folder.Path("whole.xml")), said } });
    ExpectRefused("draw", { { cut + " --sequence 1 -o " + Out, "the file is damaged or cut short" } });
    ExpectRefused("report", { { cut + " -o " + Quoted(Folder.Path("out.pdf")), said } });
}

// A wrong output extension is reported by naming the given file, such as "out.png". So is a folder
// that does not exist.
TEST_F(CommandLine, ReportAndSheetNameEveryWrongArgument)
{
    const std::string pdf = Quoted(Folder.Path("out.pdf"));
    ExpectRefused("report",
        { { Wye, "-o OUT.pdf is missing" }, { Wye + " -o " + Out, "out.png" },
            { Quoted(Folder.Path("none.xml")) + " -o " + pdf, "none.xml" } });
    ExpectRefused("sheet",
        { { "-o " + pdf, "is missing" }, { "triangle -o " + pdf, "'triangle' is not a sequence type" },
            { "box -o " + Out, "out.png" },
            { "box -o " + Quoted(Folder.Path("no/such/folder/out.pdf")), "no/such/folder/out.pdf" } });
}

// Fontconfig complains about a missing configuration as soon as anything
// loads fonts: calc and convert must not, draw shows that the probe works.
TEST_F(CommandLine, OnlyCommandsThatPaintTextLoadFonts)
{
    const std::string intersection = Quoted(Examples + "intersection.xml");
    // Each case pairs a full command line with whether its run should show Fontconfig's complaint.
    const struct {
        std::string Arguments;
        bool LoadsFonts;
    } cases[] = {
        { "calc " + intersection, false },
        { "calc " + intersection + " --json", false },
        { "convert " + intersection + " -o " + Quoted(Folder.Path("copy.xml")), false },
        { "draw " + intersection + " --sequence 1 -o " + Out, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Arguments);
        // Fontconfig is pointed at a configuration file that does not exist. Any font loading then
        // produces a message containing "Fontconfig" on stderr, which serves as the probe.
        const test::TCorvadelRun run = test::RunCorvadel(c.Arguments, "FONTCONFIG_FILE=/nonexistent/fonts.conf");
        EXPECT_EQ(run.Status, 0) << run.Errors;
        // The probe's presence must equal LoadsFonts exactly: absent for calc and convert, present
        // for draw.
        EXPECT_EQ(run.Errors.find("Fontconfig") != std::string::npos, c.LoadsFonts) << run.Errors;
    }
}

} // namespace
} // namespace corvadel
