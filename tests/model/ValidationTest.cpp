/*
 * These tests exercise Validate on a single sequence. Each check appends messages to the
 * sequence's Errors list and returns false when any rule fails. The fixture's ValidSequence builds
 * a sequence that passes everything: SAGs 4 and 2, every span 100 long at angle 60. Each test then
 * breaks chosen rules from that start. Expectations are whole message lists, so the wording, the
 * count and the order of the checks all matter. Messages are appended after entries already in the
 * list.
 */
#include "../support/SampleSignals.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvadel {
namespace {

// Collects the messages in list order and flags any entry that is not marked as an error.
std::vector<std::string> Messages(const TWireConfiguration &sequence)
{
    std::vector<std::string> messages;
    for (const TTARVOError *error : sequence.Errors) {
        EXPECT_TRUE(error->IsError);
        messages.push_back(error->Message);
    }
    return messages;
}

std::string LengthMessage(int n)
{
    // The text must match the validator's message exactly, since whole lists are compared.
    return "The length of the span [L" + std::to_string(n) + "] should be greater than 0";
}

std::string AngleMessage(int n)
{
    return "The value of the angle [A" + std::to_string(n) + "]is not valid for this configuration.";
}

class ValidationTest : public ::testing::Test
{
protected:
    TTARVOParameters Parameters;

    // A sequence of the type that passes every check.
    std::unique_ptr<TWireConfiguration> ValidSequence(int type)
    {
        auto sequence = std::make_unique<TWireConfiguration>(type, Parameters);
        sequence->SetMaxSAG(4);
        sequence->SetMinSAG(2);
        for (TBaseWire *span : sequence->Spans) {
            span->SetLength(100);
            span->SetAngle(60);
        }
        return sequence;
    }
};

TEST_F(ValidationTest, NewSequenceReportsSAGsLengthsAndCheckedAngles)
{
    // This array is indexed directly by the type value, so it needs an entry for each type from
    // stSimple to stBox. For example, an entry of 4 expects angle messages for A1 through A4.
    const int checkedAngles[] = { 0, 0, 2, 4, 6, 6, 8 };
    for (int type = stSimple; type <= stBox; ++type) {
        SCOPED_TRACE(type);
        TWireConfiguration sequence(type, Parameters);
        // A new sequence fails both positive-SAG checks. It then gets one length message per span,
        // followed by the angle messages, in that order.
        std::vector<std::string> expected
            = { "The maximum SAG should be greater than 0", "The minimum SAG should be greater than 0" };
        for (int n = 1; n <= sequence.Spans.Count(); ++n)
            expected.push_back(LengthMessage(n));
        for (int n = 1; n <= checkedAngles[type]; ++n)
            expected.push_back(AngleMessage(n));

        EXPECT_FALSE(Validate(sequence));
        EXPECT_EQ(Messages(sequence), expected);
    }
}

TEST_F(ValidationTest, ValidSequencePassesAndAddsNothing)
{
    for (int type = stSimple; type <= stBox; ++type) {
        SCOPED_TRACE(type);
        auto sequence = ValidSequence(type);
        EXPECT_TRUE(Validate(*sequence));
        EXPECT_TRUE(sequence->Errors.Empty());
    }
}

TEST_F(ValidationTest, SAGRules)
{
    struct Case {
        double MinSAG, MaxSAG;
        std::vector<std::string> Expected;
    };
    // Equal SAGs of 2 and 2 pass, so the order check is not strict. A MaxSAG of -1 fails three
    // checks in turn: positive, order, then elevation difference.
    const Case cases[] = {
        { 2, 2, {} }, { 3, 2, { "Maximum SAG should be greater than minimum SAG" } },
        { -1, 2, { "The minimum SAG should be greater than 0" } },
        { 1, -1,
            { "The maximum SAG should be greater than 0", "Maximum SAG should be greater than minimum SAG",
                "The MaxSAG should be greater than the elevation difference T" } }, // even |0| exceeds it
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.MinSAG);
        auto sequence = ValidSequence(stSimple);
        sequence->SetMinSAG(c.MinSAG);
        sequence->SetMaxSAG(c.MaxSAG);
        EXPECT_EQ(Validate(*sequence), c.Expected.empty());
        EXPECT_EQ(Messages(*sequence), c.Expected);
    }
}

TEST_F(ValidationTest, AngleRulesOfEachType)
{
    struct Case {
        int Type;
        std::vector<std::pair<int, double>> Angles; // span number, angle
        std::vector<int> Failing;
    };
    // Angles not listed stay at 60. WYE refuses A1 at 90 and at -10, yet accepts A2 at 89.9. Delta
    // needs A1+A2 strictly below 180: 80+100 names A1, while 80+99.9 passes. Box checks A7 with
    // A8: 95+80 passes, while 95+85 names A7.
    const Case cases[] = {
        { stSimple, { { 1, 0 } }, {} },
        { stWYE, { { 1, 90 }, { 2, 89.9 }, { 3, 0 } }, { 1 } }, // A3 of a WYE is not checked
        { stWYE, { { 1, -10 } }, { 1 } }, { stH, { { 4, 90 }, { 5, 200 } }, { 4 } },
        { stDelta, { { 1, 80 }, { 2, 100 } }, { 1 } }, // sum 180 is not < 180
        { stDelta, { { 1, 80 }, { 2, 99.9 } }, {} },
        { stDelta, { { 1, 20 }, { 2, 150 }, { 3, 90 }, { 4, 10 } }, { 3 } }, // A2 alone is not limited to 90
        { stDelta, { { 5, 80 }, { 6, 0 } }, { 6 } },
        { stHybrid, { { 6, 90 }, { 7, 0 } }, { 6 } }, // A7 of a Hybrid is not checked
        { stBox, { { 8, 90 } }, { 8 } }, { stBox, { { 7, 95 }, { 8, 80 } }, {} },
        { stBox, { { 7, 95 }, { 8, 85 } }, { 7 } },
        { stBox, { { 1, 95 }, { 2, 100 } }, { 1 } }, // the sum is tested only after A1 passed
    };
    for (const Case &c : cases) {
        // Several rows share a type, so the first angle is added to tell them apart.
        SCOPED_TRACE(::testing::Message() << "type " << c.Type << " first angle " << c.Angles.front().second);
        auto sequence = ValidSequence(c.Type);
        for (const auto &[span, angle] : c.Angles)
            sequence->Spans.SetAngleOf(span, angle);
        std::vector<std::string> expected;
        for (int n : c.Failing)
            expected.push_back(AngleMessage(n));
        EXPECT_EQ(Validate(*sequence), expected.empty());
        EXPECT_EQ(Messages(*sequence), expected);
    }
}

TEST_F(ValidationTest, EnteredElevationRulesOfEachType)
{
    const std::string UorC = "In this configuration you should enter U or C elevation.";
    const std::string TwoOf = "In this configuration you should enter at least 2 of U, V, C and D elevation.";
    const std::string ThreeOf = "In this configuration you should enter at least 3 of T, U, V, C, D and G elevation.";
    struct Case {
        int Type;
        std::string Flags;
        std::string Expected; // empty: passes
    };
    // Flags are set by position. "NN" still gives the H message, so positions past the string's
    // end count as not entered. Simple and WYE need nothing entered.
    const Case cases[] = {
        { stSimple, "NNNNNNN", "" },
        { stWYE, "NNNNNNN", "" },
        { stH, "NNNNNNN", UorC },
        { stH, "NYNNNNN", "" },
        { stH, "NNNNYNN", "" },
        { stDelta, "NNNNYNN", TwoOf },
        { stDelta, "NYYNNNN", "" },
        { stDelta, "YNNYNNY", TwoOf },
        { stHybrid, "YNNYYNN", TwoOf },
        { stHybrid, "NNYNNYN", "" },
        { stBox, "NNNNYYN", ThreeOf },
        { stBox, "YNNNYYN", "" },
        { stBox, "NNNYYYN", ThreeOf }, // Y does not count for a Box
        // H is worded "U and C must not both be N": any other letter passes,
        // while the others count letters that are "Y".
        { stH, "NyNNNNN", "" },
        { stH, "NNNNyNN", "" },
        { stH, "NNNNNNN", UorC },
        { stH, "NN", UorC },
        { stDelta, "NyYNNNN", TwoOf },
        { stBox, "yNNNYYN", ThreeOf },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.Type << " flags " << c.Flags);
        auto sequence = ValidSequence(c.Type);
        // Starting from a valid sequence, the entered-elevation message is the only one that can
        // appear.
        sequence->Elevations.SetEnteredFlags(c.Flags);
        EXPECT_EQ(Validate(*sequence), c.Expected.empty());
        EXPECT_EQ(Messages(*sequence),
            c.Expected.empty() ? std::vector<std::string> {} : std::vector<std::string> { c.Expected });
    }
}

TEST_F(ValidationTest, ElevationDifferencesMustNotExceedTheMaximumSAG)
{
    auto sequence = ValidSequence(stWYE);
    // With MaxSAG 4, a U of -5 fails. Once MaxSAG is 5 it passes. So the size of the difference is
    // compared, the sign is ignored, and a value equal to MaxSAG is allowed.
    sequence->Elevations.SetValueOf("U", -5);
    sequence->Elevations.SetValueOf("PV", 500); // base elevations are not differences
    sequence->Elevations.SetValueOf("P3", 500);
    EXPECT_FALSE(Validate(*sequence));
    EXPECT_EQ(Messages(*sequence),
        (std::vector<std::string> { "The MaxSAG should be greater than the elevation difference U" }));

    // Validate appends rather than replaces, so the old message is cleared before checking again.
    sequence->Errors.ClearErrors();
    sequence->SetMaxSAG(5);
    EXPECT_TRUE(Validate(*sequence));

    // A T of 5.01 is over the MaxSAG of 5 by 0.01.
    sequence->Elevations.SetValueOf("T", 5.01); // computed points are checked too
    EXPECT_FALSE(Validate(*sequence));
}

TEST_F(ValidationTest, MessagesFollowTheOrderOfTheChecksAndAddToTheList)
{
    // The earlier entry stays first. MaxSAG 1 below MinSAG 2 gives only the order message, because
    // both are positive. A C of 3 exceeds MaxSAG 1. The list also shows that the
    // elevation-difference check runs before the angle checks.
    auto sequence = ValidSequence(stH);
    sequence->Errors.AddError("earlier");
    sequence->SetMaxSAG(1);
    sequence->SetMinSAG(2);
    sequence->Spans.SetLengthOf(2, 0);
    sequence->Spans.SetAngleOf(3, 0);
    sequence->Elevations.SetValueOf("C", 3);
    sequence->Elevations.SetEnteredFlags("NNNNNNN");

    EXPECT_FALSE(Validate(*sequence));
    EXPECT_EQ(Messages(*sequence),
        (std::vector<std::string> {
            "earlier",
            "Maximum SAG should be greater than minimum SAG",
            LengthMessage(2),
            "The MaxSAG should be greater than the elevation difference C",
            AngleMessage(3),
            "In this configuration you should enter U or C elevation.",
        }));
}

// The statics hold for a SAG small beside its span: half the longest span or
// more is refused, for either SAG, whatever the shorter spans are.
TEST_F(ValidationTest, SAGsMustStayBelowHalfTheLongestSpan)
{
    // Spans of 100, 110 and 20 make 110 the longest, so half is 55. A MaxSAG of 54.99 passes and
    // 55 fails, so the bound is strict. The rendering of 1e308 and of infinity is expected as
    // FloatToStr prints it. With both SAGs at 60, the maximum is named before the minimum.
    const std::string maxAt55 = "The maximum SAG should be less than half the longest span (55 ft), not ";
    const std::string minAt55 = "The minimum SAG should be less than half the longest span (55 ft), not ";
    struct Case {
        double MinSAG, MaxSAG;
        std::vector<std::string> Expected;
    };
    const Case cases[] = {
        { 3, 54.99, {} },
        { 3, 55, { maxAt55 + "55" } },
        { 3, 1e308, { maxAt55 + FloatToStr(1e308) } },
        { 3, INFINITY, { maxAt55 + FloatToStr(INFINITY) } },
        { 60, 60, { maxAt55 + "60", minAt55 + "60" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.MaxSAG);
        auto sequence = ValidSequence(stWYE);
        sequence->Spans.SetLengthOf(2, 110);
        sequence->Spans.SetLengthOf(3, 20);
        sequence->SetMinSAG(c.MinSAG);
        sequence->SetMaxSAG(c.MaxSAG);
        EXPECT_EQ(Validate(*sequence), c.Expected.empty());
        EXPECT_EQ(Messages(*sequence), c.Expected);
    }

    // SAGs of 2 and 4 are not below half of a zero-length span. Even so, only the length message
    // is expected here.
    TWireConfiguration lengthless(stSimple, Parameters);
    lengthless.SetMinSAG(2);
    lengthless.SetMaxSAG(4);
    EXPECT_FALSE(Validate(lengthless));
    EXPECT_EQ(Messages(lengthless), std::vector<std::string> { LengthMessage(1) }) << "the length alone is named";
}

// A signal or sign must hang on its span, the ends included; one outside is
// named with its span and distance.
TEST_F(ValidationTest, SignalsAndSignsMustHangOnTheirSpan)
{
    struct Case {
        double Distance;
        bool IsSignal;
        std::string Expected; // empty: passes
    };
    // Spans from ValidSequence are 100 long, so distances 0 and 100 both pass. A NaN distance is
    // expected to fail too. IsSignal chooses between "signal" and "sign" in the message.
    const Case cases[] = {
        { 0, true, "" },
        { 50, true, "" },
        { 100, false, "" },
        { -3, true, "The distance of the signal 1 on the span [L3] should be between 0 and 100 ft, not -3" },
        { 100.5, false, "The distance of the sign 1 on the span [L3] should be between 0 and 100 ft, not 100.5" },
        { NAN, true,
            "The distance of the signal 1 on the span [L3] should be between 0 and 100 ft, not " + FloatToStr(NAN) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Distance);
        auto sequence = ValidSequence(stH);
        auto item = test::SignalHead(c.Distance);
        item->SetIsSignal(c.IsSignal);
        // The item's number is set to 1, which is the number the expected message names.
        sequence->Spans.FindByNumber(3)->Signals.Add(std::move(item))->SetNumber(1);
        EXPECT_EQ(Validate(*sequence), c.Expected.empty());
        EXPECT_EQ(Messages(*sequence),
            c.Expected.empty() ? std::vector<std::string> {} : std::vector<std::string> { c.Expected });
    }
}

} // namespace
} // namespace corvadel
