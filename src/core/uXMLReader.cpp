#include "uXMLReader.h"

#include "uXMLScan.h"
#include "uXMLStore.h"

#include <climits>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace corvadel {

using namespace xmlscan;

namespace {

constexpr std::string_view CrLf = "\r\n";

bool IsBreak(char c)
{
    return c == '\r' || c == '\n';
}

// Every line end (CR LF, CR, LF) made CR LF.
std::string WithCrLfBreaks(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    // Whole lines are copied at once; only their ends are rewritten.
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            out.append(text, pos);
            break;
        }
        out.append(text, pos, end - pos);
        out += CrLf;
        pos = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return out;
}

// Every line end in the text is a CR LF already.
bool OnlyCrLfBreaks(std::string_view text)
{
    for (size_t at = text.find_first_of("\r\n"); at != std::string_view::npos; at = text.find_first_of("\r\n", at + 2))
        if (text[at] == '\n' || at + 1 == text.size() || text[at + 1] != '\n')
            return false;
    return true;
}

// One pass is enough: the "<" or ">" put in can never start a new "&lt;".
std::string ReplaceAll(std::string_view text, std::string_view from, char to)
{
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    for (;;) {
        const size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos)
            break;
        out.append(text.substr(pos, hit - pos));
        out += to;
        pos = hit + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

std::string Unescaped(std::string_view value)
{
    return ReplaceAll(ReplaceAll(value, "&lt;", '<'), "&gt;", '>');
}

uint64_t LengthBit(std::string_view name)
{
    return uint64_t { 1 } << (name.size() % 64);
}

// Names are short: compared here, eight at a time, rather than by a call.
bool SameChars(const char *a, const char *b, size_t size)
{
    if (size < 8)
        return std::equal(a, a + size, b);
    for (size_t i = 0; i + 8 < size; i += 8)
        if (LoadEight(a + i) != LoadEight(b + i))
            return false;
    return LoadEight(a + size - 8) == LoadEight(b + size - 8);
}

// The next "<", or null. Most are a few characters on, past a line end or a
// short value, where a call to memchr would cost more than the scan.
const char *FindTagStart(const char *p, const char *end)
{
    p = ScanTo(p, end, [](uint64_t eight) { return BytesEqual(eight, '<'); });
    return p == end ? nullptr : p;
}

const char *FindChar(const char *p, const char *end, char c)
{
    return p >= end ? nullptr : static_cast<const char *>(std::memchr(p, c, static_cast<size_t>(end - p)));
}

} // namespace

// Two readings of the same tags go along the text side by side. The element
// rules build the tree. The closing check pairs the tags as they nest, so
// that a damaged or cut-short text is refused rather than read as whole,
// losing what follows unnoticed. In a text as the program writes it both see
// the same open elements, and the check needs no state of its own: the
// reader goes fast and plainly then. At the first tag that is read otherwise
// (a stray end tag, a value holding "<", a name holding "<" or a line break)
// the check takes a copy of the open elements and both readings go on
// carefully, until they see the same open elements again.
class TXMLReader
{
public:
    using TElementTaker = TXMLBaseObject::TElementTaker;

    TXMLReader(TXMLBaseObject &root, std::string_view text, bool fromFile, int firstLine, const TElementTaker *take)
        : Root(root)
        , Begin(text.data())
        , End(text.data() + text.size())
        , FromFile(fromFile)
        , FirstLine(firstLine)
        , Take(take)
        , NextGreater(Begin)
    { }

    void Read()
    {
        Levels[0] = { &Root, Root.Name, Begin, Begin, false, {} };
        OpenLengths[0] = FromFile ? LengthBit(Root.Name) : 0;
        for (const char *at = Begin; at;) {
            at = ReadPlainly(at);
            if (at)
                at = ReadCarefully(at);
        }
    }

private:
    static constexpr int MaxDepth = TXMLBaseObject::MaxDepth;

    struct TLevel {
        TXMLBaseObject *Node;
        // Its name where the reader keeps it, in the text or in Names: the
        // tree's copy goes when the element is handed on, which the closing
        // check may outlive.
        std::string_view Name;
        const char *TagAt; // the "<" of its start tag
        const char *Rest; // its content after its last child, or all of it
        bool HasChild;
        TXMLStore::TMark Mark; // two levels down: what it took, given back once handed on
    };

    struct TCheckTag {
        std::string_view Name;
        const char *At;
    };

    // --- Plain reading: tags as the program writes them. ---

    // The name of a plain start tag at `lt` and where its content begins, or
    // null when the tag is not a plain one.
    static const char *StartTag(const char *lt, const char *end, std::string_view &name)
    {
        // Names are mostly capitals and "_", which sort above ">".
        const char *p = ScanFor(
            lt + 1, end, [](uint64_t eight) { return BytesBelow(eight, '>' + 1); },
            [](char c) { return c == '>' || c == '<' || static_cast<unsigned char>(c) < ' '; });
        if (p == end || *p != '>' || p == lt + 1)
            return nullptr;
        name = std::string_view(lt + 1, static_cast<size_t>(p - lt - 1));
        return p + 1;
    }

    // Just after "</name>" at `lt`, or null when `lt` holds another tag.
    static const char *EndTag(const char *lt, const char *end, std::string_view name)
    {
        if (static_cast<size_t>(end - lt) < name.size() + 3 || lt[1] != '/' || lt[2 + name.size()] != '>'
            || !SameChars(lt + 2, name.data(), name.size()))
            return nullptr;
        return lt + 3 + name.size();
    }

    // The next "<" when the text up to it is a value to take as it stands:
    // no entity and no line break on the way.
    static const char *PlainValueEnd(const char *p, const char *end)
    {
        // Values are mostly digits, which sort between "&" and "<".
        p = ScanFor(
            p, end, [](uint64_t eight) { return BytesBelow(eight, '&' + 1) | BytesEqual(eight, '<'); },
            [](char c) { return c == '<' || c == '&' || c == '\r' || c == '\n'; });
        return p != end && *p == '<' ? p : nullptr;
    }

    // An element of that name is open at a level up to `depth`.
    bool IsOpen(std::string_view name, int depth) const
    {
        // Names of other lengths need no comparing.
        if (!(OpenLengths[depth] & LengthBit(name)))
            return false;
        for (int i = FromFile ? 0 : 1; i <= depth; ++i)
            if (Levels[i].Node->Name == name)
                return true;
        return false;
    }

    // Reads from `p` as long as every tag is plain; returns where a tag asks
    // for careful reading (the end of the text included), or null at the end.
    const char *ReadPlainly(const char *p)
    {
        for (;;) {
            const char *lt = FindTagStart(p, End);
            if (!lt || lt + 1 == End)
                return lt ? lt : End;
            if (lt[1] == '/') {
                if (Depth == 0) // a stray end tag, or the end of the document
                    return lt;
                const std::string_view name = Levels[Depth].Node->Name;
                const char *after = EndTag(lt, End, name);
                if (!after || IsOpen(name, Depth - 1))
                    return lt;
                TakeValue(lt, {});
                CloseTo(Depth, after);
                p = after;
                continue;
            }
            std::string_view name;
            const char *content = StartTag(lt, End, name);
            if (!content || Depth + 1 >= MaxDepth)
                return lt;
            const char *plainEnd = PlainValueEnd(content, End);
            const char *next = plainEnd ? plainEnd : FindTagStart(content, End);
            const char *after = next && next + 1 != End && next[1] == '/' ? EndTag(next, End, name) : nullptr;
            if (after && !IsOpen(name, Depth)) {
                const std::string_view value(content, static_cast<size_t>(next - content));
                AddLeaf(name, plainEnd ? value : std::string_view(), plainEnd ? std::string_view() : value, after);
                p = after;
                continue;
            }
            Open(name, lt, content);
            if (!next)
                return End;
            if (next + 1 == End || next[1] != '/') {
                p = next;
                continue;
            }
            return next;
        }
    }

    // Most elements hold a value and no element: read whole at once, without
    // opening a level. `plain` is a value as it stands, `raw` one the rules
    // rewrite.
    void AddLeaf(std::string_view name, std::string_view plain, std::string_view raw, const char *after)
    {
        TLevel &parent = Levels[Depth];
        parent.HasChild = true;
        const TXMLStore::TMark mark = Depth == 1 ? Root.Store().Mark() : TXMLStore::TMark {};
        TXMLBaseObject *node = parent.Node->NewChild(name, {});
        node->Value = TXMLText(raw.empty() ? plain : ValueOf(raw.data(), raw.data() + raw.size(), {}, *node));
        if (Depth == 1)
            Hand(*node, mark);
        parent.Rest = after;
        Version += 2;
    }

    // --- Careful reading: any text. ---

    // Reads from `from` until both readings see the same open elements at a
    // tag again; returns that tag, or null at the end.
    const char *ReadCarefully(const char *from)
    {
        CopyOpenElementsToCheck();
        bool moved = false;
        for (const char *lt = FindTagStart(from, End);; lt = FindTagStart(lt + 1, End)) {
            if (!lt) {
                EndOfText();
                return nullptr;
            }
            if (FromFile && IsDocumentEnd(lt)) {
                DocumentEnd(lt);
                return nullptr;
            }
            if (lt >= Next && moved && InStep())
                return lt;
            Check(lt);
            if (lt >= Next && !TooDeep) {
                ReadTag(lt);
                moved = true;
            }
        }
    }

    bool IsDocumentEnd(const char *lt) const { return End - lt >= 6 && std::memcmp(lt, "</XML>", 6) == 0; }

    // The element rules at a "<".
    void ReadTag(const char *lt)
    {
        const char *gt = GreaterAfter(lt);
        if (lt + 1 < End && lt[1] == '/') {
            const int level = gt ? ClosingLevel(lt, gt) : -1;
            if (level >= 0) {
                TakeValue(lt, {});
                CloseTo(level, gt + 1);
                Next = gt + 1;
                return;
            }
            StartValue();
            Next = lt + 1;
            return;
        }
        Next = lt + 1;
        if (Capturing)
            return;
        if (!gt || gt == lt + 1 || ClosesWithin(lt, gt)) {
            StartValue();
            return;
        }
        if (Depth + 1 >= MaxDepth) {
            TooDeep = true;
            return;
        }
        Open(Name(lt + 1, gt), lt, gt + 1);
        Next = gt + 1;
    }

    // From here on the rest of the top element's content is its value.
    void StartValue()
    {
        if (Capturing)
            return;
        Capturing = true;
        ValueFrom = Levels[Depth].Rest;
    }

    // The level of the element that the end tag at `lt` closes, or -1.
    int ClosingLevel(const char *lt, const char *gt)
    {
        for (const auto &[at, level] : EndTagsBefore(gt))
            if (at == lt)
                return level;
        return -1;
    }

    // Some end tag after `lt` and before `gt` closes an element: the tag at
    // `lt` does not end within the content.
    bool ClosesWithin(const char *lt, const char *gt)
    {
        for (const auto &[at, level] : EndTagsBefore(gt))
            if (at > lt && level >= 0)
                return true;
        return false;
    }

    // The "</" that share the ">" at `gt` (no ">" between), each with the
    // level of the element it closes, or -1. Each names the outermost open
    // element of its name, whose content then ends there, unless a later
    // one of them closes an element further out: that content ends first,
    // before this tag is whole.
    const std::vector<std::pair<const char *, int>> &EndTagsBefore(const char *gt)
    {
        if (RunEnd == gt && RunVersion == Version)
            return Run;
        RunEnd = gt;
        RunVersion = Version;
        Run.clear();
        const char *first = gt;
        while (first > Begin && first[-1] != '>')
            --first;
        for (const char *at = gt - 1; at > first; --at)
            if (at[-1] == '<' && at[0] == '/')
                Run.push_back({ at - 1, -1 });
        int outermost = INT_MAX;
        for (auto &[at, level] : Run) { // from the last to the first
            const int named = OpenLevel(Name(at + 2, gt));
            if (named >= 0 && named < outermost) {
                level = named;
                outermost = named;
            }
        }
        return Run;
    }

    // The outermost open element of that name (the root counts in a file).
    int OpenLevel(std::string_view name) const
    {
        for (int i = FromFile ? 0 : 1; i <= Depth; ++i)
            if (Levels[i].Node->Name == name)
                return i;
        return -1;
    }

    // The first ">" after `lt`, or null.
    const char *GreaterAfter(const char *lt)
    {
        if (NextGreater <= lt && NextGreater != End) {
            const char *gt = FindChar(lt + 1, End, '>');
            NextGreater = gt ? gt : End;
        }
        return NextGreater == End ? nullptr : NextGreater;
    }

    // A name as the rules read it: with its line ends made CR LF.
    std::string_view Name(const char *from, const char *to)
    {
        const std::string_view name(from, static_cast<size_t>(to - from));
        if (!FromFile || name.find_first_of("\r\n") == std::string_view::npos)
            return name;
        return Names.emplace_back(WithCrLfBreaks(name));
    }

    // --- The closing check. ---

    void CopyOpenElementsToCheck()
    {
        CheckTags.clear();
        for (int i = 1; i <= Depth; ++i)
            CheckTags.push_back({ Levels[i].Name, Levels[i].TagAt });
        CheckDone = false;
    }

    // Both readings see the same open elements and the element rules take
    // no value: plain reading can go on.
    bool InStep() const
    {
        if (Capturing || TooDeep || CheckDone || CheckTags.size() != static_cast<size_t>(Depth))
            return false;
        for (int i = 1; i <= Depth; ++i)
            if (CheckTags[i - 1].At != Levels[i].TagAt)
                return false;
        return true;
    }

    // A tag runs from a "<" to the next ">", with no "<" between. A start tag
    // opens its element; an end tag closes the innermost open element of its
    // name, and must be the innermost open element; an end tag of no open
    // element is passed over.
    void Check(const char *lt)
    {
        if (CheckDone)
            return;
        const char *gt = GreaterAfter(lt);
        const char *nextLt = FindChar(lt + 1, gt ? gt : End, '<');
        if (!gt && !nextLt) {
            CheckDone = true; // no tag can follow
            CheckAllClosed();
            return;
        }
        if (nextLt || !gt)
            return;
        const bool endTag = lt[1] == '/';
        const std::string_view name = Name(lt + 1 + endTag, gt);
        if (name.empty())
            return;
        if (!endTag) {
            CheckTags.push_back({ name, lt });
            return;
        }
        for (size_t i = CheckTags.size(); i-- > 0;) {
            if (CheckTags[i].Name != name)
                continue;
            if (i + 1 != CheckTags.size())
                throw Unclosed(CheckTags.back());
            CheckTags.pop_back();
            return;
        }
    }

    void CheckAllClosed() const
    {
        if (!CheckTags.empty())
            throw Unclosed(CheckTags.back());
    }

    EXMLUnclosedElement Unclosed(const TCheckTag &tag) const
    {
        return EXMLUnclosedElement(std::string(tag.Name),
            FirstLine + LineBreaks(std::string_view(Begin, static_cast<size_t>(tag.At - Begin))));
    }

    // --- Both. ---

    // Opens an element under the top one.
    TXMLBaseObject &Open(std::string_view name, const char *lt, const char *content)
    {
        TLevel &parent = Levels[Depth];
        parent.HasChild = true;
        const TXMLStore::TMark mark = Depth == 1 ? Root.Store().Mark() : TXMLStore::TMark {};
        // A name made CR LF lives with the reader: the tree keeps its own copy.
        const bool inText = name.data() >= Begin && name.data() < End;
        TXMLBaseObject *node = parent.Node->NewChild(inText ? name : Root.Keep(name), {});
        ++Depth;
        Levels[Depth] = { node, name, lt, content, false, mark };
        OpenLengths[Depth] = OpenLengths[Depth - 1] | LengthBit(name);
        ++Version;
        return *node;
    }

    // The top element's content ends at `at` (and `tail`): its value, when
    // it has one.
    void TakeValue(const char *at, std::string_view tail)
    {
        TLevel &top = Levels[Depth];
        if (Capturing || !top.HasChild)
            top.Node->Value = TXMLText(ValueOf(Capturing ? ValueFrom : top.Rest, at, tail, *top.Node));
        Capturing = false;
    }

    // The elements from `level` up are read whole; reading goes on at
    // `after`, in the element below them.
    void CloseTo(int level, const char *after)
    {
        for (; Depth >= level && Depth > 0; --Depth)
            if (Depth == 2)
                Hand(*Levels[2].Node, Levels[2].Mark);
        Levels[Depth].Rest = after;
        ++Version;
    }

    // A value as the rules give it: a view of the text when it needs no
    // change, otherwise its own text in the store.
    std::string_view ValueOf(const char *from, const char *to, std::string_view tail, TXMLBaseObject &node) const
    {
        const std::string_view raw(from, static_cast<size_t>(to - from));
        const bool entities = raw.find('&') != std::string_view::npos;
        const bool breaksAsTheyAre = !FromFile || OnlyCrLfBreaks(raw);
        if (!entities && breaksAsTheyAre && tail.empty())
            return raw;
        std::string text = breaksAsTheyAre ? std::string(raw) : WithCrLfBreaks(raw);
        text += tail;
        return node.Keep(entities ? Unescaped(text) : text);
    }

    // The element two levels down is read whole: handed on and, when
    // streaming, forgotten, its memory serving the next one.
    void Hand(const TXMLBaseObject &element, const TXMLStore::TMark &mark)
    {
        if (!Take)
            return;
        (*Take)(*Levels[1].Node, element);
        Levels[1].Node->Children = {};
        Root.Store().Release(mark);
    }

    // The document ends at `at`: the "</XML>" of a file, or the end of a text.
    void DocumentEnd(const char *at)
    {
        if (!CheckDone)
            CheckAllClosed();
        if (TooDeep)
            throw std::runtime_error("XML elements nest deeper than " + std::to_string(MaxDepth) + " levels");
        // A file's last line, like every other, ends in a line break.
        const bool lastLineOpen = FromFile && (at == Begin || !IsBreak(at[-1]));
        TakeValue(at, lastLineOpen ? CrLf : std::string_view());
        CloseTo(1, at);
    }

    void EndOfText()
    {
        if (!FromFile) {
            DocumentEnd(End);
            return;
        }
        if (!CheckDone)
            CheckAllClosed();
        throw EXMLUnclosedElement("XML", FirstLine);
    }

    TXMLBaseObject &Root;
    const char *const Begin;
    const char *const End;
    const bool FromFile;
    const int FirstLine;
    const TElementTaker *const Take;

    // The element rules: the open elements, the root at level 0.
    TLevel Levels[MaxDepth + 1];
    // For each level, the lengths of the names open up to there, a bit each.
    uint64_t OpenLengths[MaxDepth + 1] = {};
    int Depth = 0;
    // The top element's value runs from ValueFrom to the end of its content.
    bool Capturing = false;
    const char *ValueFrom = nullptr;
    // The element rules read on from here.
    const char *Next = nullptr;
    // A start tag deeper than MaxDepth was met: reading ends with an error.
    bool TooDeep = false;
    // Counts every change of the open elements.
    unsigned Version = 0;
    // The end tags sharing the ">" at RunEnd, for the open elements of RunVersion.
    std::vector<std::pair<const char *, int>> Run;
    const char *RunEnd = nullptr;
    unsigned RunVersion = 0;
    // The first ">" after the last "<" looked at, End when there is none.
    const char *NextGreater;
    // Names with line ends made CR LF.
    std::deque<std::string> Names;

    // The closing check, while it reads on its own.
    std::vector<TCheckTag> CheckTags;
    bool CheckDone = false;
};

int LineBreaks(std::string_view text)
{
    int breaks = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++breaks;
    return breaks;
}

void ReadElements(TXMLBaseObject &root, std::string_view text, bool fromFile, int firstLine,
    const TXMLBaseObject::TElementTaker *take)
{
    TXMLReader(root, text, fromFile, firstLine, take).Read();
}

} // namespace corvadel
