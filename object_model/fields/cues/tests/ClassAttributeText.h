#pragma once

#include <string>
#include <utility>
#include <vector>

#include "object_framework/reflection/Attribute.h"
#include "object_framework/reflection/TypeKey.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

// Short names of the classes that class attributes name (create entries, list displays, linked
// fields), so that a class's attribute list reads as one line of text per attribute.
using ClassNames = std::vector<std::pair<Reflection::TypeKey, const char*>>;

// One class attribute as text: its kind followed by every constructor value the views read, e.g.
//   text CueSheet
//   object 101 100 'CueSheet' ''
//   drag 10
//   list TwEmCueSynth
//   create TwEmCueFolder 'Create CueFolder' kind -1 mask 1 max -1 on
//   linked 2 TwEmCueSynthExternalSynthLink 0 [LinkCueSheet] 2 0
//   category 14
//   preview-create 6            (preview-delete, preview-move, preview-change with its keys)
// A class missing from names shows as "?"; an attribute of another kind as "other".
std::string DescribeClassAttribute(const Attribute* attribute, const ClassNames& names);

// Every own class attribute of the registered class, in registration order, described as above.
std::vector<std::string> DescribeClassAttributes(const Reflection::TypeKey& classKey,
                                                 const ClassNames& names);

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
