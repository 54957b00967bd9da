#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the bookmark classes and of the build's per-cue information. Main thread, at
// start-up, inside RegisterAllObjectMetas; a repeated call keeps the first registration.

// TwEmBookMark: "BookMarkObject" (reference to any TwEmBase, stored). Class text fixed "Bookmark".
void RegisterMetaTwEmBookMark();
// TwEmBookMarkFolder: the five file-information keys again with the folder's own flags. Class text
// fixed "Bookmarks".
void RegisterMetaTwEmBookMarkFolder();
// TwEmBuildCueInfo: "BuildCueStreamType" (stored whatever its value) and its enumeration.
void RegisterMetaTwEmBuildCueInfo();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
