/*
 * Builds sequences from the topology of their type, keeps their spans, poles and settings in step,
 * and writes and reads each sequence as one XML element. Elements the reader cannot place go into
 * a skip list that is counted by kind. The project list numbers new sequences one past the largest
 * and renumbers those above a deleted one. Its modified flag and its release also cover the
 * combinations.
 */
#include "uWires.h"

#include "uElementValue.h"
#include "uGlobalSettings.h"

#include <algorithm>

namespace corvadel {

TBaseWire *TWireList::AddSpan(int number, int fromNode, int toNode, double wireWeight, bool variableWires)
{
    // Each new span starts with zero length, angle and plan direction; its uniform weight is the
    // inverse of the variable-wires setting.
    auto span = std::make_unique<TBaseWire>(wireWeight);
    span->SetNumber(number);
    span->SetFromNode(fromNode);
    span->SetToNode(toNode);
    span->SetLength(0);
    span->SetAngle(0);
    span->PlanDirection = 0;
    span->SetUniformWeight(!variableWires);
    return Add(std::move(span));
}

TBaseWire *TWireList::FindByNumber(int number) const
{
    return FindIf([number](const TBaseWire &span) { return span.Number == number; });
}

void TWireList::SetLengthOf(int number, double length)
{
    if (TBaseWire *span = FindByNumber(number))
        span->SetLength(length);
}

void TWireList::SetAngleOf(int number, double angle)
{
    if (TBaseWire *span = FindByNumber(number))
        span->SetAngle(angle);
}

void TWireList::CopyFrom(const TWireList &source, double wireWeight)
{
    // Existing spans are released first, so the list ends as a copy of the source with every span
    // given the new weight.
    FreeAll();
    for (const TBaseWire *span : source)
        Add(std::make_unique<TBaseWire>(*span, wireWeight));
}

void TWireList::SetTension(double tension)
{
    Tension = tension;
    for (TBaseWire *span : *this)
        span->Tension = tension;
}

double TWireList::SumDeadLoads() const
{
    double sum = 0;
    for (const TBaseWire *span : *this)
        sum += span->Signals.SumDeadLoads();
    return sum;
}

double TWireList::SumWindAreas() const
{
    double sum = 0;
    for (const TBaseWire *span : *this)
        sum += span->Signals.SumWindAreas();
    return sum;
}

double TWireList::LongestLength() const
{
    // Starting from zero makes an empty list return 0 and keeps any negative length from winning.
    double longest = 0;
    for (const TBaseWire *span : *this)
        longest = std::max(longest, span->Length);
    return longest;
}

TWireConfiguration::TWireConfiguration(int type, const TTARVOParameters &parameters)
    : SequenceType(type)
{
    // Spans are created with the member defaults of WireWeight and VariableWires. The setters
    // below run afterwards, so a parameter that differs reaches every span. A parameter equal to
    // the default returns early, with the spans already matching.
    const TSequenceTopology &shape = corvadel::Topology(type);
    Elevations.EnteredFlags = shape.DefaultEnteredFlags;
    for (const TPoleNode &pole : shape.Poles)
        Poles.AddPole(pole.Number, pole.IsRing);
    for (const std::string &point : shape.ElevationPoints)
        Elevations.AddPoint(point);
    Identification = shape.TypeName;
    for (const TSpanNodes &span : shape.Spans)
        Spans.AddSpan(span.Number, span.FromNode, span.ToNode, WireWeight, VariableWires);
    PoleDistances.Initialise(shape.PoleDistanceCount());

    SetMinSAG(parameters.DefaultMinSAG);
    SetMaxSAG(parameters.DefaultMaxSAG);
    SetMinClearance(parameters.MinClearance);
    SetWireWeight(parameters.WireWeight);
    SetVariableWires(parameters.VariableWire);
    SetBoxWarp(parameters.Warp);
}

TWireConfiguration::TWireConfiguration(const TWireConfiguration &source)
    : TBaseObject()
    , SequenceType(source.SequenceType)
{
    // Wire weight and variable wires are set while Spans is still empty, so their loops touch no
    // span; the copied spans receive the weight through CopyFrom's argument instead.
    SetMaxSAG(source.MaxSAG);
    SetMinClearance(source.MinClearance);
    SetWireWeight(source.WireWeight);
    SetSpanWire(source.SpanWire);
    SetMinSAG(source.MinSAG);
    SetVariableWires(source.VariableWires);
    SetBoxWarp(source.BoxWarp);
    Poles.CopyFrom(source.Poles);
    Spans.CopyFrom(source.Spans, WireWeight);
    Elevations.CopyFrom(source.Elevations);
    // Pole distances are sized fresh from the topology rather than copied; number and
    // identification stay at their defaults for the caller to set, as DuplicateSequence does.
    PoleDistances.Initialise(Topology().PoleDistanceCount());
}

void TWireConfiguration::SetWireWeight(double value)
{
    // An equal value returns before the modified mark and before any span is touched; the
    // comparison is exact.
    if (WireWeight == value)
        return;
    WireWeight = value;
    SetModified(true);
    for (TBaseWire *span : Spans)
        span->SetWireWeight(value);
}

void TWireConfiguration::SetVariableWires(bool value)
{
    if (VariableWires == value)
        return;
    VariableWires = value;
    // Each span's uniform weight is the opposite of the flag: variable wires set to true makes
    // every span non-uniform.
    SetModified(true);
    for (TBaseWire *span : Spans)
        span->SetUniformWeight(!value);
}

const TSequenceTopology &TWireConfiguration::Topology() const
{
    return corvadel::Topology(SequenceType);
}

std::string TWireConfiguration::DisplayName() const
{
    // For number 3 the label begins "3 - " and continues with the identification;
    // FindByDisplayName matches this whole string.
    return IntToStr(Number) + " - " + Identification;
}

bool TWireConfiguration::IsModified() const
{
    // Errors, results and picture are not part of this flag; the three child lists are asked along
    // with the sequence's own mark.
    return Modified || Poles.IsModified() || Spans.IsModified() || Elevations.IsModified();
}

void TWireConfiguration::ClearModified()
{
    Modified = false;
    Poles.ClearModified();
    Spans.ClearModified();
    Elevations.ClearModified();
}

void TWireConfiguration::WriteXML(TXMLElementWriter &out) const
{
    out.Begin(Topology().ElementName);
    out.Leaf("SEQUENCE_NUMBER", IntToStr(Number));
    out.Leaf("SEQUENCE_TYPE", IntToStr(SequenceType));
    out.Leaf("SEQUENCE_ID", Identification);
    out.Leaf("SEQUENCE_WIRE_WEIGHT", FloatToStr(WireWeight));
    // The span wire is written only when one was chosen and box warp only for box sequences, so a
    // freshly made sequence read back keeps its defaults for them.
    if (!SpanWire.empty())
        out.Leaf("SEQUENCE_SPAN_WIRE", SpanWire);
    out.Leaf("SEQUENCE_MIN_SAG", FloatToStr(MinSAG));
    out.Leaf("SEQUENCE_MAX_SAG", FloatToStr(MaxSAG));
    out.Leaf("SEQUENCE_MIN_CLEARANCE", FloatToStr(MinClearance));
    out.Leaf("SEQUENCE_VARIABLE_WIRES", BoolToStr(VariableWires));
    if (SequenceType == stBox)
        out.Leaf("SEQUENCE_BOX_WARP", BoolToStr(BoxWarp));
    for (const TBaseWire *span : Spans)
        span->WriteXML(out);
    Elevations.WriteXML(out);
    // Only non-ring poles with a moment above 0 get an element, since 0 means not given.
    for (const TBasePole *pole : Poles) {
        if (pole->IsRing || pole->AllowableMoment <= 0)
            continue;
        out.Begin("POLE_ALLOWABLE_MOMENT");
        out.Leaf("POLE_NUMBER", IntToStr(pole->Number));
        out.Leaf("ALLOWABLE_MOMENT", FloatToStr(pole->AllowableMoment));
        out.End();
    }
    out.End();
}

namespace {

// ", with its 2 signals", or nothing for an element without any.
std::string WithSignals(const TXMLBaseObject &wire)
{
    const auto signals = std::count_if(wire.Children.begin(), wire.Children.end(),
        [](const TXMLBaseObject *child) { return child->Name == "SIGNAL"; });
    if (signals == 0)
        return "";
    return ", with its " + IntToStr(static_cast<int>(signals)) + (signals == 1 ? " signal" : " signals");
}

} // namespace

void TWireConfiguration::ReadSpan(const TXMLBaseObject &wire)
{
    const TXMLBaseObject *number = wire.FindChild("WIRE_NUMBER");
    // An element without a number cannot be placed, so it is dropped together with its signals and
    // counted under its kind.
    if (!number) {
        Skip("WIRE without number",
            [&] { return "a WIRE element without WIRE_NUMBER was skipped" + WithSignals(wire); });
        return;
    }
    TBaseWire *span = Spans.FindByNumber(ElementInt(*number));
    // A number that no span carries, such as 9 in a sequence of 6 spans, is reported with the span
    // count and skipped.
    if (!span) {
        Skip("WIRE of no span", [&] {
            return "WIRE_NUMBER " + number->Value + " names no span (spans 1 to " + IntToStr(Spans.Count())
                + "); the element was skipped" + WithSignals(wire);
        });
        return;
    }
    span->FromXML(wire);
    // The span's own skipped notes are forwarded under their kinds, prefixed with the span number,
    // so they share this sequence's per-kind limit.
    for (const TSkippedElement &skipped : span->SkippedOnRead)
        Skip(skipped.Kind, [&] { return "span " + IntToStr(span->Number) + ": " + skipped.Text; });
}

void TWireConfiguration::ReadAllowableMoment(const TXMLBaseObject &element)
{
    const TXMLBaseObject *number = element.FindChild("POLE_NUMBER");
    const TXMLBaseObject *moment = element.FindChild("ALLOWABLE_MOMENT");
    if (!number || !moment) {
        // Names whichever child is missing, while the sentence still quotes the child that is
        // present, e.g. "for pole 3" when only ALLOWABLE_MOMENT is absent.
        const std::string missing = !number && !moment ? "POLE_NUMBER and ALLOWABLE_MOMENT"
            : !number                                  ? "POLE_NUMBER"
                                                       : "ALLOWABLE_MOMENT";
        Skip("POLE_ALLOWABLE_MOMENT incomplete", [&] {
            return "a POLE_ALLOWABLE_MOMENT element" + (number ? " for pole " + number->Value : std::string())
                + (moment ? " of " + moment->Value : std::string()) + " without " + missing + " was skipped";
        });
        return;
    }
    TBasePole *pole = Poles.FindByNumber(ElementInt(*number));
    // A ring number is treated like a missing pole, since rings never get an allowable moment
    // element when written.
    if (!pole || pole->IsRing) {
        Skip("POLE_ALLOWABLE_MOMENT of no pole", [&] {
            return "a POLE_ALLOWABLE_MOMENT element naming pole " + number->Value
                + ", which the sequence lacks, was skipped";
        });
        return;
    }
    // The test below is a negated comparison, so a NaN fails it as well as any value under 1.
    const double value = ElementFloat(*moment);
    // Not given is written as nothing; below 1 ft-lbs no pole is rated, and
    // a share of such a moment would not be a figure.
    if (!(value >= TBasePole::MinAllowableMoment)) {
        Skip("ALLOWABLE_MOMENT below 1", [&] {
            return "the allowable moment " + moment->Value + " of pole " + number->Value
                + " is below 1; it was skipped";
        });
        return;
    }
    // A pole already carrying a moment keeps it; on a freshly made sequence that moment can only
    // come from an earlier element of this read.
    if (pole->AllowableMoment > 0) {
        Skip("POLE_ALLOWABLE_MOMENT repeated", [&] {
            return "a second allowable moment " + moment->Value + " of pole " + number->Value
                + " was skipped; the first, " + FloatToStr(pole->AllowableMoment) + ", stays";
        });
        return;
    }
    pole->AllowableMoment = value;
}

void TWireConfiguration::FromXML(const TXMLBaseObject &node)
{
    // Both skip lists start empty, so they describe only this read, and the per-kind counts
    // restart too.
    SkippedOnRead.clear();
    SkippedOfKind.clear();
    for (const auto &child : node.Children) {
        const std::string_view name = child->Name;
        // Children are handled in file order and unknown names are ignored; a repeated scalar
        // element overwrites the earlier value.
        if (name == "SEQUENCE_NUMBER") {
            Number = ElementInt(*child);
        } else if (name == "SEQUENCE_TYPE") {
            // The spans, poles and points were made for the element's type;
            // a different code here would not describe them.
            ElementInt(*child);
        } else if (name == "SEQUENCE_ID") {
            // An empty identification is saved as no element, which reads as
            // the type's name: an empty one here reads the same.
            if (!child->Value.empty())
                Identification = child->Value;
        } else if (name == "SEQUENCE_WIRE_WEIGHT") {
            // Goes through the setter so every span takes the weight; WriteXML writes it before
            // the WIRE elements, which are then read on top of it.
            SetWireWeight(ElementFloat(*child));
        } else if (name == "SEQUENCE_SPAN_WIRE") {
            SpanWire = child->Value;
        } else if (name == "SEQUENCE_MIN_SAG") {
            MinSAG = ElementFloat(*child);
        } else if (name == "SEQUENCE_MAX_SAG") {
            MaxSAG = ElementFloat(*child);
        } else if (name == "SEQUENCE_MIN_CLEARANCE") {
            MinClearance = ElementFloat(*child);
        } else if (name == "SEQUENCE_VARIABLE_WIRES") {
            SetVariableWires(StrToBool(child->Value));
        } else if (name == "SEQUENCE_BOX_WARP") {
            BoxWarp = StrToBool(child->Value);
        } else if (name == "WIRE") {
            ReadSpan(*child);
        } else if (name == "ELEVATIONS") {
            Elevations.FromXML(*child);
        } else if (name == "POLE_ALLOWABLE_MOMENT") {
            ReadAllowableMoment(*child);
        }
    }
}

// The parameters and catalogue are held by address, so both must outlive the list.
TWireConfigurationList::TWireConfigurationList(const TTARVOParameters &parameters, const TCodeList *catalogue)
    : Params(&parameters)
    , Codes(catalogue)
{ }

std::unique_ptr<TWireConfiguration> TWireConfigurationList::CreateSequence(int type) const
{
    // The new sequence is neither numbered nor added; AddSequence numbers and appends it, while
    // ReadSequence gets the number from the text.
    return std::make_unique<TWireConfiguration>(type, *Params);
}

int TWireConfigurationList::NextNumber() const
{
    // Starting from zero makes an empty project's first number 1; numbers 1 and 4 give 5, so gaps
    // are never refilled.
    int largest = 0;
    for (const TWireConfiguration *sequence : *this)
        largest = std::max(largest, sequence->Number);
    return largest + 1;
}

TWireConfiguration *TWireConfigurationList::FindByNumber(int number) const
{
    return FindIf([number](const TWireConfiguration &sequence) { return sequence.Number == number; });
}

TWireConfiguration *TWireConfigurationList::FindByDisplayName(const std::string &name) const
{
    return FindIf([&name](const TWireConfiguration &sequence) { return sequence.DisplayName() == name; });
}

TWireConfiguration *TWireConfigurationList::AddSequence(int type)
{
    auto sequence = CreateSequence(type);
    sequence->SetNumber(NextNumber());
    Modified = true;
    return Add(std::move(sequence));
}

TWireConfiguration *TWireConfigurationList::DuplicateSequence(const TWireConfiguration &source)
{
    auto copy = std::make_unique<TWireConfiguration>(source);
    copy->SetNumber(NextNumber());
    copy->SetIdentification("Copy of " + source.Identification);
    Modified = true;
    return Add(std::move(copy));
}

bool TWireConfigurationList::DeleteSequence(int number)
{
    // Worked case: from 1, 2, 3, deleting 2 leaves the old 3 numbered 2. Deleting an absent 5 from
    // 1, 2, 3, 6 still moves 6 to 5, yet the list's own modified mark is not set.
    TWireConfiguration *doomed = FindByNumber(number);
    if (doomed) {
        Delete(IndexOf(doomed));
        Modified = true;
    }
    for (TWireConfiguration *sequence : *this)
        if (sequence->Number > number)
            sequence->SetNumber(sequence->Number - 1);
    return doomed != nullptr;
}

bool TWireConfigurationList::RemoveSequence(int number)
{
    const bool removed = DeleteSequence(number);
    // The combinations are told of the number even when no sequence carried it, matching the
    // renumbering DeleteSequence does regardless.
    Combinations.SequenceRemoved(number);
    return removed;
}

void TWireConfigurationList::Close()
{
    // FreeAll here is the override, so the combinations go too; both modified marks are then
    // cleared.
    FreeAll();
    FileName.clear();
    // What was discarded can no longer be unsaved.
    Modified = false;
    Combinations.Modified = false;
}

void TWireConfigurationList::ResetDetails()
{
    Comments.clear();
    ProjectName.clear();
    Author.clear();
    // Date and last revision take the same moment; the details are assigned directly, so the
    // modified mark is not set.
    ProjectDate = TDateTime::Now();
    LastRevision = ProjectDate;
}

namespace {

template<class V>
void AssignDetail(V &field, const V &value, bool &modified)
{
    // Only a changed value sets the mark, so writing back the current value keeps an unmodified
    // project unmodified.
    if (field == value)
        return;
    field = value;
    modified = true;
}

} // namespace

void TWireConfigurationList::SetAuthor(const std::string &value)
{
    AssignDetail(Author, value, Modified);
}

void TWireConfigurationList::SetComments(const std::string &value)
{
    AssignDetail(Comments, value, Modified);
}

void TWireConfigurationList::SetProjectDate(const TDateTime &value)
{
    AssignDetail(ProjectDate, value, Modified);
}

void TWireConfigurationList::SetProjectName(const std::string &value)
{
    AssignDetail(ProjectName, value, Modified);
}

bool TWireConfigurationList::IsModified() const
{
    return TBaseList::IsModified() || Combinations.IsModified();
}

void TWireConfigurationList::ClearModified()
{
    TBaseList::ClearModified();
    Combinations.ClearModified();
}

void TWireConfigurationList::FreeAll()
{
    TBaseList::FreeAll();
    Combinations.FreeAll();
}

} // namespace corvadel
