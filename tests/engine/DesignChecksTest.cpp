/*
 * Tests the design checks that weigh calculated results against strand and pole capacities. These
 * cover the wire check against a strand catalogue, with its per-grade suggestions and optional
 * strength limit, and the per-pole and shared-pole checks against allowable base moments. They
 * also cover the line texts and plausibility warnings built from these checks. Each test builds
 * loaded Simple spans with AddLoadedSpan, runs TCalculationRun::RunCalculation, then passes a
 * sequence and its first result to TDesignChecks or TPlausibilityCheck. SeparateLoad recalculates
 * the same span on its own, so a suggestion's load can be compared with an independent run, and
 * the tests confirm that no check alters the calculated figures.
 */
#include "EngineTestSupport.h"
#include "uCalculationRun.h"
#include "uCodes.h"
#include "uCombinationAnalysis.h"
#include "uDesignChecks.h"
#include "uFormats.h"
#include "uPlausibility.h"
#include "uResultQuantities.h"
#include "uSagStudy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace corvadel {
namespace {

using test::AddSimple;
using test::MakeLoad;

// Returns the one test catalogue that projects receive as their second constructor argument and
// that the checks and the SAG study take as a pointer.
TCodeList &Strands()
{
    return test::StrandCatalogue();
}

// A Simple span of 150 ft at 3 ft SAG with a signal of `load` lbs at midspan,
// strung with the chosen strand's weight.
TWireConfiguration &AddLoadedSpan(TWireConfigurationList &project, double load, const std::string &code)
{
    // When FindStrand returns null, the span takes a weight of 0.273 instead, so it is still
    // calculated and the check can report it as unchecked.
    const TTypicalWire *strand = Strands().FindStrand(code);
    TWireConfiguration &sequence = AddSimple(project, 150, strand ? strand->Weight : 0.273, 3, 3);
    sequence.SetSpanWire(code);
    // 75 ft is the middle of the 150 ft span.
    sequence.Spans.FindByNumber(1)->AddSignal(MakeLoad(75, load));
    return sequence;
}

// The max. wire load of the same span calculated on its own with `weight`.
double SeparateLoad(double load, double weight)
{
    // A fresh project with neither a catalogue nor a strand code, so only the weight set below
    // distinguishes it from the span under test.
    TWireConfigurationList project(test::DefaultParameters());
    TWireConfiguration &sequence = AddLoadedSpan(project, load, "");
    sequence.SetWireWeight(weight);
    EXPECT_TRUE(TCalculationRun::RunCalculation(project));
    return sequence.Results.First()->MaxWireLoad;
}

TEST(WireCheck, ComparesTheLoadWithTheStrandAndSuggestsTheLightestThatHolds)
{
    // Checked is false whenever the code is missing from the catalogue, and such a check counts as
    // holding. Suggestions are still worked out from the load, so the unchecked 1000 lb cases
    // suggest the same 1/2" EHS as the checked one. Suggested holds each grade's lightest holding
    // strand, EHS before HS; GradesWithout lists the grades in which no strand holds.
    const struct {
        const char *Name;
        double Load; // lbs at midspan
        const char *Code;
        bool Checked, Holds;
        std::vector<std::string> Suggested; // every grade's lightest that holds
        std::vector<std::string> GradesWithout;
    } cases[] = {
        { "holds on 3/8 EHS", 300, "EHS-3/8", true, true, { "EHS-3/8", "HS-3/8" }, {} },
        { "fails on 3/8 EHS, holds on 1/2 EHS", 1000, "EHS-3/8", true, false, { "EHS-1/2" }, { "HS" } },
        { "even the strongest fails", 1600, "EHS-3/8", true, false, {}, { "EHS", "HS" } },
        { "no strand chosen", 1000, "", false, true, { "EHS-1/2" }, { "HS" } },
        { "a code the catalogue lacks", 1000, "XYZ", false, true, { "EHS-1/2" }, { "HS" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        TWireConfigurationList project(test::DefaultParameters(), &Strands());
        TWireConfiguration &sequence = AddLoadedSpan(project, c.Load, c.Code);
        ASSERT_TRUE(TCalculationRun::RunCalculation(project));
        const TWireConfigurationResult &result = *sequence.Results.First();
        const TWireCheck check = TDesignChecks::Wire(sequence, result, &Strands(), project.Parameters());

        EXPECT_EQ(check.Code, c.Code);
        EXPECT_EQ(check.Checked(), c.Checked);
        EXPECT_EQ(check.Holds(), c.Holds);
        EXPECT_EQ(check.MaxWireLoad, result.MaxWireLoad) << "the calculated figure, untouched";
        if (c.Checked) {
            // 15400 is the breaking strength of the 3/8" EHS in this catalogue, and UsedPercent is
            // the load as a share of it: a load of 7700 lbs, for example, would read 50 %.
            EXPECT_EQ(check.BreakingStrength(), 15400);
            EXPECT_DOUBLE_EQ(check.UsedPercent(), result.MaxWireLoad / 15400 * 100);
        }
        std::vector<std::string> suggested;
        for (const TStrandSuggestion &suggestion : check.Suggestions) {
            suggested.push_back(suggestion.Strand->Code);
            // A heavier strand raises the load: the suggestion's own load is
            // that of the span calculated with it, and it holds.
            EXPECT_EQ(suggestion.MaxWireLoad, SeparateLoad(c.Load, suggestion.Strand->Weight));
            // Under the default parameters each suggestion's own, higher load must stay within its
            // strand's breaking strength.
            EXPECT_LE(suggestion.MaxWireLoad, suggestion.Strand->BreakingStrength);
        }
        EXPECT_EQ(suggested, c.Suggested);
        std::vector<std::string> without;
        for (const TGradeWithout &grade : check.GradesWithout)
            without.push_back(grade.Grade);
        EXPECT_EQ(without, c.GradesWithout);
        // Working out the suggestions recalculates the span with other weights. Matching the
        // project's load against a separate run at the sequence's own weight confirms that the
        // project's result is left exactly as calculated.
        EXPECT_EQ(result.MaxWireLoad, SeparateLoad(c.Load, sequence.WireWeight)) << "the project's figures stay";
    }
}

// An agency's strength limit lowers the load a strand may carry: the check,
// the suggestions, the texts and the SAG study all measure against it, and
// the calculated figures stay as they are.
TEST(WireCheck, StrengthLimitLowersTheLoadAStrandMayCarry)
{
    TWireConfigurationList unlimited(test::DefaultParameters(), &Strands());
    TWireConfiguration &reference = AddLoadedSpan(unlimited, 300, "EHS-3/8");
    ASSERT_TRUE(TCalculationRun::RunCalculation(unlimited));
    // The load and its share of 15400 from a project without a limit are the reference that the
    // limited project must reproduce.
    const double load = reference.Results.First()->MaxWireLoad;
    const double used = load / 15400 * 100;

    TTARVOParameters parameters;
    // For example, a load using 40.3 % of the breaking strength gives a limit of 39 %. The strand
    // then fails only because of the limit.
    parameters.StrengthLimit = std::floor(used) - 1; // just below what the load uses
    TWireConfigurationList project(parameters, &Strands());
    TWireConfiguration &sequence = AddLoadedSpan(project, 300, "EHS-3/8");
    ASSERT_TRUE(TCalculationRun::RunCalculation(project));
    const TWireConfigurationResult &result = *sequence.Results.First();
    EXPECT_EQ(result.MaxWireLoad, load) << "the limit changes no calculated figure";

    const TWireCheck check = TDesignChecks::Wire(sequence, result, &Strands(), parameters);
    // Holds now compares the load with the limited capacity, while UsedPercent still divides by
    // the full breaking strength, so the same share is reported while the check fails.
    EXPECT_FALSE(check.Holds());
    EXPECT_DOUBLE_EQ(check.UsedPercent(), used) << "still the share of the breaking strength";
    ASSERT_FALSE(check.Suggestions.empty());
    // The chosen strand no longer appears among the suggestions, and every suggestion fits its
    // limited capacity of breaking strength × limit / 100.
    for (const TStrandSuggestion &suggestion : check.Suggestions) {
        EXPECT_NE(suggestion.Strand->Code, "EHS-3/8");
        EXPECT_LE(suggestion.MaxWireLoad, suggestion.Strand->BreakingStrength * parameters.StrengthLimit / 100);
    }
    const std::string limit = FloatToStr(parameters.StrengthLimit) + " %";
    const std::string line = TDesignChecks::WireLine(check);
    // The line gives the used percent with one decimal, then the limit formatted with FloatToStr,
    // then the verdict.
    EXPECT_NE(line.find("(" + FixedText(used, 15, 1) + " %, strength limit " + limit + "); does not hold."),
        std::string::npos)
        << line;
    EXPECT_NE(TDesignChecks::WireOverloadText(check, true)
                  .find("exceeds the strength limit of " + limit + " of the breaking strength of the 3/8\" EHS"),
        std::string::npos);
    // The project's single sequence yields exactly one warning, the wire overload caused by the
    // limit.
    const auto warnings = TPlausibilityCheck::Warnings(project);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].Kind, TPlausibility::WireOverloaded);

    // The study passes a SAG only where the load stays under the limit.
    const TSagStudy study = TSagStudyRun::Compute(sequence, &Strands(), parameters);
    // With a limit of 39 %, for example, the allowed load would be 15400 × 39 / 100 = 6006 lbs.
    const double allowed = 15400 * parameters.StrengthLimit / 100;
    EXPECT_DOUBLE_EQ(study.AllowedWireLoad(), allowed);
    bool someFailUnderStrength = false;
    for (const TSagStudyPoint &point : study.Points) {
        EXPECT_EQ(point.Passes, point.Calculated && point.MaxWireLoad <= allowed) << point.SAG;
        // Records whether any point fails even though its load is within the full breaking
        // strength.
        someFailUnderStrength |= !point.Passes && point.MaxWireLoad <= 15400;
    }
    EXPECT_TRUE(someFailUnderStrength) << "the limit is what fails them";

    // At the default nothing about a limit is said.
    const TWireCheck plain
        = TDesignChecks::Wire(reference, *reference.Results.First(), &Strands(), unlimited.Parameters());
    EXPECT_EQ(TDesignChecks::WireLine(plain).find("strength limit"), std::string::npos);
}

// With variable wire weights the span wire is one composition among others:
// the one of the chosen strand's code takes the other strand's weight, the
// cable beside it keeps its own.
TEST(WireCheck, VariableWeightsSwapTheStrandCompositionOnly)
{
    TWireConfigurationList project(test::DefaultParameters(), &Strands());
    TWireConfiguration &sequence = AddLoadedSpan(project, 1000, "EHS-3/8");
    // With variable wires, the compositions of each segment carry the weight. The loop makes the
    // first composition the chosen strand and adds a cable of weight 0.16 beside it in every
    // segment of span 1.
    sequence.SetVariableWires(true);
    for (TBaseSegment *segment : sequence.Spans.FindByNumber(1)->Segments) {
        segment->Compositions.First()->WireCode = "EHS-3/8";
        auto cable = std::make_unique<TSegmentComposition>();
        cable->WireCode = "SC-7C14";
        cable->WireWeight = 0.16;
        cable->Occurrence = 1;
        segment->Compositions.Add(std::move(cable));
    }
    ASSERT_TRUE(TCalculationRun::RunCalculation(project));
    const TWireConfigurationResult &result = *sequence.Results.First();
    const TWireCheck check = TDesignChecks::Wire(sequence, result, &Strands(), project.Parameters());
    // SameGrade is the suggestion from the chosen strand's grade. At 1000 lbs the 3/8" EHS fails,
    // so this is the 1/2" EHS.
    ASSERT_NE(check.SameGrade(), nullptr);
    EXPECT_EQ(check.SameGrade()->Strand->Code, "EHS-1/2");

    TWireConfigurationList alone(test::DefaultParameters());
    // A copy of the sequence in its own project, without a catalogue, rebuilds the suggestion by
    // hand. Only the first composition takes 0.517, the weight that the overload text in the next
    // test pairs with the 1/2" EHS, while the cable keeps 0.16.
    TWireConfiguration &heavier = *alone.Add(std::make_unique<TWireConfiguration>(sequence));
    heavier.SetNumber(1);
    for (TBaseSegment *segment : heavier.Spans.FindByNumber(1)->Segments)
        segment->Compositions.First()->WireWeight = 0.517;
    ASSERT_TRUE(TCalculationRun::RunCalculation(alone));
    // Exact equality shows that the suggestion's load is the calculation of that swapped
    // composition itself.
    EXPECT_EQ(check.SameGrade()->MaxWireLoad, heavier.Results.First()->MaxWireLoad);
    EXPECT_GT(check.SameGrade()->MaxWireLoad, result.MaxWireLoad) << "the heavier strand raises the load";
}

TEST(WireCheck, LinesAndWarningsSayTheFigures)
{
    // Four spans share one project. At 1000 lbs the 3/8" EHS fails but the 1/2" holds; at 1600 lbs
    // every strand fails; at 300 lbs the strand holds; the last span has no strand and is not
    // checked.
    TWireConfigurationList project(test::DefaultParameters(), &Strands());
    TWireConfiguration &failing = AddLoadedSpan(project, 1000, "EHS-3/8");
    TWireConfiguration &hopeless = AddLoadedSpan(project, 1600, "EHS-3/8");
    TWireConfiguration &holding = AddLoadedSpan(project, 300, "EHS-3/8");
    AddLoadedSpan(project, 300, "");
    ASSERT_TRUE(TCalculationRun::RunCalculation(project));

    const double held = holding.Results.First()->MaxWireLoad;
    // The line of a holding span names the strand, its breaking strength grouped as 15,400, the
    // load with two decimals and its share with one decimal, and ends there.
    EXPECT_EQ(TDesignChecks::WireLine(
                  TDesignChecks::Wire(holding, *holding.Results.First(), &Strands(), project.Parameters())),
        "Wire: 3/8\" EHS, breaking strength 15,400 lbs; max. wire load " + GroupedText(held, 2) + " lbs ("
            + FixedText(held / 15400 * 100, 15, 1) + " %)");

    const auto warnings = TPlausibilityCheck::Warnings(project);
    std::vector<std::pair<int, std::string>> overloaded;
    for (const TPlausibilityWarning &warning : warnings)
        if (warning.Kind == TPlausibility::WireOverloaded)
            overloaded.push_back({ warning.Sequence, warning.Text });
    // Only the failing and hopeless sequences warn, and their warnings come in the order the
    // sequences were added.
    ASSERT_EQ(overloaded.size(), 2u);
    EXPECT_EQ(overloaded[0].first, failing.Number);
    const double load = failing.Results.First()->MaxWireLoad;
    // The suggestion stays within the chosen strand's grade, EHS. The load quoted for the 1/2" EHS
    // is the span recalculated with that strand's weight of 0.517, not the project's load.
    EXPECT_EQ(overloaded[0].second,
        "Sequence 1 - Simple: at the maximum SAG the max. wire load of " + GroupedText(load, 2)
            + " lbs exceeds the breaking strength of the 3/8\" EHS strand (15,400 lbs, "
            + FixedText(load / 15400 * 100, 15, 1)
            + " %); the lightest EHS strand that holds it is 1/2\" EHS (breaking strength 26,900 lbs, max. wire "
              "load "
            + GroupedText(SeparateLoad(1000, 0.517), 2) + " lbs).");
    EXPECT_EQ(overloaded[1].first, hopeless.Number);
    EXPECT_NE(
        overloaded[1].second.find("no EHS strand of the catalogue holds it (the strongest breaks at 26,900 lbs)."),
        std::string::npos)
        << overloaded[1].second;
    // The line of the hopeless span lists every grade without a holding strand, EHS first and then
    // HS, each with its strongest breaking strength.
    const TWireCheck none = TDesignChecks::Wire(hopeless, *hopeless.Results.First(), &Strands(), project.Parameters());
    EXPECT_EQ(TDesignChecks::WireLine(none).substr(TDesignChecks::WireLine(none).find("; does not hold. ")),
        "; does not hold. No EHS strand of the catalogue holds it (the strongest breaks at 26,900 lbs); no HS "
        "strand of the catalogue holds it (the strongest breaks at 18,800 lbs).");
    EXPECT_STREQ(PlausibilityName(TPlausibility::WireOverloaded), "wireOverloaded");
    EXPECT_STREQ(PlausibilityName(TPlausibility::PoleOverloaded), "poleOverloaded");

    // Without a catalogue nothing is checked, and nothing is warned about.
    TWireConfigurationList bare(test::DefaultParameters());
    AddLoadedSpan(bare, 1000, "EHS-3/8");
    ASSERT_TRUE(TCalculationRun::RunCalculation(bare));
    EXPECT_TRUE(TPlausibilityCheck::Warnings(bare).empty());
}

TEST(PoleCheck, ComparesEachBaseMomentWithItsAllowable)
{
    // Moments are read once. The allowables then change between cases without a recalculation, so
    // the checks must read each pole's allowable from the sequence every time.
    TWireConfigurationList project(test::DefaultParameters());
    TWireConfiguration &sequence = AddLoadedSpan(project, 300, "");
    ASSERT_TRUE(TCalculationRun::RunCalculation(project));
    const TWireConfigurationResult &result = *sequence.Results.First();
    const double moment1 = result.PoleResults.FindByPoleNumber(1)->BaseMoment;
    const double moment2 = result.PoleResults.FindByPoleNumber(2)->BaseMoment;

    const struct {
        const char *Name;
        double Allowable1, Allowable2;
        std::vector<int> Checked;
        std::vector<int> Overloaded;
        std::vector<std::string> Cells;
    } cases[] = {
        { "none given", 0, 0, {}, {}, { "", "" } },
        { "pole 2 holds", 0, moment2 * 2, { 2 }, {}, { "", "50.0" } },
        { "pole 1 just holds at its allowable", moment1, 0, { 1 }, {}, { "100.0", "" } },
        { "both, pole 1 overloaded", moment1 * 0.8, moment2 * 4, { 1, 2 }, { 1 }, { "125.0", "25.0" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        sequence.Poles.FindByNumber(1)->SetAllowableMoment(c.Allowable1);
        sequence.Poles.FindByNumber(2)->SetAllowableMoment(c.Allowable2);
        std::vector<int> checked, overloaded;
        for (const TPoleCheck &check : TDesignChecks::Poles(sequence, result)) {
            checked.push_back(check.Pole);
            if (!check.Holds())
                overloaded.push_back(check.Pole);
        }
        EXPECT_EQ(checked, c.Checked);
        EXPECT_EQ(overloaded, c.Overloaded);
        // In every case, HasAllowableMoments is true exactly when at least one pole is checked.
        EXPECT_EQ(TDesignChecks::HasAllowableMoments(sequence), !c.Checked.empty());
        EXPECT_EQ(TDesignChecks::MomentUsedCells(sequence, result, { 1, 2 }), c.Cells);
        std::vector<int> warned;
        for (const TPlausibilityWarning &warning : TPlausibilityCheck::Warnings(project))
            if (warning.Kind == TPlausibility::PoleOverloaded) {
                // Only pole 1 ever fails here, so each PoleOverloaded warning stands for pole 1,
                // and its text must name that pole with 125.0 %.
                warned.push_back(1);
                EXPECT_NE(warning.Text.find("the base moment of pole 1 (" + GroupedText(moment1, 2)
                              + " ft-lbs) exceeds its allowable base moment of " + GroupedText(c.Allowable1, 2)
                              + " ft-lbs (125.0 %)."),
                    std::string::npos)
                    << warning.Text;
            }
        EXPECT_EQ(warned, c.Overloaded);
    }
}

TEST(PoleCheck, SharedPoleTakesTheSmallerAllowableOfTheTwo)
{
    TWireConfigurationList project(test::DefaultParameters());
    TWireConfiguration &a = AddLoadedSpan(project, 300, "");
    TWireConfiguration &b = AddLoadedSpan(project, 500, "");
    // Pole 2 of sequence 1 and pole 1 of sequence 2 are joined at 90°. The fields are set directly
    // here instead of through the setters used elsewhere.
    auto combination = std::make_unique<TCombination>();
    combination->SequenceA = 1;
    combination->PoleA = 2;
    combination->SequenceB = 2;
    combination->PoleB = 1;
    combination->ABAngle = 90;
    project.Combinations.Add(std::move(combination));
    ASSERT_TRUE(TCalculationRun::RunCalculation(project));
    // The combined moment comes from the same run, so the full calculation also computes
    // combinations.
    const double combined = project.Combinations.First()->Results.FindByAtMaxSAG(true)->CombinedMoment;

    const struct {
        const char *Name;
        double AllowableA, AllowableB;
        bool Checked;
        double Allowable;
        bool Holds;
    } cases[] = {
        { "neither given", 0, 0, false, 0, true },
        { "only the first pole's", combined * 2, 0, true, combined * 2, true },
        { "only the second pole's", 0, combined * 2, true, combined * 2, true },
        { "the smaller of the two", combined * 3, combined * 0.9, true, combined * 0.9, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        a.Poles.FindByNumber(2)->SetAllowableMoment(c.AllowableA);
        b.Poles.FindByNumber(1)->SetAllowableMoment(c.AllowableB);
        const auto checks = TDesignChecks::Combinations(project, true);
        // Without any allowable the combination is not checked and yields no entry.
        ASSERT_EQ(checks.size(), c.Checked ? 1u : 0u);
        if (!c.Checked)
            continue;
        EXPECT_EQ(checks[0].Moment, combined);
        EXPECT_EQ(checks[0].Allowable, c.Allowable);
        EXPECT_EQ(checks[0].Holds(), c.Holds);
        // Counts the shared-pole texts across all of the project's warnings.
        int shared = 0;
        for (const TPlausibilityWarning &warning : TPlausibilityCheck::Warnings(project))
            shared += warning.Text.find("shared with pole 1 of sequence 2") != std::string::npos ? 1 : 0;
        // Once for the project: the minimum SAG equals the maximum here.
        EXPECT_EQ(shared, c.Holds ? 0 : 1);
        int shownWithB = 0;
        for (const TPlausibilityWarning &warning : TPlausibilityCheck::Warnings(project, b))
            shownWithB += warning.Kind == TPlausibility::PoleOverloaded ? 1 : 0;
        EXPECT_EQ(shownWithB, c.Holds ? 0 : 1) << "each sequence of a shared pole shows it";
    }
}

TEST(DesignChecks, GroupedTextSeparatesThousands)
{
    // Each value is rounded to its digits before grouping, so 999.999 becomes 1,000.00. The minus
    // sign stays in front of the first group, and values below 1000 get no separator.
    const struct {
        double Value;
        int Digits;
        const char *Text;
    } cases[] = { { 15400, 0, "15,400" }, { 14572.114, 2, "14,572.11" }, { 999.999, 2, "1,000.00" }, { 0, 2, "0.00" },
        { 1234567.5, 1, "1,234,567.5" }, { -26900, 0, "-26,900" }, { 12, 0, "12" } };
    for (const auto &c : cases)
        EXPECT_EQ(GroupedText(c.Value, c.Digits), c.Text) << c.Value;
    // PercentText rounds to one decimal and appends " %", so 94.5678 gives 94.6 %.
    EXPECT_EQ(PercentText(94.5678), "94.6 %");
}

} // namespace
} // namespace corvadel
