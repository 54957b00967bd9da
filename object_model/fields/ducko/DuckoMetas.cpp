#include "object_model/fields/ducko/DuckoMetas.h"

#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/ducko/TwEmDucko.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/cues/CueCreateMenuEntries.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

using C = TwEmDucko;
using P = TwAttributes::TwAttributeFieldType;

constexpr int32_t kDuckoCategory = 30;

// "Dacker" is the stored key of the ducker kind.
constexpr EnumRow kDuckoTypeRows[] = {
    {0, "Dacker", "Ducker"},
    {1, "Trigger", "TRISK Mod Trigger"},
};
constexpr EnumRow kHoldTypeRows[] = {
    {0, "WhilePlaying", "WhilePlaying"},
    {1, "FixedTime", "FixedTime"},
};
constexpr EnumRow kUsePauseFlagRows[] = {
    {0, "Off", "Off", kUntranslated},
    {1, "On", "On", kUntranslated},
};

struct Shown {
    int32_t order;
    int32_t width;
    P preset;
    const char* name;
    const char* tip;
};

std::vector<Attribute*> DuckoAttrs(const ClassMetaBuilder& meta, const Shown& row) {
    return meta.Attrs()
        .Category(kDuckoCategory)
        .Display(row.order, row.width, static_cast<int32_t>(row.preset), row.name, row.tip);
}

template <auto Getter, auto Setter>
Field Stored(const ClassMetaBuilder& meta, const char* key, const Shown& row) {
    return make_accessor_field<Getter, Setter>(key, true, true, DuckoAttrs(meta, row));
}

// The references are not omitted at their (empty) default.
template <auto Getter, auto Setter>
Field Reference(const ClassMetaBuilder& meta, const char* key, const Shown& row) {
    return make_accessor_field<Getter, Setter>(key, true, DuckoAttrs(meta, row));
}

constexpr const char* kDuckoTypeTip =
    "DUCKO Type (Ducker or TRISK Mod Trigger)\nIf Ducker: ducks the volume of TRISK to the specified "
    "value\nIf "
    "TRISK Mod Trigger: OneShot TRISK modulation";
constexpr const char* kHoldTypeTip =
    "Hold Type (WhilePlaying or FixedTime) \n  If set to [WhilePlaying], the value (e.g. volume) is "
    "maintained "
    "lower while the trigger category is playing. \n If set to [FixedTime], the value (e.g. volume) goes "
    "back to "
    "its original level after the specified time.";
constexpr const char* kHoldTimeTip =
    "Hold Time(ms). If [Hold Type] is set to [FixedTime], this value is the duration during which the lower "
    "value is maintained.\nIf [Hold Type] is set to [WhilePlaying] the lower value will be maintained during "
    "this time after the trigger sound stops. (0 - 32767 [msec])";

}  // namespace

void RegisterMetaTwEmDucko() {
    auto meta = BeginEmClassMeta<C>("TwEmDucko");
    const ClassMetaBuilder& m = meta;
    RegisterClassEnum<C::DuckoType>(kDuckoTypeRows, m.Context());
    RegisterClassEnum<C::DuckoHoldType>(kHoldTypeRows, m.Context());
    RegisterClassEnum<C::UsePauseFlag>(kUsePauseFlagRows, m.Context());

    meta.AddField(Stored<&C::GetDuckoType, &C::SetDuckoType>(
        m, "DuckoType", {103, 120, P::Enum, "DUCKO Type", kDuckoTypeTip}));
    meta.AddField(Reference<&C::GetDestCategory, &C::SetDestCategory>(
        m, "DestCategory",
        {101, 80, P::TwEmBaseObject, "Changing Category",
         "The category to change during the DUCKO operation"}));
    meta.AddField(Reference<&C::GetSourceCategory, &C::SetSourceCategory>(
        m, "SourceCategory",
        {102, 80, P::TwEmBaseObject, "Trigger Category", "The Category to trigger the Changing category"}));
    meta.AddField(Stored<&C::GetDecrementTime, &C::SetDecrementTime>(
        m, "DecrementTime",
        {109, 120, P::TimeMsDucko, "Change Time",
         "Time(ms). The amount of time it takes to DUCKO to reach its maximum effect. (0 - 32767 [msec])"}));
    meta.AddField(Stored<&C::GetDecrementCurveType, &C::SetDecrementCurveType>(
        m, "DecrementCurveType", {110, 100, P::Enum, "Change Curve Type", "Curve type when changing"}));
    meta.AddField(Stored<&C::GetDecrementCurveStrength, &C::SetDecrementCurveStrength>(
        m, "DecrementCurveStrength",
        {111, 100, P::Float_0_2, "Change Curve Strength", "Curve strength when changing (0.0 - 2.0)"}));
    meta.AddField(Stored<&C::GetHoldType, &C::SetHoldType>(m, "HoldType",
                                                           {120, 80, P::Enum, "Hold Type", kHoldTypeTip}));
    meta.AddField(Stored<&C::GetHoldTime, &C::SetHoldTime>(
        m, "HoldTime", {125, 100, P::TimeMsDucko, "Hold Time", kHoldTimeTip}));
    meta.AddField(Stored<&C::GetIncrementTime, &C::SetIncrementTime>(
        m, "IncrementTime",
        {130, 80, P::TimeMsDucko, "Return Time",
         "Return Time(ms). This is the time it takes to DUCKO to go back to the original value. (0 - 32767 "
         "[msec])"}));
    meta.AddField(Stored<&C::GetIncrementCurveType, &C::SetIncrementCurveType>(
        m, "IncrementCurveType",
        {131, 100, P::Enum, "Return Curve Type", "Curve type when the value returning"}));
    meta.AddField(Stored<&C::GetIncrementCurveStrength, &C::SetIncrementCurveStrength>(
        m, "IncrementCurveStrength",
        {132, 100, P::Float_0_2, "Return Curve Strength",
         "Curve strength when the value returning (0.0 - 2.0)"}));
    meta.AddField(Reference<&C::GetChangeParameter, &C::SetChangeParameter>(
        m, "ChangeParameter",
        {150, 100, P::TwEmDuckoChangeParameter, "Change Parameter",
         "Change Parameter(Volume or TRISK Control)"}));
    meta.AddField(
        Stored<&C::GetLevel, &C::SetLevel>(m, "Level",
                                           {160, 100, P::Float_0_1, "Change Level Value",
                                            "Change Level Value (change from 1.0 up to this value)"}));
    meta.AddField(Stored<&C::GetDecrementTriskModKeyFlag, &C::SetDecrementTriskModKeyFlag>(
        m, "DecrementTriskModKeyFlag",
        {180, 120, P::EnableDisable, "Change TRISK Mod Key Enable",
         "Flag to enable or disable the Change TRISK Mod Key (when the DUCKO Type is \"TRISK Mod "
         "trigger\")"}));
    meta.AddField(Stored<&C::GetDecrementTriskModKey, &C::SetDecrementTriskModKey>(
        m, "DecrementTriskModKey",
        {181, 150, P::UInt_16bit, "Change TRISK Mod Key",
         "TRISK Modulation Key for the trigger to Change (when the DUCKO Type is \"TRISK Mod trigger\")(0 - "
         "65535)"}));
    meta.AddField(Stored<&C::GetIncrementTriskModKeyFlag, &C::SetIncrementTriskModKeyFlag>(
        m, "IncrementTriskModKeyFlag",
        {190, 120, P::EnableDisable, "Return TRISK Mod Key Enable",
         "Flag to enable or disable the Return TRISK Mod Key (when the DUCKO Type is \"TRISK Mod "
         "trigger\")"}));
    meta.AddField(Stored<&C::GetIncrementTriskModKey, &C::SetIncrementTriskModKey>(
        m, "IncrementTriskModKey",
        {191, 150, P::UInt_16bit, "Return TRISK Mod Key",
         "TRISK Modulation Key for the trigger to Return (when the DUCKO Type is \"TRISK Mod trigger\")(0 - "
         "65535)"}));
    meta.AddField(Stored<&C::GetUsePauseFlag, &C::SetUsePauseFlag>(
        m, "UsePauseFlag",
        {200, 130, P::Enum, "Includes cue in pause",
         "Indicates if a Cue from the Trigger Category can trigger even during the pause."}));

    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(ClassAttr::FixedText("DUCKO"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 76, 100, "DUCKO"));
    meta.AddClassAttribute(ClassAttr::DragDrop(41));
    meta.AddClassAttribute(ClassAttr::ListDisplay({C::StaticType()}));
    meta.AddClassAttribute(ClassAttr::Category(kDuckoCategory));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(1));
    meta.Register();
}

void RegisterMetaTwEmDuckoFolder() {
    auto meta = BeginEmClassMeta<TwEmDuckoFolder>("TwEmDuckoFolder");
    meta.AddBase(TwEmBaseFolder::StaticType());
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(ClassAttr::FixedText("DUCKO"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 75, 100, "DUCKO"));
    meta.AddClassAttribute(ClassAttr::DragDrop(40));
    meta.AddClassAttribute(ClassAttr::ListDisplay({C::StaticType()}));
    meta.AddClassAttribute(CreateMenu::Entry(meta, C::StaticType(), "Create DUCKO"));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
