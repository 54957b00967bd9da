#include "object_model/fields/busmaps/BusMapContainerMetas.h"

#include "object_model/attributes/TwListDisplayAttribute.h"
#include "object_model/classes/busmaps/TwEmBusMapVariants.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using namespace TwAttributes;

namespace {

using Getter = const std::string& (TwEmBusMap::*)() const;
using Setter = void (TwEmBusMap::*)(std::string);

// One bus-name row: key, the inherited virtual accessors, order and caption (the key's number plus
// one). The first two rows share order 101.
struct BusNameRow {
    const char* key;
    Getter getter;
    Setter setter;
    int32_t order;
    const char* caption;
};

const BusNameRow kBusNameRows[] = {
    {"DspBusName0", &TwEmBusMap::GetDspBusName0, &TwEmBusMap::SetDspBusName0, 101, "DspBusName1"},
    {"DspBusName1", &TwEmBusMap::GetDspBusName1, &TwEmBusMap::SetDspBusName1, 101, "DspBusName2"},
    {"DspBusName2", &TwEmBusMap::GetDspBusName2, &TwEmBusMap::SetDspBusName2, 102, "DspBusName3"},
    {"DspBusName3", &TwEmBusMap::GetDspBusName3, &TwEmBusMap::SetDspBusName3, 103, "DspBusName4"},
    {"DspBusName4", &TwEmBusMap::GetDspBusName4, &TwEmBusMap::SetDspBusName4, 104, "DspBusName5"},
    {"DspBusName5", &TwEmBusMap::GetDspBusName5, &TwEmBusMap::SetDspBusName5, 105, "DspBusName6"},
    {"DspBusName6", &TwEmBusMap::GetDspBusName6, &TwEmBusMap::SetDspBusName6, 106, "DspBusName7"},
    {"DspBusName7", &TwEmBusMap::GetDspBusName7, &TwEmBusMap::SetDspBusName7, 107, "DspBusName8"},
};

}  // namespace

void RegisterMetaTwEmBusMapOld() {
    auto meta = BeginEmClassMeta<TwEmBusMapOld>("TwEmBusMapOld");
    for (const BusNameRow& row : kBusNameRows) {
        // Not persistent: the old class's names stay out of files while staying settable.
        meta.AddField(Row(row.key, row.getter, row.setter, kUnstoredOmitAtDefault,
                          meta.Attrs().Display(row.order, 200, Preset::PopOnly, row.caption, row.caption)));
    }
    AddBases(meta, {TwEmBusMap::StaticType(), TwEmBase::StaticType()});
    AddShownClassAttributes(meta, "BusMap", 91, "BusMap", 37);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmCueSynthCue::StaticType()}));
    meta.Register();
}

void RegisterMetaTwEmBusMapRootFolder() {
    auto meta = BeginEmClassMeta<TwEmBusMapRootFolder>("TwEmBusMapRootFolder");
    AddBases(meta, {TwEmBusMapFolder::StaticType(), TwEmBase::StaticType()});
    AddShownClassAttributes(meta, "BusMap", 92, "BusMap", 37);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmBusMap::StaticType()}));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
