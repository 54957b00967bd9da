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
#include "object_model/fields/common/FileInfoFieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using TwAttributes::TwCreateAttribute;

namespace {

constexpr int32_t kInGamePreviewCategory = 14;
constexpr int32_t kBuildCategory = 19;
constexpr int32_t kInformationCategory = 113;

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
    meta.AddField(make_accessor_field<&C::GetInitValue, &C::SetInitValue>(
        "InitValue", true, true,
        meta.Attrs()
            .Category(kBuildCategory)
            .Display(102, 64, 36, "Initial Value", "Initial Value (0.000 - 1.000)")));
    // Answers before the switch variable's entry of the same key.
    meta.AddField(make_accessor_field_getter("SwitchType", &TwEmSwitchVariable::GetSwitchType, {}));
    meta.AddField(make_accessor_field<&C::GetPreviewWriteValue, &C::SetPreviewWriteValue>("PreviewWriteValue",
                                                                                          false, {}));
    AddBases(meta, {TwEmSwitchVariable::StaticType(), TwEmBase::StaticType()});
    AddShownClassAttributes(meta, "GameVariable", 83, "GameVariable", 51);
    meta.AddClassAttribute(ClassAttr::ListDisplay({C::StaticType()}));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(3, TwEmTrisk::StaticType(), false, {"GlobalTriskControl"}, 1, 2));
    meta.AddClassAttribute(ClassAttr::Category(kBuildCategory));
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
    meta.AddField(make_accessor_field<&C::GetQgnLimitSize, &C::SetQgnLimitSize>(
        "QgnLimitSize", true, true,
        meta.Attrs()
            .Category(kInGamePreviewCategory)
            .Display(3, 200, 61, "QGN Size Limit", "Limit size for the QGN (In-Game preview size)")));
    meta.AddField(make_accessor_field<&C::GetNumMaxCategories, &C::SetNumMaxCategories>(
        "NumMaxCategories", true, true,
        meta.Attrs()
            .Category(kBuildCategory)
            .Display(800, 100, 23, "Max Number Categories",
                     "The maximum number of Categories which can be assigned to a Cue. (4 - 16)")));
    meta.AddField(make_accessor_field<&D::GetDefaultMixer, &D::SetDefaultMixer>(
        "DefaultMixer", true, true,
        meta.Attrs()
            .Category(kBuildCategory)
            .Display(801, 100, 66, "Default Mixer",
                     "Default Mixer that are set by the library immediately after loading the QGN.")));
    // The global settings keep their id in the file, unlike most objects.
    meta.AddField(make_accessor_field<&TwEmBase::GetEmUniqId, &TwEmBase::SetEmUniqId>("EmUniqId", true, {}));
    meta.AddField(make_accessor_field_getter<&C::GetGlobalAbsolutePath>(
        "GlobalAbsolutePath",
        meta.Attrs()
            .Category(kInformationCategory)
            .Display(810, 200, 3, "Absolute Path", "Absolute path on local directory")));
    AddEditedFlagField(meta);
    AddVersionControlPathField(meta);
    AddBases(meta, {TwEmBaseFolder::StaticType(), TwEmBase::StaticType(), ITwEmVersionControl::StaticType(),
                    ITwEmFileInfo::StaticType(), D::StaticType()});
    AddShownClassAttributes(meta, "GlobalSettings", 4, "GlobalSettings", 37);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmBase::StaticType()}));
    AddClassCategories(meta, {kInGamePreviewCategory, kBuildCategory, kInformationCategory});
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(64));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
