#include "object_model/fields/ducko/DuckoMetas.h"

#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/ducko/TwEmDucko.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/cues/CueCreateMenuEntries.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using C = TwEmDucko;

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
        m, "DuckoType", {InspectorCategory::DUCKO, 103, 120, Preset::Enum, "DUCKO Type", kDuckoTypeTip}));
    meta.AddField(Stored<&C::GetDestCategory, &C::SetDestCategory>(
        m, "DestCategory",
        {InspectorCategory::DUCKO, 101, 80, Preset::TwEmBaseObject, "Changing Category",
         "The category to change during the DUCKO operation"},
        kStoredAlways));
    meta.AddField(Stored<&C::GetSourceCategory, &C::SetSourceCategory>(
        m, "SourceCategory",
        {InspectorCategory::DUCKO, 102, 80, Preset::TwEmBaseObject, "Trigger Category",
         "The Category to trigger the Changing category"},
        kStoredAlways));
    meta.AddField(Stored<&C::GetDecrementTime, &C::SetDecrementTime>(
        m, "DecrementTime",
        {InspectorCategory::DUCKO, 109, 120, Preset::TimeMsDucko, "Change Time",
         "Time(ms). The amount of time it takes to DUCKO to reach its maximum effect. (0 - 32767 [msec])"}));
    meta.AddField(Stored<&C::GetDecrementCurveType, &C::SetDecrementCurveType>(
        m, "DecrementCurveType",
        {InspectorCategory::DUCKO, 110, 100, Preset::Enum, "Change Curve Type", "Curve type when changing"}));
    meta.AddField(Stored<&C::GetDecrementCurveStrength, &C::SetDecrementCurveStrength>(
        m, "DecrementCurveStrength",
        {InspectorCategory::DUCKO, 111, 100, Preset::Float_0_2, "Change Curve Strength",
         "Curve strength when changing (0.0 - 2.0)"}));
    meta.AddField(Stored<&C::GetHoldType, &C::SetHoldType>(
        m, "HoldType", {InspectorCategory::DUCKO, 120, 80, Preset::Enum, "Hold Type", kHoldTypeTip}));
    meta.AddField(Stored<&C::GetHoldTime, &C::SetHoldTime>(
        m, "HoldTime", {InspectorCategory::DUCKO, 125, 100, Preset::TimeMsDucko, "Hold Time", kHoldTimeTip}));
    meta.AddField(Stored<&C::GetIncrementTime, &C::SetIncrementTime>(
        m, "IncrementTime",
        {InspectorCategory::DUCKO, 130, 80, Preset::TimeMsDucko, "Return Time",
         "Return Time(ms). This is the time it takes to DUCKO to go back to the original value. (0 - 32767 "
         "[msec])"}));
    meta.AddField(Stored<&C::GetIncrementCurveType, &C::SetIncrementCurveType>(
        m, "IncrementCurveType",
        {InspectorCategory::DUCKO, 131, 100, Preset::Enum, "Return Curve Type",
         "Curve type when the value returning"}));
    meta.AddField(Stored<&C::GetIncrementCurveStrength, &C::SetIncrementCurveStrength>(
        m, "IncrementCurveStrength",
        {InspectorCategory::DUCKO, 132, 100, Preset::Float_0_2, "Return Curve Strength",
         "Curve strength when the value returning (0.0 - 2.0)"}));
    meta.AddField(Stored<&C::GetChangeParameter, &C::SetChangeParameter>(
        m, "ChangeParameter",
        {InspectorCategory::DUCKO, 150, 100, Preset::TwEmDuckoChangeParameter, "Change Parameter",
         "Change Parameter(Volume or TRISK Control)"},
        kStoredAlways));
    meta.AddField(Stored<&C::GetLevel, &C::SetLevel>(
        m, "Level",
        {InspectorCategory::DUCKO, 160, 100, Preset::Float_0_1, "Change Level Value",
         "Change Level Value (change from 1.0 up to this value)"}));
    meta.AddField(Stored<&C::GetDecrementTriskModKeyFlag, &C::SetDecrementTriskModKeyFlag>(
        m, "DecrementTriskModKeyFlag",
        {InspectorCategory::DUCKO, 180, 120, Preset::EnableDisable, "Change TRISK Mod Key Enable",
         "Flag to enable or disable the Change TRISK Mod Key (when the DUCKO Type is \"TRISK Mod "
         "trigger\")"}));
    meta.AddField(Stored<&C::GetDecrementTriskModKey, &C::SetDecrementTriskModKey>(
        m, "DecrementTriskModKey",
        {InspectorCategory::DUCKO, 181, 150, Preset::UInt_16bit, "Change TRISK Mod Key",
         "TRISK Modulation Key for the trigger to Change (when the DUCKO Type is \"TRISK Mod trigger\")(0 - "
         "65535)"}));
    meta.AddField(Stored<&C::GetIncrementTriskModKeyFlag, &C::SetIncrementTriskModKeyFlag>(
        m, "IncrementTriskModKeyFlag",
        {InspectorCategory::DUCKO, 190, 120, Preset::EnableDisable, "Return TRISK Mod Key Enable",
         "Flag to enable or disable the Return TRISK Mod Key (when the DUCKO Type is \"TRISK Mod "
         "trigger\")"}));
    meta.AddField(Stored<&C::GetIncrementTriskModKey, &C::SetIncrementTriskModKey>(
        m, "IncrementTriskModKey",
        {InspectorCategory::DUCKO, 191, 150, Preset::UInt_16bit, "Return TRISK Mod Key",
         "TRISK Modulation Key for the trigger to Return (when the DUCKO Type is \"TRISK Mod trigger\")(0 - "
         "65535)"}));
    meta.AddField(Stored<&C::GetUsePauseFlag, &C::SetUsePauseFlag>(
        m, "UsePauseFlag",
        {InspectorCategory::DUCKO, 200, 130, Preset::Enum, "Includes cue in pause",
         "Indicates if a Cue from the Trigger Category can trigger even during the pause."}));

    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(ClassAttr::FixedText("DUCKO"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 76, 100, "DUCKO"));
    meta.AddClassAttribute(ClassAttr::DragDrop(41));
    meta.AddClassAttribute(ClassAttr::ListDisplay({C::StaticType()}));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::DUCKO));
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
