/*
 * Builds the loaded wire of one span from a recorded calculation. The wire hangs below the
 * straight chord between its attachments by the bending moment of its loads, taken as a beam on
 * two supports, divided by the horizontal tension. Compute takes the balanced span when
 * TBalancedPlan returns one, spreads the recorded pole elevations to the rings, samples the shape
 * and lists each signal's hanger. TLoadedShape then answers interpolated elevations and clearance
 * shortfalls from those points.
 */
#include "uLoadedShape.h"

#include "uBalancedPlan.h"
#include "uFormats.h"
#include "uNodeElevations.h"
#include "uSpanStatics.h"
#include "uWires.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace corvadel {

namespace {

// Bending moment of the span's loads at `x` as if it lay on two supports;
// the wire hangs that far (over the horizontal tension) below its chord.
class TBeamMoment
{
public:
    explicit TBeamMoment(const TBaseWire &span)
        : Span(span)
    {
        const TSpanStatics statics(span);
        // The start support's reaction: the total load less the loads' moment about the start over
        // the length. At then takes away every load lying left of x.
        StartShear = statics.TotalLoad() - statics.StartMoment() / span.Length;
        // A zero length gives no per-foot load rather than a division by zero.
        UniformLoad = span.Length > 0 ? statics.SegmentLoad() / span.Length : 0;
    }

    double At(double x) const
    {
        double moment = StartShear * x;
        // Only signals strictly left of x bend the wire at x; a signal exactly at x has no lever
        // arm there anyway.
        for (const TBaseSignal *signal : Span.Signals)
            if (signal->Distance < x)
                moment -= signal->DeadLoad() * (x - signal->Distance);
        // With uniform weight, the segment load is spread evenly over the whole span, so the
        // per-segment loop is skipped.
        if (Span.UniformWeight)
            return moment - UniformLoad * x * x / 2;
        for (const TBaseSegment *segment : Span.Segments) {
            const double from = segment->StartDistance;
            // Each segment is clipped at x, and its load acts at the middle of the clipped part.
            // For example, a segment from 10 of length 20, with x = 15, adds 5 feet of weight at
            // an arm of 2.5.
            const double to = std::min(from + segment->Length, x);
            if (to > from)
                moment -= segment->UnitWeight() * (to - from) * (x - (from + to) / 2);
        }
        return moment;
    }

private:
    const TBaseWire &Span;
    double StartShear = 0;
    double UniformLoad = 0;
};

// Attachment elevations of every pole and ring for the result: the poles as
// recorded, the rings reached from them along the recorded differences.
TNodeElevations ResultElevations(const TWireConfiguration &sequence, const TWireConfigurationResult &result)
{
    TNodeElevations known;
    for (const TBasePoleResult *pole : result.PoleResults)
        known.Set(pole->PoleNumber, pole->AttachmentElevation);
    // A span with no recorded result is spread with a zero difference.
    return TNodeElevations::Spread(sequence, known, [&result](const TBaseWire &span) {
        const TBaseWireResult *recorded = result.SpanResults.FindBySpanNumber(span.Number);
        return recorded ? recorded->ElevationDifference : 0.0;
    });
}

TSpanEnd EndOf(const TWireConfiguration &sequence, const TNodeElevations &elevations, int node)
{
    TSpanEnd end;
    end.Node = node;
    end.Attachment = elevations.Of(node);
    const TBasePole *pole = sequence.Poles.FindByNumber(node);
    // Rings and nodes without a pole keep IsPole false and a Base of 0.
    end.IsPole = pole && !pole->IsRing;
    if (end.IsPole)
        end.Base = sequence.Elevations.ValueOf("P" + IntToStr(node));
    return end;
}

std::vector<double> SampleDistances(const TBaseWire &span, const TBaseWireResult &recorded, double spacing)
{
    const double length = span.Length;
    // The step is never below length / MaxPoints. A non-positive spacing gives one step of the
    // whole length, so only the ends and the load points are sampled. For example, a length of 150
    // with spacing 40 gives 0, 40, 80, 120 and 150.
    const double step = std::max(spacing > 0 ? spacing : length, length / TLoadedProfile::MaxPoints);
    std::vector<double> at;
    for (int i = 0; i * step < length; ++i)
        at.push_back(i * step);
    at.push_back(length);
    for (const TBaseSignal *signal : span.Signals)
        if (signal->Distance > 0 && signal->Distance < length)
            at.push_back(signal->Distance);
    if (recorded.SAG > 0)
        at.push_back(std::clamp(length - recorded.LowPointDistance, 0.0, length));
    std::sort(at.begin(), at.end());
    // Sorting, then removing duplicates, merges a load point that falls on a sample distance.
    at.erase(std::unique(at.begin(), at.end()), at.end());
    return at;
}

} // namespace

double TLoadedShape::ShortfallOf(const TLoadedHanger &hanger) const
{
    // For example, pavement 100, clearance 16 and a bottom at 114 give a shortfall of 2; a bottom
    // at 120 gives 0.
    return std::max(0.0, Pavement + SignalClearance - hanger.Bottom());
}

double TLoadedShape::ElevationAt(double distance) const
{
    if (Points.empty())
        return 0;
    // This finds the first point at or past `distance`. Distances before the first point or past
    // the last take the end point's elevation. An exact match interpolates with a part of 1 and so
    // returns that point's elevation.
    const auto after = std::lower_bound(
        Points.begin(), Points.end(), distance, [](const TShapePoint &p, double d) { return p.Distance < d; });
    if (after == Points.begin())
        return after->Elevation;
    if (after == Points.end())
        return Points.back().Elevation;
    const TShapePoint &before = *(after - 1);
    const double part = (distance - before.Distance) / (after->Distance - before.Distance);
    return before.Elevation + part * (after->Elevation - before.Elevation);
}

std::optional<TLoadedShape> TLoadedProfile::Compute(const TWireConfiguration &sequence,
    const TWireConfigurationResult &result, int spanNumber, double spacing, double signalClearance)
{
    const TBaseWire *entered = sequence.Spans.FindByNumber(spanNumber);
    const TBaseWireResult *recorded = result.SpanResults.FindBySpanNumber(spanNumber);
    if (!entered || !recorded)
        return std::nullopt;
    const std::unique_ptr<TBaseWire> balanced = TBalancedPlan::CalculatedSpan(*entered, result);
    const TBaseWire *span = balanced ? balanced.get() : entered;
    if (!(span->Length > 0))
        return std::nullopt;
    // The horizontal tension is this span's share of the result's tension. It divides the moment,
    // so a zero or non-finite value gives no shape.
    const double horizontal = recorded->TensionRelation * result.Tension;
    if (!(horizontal > 0) || !std::isfinite(horizontal))
        return std::nullopt;

    TLoadedShape shape;
    shape.SpanNumber = spanNumber;
    shape.Length = span->Length;
    const TNodeElevations elevations = ResultElevations(sequence, result);
    shape.Start = EndOf(sequence, elevations, span->FromNode);
    shape.End = EndOf(sequence, elevations, span->ToNode);
    shape.Pavement = sequence.Elevations.ValueOf("PV");
    shape.WireClearance = sequence.MinClearance;
    shape.SignalClearance = signalClearance;

    // The recorded difference, not the ends' elevations, keeps the shape
    // true to the statics when a ring was not reached.
    const double start = shape.End.Attachment + recorded->ElevationDifference;
    const double fall = recorded->ElevationDifference;
    const TBeamMoment moment(*span);
    // The chord falls linearly by `fall` from the start, and the sag is subtracted from it. With a
    // length of 100 and a fall of 2, the chord at x = 50 lies 1 below the start.
    const auto elevation = [&](double x) { return start - fall * x / span->Length - moment.At(x) / horizontal; };

    for (double x : SampleDistances(*span, *recorded, spacing))
        shape.Points.push_back({ x, elevation(x) });
    // Low is the lowest sampled point, which is why the recorded low point is among the samples.
    shape.Low = *std::min_element(shape.Points.begin(), shape.Points.end(),
        [](const TShapePoint &a, const TShapePoint &b) { return a.Elevation < b.Elevation; });
    // Hangers follow signal numbers 1..Count; a number with no signal is skipped.
    for (int n = 1; n <= span->Signals.Count(); ++n) {
        const TBaseSignal *signal = span->Signals.FindByNumber(n);
        if (!signal)
            continue;
        shape.Hangers.push_back(
            { signal->Number, signal->IsSignal, signal->Distance, elevation(signal->Distance), HangerHeight(*signal) });
    }
    return shape;
}

double TLoadedProfile::HangerHeight(const TBaseSignal &signal)
{
    if (signal.IsSignal)
        return signal.Height;
    // A sign of area 9 stands 3 feet tall; a non-positive area gives 0.
    return signal.SignArea > 0 ? std::sqrt(signal.SignArea) : 0;
}

} // namespace corvadel
