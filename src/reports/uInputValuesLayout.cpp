/*
 * Composes the input values page of one sequence, either filled in or as a blank sheet of lines to
 * write on. TInputValuesLayout draws the sequence's diagram at the top right. In the room left of
 * it, it prints the identification and the rows of angles, span lengths, elevation differences and
 * base elevations. Below whichever of the two is lower, it continues with the signals of each
 * span, the wire weights and the design data. The blank flag of TInputValuesPage decides, field by
 * field, between a formatted value and a run of blanks.
 */
#include "uInputValuesLayout.h"

#include "uCodes.h"
#include "uDesignChecks.h"
#include "uFormats.h"
#include "uGlobalSettings.h"
#include "uGraphics.h"
#include "uPageComposer.h"
#include "uReportText.h"
#include "uResultQuantities.h"
#include "uWires.h"

namespace corvadel {

namespace {

constexpr double DiagramWidth = 500;
// Room for a hand to write on the lines of a blank sheet.
constexpr double HandwritingPitch = 22;
constexpr double Gap = 16;
constexpr TSize DiagramSize { 586, 240 };
// One span between two poles is a strip across the middle of the picture:
// its frame shows that band only, rather than the room of a ring system.
constexpr int SimpleBandHeight = 110;
constexpr double Inset = 8;
// Points: the smallest label of a diagram on paper.
constexpr double PaperFontSize = 7;
constexpr const char *ElevationLetters[] = { "T", "U", "V", "Y", "C", "D", "G" };

struct TField {
    std::string Caption;
    std::string Value;
};

// Sums the weight of every segment of the span; a span without segments weighs 0.
double SpanWireWeight(const TBaseWire &span)
{
    double weight = 0;
    for (const TBaseSegment *segment : span.Segments)
        weight += segment->Weight();
    return weight;
}

std::string SignalLine(const TBaseWire *span)
{
    std::vector<THangerEntry> entries;
    // Signals are read by number from 1 until the first missing number, each entry giving distance
    // and dead load joined by a slash. A null span gives an empty line.
    for (int number = 1; span; ++number) {
        const TBaseSignal *signal = span->Signals.FindByNumber(number);
        if (!signal)
            break;
        entries.push_back(
            { signal->IsSignal, FixedText(signal->Distance, 6, 2) + "/" + FixedText(signal->DeadLoad(), 6, 2) });
    }
    return HangerLine(entries);
}

class TInputValuesLayout
{
public:
    TInputValuesLayout(const TInputValuesPage &source, TPageSink &sink)
        : Source(source)
        , Sequence(source.Sequence)
        , Topology(source.Sequence.Topology())
        , Page(sink, "INPUT VALUES", !source.Blank)
    { }

    void Fill()
    {
        const QRectF body = Page.Body();
        // A simple sequence shows a band 110 high of the 240-high drawing. With the 500-wide frame
        // its height is 500 * 110 / 586, about 94, against about 205 for the other types.
        const int shown = Sequence.SequenceType == stSimple ? SimpleBandHeight : DiagramSize.Height;
        const QRectF diagram(
            body.right() - DiagramWidth, body.top(), DiagramWidth, DiagramWidth * shown / DiagramSize.Width);
        Diagram(diagram);
        const double left = body.left();
        // The text left of the diagram ends a gap of 16 short of it.
        const double width = diagram.left() - Gap - left;
        Identification(left, width);
        Values(left, width);
        // The sections below start under the lower of the text and the diagram, one section gap
        // further down.
        Page.Y = std::max(Page.Y, diagram.bottom()) + TPageComposer::SectionGap;
        SignalLines();
        WireWeights();
        DesignData();
        Page.Close();
    }

private:
    const TInputValuesPage &Source;
    const TWireConfiguration &Sequence;
    const TSequenceTopology &Topology;
    TPageComposer Page;

    // A blank sheet prints `blank` blanks in place of the value; otherwise the value has two
    // decimals in `width`.
    std::string Value(double value, int width = 6, int blank = 7) const
    {
        return Source.Blank ? Blank(blank) : FixedText(value, width, 2);
    }

    void Diagram(const QRectF &box)
    {
        // The painter captures pointers and the number rather than this layout, and draws the
        // sequence anew through TGraphics when the page is painted.
        TWireConfigurationList *project = &Source.Project;
        const TGlobalSetting *settings = &Source.Settings;
        const int number = Sequence.Number;
        // Labels at the diagram's edge stay inside the frame.
        const double scale = (box.width() - 2 * Inset) / DiagramSize.Width;
        // With the 500-wide box the scale is (500 - 16) / 586, about 0.83, so the full drawing is
        // about 198 high and is centred on the box.
        QRectF inside(box.left() + Inset, 0, box.width() - 2 * Inset, DiagramSize.Height * scale);
        inside.moveCenter(box.center());
        // The picture is scaled down onto the page: its labels grow by as
        // much, so that none prints below a legible size.
        const double smallest = PaperFontSize / scale;
        // At a scale of about 0.83 the smallest label is 7 / 0.83, about 8.5 in drawing units,
        // which prints at 7 points.
        Page.Picture({ inside, DiagramSize,
            [project, settings, number, smallest](TCanvas &canvas) {
                TGraphics graphics(*settings, canvas);
                graphics.Project = project;
                graphics.StandardShape = true;
                graphics.ShowLabels = true;
                graphics.SmallestFontSize = smallest;
                graphics.ClearImage();
                graphics.DrawSequence(dmPrint, number, 0);
            },
            box });
        Page.Frame(box);
    }

    void Identification(double left, double width)
    {
        Page.CaptionAndLine(left, width, "Sequence #:", Source.Blank ? Blank(10) : IntToStr(Sequence.Number));
        Page.CaptionAndLine(left, width, "Configuration Type:", Topology.TypeName);
        // A blank stays one line; an identification wraps.
        if (Source.Blank)
            Page.CaptionAndLine(left, width, "Problem Identification: ", Blank(55));
        else
            Page.CaptionAndValue(left, width, "Problem Identification: ", Sequence.Identification);
    }

    void Row(double left, double width, const std::string &section, const std::vector<TField> &fields)
    {
        // A row with no fields prints neither its section heading nor a grid.
        if (fields.empty())
            return;
        Page.Section(section, {}, left, left + width);
        TGridRow values;
        std::vector<std::string> headers;
        for (const TField &field : fields) {
            headers.push_back(Bracketed(field.Caption));
            values.Cells.push_back(field.Value);
        }
        // Eight columns fit the row; fewer, wider ones keep a long caption whole.
        double widest = 0;
        for (const std::string &header : headers)
            widest = std::max(widest, TTextMeasure::Width(header, CaptionFont) + 8);
        // Columns share the width when few fields are given, but shrink to the wider of an eighth
        // and the widest caption. Three fields in 400 with a widest caption of 60 get 60 each,
        // while ten fields get 40.
        const double column = std::min(width / static_cast<double>(fields.size()), std::max(width / 8, widest));
        Page.Grid({ left, 0, column }, headers, { values });
    }

    void Values(double left, double width)
    {
        std::vector<TField> angles, lengths, elevations, bases;
        // There is one angle field per checked angle and one length per span; a span not found
        // prints as 0.
        for (int n = 1; n <= Topology.CheckedAngles; ++n) {
            const TBaseWire *span = Sequence.Spans.FindByNumber(n);
            angles.push_back({ "A " + IntToStr(n), Value(span ? span->Angle : 0) });
        }
        for (int n = 1; n <= Topology.SpanCount(); ++n) {
            const TBaseWire *span = Sequence.Spans.FindByNumber(n);
            lengths.push_back({ "L " + IntToStr(n), Value(span ? span->Length : 0) });
        }
        // A difference the solver found, not the user, is not an input.
        for (const char *letter : ElevationLetters)
            if (Topology.HasPoint(letter) && (Source.Blank || Sequence.Elevations.IsEntered(letter)))
                elevations.push_back({ letter, Value(Sequence.Elevations.ValueOf(letter)) });
        // Pavement comes first, then one base per pole number, read under the code P and the
        // number, as P2.
        bases.push_back({ "Pavement", Value(Sequence.Elevations.ValueOf("PV")) });
        for (int pole : PoleNumbers(Topology))
            bases.push_back({ "Pole " + IntToStr(pole), Value(Sequence.Elevations.ValueOf("P" + IntToStr(pole))) });
        Row(left, width, "Angles (Degrees)", angles);
        Row(left, width, "Span Lengths (ft)", lengths);
        Row(left, width, "Elevation Differences (ft)", elevations);
        Row(left, width, "Base Elevations (ft)", bases);
    }

    void SignalLines()
    {
        const double left = Page.Body().left();
        constexpr double caption = 56;
        Page.Section("Signals and Signs", "{Distance (ft) / Weight (lbs)}");
        for (int n = 1; n <= Topology.SpanCount(); ++n) {
            Page.Reserve(TPageComposer::RowPitch);
            Page.Inline(left, "Span " + IntToStr(n), CaptionFont);
            // A blank sheet gives each span a line of 119 blanks and adds to the row pitch, so the
            // step becomes HandwritingPitch.
            const std::string line = Source.Blank ? Blank(119) : SignalLine(Sequence.Spans.FindByNumber(n));
            Page.Skip(Page.Paragraph(left + caption, Page.Body().width() - caption, line, ValueFont));
            if (Source.Blank)
                Page.Skip(HandwritingPitch - TPageComposer::RowPitch);
        }
    }

    void WireWeights()
    {
        const std::string kind = Source.Blank ? "" : Sequence.VariableWires ? "(Variable)" : "(Assumed)";
        Page.Section("Wire Weights (lbs)", kind);
        // Each span takes an eighth of the body: its weight right-aligned in the first 70, then
        // its caption after a gap of 4.
        const double pitch = Page.Body().width() / 8;
        constexpr double valueWidth = 70;
        for (int n = 1; n <= Topology.SpanCount(); ++n) {
            const TBaseWire *span = Sequence.Spans.FindByNumber(n);
            const double x = Page.Body().left() + pitch * (n - 1);
            Page.Text(QRectF(x, Page.Y, valueWidth, TPageComposer::RowPitch),
                Source.Blank ? Blank(13) : FixedText(span ? SpanWireWeight(*span) : 0, 6, 2), ValueFont,
                Qt::AlignRight | Qt::AlignVCenter);
            Page.Text(QRectF(x + valueWidth + 4, Page.Y, pitch - valueWidth - 4, TPageComposer::RowPitch),
                "Span " + IntToStr(n), CaptionFont);
        }
        Page.Skip(TPageComposer::RowPitch);
    }

    // The strand by its code, grade and breaking strength, as the check uses it.
    std::string SpanWire() const
    {
        if (Source.Blank)
            return Blank(30);
        // A sequence with no span wire says so. A code the catalogue lacks, or a missing
        // catalogue, is printed with "(unknown code)".
        if (Sequence.SpanWire.empty())
            return "(not given)";
        const TCodeList *catalogue = Source.Project.Catalogue();
        const TTypicalWire *strand = catalogue ? catalogue->FindStrand(Sequence.SpanWire) : nullptr;
        if (!strand)
            return Sequence.SpanWire + " (unknown code)";
        return Sequence.SpanWire + ", grade " + strand->Grade + ", breaking strength "
            + GroupedText(strand->BreakingStrength, 0) + " lbs";
    }

    void DesignData()
    {
        // Variable wires show as <variable> in place of a weight, and never on a blank sheet.
        const bool variable = !Source.Blank && Sequence.VariableWires;
        const TTARVOParameters &parameters = Source.Project.Parameters();
        std::vector<TField> fields = {
            { "Min. SAG (ft):", Value(Sequence.MinSAG, 5) },
            { "Max. SAG (ft):", Value(Sequence.MaxSAG, 5) },
            { "Minimum Clearance (ft):", Value(Sequence.MinClearance, 5) },
            { "Min. Signal Clearance (ft):", Value(parameters.MinSignalClearance, 5) },
            // A strand's weight has three decimals (0.273 lbs/ft).
            { "Wire Weight (lbs/ft):",
                variable           ? "<variable>"
                    : Source.Blank ? Blank(7)
                                   : FixedText(Sequence.WireWeight, 6, 3) },
            { "Span Wire:", SpanWire() },
            { "Strength Limit (%):", Value(parameters.StrengthLimit, 5) },
            { "Sum of Loads (lbs):", Value(Sequence.Spans.SumDeadLoads(), 5) },
            { "Sum of Areas (sq.ft):", Value(Sequence.Spans.SumWindAreas(), 5) },
            { "Wind Pressure (psf):", Value(parameters.WindPressure, 5) },
        };
        // Filled sheets list each non-ring pole with a positive allowable moment; a blank sheet
        // gets one line for them all.
        for (const TBasePole *pole : Sequence.Poles)
            if (!Source.Blank && !pole->IsRing && pole->AllowableMoment > 0)
                fields.push_back({ "Allowable Moment P" + IntToStr(pole->Number) + " (ft-lbs):",
                    GroupedText(pole->AllowableMoment, 2) });
        if (Source.Blank)
            fields.push_back({ "Allowable Moments (ft-lbs):", Blank(30) });
        // Only a box sequence shows whether box warp is enabled.
        if (Sequence.SequenceType == stBox)
            fields.push_back({ "Box Warp Enabled:", Source.Blank ? Blank(7) : Sequence.BoxWarp ? "Yes" : "No" });
        Page.Section("Design Data");
        // Two columns, filled down first.
        const size_t rows = (fields.size() + 1) / 2;
        const double column = Page.Body().width() / 2;
        constexpr double captionWidth = 170;
        // Room for every row is reserved at once, since the fields are placed by y and the page
        // moves down only after them.
        Page.Reserve(TPageComposer::RowPitch * rows);
        for (size_t i = 0; i < fields.size(); ++i) {
            const double x = Page.Body().left() + column * (i / rows);
            const double y = Page.Y + TPageComposer::RowPitch * (i % rows);
            Page.Text(QRectF(x, y, captionWidth, TPageComposer::RowPitch), fields[i].Caption, CaptionFont);
            Page.Text(QRectF(x + captionWidth, y, column - captionWidth - Gap, TPageComposer::RowPitch),
                fields[i].Value, ValueFont);
        }
        Page.Skip(TPageComposer::RowPitch * rows);
    }
};

} // namespace

void TInputValuesPage::AddPages(TPageSink &sink) const
{
    TInputValuesLayout(*this, sink).Fill();
}

} // namespace corvadel
