// Reading element text: one pass over the text, whatever it holds.
#pragma once

#include "uXMLBaseObject.h"

#include <string_view>

namespace corvadel {

// Reads `text` into `root` by the file's reading rules:
// - an element's content runs to the first end tag of its name that lies
//   within the content of the element around it; an element whose end tag
//   never comes there takes the rest of that content;
// - an element whose content holds no element has that content as its value;
//   one whose content holds text that is not an element ("</X>" of no open
//   element, "<>", a "<" with no ">") has, from there on, the rest of its
//   content as its value;
// - values have "&lt;" and "&gt;" replaced, and in a file every line end
//   made CR LF.
// `text` is what follows a file's "<XML>" start tag, which stands on line
// `firstLine`, up to its first "</XML>"; or, not from a file, a whole text.
// Every start tag needs an end tag of its own, tags pairing as they nest:
// otherwise EXMLUnclosedElement names the innermost element left open and
// the line of its start tag (the "XML" element too, when no "</XML>" comes).
// Nesting deeper than TXMLBaseObject::MaxDepth throws std::runtime_error.
//
// With `take`, each element two levels down is handed to it with the element
// above it as soon as it is read whole, and then let go: reading holds the
// text and the element being read, never the whole tree.
void ReadElements(TXMLBaseObject &root, std::string_view text, bool fromFile, int firstLine,
    const TXMLBaseObject::TElementTaker *take);

// Line breaks (CR LF, CR or LF) in `text`.
int LineBreaks(std::string_view text);

} // namespace corvadel
