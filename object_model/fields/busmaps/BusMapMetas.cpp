#include "object_model/fields/busmaps/BusMapMetas.h"

#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/fields/common/EmClassMeta.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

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

constexpr int32_t kBusNameCategory = 33;
constexpr int32_t kFirstBusNameOrder = 100;
constexpr int32_t kBusNameOfBusMapPreset = 122;

}  // namespace

void RegisterMetaTwEmBusMap() {
    auto meta = BeginEmClassMeta<TwEmBusMap>("TwEmBusMap");
    int32_t order = kFirstBusNameOrder;
    for (const BusNameRow& row : kBusNameRows) {
        meta.AddField(make_accessor_field(
            row.key, row.getter, row.setter, true, true,
            meta.Attrs()
                .Category(kBusNameCategory)
                .Display(order++, 100, kBusNameOfBusMapPreset, row.displayName, row.toolTip)));
    }
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(meta.DisplayText("BusMap"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 88, 100, "BusMap"));
    meta.AddClassAttribute(ClassAttr::DragDrop(66));
    // The list display and the links from the classes that refer to a bus map join here, in the order
    // of the referring classes, once those classes exist in the model.
    meta.AddClassAttribute(ClassAttr::Category(kBusNameCategory));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(0));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(0));
    meta.Register();
}

void RegisterMetaTwEmBusMapFolder() {
    auto meta = BeginEmClassMeta<TwEmBusMapFolder>("TwEmBusMapFolder");
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(meta.DisplayText("BusMapforCue"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 87, 100, "BusMapforCue"));
    meta.AddClassAttribute(ClassAttr::DragDrop(67));
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmBusMap::StaticType()}));
    meta.AddClassAttribute(TwAttributes::TwCreateAttribute::Plain(
        TwEmBusMap::StaticType(), meta.Context().Tr("Create BusMap"), 1, true, true));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(6));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
