#include "object_model/fields/soundprograms/SoundProgramMetas.h"

#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/base/ITwEmOmitable.h"
#include "object_model/classes/folders/MaterialFolders.h"
#include "object_model/classes/soundprograms/TwEmSoundProgram.h"
#include "object_model/classes/soundprograms/TwEmSoundProgramBank.h"
#include "object_model/classes/soundprograms/TwEmSoundProgramFolders.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/common/FileInfoFieldRows.h"
#include "object_model/fields/cues/CueCreateMenuEntries.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using TwAttributes::TwCreateAttribute;
using TwAttributes::TwFieldEditorAttribute;

// The editor presets the rows name.

}  // namespace

void RegisterMetaTwEmSoundProgram() {
    using C = TwEmSoundProgram;
    auto meta = BeginEmClassMetaPlainContext<C>();
    meta.AddField(Stored<&C::GetProgramIndex, &C::SetProgramIndex>(
        meta, "ProgramIndex",
        {InspectorCategory::SoundProgram, 80, 70, Preset::Int_0_127, "Program Index", "Program Index"}));
    meta.AddField(Stored<&C::GetVolume, &C::SetVolume>(
        meta, "Volume", {InspectorCategory::SoundProgram, 81, 70, Preset::Volume_0_5, "Volume", "Volume"}));
    meta.AddField(Stored<&TwEmCategoryHolder::GetCategoryObjects, &TwEmCategoryHolder::SetCategoryObjects>(
        meta, "CategoryObjects",
        {InspectorCategory::SoundProgram, 102, 120, Preset::Category, "Category", "Category of SoundProgram"},
        kUnstored));
    meta.AddField(Row<&ITwEmOmitable::GetOmit, &ITwEmOmitable::SetOmit>("Omit", kStored));
    meta.AddField(Row<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>("ObjectColor", kStored));
    meta.AddField(Reflection::make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor"));
    AddBases(meta, {TwEmBase::StaticType(), TwEmCategoryHolder::StaticType(), ITwEmColor::StaticType(),
                    ITwEmOmitable::StaticType()});
    meta.AddClassAttribute(meta.DisplayText("SoundProgram"));
    meta.AddClassAttribute(ClassAttr::DragDrop(86));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 209, 100, "SoundProgram"));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::SoundProgram));
    meta.Register();
}

void RegisterMetaTwEmSoundProgramFolder() {
    auto meta = BeginEmClassMetaPlainContext<TwEmSoundProgramFolder>();
    AddBases(meta, {TwEmBaseFolder::StaticType(), TwEmBase::StaticType()});
    meta.AddClassAttribute(meta.DisplayText("SoundProgramFolder"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 211, 100, "SoundProgramFolder"));
    meta.AddClassAttribute(ClassAttr::DragDrop(84));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::SoundProgramBank));
    meta.AddClassAttribute(CreateMenu::Entry(meta, TwEmSoundProgram::StaticType(), "Create SoundProgram"));
    meta.AddClassAttribute(
        CreateMenu::Entry(meta, TwEmSoundProgramFolder::StaticType(), "Create SoundProgram Folder"));
    // Moving programs changes which bank holds them: rebuild all preview data.
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(1));
    meta.Register();
}

void RegisterMetaTwEmSoundProgramBank() {
    using C = TwEmSoundProgramBank;
    auto meta = BeginEmClassMetaPlainContext<C>();
    AddFileInfoFields(meta);
    meta.AddField(Row<&TwEmBase::GetDisplayName, &TwEmBase::SetDisplayName>(
        "DisplayName", kStoredAlways,
        meta.Attrs()
            .Category(InspectorCategory::Name)
            .Display(1, 200, Preset::String_C, "Name", "Name")
            .With(new TwFieldEditorAttribute(TwFieldEditorAttribute::EditType::String, "", false))));
    meta.AddField(Stored<&C::GetVolume, &C::SetVolume>(
        meta, "Volume",
        {InspectorCategory::SoundProgramBank, 79, 70, Preset::Volume_0_5, "Volume", "Volume"}));
    meta.AddField(Stored<&C::GetBankIndex, &C::SetBankIndex>(
        meta, "BankIndex",
        {InspectorCategory::SoundProgramBank, 80, 70, Preset::SoundProgramBankIndex, "Bank Index",
         "Bank Index"},
        kStoredAlways));
    // Views of "BankIndex": their setters ignore the value, and they are never stored.
    meta.AddField(Stored<&C::GetBankIndexMSB, &C::SetBankIndexMSB>(
        meta, "BankIndexMSB",
        {InspectorCategory::SoundProgramBank, 81, 160, Preset::PopThousandsSeparatorOnly, "Bank Index(MSB)",
         "Bank Index(MSB 0～127) "},
        kUnstored));
    meta.AddField(Stored<&C::GetBankIndexLSB, &C::SetBankIndexLSB>(
        meta, "BankIndexLSB",
        {InspectorCategory::SoundProgramBank, 82, 160, Preset::PopThousandsSeparatorOnly, "Bank Index(LSB)",
         "Bank Index(LSB 0～127)"},
        kUnstored));
    meta.AddField(Stored<&TwEmCategoryHolder::GetCategoryObjects, &TwEmCategoryHolder::SetCategoryObjects>(
        meta, "CategoryObjects",
        {InspectorCategory::SoundProgramBank, 102, 120, Preset::Category, "Category",
         "Category of SoundProgram Bank"},
        kUnstored));
    meta.AddField(Row<&TwEmBase::GetExpand, &TwEmBase::SetExpand>("Expand", kStored));
    AddBases(meta, {TwEmBase::StaticType(), TwEmCategoryHolder::StaticType(), ITwEmFileInfo::StaticType()});
    meta.AddClassAttribute(meta.DisplayText("Sound Program Bank"));
    // The object display name reads the same in every interface language.
    meta.AddClassAttribute(new TwAttributes::TwObjectDisplayAttribute(
        210, 100, QString::fromUtf8("SoundProgramBank"), meta.Context().Tr("")));
    meta.AddClassAttribute(ClassAttr::DragDrop(83));
    meta.AddClassAttribute(ClassAttr::ListDisplay({C::StaticType()}));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::SoundProgramBank));
    meta.AddClassAttribute(CreateMenu::Entry(meta, TwEmSoundProgram::StaticType(), "Create SoundProgram"));
    meta.AddClassAttribute(
        CreateMenu::Entry(meta, TwEmSoundProgramFolder::StaticType(), "Create SoundProgram Folder"));
    meta.Register();
}

void RegisterMetaTwEmSoundProgramBankFolder() {
    auto meta = BeginEmClassMetaPlainContext<TwEmSoundProgramBankFolder>();
    meta.AddField(Row<&TwEmBase::GetExpand, &TwEmBase::SetExpand>("Expand", kStored));
    AddBases(meta, {TwEmBaseFolder::StaticType(), TwEmBase::StaticType()});
    meta.AddClassAttribute(meta.DisplayText("SoundProgramBankFolder"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 213, 100, "SoundProgramBankFolder"));
    meta.AddClassAttribute(ClassAttr::DragDrop(85));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::SoundProgramBank));
    meta.AddClassAttribute(
        CreateMenu::Entry(meta, TwEmSoundProgramBank::StaticType(), "Create SoundProgramBank"));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(1));
    meta.Register();
}

void RegisterMetaTwEmSoundInstrumentFolder() {
    auto meta = BeginEmClassMetaPlainContext<TwEmSoundInstrumentFolder>();
    AddFileInfoFields(meta);
    AddBases(meta, {TwEmBaseFolder::StaticType(), ITwEmFileInfo::StaticType(), TwEmBase::StaticType()});
    meta.AddClassAttribute(meta.DisplayText("SoundInstrumentsFolder"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 212, 100, "SoundInstrumentsFolder"));
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmBase::StaticType()}));
    meta.AddClassAttribute(ClassAttr::DragDrop(82));
    meta.AddClassAttribute(
        CreateMenu::Entry(meta, TwEmSoundProgramBank::StaticType(), "Create SoundProgramBank"));
    meta.AddClassAttribute(
        CreateMenu::Entry(meta, TwEmSoundProgramBankFolder::StaticType(), "Create SoundProgramBankFolder"));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
