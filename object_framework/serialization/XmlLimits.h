#pragma once

namespace Vyrco::Pelago {

// Limits that the Pelago XML reader and writer share, so that the writer never
// saves a file the reader would refuse.

/// The deepest element the reader accepts, counted from the document's root
/// element: 1 for "PelagoTree" elements, 2 for the written object. Deep enough
/// for any project (libxml2's own default limit is 256 levels), shallow enough
/// that the recursive reading cannot exhaust the stack.
inline constexpr int kMaxXmlDepth = 4096;

}  // namespace Vyrco::Pelago
