#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/classes/actions/TwEmActionPlaybackParam.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/fields/actions/ActionMetaRows.h"
#include "object_model/fields/actions/ActionMetas.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using namespace TwAttributes;

namespace {

// One text in the catalogs: the ranges of every parameter kind that has one.
constexpr const char* kParameterToolTip =
    "Destination parameter value \n"
    "Volume (0.00 - 2.00)\n"
    "Pitch (-3600.00 - 3600.00)\n"
    "Playback Rate (0.00 - 4.00)\n"
    "Bandpass Cutoff High (0.00 - 1.00)\n"
    "Bandpass Cutoff Low (0.00 - 1.00)\n"
    "Biquad Cutoff (-1.00 - 1.00)\n"
    "Biquad Q (-10.00 - 10.00)\n"
    "Biquad Gain (0.00 - 10.00)\n"
    "Pan Angle (-180 - 180)\n"
    "Pan Elevation Angle (-90 - 90)\n"
    "Pan Volume (0.00 - 1.00)\n"
    "Pan Internal Distance (0.00 - 1.00)\n"
    "Pan Center (0.00 - 1.00)\n"
    "Pan LFE (0.00 - 1.00)\n"
    "Pan Wideness (0.00 - 1.00)\n"
    "Pan Spread (0.00 - 1.00)\n"
    "EG Release Time (0.00 - 10000.00)\n"
    "BusSend (0.00 - 1.00)\n"
    "TRISK Control 0-15 (0.00 - 1.00)";

}  // namespace

void RegisterMetaTwEmActionPlaybackParam() {
    using C = TwEmActionPlaybackParam;
    auto meta = BeginEmClassMeta<C>("TwEmActionPlaybackParam");
    RegisterClassEnum<C::CurveType>(meta, {
                                              {0, "Linear", "Linear"},
                                              {1, "SlowStartRapidEnd", "Slow Change"},
                                              {2, "RapidStartSlowEnd", "Fast Change"},
                                              {3, "SCurve", "S Curve"},
                                              {4, "InverseSCurve", "Inverted S Curve"},
                                          });
    AddReadOnlyColour(meta);
    // Mode 0 keeps the listed kinds, none of which the "Parameter" tool tip gives a range for, out of
    // the choice.
    meta.AddField(Row<&C::GetParameterType, &C::SetParameterType>(
        "ParameterType", kStored,
        meta.Attrs()
            .Category(InspectorCategory::Action)
            .Display(120, 120, Preset::EnumParameterType, "Type of playback parameter",
                     "Type of playback parameter")
            .With(new TwEnumDisplayAttribute(0, {0, 3, 4, 19, 47, 48, 51, 52, 49, 50, 53, 54}))));
    meta.AddField(Stored<&C::GetSendBusName, &C::SetSendBusName>(
        meta, "SendBusName",
        {InspectorCategory::Action, 121, 120, Preset::BusNameOfBusMap, "Send Bus Name",
         "Set Send Bus name"}));
    meta.AddField(
        Stored<&C::GetParameter, &C::SetParameter>(meta, "Parameter",
                                                   {InspectorCategory::Action, 122, 120, Preset::Float_0_10,
                                                    "Target Parameter value", kParameterToolTip}));
    meta.AddField(Stored<&C::GetRatio, &C::SetRatio>(
        meta, "Ratio",
        {InspectorCategory::Action, 123, 120, Preset::Float_001_10, "Rate of value change",
         "Changing value per second (0.01 - 10.00)"}));
    meta.AddField(Stored<&C::GetCurveType, &C::SetCurveType>(
        meta, "CurveType",
        {InspectorCategory::Fade, 130, 120, Preset::Enum, "Curve Type", "Curve type of value changing"}));
    meta.AddField(Stored<&C::GetCurveStrength, &C::SetCurveStrength>(
        meta, "CurveStrength",
        {InspectorCategory::Fade, 131, 120, Preset::Float_0_2, "Curve Strength",
         "Curve strength of value changing (0.0 - 2.0)"}));
    // The bus map is a child object the action keeps for itself; its reference is never stored.
    meta.AddField(Row<&ITwEmBusMapReferenceObject::GetBusMap, &ITwEmBusMapReferenceObject::SetBusMap>(
        "BusMap", kUnstored));
    AddBases(meta, {TwEmActionBase::StaticType(), TwEmBase::StaticType(),
                    ITwEmBusMapReferenceObject::StaticType(), ITwEmColor::StaticType()});
    AddShownClassAttributes(meta, "Playback Parameter", 124, "Playback Parameter", 17);
    AddClassCategories(meta, {InspectorCategory::Action, InspectorCategory::Fade});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
