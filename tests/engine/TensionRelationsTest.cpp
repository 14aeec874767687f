/*
 * Tests TTensionRelations::ComputeTensionRelations over the plan types: the relations of a Wye,
 * horizontal balance at every ring, the rotation of pole two reported for an unbalanced Delta or
 * Box, the Box warp, and plan lengths. The recurring pattern is to compute, turn a span to the
 * PlanDirection the computation found, and compute again, after which Rotation must be zero.
 * TPlanLayout and TGeometry supply pole positions in the plan, and BalanceSentence turns a
 * rotation into the message shown to the user.
 */
#include "EngineTestSupport.h"
#include "uGeometry.h"
#include "uPlanLayout.h"
#include "uResultQuantities.h"
#include "uTensionRelations.h"

#include <gtest/gtest.h>

namespace corvadel {
namespace {

using test::MakeSequence;
using test::Rad;

// Reads the relation that ComputeTensionRelations stored on the span with this number.
double Relation(const TWireConfiguration &sequence, int span)
{
    return sequence.Spans.FindByNumber(span)->TensionRelation;
}

TEST(TensionRelations, WyeShares)
{
    struct Case {
        double A1, A2, R1, R2;
    };
    // At 60 and 60 both relations are 1. At 30 and 60 they are √3/2 ≈ 0.866 and 0.5. Span 3 stays
    // at 1, and a Wye never reports a rotation.
    for (const Case &c : { Case { 60, 60, 1, 1 }, Case { 30, 60, std::sqrt(3.0) / 2, 0.5 } }) {
        auto sequence = MakeSequence(stWYE, { 100, 100, 100 }, { c.A1, c.A2 });
        ASSERT_TRUE(TTensionRelations::ComputeTensionRelations(*sequence));
        EXPECT_NEAR(Relation(*sequence, 1), c.R1, 1e-12);
        EXPECT_NEAR(Relation(*sequence, 2), c.R2, 1e-12);
        EXPECT_EQ(Relation(*sequence, 3), 1);
        EXPECT_EQ(sequence->Spans.Rotation, 0);
    }
}

// Every ring of the plan drawn with the balanced directions is in horizontal
// equilibrium: the relations times the span directions add up to zero.
TEST(TensionRelations, EveryRingIsInHorizontalBalance)
{
    // Each entry holds a type, one length per span (3 for a Wye, 5 for an H, 6 for a Delta, 7 for
    // a Hybrid, 8 for a Box) and the entered angles.
    const std::vector<std::tuple<int, std::vector<double>, std::vector<double>>> plans = {
        { stWYE, { 90, 110, 100 }, { 50, 65 } },
        { stH, { 80, 90, 60, 85, 75 }, { 40, 55, 50, 35 } },
        { stDelta, { 60, 100, 100, 70, 100, 65 }, { 30, 120, 35, 120, 40, 120 } },
        { stHybrid, { 60, 65, 50, 70, 55, 60, 75 }, { 40, 45, 35, 50, 42, 38 } },
        { stBox, { 50, 100, 100, 55, 100, 60, 100, 65 }, { 45, 90, 40, 90, 50, 90, 90, 35 } },
    };
    for (const auto &[type, lengths, angles] : plans) {
        SCOPED_TRACE(Topology(type).TypeName);
        auto sequence = MakeSequence(type, lengths, angles);
        ASSERT_TRUE(TTensionRelations::ComputeTensionRelations(*sequence));
        // Turn pole two to the balancing angle of a Delta or a Box; a Box out
        // of balance leaves ring 103 pulling against ring 101.
        for (TBaseWire *span : sequence->Spans)
            span->SetAngle(span->PlanDirection);
        // The second pass runs with every span already at its balanced direction, so no rotation
        // may remain.
        ASSERT_TRUE(TTensionRelations::ComputeTensionRelations(*sequence));
        EXPECT_NEAR(sequence->Spans.Rotation, 0, 1e-9);
        std::vector<double> directions;
        for (const TBaseWire *span : sequence->Spans)
            directions.push_back(Rad(span->PlanDirection));
        const TPlanLayout layout(*sequence, directions);
        for (const TBasePole *ring : sequence->Poles) {
            if (!ring->IsRing)
                continue;
            // Sums the unit vectors from the ring toward each neighbour, each weighted by its
            // span's relation. A zero sum in both axes is horizontal balance at that ring.
            double x = 0, y = 0;
            const TPlanPoint at = layout.Position(ring->Number);
            for (const TBaseWire *span : sequence->Spans) {
                if (span->FromNode != ring->Number && span->ToNode != ring->Number)
                    continue;
                const TPlanPoint other
                    = layout.Position(span->FromNode == ring->Number ? span->ToNode : span->FromNode);
                // Dividing by the plan distance leaves only the direction, so longer spans do not
                // weigh more.
                const double length = std::hypot(other.X - at.X, other.Y - at.Y);
                x += span->TensionRelation * (other.X - at.X) / length;
                y += span->TensionRelation * (other.Y - at.Y) / length;
            }
            EXPECT_NEAR(x, 0, 1e-9) << "ring " << ring->Number;
            EXPECT_NEAR(y, 0, 1e-9) << "ring " << ring->Number;
        }
        // Balance alone would also allow negative relations, so positivity is checked separately.
        for (const TBaseWire *span : sequence->Spans)
            EXPECT_GT(span->TensionRelation, 0) << span->Number;
    }
}

// Span 5 is entered at 60. The reported rotation is the entered angle minus the balancing
// direction phi. Once span 5 is set to phi, both Rotation and InitialRotation become zero.
TEST(TensionRelations, DeltaWithTheBalancingAngleNeedsNoRotation)
{
    auto sequence = MakeSequence(stDelta, { 60, 100, 100, 70, 100, 65 }, { 30, 120, 35, 120, 60, 120 });
    ASSERT_TRUE(TTensionRelations::ComputeTensionRelations(*sequence));
    const double phi = sequence->Spans.FindByNumber(5)->PlanDirection;
    EXPECT_NEAR(sequence->Spans.Rotation, 60 - phi, 1e-9);
    EXPECT_NE(sequence->Spans.Rotation, 0);

    sequence->Spans.SetAngleOf(5, phi);
    ASSERT_TRUE(TTensionRelations::ComputeTensionRelations(*sequence));
    EXPECT_NEAR(sequence->Spans.Rotation, 0, 1e-9);
    EXPECT_NEAR(sequence->Spans.InitialRotation, 0, 1e-9);
}

// A badly unbalanced Box is calculated, not refused: span 8 must turn to
// about 90.6 degrees, a rotation of pole two of about 62.7 degrees.
TEST(TensionRelations, BoxFarOutOfBalanceGivesPositiveRelationsAndTheRotation)
{
    auto sequence = MakeSequence(
        stBox, { 50, 100, 100, 55, 100, 60, 100, 65 }, { 27.6, 95.13, 70.2, 89.11, 53.6, 94.25, 81.51, 27.9 });
    ASSERT_TRUE(TTensionRelations::ComputeTensionRelations(*sequence));
    for (const TBaseWire *span : sequence->Spans)
        EXPECT_GT(span->TensionRelation, 0) << span->Number;
    EXPECT_NEAR(sequence->Spans.FindByNumber(8)->PlanDirection, 90.6, 0.05);
    EXPECT_NEAR(sequence->Spans.Rotation, 62.7, 0.05);
    // rfind with start position 0 can only match at the front, so this checks that the sentence
    // begins with the rotation of 62.7.
    EXPECT_EQ(BalanceSentence(sequence->Spans.Rotation, sequence->AnglesChanged)
                  .rfind("For system balance rotate pole two 62.7", 0),
        0u);
    // With AnglesChanged passed as false, the sentence words the turn in clockwise degrees.
    EXPECT_NE(BalanceSentence(sequence->Spans.Rotation, false).find("degree(s) clockwise"), std::string::npos);
}

// A Delta whose span 5 must turn past 90 degrees to balance ring 101: the
// relations stay positive and turning span 5 there balances the system.
TEST(TensionRelations, DeltaBalancedPastNinetyDegrees)
{
    // Span 5 is entered at 40 and balances beyond 90 degrees, so the rotation 40 − phi is
    // negative.
    auto sequence = MakeSequence(stDelta, { 60, 100, 100, 70, 100, 65 }, { 80, 60, 20, 60, 40, 30 });
    ASSERT_TRUE(TTensionRelations::ComputeTensionRelations(*sequence));
    const double phi = sequence->Spans.FindByNumber(5)->PlanDirection;
    EXPECT_GT(phi, 90);
    EXPECT_LT(phi, 180);
    for (const TBaseWire *span : sequence->Spans)
        EXPECT_GT(span->TensionRelation, 0) << span->Number;
    EXPECT_NEAR(sequence->Spans.Rotation, 40 - phi, 1e-9);

    sequence->Spans.SetAngleOf(5, phi);
    ASSERT_TRUE(TTensionRelations::ComputeTensionRelations(*sequence));
    EXPECT_NEAR(sequence->Spans.Rotation, 0, 1e-9);
}

// OffBalance finds span 8's balancing direction, sets span 8 `rotation` degrees short of it,
// applies the warp setting, and lays out the plan. It uses EXPECT because gtest's ASSERT macros
// need a void function.
class BoxBalance : public ::testing::Test
{
protected:
    // A square ring box whose pole two is turned `rotation` degrees off balance.
    std::unique_ptr<TWireConfiguration> OffBalance(double rotation, bool warp)
    {
        auto sequence = MakeSequence(stBox, { 50, 100, 100, 55, 100, 60, 100, 65 }, { 45, 90, 40, 90, 50, 90, 90, 35 });
        EXPECT_TRUE(TTensionRelations::ComputeTensionRelations(*sequence));
        const double phi = sequence->Spans.FindByNumber(8)->PlanDirection;
        // Setting the span to phi − rotation makes the next computation report exactly `rotation`,
        // for example 5.
        sequence->Spans.SetAngleOf(8, phi - rotation);
        sequence->SetBoxWarp(warp);
        EXPECT_TRUE(TGeometry::ComputePlanLayout(*sequence));
        return sequence;
    }
};

TEST_F(BoxBalance, WithoutWarpOnePassReportsTheRotation)
{
    // Without the warp a single pass reports the 5 degrees, leaves AnglesChanged false, and keeps
    // span 1 at its entered 45.
    auto sequence = OffBalance(5, false);
    ASSERT_TRUE(TTensionRelations::ComputeTensionRelations(*sequence));
    EXPECT_NEAR(sequence->Spans.Rotation, 5, 1e-9);
    EXPECT_EQ(sequence->Spans.Rotation, sequence->Spans.InitialRotation);
    EXPECT_FALSE(sequence->AnglesChanged);
    EXPECT_EQ(sequence->Spans.FindByNumber(1)->PlanDirection, 45);
}

// The warp places the poles afresh from the lengths and angles; pole
// distances stored by an earlier plan play no part.
TEST_F(BoxBalance, WarpDoesNotReadStoredPoleDistances)
{
    auto fresh = OffBalance(5, true);
    ASSERT_TRUE(TTensionRelations::ComputeTensionRelations(*fresh));
    auto stale = OffBalance(5, true);
    // Zeroing every stored pole distance must leave the warped result bit for bit the same as the
    // fresh one.
    for (TPoleDistance *entry : stale->PoleDistances)
        entry->Distance = 0;
    ASSERT_TRUE(TTensionRelations::ComputeTensionRelations(*stale));
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(stale->Spans.FindByNumber(n)->PlanDirection, fresh->Spans.FindByNumber(n)->PlanDirection) << n;
        EXPECT_EQ(stale->Spans.FindByNumber(n)->PlanLength, fresh->Spans.FindByNumber(n)->PlanLength) << n;
    }
}

// Where nothing moves, the plan keeps the lengths as entered.
TEST(TensionRelations, PlanLengthIsTheEnteredLengthWithoutAWarp)
{
    // Walks every type constant from stSimple to stBox as an integer.
    for (int type = stSimple; type <= stBox; ++type) {
        SCOPED_TRACE(Topology(type).TypeName);
        const auto &[lengths, angles] = test::IrregularPlan(type);
        auto sequence = MakeSequence(type, lengths, angles);
        ASSERT_TRUE(TTensionRelations::ComputeTensionRelations(*sequence));
        for (const TBaseWire *span : sequence->Spans)
            EXPECT_EQ(span->PlanLength, span->Length) << span->Number;
    }
}

} // namespace
} // namespace corvadel
