/*
 * Tests TIniFile parsing and writing, the size limit of ReadFileText, the path helpers, and
 * TGlobalSetting loading from and saving to the .def file beside a program placed in a scratch
 * folder. Loading keeps defaults for missing keys. It adds one warning, naming file, section, key
 * and text, for each value that fails to convert or is out of range, and one for a missing
 * CodeList.xml. Saving rewrites its own sections in a fixed order with CR LF line ends and keeps
 * sections it does not own. TTARVOParameters are also loaded directly to check each range.
 */
#include "../support/ScratchFolder.h"
#include "uFormats.h"
#include "uGlobalSettings.h"
#include "uIniFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace corvadel;
namespace fs = std::filesystem;

namespace {

// A fresh folder standing in for the program's folder.
class ProgramFolder : public ::testing::Test
{
protected:
    // The program file is never created. Settings are sought beside it as corvadel.def, the path
    // Def returns.
    std::string Program() const { return Folder.Path("corvadel"); }
    std::string Def() const { return Folder.Path("corvadel.def"); }
    void Write(const std::string &name, const std::string &bytes) const { Folder.Write(name, bytes); }

    test::ScratchFolder Folder;
    // It must be declared after Folder, because members are built in declaration order and the
    // reference needs Folder to exist.
    const fs::path &Dir = Folder.Dir;
};

} // namespace

TEST(IniFile, WindowsCompatibleReading)
{
    // No file of this name is made; ParseText loads the given text into the object.
    TIniFile ini("unused.ini");
    // The expectations show that section and key names match in any case, and that spaces around
    // keys and values are trimmed. Double quotes around a value are removed, CR LF and LF both end
    // lines, the first of duplicate keys is kept, and a repeated section in another case adds to
    // the first.
    TIniFile::ParseText("; comment\r\n[Design Data]\r\n  wind pressure =  30  \r\nQuoted=\"a b\"\n[OTHER]\nk=1\nk=2\n"
                        "[design data]\nLate=3\nno equals line\n",
        ini);
    EXPECT_EQ(ini.ReadString("DESIGN DATA", "Wind Pressure", "x"), "30");
    EXPECT_EQ(ini.ReadString("design data", "QUOTED", "x"), "a b");
    EXPECT_EQ(ini.ReadString("Other", "K", "x"), "1") << "the first of duplicate keys wins";
    EXPECT_EQ(ini.ReadString("DESIGN DATA", "Late", "x"), "3") << "a repeated section continues the first";
    EXPECT_EQ(ini.ReadString("DESIGN DATA", "missing", "dflt"), "dflt");
    EXPECT_EQ(ini.ReadString("missing", "k", "dflt"), "dflt");
}

// Editors on Windows put a byte-order mark before the text; it must not hide
// the first section (an old project's GENERAL, or a settings section).
TEST(IniFile, ByteOrderMarkDoesNotHideTheFirstSection)
{
    TIniFile ini("unused.ini");
    TIniFile::ParseText("\xEF\xBB\xBF[GENERAL]\r\nAPPLICATION=TARVO\r\n", ini);
    EXPECT_EQ(ini.ReadString("GENERAL", "APPLICATION", "x"), "TARVO");
}

// Every file the program reads is small; one far past that, or a device
// that never ends, is refused by name instead of filling the memory.
TEST_F(ProgramFolder, FilesPastTheLargestReadAreRefusedByName)
{
    const std::string sparse = Folder.Path("huge.xml");
    Write("huge.xml", "<XML>");
    // resize_file makes the file one byte over the limit without writing that data. /dev/zero
    // never ends, so only a size limit lets the read return.
    fs::resize_file(sparse, uintmax_t(MaxFileTextSize) + 1);
    for (const std::string &path : { sparse, std::string("/dev/zero") }) {
        try {
            ReadFileText(path);
            ADD_FAILURE() << "read " << path;
        } catch (const EFileError &error) {
            // The message must hold the path in double quotes and the words "larger than".
            EXPECT_NE(std::string(error.what()).find("\"" + path + "\""), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("larger than"), std::string::npos) << error.what();
        }
    }
    // A file of exactly MaxFileTextSize bytes is still read in full, so the limit is inclusive.
    fs::resize_file(sparse, MaxFileTextSize);
    EXPECT_EQ(ReadFileText(sparse).size(), MaxFileTextSize);
}

TEST_F(ProgramFolder, IniWriteCreatesSectionAndKeyAndKeepsOrder)
{
    Write("a.ini", "[B]\nx=1\n");
    TIniFile ini((Dir / "a.ini").string());
    // An absent section is appended at the end. "b" updates the existing B section in place and
    // keeps the file's case. " v " is saved trimmed, and UpdateFile ends every line with CR LF.
    ini.WriteString("A", "Key", " v ");
    ini.WriteString("b", "X", "2");
    ini.UpdateFile();
    std::ifstream in((Dir / "a.ini").string(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "[B]\r\nx=2\r\n[A]\r\nKey=v\r\n");
}

TEST(IniFile, PathHelpers)
{
    // When the name has no extension it is appended; otherwise only the last extension of the name
    // itself is replaced, and a point in a folder name such as b.d does not count. ExtractFilePath
    // keeps the trailing slash and gives empty text for a bare name.
    EXPECT_EQ(ChangeFileExt("/a/b/corvadel", ".def"), "/a/b/corvadel.def");
    EXPECT_EQ(ChangeFileExt("/a/b.d/job.xml", ".old"), "/a/b.d/job.old");
    EXPECT_EQ(ChangeFileExt("/a/b.d/job", ".old"), "/a/b.d/job.old");
    EXPECT_EQ(ExtractFilePath("/a/b/corvadel"), "/a/b/");
    EXPECT_EQ(ExtractFilePath("corvadel"), "");
}

TEST_F(ProgramFolder, DefaultsWithoutAnyFile)
{
    // There is no .def and no catalogue beside the program, so the checked settings keep their
    // built-in defaults.
    TGlobalSetting settings(Program());
    EXPECT_TRUE(settings.ResizeForm);
    EXPECT_FALSE(settings.EnableDisplayLabel);
    EXPECT_FALSE(settings.EnableDynamicDisplay);
    EXPECT_FALSE(settings.AutomaticProjectDetail);
    EXPECT_FALSE(settings.PrintLoadedProfiles);
    const TTARVOParameters &p = settings.Parameters;
    EXPECT_DOUBLE_EQ(p.MinClearance, 20.6);
    EXPECT_DOUBLE_EQ(p.MinSignalClearance, 15);
    EXPECT_DOUBLE_EQ(p.WireWeight, 1);
    EXPECT_DOUBLE_EQ(p.WindPressure, 42);
    EXPECT_DOUBLE_EQ(p.Tension, 1000);
    EXPECT_DOUBLE_EQ(p.DesignFactor, 1.8);
    EXPECT_DOUBLE_EQ(p.MaxTension, 100000);
    EXPECT_DOUBLE_EQ(p.AreaFactor, 0.1);
    EXPECT_TRUE(p.RelativeSignal);
    EXPECT_FALSE(p.VariableWire);
    EXPECT_FALSE(p.Warp);
    EXPECT_EQ(settings.Colors.AngleFont.ToText(), "Arial,6,0,8421376");
    EXPECT_EQ(settings.Colors.ImageBackground, 16777215);
    // The missing catalogue is reported once, naming where it was looked for.
    ASSERT_EQ(settings.Warnings.size(), 1u);
    // The warning must contain the path of CodeList.xml in the program's folder, and the code list
    // stays empty.
    EXPECT_NE(settings.Warnings[0].find((Dir / "CodeList.xml").string()), std::string::npos);
    EXPECT_EQ(settings.CodeList.Count(), 0);
}

TEST_F(ProgramFolder, PartialFileKeepsOtherDefaults)
{
    // Only two keys are given, so values such as MinClearance and PoleFont come from the defaults.
    // A catalogue with no entries raises no warning.
    Write("corvadel.def", "[DESIGN DATA]\r\nWind Pressure=30\r\nRelative Signal=y\r\n");
    Write("CodeList.xml", "<XML>\r\n</XML>\r\n");
    TGlobalSetting settings(Program());
    EXPECT_DOUBLE_EQ(settings.Parameters.WindPressure, 30);
    EXPECT_DOUBLE_EQ(settings.Parameters.MinClearance, 20.6);
    EXPECT_TRUE(settings.Parameters.RelativeSignal);
    EXPECT_TRUE(settings.ResizeForm);
    EXPECT_EQ(settings.Colors.PoleFont.ToText(), "Arial,6,0,16777215");
    EXPECT_TRUE(settings.Warnings.empty());
}

// A settings file given by the user replaces the program's own one, not
// its catalogue; both a catalogue that is there and one that is not are seen.
TEST_F(ProgramFolder, OwnSettingsFileKeepsTheProgramsCatalogue)
{
    Write("elsewhere.def", "[DESIGN DATA]\r\nWind Pressure=30\r\n");
    Write("corvadel.def", "[DESIGN DATA]\r\nWind Pressure=20\r\n");
    // The second argument names a settings file to use instead of corvadel.def, whose Wind
    // Pressure of 20 is then ignored. The catalogue is still sought beside the program, and its
    // absence is the only warning, marked with "catalogue".
    const TGlobalSetting without(Program(), Folder.Path("elsewhere.def"));
    EXPECT_DOUBLE_EQ(without.Parameters.WindPressure, 30);
    EXPECT_EQ(without.SettingsPath(), Folder.Path("elsewhere.def"));
    ASSERT_EQ(without.Warnings.size(), 1u);
    EXPECT_NE(without.Warnings[0].find("catalogue " + (Dir / "CodeList.xml").string()), std::string::npos);

    // A catalogue holding one wire with code W1 clears the warning, and the wire can be found by
    // its code.
    Write("CodeList.xml", "<XML><WIRE_LIST><WIRE><CODE>W1</CODE><WEIGHT>0.5</WEIGHT></WIRE></WIRE_LIST></XML>");
    const TGlobalSetting with(Program(), Folder.Path("elsewhere.def"));
    EXPECT_TRUE(with.Warnings.empty());
    EXPECT_NE(with.CodeList.FindByCode("W1"), nullptr);
}

TEST_F(ProgramFolder, ValuesThatDoNotConvertAreReportedAndDefaulted)
{
    // There are three bad values: a tension that is no number, a colour given as a name, and a
    // font with two of its four fields. Each falls back to its default and adds one warning, in
    // file order. The first warning names the .def path with the section, key and text.
    Write("corvadel.def", "[DEFAULT VALUES]\nTension=lots\n[GRAPHICS SETTING]\nPole Color=red\nWire Font=Arial,6\n");
    Write("CodeList.xml", "<XML>\r\n</XML>\r\n");
    TGlobalSetting settings(Program());
    EXPECT_DOUBLE_EQ(settings.Parameters.Tension, 1000);
    EXPECT_EQ(settings.Colors.PoleColor, 255);
    EXPECT_EQ(settings.Colors.WireFont.ToText(), "Arial,6,0,32768");
    ASSERT_EQ(settings.Warnings.size(), 3u);
    EXPECT_NE(settings.Warnings[0].find(Def()), std::string::npos);
    EXPECT_NE(settings.Warnings[0].find("[DEFAULT VALUES] Tension=lots"), std::string::npos);
    EXPECT_NE(settings.Warnings[1].find("Pole Color=red"), std::string::npos);
    EXPECT_NE(settings.Warnings[2].find("Wire Font=Arial,6"), std::string::npos);
}

// A number the calculation cannot work with (a tolerance or tension of 0, a
// negative clearance) is reported with file, section, key and text, as the
// Parameters dialog would refuse it, and its default is used.
TEST_F(ProgramFolder, NumbersOutOfTheirRangeAreReportedAndDefaulted)
{
    // Each row puts one key out of range. SAG_Tollerance is refused at 0 and above 10, and
    // Strength Limit at 0 and above 100. Max Tension and Design Factor are refused at 0, and the
    // other keys when negative.
    const struct {
        const char *Line;
        // A pointer to the member the row's key sets lets one loop check any field against its
        // default.
        double TTARVOParameters::*Field;
        double Default;
    } cases[] = {
        { "[DEFAULT VALUES]\nSAG_Tollerance=0", &TTARVOParameters::SAGTolerance, 1 },
        { "[DEFAULT VALUES]\nSAG_Tollerance=1000", &TTARVOParameters::SAGTolerance, 1 },
        { "[DEFAULT VALUES]\nSAG_Tollerance=10.01", &TTARVOParameters::SAGTolerance, 1 },
        { "[DEFAULT VALUES]\nTension=-1000", &TTARVOParameters::Tension, 1000 },
        { "[DEFAULT VALUES]\nMax Tension=0", &TTARVOParameters::MaxTension, 100000 },
        { "[DEFAULT VALUES]\nDesign Factor=0", &TTARVOParameters::DesignFactor, 1.8 },
        { "[DEFAULT VALUES]\nArea Factor=-0.1", &TTARVOParameters::AreaFactor, 0.1 },
        { "[DESIGN DATA]\nWind Pressure=-42", &TTARVOParameters::WindPressure, 42 },
        { "[DESIGN DATA]\nMin Clearance=-1", &TTARVOParameters::MinClearance, 20.6 },
        { "[DESIGN DATA]\nMin Signal Clearance=-15", &TTARVOParameters::MinSignalClearance, 15 },
        { "[DESIGN DATA]\nWire Weight=-1", &TTARVOParameters::WireWeight, 1 },
        { "[DESIGN DATA]\nStrength Limit=0", &TTARVOParameters::StrengthLimit, 100 },
        { "[DESIGN DATA]\nStrength Limit=100.5", &TTARVOParameters::StrengthLimit, 100 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Line);
        Write("corvadel.def", c.Line);
        TTARVOParameters parameters;
        std::vector<std::string> warnings;
        // Loading the parameters straight from the .def file leaves the catalogue out, so exactly
        // one warning is expected.
        parameters.Load(TIniFile(Def()), warnings);
        EXPECT_DOUBLE_EQ(parameters.*c.Field, c.Default);
        ASSERT_EQ(warnings.size(), 1u);
        const std::string line = c.Line;
        // The warning must contain the .def path, the section line and the key=text line, such as
        // [DESIGN DATA] and Wire Weight=-1.
        for (const std::string &part : { Def(), line.substr(0, line.find('\n')), line.substr(line.find('\n') + 1) })
            EXPECT_NE(warnings[0].find(part), std::string::npos) << warnings[0] << " lacks " << part;
    }
    // The edges the dialog takes are taken from the file as well.
    Write("corvadel.def",
        "[DEFAULT VALUES]\nArea Factor=0\nSAG_Tollerance=10\n[DESIGN DATA]\nWind Pressure=0\n"
        "Wire Weight=0\n");
    TTARVOParameters parameters;
    std::vector<std::string> warnings;
    parameters.Load(TIniFile(Def()), warnings);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_EQ(parameters.WindPressure, 0);
    EXPECT_EQ(parameters.SAGTolerance, 10);
}

// Flags read true exactly for "Y" in any case, whatever else they hold; a
// text other than Y or N is reported with file, section, key and text.
TEST_F(ProgramFolder, FlagsNeitherYNorNReadAsTheRulesSayAndAreReported)
{
    const struct {
        const char *Text;
        bool Value;
        bool Reported;
    } cases[] = {
        { "Y", true, false },
        { "y", true, false },
        { "N", false, false },
        { "n", false, false },
        { "Yes", false, true },
        { "true", false, true },
        { "1", false, true },
        { "", false, true },
    };
    // An empty catalogue is written so that the only warnings come from the flags.
    Write("CodeList.xml", "<XML>\r\n</XML>\r\n");
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("'") + c.Text + "'");
        // Both flags get the same text, one in each section, so each case yields either no
        // warnings or two.
        Write("corvadel.def",
            std::string("[APPLICATION SETTING]\r\nEnable Display Label=") + c.Text
                + "\r\n[DESIGN DATA]\r\nWarp=" + c.Text + "\r\n");
        TGlobalSetting settings(Program());
        EXPECT_EQ(settings.EnableDisplayLabel, c.Value);
        EXPECT_EQ(settings.Parameters.Warp, c.Value);
        if (!c.Reported) {
            EXPECT_TRUE(settings.Warnings.empty());
            continue;
        }
        ASSERT_EQ(settings.Warnings.size(), 2u);
        // The application flag's warning is matched whole: path, section, key=text, the text in
        // quotes, and that it is read as N. The design flag's warning is matched only up to its
        // text.
        EXPECT_EQ(settings.Warnings[0],
            Def() + ": [APPLICATION SETTING] Enable Display Label=" + c.Text + ": '" + c.Text
                + "' is neither Y nor N; read as N");
        EXPECT_NE(settings.Warnings[1].find(Def() + ": [DESIGN DATA] Warp=" + c.Text + ": "), std::string::npos);
    }
}

TEST(FontSpec, TextRoundTrip)
{
    // FromText trims the spaces around the whole text but keeps the one inside the name. Style 3
    // equals Bold | Italic. Fewer than four fields, or a size that is no number, throws.
    const TFontSpec font = TFontSpec::FromText(" Courier New,8,3,255 ");
    EXPECT_EQ(font.Name, "Courier New");
    EXPECT_EQ(font.Size, 8);
    EXPECT_EQ(font.Style, TFontSpec::Bold | TFontSpec::Italic);
    EXPECT_EQ(font.Color, 255);
    EXPECT_EQ(font.ToText(), "Courier New,8,3,255");
    EXPECT_THROW(TFontSpec::FromText("Arial,6,0"), EConvertError);
    EXPECT_THROW(TFontSpec::FromText("Arial,big,0,1"), EConvertError);
}

TEST_F(ProgramFolder, SaveWritesSectionsInOrderAndRestoresRemovedKeys)
{
    Write("corvadel.def", "[DESIGN DATA]\nWind Pressure=30\n");
    TGlobalSetting settings(Program());
    settings.EnableDisplayLabel = true;
    settings.PrintLoadedProfiles = true;
    settings.Parameters.MinSignalClearance = 16.5;
    settings.Colors.RingFont = TFontSpec::FromText("Courier New,8,3,255");
    // Save is given the program path, and the file appears at Def(), so the .def name is derived
    // from that path.
    settings.Save(Program());

    std::ifstream in(Def(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The four sections must appear in this order, with APPLICATION SETTING at offset 0, and each
    // key must end in CR LF. SAG_Tollerance=1 and Min Clearance=20.6 are written as defaults even
    // though the file never held them.
    const size_t app = text.find("[APPLICATION SETTING]");
    const size_t design = text.find("[DESIGN DATA]");
    const size_t defaults = text.find("[DEFAULT VALUES]");
    const size_t graphics = text.find("[GRAPHICS SETTING]");
    EXPECT_EQ(app, 0u);
    EXPECT_LT(app, design);
    EXPECT_LT(design, defaults);
    EXPECT_LT(defaults, graphics);
    EXPECT_NE(text.find("Enable Display Label=Y\r\n"), std::string::npos);
    EXPECT_NE(text.find("Wind Pressure=30\r\n"), std::string::npos);
    EXPECT_NE(text.find("SAG_Tollerance=1\r\n"), std::string::npos);
    EXPECT_NE(text.find("Min Clearance=20.6\r\n"), std::string::npos);
    EXPECT_NE(text.find("Ring Font=Courier New,8,3,255\r\n"), std::string::npos);

    // A fresh load of the saved file gives back the changed values and keeps the Wind Pressure the
    // file already had.
    TGlobalSetting again(Program());
    EXPECT_TRUE(again.EnableDisplayLabel);
    EXPECT_TRUE(again.PrintLoadedProfiles);
    EXPECT_DOUBLE_EQ(again.Parameters.MinSignalClearance, 16.5);
    EXPECT_DOUBLE_EQ(again.Parameters.WindPressure, 30);
    EXPECT_EQ(again.Colors.RingFont, settings.Colors.RingFont);
}

// Sections the settings do not own (the main window keeps its own) survive
// a save, while the owned ones are written afresh without stale keys.
TEST_F(ProgramFolder, SaveKeepsSectionsItDoesNotOwn)
{
    // Obsolete Key sits in a section the settings own and is dropped, while MAIN WINDOW and its
    // Recent 1 key survive.
    Write("corvadel.def", "[MAIN WINDOW]\nRecent 1=/p/a.xml\n[GRAPHICS SETTING]\nObsolete Key=1\n");
    TGlobalSetting settings(Program());
    settings.Save(Program());

    TIniFile ini(Def());
    EXPECT_EQ(ini.ReadString("MAIN WINDOW", "Recent 1", ""), "/p/a.xml");
    EXPECT_FALSE(ini.ValueExists("GRAPHICS SETTING", "Obsolete Key"));
    EXPECT_TRUE(ini.ValueExists("GRAPHICS SETTING", "Ring Font"));
    // Resize Form is the first key written in APPLICATION SETTING.
    EXPECT_EQ(ini.ReadSection("APPLICATION SETTING").front(), "Resize Form");
}

// The strength limit is written only when it is not the default, so a file
// saved with the default holds the keys it always held.
TEST_F(ProgramFolder, StrengthLimitIsWrittenOnlyWhenSet)
{
    // Saving with the default strength limit leaves the key out. 80 is written and reads back, and
    // setting 100 again removes the key.
    TGlobalSetting settings(Program());
    settings.Save(Program());
    EXPECT_FALSE(TIniFile(Def()).ValueExists("DESIGN DATA", "Strength Limit"));

    settings.Parameters.StrengthLimit = 80;
    settings.Save(Program());
    EXPECT_EQ(TIniFile(Def()).ReadString("DESIGN DATA", "Strength Limit", ""), "80");
    EXPECT_DOUBLE_EQ(TGlobalSetting(Program()).Parameters.StrengthLimit, 80);

    settings.Parameters.StrengthLimit = 100;
    settings.Save(Program());
    EXPECT_FALSE(TIniFile(Def()).ValueExists("DESIGN DATA", "Strength Limit"));
}

TEST(GlobalSetting, IdentityAndHelpers)
{
    EXPECT_STREQ(TGlobalSetting::Version, "1.2.3");
    // Caption shows <new> for an empty path, with two spaces before the bracket.
    EXPECT_EQ(TGlobalSetting::Caption(""), "TARVO - Corvadel  [<new>]");
    EXPECT_EQ(TGlobalSetting::Caption("/p/job.xml"), "TARVO - Corvadel  [/p/job.xml]");
    // MaxOfEight returns the largest of its eight arguments, negatives included, so all-negative
    // input gives -1 and not 0.
    EXPECT_DOUBLE_EQ(TGlobalSetting::MaxOfEight(1, -2, 8.5, 3, 0, 8.4, -9, 2), 8.5);
    EXPECT_DOUBLE_EQ(TGlobalSetting::MaxOfEight(-5, -2, -8, -3, -1, -8, -9, -2), -1);
}
