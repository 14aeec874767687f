/*
 * Loads a catalogue of typical signals, signs and wires from XML text into a TCodeList and serves
 * filtered views of it. LoadFromText parses into Tree, matches each top-level list against
 * ListKinds, and reads each entry with that kind's function into a new item that points back at
 * its element and is added under the kind's key. A number that does not convert, or a wire refused
 * as a strand, is added to Warnings without stopping the load. The view functions pick rows by key
 * and by dynamic type through ViewsOf.
 */
#include "uCodes.h"

#include "uFormats.h"
#include "uIniFile.h"

#include <cstdio>
#include <functional>
#include <map>
#include <set>

namespace corvadel {

namespace {

// Reads one entry field by field; a number that does not convert is reported
// and leaves the field at 0 so the rest of the catalogue stays usable.
class TEntryReader
{
public:
    // Holds references to the element, source name and warnings, so it is used only inside one
    // Read function call.
    TEntryReader(const TXMLBaseObject &element, const std::string &source, std::vector<std::string> &warnings)
        : Element(element)
        , Source(source)
        , Warnings(warnings)
    { }

    void Text(const char *name, std::string &field)
    {
        // Text, Real and Integer only register a setter under the element name; nothing is read
        // until Read. Each setter captures the item's field by reference, so the item must outlive
        // Read.
        Fields[name] = [&field](std::string_view v) { field = v; };
    }
    void Real(const char *name, double &field)
    {
        Fields[name] = [&field](std::string_view v) { field = StrToFloat(v); };
    }
    void Integer(const char *name, int &field)
    {
        Fields[name] = [&field](std::string_view v) { field = StrToInt(v); };
    }

    void Read()
    {
        // Children are taken in file order: unknown names are skipped, and a repeated child sets
        // its field again, so the last one wins.
        for (const auto &child : Element.Children) {
            const auto field = Fields.find(child->Name);
            if (field == Fields.end())
                continue;
            try {
                field->second(child->Value);
            } catch (const EConvertError &error) {
                // Produces, for example, "cat.xml: element SIGNAL/WEIGHT (code S12): " followed by
                // the conversion error's text.
                Warnings.push_back(Source + ": element " + Element.Name + "/" + child->Name + " (code "
                    + TXMLBaseObject::ChildValue(Element, "CODE") + "): " + error.what());
            }
        }
    }

private:
    const TXMLBaseObject &Element;
    const std::string &Source;
    std::vector<std::string> &Warnings;
    // The transparent comparator lets find look up a child's name without building a key string.
    std::map<std::string, std::function<void(std::string_view)>, std::less<>> Fields;
};

std::unique_ptr<TTypicalItem> ReadSignal(const TXMLBaseObject &e, const std::string &src, std::vector<std::string> &w)
{
    // A field whose element is absent keeps its default of 0 or empty.
    auto item = std::make_unique<TTypicalSignal>();
    TEntryReader reader(e, src, w);
    reader.Text("CODE", item->Code);
    reader.Text("CATEGORY", item->Category);
    reader.Integer("SECTIONS", item->Sections);
    reader.Real("LENS_SIZE", item->LensSize);
    reader.Text("MATERIAL", item->Material);
    reader.Real("WEIGHT", item->Weight);
    reader.Real("HEIGHT", item->Height);
    reader.Real("AREA", item->Area);
    reader.Read();
    return item;
}

std::unique_ptr<TTypicalItem> ReadSign(const TXMLBaseObject &e, const std::string &src, std::vector<std::string> &w)
{
    auto item = std::make_unique<TTypicalSign>();
    TEntryReader reader(e, src, w);
    reader.Text("CODE", item->Code);
    reader.Text("CATEGORY", item->Category);
    reader.Real("WEIGHT", item->Weight);
    reader.Real("HANGER", item->Hanger);
    reader.Real("AREA_FACTOR", item->AreaFactor);
    reader.Read();
    return item;
}

// A strand's strength divides its load and its weight is calculated with: a
// strand of no strength or no weight is named and not offered as a strand.
void CheckStrand(const TTypicalWire &wire, const TXMLBaseObject &e, const std::string &src, std::vector<std::string> &w)
{
    // A wire without a grade is no strand, so it is neither checked nor named.
    if (wire.Grade.empty())
        return;
    const auto refuse = [&](const char *field, const char *fault) {
        const TXMLBaseObject *value = e.FindChild(field);
        w.push_back(src + ": element WIRE/" + field + " (code " + wire.Code + "): "
            + (value ? "'" + value->Value + "' " + fault : std::string("not given")) + "; the strand is not offered");
    };
    // The negated comparison also refuses NaN. An absent BREAKING_STRENGTH stays 0 and is reported
    // "not given"; a value of "0.5" reads "'0.5' is below 1". Only the first fault is named.
    if (!(wire.BreakingStrength >= TTypicalWire::MinBreakingStrength))
        refuse("BREAKING_STRENGTH", "is below 1");
    else if (!(wire.Weight > 0))
        refuse("WEIGHT", "is not above 0");
}

std::unique_ptr<TTypicalItem> ReadWire(const TXMLBaseObject &e, const std::string &src, std::vector<std::string> &w)
{
    auto item = std::make_unique<TTypicalWire>();
    TEntryReader reader(e, src, w);
    reader.Text("CODE", item->Code);
    reader.Text("CATEGORY", item->Category);
    reader.Text("SECTION", item->Section);
    reader.Real("WEIGHT", item->Weight);
    reader.Text("GRADE", item->Grade);
    reader.Real("BREAKING_STRENGTH", item->BreakingStrength);
    // Counting warnings first lets a conversion warning suppress the strand check, so one entry
    // gets one message.
    const size_t before = w.size();
    reader.Read();
    // A value that did not convert is named already.
    if (w.size() == before)
        CheckStrand(*item, e, src, w);
    // A refused strand is still returned and listed; IsStrand keeps it out of Strands.
    return item;
}

struct TListKind {
    const char *ListName;
    const char *EntryName;
    TRowKey Key;
    std::unique_ptr<TTypicalItem> (*Read)(const TXMLBaseObject &, const std::string &, std::vector<std::string> &);
};

// Rows keep file order because LoadFromText's outer loop walks Tree, not this table.
const TListKind ListKinds[] = {
    { "SIGNAL_LIST", "SIGNAL", "SIGNAL", ReadSignal },
    { "SIGN_LIST", "SIGN", "SIGN", ReadSign },
    { "WIRE_LIST", "WIRE", "WIRE", ReadWire },
};

// Rows whose key equals `key` and whose object is a T, in list order; each view's Key starts as
// the entry's category.
template<class T>
std::vector<TCodeView<T>> ViewsOf(const TCodeList &list, const char *key, const std::function<bool(const T &)> &keep)
{
    std::vector<TCodeView<T>> views;
    for (int i = 0; i < list.Count(); ++i) {
        if (list.Keys(i) != key)
            continue;
        const auto *entry = dynamic_cast<const T *>(list.Objects(i));
        if (entry && keep(*entry))
            views.push_back({ entry->Category, entry });
    }
    return views;
}

} // namespace

void TCodeList::Load(const std::string &fileName)
{
    LoadFromText(ReadFileText(fileName), fileName);
}

void TCodeList::LoadFromText(const std::string &text, const std::string &sourceName)
{
    // Reset first, so any early return leaves an empty tree.
    Tree = TXMLBaseObject();
    try {
        // An empty "XML" element is an empty catalogue; no such element at
        // all is a file of another kind.
        if (!Tree.LoadFromText(text)) {
            // LoadFromText returning false means an empty XML element, which stays silent, or no
            // XML element at all, which is warned about.
            if (!TXMLBaseObject::HoldsXMLElement(text))
                Warnings.push_back(sourceName
                    + ": the file holds no catalogue (no XML element); no typical signals, signs or "
                      "wires are offered.");
            return;
        }
    } catch (const EXMLUnclosedElement &error) {
        // Half a catalogue would offer a wrong choice without a word.
        Tree = TXMLBaseObject();
        Warnings.push_back(sourceName + ", " + error.what() + "; no typical signals, signs or wires are offered.");
        return;
    }
    for (const auto &list : Tree.Children) {
        for (const TListKind &kind : ListKinds) {
            if (list->Name != kind.ListName)
                continue;
            for (const auto &element : list->Children) {
                if (element->Name != kind.EntryName)
                    continue;
                auto item = kind.Read(*element, sourceName, Warnings);
                // Points into Tree's children, which Tree owns.
                item->Element = element;
                Add(std::move(item), kind.Key);
            }
        }
    }
}

std::vector<TCodeView<TTypicalSignal>> TCodeList::TypicalSignals() const
{
    // Upper-cased once, outside the lambda, so the category match ignores case; an empty filter
    // keeps every signal.
    const std::string filter = UpperCase(CategoryFilter);
    return ViewsOf<TTypicalSignal>(*this, "SIGNAL",
        [&filter](const TTypicalSignal &signal) { return filter.empty() || UpperCase(signal.Category) == filter; });
}

std::vector<TCodeView<TTypicalSign>> TCodeList::TypicalSigns() const
{
    return ViewsOf<TTypicalSign>(*this, "SIGN", [](const TTypicalSign &) { return true; });
}

TCodeList::WireView TCodeList::TypicalWires() const
{
    WireView view;
    // view.Owned holds the made entries and view.Rows points at them; moving unique_ptrs does not
    // move their objects, so the pointers stay valid while the view lives.
    auto fixedEntry = [&view](const char *code, const char *category, double weight) {
        auto wire = std::make_unique<TTypicalWire>();
        wire->Code = code;
        wire->Category = category;
        wire->Weight = weight;
        view.Rows.push_back({ category, wire.get() });
        view.Owned.push_back(std::move(wire));
    };
    fixedEntry("WXXX", "CUSTOM", 0);
    fixedEntry("FIX", "FIXED", 1);
    for (auto row : ViewsOf<TTypicalWire>(*this, "WIRE", [](const TTypicalWire &) { return true; })) {
        // A category "ALUM" with section "1/0" gives the key "ALUM - 1/0".
        row.Key = row.Entry->Category + " - " + row.Entry->Section;
        view.Rows.push_back(row);
    }
    return view;
}

const TTypicalItem *TCodeList::FindByCode(const std::string &code) const
{
    // First match in list order across every kind; a later entry with the same code is never
    // found.
    return FindIf([&code](const TTypicalItem &item) { return item.Code == code; });
}

std::vector<const TTypicalWire *> TCodeList::Strands() const
{
    std::vector<const TTypicalWire *> strands;
    for (const auto &row :
        ViewsOf<TTypicalWire>(*this, "WIRE", [](const TTypicalWire &wire) { return wire.IsStrand(); }))
        strands.push_back(row.Entry);
    return strands;
}

const TTypicalWire *TCodeList::FindStrand(const std::string &code) const
{
    // Strands is rebuilt on each call, so each lookup scans the whole list.
    for (const TTypicalWire *strand : Strands())
        if (strand->Code == code)
            return strand;
    return nullptr;
}

std::string TTypicalWire::StrandName() const
{
    // An entry with code "W7", no section and grade "EHS" is named "W7 EHS".
    return (Section.empty() ? Code : Section) + " " + Grade;
}

std::string TCodeList::NextCustomCode() const
{
    // The codes of every entry of every kind count as taken.
    std::set<std::string> taken;
    for (const TTypicalItem *item : *this)
        taken.insert(item->Code);
    for (int i = 0; i < 1000; ++i) {
        char code[8];
        // Tries X000 to X999 and returns the lowest free one; when all 1000 are taken an empty
        // string is returned.
        std::snprintf(code, sizeof code, "X%03d", i);
        if (!taken.count(code))
            return code;
    }
    return {};
}

void TCodeList::AddCustomSignal(std::unique_ptr<TTypicalSignal> entry)
{
    // Filed under SIGNAL so TypicalSignals lists it; its Element stays null since it came from no
    // file.
    Add(std::move(entry), "SIGNAL");
}

} // namespace corvadel
