// The results of a calculated project as `corvadel calc` prints them: the
// text a person reads and the JSON a script reads.
#include "uCalcReport.h"

#include "uCalculationRun.h"
#include "uCodes.h"
#include "uCombinationAnalysis.h"
#include "uDesignChecks.h"
#include "uEngineValues.h"
#include "uGeometry.h"
#include "uGlobalSettings.h"
#include "uJsonWriter.h"
#include "uPlausibility.h"
#include "uResultQuantities.h"
#include "uSequenceCalculation.h"
#include "uSequenceIndex.h"
#include "uSpanStatics.h"
#include "uWires.h"

#include <cmath>
#include <functional>

namespace corvadel {

namespace {

// --- JSON ---

void JsonWireCheck(TJsonWriter &json, const TWireCheck &check)
{
    // Writes the "wireCheck" object. When Checked() is false, breakingStrength and usedPercent
    // become null and "holds" is left out, so a script must test whether "holds" is present, not
    // whether it is false. maxWireLoad and strengthLimit are written either way.
    json.Key("wireCheck").BeginObject();
    json.Key("code").String(check.Code);
    json.Key("breakingStrength");
    // Both branches of the conditional yield a TJsonWriter, so exactly one value follows the key.
    // Without a value the writer's AfterKey flag would stay set, and the next key would be written
    // without its separating comma.
    check.Checked() ? json.Number(check.BreakingStrength()) : json.Null();
    json.Key("maxWireLoad").Number(check.MaxWireLoad);
    json.Key("usedPercent");
    check.Checked() ? json.Number(check.UsedPercent()) : json.Null();
    json.Key("strengthLimit").Number(check.StrengthLimit);
    if (check.Checked())
        json.Key("holds").Boolean(check.Holds());
    json.Key("suggestions").BeginArray();
    // Each suggestion becomes one object. It holds its strand's catalogue code, grade and breaking
    // strength next to the suggestion's own maxWireLoad, in the order of check.Suggestions.
    for (const TStrandSuggestion &suggestion : check.Suggestions) {
        json.BeginObject();
        json.Key("code").String(suggestion.Strand->Code);
        json.Key("grade").String(suggestion.Strand->Grade);
        json.Key("breakingStrength").Number(suggestion.Strand->BreakingStrength);
        json.Key("maxWireLoad").Number(suggestion.MaxWireLoad);
        json.EndObject();
    }
    json.EndArray().EndObject();
}

// Writes one result of a sequence, one SAG case. targetSAG is taken from the sequence, not the
// result: a result with AtMaxSAG true reports sequence.MaxSAG, otherwise sequence.MinSAG. The wire
// check and the pole checks are worked out here from the sequence, the result and the project's
// catalogue and parameters.
void JsonResult(TJsonWriter &json, const TWireConfigurationList &project, const TWireConfiguration &sequence,
    const TWireConfigurationResult &result)
{
    json.BeginObject();
    json.Key("atMaxSAG").Boolean(result.AtMaxSAG);
    json.Key("targetSAG").Number(result.AtMaxSAG ? sequence.MaxSAG : sequence.MinSAG);
    json.Key("systemSAG").Number(result.SystemSAG);
    json.Key("maxWireLoad").Number(result.MaxWireLoad);
    json.Key("tension").Number(result.Tension);
    json.Key("iterations").Integer(result.Iterations);
    json.Key("rotation").Number(result.Rotation);
    json.Key("initialRotation").Number(result.InitialRotation);
    json.Key("anglesChanged").Boolean(result.AnglesChanged);
    JsonWireCheck(json, TDesignChecks::Wire(sequence, result, project.Catalogue(), project.Parameters()));
    json.Key("spans").BeginArray();
    for (const TBaseWireResult *span : result.SpanResults) {
        json.BeginObject();
        json.Key("number").Integer(span->SpanNumber);
        // The span figures come from the shared SpanEngineValues table through member pointers. An
        // entry without a Key is skipped, so only the keyed values reach the JSON, in table order.
        for (const TSpanEngineValue &value : SpanEngineValues())
            if (value.Key)
                json.Key(value.Key).Number(span->*value.InResult);
        json.Key("signals").BeginArray();
        for (const TBaseSignalResult *signal : span->SignalResults) {
            json.BeginObject();
            json.Key("number").Integer(signal->SignalNumber);
            json.Key("isSignal").Boolean(signal->IsSignal);
            json.Key("heightAboveLowest").Number(signal->HeightAboveLowest);
            json.EndObject();
        }
        json.EndArray().EndObject();
    }
    json.EndArray();
    // The pole checks are computed once for the whole result and then matched to each pole by
    // PoleNumber.
    const std::vector<TPoleCheck> poleChecks = TDesignChecks::Poles(sequence, result);
    json.Key("poles").BeginArray();
    for (const TBasePoleResult *pole : result.PoleResults) {
        json.BeginObject();
        json.Key("number").Integer(pole->PoleNumber);
        // Unlike the span table, every entry of PoleEngineValues is written; none is filtered on
        // its Key.
        for (const TPoleEngineValue &value : PoleEngineValues())
            json.Key(value.Key).Number(pole->*value.InResult);
        const auto check = std::find_if(
            poleChecks.begin(), poleChecks.end(), [pole](const TPoleCheck &c) { return c.Pole == pole->PoleNumber; });
        // A pole with no matching check gets no allowableMoment, momentUsedPercent or momentHolds
        // keys, rather than nulls.
        if (check != poleChecks.end()) {
            json.Key("allowableMoment").Number(check->Allowable);
            json.Key("momentUsedPercent").Number(check->UsedPercent());
            json.Key("momentHolds").Boolean(check->Holds());
        }
        json.EndObject();
    }
    json.EndArray().EndObject();
}

// The sequence is taken non-const because it is handed to TGeometry::ComputePlanLayout. complete
// and valid are reported separately, so a sequence may be complete but not valid.
void JsonSequence(TJsonWriter &json, const TWireConfigurationList &project, TWireConfiguration &sequence)
{
    const TTARVOParameters &parameters = project.Parameters();
    json.BeginObject();
    json.Key("number").Integer(sequence.Number);
    json.Key("identification").String(sequence.Identification);
    json.Key("type").String(sequence.Topology().TypeName);
    json.Key("typeCode").Integer(sequence.SequenceType);
    json.Key("complete").Boolean(TGeometry::IsComplete(sequence));
    json.Key("valid").Boolean(TGeometry::IsValid(sequence));
    json.Key("poleDistances");
    // poleDistances is null when the plan layout cannot be computed. Otherwise it is the array of
    // sequence.PoleDistances in stored order.
    if (TGeometry::ComputePlanLayout(sequence)) {
        json.BeginArray();
        for (const TPoleDistance *entry : sequence.PoleDistances)
            json.Number(entry->Distance);
        json.EndArray();
    } else {
        json.Null();
    }
    json.Key("windFactor").Number(TSequenceCalculation::WindFactor(sequence, parameters));
    json.Key("governingFactor").Number(TSequenceCalculation::GoverningFactor(sequence, parameters));
    // Only entries flagged IsError are listed; every other entry in sequence.Errors is left out.
    json.Key("errors").BeginArray();
    for (const TTARVOError *error : sequence.Errors)
        if (error->IsError)
            json.String(error->Message);
    json.EndArray();
    json.Key("results").BeginArray();
    for (const TWireConfigurationResult *result : sequence.Results)
        JsonResult(json, project, sequence, *result);
    json.EndArray().EndObject();
}

} // namespace

// Builds the whole document in one pass with a fixed key order. It runs from the run status
// through the combination checks, plausibility warnings and sequences, and ends with the
// combinations. Combinations and warnings are written whatever `ok` is, so a failed run still
// yields a complete document.
std::string JsonReport(TWireConfigurationList &project, bool ok)
{
    TJsonWriter json;
    json.BeginObject();
    json.Key("ok").Boolean(ok);
    json.Key("errorListing").BeginArray();
    // When ok is true, errorListing is an empty array rather than missing, so the key is always
    // present.
    if (!ok)
        for (const std::string &line : TCalculationRun::ErrorListing(project))
            json.String(line);
    json.EndArray();
    json.Key("combinationErrors").BeginArray();
    for (const std::string &problem : ValidateCombinations(project))
        json.String(problem);
    json.EndArray();
    json.Key("combinationWarning").Boolean(project.CombinationWarning);
    json.Key("combinationWarnings").BeginObject();
    // CombinationWarningAt(true) is the max-SAG case and false the min-SAG case, the same mapping
    // TextCombinations uses.
    json.Key("maxSAG").Boolean(project.CombinationWarningAt(true));
    json.Key("minSAG").Boolean(project.CombinationWarningAt(false));
    json.EndObject();
    json.Key("warnings").BeginArray();
    for (const TPlausibilityWarning &warning : TPlausibilityCheck::Warnings(project)) {
        json.BeginObject();
        json.Key("sequence").Integer(warning.Sequence);
        json.Key("kind").String(PlausibilityName(warning.Kind));
        json.Key("text").String(warning.Text);
        json.EndObject();
    }
    json.EndArray();
    json.Key("sequences").BeginArray();
    for (TWireConfiguration *sequence : project)
        JsonSequence(json, project, *sequence);
    json.EndArray();
    json.Key("combinations").BeginArray();
    // The sequence index is built once and shared by the design check of every combination result
    // below.
    const TSequenceIndex sequences(project);
    for (const TCombination *combination : project.Combinations) {
        json.BeginObject();
        json.Key("poleA").Integer(combination->PoleA);
        json.Key("sequenceA").Integer(combination->SequenceA);
        json.Key("poleB").Integer(combination->PoleB);
        json.Key("sequenceB").Integer(combination->SequenceB);
        json.Key("abAngle").Number(combination->ABAngle);
        json.Key("results").BeginArray();
        for (const TCombinationResult *result : combination->Results) {
            json.BeginObject();
            json.Key("atMaxSAG").Boolean(result->AtMaxSAG);
            json.Key("combinedMoment").Number(result->CombinedMoment);
            json.Key("resultantAngle").Number(result->ResultantAngle);
            // When TDesignChecks::Combination gives no check, the three moment keys are omitted
            // from that result's object.
            if (const auto check = TDesignChecks::Combination(sequences, *combination, result->AtMaxSAG)) {
                json.Key("allowableMoment").Number(check->Allowable);
                json.Key("momentUsedPercent").Number(check->UsedPercent());
                json.Key("momentHolds").Boolean(check->Holds());
            }
            json.EndObject();
        }
        json.EndArray().EndObject();
    }
    json.EndArray().EndObject();
    // The trailing newline makes the printed document end its line.
    return json.Text() + "\n";
}

namespace {

// --- text ---

std::string Pad(const std::string &text, size_t width)
{
    // Left-aligns text in a field of `width` characters. Text that reaches the width gets one
    // space appended, so columns never run together. For example, Pad("ab", 5) gives "ab   " and
    // Pad("abcdef", 5) gives "abcdef ".
    return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

std::string Cell(const std::string &text)
{
    constexpr size_t Width = 13;
    // Right-aligns in 13 characters, and longer text gets one leading space instead. For example,
    // "12.5" gets 9 spaces before it.
    return text.size() >= Width ? " " + text : std::string(Width - text.size(), ' ') + text;
}

// A grid of labelled rows with one value column per item.
template<class Item>
std::string Grid(const std::string &caption, const std::vector<const Item *> &items,
    const std::function<std::string(const Item &)> &heading,
    const std::vector<std::pair<std::string, std::function<std::string(const Item &)>>> &rows)
{
    // Each line is a 4-space indent, a label padded to 42, then one 13-wide cell per item in the
    // order of `items`. The first line uses `caption` with each item's heading, and each row after
    // it gives one label followed by that row's value for every item.
    constexpr size_t LabelWidth = 42;
    std::string text = "    " + Pad(caption, LabelWidth);
    for (const Item *item : items)
        text += Cell(heading(*item));
    text += "\n";
    for (const auto &[label, value] : rows) {
        text += "    " + Pad(label, LabelWidth);
        for (const Item *item : items)
            text += Cell(value(*item));
        text += "\n";
    }
    return text;
}

// Collects the list's elements, in iteration order, into a vector of const pointers, the form Grid
// takes.
template<class List>
auto Items(const List &list)
{
    std::vector<const std::remove_pointer_t<decltype(*list.begin())> *> items;
    for (const auto *item : list)
        items.push_back(item);
    return items;
}

// The number of rows is the largest signal count of any span. Row k shows the signal numbered k in
// each span, with an empty cell where a span has none. For example, spans with 2 and 3 signals
// give rows "Weight 1" to "Weight 3", and the first span's cell in row 3 stays blank. With no
// signals at all, the result is empty and even the title is left out.
std::string SignalHeights(const TWireConfigurationResult &result)
{
    int rows = 0;
    for (const TBaseWireResult *span : result.SpanResults)
        rows = std::max(rows, span->SignalResults.Count());
    if (rows == 0)
        return {};
    std::vector<std::pair<std::string, std::function<std::string(const TBaseWireResult &)>>> lines;
    for (int k = 1; k <= rows; ++k)
        lines.push_back({ "Weight " + IntToStr(k), [k](const TBaseWireResult &span) {
                             const TBaseSignalResult *signal = span.SignalResults.FindBySignalNumber(k);
                             return signal ? SignalHeightQuantity().Text(*signal) : std::string();
                         } });
    // The empty caption leaves only the span headings on the grid's first line.
    return "    " + std::string(SignalHeightTitle) + " (ft)\n"
        + Grid<TBaseWireResult>(
            "", Items(result.SpanResults),
            [](const TBaseWireResult &span) { return "Span " + IntToStr(span.SpanNumber); }, lines);
}

template<class Item>
using TRows = std::vector<std::pair<std::string, std::function<std::string(const Item &)>>>;

// The rows the windows show, then any the text adds.
template<class Item>
TRows<Item> Rows(const std::vector<TResultQuantity<Item>> &shown, const std::vector<TResultQuantity<Item>> &extra = {})
{
    // The shown quantities come first, then the extra ones, each as a row labelled with
    // quantity.Label. Each quantity is captured by copy, so the rows do not depend on the vectors
    // passed in.
    TRows<Item> rows;
    for (const auto *list : { &shown, &extra })
        for (const TResultQuantity<Item> &quantity : *list)
            rows.push_back({ quantity.Label, [quantity](const Item &item) { return quantity.Text(item); } });
    return rows;
}

// Formats one SAG case of a sequence. The order is: the target SAG, design factor, balance,
// tension, wire load and system SAG lines; then the span and pole grids; then the wire check line;
// then the signal heights.
std::string TextResult(
    const TWireConfigurationList &project, const TWireConfiguration &sequence, const TWireConfigurationResult &result)
{
    const TTARVOParameters &parameters = project.Parameters();
    std::string text = std::string("  ") + (result.AtMaxSAG ? "Max. SAG" : "Min. SAG") + " ("
        + FloatToStr(result.AtMaxSAG ? sequence.MaxSAG : sequence.MinSAG) + " ft)\n";
    const double windFactor = TSequenceCalculation::WindFactor(sequence, parameters);
    text += "    Calculated Design Factor: " + NumericText(windFactor);
    // The calculated factor is always printed. Only when it is below parameters.DesignFactor is a
    // warning naming that default appended to the same line.
    if (windFactor < parameters.DesignFactor)
        text += "   Warning: using default " + FloatToStr(parameters.DesignFactor);
    text += "\n";
    // The balance sentence appears only for sequences ShowsBalance accepts.
    if (ShowsBalance(sequence))
        text += "    " + BalanceSentence(result.Rotation, result.AnglesChanged) + "\n";
    text += "    Tension (lbs): " + NumericText(result.Tension) + " after " + IntToStr(result.Iterations)
        + " iteration(s)\n";
    text += "    Maximum Wire Load (lbs): " + NumericText(result.MaxWireLoad) + "\n";
    text += "    Distance between Highest and Lowest Points (ft) : " + NumericText(result.SystemSAG) + "\n";
    // The lengths change only with the angles of a Box adjusted for balance.
    std::vector<TSpanQuantity> plan = { PlanDirectionQuantity() };
    if (result.AnglesChanged)
        plan.push_back(PlanLengthQuantity());
    text += Grid<TBaseWireResult>(
        "Span Values", Items(result.SpanResults),
        [](const TBaseWireResult &span) { return "Span " + IntToStr(span.SpanNumber); }, Rows(SpanQuantities(), plan));
    TRows<TBasePoleResult> poleRows = Rows(PoleQuantities());
    // The moment-used row is added only when the sequence has allowable moments. Each cell asks
    // MomentUsedCells for a one-pole list and takes its single entry. The lambda holds sequence
    // and result by reference, which is sound because Grid calls it before this function returns.
    if (TDesignChecks::HasAllowableMoments(sequence))
        poleRows.push_back({ TDesignChecks::MomentUsedLabel, [&sequence, &result](const TBasePoleResult &pole) {
                                return TDesignChecks::MomentUsedCells(sequence, result, { pole.PoleNumber }).front();
                            } });
    text += Grid<TBasePoleResult>(
        "Pole Values", Items(result.PoleResults),
        [](const TBasePoleResult &pole) { return "Pole " + IntToStr(pole.PoleNumber); }, poleRows);
    text += "    " + TDesignChecks::WireLine(TDesignChecks::Wire(sequence, result, project.Catalogue(), parameters))
        + "\n";
    // SignalHeights may be empty, which leaves the block ending with the wire check line.
    return text + SignalHeights(result);
}

// Returns nothing when the project has no combinations. Otherwise it writes two blocks, max SAG
// first and then min SAG. Each block lists every combination with the result for that SAG case,
// then the design-check lines, then the combination warning if CombinationWarningAt reports one.
std::string TextCombinations(const TWireConfigurationList &project)
{
    if (project.Combinations.Empty())
        return {};
    std::string text = "Combinations\n";
    for (bool atMaxSAG : { true, false }) {
        text += std::string("  ") + (atMaxSAG ? "Combination Result [MAX SAG]" : "Combination Result [MIN SAG]") + "\n";
        text += "    First Pole (Pole No., Seq.)  Second Pole (Pole No., Seq.)        Angle  Resultant Base Moment  "
                "Angle of Resultant from Span on 2nd Pole\n";
        for (const TCombination *combination : project.Combinations) {
            // A combination lacking a result for this SAG case still gets its pole and angle
            // columns, followed by "(no result)".
            const TCombinationResult *result = combination->Results.FindByAtMaxSAG(atMaxSAG);
            text += "    " + Pad(IntToStr(combination->PoleA) + ", " + IntToStr(combination->SequenceA), 29)
                + Pad(IntToStr(combination->PoleB) + ", " + IntToStr(combination->SequenceB), 30)
                + Cell(FixedText(combination->ABAngle, 10, 3));
            if (result) {
                text += "  " + Cell(FixedText(result->CombinedMoment, 10, 3)) + "          "
                    + Cell(FixedText(result->ResultantAngle, 10, 3));
            } else
                text += "  (no result)";
            text += "\n";
        }
        for (const TCombinationCheck &check : TDesignChecks::Combinations(project, atMaxSAG))
            text += "    " + TDesignChecks::CombinationLine(check) + "\n";
        if (project.CombinationWarningAt(atMaxSAG))
            text += std::string("  Warning:\n  ") + TCombinationAnalysis::WarningMessage + "\n";
    }
    return text;
}

// Never part of the error listing: a design the calculation accepted may
// still deserve a second look.
std::string TextWarnings(const TWireConfigurationList &project)
{
    // The first listing line is written flush and every later one indented by two spaces. An empty
    // listing gives an empty string.
    std::string text;
    for (const std::string &line : TPlausibilityCheck::Listing(project))
        text += (text.empty() ? "" : "  ") + line + "\n";
    return text;
}

} // namespace

// After a failed run, only the error listing and the plausibility warnings are printed, with no
// sequence results or combinations. After a successful run, each sequence gets its name and type,
// its results, its error messages and a blank line. The combinations and warnings follow.
std::string TextReport(const TWireConfigurationList &project, bool ok)
{
    std::string text;
    if (!ok) {
        for (const std::string &line : TCalculationRun::ErrorListing(project)) {
            std::string clean = line;
            // Carriage returns are stripped because each line gets its own "\n". A stray '\r'
            // would otherwise stay inside the printed line.
            std::erase(clean, '\r');
            text += clean + "\n";
        }
        return text + TextWarnings(project);
    }
    for (const TWireConfiguration *sequence : project) {
        text += sequence->DisplayName() + " (" + sequence->Topology().TypeName + ")\n";
        for (const TWireConfigurationResult *result : sequence->Results)
            text += TextResult(project, *sequence, *result);
        // The error-flagged messages follow the results, indented two spaces and with carriage
        // returns removed as in the listing above.
        for (const TTARVOError *error : sequence->Errors)
            if (error->IsError) {
                std::string clean = error->Message;
                std::erase(clean, '\r');
                text += "  " + clean + "\n";
            }
        text += "\n";
    }
    return text + TextCombinations(project) + TextWarnings(project);
}

} // namespace corvadel
