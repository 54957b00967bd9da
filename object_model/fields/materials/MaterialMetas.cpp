#include "object_model/fields/materials/MaterialMetas.h"

#include <QString>

#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/base/ITwEmFolder.h"
#include "object_model/classes/base/ITwEmVersionControl.h"
#include "object_model/classes/folders/MaterialFolders.h"
#include "object_model/classes/generators/TwEmCueSynthSoundGenerator.h"
#include "object_model/classes/generators/TwEmMaterialSoundGenerator.h"
#include "object_model/classes/project/TwEmMaterialInfoFile.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/common/FileInfoFieldRows.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using TwAttributes::TwFieldDisplayAttribute;

void RegisterMetaTwEmMaterial() {
    auto meta = BeginEmClassMeta<TwEmMaterial>("TwEmMaterial");
    AddBases(meta, {TwEmWaveformEncodeParam::StaticType(), TwEmWaveformEncodeParamCommon::StaticType(),
                    TwEmBase::StaticType(), ITwEmTom::StaticType()});
    meta.Register();
}

void RegisterMetaTwEmMaterialInfoFile() {
    using C = TwEmMaterialInfoFile;
    auto meta = BeginEmClassMeta<C>("TwEmMaterialInfoFile");
    AddFileVersionFields(meta);
    // Written even while empty: a file always says where it and its materials are.
    meta.AddField(Row<&C::GetMaterialInfoPath, &C::SetMaterialInfoPath>("MaterialInfoPath", kStoredAlways));
    // The absolute paths are set by loading and relinking, never through the registry or from a file.
    meta.AddField(ShownReadOnly<&C::GetMaterialInfoPathAbsolutePath>(
        meta, "MaterialInfoPathAbsolutePath",
        {InspectorCategory::Information, 10, 200, Preset::PopOnly, "Absolute MaterialInfoFile Path",
         "MaterialInfoFile absolute path on local"}));
    meta.AddField(Stored<&C::GetMaterialRootPath, &C::SetMaterialRootPath>(
        meta, "MaterialRootPath",
        {InspectorCategory::Information, 803, 200, Preset::DirPath, "Material Root Folder",
         "Material Root Folder Path (specify an absolute path or a relative path from the Material "
         "Info file)"},
        kStoredAlways));
    meta.AddField(ShownReadOnly<&C::GetMaterialRootAbsolutePath>(
        meta, "MaterialRootAbsolutePath",
        {InspectorCategory::Information, 804, 200, Preset::PopOnly, "Material Root Folder Absolute Path",
         "The absolute path to the Material Root folder"}));
    AddEditedFlagField(meta);
    AddVersionControlPathField(meta);
    // View state: the per-user settings file keeps these lists, the project file does not.
    meta.AddField(Row<&C::GetTreeSortTypeMulti, &C::SetTreeSortTypeMulti>("TreeSortTypeMulti", kUnstored));
    meta.AddField(Row<&C::GetTreeSortOrderMulti, &C::SetTreeSortOrderMulti>("TreeSortOrderMulti", kUnstored));
    AddBases(meta, {TwEmBase::StaticType(), ITwEmVersionControl::StaticType(), ITwEmFileInfo::StaticType()});
    AddShownClassAttributes(meta, "MaterialInfoFile", 177, "MaterialInfoFile", 54);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmWaveformFolder::StaticType()}));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::Information));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(3));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(0));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(6));
    meta.Register();
}

void RegisterMetaTwEmMaterialInfoFolder() {
    auto meta = BeginEmClassMeta<TwEmMaterialInfoFolder>("TwEmMaterialInfoFolder");
    AddBases(meta, {TwEmBaseFolder::StaticType(), TwEmBase::StaticType(), ITwEmFolder::StaticType()});
    AddShownClassAttributes(meta, "MaterialInfoFolder", 173, "MaterialInfoFolder", 70);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmMaterialInfoFile::StaticType()}));
    meta.Register();
}

void RegisterMetaTwEmMaterialSoundGenerator() {
    using C = TwEmMaterialSoundGenerator;
    using P = TwEmWaveformEncodeParamCommon;
    using W = TwEmWaveformEncodeParam;
    auto meta = BeginEmClassMeta<C>("TwEmMaterialSoundGenerator");
    meta.AddField(Row<&C::GetEnabled, &C::SetEnabled>("Enabled", kStoredAlways));
    // Read from and written to the first oscillator child, which stores them itself.
    meta.AddField(Stored<&C::GetWave, &C::SetWave>(
        meta, "Wave", {InspectorCategory::Oscillator, 100, 80, Preset::Enum, "Wave", "Base Wave"},
        kUnstoredOmitAtDefault));
    meta.AddField(Stored<&C::GetFrequency, &C::SetFrequency>(
        meta, "Frequency",
        {InspectorCategory::Oscillator, 100, 80, Preset::Rate_Osc_20_12000, "Frequency(Hz)", ""},
        kUnstoredOmitAtDefault));
    // Registered over the encode-parameter classes' stored entries of the same keys.
    meta.AddField(Hidden<&P::GetStreamType, &P::SetStreamType>("StreamType", kUnstoredOmitAtDefault));
    meta.AddField(Hidden<&P::GetEncodeType, &P::SetEncodeType>("EncodeType", kUnstoredOmitAtDefault));
    meta.AddField(Hidden<&P::GetKlqQuality, &P::SetKlqQuality>("KlqQuality", kUnstoredOmitAtDefault));
    meta.AddField(
        Hidden<&P::GetInputChannelType, &P::SetInputChannelType>("InputChannelType", kUnstoredOmitAtDefault));
    meta.AddField(
        Hidden<&P::GetLoopInterpretation, &P::SetLoopInterpretation>("LoopInterpretation", kUnstored));
    meta.AddField(Hidden<&P::GetBatchConvertEnableFlag, &P::SetBatchConvertEnableFlag>(
        "BatchConvertEnableFlag", kUnstoredOmitAtDefault));
    meta.AddField(
        Hidden<&P::GetBatchConvertFile, &P::SetBatchConvertFile>("BatchConvertFile", kUnstoredOmitAtDefault));
    meta.AddField(Hidden<&P::GetPrefetchTime, &P::SetPrefetchTime>("PrefetchTime", kUnstoredOmitAtDefault));
    meta.AddField(Hidden<&W::GetKlqCutOffFrequency, &W::SetKlqCutOffFrequency>("KlqCutOffFrequency",
                                                                               kUnstoredOmitAtDefault));
    meta.AddField(
        Hidden<&W::GetResamplingRate, &W::SetResamplingRate>("ResamplingRate", kUnstoredOmitAtDefault));
    meta.AddField(
        Hidden<&W::GetReloopEnableFlag, &W::SetReloopEnableFlag>("ReloopEnableFlag", kUnstoredOmitAtDefault));
    meta.AddField(Hidden<&W::GetReloopType, &W::SetReloopType>("ReloopType", kUnstoredOmitAtDefault));
    meta.AddField(Hidden<&W::GetReloopStart, &W::SetReloopStart>("ReloopStart", kUnstoredOmitAtDefault));
    meta.AddField(Hidden<&W::GetReloopEnd, &W::SetReloopEnd>("ReloopEnd", kUnstoredOmitAtDefault));
    // The generator answers its own duration member (0), not end minus start.
    meta.AddField(Reflection::make_accessor_field_getter<&W::GetReloopDuration>("ReloopDuration", HiddenDisplay()));
    meta.AddField(Hidden<&W::GetEncodeVolume, &W::SetEncodeVolume>("EncodeVolume", kUnstoredOmitAtDefault));
    AddBases(meta, {TwEmMaterial::StaticType(), W::StaticType(), P::StaticType(), TwEmBase::StaticType(),
                    ITwEmTom::StaticType()});
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 178, 100, "Material SoundGenerator"));
    meta.AddClassAttribute(ClassAttr::DragDrop(73));
    meta.AddClassAttribute(ClassAttr::ListDisplay({C::StaticType()}));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmCueSynthSoundGenerator::StaticType(), false, {"LinkMaterial"}, 2, 0));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::Oscillator));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
