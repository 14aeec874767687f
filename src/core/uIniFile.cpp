/*
 * Keeps a sectioned initialisation file in memory as vectors of sections and entries in file
 * order, each with a map from upper-cased name to position, so lookups ignore case while names
 * keep their spelling for writing. The constructor parses the whole file once; reads, writes and
 * erasures then work in memory only, until UpdateFile rebuilds the whole text and writes it
 * through a TFileReplacement. Blank and comment lines are not kept, so a rewritten file has
 * neither.
 */
#include "uIniFile.h"

#include "uFileReplacement.h"
#include "uFormats.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace corvadel {

namespace {

// Windows drops one pair of matching quotes around a value.
std::string Unquote(std::string value)
{
    // Only a pair of the same quote is dropped: "'abc'" gives abc, "\"abc" stays as it is, and a
    // value of two quotes alone becomes empty.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

TIniFile::TIniFile(std::string fileName)
    : Path(std::move(fileName))
{
    if (FileExists(Path))
        ParseText(ReadFileText(Path), *this);
}

// A repeated section header continues the earlier section: "[A]", "k=1", "[a]", "k=2" gives one
// section A with k=1. Key lines before any section and lines without "=" are skipped.
void TIniFile::ParseText(std::string_view text, TIniFile &into)
{
    Section *current = nullptr;
    // A UTF-8 byte-order mark is an editor's, not part of the first line.
    size_t pos = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string line = Trim(text.substr(pos, end - pos));
        pos = end;
        // CR then LF is taken as one break; a lone CR or LF also ends the line.
        if (pos < text.size() && text[pos] == '\r')
            ++pos;
        if (pos < text.size() && text[pos] == '\n')
            ++pos;

        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            const size_t close = line.find(']');
            // Without "]" the rest of the line is the name. Example: "[Design Data]" has close 12,
            // so the 11 characters from position 1 are taken.
            const std::string name = Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            current = into.FindSection(name);
            if (!current)
                current = &into.AddSection(name);
            continue;
        }
        const size_t equals = line.find('=');
        if (!current || equals == std::string::npos)
            continue;
        std::string key = Trim(line.substr(0, equals));
        if (!current->Find(key)) // the first of duplicate keys wins, as on Windows
            current->Add(std::move(key), Unquote(Trim(line.substr(equals + 1))));
    }
}

const TIniFile::Entry *TIniFile::Section::Find(std::string_view key) const
{
    // Index keeps positions, not pointers, since Entries reallocates as it grows; the pointer
    // returned is good only until the next Add.
    const auto hit = Index.find(UpperCase(key));
    return hit == Index.end() ? nullptr : &Entries[hit->second];
}

TIniFile::Entry *TIniFile::Section::Find(std::string_view key)
{
    return const_cast<Entry *>(static_cast<const Section *>(this)->Find(key));
}

TIniFile::Entry &TIniFile::Section::Add(std::string key, std::string value)
{
    // Add does not check for the key: emplace would keep the old position for a duplicate, so
    // callers look it up with Find first, as ParseText and WriteString do.
    Index.emplace(UpperCase(key), Entries.size());
    Entries.push_back(Entry { std::move(key), std::move(value) });
    return Entries.back();
}

TIniFile::Section &TIniFile::AddSection(std::string name)
{
    // As with Add, callers check first; the reference returned is invalidated by the next
    // AddSection.
    SectionIndex.emplace(UpperCase(name), Sections.size());
    Sections.push_back(Section { std::move(name), {}, {} });
    return Sections.back();
}

const TIniFile::Section *TIniFile::FindSection(std::string_view name) const
{
    const auto hit = SectionIndex.find(UpperCase(name));
    return hit == SectionIndex.end() ? nullptr : &Sections[hit->second];
}

TIniFile::Section *TIniFile::FindSection(std::string_view name)
{
    return const_cast<Section *>(static_cast<const TIniFile *>(this)->FindSection(name));
}

bool TIniFile::SectionExists(std::string_view section) const
{
    return FindSection(section) != nullptr;
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const
{
    const Section *s = FindSection(section);
    return s && s->Find(key);
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const
{
    if (const Section *s = FindSection(section))
        if (const Entry *entry = s->Find(key))
            return entry->Value;
    return std::string(defaultValue);
}

std::vector<std::string> TIniFile::ReadSection(std::string_view section) const
{
    std::vector<std::string> keys;
    if (const Section *s = FindSection(section))
        for (const Entry &entry : s->Entries)
            keys.push_back(entry.Key);
    return keys;
}

// The value is trimmed, so leading and trailing spaces cannot be stored; an existing key keeps its
// name's first spelling.
void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    Section *s = FindSection(section);
    if (!s)
        s = &AddSection(std::string(section));
    if (Entry *entry = s->Find(key)) {
        entry->Value = Trim(value);
        return;
    }
    s->Add(std::string(key), Trim(value));
}

// Every section is written, an empty one as its header alone, and each entry as Key=Value.
void TIniFile::UpdateFile() const
{
    std::string text;
    for (const Section &section : Sections) {
        text += '[' + section.Name + "]\r\n";
        for (const Entry &entry : section.Entries)
            text += entry.Key + '=' + entry.Value + "\r\n";
    }
    // The user's configuration folder may not exist yet; a folder that
    // cannot be made shows as the write failing.
    std::error_code ignored;
    // Any error is ignored here; if the folder is still missing, the write below fails instead.
    std::filesystem::create_directories(std::filesystem::path(Path).parent_path(), ignored);
    // A failed write must not leave the user's settings half written.
    TFileReplacement replacement(Path);
    replacement.Write(text);
    replacement.Commit();
}

// Erasing shifts every later section down one place, making their stored positions stale, so the
// index is rebuilt: with A, B and C, erasing B moves C from position 2 to 1.
void TIniFile::EraseSection(std::string_view section)
{
    const auto hit = SectionIndex.find(UpperCase(section));
    if (hit == SectionIndex.end())
        return;
    Sections.erase(Sections.begin() + static_cast<std::ptrdiff_t>(hit->second));
    SectionIndex.clear();
    for (size_t i = 0; i < Sections.size(); ++i)
        SectionIndex.emplace(UpperCase(Sections[i].Name), i);
}

// Only a regular file counts; a folder, a missing path or an error gives false without throwing.
bool FileExists(const std::string &fileName)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(fileName, ec);
}

// False when nothing was removed or the removal failed.
bool DeleteFile(const std::string &fileName)
{
    std::error_code ec;
    return std::filesystem::remove(fileName, ec);
}

// A dot counts only after the last separator: "a.b/c" gains the extension, "x.tar.gz" becomes
// "x.tar" plus it, and ".profile" is replaced whole.
std::string ChangeFileExt(const std::string &fileName, std::string_view extension)
{
    const size_t slash = fileName.find_last_of("/\\");
    const size_t dot = fileName.find_last_of('.');
    const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExt ? fileName.substr(0, dot) : fileName) + std::string(extension);
}

// With no separator the result is empty.
std::string ExtractFilePath(const std::string &fileName)
{
    const size_t slash = fileName.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}

} // namespace corvadel
