#include "object_model/fields/cues/CueContainerRows.h"

#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/cues/TwEmCueSynth.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/cues/CueCreateMenuEntries.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::CueContainerRows {

Reflection::Field BusMap(const ClassMetaBuilder& meta) {
    using B = ITwEmBusMapReferenceObject;
    return Stored<&B::GetBusMap, &B::SetBusMap>(
        meta, "BusMap",
        {InspectorCategory::BusSend, 37, 200, Preset::BusMap, "BusMap",
         "BusMap managing the list of names of sub DSP Buses which is to be sent output"});
}

void AddCueListAndCueEntries(ClassMetaBuilder& meta) {
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmCueSynth::StaticType()}));
    CreateMenu::AddCueEntries(meta);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::CueContainerRows
