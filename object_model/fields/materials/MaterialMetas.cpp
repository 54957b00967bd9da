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
#include "object_model/fields/common/FileInfoFieldRows.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using TwAttributes::TwFieldDisplayAttribute;

namespace {

constexpr int32_t kOscillatorCategory = 52;
constexpr int32_t kInformationCategory = 113;

// Preset 0 keeps a field out of the property view; the empty texts are not translated.
std::vector<Attribute*> Hidden() {
    return {new TwFieldDisplayAttribute(0, 0, 0, QString(), QString())};
}

// An encode parameter of a sound generator: hidden and never stored, since the generator's oscillator
// decides what is encoded.
template <auto Getter, auto Setter>
void AddHiddenEncodeParameter(ClassMetaBuilder& meta, const char* key, bool omitIfDefault = true) {
    meta.AddField(make_accessor_field<Getter, Setter>(key, false, omitIfDefault, Hidden()));
}

}  // namespace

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
    meta.AddField(
        make_accessor_field<&C::GetMaterialInfoPath, &C::SetMaterialInfoPath>("MaterialInfoPath", true, {}));
    // The absolute paths are set by loading and relinking, never through the registry or from a file.
    meta.AddField(make_accessor_field_getter<&C::GetMaterialInfoPathAbsolutePath>(
        "MaterialInfoPathAbsolutePath", meta.Attrs()
                                            .Category(kInformationCategory)
                                            .Display(10, 200, 3, "Absolute MaterialInfoFile Path",
                                                     "MaterialInfoFile absolute path on local")));
    meta.AddField(make_accessor_field<&C::GetMaterialRootPath, &C::SetMaterialRootPath>(
        "MaterialRootPath", true,
        meta.Attrs()
            .Category(kInformationCategory)
            .Display(
                803, 200, 117, "Material Root Folder",
                "Material Root Folder Path (specify an absolute path or a relative path from the Material "
                "Info file)")));
    meta.AddField(make_accessor_field_getter<&C::GetMaterialRootAbsolutePath>(
        "MaterialRootAbsolutePath", meta.Attrs()
                                        .Category(kInformationCategory)
                                        .Display(804, 200, 3, "Material Root Folder Absolute Path",
                                                 "The absolute path to the Material Root folder")));
    AddEditedFlagField(meta);
    AddVersionControlPathField(meta);
    // View state: the per-user settings file keeps these lists, the project file does not.
    meta.AddField(make_accessor_field<&C::GetTreeSortTypeMulti, &C::SetTreeSortTypeMulti>("TreeSortTypeMulti",
                                                                                          false, {}));
    meta.AddField(make_accessor_field<&C::GetTreeSortOrderMulti, &C::SetTreeSortOrderMulti>(
        "TreeSortOrderMulti", false, {}));
    AddBases(meta, {TwEmBase::StaticType(), ITwEmVersionControl::StaticType(), ITwEmFileInfo::StaticType()});
    AddShownClassAttributes(meta, "MaterialInfoFile", 177, "MaterialInfoFile", 54);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmWaveformFolder::StaticType()}));
    meta.AddClassAttribute(ClassAttr::Category(kInformationCategory));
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
    meta.AddField(make_accessor_field<&C::GetEnabled, &C::SetEnabled>("Enabled", true, {}));
    // Read from and written to the first oscillator child, which stores them itself.
    meta.AddField(make_accessor_field<&C::GetWave, &C::SetWave>(
        "Wave", false, true,
        meta.Attrs().Category(kOscillatorCategory).Display(100, 80, 15, "Wave", "Base Wave")));
    meta.AddField(make_accessor_field<&C::GetFrequency, &C::SetFrequency>(
        "Frequency", false, true,
        meta.Attrs().Category(kOscillatorCategory).Display(100, 80, 97, "Frequency(Hz)", "")));
    // Registered over the encode-parameter classes' stored entries of the same keys.
    AddHiddenEncodeParameter<&P::GetStreamType, &P::SetStreamType>(meta, "StreamType");
    AddHiddenEncodeParameter<&P::GetEncodeType, &P::SetEncodeType>(meta, "EncodeType");
    AddHiddenEncodeParameter<&P::GetKlqQuality, &P::SetKlqQuality>(meta, "KlqQuality");
    AddHiddenEncodeParameter<&P::GetInputChannelType, &P::SetInputChannelType>(meta, "InputChannelType");
    AddHiddenEncodeParameter<&P::GetLoopInterpretation, &P::SetLoopInterpretation>(meta, "LoopInterpretation",
                                                                                   false);
    AddHiddenEncodeParameter<&P::GetBatchConvertEnableFlag, &P::SetBatchConvertEnableFlag>(
        meta, "BatchConvertEnableFlag");
    AddHiddenEncodeParameter<&P::GetBatchConvertFile, &P::SetBatchConvertFile>(meta, "BatchConvertFile");
    AddHiddenEncodeParameter<&P::GetPrefetchTime, &P::SetPrefetchTime>(meta, "PrefetchTime");
    AddHiddenEncodeParameter<&W::GetKlqCutOffFrequency, &W::SetKlqCutOffFrequency>(meta,
                                                                                   "KlqCutOffFrequency");
    AddHiddenEncodeParameter<&W::GetResamplingRate, &W::SetResamplingRate>(meta, "ResamplingRate");
    AddHiddenEncodeParameter<&W::GetReloopEnableFlag, &W::SetReloopEnableFlag>(meta, "ReloopEnableFlag");
    AddHiddenEncodeParameter<&W::GetReloopType, &W::SetReloopType>(meta, "ReloopType");
    AddHiddenEncodeParameter<&W::GetReloopStart, &W::SetReloopStart>(meta, "ReloopStart");
    AddHiddenEncodeParameter<&W::GetReloopEnd, &W::SetReloopEnd>(meta, "ReloopEnd");
    // The generator answers its own duration member (0), not end minus start.
    meta.AddField(make_accessor_field_getter<&W::GetReloopDuration>("ReloopDuration", Hidden()));
    AddHiddenEncodeParameter<&W::GetEncodeVolume, &W::SetEncodeVolume>(meta, "EncodeVolume");
    AddBases(meta, {TwEmMaterial::StaticType(), W::StaticType(), P::StaticType(), TwEmBase::StaticType(),
                    ITwEmTom::StaticType()});
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 178, 100, "Material SoundGenerator"));
    meta.AddClassAttribute(ClassAttr::DragDrop(73));
    meta.AddClassAttribute(ClassAttr::ListDisplay({C::StaticType()}));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmCueSynthSoundGenerator::StaticType(), false, {"LinkMaterial"}, 2, 0));
    meta.AddClassAttribute(ClassAttr::Category(kOscillatorCategory));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
