#pragma once

#include <cstdint>

#include "object_framework/reflection/Field.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/registration/ClassMetaBuilder.h"

// Field rows and menu entries that the holders of cues (cue sheets, cue folders) and the cue-sheet
// folders describe alike. Main thread, during start-up; each row's texts are translated in the
// context of the record it is built for.
namespace Vyrco::Zqv2::VyrTonweave::TwObjects::CueContainerRows {

using namespace FieldRows;

// "StartCueId": written whatever its value, so that a holder keeps its start number even where it
// equals the default; category ID, shown at the given order.
template <class C>
Reflection::Field StartCueId(const ClassMetaBuilder& meta, int32_t order) {
    return Stored<&C::GetStartCueId, &C::SetStartCueId>(
        meta, "StartCueId",
        {InspectorCategory::ID, order, 100, Preset::CueId, "Start Cue Id",
         "The free Cue ID search start number of the Cue ID to be set in a new Cue."},
        kStoredAlways);
}

// "BusMap": the bus map reference of the holder's ITwEmBusMapReferenceObject part, stored as the bus
// map's path while it differs from the default; category BusSend.
Reflection::Field BusMap(const ClassMetaBuilder& meta);

// "EncryptionKeyType" and "KeyCode", stored while they differ from the default, category Encryption;
// a key code of 0 defers to the folder above or the project.
template <class C>
void AddEncryptionFields(ClassMetaBuilder& meta) {
    meta.AddField(Stored<&C::GetEncryptionKeyType, &C::SetEncryptionKeyType>(
        meta, "EncryptionKeyType",
        {InspectorCategory::Encryption, 10, 200, Preset::Enum, "Combine data hash values",
         "Set to \"On\", encryption is performed using both encryption key and data hash value."}));
    meta.AddField(Stored<&C::GetKeyCode, &C::SetKeyCode>(
        meta, "KeyCode",
        {InspectorCategory::Encryption, 11, 200, Preset::KeyCode, "Encryption Key",
         "Key Code. Range (1 - 18446744073709551615, 0 : Key of the higher "
         "setting (folder or project) is referenced.)"}));
}

// The list display of cue synths and the eight cue-creation entries with which every holder of cues
// begins its menu, after its caption, object display and drag-and-drop kind.
void AddCueListAndCueEntries(ClassMetaBuilder& meta);

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::CueContainerRows
