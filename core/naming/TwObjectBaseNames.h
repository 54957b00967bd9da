#pragma once

#include <QString>

#include <cstdint>
#include <string>

#include "core/CoreNamespaces.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/TypeKey.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// The default (base) name a new object of a class gets before the creating code makes it unique among
// its siblings. Fixed English texts, never translated, never numbered here: names ending in "_0" start
// a numbered series that the unique-name rule continues. Class tests are exact.
//
// kind depends on the class (TRISK type, parameter type, graph type); -1 when the caller has none.
// refObject is the waveform, cue, TRISK or folder the new object is made from or for, or null.
// Main thread; the table is built once, safely against concurrent first calls. A graph type of 0 or
// more that is no member, and an unregistered class without a rule, throw the reflection framework's
// texts.
class TwObjectBaseNames {
public:
    TwObjectBaseNames() = delete;

    static std::string GetBaseName(const TypeKey& type, const Pelago2Object* refObject, std::int32_t kind);
    static std::string GetBaseName(const TypeKey& type, std::int32_t kind);
    static QString GetBaseNameText(const TypeKey& type, const Pelago2Object* refObject, std::int32_t kind);
    static QString GetBaseNameText(const TypeKey& type, std::int32_t kind);
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
