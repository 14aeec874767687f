// `corvadel study`: the SAG study of a sequence as a chart or as JSON.
#include "../support/ScratchFolder.h"
#include "CorvadelProcess.h"
#include "JsonReader.h"

#include "uCodes.h"
#include "uGlobalSettings.h"
#include "uSagStudy.h"
#include "uWires.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>

namespace corvadel {
namespace {

namespace fs = std::filesystem;
using test::Examples;
using test::Json;
using test::JsonReader;
using test::Quoted;

// box.xml with the strand (and its weight) and an allowable moment on every pole.
std::string CheckedBox(const test::ScratchFolder &scratch)
{
    // Builds a variant of box.xml in the scratch folder and returns its path. It uses EXPECT
    // rather than ASSERT because gtest's fatal assertions can only be used in functions that
    // return void.
    TGlobalSetting settings;
    TWireConfigurationList project(settings.Parameters);
    EXPECT_TRUE(project.Open(Examples + "box.xml"));
    // This assumes box.xml holds at least one sequence.
    TWireConfiguration &box = *project.First();
    box.SetSpanWire("EHS-3/8");
    box.SetWireWeight(0.273); // the strand's own
    // Ring poles are skipped; every other pole gets an allowable moment of 60000.
    for (TBasePole *pole : box.Poles)
        if (!pole->IsRing)
            pole->SetAllowableMoment(60000);
    const std::string path = scratch.Path("checked.xml");
    EXPECT_TRUE(project.Save(path));
    return path;
}

TEST(Study, JsonGivesThePointsAndTheBandOfTheEngine)
{
    test::ScratchFolder scratch;
    const std::string file = CheckedBox(scratch);
    // With --json the study goes to standard output, where it is parsed.
    const auto run = test::RunCorvadel("study " + Quoted(file) + " --sequence 1 --json");
    ASSERT_EQ(run.Status, 0) << run.Errors;
    const Json report = JsonReader::Parse(run.Output);

    TGlobalSetting settings;
    TCodeList catalogue;
    catalogue.Load(CORVADEL_SOURCE_DIR "/data/CodeList.xml");
    // The expected study is computed in process with the shipped catalogue and the same settings,
    // so the JSON must match it point by point.
    TWireConfigurationList project(settings.Parameters, &catalogue);
    ASSERT_TRUE(project.Open(file));
    const TSagStudy study = TSagStudyRun::Compute(*project.First(), &catalogue, settings.Parameters);
    ASSERT_EQ(report["points"].Items().size(), study.Points.size());
    for (size_t i = 0; i < study.Points.size(); ++i) {
        const Json &point = report["points"].Items()[i];
        EXPECT_NEAR(point["sag"].Number(), study.Points[i].SAG, 1e-9);
        EXPECT_EQ(point["passes"].Bool(), study.Points[i].Passes);
        for (const auto &[key, value] : { std::pair { "maxWireLoad", study.Points[i].MaxWireLoad },
                 { "maxBaseMoment", study.Points[i].MaxBaseMoment },
                 { "maxAttachmentHeight", study.Points[i].MaxAttachmentHeight } })
            EXPECT_NEAR(point[key].Number(), value, 1e-9 * std::max(1.0, value)) << key;
    }
    // "band" is null exactly when the study has no band. Otherwise it is a two-item array holding
    // from and to.
    ASSERT_EQ(study.HasBand, !report["band"].IsNull());
    if (study.HasBand) {
        EXPECT_NEAR(report["band"].Items()[0].Number(), study.BandFrom, 1e-9);
        EXPECT_NEAR(report["band"].Items()[1].Number(), study.BandTo, 1e-9);
    }
    EXPECT_EQ(report["sentence"].String(), study.Sentence());
}

TEST(Study, WritesEachChartFormatAndRefusesWrongArguments)
{
    test::ScratchFolder scratch;
    const std::string file = CheckedBox(scratch);
    const std::string base = "study " + Quoted(file) + " --sequence 1 -o ";
    // --size sets the pixel size of the PNG, here 900 by 700.
    auto run = test::RunCorvadel(base + Quoted(scratch.Path("chart.png")) + " --size 900x700");
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(QImage(QString::fromStdString(scratch.Path("chart.png"))).size(), QSize(900, 700));
    run = test::RunCorvadel(base + Quoted(scratch.Path("chart.svg")));
    ASSERT_EQ(run.Status, 0) << run.Errors;
    const std::string svg = test::ScratchFolder::ReadBytes(scratch.Path("chart.svg"));
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    // Without --size the SVG is 1200 by 900.
    EXPECT_NE(svg.find("width=\"1200\" height=\"900\""), std::string::npos);
    EXPECT_NE(svg.find("Max. Wire Load (lbs)"), std::string::npos);
    // "&quot;" is the XML escape of the inch mark in 3/8" EHS.
    EXPECT_NE(svg.find("breaking strength of 3/8&quot; EHS 15,400"), std::string::npos);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    run = test::RunCorvadel(base + Quoted(scratch.Path("chart.pdf")));
    ASSERT_EQ(run.Status, 0) << run.Errors;
    // rfind with position 0 can match only at offset 0, so this checks that the file starts with
    // %PDF.
    EXPECT_EQ(test::ScratchFolder::ReadBytes(scratch.Path("chart.pdf")).rfind("%PDF", 0), 0u);

    const struct {
        std::string Arguments;
        const char *Error;
    } cases[] = {
        { "study " + Quoted(file) + " --sequence 1", "-o OUT.png|.svg|.pdf or --json is missing" },
        { "study " + Quoted(file) + " --json", "--sequence N is missing" },
        { "study " + Quoted(file) + " --sequence 7 --json", "there is no sequence 7" },
        { "study " + Quoted(file) + " --sequence x --json", "--sequence: 'x' is not a whole number" },
        { base + Quoted(scratch.Path("chart.gif")), ".gif" },
        { base + "''", "-o : the file name has no extension" },
        { base + "'' --json", "-o : the file name has no extension" },
        { base + Quoted(file), "input" },
        { base + Quoted(scratch.Path("c.pdf")) + " --size 10x10", "--size is for a .png or .svg picture" },
        { base + Quoted(scratch.Path("c.png")) + " --size 10x10", "--size: '10x10' must be between" },
        { "study " + Quoted(file) + " --sequence 1 --json --bogus", "unknown option --bogus" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Arguments);
        run = test::RunCorvadel(c.Arguments);
        // Every argument error exits with 2, unlike the 1 of a sequence that cannot be studied.
        EXPECT_EQ(run.Status, 2);
        EXPECT_NE(run.Errors.find(c.Error), std::string::npos) << run.Errors;
        // The program's own lines; the toolkit may log beside them.
        size_t lines = 0;
        // Counts the occurrences of "corvadel study: " that begin a line. The ++at step moves past
        // each match so it is not found twice.
        for (size_t at = 0; (at = run.Errors.find("corvadel study: ", at)) != std::string::npos; ++at)
            lines += at == 0 || run.Errors[at - 1] == '\n';
        EXPECT_EQ(lines, 1u) << run.Errors;
    }
    // The refused "--size 10x10" for c.png leaves no file behind.
    EXPECT_FALSE(fs::exists(scratch.Path("c.png")));
    EXPECT_NE(
        test::RunCorvadel("study --help").Output.find("Usage: corvadel study FILE --sequence N"), std::string::npos);
}

TEST(Study, ASequenceThatCannotBeStudiedExitsOne)
{
    test::ScratchFolder scratch;
    TGlobalSetting settings;
    TWireConfigurationList project(settings.Parameters);
    // A simple sequence with no span length; the study must exit 1 and print nothing on standard
    // output.
    project.AddSequence(stSimple); // no length
    const std::string file = scratch.Path("empty.xml");
    ASSERT_TRUE(project.Save(file));
    const auto run = test::RunCorvadel("study " + Quoted(file) + " --sequence 1 --json");
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Errors.find("cannot be studied"), std::string::npos) << run.Errors;
    EXPECT_TRUE(run.Output.empty());
}

} // namespace
} // namespace corvadel
