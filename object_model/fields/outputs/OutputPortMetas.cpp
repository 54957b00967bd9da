#include "object_model/fields/outputs/OutputPortMetas.h"

#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/folders/TwEmOutputPortFolder.h"
#include "object_model/classes/outputs/TwEmOutputPort.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/cues/CueCreateMenuEntries.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using C = TwEmOutputPort;

constexpr EnumRow kOutputPortTypeRows[] = {
    {0, "Audio", "Audio"},
    {1, "Vibration", "Vibration"},
};
constexpr EnumRow kFallbackRows[] = {
    {0, "NoPlayback", "No Playback"},
    {1, "FallbackToMainOutput", "Fallback to Main Output"},
    {2, "FallbackToDedicatedOutput", "Fallback to Dedicated Output"},
};
// Names of the reserved ports: most are product names shown as they are.
constexpr EnumRow kReservedNameTypeRows[] = {
    {0, "None"},
    {1, "Ambisonics", "Ambisonics", kUntranslated},
    {2, "7_1_4", "7.1.4", kUntranslated},
    {3, "ObjectBasedAudio", "Object-Based Audio", kUntranslated},
    {4, "PassThrough", "Pass Through"},
    {5, "Kestrune"},
};

constexpr const char* kFallbackTip =
    "In OBA playback, set the behavior for fallback when the environment is not ready for OBA playback or "
    "when the pronunciation limit is reached.\nNo playback\nFallback playback on main output\nFallback "
    "playback on dedicated outputs";
constexpr const char* kDefaultMixerTip =
    "Mixer used for playback via output port.\nIf a Default Mixer is specified, playback via the output port "
    "is processed by the specified mixer for mixing.\n*Due to preview limitations in VYR Tonweave, it is not "
    "possible to set up the same mixer as the preview mixer.\n The setup requires at least two mixers in the "
    "project.";

}  // namespace

void RegisterMetaTwEmOutputPort() {
    auto meta = BeginEmClassMeta<C>("TwEmOutputPort");
    const MetaContext& context = meta.Context();
    RegisterClassEnum<C::OutputPortType>(kOutputPortTypeRows, context);
    RegisterClassEnum<C::Fallback>(kFallbackRows, context);
    RegisterClassEnum<C::ReservedNameType>(kReservedNameTypeRows, context);

    meta.AddField(Stored<&C::GetOutputPortType, &C::SetOutputPortType>(
        meta, "OutputPortType",
        {InspectorCategory::Build, 102, 120, Preset::Enum, "Type",
         "Handle the waveform of the track as audio or as vibration."}));
    meta.AddField(Stored<&C::GetOutputPortEnableMonauralMix, &C::SetOutputPortEnableMonauralMix>(
        meta, "OutputPortEnableMonauralMix",
        {InspectorCategory::Build, 103, 120, Preset::EnableDisable, "Enable Monaural Mix",
         "Handle this setting as Monaural Mix"}));
    meta.AddField(Stored<&C::GetUseDedicatedMixer, &C::SetUseDedicatedMixer>(
        meta, "UseDedicatedMixer",
        {InspectorCategory::Build, 104, 120, Preset::EnableDisable, "Use Dedicated Mixer",
         "When enabled, outputs from the dedicated mixer (Oskel Rack)."}));
    {
        // Not offered in the property view (preset None); its texts are kept as they stand.
        auto attrs = meta.Attrs().Category(InspectorCategory::Build).Take();
        attrs.push_back(new TwAttributes::TwFieldDisplayAttribute(
            105, 120, Preset::None, QStringLiteral("Prioritize platform-assisted playback"),
            QStringLiteral(
                "If hardware playback is supported by the platform, playback is hardware-capable.")));
        meta.AddField(Row<&C::GetEnablePrioritizePlatformFeatures, &C::SetEnablePrioritizePlatformFeatures>(
            "EnablePrioritizePlatformFeatures", kStored, std::move(attrs)));
    }
    meta.AddField(Stored<&C::GetFallback, &C::SetFallback>(
        meta, "Fallback",
        {InspectorCategory::Build, 106, 120, Preset::Enum, "Behavior at fallback", kFallbackTip}));
    meta.AddField(Stored<&ITwEmDefaultDspSetting::GetDefaultMixer, &ITwEmDefaultDspSetting::SetDefaultMixer>(
        meta, "DefaultMixer",
        {InspectorCategory::Build, 107, 100, Preset::DspSetting, "Default Mixer", kDefaultMixerTip}));

    meta.AddBase(TwEmBase::StaticType());
    meta.AddBase(ITwEmDefaultDspSetting::StaticType());

    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 6, 100, "OutputPort"));
    meta.AddClassAttribute(ClassAttr::DragDrop(75));
    meta.AddClassAttribute(ClassAttr::ListDisplay({C::StaticType()}));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmCueSynthTrack::StaticType(), false, {"OutputPort"}, 3, 0));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::Build));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(3));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(6));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(3));
    meta.Register();
}

void RegisterMetaTwEmOutputPortFolder() {
    auto meta = BeginEmClassMeta<TwEmOutputPortFolder>("TwEmOutputPortFolder");
    meta.AddBase(TwEmBaseFolder::StaticType());
    meta.AddBase(TwEmBase::StaticType());
    AddShownClassAttributes(meta, "OutputPorts", 5, "OutputPorts", 76);
    meta.AddClassAttribute(ClassAttr::ListDisplay({C::StaticType()}));
    meta.AddClassAttribute(CreateMenu::Entry(meta, C::StaticType(), "Create OutputPort..."));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
