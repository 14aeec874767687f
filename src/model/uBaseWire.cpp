/*
 * Keeps a span's signals and its segment chain consistent as the span is built, copied, edited and
 * read from XML. Each edit first tries a small change on the segments (truncate, split at a
 * signal, move a signal, merge at a point), and when that call returns false it falls back to
 * RebuildSegments, which sorts and renumbers the signals and cuts a fresh default chain. The
 * span's own modified flag is combined with those of both lists. FromXML reads the span's elements
 * and signals, rebuilds the chain once, then hands stored segment weights to the segments by start
 * point.
 */
#include "uBaseWire.h"

#include "uElementValue.h"
#include "uFormats.h"

#include <algorithm>

namespace corvadel {

// The chain starts with zero span length and the given default weight, cut from the still empty
// signal list.
TBaseWire::TBaseWire(double wireWeight)
{
    Segments.DefaultWireWeight = wireWeight;
    Segments.SpanLength = 0;
    Segments.RebuildFromSignals(Signals);
}

// The delegated constructor sets up the chain with the new wire weight; the copied Segments then
// replace whatever SetLength cut on the way.
TBaseWire::TBaseWire(const TBaseWire &source, double wireWeight)
    : TBaseWire(wireWeight)
{
    SetNumber(source.Number);
    SetFromNode(source.FromNode);
    SetToNode(source.ToNode);
    SetLength(source.Length);
    Angle = source.Angle;
    PlanDirection = source.PlanDirection;
    PlanLength = source.PlanLength;
    SetUniformWeight(source.UniformWeight);
    Signals.CopyFrom(source.Signals);
    Segments.CopyFrom(source.Segments);
}

void TBaseWire::SetLength(double value)
{
    // An equal length returns here, so it neither marks the span nor touches signals or segments.
    if (Length == value)
        return;
    Length = value;
    SetModified(true);
    Signals.RemoveBeyond(value);
    Segments.SpanLength = value;
    // When Truncate cannot cut the chain to the new length, the whole chain is cut again from the
    // signals.
    if (!Segments.Truncate())
        RebuildSegments();
}

void TBaseWire::SetUniformWeight(bool value)
{
    UniformWeight = value;
    // Only becoming uniform resets compositions; turning uniformity off keeps the current ones.
    if (value)
        Segments.ResetCompositions();
}

void TBaseWire::SetWireWeight(double value)
{
    Segments.DefaultWireWeight = value;
    // A non-uniform span keeps its compositions; only the default weight changes.
    if (UniformWeight)
        Segments.ResetCompositions();
}

TBaseSignal *TBaseWire::AddSignal(std::unique_ptr<TBaseSignal> signal)
{
    TBaseSignal *added = Signals.Add(std::move(signal));
    // Renumbering comes before the split, so the split sees the signal's number in sorted order.
    Signals.SortAndRenumber();
    SetModified(true);
    if (!Segments.SplitAtSignal(*added))
        RebuildSegments();
    return added;
}

void TBaseWire::UpdateSignal(TBaseSignal &signal)
{
    // When MoveSignal succeeds, the signals are not re-sorted and the span is not marked here.
    if (Segments.MoveSignal(signal))
        return;
    // The number before re-sorting names the point to merge away; the split then uses the signal's
    // new number.
    const int oldNumber = signal.Number;
    Signals.SortAndRenumber();
    if (!Segments.MergeAtPoint(oldNumber) || !Segments.SplitAtSignal(signal))
        RebuildSegments();
}

bool TBaseWire::RemoveSignal(const TBaseSignal *signal)
{
    const int index = Signals.IndexOf(signal);
    if (index < 0)
        return false;
    // Read before Delete releases the signal.
    const int oldNumber = signal->Number;
    Signals.Delete(index);
    Signals.SortAndRenumber();
    SetModified(true);
    if (!Segments.MergeAtPoint(oldNumber))
        RebuildSegments();
    return true;
}

void TBaseWire::RebuildSegments()
{
    Signals.SortAndRenumber();
    Segments.RebuildFromSignals(Signals);
}

bool TBaseWire::IsModified() const
{
    return Modified || Signals.IsModified() || Segments.IsModified();
}

void TBaseWire::ClearModified()
{
    Modified = false;
    Signals.ClearModified();
    Segments.ClearModified();
}

void TBaseWire::WriteXML(TXMLElementWriter &out) const
{
    out.Begin("WIRE");
    out.Leaf("WIRE_NUMBER", IntToStr(Number));
    out.Leaf("WIRE_LENGTH", FloatToStr(Length));
    out.Leaf("WIRE_ANGLE", FloatToStr(Angle));
    for (const TBaseSignal *signal : Signals)
        signal->WriteXML(out);
    // Uniform spans write no segments; on reading, their chain is cut from the default weight.
    if (!UniformWeight)
        for (const TBaseSegment *segment : Segments)
            segment->WriteXML(out);
    out.End();
}

void TBaseWire::FromXML(const TXMLBaseObject &node)
{
    // Cleared so it lists only what this read skipped.
    SkippedOnRead.clear();
    if (node.Name != "WIRE")
        return;
    Signals.Reserve(Signals.Count()
        + static_cast<int>(std::count_if(node.Children.begin(), node.Children.end(),
            [](const TXMLBaseObject *child) { return child->Name == "SIGNAL"; })));
    bool numbered = false;
    for (const auto &child : node.Children) {
        const std::string_view name = child->Name;
        if (name == "WIRE_NUMBER") {
            // The first number placed the element on its span; a second one
            // would move the span off its place in the type's plan.
            if (numbered)
                SkippedOnRead.push_back(
                    { "WIRE_NUMBER repeated", "a second WIRE_NUMBER (" + child->Value + ") was skipped" });
            else
                Number = ElementInt(*child);
            // Set on the first number too, so every later WIRE_NUMBER is skipped.
            numbered = true;
        } else if (name == "WIRE_LENGTH") {
            // Signals read before this element pass through RemoveBeyond; signals listed after it
            // are added without that check.
            SetLength(ElementFloat(*child));
        } else if (name == "WIRE_ANGLE") {
            Angle = ElementFloat(*child);
        } else if (name == "SIGNAL") {
            auto signal = std::make_unique<TBaseSignal>();
            signal->FromXML(*child);
            // Added directly rather than through AddSignal, so the chain is left alone until the
            // single rebuild below.
            Signals.Add(std::move(signal));
        }
    }
    // The chain is cut from all signals before any stored segment gives its
    // compositions, whatever order a hand-edited file lists them in.
    RebuildSegments();
    // Just rebuilt, the chain has the segment from the span's start and one
    // from each signal, in order: the k-th starts at point k.
    for (const auto &child : node.Children) {
        if (child->Name != "SEGMENT")
            continue;
        const TXMLBaseObject *number = child->FindChild("SEGMENT_NUMBER");
        if (!number) {
            SkippedOnRead.push_back({ "SEGMENT without number",
                "a SEGMENT element without SEGMENT_NUMBER was skipped, with its wire weights" });
            continue;
        }
        const int startPoint = ElementInt(*number);
        // With two signals the chain has segments 0 to 2, so a SEGMENT_NUMBER of 3 or -1 is
        // skipped with a message.
        if (startPoint >= 0 && startPoint < Segments.Count())
            Segments.Objects(startPoint)->FromXML(*child);
        else
            SkippedOnRead.push_back({ "SEGMENT of no segment",
                "SEGMENT_NUMBER " + number->Value + " names no segment (segments 0 to " + IntToStr(Segments.Count() - 1)
                    + "); its wire weights were skipped" });
    }
}

} // namespace corvadel
