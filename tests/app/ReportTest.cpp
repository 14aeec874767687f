// `corvadel report` and `corvadel sheet`, read back from the PDF they write.
#include "uCalculationRun.h"
#include "uGlobalSettings.h"
#include "uResultQuantities.h"
#include "uWires.h"

#include "../support/ScratchFolder.h"
#include "CorvadelProcess.h"

#include <gtest/gtest.h>

#include <sstream>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

namespace corvadel {
namespace {

namespace fs = std::filesystem;

using corvadel::test::Examples;
using corvadel::test::Quoted;

// What a program prints for `command`.
std::string Output(const std::string &command)
{
    // Gathers the command's whole standard output through a shell pipe. If popen fails, the result
    // is an empty string. The status pclose returns is never looked at, so a failed command reads
    // as whatever it printed, often nothing.
    std::string text;
    if (FILE *pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        // The loop stops as soon as fread returns 0, which happens at the end of the stream and on
        // a read error alike.
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        ::pclose(pipe);
    }
    return text;
}

// The text of a PDF, through poppler's pdftotext.
std::string PdfText(const std::string &pdf)
{
    // The -layout option keeps the page's columns in place, so a label and its figure stay on one
    // line of text. The trailing "-" sends the text to standard output for Output to capture, and
    // any messages on stderr are thrown away.
    return Output("pdftotext -layout " + Quoted(pdf) + " - 2>/dev/null");
}

int PdfPages(const std::string &pdf)
{
    // pdfinfo prints a "Pages:" line, and stoi skips the blanks after the six-character label, so
    // "Pages:      7" gives 7. Without that line the result is -1, which fails any page-count
    // check; text with no digits after the label makes stoi throw.
    const std::string info = Output("pdfinfo " + Quoted(pdf) + " 2>/dev/null");
    const size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

class ReportCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // `command -v` prints a path only when the shell finds the tool. Empty output therefore
        // stops every test of the fixture here, instead of letting it fail later on empty PDF
        // text.
        ASSERT_FALSE(Output("command -v pdftotext").empty())
            << "pdftotext (poppler-utils) is needed: ./dev test installs it";
    }

    test::ScratchFolder Folder;
    // This is initialised after Folder because of the declaration order, which it depends on.
    // Tests that run the program several times all write over this same file.
    const std::string Pdf = Folder.Path("out.pdf");
};

TEST_F(ReportCommand, TheJobOfAProjectHoldsItsCaptionsAndFigures)
{
    const test::TCorvadelRun run
        = test::RunCorvadel("report " + Quoted(Examples + "intersection.xml") + " -o " + Quoted(Pdf));
    ASSERT_EQ(run.Status, 0) << run.Errors;
    const std::string text = PdfText(Pdf);

    // The project is opened and calculated in the test process as well, so the expected figures
    // come from the same engine as the job and not from constants.
    TGlobalSetting settings;
    TWireConfigurationList project(settings.Parameters);
    ASSERT_TRUE(project.Open(Examples + "intersection.xml"));
    ASSERT_TRUE(TCalculationRun::RunCalculation(project));
    // These are the results of sequence 1 in its max SAG case. Both dereferences assume that the
    // sequence and that result exist.
    const TWireConfigurationResult &result = *project.FindByNumber(1)->Results.FindByAtMaxSAG(true);
    // Each entry must occur somewhere in the extracted text. The two figures are formatted with
    // FixedText at width 8, with 2 and 5 decimals, as the report is expected to print them.
    const std::string expected[] = {
        "PROJECT DETAIL",
        project.ProjectName,
        "INPUT VALUES",
        "RESULT OF FINAL CALCULATION [MAX SAG]",
        "RESULT OF FINAL CALCULATION [MIN SAG]",
        "RESULT OF COMBINATION CALCULATION",
        "T A R V O",
        "Version 1.2.3",
        "Base Moment (ft-lbs)",
        "Sum of Areas (sq.ft):",
        "(ft-lbs)",
        FixedText(result.PoleResults.FindByPoleNumber(1)->BaseMoment, 8, 2),
        FixedText(result.SpanResults.FindBySpanNumber(1)->TensionRelation, 8, 5),
        "Page #2",
    };
    for (const std::string &line : expected)
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // These unit spellings must not appear anywhere in the job.
    for (const char *wrong : { "ft/lbs", "ft*lbs", "Sum of Areas (ft)" })
        EXPECT_EQ(text.find(wrong), std::string::npos) << wrong;
}

// The pages are laid out for the metrics of Arial, which the system gives as
// Liberation Sans: the job embeds that and no other face.
TEST_F(ReportCommand, TheJobIsSetInTheFaceItIsLaidOutFor)
{
    const test::TCorvadelRun run = test::RunCorvadel("report " + Quoted(Examples + "wye.xml") + " -o " + Quoted(Pdf));
    ASSERT_EQ(run.Status, 0) << run.Errors;
    // pdffonts lists one font per row after a header and its rule line.
    const std::string fonts = Output("pdffonts " + Quoted(Pdf) + " 2>/dev/null");
    EXPECT_NE(fonts.find("LiberationSans"), std::string::npos) << fonts;
    std::istringstream lines(fonts);
    std::string line;
    std::getline(lines, line); // the header
    std::getline(lines, line); // its rule
    // The first word of each row is the font name, and getline then takes the rest of the row, so
    // the next >> starts on the next row. Any face whose name lacks LiberationSans fails the test.
    for (std::string name; lines >> name && std::getline(lines, line);)
        EXPECT_NE(name.find("LiberationSans"), std::string::npos) << "only Liberation Sans: " << name << line;
}

// Every page's header says whose job it is and where in the job it stands,
// the detail page and an input sheet too, which have no footer.
TEST_F(ReportCommand, EveryPageHeaderNamesTheProjectAndPageNOfM)
{
    ASSERT_EQ(test::RunCorvadel("report " + Quoted(Examples + "intersection.xml") + " -o " + Quoted(Pdf)).Status, 0);
    const int pages = PdfPages(Pdf);
    // At least three pages are required, so the loop reaches pages beyond the detail page and the
    // input sheet.
    ASSERT_GT(pages, 2);
    TGlobalSetting settings;
    TWireConfigurationList project(settings.Parameters);
    ASSERT_TRUE(project.Open(Examples + "intersection.xml"));
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        // Setting -f and -l to the same number extracts a single page, so a "Page N of M" match
        // cannot come from a neighbouring page.
        const std::string text = Output("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " "
            + Quoted(Pdf) + " - 2>/dev/null");
        EXPECT_NE(text.find("Page " + std::to_string(page) + " of " + std::to_string(pages)), std::string::npos)
            << text;
        EXPECT_NE(text.find(project.ProjectName), std::string::npos);
    }
    // A lone sheet is a one-page job written over the same Pdf, so its header must read "Page 1 of
    // 1".
    ASSERT_EQ(test::RunCorvadel("sheet box -o " + Quoted(Pdf)).Status, 0);
    EXPECT_NE(PdfText(Pdf).find("Page 1 of 1"), std::string::npos);
}

TEST_F(ReportCommand, LoadedProfilePagesCarryTheirFigureAsVectors)
{
    const test::TCorvadelRun run
        = test::RunCorvadel("report " + Quoted(Examples + "wye.xml") + " --profiles -o " + Quoted(Pdf));
    ASSERT_EQ(run.Status, 0) << run.Errors;
    const std::string text = PdfText(Pdf);
    // Title bar, the figure's own texts and the table under it.
    for (const char *line : { "LOADED PROFILE [MAX SAG] - SPAN 2", "LOADED PROFILE [MIN SAG] - SPAN 3",
             "Loaded Profile, span", "Min Signal Clearance", "Pavement", "Low ", "Clearance (ft)", "Shortfall (ft)" })
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // Drawn as vectors: the list of raster images holds its two header lines only.
    const std::string images = Output("pdfimages -list " + Quoted(Pdf) + " 2>/dev/null");
    // pdfimages -list prints two header lines and then one line per image, so exactly two newlines
    // means the file holds no raster image.
    EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2) << images;
}

// The setting turns the profile pages on and off for the headless job too.
TEST_F(ReportCommand, TheSettingDecidesOnTheLoadedProfilePages)
{
    // Writes a settings file with only the profile entry, runs the report with it, and returns the
    // page count and the text. If the file cannot be created, the result is -1 and empty text,
    // which fail the checks below. The second call overwrites Pdf, but only after the first call's
    // values have been taken.
    const auto pagesWith = [&](const char *flag) {
        const std::string settings = Folder.Path(std::string("profiles-") + flag + ".def");
        std::FILE *file = std::fopen(settings.c_str(), "wb");
        if (!file)
            return std::make_pair(-1, std::string());
        // The section and key of the setting, with CRLF line ends; %s is "Y" or "N".
        std::fprintf(file, "[APPLICATION SETTING]\r\nPrint Loaded Profiles=%s\r\n", flag);
        std::fclose(file);
        const test::TCorvadelRun run = test::RunCorvadel(
            "report " + Quoted(Examples + "wye.xml") + " --settings " + Quoted(settings) + " -o " + Quoted(Pdf));
        EXPECT_EQ(run.Status, 0) << run.Errors;
        return std::make_pair(PdfPages(Pdf), PdfText(Pdf));
    };
    const auto [pagesOn, textOn] = pagesWith("Y");
    const auto [pagesOff, textOff] = pagesWith("N");
    EXPECT_NE(textOn.find("LOADED PROFILE [MIN SAG] - SPAN 3"), std::string::npos);
    EXPECT_EQ(textOff.find("LOADED PROFILE"), std::string::npos);
    EXPECT_NE(textOff.find("RESULT OF FINAL CALCULATION [MIN SAG]"), std::string::npos);
    // Three spans at two SAG cases: six profile pages.
    EXPECT_EQ(pagesOff, pagesOn - 6);
}

// Without the setting or --profiles the job is the reports alone: a Box of
// eight spans prints its detail page, input values and two results, and a
// loaded profile page per span and SAG case only when asked.
TEST_F(ReportCommand, LoadedProfilePagesOnlyWhenAsked)
{
    const auto pages = [&](const std::string &options) {
        const test::TCorvadelRun run
            = test::RunCorvadel("report " + Quoted(Examples + "box.xml") + options + " -o " + Quoted(Pdf));
        EXPECT_EQ(run.Status, 0) << run.Errors;
        return PdfPages(Pdf);
    };
    // With --profiles the count is 4 + 2 × 8 = 20 pages.
    EXPECT_EQ(pages(""), 4);
    EXPECT_EQ(pages(" --profiles"), 4 + 2 * 8);
}

// A footer field too long for its room keeps its size and ends in an
// ellipsis after a whole word.
TEST_F(ReportCommand, ALongProjectNameIsCutAtAWordInTheFooter)
{
    TGlobalSetting settings;
    TWireConfigurationList project(settings.Parameters);
    ASSERT_TRUE(project.Open(Examples + "simple.xml"));
    const std::string name = "Reconstruction of the Signalised Intersection of Route Nine and Lakeview Drive with "
                             "Pedestrian Crossings on All Four Legs and a Protected Left Turn Phase";
    // The name is far wider than a footer field, so the report has to cut it.
    project.SetProjectName(name);
    ASSERT_TRUE(project.Save(Folder.Path("long.xml")));
    const test::TCorvadelRun run
        = test::RunCorvadel("report " + Quoted(Folder.Path("long.xml")) + " -o " + Quoted(Pdf));
    ASSERT_EQ(run.Status, 0) << run.Errors;
    const std::string text = PdfText(Pdf);
    // "Page #2" is the footer's page mark, and the part of its line before the mark holds the
    // project name.
    const size_t page = text.find("Page #2");
    ASSERT_NE(page, std::string::npos);
    // If no newline comes before the mark, rfind returns npos and npos + 1 wraps to 0, so the
    // footer then starts at the beginning of the text.
    const size_t lineStart = text.rfind('\n', page) + 1;
    const std::string footer = text.substr(lineStart, page - lineStart);
    // This is U+2026 as UTF-8 bytes, the encoding pdftotext writes by default.
    const size_t ellipsis = footer.find("\u2026");
    ASSERT_NE(ellipsis, std::string::npos) << footer;
    // This takes the word before the ellipsis. A word cut in the middle would not occur with a
    // blank on both sides in the full name. For example, "…Route Nine…" gives "Nine", which is
    // found as " Nine ".
    const size_t wordStart = footer.rfind(' ', ellipsis - 1) + 1;
    const std::string lastWord = footer.substr(wordStart, ellipsis - wordStart);
    EXPECT_NE(name.find(" " + lastWord + " "), std::string::npos) << footer;
}

TEST_F(ReportCommand, EveryExamplePrints)
{
    // Only the .xml files in the examples folder are used. Removing the PDF after each one keeps a
    // stale file from counting for the next.
    for (const auto &entry : fs::directory_iterator(Examples)) {
        if (entry.path().extension() != ".xml")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        const test::TCorvadelRun run
            = test::RunCorvadel("report " + Quoted(entry.path().string()) + " -o " + Quoted(Pdf));
        ASSERT_EQ(run.Status, 0) << run.Errors;
        EXPECT_GE(PdfPages(Pdf), 3);
        fs::remove(Pdf);
    }
}

// A project whose sequence numbers have a gap or a repeat prints every
// sequence, under its new number.
TEST_F(ReportCommand, EverySequencePrintsWhateverTheFileNumberedIt)
{
    // "5" leaves a gap after sequence 1, and "1" repeats it.
    for (const char *second : { "5", "1" }) {
        SCOPED_TRACE(second);
        const std::string number = std::string(">") + second + "<";
        // The <SEQUENCE_NUMBER> and <SEQUENCE_B> entries that read 2 are both rewritten to the
        // same new number.
        Folder.Write("renumbered.xml",
            test::EditedExample("intersection.xml",
                { { "<SEQUENCE_NUMBER>2<", "<SEQUENCE_NUMBER" + number },
                    { "<SEQUENCE_B>2<", "<SEQUENCE_B" + number } }));
        const test::TCorvadelRun run
            = test::RunCorvadel("report " + Quoted(Folder.Path("renumbered.xml")) + " -o " + Quoted(Pdf));
        ASSERT_EQ(run.Status, 0) << run.Errors;
        // The program warns on stderr about the renumbering, yet still exits 0 and prints every
        // sequence.
        EXPECT_NE(run.Errors.find("Saving the project writes them renumbered."), std::string::npos) << run.Errors;
        const std::string text = PdfText(Pdf);
        for (const char *sequence : { "North WYE", "South approach", "East approach" })
            EXPECT_NE(text.find(sequence), std::string::npos) << sequence;
        fs::remove(Pdf);
    }
}

TEST_F(ReportCommand, AProjectThatCannotBeCalculatedPrintsNothing)
{
    TGlobalSetting settings;
    TWireConfigurationList project(settings.Parameters);
    ASSERT_TRUE(project.Open(Examples + "simple.xml"));
    // A span length of 0 makes the calculation fail. The in-process RunCalculation confirms this
    // before the program runs on the saved file.
    project.FindByNumber(1)->Spans.SetLengthOf(1, 0);
    ASSERT_TRUE(project.Save(Folder.Path("bad.xml")));
    ASSERT_FALSE(TCalculationRun::RunCalculation(project));

    const test::TCorvadelRun run = test::RunCorvadel("report " + Quoted(Folder.Path("bad.xml")) + " -o " + Quoted(Pdf));
    // A failed calculation exits with 1, writes no PDF and prints nothing on standard output.
    // Every line of the calculation's error listing must appear in stderr.
    EXPECT_EQ(run.Status, 1);
    EXPECT_FALSE(fs::exists(Pdf));
    EXPECT_TRUE(run.Output.empty());
    for (std::string line : TCalculationRun::ErrorListing(project)) {
        // Carriage returns in the listing's lines are removed before matching.
        std::erase(line, '\r');
        EXPECT_NE(run.Errors.find(line), std::string::npos) << line;
    }
}

TEST_F(ReportCommand, SheetsOfEveryType)
{
    // The type names are given in mixed case, and each one must be accepted.
    for (const char *type : { "simple", "WYE", "h", "delta", "hybrid", "Box" }) {
        SCOPED_TRACE(type);
        const test::TCorvadelRun run = test::RunCorvadel(std::string("sheet ") + type + " -o " + Quoted(Pdf));
        ASSERT_EQ(run.Status, 0) << run.Errors;
        EXPECT_EQ(PdfPages(Pdf), 1);
        const std::string text = PdfText(Pdf);
        for (const char *caption : { "INPUT VALUES", "Configuration Type:", "Signals and Signs", "Design Data" })
            EXPECT_NE(text.find(caption), std::string::npos) << caption;
        // No footer on a sheet.
        EXPECT_EQ(text.find("Page #"), std::string::npos);
    }
}

} // namespace
} // namespace corvadel
