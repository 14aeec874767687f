/*
 * Builds, writes and reads trees of named nodes, each holding either a text value or child nodes.
 * Texts and child nodes live in a TXMLStore arena created on demand by the node that first needs
 * one; children share their parent's store and are kept in a singly linked list extended at its
 * tail. Writing goes through TXMLElementWriter's Begin, Leaf and End calls: TXMLTreeWriter turns
 * them into a tree, and TXMLTextWriter turns them into text, putting off each start tag until a
 * child comes and, for files, making line breaks CR LF and handing finished pieces to a sink.
 * Reading finds the "<XML>" element in the file's bytes, keeps those bytes in the store and passes
 * the rest to ReadElements.
 */
#include "uXMLBaseObject.h"

#include "uFileText.h"
#include "uFormats.h"
#include "uXMLReader.h"
#include "uXMLScan.h"
#include "uXMLStore.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <forward_list>
#include <new>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace corvadel {

using namespace xmlscan;

namespace {

constexpr std::string_view CrLf = "\r\n";

// A start past the end finds nothing rather than reading outside the text.
size_t Find(std::string_view text, std::string_view what, size_t from = 0)
{
    if (from > text.size())
        return std::string_view::npos;
    const void *hit = ::memmem(text.data() + from, text.size() - from, what.data(), what.size());
    return hit ? static_cast<size_t>(static_cast<const char *>(hit) - text.data()) : std::string_view::npos;
}

} // namespace

// Lets a TXMLText be appended to ordinary strings in building messages.
std::string operator+(const std::string &left, const TXMLText &right)
{
    std::string out = left;
    out += right;
    return out;
}

std::string operator+(const char *left, const TXMLText &right)
{
    return std::string(left) + right;
}

// Walks the list, so index i takes i steps; an index past the end gives nullptr.
TXMLBaseObject *TXMLChildren::operator[](size_t index) const
{
    TXMLBaseObject *node = First;
    for (; index > 0 && node; --index)
        node = node->Next;
    return node;
}

// Next is cleared so an appended node brings no siblings from a list it was in; Count follows the
// list's length.
void TXMLChildren::Append(TXMLBaseObject *child)
{
    child->Next = nullptr;
    if (Last)
        Last->Next = child;
    else
        First = child;
    Last = child;
    ++Count;
}

TXMLBaseObject::TXMLBaseObject() = default;

// Both texts are copied into the node's own store, so the caller's buffers need not outlive it;
// empty texts copy nothing and create no store.
TXMLBaseObject::TXMLBaseObject(std::string_view name, std::string_view value)
{
    Name = TXMLText(Keep(name));
    Value = TXMLText(Keep(value));
}

// The texts are taken as given, not copied: they must already live in `store`.
TXMLBaseObject::TXMLBaseObject(TXMLStore *store, std::string_view name, std::string_view value)
    : Name(name)
    , Value(value)
    , Arena(store)
{ }

// A deep copy into a new store of its own; nothing is shared with `other`.
TXMLBaseObject::TXMLBaseObject(const TXMLBaseObject &other)
    : TXMLBaseObject(other.Name, other.Value)
{
    CopyChildrenOf(other);
}

// Copies into a temporary and moves it in, so the old store and tree go only after the copy is
// whole.
TXMLBaseObject &TXMLBaseObject::operator=(const TXMLBaseObject &other)
{
    if (this != &other)
        *this = TXMLBaseObject(other);
    return *this;
}

// The members start empty and then take over `other` through move assignment.
TXMLBaseObject::TXMLBaseObject(TXMLBaseObject &&other) noexcept
{
    *this = std::move(other);
}

// Assigning drops this node's old store, and with it every child node kept there.
TXMLBaseObject &TXMLBaseObject::operator=(TXMLBaseObject &&other) noexcept
{
    if (this == &other)
        return *this;
    // A node inside another tree does not own its texts: it is copied.
    if (other.Arena && !other.OwnStore)
        return *this = TXMLBaseObject(other);
    OwnStore = std::move(other.OwnStore);
    // `other` is left empty, with no store, texts or children.
    Arena = std::exchange(other.Arena, nullptr);
    Name = std::exchange(other.Name, {});
    Value = std::exchange(other.Value, {});
    Children = std::exchange(other.Children, {});
    return *this;
}

TXMLBaseObject::~TXMLBaseObject() = default;

// A node without a store gets one of its own on first need; nodes made by NewChild already point
// at their parent's.
TXMLStore &TXMLBaseObject::Store()
{
    if (!Arena) {
        OwnStore = std::make_unique<TXMLStore>();
        Arena = OwnStore.get();
    }
    return *Arena;
}

// The copy lives as long as the store, not the node; alignment 1 suffices for characters.
std::string_view TXMLBaseObject::Keep(std::string_view text)
{
    if (text.empty())
        return {};
    char *copy = static_cast<char *>(Store().Allocate(text.size(), 1));
    std::memcpy(copy, text.data(), text.size());
    return { copy, text.size() };
}

// Name and value are kept as given, so they must already live in the store; AddChild copies them
// in first.
TXMLBaseObject *TXMLBaseObject::NewChild(std::string_view name, std::string_view value)
{
    TXMLStore &store = Store();
    void *memory = store.Allocate(sizeof(TXMLBaseObject), alignof(TXMLBaseObject));
    // Nodes in the arena are never destroyed one by one: they own nothing.
    auto *child = new (memory) TXMLBaseObject(&store, name, value);
    Children.Append(child);
    return child;
}

TXMLBaseObject *TXMLBaseObject::AddChild(std::string_view name, std::string_view value)
{
    return NewChild(Keep(name), Keep(value));
}

// The store's Adopted list keeps the node alive; the node keeps its own store, if it has one.
TXMLBaseObject *TXMLBaseObject::AddChild(std::unique_ptr<TXMLBaseObject> child)
{
    TXMLBaseObject *added = child.get();
    Store().Adopted.push_back(std::move(child));
    Children.Append(added);
    return added;
}

// Recursion goes as deep as the tree; each level's texts are copied into this node's store.
void TXMLBaseObject::CopyChildrenOf(const TXMLBaseObject &other)
{
    for (const TXMLBaseObject *child : other.Children)
        AddChild(child->Name, child->Value)->CopyChildrenOf(*child);
}

// A leaf becomes one Leaf call; any other node becomes Begin, its children in order, then End.
void TXMLElementWriter::Node(const TXMLBaseObject &node)
{
    if (node.IsLeaf()) {
        Leaf(node.Name, node.Value);
        return;
    }
    Begin(node.Name);
    for (const TXMLBaseObject *child : node.Children)
        Node(*child);
    End();
}

// The first call makes the root. Later calls need an open element; once the root has ended, Open
// is empty and a second top-level element is refused.
void TXMLTreeWriter::Begin(std::string_view name)
{
    if (!Root) {
        Root = std::make_unique<TXMLBaseObject>(name);
        Open.push_back(Root.get());
        return;
    }
    if (Open.empty())
        throw std::logic_error("A second outermost XML element was written");
    // AddChild returns a node that never moves, so the pointer stays good on Open.
    Open.push_back(Open.back()->AddChild(name));
}

void TXMLTreeWriter::End()
{
    if (Open.empty())
        throw std::logic_error("An XML element was ended that was never begun");
    Open.pop_back();
}

// A leaf at the top becomes the root but is never put on Open, so any later write is refused.
void TXMLTreeWriter::Leaf(std::string_view name, std::string_view value)
{
    if (!Root) {
        Root = std::make_unique<TXMLBaseObject>(name, value);
        return;
    }
    if (Open.empty())
        throw std::logic_error("A second outermost XML element was written");
    Open.back()->AddChild(name, value);
}

// Gives an empty node when nothing was written; afterwards Root is empty, so the next Begin starts
// a new tree.
std::unique_ptr<TXMLBaseObject> TXMLTreeWriter::Take()
{
    Open.clear();
    return Root ? std::move(Root) : std::make_unique<TXMLBaseObject>();
}

namespace {

// With a sink, text is handed on at a line end once this much has gathered; the buffer starts at
// twice this.
constexpr size_t PieceSize = 128 * 1024;

// The whole document: the node's children (or its value) in an "XML" element.
void WriteDocument(const TXMLBaseObject &root, TXMLElementWriter &out)
{
    // A root without children becomes a single "XML" leaf holding its value.
    if (root.IsLeaf()) {
        out.Leaf("XML", root.Value);
        return;
    }
    out.Begin("XML");
    for (const TXMLBaseObject *child : root.Children)
        out.Node(*child);
    out.End();
}

// Characters that need care: escaped in values, or rewritten in a file.
constexpr unsigned char Markup = 1;
constexpr unsigned char FileBreak = 2;

// Markup marks the characters escaped in values, FileBreak those rewritten in file text; Copy
// picks the classes it needs with a mask.
constexpr std::array<unsigned char, 256> CharClasses = [] {
    std::array<unsigned char, 256> classes {};
    classes['<'] = classes['>'] = Markup;
    classes['\r'] = classes['\n'] = classes['\0'] = FileBreak;
    return classes;
}();

// Names and values are short: two overlapping moves of eight characters beat
// a call to memcpy.
char *CopyPlain(char *p, const char *text, size_t size)
{
    // From 8 to 16 bytes, the two eight-byte moves overlap in the middle: for 11 bytes they cover
    // bytes 0 to 7 and 3 to 10. Both are loaded before either is stored.
    if (size < 8 || size > 16) {
        std::memcpy(p, text, size);
        return p + size;
    }
    uint64_t head;
    uint64_t tail;
    std::memcpy(&head, text, 8);
    std::memcpy(&tail, text + size - 8, 8);
    std::memcpy(p, &head, 8);
    std::memcpy(p + size - 8, &tail, 8);
    return p + size;
}

} // namespace

TXMLTextWriter::TXMLTextWriter(bool forFile, TXMLSink sink)
    : ForFile(forFile)
    , Sink(std::move(sink))
{
    // Without a sink the whole text gathers here, so it starts small and grows.
    Out.resize(Sink ? 2 * PieceSize : 256);
}

// The pointer is good only until the next call that may grow Out; callers write through it and
// then set Used.
inline char *TXMLTextWriter::Room(size_t size)
{
    if (Used + size > Out.size())
        Grow(size);
    return Out.data() + Used;
}

void TXMLTextWriter::Grow(size_t size)
{
    // At least doubling keeps the growth amortised.
    Out.resize(std::max(2 * Out.size(), Used + size));
}

// Cuts the spare room so Out holds exactly the text written.
std::string &TXMLTextWriter::Text()
{
    Out.resize(Used);
    return Out;
}

// Depth, not Stack.size(), counts the open elements; entries are reused, so their names keep their
// capacity.
void TXMLTextWriter::Begin(std::string_view name)
{
    Start();
    if (Depth == Stack.size())
        Stack.emplace_back();
    OpenElement &element = Stack[Depth++];
    element.Name.assign(name);
    element.Started = false;
}

// The start tag waits for the first child: an element without children is
// not written at all.
void TXMLTextWriter::Start()
{
    // Begin and Leaf both call this first, so the parent's start tag is written when its first
    // child arrives.
    if (Depth == 0 || Stack[Depth - 1].Started)
        return;
    OpenElement &element = Stack[Depth - 1];
    element.Started = true;
    // A name may double when a CR becomes CR LF; four more for the angle brackets and the line
    // end.
    char *p = Room(2 * element.Name.size() + 4);
    *p++ = '<';
    p = Copy(p, element.Name, false);
    *p++ = '>';
    *p++ = '\r';
    *p++ = '\n';
    Used = static_cast<size_t>(p - Out.data());
}

// An element that never started writes no end tag, so an element without children leaves nothing
// but its line end.
void TXMLTextWriter::End()
{
    if (Depth == 0)
        throw std::logic_error("An XML element was ended that was never begun");
    const OpenElement &element = Stack[--Depth];
    if (element.Started) {
        char *p = Room(2 * element.Name.size() + 3);
        *p++ = '<';
        *p++ = '/';
        p = Copy(p, element.Name, false);
        *p++ = '>';
        Used = static_cast<size_t>(p - Out.data());
    }
    LineEnd(element.Started);
}

// An empty value writes no element. Example: Leaf("A", "x<y") writes "<A>x&lt;y</A>" and then the
// line end.
void TXMLTextWriter::Leaf(std::string_view name, std::string_view value)
{
    Start();
    if (!value.empty()) {
        // A name may double in length (CR made CR LF), a value grow fourfold
        // ("<" made "&lt;").
        char *p = Room(4 * name.size() + 4 * value.size() + 5);
        *p++ = '<';
        // Room reserved all the space first, so Out does not move and this pointer stays good
        // while the end tag copies from it.
        const char *written = p;
        p = Copy(p, name, false);
        const size_t nameSize = static_cast<size_t>(p - written);
        *p++ = '>';
        p = Copy(p, value, true);
        *p++ = '<';
        *p++ = '/';
        // The end tag repeats the name as the start tag has it.
        p = CopyPlain(p, written, nameSize);
        *p++ = '>';
        Used = static_cast<size_t>(p - Out.data());
    }
    LineEnd(!value.empty());
}

// Every child ends its line, written or not; the outermost element only
// when it was written.
void TXMLTextWriter::LineEnd(bool wrote)
{
    // Flushing only at line ends means a piece handed to the sink never splits a line.
    if (Depth == 0 && !wrote)
        return;
    char *p = Room(2);
    p[0] = '\r';
    p[1] = '\n';
    Used += 2;
    if (Sink && Used >= PieceSize)
        Flush();
}

// Names are copied with escape off, so angle brackets in them stay as they are. In a file, CR, LF
// and CR LF each become CR LF, and a NUL matches none of the branches below and is dropped;
// outside a file, line breaks are copied unchanged.
char *TXMLTextWriter::Copy(char *p, std::string_view text, bool escape) const
{
    const unsigned char mask = (escape ? Markup : 0) | (ForFile ? FileBreak : 0);
    // Most text needs no care: find the first character that does, eight at
    // a time while none of them sorts at or below ">" (names, mostly).
    const auto allAboveMarkup = [&](size_t at) { return !BytesBelow(LoadEight(text.data() + at), '>' + 1); };
    size_t plain = 0;
    while (plain + 8 <= text.size() && allAboveMarkup(plain))
        plain += 8;
    // The last, partial eight: checked again from the end.
    if (plain < text.size() && text.size() >= 8 && plain + 8 > text.size() && allAboveMarkup(text.size() - 8))
        plain = text.size();
    // The rest is checked byte by byte up to the first character the mask selects.
    while (plain < text.size() && !(CharClasses[static_cast<unsigned char>(text[plain])] & mask))
        ++plain;
    p = CopyPlain(p, text.data(), plain);
    for (size_t i = plain; i < text.size(); ++i) {
        const char c = text[i];
        if (!(CharClasses[static_cast<unsigned char>(c)] & mask)) {
            *p++ = c;
        } else if (c == '<' || c == '>') {
            std::memcpy(p, c == '<' ? "&lt;" : "&gt;", 4);
            p += 4;
        } else if (c == '\r' || c == '\n') {
            *p++ = '\r';
            *p++ = '\n';
            // The LF of a CR LF pair is skipped, so the pair gives one CR LF.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        }
    }
    return p;
}

void TXMLTextWriter::Flush()
{
    // SaveToFile must call this at the end, or the last piece never reaches the sink.
    if (!Sink || Used == 0)
        return;
    Sink(std::string_view(Out.data(), Used));
    Used = 0;
}

// Strips the start tag and the end tag with its line end. Example: node A with value "x" writes
// "<A>x</A>" and CR LF, ten characters; three are dropped at the front and six at the back,
// leaving "x". For a node with children the result starts with the line end after the start tag.
std::string TXMLBaseObject::AsText() const
{
    // The node's own element, without its tags and final line end.
    TXMLTextWriter writer(false);
    writer.Node(*this);
    const std::string &text = writer.Text();
    if (text.empty())
        return {};
    const size_t start = Name.size() + 2;
    return text.substr(start, text.size() - start - (Name.size() + 3) - CrLf.size());
}

std::string ElementText(std::string_view name, std::string_view content)
{
    // Empty content gives no element, as the writer drops empty leaves; the content is put in
    // without escaping.
    if (content.empty())
        return {};
    std::string out;
    out.reserve(content.size() + 2 * name.size() + 5);
    out += '<';
    out += name;
    out += '>';
    out += content;
    out += "</";
    out += name;
    out += '>';
    return out;
}

std::string TXMLBaseObject::DocumentText() const
{
    TXMLTextWriter writer(true);
    WriteDocument(*this, writer);
    return std::move(writer.Text());
}

// Returns true or throws. After the first failed fwrite the rest are skipped, and the file is
// closed in either case before the error is raised.
bool TXMLBaseObject::SaveToFile(const std::string &fileName) const
{
    std::FILE *file = std::fopen(fileName.c_str(), "wb");
    if (!file)
        throw EFileError("Cannot create file \"" + fileName + "\"");
    bool written = true;
    TXMLTextWriter writer(true, [&](std::string_view piece) {
        written = written && std::fwrite(piece.data(), 1, piece.size(), file) == piece.size();
    });
    WriteDocument(*this, writer);
    writer.Flush();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed)
        throw EFileError("Cannot write file \"" + fileName + "\"");
    return true;
}

// The file's name is put into the reader's account of an unclosed element.
template<class Read>
bool ReadNamingFile(const std::string &fileName, Read read)
{
    try {
        return read();
    } catch (const EXMLUnclosedElement &error) {
        throw EXMLUnclosedElement(error.Element, error.Line, fileName);
    }
}

bool TXMLBaseObject::LoadFromFile(const std::string &fileName)
{
    return ReadNamingFile(fileName, [&] { return LoadText(ReadFileBytes(fileName)); });
}

bool TXMLBaseObject::StreamFromFile(const std::string &fileName, const TElementTaker &take)
{
    return ReadNamingFile(fileName, [&] { return LoadText(ReadFileBytes(fileName), &take); });
}

// The text is copied, so the caller's buffer may go once this returns.
bool TXMLBaseObject::LoadFromText(std::string_view fileText)
{
    return LoadText(TFileBytes::Copy(fileText));
}

bool TXMLBaseObject::HoldsXMLElement(std::string_view fileText)
{
    // Like LoadText, looks only at the text before the first NUL.
    return Find(fileText.substr(0, fileText.find('\0')), "<XML>") != std::string_view::npos;
}

// The text is read where it stands, line ends and all: only values keep
// line breaks, and they are made CR LF as they are read. The reader finds the
// end of the "XML" element on its way.
bool TXMLBaseObject::LoadText(TFileBytes bytes, const TElementTaker *take)
{
    // The text ends at the first NUL character.
    const std::string_view text = bytes.View().substr(0, bytes.View().find('\0'));
    const size_t start = Find(text, "<XML>");
    // No "<XML>", or one closed at once, returns false before the node is changed.
    if (start == std::string::npos)
        return false;
    const size_t begin = start + 5;
    if (text.substr(begin, 6) == "</XML>")
        return false;
    // The line of "<XML>", so messages count lines from the top of the file.
    const int firstLine = 1 + LineBreaks(text.substr(0, start));
    Name = TXMLText("XML");
    // Moving the bytes keeps their buffer in place, so `text` still points into them; the store
    // keeps them alive as long as the nodes that refer to them.
    Store().Documents.push_front(std::move(bytes));
    ReadElements(*this, text.substr(begin), true, firstLine, take);
    return true;
}

void TXMLBaseObject::Parse(std::string_view text)
{
    // The text is first copied into the store, so the nodes may refer into it; lines are counted
    // from 1.
    ReadElements(*this, Keep(text), false, 1, nullptr);
}

// The source and comma are left out when no source is given.
EXMLUnclosedElement::EXMLUnclosedElement(std::string element, int line, const std::string &source)
    : EFileError((source.empty() ? "" : source + ", ") + "line " + std::to_string(line) + ": the element " + element
        + " has no end tag: the file is damaged or cut short")
    , Element(std::move(element))
    , Line(line)
{ }

// Linear search; the first child with the name wins.
const TXMLBaseObject *TXMLBaseObject::FindChild(std::string_view name) const
{
    for (const TXMLBaseObject *child : Children)
        if (child->Name == name)
            return child;
    return nullptr;
}

std::string TXMLBaseObject::ChildValue(const TXMLBaseObject &node, std::string_view name)
{
    const TXMLBaseObject *child = node.FindChild(name);
    // A missing child and an empty value both give an empty string.
    return child ? std::string(child->Value) : std::string();
}

} // namespace corvadel
