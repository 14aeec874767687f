// The one-pass reader against the reader it replaced (kept in fuzz/legacy
// while the two are compared): the same tree, the same refusal with the same
// element and line, and streaming hands on the elements the whole read gives.
#include "legacy/uXMLLegacy.h"
#include "uXMLBaseObject.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace corvadel;

// Writes a tree as "[Name=Value]{children}", recursing in order. Both node types fit the template,
// so trees from the two readers compare as plain strings.
template<class Node>
std::string TreeText(const Node &node)
{
    std::string text = "[" + std::string(node.Name) + "=" + std::string(node.Value) + "]{";
    for (const auto *child : node.Children)
        text += TreeText(*child);
    return text + "}";
}

// What a read gave: its result and tree, or how it refused.
template<class Read>
std::string Outcome(Read read)
{
    // Each reader's unclosed-element refusal is written in the same "unclosed element:line" form,
    // so the two outcomes match only when both name the same element and line.
    try {
        return read();
    } catch (const EXMLUnclosedElement &error) {
        return "unclosed " + error.Element + ":" + std::to_string(error.Line);
    } catch (const legacy::EXMLUnclosedElement &error) {
        return "unclosed " + error.Element + ":" + std::to_string(error.Line);
    } catch (const std::runtime_error &error) {
        return std::string("refused ") + error.what();
    }
}

const std::string &ScratchFile()
{
    // The process id in the name keeps fuzzing processes that run side by side from sharing one
    // scratch file.
    static const std::string path = "/dev/shm/corvadel-differential-" + std::to_string(getpid()) + ".xml";
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    // The load result comes first as "1" or "0", then the tree, so a differing result shows even
    // when the trees match.
    const std::string now = Outcome([&] {
        TXMLBaseObject root;
        return std::to_string(root.LoadFromText(input)) + TreeText(root);
    });
    const std::string before = Outcome([&] {
        legacy::TXMLBaseObject root;
        return std::to_string(root.LoadFromText(input)) + TreeText(root);
    });
    if (now != before) {
        std::fprintf(stderr, "load:\nnew: %s\nold: %s\n", now.c_str(), before.c_str());
        std::abort();
    }
    // Parse reads a bare fragment with no "<XML>" element, so only the trees are compared.
    const std::string parsedNow = Outcome([&] {
        TXMLBaseObject root;
        root.Parse(input);
        return TreeText(root);
    });
    const std::string parsedBefore = Outcome([&] {
        legacy::TXMLBaseObject root;
        root.Parse(input);
        return TreeText(root);
    });
    if (parsedNow != parsedBefore) {
        std::fprintf(stderr, "parse:\nnew: %s\nold: %s\n", parsedNow.c_str(), parsedBefore.c_str());
        std::abort();
    }
    // Streaming gives, element by element, what the old whole read gave.
    if (FILE *file = std::fopen(ScratchFile().c_str(), "wb")) {
        std::fwrite(input.data(), 1, input.size(), file);
        std::fclose(file);
    }
    const std::string streamed = Outcome([&] {
        std::string handed;
        // Records each handed element with its parent's name, in the order they arrive.
        const auto take = [&](const TXMLBaseObject &parent, const TXMLBaseObject &element) {
            handed += std::string(parent.Name) + ">" + TreeText(element);
        };
        const bool read = TXMLBaseObject().StreamFromFile(ScratchFile(), take);
        return std::to_string(read) + handed;
    });
    // Builds the same parent-and-element pairs from the legacy full read: each child of every
    // top-level element, after the load result.
    const std::string whole = Outcome([&] {
        legacy::TXMLBaseObject root;
        std::string elements = std::to_string(root.LoadFromText(input));
        for (const auto *parent : root.Children)
            for (const auto *element : parent->Children)
                elements += std::string(parent->Name) + ">" + TreeText(*element);
        return elements;
    });
    if (streamed != whole) {
        std::fprintf(stderr, "stream:\nnew: %s\nold: %s\n", streamed.c_str(), whole.c_str());
        std::abort();
    }
    return 0;
}
