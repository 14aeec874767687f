/*
 * Checks the span wire and the poles of a calculated sequence against strength limits and words
 * the outcome. A wire check looks the strand up by code in the catalogue. When asked, it suggests
 * for each grade the lightest strand that holds the load, with that load recalculated on a copy of
 * the sequence carrying the strand's weight. Pole and combination checks compare base moments with
 * allowable moments and skip poles that have none. The text functions format pounds and
 * foot-pounds with grouped digits.
 */
#include "uDesignChecks.h"

#include "uCodes.h"
#include "uErrors.h"
#include "uFormats.h"
#include "uGlobalSettings.h"
#include "uResultQuantities.h"
#include "uSequenceCalculation.h"
#include "uSequenceIndex.h"
#include "uWires.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <map>

namespace corvadel {

namespace {

std::string Pounds(double value, int digits = 2)
{
    return GroupedText(value, digits) + " lbs";
}

std::string FootPounds(double value)
{
    return GroupedText(value, 2) + " ft-lbs";
}

std::string CaseName(bool atMaxSAG)
{
    return atMaxSAG ? "maximum SAG" : "minimum SAG";
}

std::string SuggestionText(const TStrandSuggestion &suggestion)
{
    return suggestion.Strand->StrandName() + " (breaking strength " + Pounds(suggestion.Strand->BreakingStrength, 0)
        + ", max. wire load " + Pounds(suggestion.MaxWireLoad) + ")";
}

std::string WithoutText(const TGradeWithout &grade)
{
    return "no " + grade.Grade + " strand of the catalogue holds it (the strongest breaks at "
        + Pounds(grade.StrongestBreakingStrength, 0) + ")";
}

// Said only when an agency's own limit is set; at 100 % "holds" needs no words.
bool OwnLimit(const TWireCheck &check)
{
    return check.StrengthLimit != 100;
}

std::string LimitText(const TWireCheck &check)
{
    return FloatToStr(check.StrengthLimit) + " %";
}

// Grades come in the order of their first appearance, each grade once.
std::vector<std::string> GradesInOrder(const std::vector<const TTypicalWire *> &strands)
{
    std::vector<std::string> grades;
    for (const TTypicalWire *strand : strands)
        if (std::find(grades.begin(), grades.end(), strand->Grade) == grades.end())
            grades.push_back(strand->Grade);
    return grades;
}

} // namespace

std::string GroupedText(double value, int digits)
{
    // Non-finite values print as NoShare instead of digits.
    if (!std::isfinite(value))
        return NoShare;
    std::string text = FixedText(std::fabs(value), 30, digits);
    // With no decimal point, grouping counts from the end of the text.
    const size_t point = std::min(text.find('.'), text.size());
    // Example: if FixedText gives 1234567.89, the point is at 7, and commas go in at 4 and then at
    // 1, giving 1,234,567.89.
    for (size_t at = point; at > 3; at -= 3)
        text.insert(at - 3, ",");
    // The minus sign is added only when a nonzero digit shows, so -0.001 at two digits prints
    // 0.00, not -0.00.
    return (value < 0 && text.find_first_not_of("0.,") != std::string::npos ? "-" : "") + text;
}

std::string PercentText(double percent)
{
    if (!std::isfinite(percent))
        return NoShare;
    return FixedText(percent, 15, 1) + " %";
}

double TWireCheck::BreakingStrength() const
{
    return Strand ? Strand->BreakingStrength : 0;
}

double TWireCheck::UsedPercent() const
{
    // A breaking strength of zero makes this infinite or NaN, and Holds then reports the wire as
    // not holding.
    return Strand ? MaxWireLoad / Strand->BreakingStrength * 100 : 0;
}

bool TWireCheck::Holds() const
{
    // With no strand found, the check holds, because there is nothing to compare the load with.
    return !Strand || (MaxWireLoad <= Allowed(Strand->BreakingStrength) && std::isfinite(UsedPercent()));
}

const TStrandSuggestion *TWireCheck::SameGrade() const
{
    // Returns the first suggestion in the same grade as the current strand, or null when there is
    // none.
    if (!Strand)
        return nullptr;
    for (const TStrandSuggestion &suggestion : Suggestions)
        if (suggestion.Strand->Grade == Strand->Grade)
            return &suggestion;
    return nullptr;
}

double TDesignChecks::LoadWithWeight(const TWireConfiguration &sequence, const TWireConfigurationResult &result,
    double weight, const TTARVOParameters &parameters)
{
    // At an exactly equal weight, the recorded load is reused without recalculating.
    if (weight == sequence.WireWeight)
        return result.MaxWireLoad;
    TWireConfiguration copy(sequence);
    copy.SetWireWeight(weight);
    // Variable weights keep their compositions: the span wire among them,
    // the chosen strand or the default composition of the sequence's
    // weight, takes the other strand's weight.
    if (copy.VariableWires)
        for (TBaseWire *span : copy.Spans)
            for (TBaseSegment *segment : span->Segments)
                for (TSegmentComposition *composition : segment->Compositions)
                    if ((!sequence.SpanWire.empty() && composition->WireCode == sequence.SpanWire)
                        || (composition->WireCode == TSegmentComposition::DefaultWireCode
                            && composition->WireWeight == sequence.WireWeight))
                        composition->WireWeight = weight;
    // The copy is calculated for the same SAG case as the result being checked.
    const double target = result.AtMaxSAG ? sequence.MaxSAG : sequence.MinSAG;
    if (!Validate(copy) || !TSequenceCalculation::CalculateSequence(copy, parameters, result.AtMaxSAG, target))
        return std::numeric_limits<double>::infinity();
    return copy.Results.Objects(copy.Results.Count() - 1)->MaxWireLoad;
}

TWireCheck TDesignChecks::Wire(const TWireConfiguration &sequence, const TWireConfigurationResult &result,
    const TCodeList *catalogue, const TTARVOParameters &parameters, TSuggest suggest)
{
    TWireCheck check;
    check.Code = sequence.SpanWire;
    check.MaxWireLoad = result.MaxWireLoad;
    check.StrengthLimit = parameters.StrengthLimit;
    // Without a catalogue, Strand stays null, so the check holds and carries no suggestions.
    if (!catalogue)
        return check;
    check.Strand = check.Code.empty() ? nullptr : catalogue->FindStrand(check.Code);
    // The early return covers a missing strand, so setting grades from Strand->Grade below always
    // has a strand.
    if (suggest == TSuggest::SameGrade && (!check.Strand || check.Holds()))
        return check;
    std::vector<const TTypicalWire *> strands = catalogue->Strands();
    // The stable sort orders strands by weight, and equal weights keep catalogue order. The first
    // holding strand of a grade is therefore the lightest.
    std::stable_sort(strands.begin(), strands.end(),
        [](const TTypicalWire *a, const TTypicalWire *b) { return a->Weight < b->Weight; });
    std::vector<std::string> grades = GradesInOrder(catalogue->Strands());
    if (suggest == TSuggest::SameGrade)
        grades = { check.Strand->Grade };
    // Strands of one size share a weight across grades: one calculation each.
    std::map<double, double> loads;
    // Loads are memoised by weight, so each distinct weight costs one recalculation.
    const auto loadAt = [&](double weight) {
        const auto known = loads.find(weight);
        if (known != loads.end())
            return known->second;
        return loads[weight] = LoadWithWeight(sequence, result, weight, parameters);
    };
    for (const std::string &grade : grades) {
        double strongest = 0;
        bool found = false;
        for (const TTypicalWire *strand : strands) {
            if (strand->Grade != grade)
                continue;
            strongest = std::max(strongest, strand->BreakingStrength);
            const double load = loadAt(strand->Weight);
            // The loop stops at the first strand of this grade whose allowed load covers the load
            // at its own weight.
            if (check.Allowed(strand->BreakingStrength) >= load) {
                check.Suggestions.push_back({ strand, load });
                found = true;
                break;
            }
        }
        // A grade with no holding strand is recorded with its strongest breaking strength. A grade
        // that has no strands at all would record 0.
        if (!found)
            check.GradesWithout.push_back({ grade, strongest });
    }
    return check;
}

std::vector<TPoleCheck> TDesignChecks::Poles(const TWireConfiguration &sequence, const TWireConfigurationResult &result)
{
    std::vector<TPoleCheck> checks;
    for (const TBasePoleResult *poleResult : result.PoleResults) {
        const TBasePole *pole = sequence.Poles.FindByNumber(poleResult->PoleNumber);
        // Poles with no positive allowable moment get no check, so later lookups by pole number
        // find nothing for them.
        if (!pole || pole->AllowableMoment <= 0)
            continue;
        TPoleCheck check;
        check.Moment = poleResult->BaseMoment;
        check.Allowable = pole->AllowableMoment;
        check.Pole = poleResult->PoleNumber;
        checks.push_back(check);
    }
    return checks;
}

bool TDesignChecks::HasAllowableMoments(const TWireConfiguration &sequence)
{
    for (const TBasePole *pole : sequence.Poles)
        if (!pole->IsRing && pole->AllowableMoment > 0)
            return true;
    return false;
}

std::vector<std::string> TDesignChecks::MomentUsedCells(
    const TWireConfiguration &sequence, const TWireConfigurationResult &result, const std::vector<int> &numbers)
{
    const std::vector<TPoleCheck> checks = Poles(sequence, result);
    std::vector<std::string> cells;
    for (int number : numbers) {
        // There is one cell per requested number: empty when that pole has no check, NoShare when
        // the percentage is not finite.
        const auto check
            = std::find_if(checks.begin(), checks.end(), [number](const TPoleCheck &c) { return c.Pole == number; });
        if (check == checks.end())
            cells.emplace_back();
        else
            cells.push_back(std::isfinite(check->UsedPercent()) ? FixedText(check->UsedPercent(), 8, 1) : NoShare);
    }
    return cells;
}

std::optional<TCombinationCheck> TDesignChecks::Combination(
    const TSequenceIndex &sequences, const TCombination &combination, bool atMaxSAG)
{
    const auto allowableOf = [&sequences](int sequenceNumber, int poleNumber) {
        const TWireConfiguration *sequence = sequences.Find(sequenceNumber);
        const TBasePole *pole = sequence ? sequence->Poles.FindByNumber(poleNumber) : nullptr;
        // A missing sequence, a missing pole or a ring pole all give 0, meaning no allowable
        // moment.
        return pole && !pole->IsRing ? pole->AllowableMoment : 0.0;
    };
    const TCombinationResult *result = combination.Results.FindByAtMaxSAG(atMaxSAG);
    const double a = allowableOf(combination.SequenceA, combination.PoleA);
    const double b = allowableOf(combination.SequenceB, combination.PoleB);
    // A check is made only when a result exists for this SAG case and at least one pole has an
    // allowable moment.
    if (!result || (a <= 0 && b <= 0))
        return std::nullopt;
    TCombinationCheck check;
    check.Moment = result->CombinedMoment;
    // The smaller positive allowable is used. Example: a = 0 and b = 5000 gives 5000; a = 4000 and
    // b = 5000 gives 4000.
    check.Allowable = a <= 0 ? b : b <= 0 ? a : std::min(a, b);
    // The check points into the project's combination list and is usable only while that
    // combination exists.
    check.Combination = &combination;
    return check;
}

std::vector<TCombinationCheck> TDesignChecks::Combinations(const TWireConfigurationList &project, bool atMaxSAG)
{
    const TSequenceIndex sequences(project);
    std::vector<TCombinationCheck> checks;
    for (const TCombination *combination : project.Combinations)
        if (auto check = Combination(sequences, *combination, atMaxSAG))
            checks.push_back(*check);
    return checks;
}

std::string TDesignChecks::WireLine(const TWireCheck &check)
{
    std::string line = "Wire: ";
    if (check.Strand)
        line += check.Strand->StrandName() + ", breaking strength " + Pounds(check.Strand->BreakingStrength, 0)
            + "; max. wire load " + Pounds(check.MaxWireLoad) + " (" + PercentText(check.UsedPercent())
            + (OwnLimit(check) ? ", strength limit " + LimitText(check) : std::string()) + ")";
    else
        line += (check.Code.empty() ? std::string("not given") : "(unknown code " + check.Code + ")")
            + "; max. wire load " + Pounds(check.MaxWireLoad)
            + (OwnLimit(check) ? "; strength limit " + LimitText(check) : std::string());
    // A known strand that holds ends the line here. An unknown or missing strand goes on to list
    // any suggestions.
    if (check.Strand && check.Holds())
        return line;
    std::vector<std::string> parts;
    for (const TStrandSuggestion &suggestion : check.Suggestions)
        parts.push_back(SuggestionText(suggestion));
    for (const TGradeWithout &grade : check.GradesWithout)
        parts.push_back(WithoutText(grade));
    // With nothing to suggest, the line ends without a closing period.
    if (parts.empty())
        return line;
    // "does not hold" is said only for a known strand. For a missing or unknown code, the
    // suggestions follow at once.
    line += check.Strand ? "; does not hold. " : ". ";
    if (check.Suggestions.empty())
        parts.front()[0] = char(std::toupper(static_cast<unsigned char>(parts.front()[0]))); // opens the sentence
    else
        line += "Lightest strands that hold: ";
    for (size_t i = 0; i < parts.size(); ++i)
        line += (i == 0 ? "" : "; ") + parts[i];
    return line + ".";
}

std::string TDesignChecks::WireOverloadText(const TWireCheck &check, bool atMaxSAG)
{
    // This expects a check with a strand; it dereferences Strand without testing it.
    std::string text = "at the " + CaseName(atMaxSAG) + " the max. wire load of " + Pounds(check.MaxWireLoad)
        + " exceeds " + (OwnLimit(check) ? "the strength limit of " + LimitText(check) + " of " : std::string())
        + "the breaking strength of the " + check.Strand->StrandName() + " strand ("
        + Pounds(check.Strand->BreakingStrength, 0) + ", " + PercentText(check.UsedPercent()) + "); ";
    // The strand's own grade is preferred: first its lightest holding strand, then its entry among
    // grades without one.
    if (const TStrandSuggestion *same = check.SameGrade())
        return text + "the lightest " + check.Strand->Grade + " strand that holds it is " + SuggestionText(*same) + ".";
    for (const TGradeWithout &grade : check.GradesWithout)
        if (grade.Grade == check.Strand->Grade)
            return text + WithoutText(grade) + ".";
    // Reached when the check was built without suggestions for this strand's grade.
    return text + "no strand of its grade holds it.";
}

std::string TDesignChecks::PoleOverloadText(const TPoleCheck &check, bool atMaxSAG)
{
    return "at the " + CaseName(atMaxSAG) + " the base moment of pole " + IntToStr(check.Pole) + " ("
        + FootPounds(check.Moment) + ") exceeds its allowable base moment of " + FootPounds(check.Allowable) + " ("
        + PercentText(check.UsedPercent()) + ").";
}

std::string TDesignChecks::CombinationOverloadText(const TCombinationCheck &check, bool atMaxSAG)
{
    // This expects Combination to be set, as Combination() always does.
    const TCombination &c = *check.Combination;
    return "at the " + CaseName(atMaxSAG) + " the resultant base moment of pole " + IntToStr(c.PoleA) + " of sequence "
        + IntToStr(c.SequenceA) + " shared with pole " + IntToStr(c.PoleB) + " of sequence " + IntToStr(c.SequenceB)
        + " (" + FootPounds(check.Moment) + ") exceeds the smaller allowable base moment of "
        + FootPounds(check.Allowable) + " (" + PercentText(check.UsedPercent()) + ").";
}

std::string TDesignChecks::CombinationLine(const TCombinationCheck &check)
{
    const TCombination &c = *check.Combination;
    // "; exceeded" is appended only when the moment is not held.
    return "Pole " + IntToStr(c.PoleA) + " of sequence " + IntToStr(c.SequenceA) + " with pole " + IntToStr(c.PoleB)
        + " of sequence " + IntToStr(c.SequenceB) + ": " + PercentText(check.UsedPercent())
        + " of the smaller allowable base moment, " + FootPounds(check.Allowable) + (check.Holds() ? "" : "; exceeded");
}

} // namespace corvadel
