/*
 * Checks TSpanStatics against closed-form results for level spans with a uniform weight or a
 * midspan load, against the sampled CableModel for mixed cases, and against the rule that a span
 * with no interior dip has neither low point nor SAG. Each test builds a span with MakeSpan, reads
 * reactions from a TSpanStatics made on it, and calls the static FindLowPoint before reading the
 * low-point fields or SAG. ComputeSignalElevations needs EndElevation set first, and
 * ComputeSignalHeights then works over a whole span list.
 */
#include "CableModel.h"
#include "EngineTestSupport.h"
#include "uSpanStatics.h"

#include <gtest/gtest.h>

namespace corvadel {
namespace {

using test::CableModel;
using test::MakeLoad;

// One signal for MakeSpan: its distance along the span and the load that MakeLoad gives it.
struct LoadAt {
    double Distance;
    double Load;
};

// A span of `length` with wire weight `weight`, H = relation x tension.
std::unique_ptr<TBaseWire> MakeSpan(double length, double weight, const std::vector<LoadAt> &loads,
    double elevationDifference = 0, double horizontal = 1000)
{
    // The span's wire weight is fixed at construction; the signals added next split it into
    // segments.
    auto span = std::make_unique<TBaseWire>(weight);
    span->SetLength(length);
    for (const LoadAt &load : loads)
        span->AddSignal(MakeLoad(load.Distance, load.Load));
    // With the relation at 1 the horizontal force equals `horizontal`, so the tests can use h
    // directly in the textbook formulas.
    span->TensionRelation = 1;
    span->Tension = horizontal;
    // Positive means the start is higher: the start sits at EndElevation + ElevationDifference, as
    // the lowest-elevation checks below show.
    span->ElevationDifference = elevationDifference;
    return span;
}

// With w = 2, l = 100 and h = 1000 the reactions are ±100, the low point is at 50, the moment
// there is 2 × 50 × 50 / 2 = 2500, the SAG is 2500 / 1000 = 2.5, and the end tension is hypot(100,
// 1000).
TEST(SpanStatics, LevelUniformSpanIsTheTextbookParabola)
{
    const double w = 2, l = 100, h = 1000;
    auto span = MakeSpan(l, w, {});
    const TSpanStatics statics(*span);
    // The end reaction comes out negative and the start reaction positive for the same load.
    EXPECT_NEAR(statics.EndReaction(), -w * l / 2, 1e-9);
    EXPECT_NEAR(statics.StartReaction(), w * l / 2, 1e-9);
    // SAG is read only after FindLowPoint has filled in the span's low-point fields.
    TSpanStatics::FindLowPoint(*span);
    EXPECT_NEAR(span->LowPointDistance, l / 2, 1e-9);
    EXPECT_NEAR(span->LowPointMoment, w * (l / 2) * (l / 2) / 2, 1e-9);
    EXPECT_NEAR(statics.SAG(), w * l * l / (8 * h), 1e-9);
    EXPECT_NEAR(statics.EndTension(), std::hypot(w * l / 2, h), 1e-9);
}

// A 60 load at midspan on a weightless wire gives SAG = 60 × 100 / (4 × 1000) = 1.5.
TEST(SpanStatics, MidspanPointLoadOnAWeightlessWire)
{
    const double p = 60, l = 100, h = 1000;
    auto span = MakeSpan(l, 0, { { l / 2, p } });
    TSpanStatics::FindLowPoint(*span);
    EXPECT_NEAR(span->LowPointDistance, l / 2, 1e-9);
    EXPECT_NEAR(TSpanStatics(*span).SAG(), p * l / (4 * h), 1e-9);
}

// The start is 30 above the end, so the end reaction turns non-negative and FindLowPoint reports
// distance 0 and SAG 0 instead of a dip.
TEST(SpanStatics, EndFarBelowTheStartHasNoLowPoint)
{
    auto span = MakeSpan(100, 2, { { 40, 50 } }, 30);
    const TSpanStatics statics(*span);
    EXPECT_GE(statics.EndReaction(), 0);
    TSpanStatics::FindLowPoint(*span);
    EXPECT_EQ(span->LowPointDistance, 0);
    EXPECT_EQ(statics.SAG(), 0);
}

// Mirror case: the end is 30 above the start, the start reaction drops to zero or below, and again
// there is no low point.
TEST(SpanStatics, StartFarBelowTheEndHasNoLowPoint)
{
    auto span = MakeSpan(100, 2, {}, -30);
    EXPECT_LE(TSpanStatics(*span).StartReaction(), 0);
    TSpanStatics::FindLowPoint(*span);
    EXPECT_EQ(span->LowPointDistance, 0);
    EXPECT_EQ(TSpanStatics(*span).SAG(), 0);
}

// One mixed case for the sampled-cable comparison.
struct CableCase {
    const char *Name;
    double Length;
    double Weight;
    std::vector<LoadAt> Loads;
    double ElevationDifference;
    // One weight per segment, so the number of entries is one more than the number of signals.
    std::vector<double> SegmentWeights; // empty: uniform
};

// Low point, SAG, reactions and signal elevations against the sampled cable.
TEST(SpanStatics, AgreesWithTheSampledCable)
{
    const std::vector<CableCase> cases = {
        { "uniform, level", 120, 1.5, {}, 0, {} },
        { "one heavy signal off centre", 120, 0.8, { { 30, 150 } }, 0, {} },
        { "two signals, start higher", 150, 1.2, { { 40, 80 }, { 100, 60 } }, 2.5, {} },
        { "two signals, end higher", 150, 1.2, { { 40, 80 }, { 100, 60 } }, -3, {} },
        { "three signals, low point in the last segment", 140, 3, { { 20, 30 }, { 45, 40 }, { 70, 20 } }, -1, {} },
        { "variable weights", 130, 1, { { 35, 70 }, { 90, 45 } }, 1, { 0.5, 3, 1.8 } },
        { "variable weights, end higher", 130, 1, { { 35, 70 }, { 90, 45 } }, -2, { 2.5, 0.4, 1.1 } },
    };
    for (const CableCase &c : cases) {
        SCOPED_TRACE(c.Name);
        // 900 is passed both here and to CableModel, so both sides use the same horizontal force.
        auto span = MakeSpan(c.Length, c.Weight, c.Loads, c.ElevationDifference, 900);
        if (!c.SegmentWeights.empty()) {
            // Uniform weight is switched off before the per-segment weights are written into each
            // segment's first composition.
            span->SetUniformWeight(false);
            for (int i = 0; i < span->Segments.Count(); ++i)
                span->Segments.Objects(i)->Compositions.Objects(0)->SetWireWeight(
                    c.SegmentWeights[static_cast<size_t>(i)]);
        }
        const CableModel cable(*span, 900, c.ElevationDifference);
        const TSpanStatics statics(*span);
        // The sign conventions differ: EndReaction equals the cable's pull on the end, but
        // StartReaction is the negative of its pull on the start.
        EXPECT_NEAR(statics.EndReaction(), cable.PullOnEnd(), 0.01);
        EXPECT_NEAR(statics.StartReaction(), -cable.PullOnStart(), 0.01);

        TSpanStatics::FindLowPoint(*span);
        const auto [lowest, at] = cable.Lowest();
        // Each case must dip below both ends, or SAG would be 0 and the comparison would prove
        // nothing.
        ASSERT_LT(lowest, std::min(0.0, c.ElevationDifference)) << "the case must dip";
        EXPECT_NEAR(statics.SAG(), -lowest, 1e-6);
        // The cable measures `at` from the other end of the span, so the span's low-point distance
        // is the length minus it.
        EXPECT_NEAR(span->LowPointDistance, c.Length - at, 0.01);

        // EndElevation 50 is the datum, so every signal should sit at 50 plus the cable's
        // elevation at its distance.
        span->EndElevation = 50;
        TSpanStatics::ComputeSignalElevations(*span);
        // LowestElevation starts from the higher end and is lowered by each signal. For example, a
        // difference of 2.5 starts it at 52.5.
        double lowestAtSignal = std::max(50.0, 50 + c.ElevationDifference);
        for (const TBaseSignal *signal : span->Signals) {
            EXPECT_NEAR(signal->Elevation, 50 + cable.Elevation(signal->Distance), 1e-9) << signal->Number;
            lowestAtSignal = std::min(lowestAtSignal, signal->Elevation);
        }
        EXPECT_NEAR(span->LowestElevation, lowestAtSignal, 1e-12);
    }
}

TEST(SpanStatics, SignalAtTheLowPoint)
{
    // Symmetric: a signal at midspan on a uniform level wire sits at the low point.
    auto span = MakeSpan(100, 1, { { 50, 40 } });
    TSpanStatics::FindLowPoint(*span);
    EXPECT_NEAR(span->LowPointDistance, 50, 1e-12);
    // Superposition of the two textbook sags: (1 × 100² / 8 + 40 × 100 / 4) / 1000 = (1250 + 1000)
    // / 1000 = 2.25.
    EXPECT_NEAR(TSpanStatics(*span).SAG(), (1 * 100.0 * 100 / 8 + 40 * 100.0 / 4) / 1000, 1e-9);
}

TEST(SpanStatics, SymmetricLoadsHangSymmetrically)
{
    // Equal loads at 30 and 90 are mirror images about midspan 60 on a level span, so they hang at
    // equal elevations below the ends at 10.
    auto span = MakeSpan(120, 1, { { 30, 50 }, { 90, 50 } });
    span->EndElevation = 10;
    TSpanStatics::ComputeSignalElevations(*span);
    EXPECT_NEAR(span->Signals.FindByNumber(1)->Elevation, span->Signals.FindByNumber(2)->Elevation, 1e-9);
    EXPECT_LT(span->Signals.FindByNumber(1)->Elevation, 10);
}

TEST(SpanStatics, SpanWithoutSignalsKeepsItsHigherEnd)
{
    // The start is 4 below the end at 30, and with no signals LowestElevation keeps the higher
    // end, max(30, 26) = 30.
    auto span = MakeSpan(100, 1, {}, -4);
    span->EndElevation = 30;
    TSpanStatics::ComputeSignalElevations(*span);
    EXPECT_EQ(span->LowestElevation, 30);
}

// HeightAboveLowest is measured from the lowest signal of the whole span list, not of each span.
// The midspan signal of span 1 is that lowest one, so it gets 0.
TEST(SpanStatics, SignalHeightsAreMeasuredFromTheLowestOfTheSequence)
{
    TWireList spans;
    spans.AddSpan(1, 1, 100, 1, false)->SetLength(100);
    spans.AddSpan(2, 2, 100, 1, false)->SetLength(100);
    spans.FindByNumber(1)->AddSignal(MakeLoad(50, 40));
    spans.FindByNumber(2)->AddSignal(MakeLoad(20, 40));
    for (TBaseWire *span : spans) {
        span->TensionRelation = 1;
        span->EndElevation = 20;
    }
    // The tension is set after every relation has been set to 1, so each span's horizontal force
    // is 1000.
    spans.SetTension(1000);
    TSpanStatics::ComputeSignalHeights(spans);
    const TBaseSignal *middle = spans.FindByNumber(1)->Signals.First();
    const TBaseSignal *side = spans.FindByNumber(2)->Signals.First();
    EXPECT_LT(middle->Elevation, side->Elevation);
    EXPECT_EQ(middle->HeightAboveLowest, 0);
    EXPECT_NEAR(side->HeightAboveLowest, side->Elevation - middle->Elevation, 1e-12);
    EXPECT_EQ(TSpanStatics::LowestOfSequence(spans), middle->Elevation);
}

} // namespace
} // namespace corvadel
