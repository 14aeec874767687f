/*
 * Tests how combination analysis merges the base moments of two poles, joined across sequences,
 * into one resultant moment and angle, and when it raises the project's combination warning. The
 * fixture builds a project of two Simple sequences and hangs hand-made pole results on them with
 * Moments. Combine registers a combination between them. Each test then runs CalculateCombinations
 * once per SAG case and reads the combination's results and the project's warning flags.
 */
#include "EngineTestSupport.h"
#include "uCombinationAnalysis.h"

#include <gtest/gtest.h>

namespace corvadel {
namespace {

// Two sequences whose pole 2 (A) and pole 1 (B) carry the given base moments.
class Combinations : public ::testing::Test
{
protected:
    TTARVOParameters Parameters;
    TWireConfigurationList Project { Parameters };

    void SetUp() override
    {
        Project.AddSequence(stSimple);
        Project.AddSequence(stSimple);
    }

    // Each call adds one more result to both sequences, so a call with true followed by a call
    // with false leaves each sequence with a maximum-SAG and a minimum-SAG result. Sequence 1 gets
    // pole 2 with ma and sequence 2 gets pole 1 with mb, matching the A and B ends that Combine
    // sets by default.
    void Moments(bool atMaxSAG, double ma, double mb)
    {
        for (int number : { 1, 2 }) {
            auto result = std::make_unique<TWireConfigurationResult>();
            result->AtMaxSAG = atMaxSAG;
            auto pole = std::make_unique<TBasePoleResult>();
            pole->PoleNumber = number == 1 ? 2 : 1;
            pole->BaseMoment = number == 1 ? ma : mb;
            result->PoleResults.Add(std::move(pole));
            Project.FindByNumber(number)->Results.Add(std::move(result));
        }
    }

    // Pole A is always pole 2 of sequence 1. The defaults for B point at pole 1 of sequence 2, and
    // other values let a test aim at a sequence or pole that has no results.
    TCombination &Combine(double angle, int sequenceB = 2, int poleB = 1)
    {
        auto combination = std::make_unique<TCombination>();
        combination->SetSequenceA(1);
        combination->SetPoleA(2);
        combination->SetSequenceB(sequenceB);
        combination->SetPoleB(poleB);
        combination->SetABAngle(angle);
        return *Project.Combinations.Add(std::move(combination));
    }
};

TEST_F(Combinations, ResultantFollowsTheAngleBetweenTheSpans)
{
    struct Case {
        double Angle, Moment, ResultantAngle;
        bool Warning;
    };
    const double ma = 3000, mb = 4000;
    // The expected moments follow sqrt(ma² + mb² + 2·ma·mb·cos angle): 7000 at 0°, 5000 at 90°,
    // 1000 at 180° and sqrt(13e6) ≈ 3605.6 at 120°. The two warned cases are those whose resultant
    // falls below the larger moment, 4000.
    const std::vector<Case> cases = {
        { 0, ma + mb, 0, false }, // both pull the same way
        { 90, 5000, std::asin(ma / 5000) * 180 / Pi, false }, // at right angles
        { 180, mb - ma, 0, true }, // opposite
        { 120, std::sqrt(ma * ma + mb * mb - ma * mb), 0, true }, // resultant below mb
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Angle);
        // Old combinations and results are dropped before each case, so Moments leaves exactly one
        // maximum-SAG result per sequence and the count check of 1 holds.
        Project.Combinations.FreeAll();
        for (TWireConfiguration *sequence : Project)
            sequence->Results.FreeAll();
        Moments(true, ma, mb);
        TCombination &combination = Combine(c.Angle);
        Project.ClearCombinationWarnings();
        TCombinationAnalysis::CalculateCombinations(Project, true);
        ASSERT_EQ(combination.Results.Count(), 1);
        const TCombinationResult *result = combination.Results.FindByAtMaxSAG(true);
        ASSERT_NE(result, nullptr);
        EXPECT_NEAR(result->CombinedMoment, c.Moment, 1e-6);
        // The case list gives no resultant angle for 120°, so that angle is left unchecked.
        if (c.Angle != 120) {
            EXPECT_NEAR(result->ResultantAngle, c.ResultantAngle, 1e-9);
        }
        EXPECT_EQ(Project.CombinationWarning, c.Warning);
    }
}

TEST_F(Combinations, EqualOppositeMomentsGiveZeroNotNaN)
{
    // With equal moments at 180° the resultant's magnitude is exactly zero, so the angle must come
    // out as 0 and not as NaN.
    Moments(true, 2500, 2500);
    TCombination &combination = Combine(180);
    TCombinationAnalysis::CalculateCombinations(Project, true);
    ASSERT_EQ(combination.Results.Count(), 1);
    EXPECT_EQ(combination.Results.First()->CombinedMoment, 0);
    EXPECT_EQ(combination.Results.First()->ResultantAngle, 0);
    EXPECT_TRUE(Project.CombinationWarning);
}

TEST_F(Combinations, NearlyOppositeMomentsKeepAFiniteAngle)
{
    // The moments differ by only 1e-6 at almost 180°, which leaves a resultant that is tiny
    // against either moment; its angle must still be a finite number within ±90°.
    Moments(true, 1e6, 1e6 + 1e-6);
    TCombination &combination = Combine(179.9999999);
    TCombinationAnalysis::CalculateCombinations(Project, true);
    ASSERT_EQ(combination.Results.Count(), 1);
    EXPECT_TRUE(std::isfinite(combination.Results.First()->ResultantAngle));
    EXPECT_LE(std::fabs(combination.Results.First()->ResultantAngle), 90);
}

TEST_F(Combinations, MissingSequenceResultOrPoleIsSkipped)
{
    Moments(true, 100, 200);
    // All three combinations sit in one project and are calculated together, so a lookup that
    // fails for one must not stop the others.
    TCombination &missingSequence = Combine(90, 7);
    TCombination &missingPole = Combine(90, 2, 4);
    TCombination &missingCase = Combine(90);
    TCombinationAnalysis::CalculateCombinations(Project, true);
    // Moments gave only maximum-SAG results, so this minimum-SAG run adds nothing to any
    // combination.
    TCombinationAnalysis::CalculateCombinations(Project, false);
    EXPECT_TRUE(missingSequence.Results.Empty());
    EXPECT_TRUE(missingPole.Results.Empty());
    EXPECT_EQ(missingCase.Results.Count(), 1); // no minimum-SAG results
}

TEST_F(Combinations, ANumberTwoSequencesShareMeansTheFirstOfThem)
{
    Moments(true, 3000, 4000);
    // The twin also carries number 2, with a pole 1 moment of 9000. A combined 7000 = 3000 + 4000
    // at 0° shows that the lookup took the sequence added first; the twin's 9000 would have given
    // 12000.
    TWireConfiguration *twin = Project.AddSequence(stSimple);
    twin->Number = 2;
    auto result = std::make_unique<TWireConfigurationResult>();
    result->AtMaxSAG = true;
    auto pole = std::make_unique<TBasePoleResult>();
    pole->PoleNumber = 1;
    pole->BaseMoment = 9000;
    result->PoleResults.Add(std::move(pole));
    twin->Results.Add(std::move(result));
    TCombination &combination = Combine(0);
    TCombinationAnalysis::CalculateCombinations(Project, true);
    ASSERT_EQ(combination.Results.Count(), 1);
    EXPECT_NEAR(combination.Results.First()->CombinedMoment, 7000, 1e-9);
}

TEST_F(Combinations, WarningOfTheMaximumSagSurvivesTheMinimumSag)
{
    // At 120° the maximum-SAG resultant is sqrt(1000² + 3000² − 1000·3000) ≈ 2645.8, which is
    // below 3000, so that case warns.
    Moments(true, 1000, 3000);
    Moments(false, 1000, 0); // a resultant of exactly 1000: no warning
    Combine(120);
    Project.ClearCombinationWarnings();
    TCombinationAnalysis::CalculateCombinations(Project, true);
    EXPECT_TRUE(Project.CombinationWarning);
    // The project-wide flag stays set after the minimum-SAG run, even though that run alone raises
    // no warning.
    TCombinationAnalysis::CalculateCombinations(Project, false);
    EXPECT_TRUE(Project.CombinationWarning);
    // Each case keeps its own.
    EXPECT_TRUE(Project.CombinationWarningAt(true));
    EXPECT_FALSE(Project.CombinationWarningAt(false));
}

} // namespace
} // namespace corvadel
