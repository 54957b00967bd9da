#pragma once

#include <memory>

#include "object_model/fields/tests/FieldMetaFixture.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

// Registers the cue-side class descriptions (cue synth, cue folders, cue-sheet folders, cue sheet,
// action track), then an empty record for each base they list whose own description is not registered
// yet, so that their class views resolve. The empty records are skipped for bases already registered.
void RegisterCueFieldMetas();

// The interfaces that the action-track base lists, then the action-track base itself. Call before
// RegisterCueFieldMetas, which otherwise leaves an empty record in the base's place.
void RegisterActionTrackBaseMetas();

// The old bus map, the bus maps' root folder, the category and its folder and group.
void RegisterBusMapAndCategoryContainerMetas();

// A new object of the class stored under typeName, as its class T (which the caller names rightly).
template <class T>
std::unique_ptr<T> CreateAs(const char* typeName) {
    return std::unique_ptr<T>(static_cast<T*>(CreateByName(typeName).release()));
}

// The described classes (the base object and its folders, bus maps, interfaces), then the cue-side
// classes.
inline void RegisterDescribedAndCueFieldMetas() {
    RegisterDescribedFieldMetas();
    RegisterCueFieldMetas();
}

// The same with the described action-track base in place of its empty record.
inline void RegisterDescribedActionTrackBaseAndCueFieldMetas() {
    RegisterDescribedFieldMetas();
    RegisterActionTrackBaseMetas();
    RegisterCueFieldMetas();
}

using CueFieldMetaFixture = RegistryFixture<&RegisterDescribedAndCueFieldMetas>;
using ActionTrackBaseMetaFixture = RegistryFixture<&RegisterDescribedActionTrackBaseAndCueFieldMetas>;
// The whole start-up registration of the model, as the tool runs it.
using CueSideStartUpTest = FullMetaFixture;
// CueFieldMetaFixture with the context-marking translator installed before registration.
using TranslatedCueFieldMetaFixture =
    RegistryFixture<&RegisterDescribedAndCueFieldMetas, &MakeContextMarkingTranslator>;

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
