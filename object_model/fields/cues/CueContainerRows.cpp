#include "object_model/fields/cues/CueContainerRows.h"

#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/cues/TwEmCueSynth.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/cues/CueCreateMenuEntries.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::CueContainerRows {

Field BusMap(const ClassMetaBuilder& meta) {
    using B = ITwEmBusMapReferenceObject;
    return make_accessor_field<&B::GetBusMap, &B::SetBusMap>(
        "BusMap", true, true,
        meta.Attrs().Category(33).Display(
            37, 200, 123, "BusMap",
            "BusMap managing the list of names of sub DSP Buses which is to be sent output"));
}

void AddCueListAndCueEntries(ClassMetaBuilder& meta) {
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmCueSynth::StaticType()}));
    CreateMenu::AddCueEntries(meta);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::CueContainerRows
