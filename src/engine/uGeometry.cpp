/*
 * Solves triangles and quadrilaterals in radians with the laws of cosines and sines. Each solver
 * reports failure instead of returning non-finite results. Quadrilaterals are first split along a
 * diagonal with SolveSAS, and the second triangle is solved from what is left. On top of these
 * solvers, the file checks a sequence's plan against per-type rules, tests whether the ring loop
 * closes (angle sum, ring triangle, walked endpoints), and finally writes pole distances and plan
 * angles taken from TPlanLayout.
 */
#include "uGeometry.h"

#include "uFormats.h"
#include "uPlanLayout.h"
#include "uWires.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace corvadel {

namespace {

constexpr double TwoPi = 2 * Pi;
// Rounding may push the cosine of a flat triangle just past one.
constexpr double RoundingSlack = 1e-12;

// Refuses NaN, infinity and values beyond ±1 by more than the slack. Values inside the slack are
// clamped, so 1 + 1e-13 gives 0, while 1.01 fails. A zero side upstream produces a division by
// zero, which fails here.
bool ArcCos(double x, double &angle)
{
    if (!std::isfinite(x) || std::fabs(x) > 1 + RoundingSlack)
        return false;
    angle = std::acos(std::fmax(-1.0, std::fmin(1.0, x)));
    return true;
}

bool ArcSin(double x, double &angle)
{
    if (!std::isfinite(x) || std::fabs(x) > 1 + RoundingSlack)
        return false;
    angle = std::asin(std::fmax(-1.0, std::fmin(1.0, x)));
    return true;
}

// What a plan of each type must satisfy, beyond nonzero lengths.
struct TPlanRules {
    // Span numbers whose Angle must lie in [0, 90] degrees. A NaN angle fails the check as well.
    std::vector<int> AnglesWithin0To90;
    std::vector<std::pair<int, int>> NotBothZero;
    // Closure accepts the sum when it lies within 0.001 radians of 2π.
    std::vector<int> LoopAngles; // must add up to 2 pi
    bool RingTriangleCloses = false;
};

const TPlanRules &PlanRules(int type)
{
    static const std::vector<TPlanRules> rules = {
        {},
        {},
        { { 1, 2 }, { { 1, 2 } }, {}, false },
        { { 1, 2, 3, 4 }, { { 1, 2 }, { 3, 4 } }, {}, false },
        { { 1, 3, 5 }, {}, { 2, 4, 6 }, true },
        { { 1, 2, 3, 4, 5, 6 }, { { 1, 2 }, { 3, 4 }, { 5, 6 } }, {}, false },
        { { 1, 3, 5, 8 }, {}, { 2, 4, 6, 7 }, false },
    };
    return rules[IsSequenceType(type) ? static_cast<size_t>(type) : 0];
}

// The ring loop walked span by span, each span followed by the angle An
// the walk turns by at the ring where that span ends (pi minus the
// interior angle there).
struct TLoopStep {
    // The number of the span that is walked next.
    int Span;
    // The number of the span whose Angle holds the turn.
    int TurnAngle;
};

const std::vector<TLoopStep> &RingLoop(int type)
{
    static const std::vector<TLoopStep> none;
    // The same span can give the angle, as in {2, 2}. Box's {7, 7} works the same way.
    static const std::vector<TLoopStep> delta = { { 3, 4 }, { 5, 6 }, { 2, 2 } };
    static const std::vector<TLoopStep> box = { { 3, 4 }, { 5, 6 }, { 7, 7 }, { 2, 2 } };
    if (type == stDelta)
        return delta;
    if (type == stBox)
        return box;
    return none;
}

// A span that is missing reads as length 0, which the validity checks then reject.
double LengthOf(const TWireConfiguration &sequence, int number)
{
    const TBaseWire *span = sequence.Spans.FindByNumber(number);
    return span ? span->Length : 0;
}

double AngleOf(const TWireConfiguration &sequence, int number)
{
    const TBaseWire *span = sequence.Spans.FindByNumber(number);
    return span ? span->Angle : 0;
}

} // namespace

// Uses the law of cosines. angleAB is the angle between a and b, opposite c. Example: 3, 4, 5
// gives angleAB = π/2 and angleAC = acos(0.6) ≈ 0.927, so angleBC ≈ 0.644.
bool TGeometry::SolveSSS(double a, double b, double c, double &angleAB, double &angleAC, double &angleBC)
{
    double ab = 0, ac = 0;
    if (!ArcCos((a * a + b * b - c * c) / (2 * a * b), ab) || !ArcCos((a * a + c * c - b * b) / (2 * a * c), ac))
        return false;
    angleAB = ab;
    angleAC = ac;
    angleBC = Pi - ab - ac;
    return true;
}

bool TGeometry::SolveSAS(double gamma, double b, double c, double &a, double &angleAB, double &angleAC)
{
    // gamma is the angle between b and c. Example: b = 3, c = 4, gamma = π/2 gives a square of 25,
    // so a = 5.
    const double square = b * b + c * c - 2 * b * c * std::cos(gamma);
    // A slightly negative square from rounding is treated as 0.
    if (!std::isfinite(square) || square < -RoundingSlack)
        return false;
    const double side = std::sqrt(std::fmax(0.0, square));
    double ab = 0, ac = 0, third = 0;
    if (!SolveSSS(side, b, c, ab, ac, third))
        return false;
    a = side;
    angleAB = ab;
    angleAC = ac;
    return true;
}

bool TGeometry::SolveSSA(bool obtuse, double alpha, double b, double c, double &beta, double &gamma, double &side)
{
    double angle = 0;
    // Law of sines: alpha lies opposite c and the result is the angle opposite b. With obtuse set,
    // the supplementary solution π - angle is used instead.
    if (!ArcSin(std::sin(alpha) * b / c, angle))
        return false;
    if (obtuse)
        angle = Pi - angle;
    const double third = Pi - alpha - angle;
    if (third <= 0) // the two angles leave no room for a triangle
        return false;
    double a = 0, ab = 0, ac = 0;
    // The remaining angle lies between b and c, so SolveSAS gives the third side.
    if (!SolveSAS(third, b, c, a, ab, ac))
        return false;
    beta = angle;
    gamma = third;
    side = a;
    return true;
}

bool TGeometry::SolveAAS(double alpha, double beta, double gamma, double d, double &s, double &side)
{
    // Law of sines: the side opposite beta, given d opposite gamma. A gamma of 0 or π makes it
    // non-finite and fails.
    const double opposite = std::sin(beta) * d / std::sin(gamma);
    if (!std::isfinite(opposite))
        return false;
    double a = 0, ab = 0, ac = 0;
    if (!SolveSAS(alpha, opposite, d, a, ab, ac))
        return false;
    s = opposite;
    side = a;
    return true;
}

bool TGeometry::SolveQuadSASA(double a, double b, double c, double d, double e, double &side, double &p, double &last)
{
    // The first triangle, with angle b between sides d and e, gives the diagonal. t1 is the angle
    // at d's end and t2 the angle at e's end.
    double diagonal = 0, t1 = 0, t2 = 0;
    if (!SolveSAS(b, d, e, diagonal, t1, t2))
        return false;
    double fourth = 0, atC = 0, atDiagonal = 0;
    // What remains of corner angle a after t1 is the angle between c and the diagonal. A
    // quadrilateral's interior angles sum to 2π, which gives last.
    if (!SolveSAS(a - t1, c, diagonal, fourth, atC, atDiagonal))
        return false;
    side = fourth;
    p = atC;
    last = TwoPi - b - a - atC;
    return true;
}

bool TGeometry::SolveQuadSSA(
    bool obtuse, double a, double b, double c, double d, double e, double &side, double &p, double &last)
{
    double diagonal = 0, t1 = 0, t2 = 0;
    if (!SolveSAS(b, d, e, diagonal, t1, t2))
        return false;
    double beta = 0, gamma = 0, fourth = 0;
    // Here t2 is the part taken from corner a, and the fourth side is found with SSA, where obtuse
    // picks between the two possible triangles.
    if (!SolveSSA(obtuse, a - t2, diagonal, c, beta, gamma, fourth))
        return false;
    side = fourth;
    p = beta;
    last = TwoPi - b - beta - a;
    return true;
}

bool TGeometry::SolveQuadASSA(
    bool obtuse, double a, double b, double c, double d, double e, double &side, double &p, double &last)
{
    double diagonal = 0, t1 = 0, t2 = 0;
    if (!SolveSAS(b, d, e, diagonal, t1, t2))
        return false;
    double beta = 0, gamma = 0, fourth = 0;
    // Corner a lies in the second triangle whole. The angle p at the diagonal's end is t1 plus
    // that triangle's gamma.
    if (!SolveSSA(obtuse, a, c, diagonal, beta, gamma, fourth))
        return false;
    side = fourth;
    p = t1 + gamma;
    last = TwoPi - b - p - a;
    return true;
}

bool TGeometry::SolveQuadSSS(double a, double b, double c, double d, double e, double &p, double &q, double &last)
{
    double diagonal = 0, t1 = 0, t2 = 0;
    if (!SolveSAS(a, d, e, diagonal, t1, t2))
        return false;
    double bc = 0, bDiagonal = 0, r = 0;
    if (!SolveSSS(b, c, diagonal, bc, bDiagonal, r))
        return false;
    // The corner shared by both triangles is split by the diagonal into t1 and r.
    p = t1 + r;
    q = bc;
    last = TwoPi - a - p - q;
    return true;
}

bool TGeometry::SolveQuadAAS(
    double a, double b, double c, double d, double e, double f, double &sideFromE, double &sideFromF)
{
    double diagonal = 0, t1 = 0, t2 = 0;
    if (!SolveSAS(d, e, f, diagonal, t1, t2))
        return false;
    // Corners c and a lose the diagonal's angles t1 and t2. The remaining triangle is then solved
    // by AAS on the diagonal.
    return SolveAAS(c - t1, a - t2, b, diagonal, sideFromE, sideFromF);
}

bool TGeometry::SearchQuadSide(double a, double b, double c, double d, double e, double f, double &x, double &other)
{
    constexpr double Tolerance = 0.001;
    // Near d + a = π or c + b = π the search is refused, because the computed side's response to
    // the trial is unsuitable there.
    if (std::fabs(d + a - Pi) < Tolerance || std::fabs(c + b - Pi) < Tolerance)
        return false;
    double trial = 1, lower = 0;
    // The trial value for the fifth length starts at 1. It doubles, raising the lower bound, while
    // the computed side stays on one side of e, and it moves halfway toward the lower bound on the
    // other side. Which side counts as too large flips with d + a > π. The search gives up after
    // 10001 steps or on a failed solve.
    for (int iteration = 0; iteration <= 10000; ++iteration) {
        double side = 0, opposite = 0;
        if (!SolveQuadAAS(a, b, c, d, trial, f, side, opposite))
            return false;
        if (std::fabs(side - e) < Tolerance) {
            x = trial;
            other = opposite;
            return true;
        }
        if ((side > e && d + a > Pi) || (side < e && d + a < Pi)) {
            trial = (trial + lower) / 2;
        } else {
            lower = trial;
            trial *= 2;
        }
    }
    return false;
}

bool TGeometry::IsComplete(const TWireConfiguration &sequence)
{
    // Only spans the type's topology names are checked. A span that is missing counts as length 0.
    for (const TSpanNodes &nodes : sequence.Topology().Spans)
        if (LengthOf(sequence, nodes.Number) == 0)
            return false;
    return true;
}

bool TGeometry::IsValid(const TWireConfiguration &sequence)
{
    if (!IsSequenceType(sequence.SequenceType))
        return false;
    for (const TSpanNodes &nodes : sequence.Topology().Spans) {
        const double length = LengthOf(sequence, nodes.Number);
        if (length == 0 || !std::isfinite(length))
            return false;
    }
    const TPlanRules &rules = PlanRules(sequence.SequenceType);
    for (int number : rules.AnglesWithin0To90) {
        const double angle = AngleOf(sequence, number);
        if (!(angle >= 0 && angle <= 90))
            return false;
    }
    for (const auto &[first, second] : rules.NotBothZero)
        if (AngleOf(sequence, first) == 0 && AngleOf(sequence, second) == 0)
            return false;
    // Checked last, after lengths and angles. Closure's results are only meaningful once they
    // pass.
    return Closure(sequence).Closes();
}

TPlanClosure TGeometry::Closure(const TWireConfiguration &sequence)
{
    return Closure(
        sequence.SequenceType, [&sequence](int number) { return LengthOf(sequence, number); },
        [&sequence](int number) { return AngleOf(sequence, number); });
}

TPlanClosure TGeometry::Closure(
    int type, const std::function<double(int)> &lengthOf, const std::function<double(int)> &angleOf)
{
    const TPlanRules &rules = PlanRules(type);
    TPlanClosure closure;
    closure.LoopAngles = rules.LoopAngles;
    if (!rules.LoopAngles.empty()) {
        double sum = 0;
        for (int number : rules.LoopAngles) {
            // The test is done in radians, but LoopSum keeps degrees for display.
            sum += angleOf(number) * Pi / 180;
            closure.LoopSum += angleOf(number);
        }
        closure.LoopCloses = std::fabs(sum - TwoPi) <= 0.001;
    }
    if (rules.RingTriangleCloses) {
        const double l2 = lengthOf(2), l3 = lengthOf(3), l5 = lengthOf(5);
        const double a2 = angleOf(2) * Pi / 180;
        // Law of cosines with the exterior angle π - a2 between spans 2 and 3. Example: l2 = 3, l3
        // = 4, angle 2 = 90° gives 25, which closes when l5 = 5. The 0.001 tolerance compares
        // squared lengths.
        const double square = l2 * l2 + l3 * l3 - 2 * l2 * l3 * std::cos(Pi - a2);
        closure.HasRingTriangle = true;
        closure.RingTriangleSide = std::sqrt(std::fmax(0.0, square));
        closure.RingTriangleCloses = std::fabs(square - l5 * l5) <= 0.001;
    }
    return closure;
}

TLengthMiss TGeometry::LengthMiss(const TWireConfiguration &sequence)
{
    return LengthMiss(
        sequence.SequenceType, [&sequence](int number) { return LengthOf(sequence, number); },
        [&sequence](int number) { return AngleOf(sequence, number); });
}

TLengthMiss TGeometry::LengthMiss(
    int type, const std::function<double(int)> &lengthOf, const std::function<double(int)> &angleOf)
{
    TLengthMiss miss;
    // The walk starts at the origin heading along direction 0. Each step records the heading its
    // span was laid at before turning.
    double x = 0, y = 0, direction = 0, perimeter = 0;
    std::vector<std::pair<int, double>> directions;
    for (const TLoopStep &step : RingLoop(type)) {
        miss.LoopSpans.push_back(step.Span);
        directions.emplace_back(step.Span, direction);
        x += lengthOf(step.Span) * std::cos(direction);
        y += lengthOf(step.Span) * std::sin(direction);
        perimeter += std::fabs(lengthOf(step.Span));
        direction += angleOf(step.TurnAngle) * Pi / 180;
    }
    miss.Miss = std::hypot(x, y);
    // Half the perimeter times the angular tolerance: the end offset that a small angle error
    // would produce.
    miss.Tolerance = TLengthMiss::AngleTolerance * perimeter / 2;
    if (miss.Closes())
        return miss;
    // A span alone can close the loop when the miss lies along it.
    for (const auto &[span, angle] : directions) {
        const double along = x * std::cos(angle) + y * std::sin(angle);
        const double across = -x * std::sin(angle) + y * std::cos(angle);
        const double length = lengthOf(span) - along;
        if (std::fabs(across) <= miss.Tolerance && length > 0)
            miss.Closing.push_back({ span, length });
    }
    // Sorted by span number, because the loop order differs from numbering.
    std::sort(miss.Closing.begin(), miss.Closing.end(),
        [](const TLengthMiss::TClosingLength &a, const TLengthMiss::TClosingLength &b) { return a.Span < b.Span; });
    return miss;
}

bool TGeometry::ComputePlanLayout(TWireConfiguration &sequence)
{
    if (!IsValid(sequence))
        return false;
    const TPlanLayout layout(sequence);
    if (!layout.IsFinite())
        return false;
    const TSequenceTopology &topology = sequence.Topology();
    const TPlanShape &plan = PlanShape(sequence.SequenceType);
    std::vector<double> distances;
    for (const TPolePair &pair : topology.PoleDistances)
        distances.push_back(layout.Distance(pair.PoleA, pair.PoleB));
    std::vector<std::pair<TBasePole *, double>> angles;
    for (TBasePole *pole : sequence.Poles) {
        // Only non-ring poles 1 to 5 get an angle, because plan.AngleNeighbour is indexed by
        // number - 1.
        if (pole->IsRing || pole->Number < 1 || pole->Number > 5)
            continue;
        angles.emplace_back(pole, layout.PoleAngle(pole->Number, plan.AngleNeighbour[pole->Number - 1]) * RadToDeg);
    }
    // All results are computed and checked before anything is written, so a failure leaves the
    // sequence unchanged.
    for (double distance : distances)
        if (!std::isfinite(distance))
            return false;
    for (const auto &[pole, angle] : angles)
        if (!std::isfinite(angle))
            return false;

    // Entries beyond the computed distances, or distances beyond the entries, are skipped. Index
    // is 1-based, in topology order.
    for (int i = 0; i < sequence.PoleDistances.Count() && i < static_cast<int>(distances.size()); ++i) {
        TPoleDistance *entry = sequence.PoleDistances.Objects(i);
        entry->Index = i + 1;
        entry->Distance = distances[static_cast<size_t>(i)];
    }
    for (const auto &[pole, angle] : angles)
        pole->PlanAngle = angle;
    return true;
}

} // namespace corvadel
