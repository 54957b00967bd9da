#include "object_model/fields/busmaps/BusMapMetas.h"

#include "object_model/classes/actions/TwEmActionPlaybackParam.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/busmaps/TwEmBusMapVariants.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/folders/CueFolders.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/settings/TwEmUserSettings.h"
#include "object_model/classes/trisk/TwEmBusMapTriskGraph.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using BusNameGetter = const std::string& (TwEmBusMap::*)() const;
using BusNameSetter = void (TwEmBusMap::*)(std::string);

struct BusNameRow {
    const char* key;
    BusNameGetter getter;
    BusNameSetter setter;
    const char* displayName;
    const char* toolTip;
};

// The keys count the buses from 0, the display names from 1 (bus 0 is the main output).
const BusNameRow kBusNameRows[] = {
    {"DspBusName0", &TwEmBusMap::GetDspBusName0, &TwEmBusMap::SetDspBusName0, "Output MixerBusName",
     "Set main output mixer bus name"},
    {"DspBusName1", &TwEmBusMap::GetDspBusName1, &TwEmBusMap::SetDspBusName1, "MixerBusName2",
     "Set 2nd Mixer Bus name"},
    {"DspBusName2", &TwEmBusMap::GetDspBusName2, &TwEmBusMap::SetDspBusName2, "MixerBusName3",
     "Set 3rd Mixer Bus name"},
    {"DspBusName3", &TwEmBusMap::GetDspBusName3, &TwEmBusMap::SetDspBusName3, "MixerBusName4",
     "Set 4th Mixer Bus name"},
    {"DspBusName4", &TwEmBusMap::GetDspBusName4, &TwEmBusMap::SetDspBusName4, "MixerBusName5",
     "Set 5th Mixer Bus name"},
    {"DspBusName5", &TwEmBusMap::GetDspBusName5, &TwEmBusMap::SetDspBusName5, "MixerBusName6",
     "Set 6th Mixer Bus name"},
    {"DspBusName6", &TwEmBusMap::GetDspBusName6, &TwEmBusMap::SetDspBusName6, "MixerBusName7",
     "Set 7th Mixer Bus name"},
    {"DspBusName7", &TwEmBusMap::GetDspBusName7, &TwEmBusMap::SetDspBusName7, "MixerBusName8",
     "Set 8th Mixer Bus name"},
};

constexpr int32_t kFirstBusNameOrder = 100;

}  // namespace

void RegisterMetaTwEmBusMap() {
    auto meta = BeginEmClassMeta<TwEmBusMap>("TwEmBusMap");
    int32_t order = kFirstBusNameOrder;
    for (const BusNameRow& row : kBusNameRows) {
        meta.AddField(Row(row.key, row.getter, row.setter, kStored,
                          meta.Attrs()
                              .Category(InspectorCategory::BusSend)
                              .Display(order++, 100, Preset::BusNameOfBusMap, row.displayName, row.toolTip)));
    }
    meta.AddBase(TwEmBase::StaticType());
    AddShownClassAttributes(meta, "BusMap", 88, "BusMap", 66);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmCueSynthCue::StaticType()}));
    for (const TypeKey& referrer :
         {TwEmCueSheet::StaticType(), TwEmCueSheetFolder::StaticType(), TwEmCueSheetSubFolder::StaticType(),
          TwEmCueFolder::StaticType(), TwEmCueFolderPrivate::StaticType(), TwEmCueSynthCue::StaticType()}) {
        meta.AddClassAttribute(ClassAttr::LinkedField(2, referrer, false, {"BusMap"}, 1, 0));
    }
    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmUserSettings::StaticType(), false, {"CurrentBusMap"}, 1, 0));
    meta.AddClassAttribute(ClassAttr::LinkedField(16, TwEmTrisk::StaticType(), false, {"BusMap"}, 3, 0));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(16, TwEmActionPlaybackParam::StaticType(), false, {"BusMap"}, 3, 0));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::BusSend));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(0));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(0));
    meta.Register();
}

void RegisterMetaTwEmBusMapTriskGraph() {
    auto meta = BeginEmClassMeta<TwEmBusMapTriskGraph>("TwEmBusMapTriskGraph");
    meta.AddBase(TwEmBusMap::StaticType());
    meta.AddBase(TwEmBase::StaticType());
    AddShownClassAttributes(meta, "BusMapForTriskAndAutomation", 89, "BusMapForTriskAndAutomation", 37);
    meta.Register();
}

void RegisterMetaTwEmBusMapCustom() {
    auto meta = BeginEmClassMeta<TwEmBusMapCustom>("TwEmBusMapCustom");
    meta.AddBase(TwEmBusMap::StaticType());
    meta.AddBase(TwEmBase::StaticType());
    // No class text of its own: a look-up that includes the bases finds the bus map's.
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 90, 100, "BusMapCustom"));
    meta.Register();
}

void RegisterMetaTwEmBusMapFolder() {
    auto meta = BeginEmClassMeta<TwEmBusMapFolder>("TwEmBusMapFolder");
    meta.AddBase(TwEmBase::StaticType());
    AddShownClassAttributes(meta, "BusMapforCue", 87, "BusMapforCue", 67);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmBusMap::StaticType()}));
    meta.AddClassAttribute(TwAttributes::TwCreateAttribute::Plain(
        TwEmBusMap::StaticType(), meta.Context().Tr("Create BusMap"), 1, true, true));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(6));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
