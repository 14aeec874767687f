/*
 * Propagates elevations across the spans of a sequence. Starting from the known nodes, each span
 * with exactly one known end sets the other end from its difference, and this repeats until a pass
 * changes nothing. FromSpans fixes the reference node at 0 and uses the entered differences. Shift
 * moves only the known nodes.
 */
#include "uNodeElevations.h"

#include "uWires.h"

namespace corvadel {

void TNodeElevations::Shift(double offset)
{
    for (size_t i = 0; i < Values.size(); ++i)
        if (Known[i])
            Values[i] += offset;
}

TNodeElevations TNodeElevations::FromSpans(const TWireConfiguration &sequence, int reference)
{
    TNodeElevations start;
    start.Set(reference, 0);
    return Spread(sequence, start, [](const TBaseWire &span) { return span.ElevationDifference; });
}

TNodeElevations TNodeElevations::Spread(const TWireConfiguration &sequence, TNodeElevations elevations,
    const std::function<double(const TBaseWire &)> &difference)
{
    const int count = sequence.Spans.Count();
    // Each pass reaches at least one more node of the connected spans.
    for (int pass = 0; pass < count; ++pass) {
        bool changed = false;
        for (const TBaseWire *span : sequence.Spans) {
            const bool from = elevations.Has(span->FromNode), to = elevations.Has(span->ToNode);
            if (from == to)
                continue;
            // The start lies `difference` above the end. For example, a start at 20 with a
            // difference of 1.5 puts the end at 18.5.
            if (from)
                elevations.Set(span->ToNode, elevations.Of(span->FromNode) - difference(*span));
            else
                elevations.Set(span->FromNode, elevations.Of(span->ToNode) + difference(*span));
            changed = true;
        }
        if (!changed)
            break;
    }
    return elevations;
}

} // namespace corvadel
