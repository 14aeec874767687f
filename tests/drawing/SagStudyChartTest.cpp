// The SAG study chart, checked call by call on the recording canvas.
#include "uRecordingCanvas.h"
#include "uSagStudyChart.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace corvadel;

namespace {

// Loads falling and moments falling with the SAG, heights rising; the
// fourth point failed to calculate.
TSagStudy Study(double strength, double allowable)
{
    TSagStudy study;
    // These become the captions "Min. SAG 3.00 ft" and "Max. SAG 4.50 ft" checked below.
    study.MinSAG = 3;
    study.MaxSAG = 4.5;
    study.BreakingStrength = strength;
    // A strand name is set only with a breaking strength, so "nothing given" has neither.
    study.StrandName = strength > 0 ? "3/8\" EHS" : "";
    study.SmallestAllowable = allowable;
    // Eleven points at SAG 1, 1.9, ..., 10. Point i = 3 (SAG 3.7) is not calculated, which splits
    // each of the three panels' curves in two: six polylines in all.
    for (int i = 0; i <= 10; ++i) {
        TSagStudyPoint point;
        point.SAG = 1 + 0.9 * i;
        point.Calculated = i != 3;
        // Load and moment fall as 1 / SAG: 40000 lbs at SAG 1, 4000 at SAG 10. Against 15400, SAG
        // 1.9 (21053) fails and SAG 2.8 (14286) passes.
        point.MaxWireLoad = 40000 / point.SAG;
        point.MaxBaseMoment = 500000 / point.SAG;
        point.MaxAttachmentHeight = 20 + point.SAG;
        // A point passes only when it was calculated and, if a strength is given, its load is
        // within that strength.
        point.Passes = point.Calculated && (strength <= 0 || point.MaxWireLoad <= strength);
        study.Points.push_back(point);
    }
    study.HasBand = true;
    // The band runs from SAG 4.6 to SAG 10 whatever the points' results.
    study.BandFrom = study.Points[4].SAG;
    study.BandTo = study.Points.back().SAG;
    return study;
}

// Fill rectangles are matched by brush colour, every other call by pen colour.
std::vector<TCanvasCall> With(const TRecordingCanvas &canvas, TCallKind kind, int color)
{
    std::vector<TCanvasCall> found;
    for (const TCanvasCall &call : canvas.CallsOf(kind))
        if ((kind == TCallKind::FillRect ? call.Brush : call.Pen.Color) == color)
            found.push_back(call);
    return found;
}

TEST(SagStudyChart, DrawsTheCurvesTheLimitsTheBandAndTheSentence)
{
    // StrengthLimit is a percentage of the breaking strength, and Limits is the number of dashed
    // limit lines expected. In the last case 90 % of 15,400 gives 13,860.
    const struct {
        const char *Name;
        double Strength, Allowable, StrengthLimit;
        size_t Limits;
        const char *StrengthCaption;
    } cases[] = { { "nothing given", 0, 0, 100, 0, nullptr },
        { "strand only", 15400, 0, 100, 1, "breaking strength of 3/8\" EHS 15,400" },
        { "strand and moment", 15400, 90000, 100, 2, "breaking strength of 3/8\" EHS 15,400" },
        { "strand under a limit of its own", 15400, 0, 90, 1, "90 % of the breaking strength of 3/8\" EHS 13,860" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        TSagStudy study = Study(c.Strength, c.Allowable);
        study.StrengthLimit = c.StrengthLimit;
        TRecordingCanvas canvas(1200, 900);
        PaintSagStudy(canvas, study, "Sequence 1 - Main St: SAG Study");

        EXPECT_NE(canvas.FindText("Sequence 1 - Main St: SAG Study"), nullptr);
        EXPECT_NE(canvas.FindText(study.Sentence()), nullptr) << study.Sentence();
        for (const char *caption :
            { "Max. Wire Load (lbs)", "Largest Base Moment (ft-lbs)", "Highest Attachment Height above Pole Base (ft)",
                "Target SAG (ft)", "Min. SAG 3.00 ft", "Max. SAG 4.50 ft" })
            EXPECT_NE(canvas.FindText(caption), nullptr) << caption;
        // Each panel's curve breaks where a point was not calculated.
        EXPECT_EQ(With(canvas, TCallKind::Polyline, StudyCurveColor).size(), 6u);
        const auto limits = With(canvas, TCallKind::Line, StudyLimitColor);
        EXPECT_EQ(limits.size(), c.Limits);
        for (const TCanvasCall &line : limits)
            EXPECT_EQ(line.Pen.Style, TPenStyle::Dashed);
        if (c.StrengthCaption)
            EXPECT_NE(canvas.FindText(c.StrengthCaption), nullptr) << c.StrengthCaption;

        // The band is shaded from its first SAG to its last in every panel
        // when something is checked, and every drawn point stays on the canvas.
        const auto band = With(canvas, TCallKind::FillRect, StudyBandColor);
        // The band checks below index band[0], so this case stops here.
        if (c.Limits == 0) {
            EXPECT_TRUE(band.empty()) << "with nothing checked no SAG passes a check";
            continue;
        }
        // One band rectangle for each of the three panels.
        ASSERT_EQ(band.size(), 3u);
        const auto curves = With(canvas, TCallKind::Polyline, StudyCurveColor);
        // Points[0] and Points[1] are the band's left and right corners. The right corner must
        // meet the rightmost curve point, which is SAG 10 = BandTo.
        int firstBandX = band[0].Points[0].X;
        int lastX = 0;
        for (const TCanvasCall &curve : curves)
            for (const TPoint &p : curve.Points) {
                EXPECT_GE(p.X, 0);
                EXPECT_LT(p.X, 1200);
                EXPECT_GE(p.Y, 0);
                EXPECT_LT(p.Y, 900);
                lastX = std::max(lastX, p.X);
            }
        EXPECT_EQ(band[0].Points[1].X, lastX) << "the band reaches the last SAG";
        // BandFrom 4.6 lies right of the first point, SAG 1.
        EXPECT_GT(firstBandX, curves[0].Points.front().X);
    }
}

// Nothing but the paper lies in a margin of 12 pixels at least round the
// chart, texts measured as the recording canvas measures them.
TEST(SagStudyChart, LeavesAMarginOnEverySide)
{
    TSagStudy study = Study(15400, 90000);
    TRecordingCanvas canvas(1200, 900);
    PaintSagStudy(canvas, study, "Sequence 1 - Main St: SAG Study");
    constexpr int Margin = 12;
    for (const TCanvasCall &call : canvas.Calls) {
        // The paper is the fill starting at the origin; it covers the whole canvas, so it is
        // exempt.
        if (call.Kind == TCallKind::FillRect && call.Points[0] == TPoint { 0, 0 })
            continue; // the paper
        for (TPoint point : call.Points) {
            if (call.Kind == TCallKind::TextOut) {
                // Text is sized as character count times CharWidth by TextHeight, so its right and
                // bottom edges are held inside the margin too.
                const TSize size { int(call.Text.size()) * TRecordingCanvas::CharWidth, TRecordingCanvas::TextHeight };
                EXPECT_LE(point.X + size.Width, 1200 - Margin) << call.Text;
                EXPECT_LE(point.Y + size.Height, 900 - Margin) << call.Text;
            }
            // Every other point, text origins included, stays at least 12 pixels inside each edge.
            EXPECT_GE(point.X, Margin) << call.Text;
            EXPECT_GE(point.Y, Margin) << call.Text;
            EXPECT_LE(point.X, 1200 - Margin) << call.Text;
            EXPECT_LE(point.Y, 900 - Margin) << call.Text;
        }
    }
}

TEST(SagStudyChart, WithoutPointsSaysWhy)
{
    TRecordingCanvas canvas(600, 400);
    // An empty study draws its sentence and no curve.
    PaintSagStudy(canvas, TSagStudy {}, "title");
    EXPECT_NE(canvas.FindText(TSagStudy {}.Sentence()), nullptr);
    EXPECT_TRUE(canvas.CallsOf(TCallKind::Polyline).empty());
}

} // namespace
