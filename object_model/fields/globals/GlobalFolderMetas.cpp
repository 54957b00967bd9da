#include "object_model/fields/globals/GlobalFolderMetas.h"

#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/base/ITwEmVersionControl.h"
#include "object_model/classes/dsp/ITwEmDefaultDspSetting.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/project/TwEmGlobalFolder.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/common/FileInfoFieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using TwAttributes::TwCreateAttribute;

namespace {

// A game variable change resends the project configuration (and a delete also stops playback).
void AddGameVariablePreviewUpdates(ClassMetaBuilder& meta) {
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(3));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(1));
}

}  // namespace

void RegisterMetaTwEmGameVariable() {
    using C = TwEmGameVariable;
    auto meta = BeginEmClassMeta<C>("TwEmGameVariable");
    // Only the editor preset limits the value to 0.000 - 1.000; the setter stores what it is given.
    meta.AddField(Stored<&C::GetInitValue, &C::SetInitValue>(
        meta, "InitValue",
        {InspectorCategory::Build, 102, 64, Preset::Float_0000_1000, "Initial Value",
         "Initial Value (0.000 - 1.000)"}));
    // Answers before the switch variable's entry of the same key.
    meta.AddField(Reflection::make_accessor_field_getter("SwitchType", &TwEmSwitchVariable::GetSwitchType, {}));
    meta.AddField(Row<&C::GetPreviewWriteValue, &C::SetPreviewWriteValue>("PreviewWriteValue", kUnstored));
    AddBases(meta, {TwEmSwitchVariable::StaticType(), TwEmBase::StaticType()});
    AddShownClassAttributes(meta, "GameVariable", 83, "GameVariable", 51);
    meta.AddClassAttribute(ClassAttr::ListDisplay({C::StaticType()}));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(3, TwEmTrisk::StaticType(), false, {"GlobalTriskControl"}, 1, 2));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::Build));
    AddGameVariablePreviewUpdates(meta);
    meta.Register();
}

void RegisterMetaTwEmGameVariableFolder() {
    auto meta = BeginEmClassMeta<TwEmGameVariableFolder>("TwEmGameVariableFolder");
    AddBases(meta, {TwEmBaseFolder::StaticType(), TwEmBase::StaticType()});
    AddShownClassAttributes(meta, "GameVariables", 82, "GameVariables", 50);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmGameVariable::StaticType()}));
    meta.AddClassAttribute(TwCreateAttribute::Plain(
        TwEmGameVariable::StaticType(), meta.Context().Tr("Create Game Variable"), 1, true, true));
    AddGameVariablePreviewUpdates(meta);
    meta.Register();
}

void RegisterMetaTwEmGlobalTriskFolder() {
    auto meta = BeginEmClassMeta<TwEmGlobalTriskFolder>("TwEmGlobalTriskFolder");
    AddBases(meta, {TwEmBaseFolder::StaticType(), TwEmBase::StaticType()});
    AddShownClassAttributes(meta, "GlobalTRISKs", 81, "GlobalTRISKs", 32);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmTrisk::StaticType()}));
    meta.AddClassAttribute(TwCreateAttribute::Parameter(
        TwEmTrisk::StaticType(), meta.Context().Tr("Create TRISK..."), 1, 1, true, true));
    meta.Register();
}

void RegisterMetaTwEmGlobalFolder() {
    using C = TwEmGlobalFolder;
    using D = ITwEmDefaultDspSetting;
    auto meta = BeginEmClassMeta<C>("TwEmGlobalFolder");
    AddFileVersionFields(meta);
    // The ranges are the editor presets'; the setters store what they are given.
    meta.AddField(Stored<&C::GetQgnLimitSize, &C::SetQgnLimitSize>(
        meta, "QgnLimitSize",
        {InspectorCategory::InGamePreview, 3, 200, Preset::UInt_32bit, "QGN Size Limit",
         "Limit size for the QGN (In-Game preview size)"}));
    meta.AddField(Stored<&C::GetNumMaxCategories, &C::SetNumMaxCategories>(
        meta, "NumMaxCategories",
        {InspectorCategory::Build, 800, 100, Preset::MaxCategories, "Max Number Categories",
         "The maximum number of Categories which can be assigned to a Cue. (4 - 16)"}));
    meta.AddField(Stored<&D::GetDefaultMixer, &D::SetDefaultMixer>(
        meta, "DefaultMixer",
        {InspectorCategory::Build, 801, 100, Preset::DspSetting, "Default Mixer",
         "Default Mixer that are set by the library immediately after loading the QGN."}));
    // The global settings keep their id in the file, unlike most objects.
    meta.AddField(Row<&TwEmBase::GetEmUniqId, &TwEmBase::SetEmUniqId>("EmUniqId", kStoredAlways));
    meta.AddField(
        ShownReadOnly<&C::GetGlobalAbsolutePath>(meta, "GlobalAbsolutePath",
                                                 {InspectorCategory::Information, 810, 200, Preset::PopOnly,
                                                  "Absolute Path", "Absolute path on local directory"}));
    AddEditedFlagField(meta);
    AddVersionControlPathField(meta);
    AddBases(meta, {TwEmBaseFolder::StaticType(), TwEmBase::StaticType(), ITwEmVersionControl::StaticType(),
                    ITwEmFileInfo::StaticType(), D::StaticType()});
    AddShownClassAttributes(meta, "GlobalSettings", 4, "GlobalSettings", 37);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmBase::StaticType()}));
    AddClassCategories(
        meta, {InspectorCategory::InGamePreview, InspectorCategory::Build, InspectorCategory::Information});
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(64));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
