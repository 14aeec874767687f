// The values the calculation leaves on each span and pole, listed once: the
// result record copies them, a Box calculated on its balanced plan hands them
// back to the sequence, and `corvadel calc --json` writes them in this order.
#pragma once

#include "uBaseWire.h"
#include "uPole.h"
#include "uResults.h"

#include <span>

namespace corvadel {

template<class Item, class Recorded>
struct TEngineValue {
    const char *Key; // JSON name; nullptr when only the calculation needs it
    double Item::*Calculated; // nullptr: worked out when the result is recorded
    double Recorded::*InResult; // nullptr: not recorded
    // The plan a balance found: a sequence calculated on its balanced plan
    // keeps its own.
    bool Balance = false;
};

using TSpanEngineValue = TEngineValue<TBaseWire, TBaseWireResult>;
using TPoleEngineValue = TEngineValue<TBasePole, TBasePoleResult>;

std::span<const TSpanEngineValue> SpanEngineValues();
std::span<const TPoleEngineValue> PoleEngineValues();

} // namespace corvadel
