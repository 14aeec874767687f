/*
 * Checks the printed span input report from TqrSpanReportForm and the blank input sheets from
 * TqrInputSheetForm: the values and labels they print, the size and placement of diagram labels,
 * and which angle, length, pole and elevation fields each sequence type shows. SpanReport asks for
 * one sequence's report, expects exactly one page and hands back an empty page otherwise, so a
 * failing test goes on without indexing an empty list. Most tests open an example project through
 * the fixture and edit a sequence before printing.
 */
#include "ReportFixture.h"

#include "InputSheetQR.h"
#include "ResultSpanReportQR.h"
#include "uFormats.h"
#include "uRecordingCanvas.h"
#include "uReportText.h"
#include "uResultQuantities.h"

namespace corvadel::test {
namespace {

class InputPages : public ReportFixture
{
protected:
    TReportPage SpanReport(int number = 1)
    {
        TReportJob job;
        TqrSpanReportForm::AddPages(job, Project, Settings, number);
        EXPECT_EQ(job.Pages.size(), 1u);
        return job.Pages.empty() ? TReportPage {} : job.Pages[0];
    }
};

TEST_F(InputPages, VariableWireWeightsPrintAsVariable)
{
    Open("wye.xml");
    struct TCase {
        bool Variable;
        std::string Weight;
        std::string Kind;
    };
    // A variable sequence prints "<variable>" beside the weight label with the kind "(Variable)";
    // a fixed one prints its weight and "(Assumed)".
    for (const TCase &c : { TCase { true, "<variable>", "(Variable)" }, TCase { false, "", "(Assumed)" } }) {
        Sequence(1).SetVariableWires(c.Variable);
        const TReportPage page = SpanReport();
        // Three decimals: a strand's weight (0.273 lbs/ft) is printed as the calculation takes it.
        const std::string weight = c.Variable ? c.Weight : FixedText(Sequence(1).WireWeight, 6, 3);
        EXPECT_EQ(page.ValueBeside("Wire Weight (lbs/ft):"), weight);
        EXPECT_TRUE(page.Shows(c.Kind));
        // Every span still prints its wire weight.
        for (const char *span : { "Span 1", "Span 2", "Span 3" })
            EXPECT_EQ(Count(page, span), 2) << span;
    }
}

// Everything the results and their checks depend on is on the page: the
// strand, the signal clearance, the allowable moments, the strength limit.
TEST_F(InputPages, TheInputPageShowsWhatTheChecksDependOn)
{
    // The code list lets the span wire code print with its grade and breaking strength.
    Settings.CodeList.Load(CORVADEL_SOURCE_DIR "/data/CodeList.xml");
    TTARVOParameters parameters;
    parameters.MinSignalClearance = 16.5;
    parameters.StrengthLimit = 90;
    TWireConfigurationList project(parameters, &Settings.CodeList);
    ASSERT_TRUE(project.Open(CORVADEL_SOURCE_DIR "/examples/wye.xml"));
    TWireConfiguration &wye = *project.First();
    wye.SetSpanWire("EHS-3/8");
    wye.SetWireWeight(0.273);
    wye.Poles.FindByNumber(2)->SetAllowableMoment(40000);
    TReportJob job;
    TqrSpanReportForm::AddPages(job, project, Settings, wye.Number);
    ASSERT_EQ(job.Pages.size(), 1u);
    const TReportPage &page = job.Pages[0];
    EXPECT_EQ(page.ValueBeside("Span Wire:"), "EHS-3/8, grade EHS, breaking strength 15,400 lbs");
    EXPECT_EQ(page.ValueBeside("Wire Weight (lbs/ft):"), "0.273");
    EXPECT_EQ(page.ValueBeside("Min. Signal Clearance (ft):"), "16.50");
    EXPECT_EQ(page.ValueBeside("Strength Limit (%):"), "90.00");
    // Moments print with thousands separators and two decimals.
    EXPECT_EQ(page.ValueBeside("Allowable Moment P2 (ft-lbs):"), "40,000.00");
    EXPECT_FALSE(page.Shows("Allowable Moment P1 (ft-lbs):")) << "a pole without one";
    // Every value stays whole on the page.
    for (const TPageText &text : page.Texts)
        EXPECT_TRUE(PageGeometry::Body(true).adjusted(-1, -1, 1, 1).contains(text.Box)) << text.Text;

    wye.SetSpanWire("");
    TReportJob without;
    TqrSpanReportForm::AddPages(without, project, Settings, wye.Number);
    // An empty span wire prints "(not given)" rather than a blank.
    EXPECT_EQ(without.Pages[0].ValueBeside("Span Wire:"), "(not given)");
}

// The diagram is drawn larger than it is printed: its labels are given the
// size that prints at 7 points at least, on a span report and a blank sheet.
TEST_F(InputPages, DiagramLabelsPrintAtSevenPointsAtLeast)
{
    Open("box.xml");
    TReportJob sheet = TqrInputSheetForm::Job(stBox, Settings);
    for (const TReportPage &page : { SpanReport(), sheet.Pages[0] }) {
        ASSERT_EQ(page.Pictures.size(), 1u);
        const TPagePicture &picture = page.Pictures[0];
        TRecordingCanvas canvas(picture.Size.Width, picture.Size.Height);
        picture.Paint(canvas);
        // Printed width over drawn width; for example a picture drawn 1000 wide and printed 250
        // wide has scale 0.25, so its fonts must be at least 28 to print at 7.
        const double scale = picture.Box.width() / picture.Size.Width;
        int texts = 0;
        for (const TCanvasCall &call : canvas.CallsOf(TCallKind::TextOut)) {
            EXPECT_GE(call.Font.Size * scale, 7) << call.Text;
            ++texts;
        }
        // More than ten text calls shows the labels were actually drawn and checked.
        EXPECT_GT(texts, 10);
    }
}

// A Simple span is a strip: its frame is as high as the strip, and all that
// is drawn lies inside it.
TEST_F(InputPages, ASimpleSpanFillsItsFrame)
{
    Open("simple.xml");
    const TReportPage simple = SpanReport();
    ASSERT_EQ(simple.Frames.size(), 1u);
    const TPagePicture &picture = simple.Pictures[0];
    // The picture is clipped to exactly the frame on the page.
    EXPECT_EQ(picture.Clip, simple.Frames[0]);
    TRecordingCanvas canvas(picture.Size.Width, picture.Size.Height);
    picture.Paint(canvas);
    const double scale = picture.Box.width() / picture.Size.Width;
    int drawn = 0;
    for (const TCanvasCall &call : canvas.Calls) {
        if (call.Kind == TCallKind::FillRect)
            continue; // the background
        for (const TPoint &point : call.Points) {
            // Maps a drawing point onto the paper by scaling from the picture's top-left corner.
            const QPointF onPaper = picture.Box.topLeft() + QPointF(point.X, point.Y) * scale;
            EXPECT_TRUE(picture.Clip.contains(onPaper)) << call.Text << " at " << point.X << "," << point.Y;
            ++drawn;
        }
    }
    EXPECT_GT(drawn, 10);

    Open("box.xml");
    const TReportPage box = SpanReport(Project.Last()->Number);
    ASSERT_EQ(box.Frames.size(), 1u);
    // The Simple frame is under half the height of a Box frame but just as wide.
    EXPECT_LT(simple.Frames[0].height(), box.Frames[0].height() / 2);
    EXPECT_EQ(simple.Frames[0].width(), box.Frames[0].width());
}

TEST_F(InputPages, SpanReportPrintsWhatWasEntered)
{
    Open("wye.xml");
    TWireConfiguration &sequence = Sequence(1);
    TBaseWire &span = *sequence.Spans.FindByNumber(2);
    span.Signals.FreeAll();
    // Only the first elevation is marked as entered.
    sequence.Elevations.SetEnteredFlags("YNNNNNN");
    const TReportPage page = SpanReport();
    EXPECT_EQ(page.Title, "INPUT VALUES");
    EXPECT_TRUE(page.HasFooter);
    // A span without signals prints a line saying so in place of its signal list.
    EXPECT_EQ(page.ValueBeside("Span 2"), "No signals or signs attached at this span.");
    EXPECT_TRUE(page.Shows("[ T ]"));
    // U was found by the solver, not entered.
    EXPECT_FALSE(page.Shows("[ U ]"));
    // Wye prints two angle fields and three length fields.
    EXPECT_EQ(CountStartingWith(page, "[ A "), 2);
    EXPECT_EQ(CountStartingWith(page, "[ L "), 3);
    EXPECT_TRUE(page.Shows("Sum of Areas (sq.ft):"));
    EXPECT_FALSE(page.Shows("Box Warp Enabled:"));
    ASSERT_EQ(page.Pictures.size(), 1u);
}

TEST_F(InputPages, SignalLineGivesDistanceAndDeadLoad)
{
    Open("wye.xml");
    TBaseWire &span = *Sequence(1).Spans.FindByNumber(1);
    const std::string line = SpanReport().ValueBeside("Span 1");
    const TBaseSignal &first = *span.Signals.FindByNumber(1);
    // Distance and dead load, each six wide with two decimals, in parentheses for a signal and
    // square brackets otherwise.
    const std::string entry = FixedText(first.Distance, 6, 2) + "/" + FixedText(first.DeadLoad(), 6, 2);
    EXPECT_TRUE(line.starts_with(first.IsSignal ? "(" + entry + ")" : "[" + entry + "]")) << line;
}

TEST_F(InputPages, DeltaHasNoTAndOnlyAHybridHasY)
{
    for (const auto &[type, t, y] :
        { std::tuple { stDelta, false, false }, { stHybrid, true, true }, { stBox, true, false } }) {
        TWireConfiguration &sequence = *Project.AddSequence(type);
        // Every elevation is marked entered, so only the sequence type decides which letters show.
        sequence.Elevations.SetEnteredFlags("YYYYYYY");
        const TReportPage page = SpanReport(sequence.Number);
        EXPECT_EQ(page.Shows("[ T ]"), t) << type;
        EXPECT_EQ(page.Shows("[ Y ]"), y) << type;
    }
}

TEST_F(InputPages, InputSheetsPrintTheFieldsOfTheirType)
{
    struct TCase {
        int Type;
        int Angles;
        int Lengths;
        std::vector<std::string> Elevations;
        int Poles;
        bool Warp;
    };
    // Expected per type: angle, length and pole fields, elevation letters and whether the warp
    // flag appears.
    const TCase cases[] = {
        { stSimple, 0, 1, { "T" }, 2, false },
        { stBox, 8, 8, { "T", "U", "V", "C", "D", "G" }, 4, true },
        { stDelta, 6, 6, { "U", "V", "C", "D" }, 3, false },
    };
    for (const TCase &c : cases) {
        const TReportJob job = TqrInputSheetForm::Job(c.Type, Settings);
        ASSERT_EQ(job.Pages.size(), 1u);
        const TReportPage &page = job.Pages[0];
        EXPECT_FALSE(page.HasFooter);
        EXPECT_EQ(CountStartingWith(page, "[ A "), c.Angles) << c.Type;
        EXPECT_EQ(CountStartingWith(page, "[ L "), c.Lengths) << c.Type;
        EXPECT_EQ(CountStartingWith(page, "[ Pole "), c.Poles) << c.Type;
        for (const char *letter : { "T", "U", "V", "Y", "C", "D", "G" }) {
            const bool expected = std::find(c.Elevations.begin(), c.Elevations.end(), letter) != c.Elevations.end();
            EXPECT_EQ(page.Shows(Bracketed(letter)), expected) << c.Type << " " << letter;
        }
        EXPECT_EQ(page.Shows("Box Warp Enabled:"), c.Warp);
        // Blank sheets print fixed-width blanks where values go: 10 for the number, 55 for the
        // identification, 7 for min SAG, 119 for a span line.
        EXPECT_EQ(page.ValueBeside("Sequence #:"), Blank(10));
        EXPECT_EQ(page.ValueBeside("Problem Identification: "), Blank(55));
        EXPECT_EQ(page.ValueBeside("Min. SAG (ft):"), Blank(7));
        EXPECT_EQ(page.ValueBeside("Span 1"), Blank(119));
        // The count of 13-wide blanks matches the number of length fields.
        EXPECT_EQ(Count(page, Blank(13)), c.Lengths);
    }
}

TEST_F(InputPages, NoSheetForAnUnknownType)
{
    // A type number with no sheet gives an empty job rather than an error.
    EXPECT_TRUE(TqrInputSheetForm::Job(7, Settings).Pages.empty());
}

} // namespace
} // namespace corvadel::test
