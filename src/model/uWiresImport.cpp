// Import of the old line-oriented project format (".sws", sectioned
// initialisation file). Old projects carry no variable wire weights, so every
// imported span gets default compositions.
#include "uIniFile.h"
#include "uWires.h"

#include <algorithm>
#include <array>
#include <utility>

namespace corvadel {

namespace {

// Comma-separated fields of one value, taken from the left.
class TFieldList
{
public:
    // Rest is a view into the caller's text, so that string must outlive the list; ReadSignal and
    // ReadCombination pass their line, and the span readers pass the lambda's value.
    explicit TFieldList(std::string_view text)
        : Rest(text)
    { }

    // The text before the next comma; false when no comma is left.
    bool Next(std::string &field)
    {
        // Only comma-ended fields come out here: for "a,b" the first call gives "a" and leaves
        // "b", and the second returns false. The last field is left for NextOrLast or Remainder.
        const size_t comma = Rest.find(',');
        if (comma == std::string_view::npos)
            return false;
        field = Rest.substr(0, comma);
        Rest.remove_prefix(comma + 1);
        return true;
    }

    // As Next, but without a further comma the whole remainder is the last
    // field; false once that was taken.
    bool NextOrLast(std::string &field)
    {
        // Ended tells a taken last field apart from one not yet taken. "1,2" gives "1", then "2",
        // then false; "1," gives "1", then an empty field, then false.
        if (Ended)
            return false;
        if (Next(field))
            return true;
        field = Rest;
        Rest = {};
        Ended = true;
        return true;
    }

    std::string_view Remainder() const { return Rest; }

private:
    std::string_view Rest;
    bool Ended = false;
};

// The fields 1 to 16 of a signal line, in order; field 3 is not used.
using TSignalField = void (*)(TBaseSignal &, const std::string &);
// Entry i sets field i+1, so each signal line needs sixteen commas before its multipliers. The
// null entry still uses up its field, which is then dropped.
const std::array<TSignalField, 16> SignalFields = {
    [](TBaseSignal &s, const std::string &v) { s.SetNumber(StrToInt(v)); },
    [](TBaseSignal &s, const std::string &v) { s.SetIsSignal(StrToBool(v)); },
    nullptr,
    [](TBaseSignal &s, const std::string &v) { s.SetSignalType(v); },
    [](TBaseSignal &s, const std::string &v) { s.SetCode(v); },
    [](TBaseSignal &s, const std::string &v) { s.SetMaterial(v); },
    [](TBaseSignal &s, const std::string &v) { s.SetDescription(v); },
    [](TBaseSignal &s, const std::string &v) { s.SetLensSize(StrToFloat(v)); },
    [](TBaseSignal &s, const std::string &v) { s.SetSections(StrToInt(v)); },
    [](TBaseSignal &s, const std::string &v) { s.SetSimpleDeadLoad(StrToFloat(v)); },
    [](TBaseSignal &s, const std::string &v) { s.SetHanger(StrToFloat(v)); },
    [](TBaseSignal &s, const std::string &v) { s.SetHeight(StrToFloat(v)); },
    [](TBaseSignal &s, const std::string &v) { s.SetSimpleAreaFactor(StrToFloat(v)); },
    [](TBaseSignal &s, const std::string &v) { s.SetSignArea(StrToFloat(v)); },
    [](TBaseSignal &s, const std::string &v) { s.SetDistance(StrToFloat(v)); },
    [](TBaseSignal &s, const std::string &v) { s.SetWeight(StrToFloat(v)); },
};

// After field 16: "area,load" as two integers, or a flag where "Y" doubles
// both multipliers.
void ReadMultipliers(std::string_view rest, TBaseSignal &signal)
{
    // "2,3" gives area 2 and load 3. "5," has nothing after its comma, so it is read as a flag.
    // Only a first character that upper-cases to "Y" gives 2 for both; "n" or an empty rest gives
    // 1 for both.
    const size_t comma = rest.find(',');
    if (comma != std::string_view::npos && comma + 1 < rest.size()) {
        signal.SetAreaMultiplier(StrToInt(rest.substr(0, comma)));
        signal.SetLoadMultiplier(StrToInt(rest.substr(comma + 1)));
        return;
    }
    const double both = !rest.empty() && UpperCase(rest.substr(0, 1)) == "Y" ? 2 : 1;
    signal.SetAreaMultiplier(both);
    signal.SetLoadMultiplier(both);
}

// Nothing when a comma is missing before the multipliers.
std::unique_ptr<TBaseSignal> ReadSignal(const std::string &line)
{
    // Conversion errors from the setters propagate, and the caller's Converted adds the file,
    // section and key.
    TFieldList fields(line);
    auto signal = std::make_unique<TBaseSignal>();
    for (TSignalField setField : SignalFields) {
        std::string field;
        if (!fields.Next(field))
            return nullptr;
        if (setField)
            setField(*signal, field);
    }
    ReadMultipliers(fields.Remainder(), *signal);
    return signal;
}

// Nothing when a comma is missing.
std::unique_ptr<TCombination> ReadCombination(const std::string &line)
{
    using TIntField = void (TCombination::*)(int);
    // The five integers are the comma-ended fields in this order, and the angle is the whole
    // remainder. "1,2,3,4,5,90.5" gives number 1, pole A 2, sequence A 3, pole B 4, sequence B 5
    // and angle 90.5.
    static const std::array<TIntField, 5> intFields = {
        &TCombination::SetNumber,
        &TCombination::SetPoleA,
        &TCombination::SetSequenceA,
        &TCombination::SetPoleB,
        &TCombination::SetSequenceB,
    };
    TFieldList fields(line);
    auto combination = std::make_unique<TCombination>();
    for (TIntField setField : intFields) {
        std::string field;
        if (!fields.Next(field))
            return nullptr;
        (combination.get()->*setField)(StrToInt(field));
    }
    combination->SetABAngle(StrToFloat(fields.Remainder()));
    return combination;
}

// "C " and a decimal index as the writer spelled it, or -1.
long long CombinationIndex(const std::string &key)
{
    // The length bounds need at least one digit and allow at most ten, which std::stoll takes
    // without overflow.
    if (key.size() < 3 || key.size() > 12 || !SameText(key.substr(0, 2), "C "))
        return -1;
    const std::string digits = key.substr(2);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    // A leading zero is refused because ReadCombinations looks a value up again under "C " +
    // IntToStr(index). "C 07" would be rebuilt as "C 7", a different key.
    if (digits.size() > 1 && digits[0] == '0')
        return -1;
    return std::stoll(digits);
}

// Each '\x1f' character becomes "\r\n", so "a\x1fb" turns into "a\r\nb". The reserve is only a
// lower bound, since each replacement adds one character.
std::string WithLineBreaks(const std::string &comments)
{
    std::string text;
    text.reserve(comments.size());
    for (char c : comments) {
        if (c == '\x1f')
            text += "\r\n";
        else
            text += c;
    }
    return text;
}

// The empty name makes ReadPointValues skip that field.
const std::vector<std::string> DifferencePoints = { "T", "U", "V", "Y", "C", "D", "G", "" }; // the eighth is unused
const std::vector<std::string> BasePoints = { "PV", "P1", "P2", "P3", "P4", "P5" };

class TOldProjectReader
{
public:
    TOldProjectReader(const std::string &path, TWireConfigurationList &project)
        : Path(path)
        , Ini(path)
        , Project(project)
    { }

    // APPLICATION and TABLE are checked before anything else is read, so a file that fails them
    // changes nothing beyond the sequences Import already freed. If a later sequence is refused,
    // the sequences added before it stay in the project.
    bool Read()
    {
        // The comparison is exact. A missing key reads as "", which gives the problem "[GENERAL]
        // APPLICATION: '' is not TARVO".
        for (const auto &[key, expected] : { std::pair { "APPLICATION", "TARVO" }, std::pair { "TABLE", "WIRES" } }) {
            const std::string value = Text("GENERAL", key, "");
            if (value != expected)
                return Refuse(std::string("[GENERAL] ") + key + ": '" + value + "' is not " + expected);
        }
        // A count that is not an integer throws out of Import, naming the file, section and key.
        const int sequences = Int("GENERAL", "SEQUENCES", "0");
        const int combinations = Int("GENERAL", "COMBINATIONS", "0");
        ReadDetails();
        if (sequences != 0)
            ReadCombinations(combinations);
        // A missing section ends the loop, so a huge count cannot spin.
        for (long long p = 1; p <= sequences; ++p)
            if (!ReadSequence(static_cast<int>(p), sequences))
                return false;
        // The project's file name points to an .xml beside the imported file, not to the imported
        // file itself.
        Project.FileName = ChangeFileExt(Path, ".xml");
        Project.ClearModified();
        return true;
    }

private:
    // The reason is kept in ImportProblem, where RefusedFileMessage appends it. Returning false
    // lets callers write return Refuse(...).
    bool Refuse(std::string problem)
    {
        Project.ImportProblem = std::move(problem);
        return false;
    }

    std::string Text(std::string_view section, std::string_view key, std::string_view defaultValue) const
    {
        return Ini.ReadString(section, key, defaultValue);
    }

    // `convert` applied to the key's value; a conversion error names the
    // file, the section, the key and the text.
    template<class Convert>
    auto Converted(std::string_view section, std::string_view key, std::string_view defaultValue, Convert convert) const
    {
        // Only EConvertError is wrapped. A bad MIN SAG in [SEQUENCE 2] is raised as "<path>:
        // [SEQUENCE 2] MIN SAG: <error>".
        const std::string value = Text(section, key, defaultValue);
        try {
            return convert(value);
        } catch (const EConvertError &error) {
            throw EConvertError(Path + ": [" + std::string(section) + "] " + std::string(key) + ": " + error.what());
        }
    }

    int Int(std::string_view section, std::string_view key, std::string_view defaultValue) const
    {
        return Converted(section, key, defaultValue, [](const std::string &v) { return StrToInt(v); });
    }

    double Float(std::string_view section, std::string_view key) const
    {
        // A missing key reads as "0", so the value becomes 0.
        return Converted(section, key, "0", [](const std::string &v) { return StrToFloat(v); });
    }

    TDateTime Date(std::string_view key) const
    {
        // The default is today's date written out and parsed back, so a missing PROJECT DATE or
        // LAST REVISION becomes the day of import.
        return Converted(
            "GENERAL", key, DateToStr(TDateTime::Now()), [](const std::string &v) { return StrToDate(v); });
    }

    void ReadDetails()
    {
        Project.SetProjectName(Text("GENERAL", "PROJECT NAME", ""));
        Project.SetProjectDate(Date("PROJECT DATE"));
        Project.SetAuthor(Text("GENERAL", "AUTHOR", ""));
        Project.SetComments(WithLineBreaks(Text("GENERAL", "COMMENTS", "")));
        Project.LastRevision = Date("LAST REVISION");
    }

    // Only the keys present are visited, in index order, so the count in
    // the file costs nothing however large it is.
    void ReadCombinations(int highest)
    {
        Project.Combinations.FreeAll();
        std::vector<long long> indexes;
        // With highest 3, the keys "C 1", "C 3", "C 7" and "C 02" keep 1 and 3. The sort makes the
        // file's key order irrelevant.
        for (const std::string &key : Ini.ReadSection("COMBINATIONS")) {
            const long long index = CombinationIndex(key);
            if (index >= 0 && index <= highest)
                indexes.push_back(index);
        }
        std::sort(indexes.begin(), indexes.end());
        for (const long long index : indexes) {
            const std::string key = "C " + IntToStr(index);
            // A key with an empty value is skipped.
            if (Text("COMBINATIONS", key, "").empty())
                continue;
            // A line missing a comma ends the reading of all later combinations. Those already
            // added stay.
            auto combination = Converted("COMBINATIONS", key, "", ReadCombination);
            if (!combination)
                return;
            Project.Combinations.Add(std::move(combination));
        }
    }

    bool ReadSequence(int p, int sequences)
    {
        const std::string section = "SEQUENCE " + IntToStr(p);
        if (!Ini.SectionExists(section))
            return Refuse("[" + section + "]: the section is missing (SEQUENCES is " + IntToStr(sequences) + ")");
        const int number = Int(section, "NUMBER", "0");
        // Sections must run 1, 2, 3 and so on, each with its own number as NUMBER; "SEQUENCE 2"
        // holding NUMBER 3 is refused.
        if (number == 0 || number != p)
            return Refuse("[" + section + "] NUMBER: '" + Text(section, "NUMBER", "") + "' is not " + IntToStr(p));
        const int type = Int(section, "TYPE", "0");
        if (!IsSequenceType(type))
            return Refuse("[" + section + "] TYPE: '" + Text(section, "TYPE", "") + "' is not a sequence type 1 to 6");

        // The sequence joins the project only after all its values are read. A conversion error on
        // the way discards it and propagates.
        auto sequence = Project.CreateSequence(type);
        sequence->SetNumber(number);
        sequence->SetIdentification(Text(section, "IDENTIFICATION", ""));
        sequence->SetWireWeight(Float(section, "WIRE WEIGHT"));
        sequence->SetMinSAG(Float(section, "MIN SAG"));
        sequence->SetMaxSAG(Float(section, "MAX SAG"));
        sequence->SetMinClearance(Float(section, "MIN CLEARANCE G2W"));
        sequence->SetVariableWires(StrToBool(Text(section, "VARIABLE WIRES", "N")));
        sequence->SetBoxWarp(StrToBool(Text(section, "BOX WARP", "N")));
        // These readers come after CreateSequence because the number of spans is taken from the
        // sequence's topology.
        ReadSpanValues(section, "WIRE LENGTHS", *sequence, &TWireList::SetLengthOf);
        ReadSpanValues(section, "ANGLES", *sequence, &TWireList::SetAngleOf);
        ReadPointValues(section, "ELEVATION DIFFERENCES", "0,0,0,0,0,0,0,0", DifferencePoints, *sequence);
        sequence->Elevations.SetEnteredFlags(Text(section, "ELEVATION ENABLED", "YYYYNNN"));
        ReadPointValues(section, "BASE ELEVATIONS", "0,0,0,0,0", BasePoints, *sequence);
        ReadSignals(section, *sequence);
        Project.Add(std::move(sequence));
        return true;
    }

    // One field per span in span order; a short list leaves the rest as is.
    void ReadSpanValues(const std::string &section, std::string_view key, TWireConfiguration &sequence,
        void (TWireList::*setValue)(int, double)) const
    {
        // With three spans, "100,,120" sets span 1 to 100, leaves span 2 as it was and sets span 3
        // to 120. Fields beyond the span count are ignored.
        Converted(section, key, "0,0,0,0,0,0,0,0", [&](const std::string &value) {
            TFieldList fields(value);
            std::string field;
            for (int span = 1; span <= sequence.Topology().SpanCount() && fields.NextOrLast(field); ++span)
                if (!field.empty())
                    (sequence.Spans.*setValue)(span, StrToFloat(field));
        });
    }

    // One field per point name; an empty name marks a field that is skipped.
    void ReadPointValues(const std::string &section, std::string_view key, std::string_view defaultValue,
        const std::vector<std::string> &points, TWireConfiguration &sequence) const
    {
        // With DifferencePoints, "1,2,3,4,5,6,7,8" sets T to 1 through G to 7 and drops the eighth
        // field.
        Converted(section, key, defaultValue, [&](const std::string &value) {
            TFieldList fields(value);
            std::string field;
            for (size_t i = 0; i < points.size() && fields.NextOrLast(field); ++i)
                if (!points[i].empty() && !field.empty())
                    sequence.Elevations.SetValueOf(points[i], StrToFloat(field));
        });
    }

    void ReadSignals(const std::string &section, TWireConfiguration &sequence) const
    {
        // s numbers the spans from 1 in list order to build "SIGNAL s.k". For each span, reading
        // stops at the first missing, empty or comma-short key, so with 1.1, 1.2 and 1.4 present,
        // 1.4 is never read.
        int s = 0;
        for (TBaseWire *span : sequence.Spans) {
            ++s;
            for (int k = 1;; ++k) {
                const std::string key = "SIGNAL " + IntToStr(s) + "." + IntToStr(k);
                if (Text(section, key, "").empty())
                    break;
                auto signal = Converted(section, key, "", ReadSignal);
                if (!signal)
                    break;
                span->Signals.Add(std::move(signal));
            }
            // Segments are rebuilt once per span after all its signals are added, including spans
            // that have no signals.
            span->RebuildSegments();
        }
    }

    // Held by reference, so the reader must not outlive the path string; Import uses it as a
    // temporary.
    const std::string &Path;
    const TIniFile Ini;
    TWireConfigurationList &Project;
};

} // namespace

bool TWireConfigurationList::Import(const std::string &path)
{
    // Only the sequences are freed here. Combinations are cleared later by ReadCombinations, and
    // only when the file declares sequences.
    TBaseList<TWireConfiguration>::FreeAll();
    // Cleared first so that a reason left from an earlier import is not reported for this one.
    ImportProblem.clear();
    RefuseFolder(path);
    if (!FileExists(path)) {
        ImportProblem = "the file does not exist";
        return false;
    }
    // Conversion errors escape as exceptions. Sequences read before the error remain in the
    // project.
    return TOldProjectReader(path, *this).Read();
}

} // namespace corvadel
