/*
 * Paints the plan diagram of one wire configuration onto the borrowed canvas. DrawSequence clears
 * the canvas, derives PictureScale and TextScale from the canvas size against DesignSize, and
 * hands the sequence to DrawDiagram. DrawDiagram looks up the type's table and builds a
 * TDiagramLayout from either the entered or the standard shape. PlaceLabels then registers every
 * wire, angle line, arrow, bracket and disc with a TLabelPlacer and places each label around them.
 * PaintScene draws in table order, using the labels stored in the shared TDiagramScene. Both
 * scales return to 1 after each diagram.
 */
#include "uGraphics.h"

#include "uDiagramLayout.h"
#include "uDrawMath.h"
#include "uGeometry.h"
#include "uGlobalSettings.h"
#include "uLabelPlacer.h"
#include "uWires.h"

#include <algorithm>
#include <cmath>

namespace corvadel {

namespace {

const TBaseWire *SpanOf(const TWireConfiguration &sequence, int number)
{
    // Null when the configuration has no span with this number.
    return sequence.Spans.FindByNumber(number);
}

// A missing span reads as 0, so its label shows a zero value rather than being skipped.
double LengthOf(const TWireConfiguration &sequence, int number)
{
    const TBaseWire *span = SpanOf(sequence, number);
    return span ? span->Length : 0;
}

double AngleOf(const TWireConfiguration &sequence, int number)
{
    const TBaseWire *span = SpanOf(sequence, number);
    return span ? span->Angle : 0;
}

// The arrow's direction d (radians, y up) and its shift beside the span.
struct TArrowCourse {
    double D = 0;
    // Added to both ends of the arrow to move it beside the span: sideways (x) for a vertical
    // span, vertically (y) for a horizontal one, and both for a slanted one.
    int Sx = 0;
    int Sy = 0;
};

// Picks the direction case by case from the signs of dx and dy. Screen y runs down, so d is
// measured with y up: a span going down the screen (dy > 0, dx = 0) gets -Pi/2. t is only
// evaluated where both dx and dy are non-zero, which avoids a division by zero. For example, dx =
// 3 and dy = -3 give t = Pi/4, d = Pi/4 and a shift of (offset, offset).
TArrowCourse ArrowCourse(int dx, int dy, int offset)
{
    const auto t = [&] { return std::atan(std::fabs(static_cast<double>(dy)) / std::fabs(static_cast<double>(dx))); };
    if (dx == 0 && dy >= 1)
        return { -Pi / 2, offset, 0 };
    if (dx == 0 && dy < 0)
        return { Pi / 2, offset, 0 };
    if (dx >= 1 && dy == 0)
        return { 0, 0, offset };
    if (dx < 0 && dy == 0)
        return { Pi, 0, offset };
    if (dx >= 1 && dy >= 1)
        return { 2 * Pi - t(), offset, -offset };
    if (dx >= 1 && dy < 0)
        return { t(), offset, offset };
    if (dx < 0 && dy >= 1)
        return { Pi + t(), offset, offset };
    // Only dx = dy = 0 reaches this return. The dx < 0, dy < 0 case falls through to the last
    // line.
    if (dx >= 0 || dy >= 0)
        return { 0, 0, 0 }; // both ends on one point
    return { Pi - t(), offset, -offset };
}

} // namespace

// Settings is held by reference and the canvas by pointer, so both must outlive this object.
TGraphics::TGraphics(const TGlobalSetting &settings, TCanvas &canvas)
    : Image(&canvas)
    , Settings(settings)
{ }

// Everything a diagram is drawn from: the placed nodes and where each label
// went.
struct TGraphics::TDiagramScene {
    // A reference: the scene must not outlive the layout it was built with in DrawDiagram.
    const TDiagramLayout &Layout;
    bool ShowAngles;
    bool ShowElevations;
    // Kept index-aligned with table.Items. PaintScene reads entry i for item i.
    std::vector<TDiagramLabel> ItemLabels; // by table item; no text: none drawn
    // Filled only when elevations are shown. PaintScene reads it only under the same flag.
    std::vector<TDiagramLabel> BracketLabels; // by bracket
};

bool TGraphics::ShowsValues() const
{
    // In the standard shape, labels show only their names (such as "L1") and no values.
    return Settings.EnableDisplayLabel && !StandardShape;
}

bool TGraphics::DrawsToScale(const TWireConfiguration &sequence) const
{
    // When this is false, DiagramShape is asked for the standard shape instead of the entered
    // plan.
    return Settings.EnableDynamicDisplay && !StandardShape && TGeometry::IsValid(sequence);
}

TFontSpec TGraphics::Sized(const TFontSpec &font) const
{
    TFontSpec sized = font;
    // Scales the font by PictureScale, never going below ceil(SmallestFontSize). For example, a
    // size of 8 at scale 0.5 gives 4, raised to 8 when SmallestFontSize is 7.5.
    sized.Size = std::max(RoundHalfEven(font.Size * PictureScale), static_cast<int>(std::ceil(SmallestFontSize)));
    return sized;
}

int TGraphics::Stroke(int width) const
{
    // At least one device pixel. For example, width 1 at PixelRatio 2 gives 2.
    return std::max(1, RoundHalfEven(width * PixelRatio));
}

int TGraphics::LineOffset(int pixels) const
{
    // Used for shifts that follow the picture's size: arrow offsets and bracket legs.
    return RoundHalfEven(pixels * PictureScale);
}

int TGraphics::TextOffset(int pixels) const
{
    // Used for label gaps, which grow with TextScale when the font floor makes the text larger
    // than the picture scale alone would.
    return RoundHalfEven(pixels * TextScale);
}

std::string TGraphics::LabelText(const std::string &name, double value) const
{
    return ShowsValues() ? name + ": " + FloatToStrF(value, 8, 2) : name;
}

std::string TGraphics::BracketText(const std::string &name, double value) const
{
    // The same as LabelText but with six digits of precision and a ".ft" suffix, for elevation
    // brackets.
    return ShowsValues() ? name + ": " + FloatToStrF(value, 6, 2) + ".ft" : name;
}

void TGraphics::ClearImage()
{
    Image->SetBrush(Settings.Colors.ImageBackground);
    Image->FillRect(0, 0, Image->Width(), Image->Height());
}

void TGraphics::DrawSequence(int mode, int sequenceNumber, double rotation)
{
    ClearImage();
    // Labels, discs, arrows and brackets follow the picture's size from the
    // design size; a floor for the fonts moves the labels off their lines as
    // far as their text grows.
    PictureScale = std::min(static_cast<double>(Image->Width()) / DesignSize.Width,
        static_cast<double>(Image->Height()) / DesignSize.Height);
    // For example, a 293×240 canvas gives PictureScale = min(0.5, 1) = 0.5. A SmallestFontSize of
    // 8 then gives TextScale = 8 / 6 ≈ 1.33.
    TextScale = std::max(PictureScale, SmallestFontSize / DesignFontSize);
    // With no project or no sequence of that number, the canvas is only cleared. dmPrint turns on
    // both angles and elevations.
    if (const TWireConfiguration *sequence = Project ? Project->FindByNumber(sequenceNumber) : nullptr)
        DrawDiagram(*sequence, mode == dmAngles || mode == dmPrint, mode == dmElevations || mode == dmPrint);
    // Reset before rotating, so later direct calls to the public Draw* helpers use the settings'
    // sizes unscaled.
    PictureScale = TextScale = 1;
    // The rotation applies to the finished bitmap, not to the layout.
    if (rotation != 0)
        RotateImage(rotation);
}

void TGraphics::DrawDiagram(const TWireConfiguration &sequence, bool showAngles, bool showElevations)
{
    const TDiagramTable *table = DiagramTable(sequence.SequenceType);
    // A type outside the table leaves a blank, cleared canvas.
    if (!table)
        return;
    const TDiagramLayout layout(
        *table, DiagramShape(*table, sequence, DrawsToScale(sequence)), { Image->Width(), Image->Height() });
    TDiagramScene scene { layout, showAngles, showElevations, {}, {} };
    PlaceLabels(sequence, *table, scene);
    PaintScene(sequence, *table, scene);
}

// Every line, arrow and disc of the diagram is laid out first, so that each
// label can be put where it covers none of them nor another label.
void TGraphics::PlaceLabels(const TWireConfiguration &sequence, const TDiagramTable &table, TDiagramScene &scene)
{
    const TDiagramPoints &points = scene.Layout.Points();
    const TCustomColor &colors = Settings.Colors;
    // A wire is two pixels wide: labels keep one more off it.
    TLabelPlacer placer({ Image->Width(), Image->Height() }, TextOffset(2), TextOffset(40), TextOffset(6), 1);
    // Wires are always obstacles. Angle lines count only when PaintScene will draw them: angles
    // shown, labels on, and a start node given.
    for (const TDiagramItem &item : table.Items) {
        if (item.Kind == TItemKind::Span) {
            placer.AddLine(points.Node(item.EndA), points.Node(item.EndB));
        } else if (scene.ShowAngles && ShowLabels && item.EndA != 0) {
            placer.AddLine(points.Node(item.EndA), points.AngleEnds[static_cast<size_t>(item.Number)]);
        }
    }
    // Builds the arrows exactly as PaintScene does, so the obstacles match what is drawn. A span
    // number with no table item gets no arrow.
    for (const TSpanNodes &span : sequence.Topology().Spans) {
        for (const TDiagramItem &item : table.Items) {
            if (item.Kind != TItemKind::Span || item.Number != span.Number)
                continue;
            const TPoint from = points.Node(span.FromNode);
            const TPoint to = points.Node(span.ToNode);
            const TArrowShape arrow = ArrowShape(from.X, from.Y, to.X, to.Y, LineOffset(item.ArrowOffset));
            placer.AddLine(arrow.Tail, arrow.Tip);
            const auto head = ArrowHead(arrow.Tip.X, arrow.Tip.Y, arrow.Direction);
            // The first corner is repeated so the head's outline is closed.
            placer.AddPolyline({ head[0], head[1], head[2], head[0] });
        }
    }
    if (scene.ShowElevations) {
        for (size_t i = 0; i < table.Brackets.size(); ++i) {
            const TBracketItem &bracket = table.Brackets[i];
            const TPoint a = points.Node(bracket.From);
            const TPoint b = points.Node(bracket.To);
            // Tagged with owner i + 1, the same number passed when placing this bracket's own
            // label further down.
            placer.AddPolyline(
                BracketPath(a.X, a.Y, b.X, b.Y, LineOffset(bracket.Dx), LineOffset(bracket.Dy), bracket.Horizontal),
                static_cast<int>(i) + 1);
        }
    }
    for (const TPoleNode &node : sequence.Topology().Poles) {
        const TPoint at = points.Node(node.Number);
        // Uses the same radius formula and sized font as DrawDisc. A ring node is numbered minus
        // 99, so node 100 shows "1".
        const int r = node.IsRing ? DiscRadius(IntToStr(node.Number - 99), Sized(colors.RingFont))
                                  : DiscRadius(IntToStr(node.Number), Sized(colors.PoleFont));
        placer.AddBox({ at.X - r, at.Y - r, at.X + r, at.Y + r });
    }

    // Measures the text in its sized font and turns the anchor into a left edge by alignment. The
    // placer then chooses the final top-left corner.
    const auto place = [&](TPoint anchor, int alignment, const std::string &text, const TFontSpec &font, int owner) {
        const TFontSpec sized = Sized(font);
        Image->SetFont(sized);
        const TSize size = Image->TextExtent(text);
        const int left = alignment == 1 ? anchor.X - size.Width / 2 : alignment == 2 ? anchor.X - size.Width : anchor.X;
        return TDiagramLabel { placer.Place({ left, anchor.Y }, size, owner), text, sized };
    };
    for (const TDiagramItem &item : table.Items) {
        const bool span = item.Kind == TItemKind::Span;
        if (!ShowLabels || (!span && !scene.ShowAngles)) {
            // An empty label keeps ItemLabels aligned with table.Items. Empty text tells
            // PaintScene to draw nothing.
            scene.ItemLabels.push_back({});
            continue;
        }
        const std::string text = span ? LabelText(Prefixed("L", IntToStr(item.Number)), LengthOf(sequence, item.Number))
                                      : LabelText(Prefixed("A", IntToStr(item.Number)), AngleOf(sequence, item.Number));
        scene.ItemLabels.push_back(place(
            scene.Layout.Anchor(item, TextScale), item.Align, text, span ? colors.WireFont : colors.AngleFont, 0));
    }
    if (!scene.ShowElevations)
        return;
    for (size_t i = 0; i < table.Brackets.size(); ++i) {
        const TBracketItem &bracket = table.Brackets[i];
        const TPoint a = points.Node(bracket.From);
        const TPoint b = points.Node(bracket.To);
        const TPoint at
            = BracketTextAt(a.X, a.Y, b.X, b.Y, LineOffset(bracket.Dx), LineOffset(bracket.Dy), bracket.Horizontal);
        // The elevation value is looked up by the bracket's name.
        scene.BracketLabels.push_back(place(at, 0, BracketText(bracket.Name, sequence.Elevations.ValueOf(bracket.Name)),
            colors.ElevationFont, static_cast<int>(i) + 1));
    }
}

// In the order the diagram is always drawn: per span its wire, length label
// and arrow, the angle items after the span they follow, the elevation
// brackets, then poles and rings over everything.
void TGraphics::PaintScene(const TWireConfiguration &sequence, const TDiagramTable &table, const TDiagramScene &scene)
{
    const TDiagramPoints &points = scene.Layout.Points();
    const int background = Settings.Colors.ImageBackground;
    // Label i belongs to item i, as PlaceLabels pushes exactly one label per item.
    for (size_t i = 0; i < table.Items.size(); ++i) {
        const TDiagramItem &item = table.Items[i];
        const TDiagramLabel &label = scene.ItemLabels[i];
        if (item.Kind == TItemKind::Span) {
            const TPoint a = points.Node(item.EndA);
            const TPoint b = points.Node(item.EndB);
            DrawWire(a.X, a.Y, b.X, b.Y);
            if (!label.Text.empty())
                PutText(label.At, label.Text, background, label.Font);
            // Draws an arrow for every topology span with this item's number: none if there is no
            // such span.
            for (const TSpanNodes &span : sequence.Topology().Spans) {
                if (span.Number != item.Number)
                    continue;
                const TPoint from = points.Node(span.FromNode);
                const TPoint to = points.Node(span.ToNode);
                DrawSpanArrow(ArrowShape(from.X, from.Y, to.X, to.Y, LineOffset(item.ArrowOffset)));
            }
            continue;
        }
        if (!scene.ShowAngles)
            continue;
        // An EndA of 0 means the angle has a label but no reference line.
        if (item.EndA != 0) {
            const TPoint start = points.Node(item.EndA);
            const TPoint end = points.AngleEnds[static_cast<size_t>(item.Number)];
            DrawAngleReference(start.X, start.Y, end.X, end.Y);
        }
        if (!label.Text.empty())
            PutText(label.At, label.Text, background, label.Font);
    }
    if (scene.ShowElevations) {
        for (size_t i = 0; i < table.Brackets.size(); ++i) {
            const TBracketItem &bracket = table.Brackets[i];
            const TPoint a = points.Node(bracket.From);
            const TPoint b = points.Node(bracket.To);
            // Paints the same path as DrawElevationBracket, but the label goes where the placer
            // put it and uses the font already sized.
            Image->SetBrush(background);
            Image->SetPen(Settings.Colors.LineColor, Stroke(1), TPenStyle::Dotted);
            Image->Polyline(
                BracketPath(a.X, a.Y, b.X, b.Y, LineOffset(bracket.Dx), LineOffset(bracket.Dy), bracket.Horizontal));
            const TDiagramLabel &label = scene.BracketLabels[i];
            PutText(label.At, label.Text, background, label.Font);
        }
    }
    // Poles, then rings, each in number order, over the wires and labels.
    std::vector<TPoleNode> nodes = sequence.Topology().Poles;
    // Sorts non-ring poles before rings, and then orders each group by number.
    std::stable_sort(nodes.begin(), nodes.end(),
        [](const TPoleNode &a, const TPoleNode &b) { return a.IsRing != b.IsRing ? !a.IsRing : a.Number < b.Number; });
    for (const TPoleNode &node : nodes) {
        const TPoint at = points.Node(node.Number);
        if (node.IsRing)
            DrawRing(at.X, at.Y, node.Number);
        else
            DrawPole(at.X, at.Y, node.Number);
    }
}

void TGraphics::DrawWire(int x1, int y1, int x2, int y2)
{
    // The width follows PixelRatio only, not the picture's size.
    Image->SetPen(Settings.Colors.WireColor, Stroke(WireWidth), TPenStyle::Solid);
    Image->Line(x1, y1, x2, y2);
}

int TGraphics::DiscRadius(const std::string &text, const TFontSpec &font)
{
    Image->SetFont(font);
    const TSize size = Image->TextExtent(text);
    return std::max(size.Width, size.Height) - 2;
}

void TGraphics::DrawDisc(
    int x, int y, const std::string &text, int outline, int penWidth, int fill, const TFontSpec &font)
{
    const TFontSpec sized = Sized(font);
    Image->SetPen(outline, Stroke(penWidth), TPenStyle::Solid);
    Image->SetBrush(fill);
    Image->SetFont(sized);
    const TSize size = Image->TextExtent(text);
    const int r = std::max(size.Width, size.Height) - 2;
    Image->Ellipse(x - r, y - r, x + r, y + r);
    // Centres the text on the disc, one pixel higher, with the fill colour as its background.
    PutText({ x - size.Width / 2, y - size.Height / 2 - 1 }, text, fill, sized);
}

void TGraphics::DrawPole(int x, int y, int n)
{
    const TCustomColor &colors = Settings.Colors;
    DrawDisc(x, y, IntToStr(n), colors.PoleColor, 1, colors.PoleColor, colors.PoleFont);
}

void TGraphics::DrawRing(int x, int y, int n)
{
    const TCustomColor &colors = Settings.Colors;
    // Hollow: filled with the background colour, with a two-pixel outline and the ring's number
    // minus 99.
    DrawDisc(x, y, IntToStr(n - 99), colors.RingColor, 2, colors.ImageBackground, colors.RingFont);
}

void TGraphics::PutText(TPoint at, const std::string &text, int background, const TFontSpec &font)
{
    // The font is used exactly as given, so callers must size it first.
    Image->SetBrush(background);
    Image->SetFont(font);
    Image->TextOut(at.X, at.Y, text);
}

void TGraphics::DrawText(int x, int y, const std::string &text, int background, const TFontSpec &font)
{
    // Sizes the font itself, unlike PutText.
    PutText({ x, y }, text, background, Sized(font));
}

// Draws a label directly at its anchor, without the label placer's search for free space.
void TGraphics::DrawLabel(int x, int y, int alignment, double value, const std::string &name, const TFontSpec &font)
{
    if (!ShowLabels)
        return;
    const std::string text = LabelText(name, value);
    const TFontSpec sized = Sized(font);
    Image->SetFont(sized);
    const int width = Image->TextExtent(text).Width;
    const int left = alignment == 1 ? x - width / 2 : alignment == 2 ? x - width : x;
    PutText({ left, y }, text, Settings.Colors.ImageBackground, sized);
}

void TGraphics::DrawAngleReference(int x1, int y1, int x2, int y2)
{
    // Reference lines are hidden together with the labels.
    if (!ShowLabels)
        return;
    Image->SetBrush(Settings.Colors.ImageBackground);
    Image->SetPen(Settings.Colors.LineColor, Stroke(1), TPenStyle::Dotted);
    Image->Line(x1, y1, x2, y2);
}

// Four points: end, leg, leg, end. When horizontal, both inner points move by dy and are drawn
// inwards by dx. For example, (0,0) to (100,0) with dx = 10 and dy = 20 gives (0,0), (10,20),
// (90,20), (100,0). When vertical, the inner points move sideways by dx and y1 + dy, y2 - dy pull
// them inwards.
std::vector<TPoint> TGraphics::BracketPath(int x1, int y1, int x2, int y2, int dx, int dy, bool horizontal)
{
    if (horizontal)
        return { { x1, y1 }, { x1 + dx, y1 + dy }, { x2 - dx, y2 + dy }, { x2, y2 } };
    return { { x1, y1 }, { x1 + dx, y1 + dy }, { x2 + dx, y2 - dy }, { x2, y2 } };
}

TPoint TGraphics::BracketTextAt(int x1, int y1, int x2, int y2, int dx, int dy, bool horizontal) const
{
    // The text's top-left sits five text pixels above the middle leg when horizontal, or left of
    // it when vertical.
    if (horizontal)
        return { (x1 + x2) / 2, (y1 + y2) / 2 + dy - TextOffset(5) };
    return { (x1 + x2) / 2 + dx - TextOffset(5), (y1 + y2) / 2 };
}

void TGraphics::DrawElevationBracket(
    int x1, int y1, int x2, int y2, int dx, int dy, bool horizontal, const std::string &name, double value)
{
    Image->SetBrush(Settings.Colors.ImageBackground);
    Image->SetPen(Settings.Colors.LineColor, Stroke(1), TPenStyle::Dotted);
    Image->Polyline(BracketPath(x1, y1, x2, y2, dx, dy, horizontal));
    const TPoint at = BracketTextAt(x1, y1, x2, y2, dx, dy, horizontal);
    DrawText(at.X, at.Y, BracketText(name, value), Settings.Colors.ImageBackground, Settings.Colors.ElevationFont);
}

// h is the span's length. The arrow is centred half a length along d from the first end and
// reaches 30% of the half length on either side. Sines are subtracted because d is measured with y
// up. For example, (0,0) to (100,0) gives d = 0, midpoint (50,0) and k = 15, so the tail is at
// (35, offset) and the tip at (65, offset).
TGraphics::TArrowShape TGraphics::ArrowShape(int x1, int y1, int x2, int y2, int offset) const
{
    const double ex = static_cast<double>(x1) - x2;
    const double ey = static_cast<double>(y1) - y2;
    const double h = std::sqrt(ex * ex + ey * ey);
    const TArrowCourse course = ArrowCourse(x2 - x1, y2 - y1, offset);
    const double d = course.D;
    const int mx = x1 + RoundHalfEven(std::cos(d) * h / 2);
    const int my = y1 - RoundHalfEven(std::sin(d) * h / 2);
    const double k = h / 2 * 0.3;
    return { { course.Sx + mx - RoundHalfEven(std::cos(d) * k), course.Sy + my + RoundHalfEven(std::sin(d) * k) },
        { course.Sx + mx + RoundHalfEven(std::cos(d) * k), course.Sy + my - RoundHalfEven(std::sin(d) * k) }, d };
}

void TGraphics::DrawSpanArrow(int x1, int y1, int x2, int y2, int offset)
{
    DrawSpanArrow(ArrowShape(x1, y1, x2, y2, offset));
}

void TGraphics::DrawSpanArrow(const TArrowShape &arrow)
{
    Image->SetPen(Settings.Colors.LineColor, Stroke(1), TPenStyle::Solid);
    Image->Line(arrow.Tail.X, arrow.Tail.Y, arrow.Tip.X, arrow.Tip.Y);
    DrawArrowHead(arrow.Tip.X, arrow.Tip.Y, arrow.Direction);
}

std::array<TPoint, 3> TGraphics::ArrowHead(int x, int y, double d) const
{
    // Both back corners are 8 scaled pixels from the tip, at 0.3 rad on either side of the
    // reversed direction.
    const double side = 8 * PictureScale;
    return { TPoint { x, y },
        TPoint { RoundHalfEven(x - side * std::cos(d + 0.3)), RoundHalfEven(y + side * std::sin(d + 0.3)) },
        TPoint { RoundHalfEven(x - side * std::cos(d - 0.3)), RoundHalfEven(y + side * std::sin(d - 0.3)) } };
}

void TGraphics::DrawArrowHead(int x, int y, double d)
{
    Image->SetPen(Settings.Colors.LineColor, Stroke(1), TPenStyle::Solid);
    // Filled in the line colour, so the head is solid.
    Image->SetBrush(Settings.Colors.LineColor);
    const auto head = ArrowHead(x, y, d);
    Image->Polygon({ head.begin(), head.end() });
}

void TGraphics::RotateImage(double a)
{
    // Rotates the whole canvas, filling the uncovered area with the background colour.
    Image->Rotate(a, Settings.Colors.ImageBackground);
}

} // namespace corvadel
