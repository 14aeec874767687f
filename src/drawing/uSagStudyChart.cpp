/*
 * Draws a SAG study as three stacked panels sharing one horizontal SAG scale, each plotting a
 * quantity against the target SAG: maximum wire load, largest base moment and highest attachment
 * height, with a dashed limit line where a limit is given. PaintSagStudy clears the canvas to
 * white and, when there are no points, only centres the study's sentence; otherwise TChart lays
 * out the title, the panels, dotted marks at the entered SAGs across all panels and the sentence
 * at the foot. The SAG scale runs from the first point's SAG to the last point's, and a curve
 * breaks wherever a point was not calculated.
 */
#include "uSagStudyChart.h"

#include "uDesignChecks.h"
#include "uResultQuantities.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace corvadel {

namespace {

constexpr int White = ColorOf(255, 255, 255);
constexpr int TextColor = ColorOf(0, 0, 0);
constexpr int AxisColor = ColorOf(96, 96, 96);
constexpr int GridColor = ColorOf(220, 220, 220);
constexpr int MarkColor = ColorOf(120, 70, 0);
constexpr int TextSize = 8; // points

TFontSpec Font(int color, int style = 0)
{
    TFontSpec font;
    font.Name = "Arial";
    font.Size = TextSize;
    font.Style = style;
    font.Color = color;
    return font;
}

// More than an axis ever shows; a bound for figures beyond any scale.
constexpr int MaxTicks = 20;

// A step of 1, 2 or 5 times a power of ten giving about `count` intervals.
double NiceStep(double range, int count)
{
    if (range <= 0)
        return 1;
    // Example: a range of 1234 in 4 intervals gives raw 308.5 and power 100, and the first factor
    // reaching it is 5, so the step is 500.
    const double raw = range / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : { 1.0, 2.0, 5.0, 10.0 })
        if (raw <= factor * power)
            return factor * power;
    return 10 * power;
}

// One of the stacked panels: a quantity over the SAG, with a limit line.
struct TPanel {
    std::string Caption;
    std::function<double(const TSagStudyPoint &)> Value;
    double Limit = 0; // 0 = none
    std::string LimitCaption;
    int Digits = 0; // of the tick labels
};

class TChart
{
public:
    TChart(TCanvas &canvas, const TSagStudy &study)
        : Canvas(canvas)
        , Study(study)
    {
        Canvas.SetFont(Font(TextColor));
        // "Ag" spans the ascender and descender; 2 pixels are added as spacing.
        LineHeight = Canvas.TextExtent("Ag").Height + 2;
        // Needs at least one point; PaintSagStudy only builds a chart when Points is not empty.
        SagFrom = study.Points.front().SAG;
        SagTo = study.Points.back().SAG;
    }

    void Paint(const std::string &title)
    {
        // Only the height panel has no limit line; it labels its ticks with one decimal.
        const std::vector<TPanel> panels = {
            { "Max. Wire Load (lbs)", [](const TSagStudyPoint &p) { return p.MaxWireLoad; }, Study.AllowedWireLoad(),
                StrengthCaption() },
            { "Largest Base Moment (ft-lbs)", [](const TSagStudyPoint &p) { return p.MaxBaseMoment; },
                Study.SmallestAllowable, "smallest allowable base moment" },
            { "Highest Attachment Height above Pole Base (ft)",
                [](const TSagStudyPoint &p) { return p.MaxAttachmentHeight; }, 0, "", 1 },
        };
        Canvas.SetFont(Font(TextColor, TFontSpec::Bold));
        Canvas.TextOut(Left(), Margin(), title);
        Canvas.SetFont(Font(TextColor));
        // Two lines are left for the title above the panels and three below them for the SAG tick
        // labels, the axis caption and the sentence.
        const int top = Margin() + 2 * LineHeight;
        const int bottom = Canvas.Height() - Margin() - 3 * LineHeight;
        const int count = int(panels.size());
        // Example: height 600 with margin 12 and line height 12 gives top 36, bottom 552 and a
        // pitch of 172, so the first panel's plot runs from 48 to 166, leaving room for its
        // caption above.
        const int pitch = (bottom - top) / count;
        for (int i = 0; i < count; ++i)
            PaintPanel(panels[size_t(i)], top + i * pitch + LineHeight, top + (i + 1) * pitch - LineHeight / 2,
                i + 1 == count);
        MarkEnteredSAGs(top, bottom);
        Canvas.SetFont(Font(TextColor, TFontSpec::Bold));
        Canvas.SetBrush(White);
        Canvas.TextOut(Left(), Canvas.Height() - Margin() - LineHeight, Study.Sentence());
    }

private:
    TCanvas &Canvas;
    const TSagStudy &Study;
    int LineHeight = 12;
    double SagFrom = 0;
    double SagTo = 1;

    std::string StrengthCaption() const
    {
        if (Study.StrandName.empty())
            return {};
        const std::string caption = "breaking strength of " + Study.StrandName;
        // At exactly 100 the percentage is left out; otherwise the caption reads like "80 % of the
        // breaking strength of ...".
        return Study.StrengthLimit == 100 ? caption : FloatToStr(Study.StrengthLimit) + " % of the " + caption;
    }

    // Clear paper round the chart on every side, growing with its size.
    int Margin() const { return std::max(12, std::min(Canvas.Width(), Canvas.Height()) / 50); }
    // Left of the plot is room for the tick labels: a twelfth of the width, at least 60 pixels.
    int Left() const { return Margin() + std::max(60, Canvas.Width() / 12); }
    // The last tick label is centred on the axis's end: half of it lies beyond.
    int Right() const { return Canvas.Width() - Margin() - 12; }

    int X(double sag) const
    {
        // When every point has the same SAG the span falls back to 1, so those points all land on
        // Left.
        const double span = SagTo > SagFrom ? SagTo - SagFrom : 1;
        return Left() + int(std::lround((sag - SagFrom) / span * (Right() - Left())));
    }

    void PaintPanel(const TPanel &panel, int top, int bottom, bool withSAGAxis)
    {
        // Starting from the limit keeps the limit line inside the panel even when every value is
        // below it.
        double highest = panel.Limit;
        for (const TSagStudyPoint &point : Study.Points)
            if (point.Calculated)
                highest = std::max(highest, panel.Value(point));
        // Example: a highest value of 1900 gives step 500, and 1900 * 1.05 = 1995 rounds up to a
        // ceiling of 2000, which y maps to the panel's top and 0 to its bottom.
        const double step = NiceStep(highest > 0 ? highest : 1, 4);
        // Near the largest number the headroom would overflow.
        const double ceiling
            = std::max(step, std::min(std::ceil(highest * 1.05 / step) * step, std::numeric_limits<double>::max()));
        const auto y = [&](double value) { return bottom - int(std::lround(value / ceiling * (bottom - top))); };

        // A band of passing SAGs means something only when a check was made.
        if (Study.HasBand && Study.ChecksSomething()) {
            Canvas.SetBrush(StudyBandColor);
            // The band is kept at least 2 pixels wide so a single passing SAG stays visible.
            Canvas.FillRect(X(Study.BandFrom), top, std::max(X(Study.BandTo), X(Study.BandFrom) + 2), bottom);
        }
        Canvas.SetFont(Font(TextColor));
        Canvas.SetBrush(White);
        Canvas.TextOut(Left(), top - LineHeight - 1, panel.Caption);
        // Counted, not summed: a step lost against a huge tick would loop forever.
        for (int i = 0; i <= MaxTicks && i * step - ceiling <= step / 2; ++i) {
            const double tick = i * step;
            Canvas.SetPen(GridColor, 1, TPenStyle::Solid);
            Canvas.Line(Left(), y(tick), Right(), y(tick));
            const std::string label = GroupedText(tick, panel.Digits);
            const TSize size = Canvas.TextExtent(label);
            Canvas.TextOut(Left() - size.Width - 4, y(tick) - size.Height / 2, label);
        }
        // Only the lowest panel gets the SAG axis, drawn below its bottom edge.
        if (withSAGAxis)
            SAGAxis(bottom);
        // The axes are drawn after the grid lines so they lie over them; the curve comes last,
        // over everything.
        Canvas.SetPen(AxisColor, 1, TPenStyle::Solid);
        Canvas.Line(Left(), top, Left(), bottom);
        Canvas.Line(Left(), bottom, Right(), bottom);
        if (panel.Limit > 0) {
            Canvas.SetPen(StudyLimitColor, 2, TPenStyle::Dashed);
            Canvas.Line(Left(), y(panel.Limit), Right(), y(panel.Limit));
            const std::string caption = panel.LimitCaption + " " + GroupedText(panel.Limit, 0);
            Canvas.SetFont(Font(StudyLimitColor));
            const TSize size = Canvas.TextExtent(caption);
            Canvas.TextOut(Right() - size.Width - 2, y(panel.Limit) - size.Height - 2, caption);
        }
        Curve(panel, y);
    }

    template<class Y>
    void Curve(const TPanel &panel, const Y &y)
    {
        Canvas.SetPen(StudyCurveColor, 2, TPenStyle::Solid);
        std::vector<TPoint> run;
        // A run of a single point is cleared without being drawn.
        const auto flush = [&] {
            if (run.size() > 1)
                Canvas.Polyline(run);
            run.clear();
        };
        for (const TSagStudyPoint &point : Study.Points) {
            if (!point.Calculated) {
                flush();
                continue;
            }
            run.push_back({ X(point.SAG), y(panel.Value(point)) });
        }
        flush();
    }

    void SAGAxis(int bottom)
    {
        // About 8 intervals; the first tick is the first multiple of the step at or above SagFrom.
        const double step = NiceStep(SagTo - SagFrom, 8);
        Canvas.SetFont(Font(TextColor));
        Canvas.SetBrush(White);
        Canvas.SetPen(AxisColor, 1, TPenStyle::Solid);
        const double first = std::ceil(SagFrom / step) * step;
        // The 1e-6 step tolerance keeps a tick that equals SagTo despite rounding. Example: SAGs
        // 1.3 to 4.8 give step 0.5 and ticks 1.5 to 4.5.
        for (int i = 0; i <= MaxTicks && first + i * step - SagTo <= step * 1e-6; ++i) {
            const double tick = first + i * step;
            Canvas.Line(X(tick), bottom, X(tick), bottom + 4);
            // A step below 1 gets one decimal in the labels.
            const std::string label = FixedText(tick, 15, step < 1 ? 1 : 0);
            const TSize size = Canvas.TextExtent(label);
            Canvas.TextOut(X(tick) - size.Width / 2, bottom + 5, label);
        }
        const std::string caption = "Target SAG (ft)";
        const TSize size = Canvas.TextExtent(caption);
        Canvas.TextOut((Left() + Right() - size.Width) / 2, bottom + 5 + LineHeight, caption);
    }

    // The entered SAGs the results are for, across every panel.
    void MarkEnteredSAGs(int top, int bottom)
    {
        struct TMark {
            const char *Name;
            double SAG;
        };
        std::vector<TMark> marks = { { "Max. SAG", Study.MaxSAG } };
        // The minimum mark is shown only when it is positive and below the maximum; it goes first
        // because it lies further left.
        if (Study.MinSAG > 0 && Study.MinSAG < Study.MaxSAG)
            marks.insert(marks.begin(), { "Min. SAG", Study.MinSAG });
        Canvas.SetFont(Font(MarkColor));
        Canvas.SetBrush(White);
        int textRight = -1;
        for (const TMark &mark : marks) {
            // A mark outside the plotted SAG range is skipped.
            if (mark.SAG < SagFrom || mark.SAG > SagTo)
                continue;
            Canvas.SetPen(MarkColor, 1, TPenStyle::Dotted);
            Canvas.Line(X(mark.SAG), top, X(mark.SAG), bottom);
            const std::string label = std::string(mark.Name) + " " + NumericText(mark.SAG) + " ft";
            const TSize size = Canvas.TextExtent(label);
            // Two marks close together: the second label goes right of the first.
            const int x = std::max(X(mark.SAG) - size.Width / 2, textRight + 8);
            // The label is pulled back so it ends by Right; textRight still counts from the
            // unclamped position.
            Canvas.TextOut(std::min(x, Right() - size.Width), top - LineHeight, label);
            textRight = x + size.Width;
        }
    }
};

} // namespace

void PaintSagStudy(TCanvas &canvas, const TSagStudy &study, const std::string &title)
{
    canvas.SetBrush(White);
    // The whole canvas is cleared to white before anything is drawn.
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
    if (study.Points.empty()) {
        canvas.SetFont(Font(TextColor));
        const std::string note = study.Sentence();
        const TSize size = canvas.TextExtent(note);
        canvas.TextOut((canvas.Width() - size.Width) / 2, (canvas.Height() - size.Height) / 2, note);
        return;
    }
    TChart(canvas, study).Paint(title);
}

} // namespace corvadel
