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
#include "object_model/fields/common/FileInfoFieldRows.h"
#include "object_model/fields/cues/CueCreateMenuEntries.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

using TwAttributes::TwCreateAttribute;
using TwAttributes::TwFieldEditorAttribute;

constexpr int32_t kNameCategory = 10;
constexpr int32_t kBankCategory = 57;
constexpr int32_t kProgramCategory = 58;

// The editor presets the rows name.
constexpr int32_t kStringC = 2;
constexpr int32_t kPopThousandsSeparatorOnly = 4;
constexpr int32_t kInt0To127 = 27;
constexpr int32_t kCategoryPreset = 68;
constexpr int32_t kVolume0To5 = 90;
constexpr int32_t kBankIndexPreset = 140;

}  // namespace

void RegisterMetaTwEmSoundProgram() {
    using C = TwEmSoundProgram;
    auto meta = BeginEmClassMetaPlainContext<C>();
    meta.AddField(make_accessor_field<&C::GetProgramIndex, &C::SetProgramIndex>(
        "ProgramIndex", true, true,
        meta.Attrs()
            .Category(kProgramCategory)
            .Display(80, 70, kInt0To127, "Program Index", "Program Index")));
    meta.AddField(make_accessor_field<&C::GetVolume, &C::SetVolume>(
        "Volume", true, true,
        meta.Attrs().Category(kProgramCategory).Display(81, 70, kVolume0To5, "Volume", "Volume")));
    meta.AddField(
        make_accessor_field<&TwEmCategoryHolder::GetCategoryObjects, &TwEmCategoryHolder::SetCategoryObjects>(
            "CategoryObjects", false, false,
            meta.Attrs()
                .Category(kProgramCategory)
                .Display(102, 120, kCategoryPreset, "Category", "Category of SoundProgram")));
    meta.AddField(
        make_accessor_field<&ITwEmOmitable::GetOmit, &ITwEmOmitable::SetOmit>("Omit", true, true, {}));
    meta.AddField(make_accessor_field<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>(
        "ObjectColor", true, true, {}));
    meta.AddField(make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor"));
    AddBases(meta, {TwEmBase::StaticType(), TwEmCategoryHolder::StaticType(), ITwEmColor::StaticType(),
                    ITwEmOmitable::StaticType()});
    meta.AddClassAttribute(meta.DisplayText("SoundProgram"));
    meta.AddClassAttribute(ClassAttr::DragDrop(86));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 209, 100, "SoundProgram"));
    meta.AddClassAttribute(ClassAttr::Category(kProgramCategory));
    meta.Register();
}

void RegisterMetaTwEmSoundProgramFolder() {
    auto meta = BeginEmClassMetaPlainContext<TwEmSoundProgramFolder>();
    AddBases(meta, {TwEmBaseFolder::StaticType(), TwEmBase::StaticType()});
    meta.AddClassAttribute(meta.DisplayText("SoundProgramFolder"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 211, 100, "SoundProgramFolder"));
    meta.AddClassAttribute(ClassAttr::DragDrop(84));
    meta.AddClassAttribute(ClassAttr::Category(kBankCategory));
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
    meta.AddField(make_accessor_field<&TwEmBase::GetDisplayName, &TwEmBase::SetDisplayName>(
        "DisplayName", true, false,
        meta.Attrs()
            .Category(kNameCategory)
            .Display(1, 200, kStringC, "Name", "Name")
            .With(new TwFieldEditorAttribute(TwFieldEditorAttribute::EditType::String, "", false))));
    meta.AddField(make_accessor_field<&C::GetVolume, &C::SetVolume>(
        "Volume", true, true,
        meta.Attrs().Category(kBankCategory).Display(79, 70, kVolume0To5, "Volume", "Volume")));
    meta.AddField(make_accessor_field<&C::GetBankIndex, &C::SetBankIndex>(
        "BankIndex", true, false,
        meta.Attrs().Category(kBankCategory).Display(80, 70, kBankIndexPreset, "Bank Index", "Bank Index")));
    // Views of "BankIndex": their setters ignore the value, and they are never stored.
    meta.AddField(make_accessor_field<&C::GetBankIndexMSB, &C::SetBankIndexMSB>(
        "BankIndexMSB", false, false,
        meta.Attrs()
            .Category(kBankCategory)
            .Display(81, 160, kPopThousandsSeparatorOnly, "Bank Index(MSB)", "Bank Index(MSB 0～127) ")));
    meta.AddField(make_accessor_field<&C::GetBankIndexLSB, &C::SetBankIndexLSB>(
        "BankIndexLSB", false, false,
        meta.Attrs()
            .Category(kBankCategory)
            .Display(82, 160, kPopThousandsSeparatorOnly, "Bank Index(LSB)", "Bank Index(LSB 0～127)")));
    meta.AddField(
        make_accessor_field<&TwEmCategoryHolder::GetCategoryObjects, &TwEmCategoryHolder::SetCategoryObjects>(
            "CategoryObjects", false, false,
            meta.Attrs()
                .Category(kBankCategory)
                .Display(102, 120, kCategoryPreset, "Category", "Category of SoundProgram Bank")));
    meta.AddField(make_accessor_field<&TwEmBase::GetExpand, &TwEmBase::SetExpand>("Expand", true, true, {}));
    AddBases(meta, {TwEmBase::StaticType(), TwEmCategoryHolder::StaticType(), ITwEmFileInfo::StaticType()});
    meta.AddClassAttribute(meta.DisplayText("Sound Program Bank"));
    // The object display name reads the same in every interface language.
    meta.AddClassAttribute(new TwAttributes::TwObjectDisplayAttribute(
        210, 100, QString::fromUtf8("SoundProgramBank"), meta.Context().Tr("")));
    meta.AddClassAttribute(ClassAttr::DragDrop(83));
    meta.AddClassAttribute(ClassAttr::ListDisplay({C::StaticType()}));
    meta.AddClassAttribute(ClassAttr::Category(kBankCategory));
    meta.AddClassAttribute(CreateMenu::Entry(meta, TwEmSoundProgram::StaticType(), "Create SoundProgram"));
    meta.AddClassAttribute(
        CreateMenu::Entry(meta, TwEmSoundProgramFolder::StaticType(), "Create SoundProgram Folder"));
    meta.Register();
}

void RegisterMetaTwEmSoundProgramBankFolder() {
    auto meta = BeginEmClassMetaPlainContext<TwEmSoundProgramBankFolder>();
    meta.AddField(make_accessor_field<&TwEmBase::GetExpand, &TwEmBase::SetExpand>("Expand", true, true, {}));
    AddBases(meta, {TwEmBaseFolder::StaticType(), TwEmBase::StaticType()});
    meta.AddClassAttribute(meta.DisplayText("SoundProgramBankFolder"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 213, 100, "SoundProgramBankFolder"));
    meta.AddClassAttribute(ClassAttr::DragDrop(85));
    meta.AddClassAttribute(ClassAttr::Category(kBankCategory));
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
