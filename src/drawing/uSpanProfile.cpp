// The side view of one span: ground, ends, wire and the hung signals.
#include "uGraphics.h"

#include "uDrawMath.h"
#include "uGlobalSettings.h"
#include "uWires.h"

namespace corvadel {

namespace {

constexpr int LampRed = ColorOf(255, 0, 0);
constexpr int LampYellow = ColorOf(255, 255, 0);
constexpr int LampGreen = ColorOf(0, 128, 0);

} // namespace

void TGraphics::DrawSpanProfile(int sequenceNumber, int spanNumber)
{
    // The image is cleared first, so a missing project, sequence or span leaves a blank image.
    ClearImage();
    const TWireConfiguration *sequence = Project ? Project->FindByNumber(sequenceNumber) : nullptr;
    const TBaseWire *span = sequence ? sequence->Spans.FindByNumber(spanNumber) : nullptr;
    if (!span)
        return;
    const int xA = Image->Width() / 8;
    // The width is divided before multiplying: width 803 gives xA 100 and xB 700, and height 600
    // puts the ground at 500.
    const int xB = (Image->Width() / 8) * 7;
    const int yG = (Image->Height() / 6) * 5;
    DrawGroundLine(yG);
    const int yW = yG - WireHeight();
    // The signals are drawn before the wire and the span ends, so those are painted over them.
    DrawSpanSignals(yG, yW, span->Signals, span->Length);
    DrawWire(xA, yW, xB, yW);
    DrawLabel(xA + 35, yW - 25, 1, span->Length, Prefixed("L", IntToStr(span->Number)), Settings.Colors.WireFont);
    DrawSpanArrow(xA - 20, yW + 2, xA + 100, yW + 2, -10);
    DrawSpanEnd(*sequence, span->FromNode, xA, yG, yW);
    DrawSpanEnd(*sequence, span->ToNode, xB, yG, yW);
}

void TGraphics::DrawGroundLine(int yG)
{
    Image->SetPen(Settings.Colors.LineColor, Stroke(1), TPenStyle::Dotted);
    Image->Line(0, yG, Image->Width(), yG);
}

void TGraphics::DrawSpanSignals(int yG, int yW, const TSignalList &hung, double length)
{
    if (length == 0)
        return;
    const int xA = Image->Width() / 8;
    int position = 0;
    for (const TBaseSignal *signal : hung) {
        const int c = position++; // an entry left out still lifts the next one
        const double d = signal->Distance;
        // A distance at or beyond the span's length is skipped, as is NaN, which fails the
        // comparison.
        if (!(d < length))
            continue;
        // The span's length is spread over three quarters of the width from xA: with width 800 and
        // length 200, a distance of 50 lands at 50 * 3 + 100 = 250.
        const int px = RoundHalfEven(d * (Image->Width() * 0.75 / length)) + xA;
        DrawSignalDimension(signal->Number, px, d, yG - 15 * c - 10);
        if (signal->IsSignal)
            DrawSignalSide(px, yG, yW);
        else
            DrawSignSide(px, yG, yW);
    }
}

void TGraphics::DrawSignalDimension(int n, int px, double d, int y)
{
    // Without labels only the dimension is left out; the signal or sign is still drawn.
    if (!ShowLabels)
        return;
    const int xA = Image->Width() / 8;
    TFontSpec font = Settings.Colors.WireFont;
    font.Color = Settings.Colors.LineColor;
    Image->SetBrush(Settings.Colors.ImageBackground);
    Image->SetFont(Sized(font));
    // The number goes left of the span's start and the distance midway along the dotted line to
    // the signal.
    Image->TextOut(xA - 20, y - 5, Prefixed(" ", IntToStr(n)));
    Image->SetPen(Settings.Colors.LineColor, Stroke(1), TPenStyle::Dotted);
    Image->Line(xA, y, px, y);
    Image->TextOut((xA + px) / 2, y - 5, Prefixed(" ", FloatToStr(d)) + ".ft ");
}

void TGraphics::DrawSignalSide(int x, int yG, int yW)
{
    const int line = Settings.Colors.LineColor;
    Image->SetPen(line, Stroke(1), TPenStyle::Dotted);
    Image->Line(x, yW, x, yG);
    Image->SetPen(line, Stroke(1), TPenStyle::Solid);
    Image->SetBrush(Settings.Colors.SignalColor);
    // A housing 20 wide and 40 tall hangs from 5 pixels below the wire, with three 8-pixel lamps
    // at 11, 21 and 31 below it, red at the top.
    Image->Rectangle(x - 10, yW + 5, x + 10, yW + 45);
    const struct {
        int Color;
        int Top;
    } lamps[] = { { LampRed, 11 }, { LampYellow, 21 }, { LampGreen, 31 } };
    for (const auto &lamp : lamps) {
        Image->SetBrush(lamp.Color);
        Image->Ellipse(x - 4, yW + lamp.Top, x + 4, yW + lamp.Top + 8);
    }
}

void TGraphics::DrawSignSide(int x, int yG, int yW)
{
    Image->SetPen(Settings.Colors.LineColor, Stroke(1), TPenStyle::Dotted);
    Image->Line(x, yW, x, yG);
    Image->SetPen(Settings.Colors.SignColor, Stroke(1), TPenStyle::Solid);
    Image->SetBrush(Settings.Colors.SignColor);
    // A sign is a solid box in the sign colour, 20 pixels tall, half as tall as a signal housing.
    Image->Rectangle(x - 10, yW + 5, x + 10, yW + 25);
}

void TGraphics::DrawPoleSide(int x, int y, int n)
{
    const int color = Settings.Colors.PoleColor;
    const int half = PoleWidth / 2;
    Image->SetPen(color, Stroke(1), TPenStyle::Solid);
    Image->SetBrush(color);
    // The lower half of the pole is full width and the upper half half as wide, both rising from
    // the ground at y.
    Image->Rectangle(x - half, y - PoleHeight / 2, x + half, y);
    Image->Rectangle(x - half / 2, y - PoleHeight, x + half / 2, y - PoleHeight / 2);
    DrawPole(x, y, n);
}

void TGraphics::DrawSpanEnd(const TWireConfiguration &sequence, int node, int x, int yG, int yW)
{
    const TBasePole *pole = sequence.Poles.FindByNumber(node);
    // A node with no pole found is drawn as a pole.
    if (pole && pole->IsRing)
        DrawRing(x, yW, node);
    else
        DrawPoleSide(x, yG, node);
}

} // namespace corvadel
