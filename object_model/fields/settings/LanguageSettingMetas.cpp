#include "object_model/fields/settings/LanguageSettingMetas.h"

#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/folders/TwEmLanguageSettingFolder.h"
#include "object_model/classes/settings/TwEmLanguageSetting.h"
#include "object_model/classes/settings/TwEmUserSettings.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using TwAttributes::TwCreateAttribute;
using TwAttributes::TwFieldEditorAttribute;

namespace {

// One stored text field of a language setting, omitted while empty.
template <auto Getter, auto Setter>
void AddTextField(ClassMetaBuilder& meta, const char* key, int32_t order, int32_t width, const char* name,
                  const char* toolTip, Attribute* editor = nullptr) {
    FieldAttributes attributes = meta.Attrs();
    attributes.Category(InspectorCategory::Build).Display(order, width, Preset::String_C, name, toolTip);
    if (editor != nullptr) {
        attributes.With(editor);
    }
    meta.AddField(Row<Getter, Setter>(key, kStored, attributes.Take()));
}

}  // namespace

void RegisterMetaTwEmLanguageSetting() {
    using C = TwEmLanguageSetting;
    auto meta = BeginEmClassMeta<C>("TwEmLanguageSetting");
    // Files keep the key "ReplaceFolderName"; the accessors and the view call it the reference folder.
    AddTextField<&C::GetReferenceFolderName, &C::SetReferenceFolderName>(
        meta, "ReplaceFolderName", 101, 120, "Reference Folder Name",
        "The folder name of refer to material by Language settings (example: en)\nreplaced with the same "
        "name of the material in this folder. If you use a prefix or suffix to replace the material of the "
        "name that granted respectively.");
    AddTextField<&C::GetOutputFolderName, &C::SetOutputFolderName>(
        meta, "OutputFolderName", 102, 120, "Output Folder Name",
        "Output Folder Name of Language Build. (example: en) \nQDP and QSK will be output to the build root "
        "If you blank.");
    meta.AddField(Row<&C::GetReplaceLanguage, &C::SetReplaceLanguage>(
        "ReplaceLanguage", kStored,
        meta.Attrs()
            .Category(InspectorCategory::Build)
            .Display(
                103, 120, Preset::LanguageSetting, "Replace Language Name",
                "Replace the waveform of the language that you specify here if the language file is not "
                "found.\n(For example, if you want to build and to compensate for the development middle "
                "version in a different language.)")
            .With(new TwFieldEditorAttribute(TwFieldEditorAttribute::EditType::ObjectReference, false))));
    AddTextField<&C::GetPrefix, &C::SetPrefix>(
        meta, "Prefix", 104, 110, "Prefix",
        "Specifies the prefix  characters (example: en_)\nlocalized for management folder "
        "VyrLanguages/(Reference Folder Name)/en_(Common File Name)");
    AddTextField<&C::GetSuffix, &C::SetSuffix>(
        meta, "Suffix", 105, 110, "Suffix",
        "Specifies the Suffix  characters (example: _en)\nlocalized for management folder "
        "VyrLanguages/(Reference Folder Name)/(Common File Name)_en");
    // Several suffixes in one text, separated by blanks; edited with the multi-entry text editor.
    AddTextField<&C::GetIgnoredSuffix, &C::SetIgnoredSuffix>(
        meta, "IgnoredSuffix", 106, 120, "Ignored Suffix",
        "Specifies the Ignored Suffix characters (example: _male[space]_female)\nlocalized for management "
        "folder VyrLanguages/(Reference Folder Name)/(Common File Name)_male",
        new TwFieldEditorAttribute(static_cast<TwFieldEditorAttribute::EditType>(2), "", true, false));
    AddTextField<&C::GetOutputPrefix, &C::SetOutputPrefix>(
        meta, "OutputPrefix", 110, 130, "Prefix of Output File Name",
        "Specifies the Prefix characters of Output File Name when Language Build(example: en_)\n/(Output "
        "Folder Name)/en_(CueSheet Name)");
    AddTextField<&C::GetOutputSuffix, &C::SetOutputSuffix>(
        meta, "OutputSuffix", 111, 130, "Suffix of Output File Name",
        "Specifies the Suffix characters of Output File Name when Language Build(example: _en)\n/(Output "
        "Folder Name)/(CueSheet Name)_en");
    meta.AddField(Row("LocaleBCP47", &C::GetLocaleBCP47, &C::SetLocaleBCP47, kStored));
    // Chosen per session; never stored.
    meta.AddField(Row<&C::GetDefaultBuildFlag, &C::SetDefaultBuildFlag>("DefaultBuildFlag", kUnstored));
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 35, 100, "LanguageSetting"));
    meta.AddClassAttribute(ClassAttr::DragDrop(68));
    meta.AddClassAttribute(ClassAttr::ListDisplay({C::StaticType()}));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(4, TwEmUserSettings::StaticType(), false, {"CurrentLanguageSetting"}, 4, 1));
    meta.AddClassAttribute(ClassAttr::LinkedField(16, C::StaticType(), false, {"ReplaceLanguage"}, 3, 0));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::Build));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(3));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(6));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(3));
    meta.Register();
}

void RegisterMetaTwEmLanguageSettingFolder() {
    auto meta = BeginEmClassMeta<TwEmLanguageSettingFolder>("TwEmLanguageSettingFolder");
    AddBases(meta, {TwEmBaseFolder::StaticType(), TwEmBase::StaticType()});
    AddShownClassAttributes(meta, "LanguageSettings", 34, "LanguageSettings", 69);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmLanguageSetting::StaticType()}));
    meta.AddClassAttribute(TwCreateAttribute::Plain(
        TwEmLanguageSetting::StaticType(), meta.Context().Tr("Create LanguageSettings..."), 1, true, true));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
