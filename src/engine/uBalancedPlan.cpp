/*
 * Moves values between an entered sequence and a copy of it laid out on the plan lengths and
 * directions. Entered builds that copy with box warp off and each span set to its PlanDirection
 * and PlanLength. TakeEngineValues copies the copy's calculated values, except those marked
 * Balance, back into the sequence. KeepBalance writes the Balance values from a sequence into a
 * result, and CalculatedSpan rebuilds a span at its recorded plan length. Spans, signals and poles
 * are paired by number, never by position, and items with no partner are skipped.
 */
#include "uBalancedPlan.h"

#include "uEngineValues.h"
#include "uFormats.h"
#include "uResultQuantities.h"
#include "uWires.h"

namespace corvadel {

namespace {

bool LengthChanged(const TBaseWire &span)
{
    // Any difference counts as a change, however small; the test is exact inequality.
    return span.PlanLength != span.Length;
}

std::string UnreachedMessage(const TWireConfiguration &sequence, const TBaseWire &span, const TBaseSignal &hanger)
{
    // The text is two lines joined by CR LF. IsSignal picks "signal" or "sign".
    return "Sequence " + sequence.DisplayName() + ": adjusting the box angles makes span [L" + IntToStr(span.Number)
        + "] " + FeetApart(span.PlanLength, hanger.Distance) + " long instead of " + FloatToStr(span.Length) + " ft; "
        + (hanger.IsSignal ? "signal " : "sign ") + IntToStr(hanger.Number) + " hangs " + FloatToStr(hanger.Distance)
        + " ft from its start, beyond its new end.\r\n"
          "Move it closer to the start of the span or modify the angles manually.";
}

} // namespace

std::vector<std::string> TBalancedPlan::UnreachedHangers(const TWireConfiguration &sequence)
{
    std::vector<std::string> messages;
    // Only spans whose plan length differs from the entered length are checked.
    for (const TBaseWire *span : sequence.Spans) {
        if (!LengthChanged(*span))
            continue;
        for (const TBaseSignal *hanger : span->Signals)
            if (!(hanger->Distance < span->PlanLength))
                messages.push_back(UnreachedMessage(sequence, *span, *hanger));
    }
    return messages;
}

std::unique_ptr<TWireConfiguration> TBalancedPlan::Entered(const TWireConfiguration &sequence)
{
    // The caller owns the returned configuration; the sequence passed in is const and keeps its
    // own angles and lengths.
    auto plan = std::make_unique<TWireConfiguration>(sequence);
    plan->SetBoxWarp(false);
    for (TBaseWire *span : plan->Spans) {
        span->SetAngle(span->PlanDirection);
        span->SetLength(span->PlanLength);
    }
    return plan;
}

void TBalancedPlan::TakeEngineValues(const TWireConfiguration &plan, TWireConfiguration &sequence)
{
    sequence.SystemSAG = plan.SystemSAG;
    // Tension and Rotation are taken for the whole span collection, before the per-span values.
    sequence.Spans.Tension = plan.Spans.Tension;
    sequence.Spans.Rotation = plan.Spans.Rotation;
    for (const TBaseWire *from : plan.Spans) {
        // Plan spans with no span of the same number in the sequence contribute nothing.
        TBaseWire *span = sequence.Spans.FindByNumber(from->Number);
        if (!span)
            continue;
        for (const TSpanEngineValue &value : SpanEngineValues())
            if (value.Calculated && !value.Balance)
                span->*value.Calculated = from->*value.Calculated;
        for (const TBaseSignal *hanger : from->Signals) {
            // A signal is looked up by number within the matching span only.
            TBaseSignal *signal = span->Signals.FindByNumber(hanger->Number);
            if (!signal)
                continue;
            signal->Elevation = hanger->Elevation;
            signal->HeightAboveLowest = hanger->HeightAboveLowest;
        }
    }
    for (const TBasePole *from : plan.Poles) {
        TBasePole *pole = sequence.Poles.FindByNumber(from->Number);
        if (!pole)
            continue;
        for (const TPoleEngineValue &value : PoleEngineValues())
            if (!value.Balance)
                pole->*value.Calculated = from->*value.Calculated;
    }
}

void TBalancedPlan::KeepBalance(const TWireConfiguration &sequence, TWireConfigurationResult &result)
{
    // The angle-change flag and the initial rotation are recorded beside the per-span and per-pole
    // balance values.
    result.AnglesChanged = sequence.AnglesChanged;
    result.InitialRotation = sequence.Spans.InitialRotation;
    for (TBaseWireResult *recorded : result.SpanResults) {
        const TBaseWire *span = sequence.Spans.FindByNumber(recorded->SpanNumber);
        if (!span)
            continue;
        for (const TSpanEngineValue &value : SpanEngineValues())
            if (value.Balance)
                recorded->*value.InResult = span->*value.Calculated;
    }
    for (TBasePoleResult *recorded : result.PoleResults) {
        const TBasePole *pole = sequence.Poles.FindByNumber(recorded->PoleNumber);
        if (!pole)
            continue;
        for (const TPoleEngineValue &value : PoleEngineValues())
            if (value.Balance)
                recorded->*value.InResult = pole->*value.Calculated;
    }
}

std::unique_ptr<TBaseWire> TBalancedPlan::CalculatedSpan(const TBaseWire &span, const TWireConfigurationResult &result)
{
    const TBaseWireResult *recorded = result.SpanResults.FindBySpanNumber(span.Number);
    // A span is returned only when angles changed and the recorded plan length differs from the
    // span's length. For example, Length 100 with a recorded PlanLength of 98.5 yields a new span
    // 98.5 long; any other case returns null.
    if (!result.AnglesChanged || !recorded || recorded->PlanLength == span.Length)
        return nullptr;
    // The new span starts from the given span and its segments' DefaultWireWeight, then only its
    // length is replaced.
    auto calculated = std::make_unique<TBaseWire>(span, span.Segments.DefaultWireWeight);
    calculated->SetLength(recorded->PlanLength);
    return calculated;
}

} // namespace corvadel
