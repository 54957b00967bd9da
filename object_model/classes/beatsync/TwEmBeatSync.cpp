#include "object_model/classes/beatsync/TwEmBeatSync.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmBeatSync::TwEmBeatSync() = default;
TwEmBeatSync::TwEmBeatSync(const TwEmBeatSync& other) = default;
TwEmBeatSync& TwEmBeatSync::operator=(const TwEmBeatSync& other) = default;
TwEmBeatSync::~TwEmBeatSync() = default;

const char* TwEmBeatSync::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmBeatSync::CreateCopy() const {
    return new TwEmBeatSync(*this);
}
bool TwEmBeatSync::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmBeatSync::GetTypeKey() const {
    return TypeKeyOf<TwEmBeatSync>();
}
TypeKey TwEmBeatSync::StaticType() {
    return TypeKeyOf<TwEmBeatSync>();
}
// Older files name the class after the track it is shown as; the name stays for compatibility.
const char* TwEmBeatSync::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmBeatSyncTrack";
}
const char* TwEmBeatSync::StaticBaseName() {
    return "BeatSyncTrack";
}
Pelago2Object* TwEmBeatSync::Create() {
    return new TwEmBeatSync();
}
VYR_EM_CLASS_PREDICATES_IMPL(TwEmBeatSync, true, false, true, true)

TwEmBeatSyncLabel::TwEmBeatSyncLabel() = default;
TwEmBeatSyncLabel::TwEmBeatSyncLabel(const TwEmBeatSyncLabel& other) = default;
TwEmBeatSyncLabel& TwEmBeatSyncLabel::operator=(const TwEmBeatSyncLabel& other) = default;
TwEmBeatSyncLabel::~TwEmBeatSyncLabel() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmBeatSyncLabel, "BeatSyncLabel")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmBeatSyncLabel, true, false, true, true)
