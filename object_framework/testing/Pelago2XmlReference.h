#pragma once
// The Pelago XML text of an object tree as libxml2 formats it: the document
// is built as a libxml2 tree (Pelago2XmlSerializer::WriteObject) and dumped
// formatted. The writer produces its text directly; tests compare the two to
// prove that it writes exactly the bytes libxml2 would. Main thread; the
// classes must be registered.

#include <string>

namespace Vyrco::Pelago {

class Pelago2Object;

/// The formatted document of `object` with its subtree, or "" when the
/// writer reports any error.
std::string Pelago2XmlTextThroughDocument(Pelago2Object* object);

}  // namespace Vyrco::Pelago
