#include "object_model/fields/voices/VoiceLimitAndPoolMetas.h"

#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/cues/TwEmCueSynthWaveform.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/voices/TwEmVoiceLimitGroup.h"
#include "object_model/classes/voices/TwEmVoicePool.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using namespace TwAttributes;

namespace {

// The four preview-update attributes of one mode each, in the order create, delete, move, change.
void AddPreviewModes(ClassMetaBuilder& meta, int32_t create, int32_t remove, int32_t move, int32_t change) {
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(create));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(remove));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(move));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(change));
}

// The editor of a whole number between minimum and maximum; the number display preset (24) is not a
// preset, so this attribute decides the editor.
Attribute* WholeNumberEditor(double maximum, double minimum) {
    return new TwFieldEditorAttribute("{0}", true, maximum, minimum, 1.0, 0, false);
}

constexpr Preset kNumberDisplay = static_cast<Preset>(24);

}  // namespace

void RegisterMetaTwEmVoiceLimitGroup() {
    using C = TwEmVoiceLimitGroup;
    auto meta = BeginEmClassMeta<C>("TwEmVoiceLimitGroup");
    // Always written: a group's limit is part of what it means even at its default of one voice.
    meta.AddField(Stored<&C::GetVoiceLimitNum, &C::SetVoiceLimitNum>(
        meta, "VoiceLimitNum",
        {InspectorCategory::Priority, 2, 90, Preset::Int_1_255, "Voice Limits", "Voice Limits (1 - 255)"},
        kStoredAlways));
    AddBases(meta, {TwEmBase::StaticType()});
    AddShownClassAttributes(meta, "VoiceLimitGroup", 78, "VoiceLimitGroup", 8);
    meta.AddClassAttribute(ClassAttr::ListDisplay({C::StaticType()}));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmCueSynthWaveform::StaticType(), false, {"VoiceLimitGroup"}, 3, 0));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::Priority));
    AddPreviewModes(meta, 1, 1, 1, 1);
    meta.Register();
}

void RegisterMetaTwEmVoiceLimitGroupFolder() {
    auto meta = BeginEmClassMeta<TwEmVoiceLimitGroupFolder>("TwEmVoiceLimitGroupFolder");
    AddBases(meta, {TwEmBaseFolder::StaticType(), TwEmBase::StaticType()});
    AddShownClassAttributes(meta, "VoiceLimitGroups", 77, "VoiceLimitGroups", 7);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmVoiceLimitGroup::StaticType()}));
    meta.AddClassAttribute(TwCreateAttribute::Plain(
        TwEmVoiceLimitGroup::StaticType(), meta.Context().Tr("Create VoiceLimitGroup"), 1, true, true));
    meta.Register();
}

void RegisterMetaTwEmVoicePool() {
    using C = TwEmVoicePool;
    using Codec = C::VoicePoolCodecType;
    using Stream = C::VoicePoolStreamType;
    auto meta = BeginEmClassMetaPlainContext<C>();
    // Only "Klq" ends with a display text and is offered; the other codecs are still read and written
    // by key. "Klq" is a product name and stays untranslated.
    RegisterEnumType<Codec>({
        MakeEnumMember(Codec::Standard, "Standard",
                       {meta.DisplayText("Standard"), new TwEnumDisplayAttribute(0)}),
        MakeEnumMember(Codec::Zqv, "Zqv"),
        MakeEnumMember(Codec::Klq, "Klq", {ClassAttr::FixedText("Klq")}),
        MakeEnumMember(Codec::Wave, "Wave"),
    });
    RegisterClassEnum<Stream>(
        meta,
        {{0, "Memory", "Memory"}, {1, "MemoryAndStream", "Memory And Stream"}, {2, "Stream", "Stream"}});
    const auto enumRow = [&meta](int32_t order, const char* name,
                                 const char* tip) -> std::vector<Attribute*> {
        return meta.Attrs()
            .Category(InspectorCategory::VoicePool)
            .Display(order, 120, Preset::Enum, name, tip);
    };
    const auto numberRow = [&meta](int32_t order, const char* name, const char* tip, double maximum,
                                   double minimum) -> std::vector<Attribute*> {
        return meta.Attrs()
            .Category(InspectorCategory::VoicePool)
            .Display(order, 120, kNumberDisplay, name, tip)
            .With(WholeNumberEditor(maximum, minimum));
    };
    meta.AddField(Row<&C::GetVoicePoolCodecType, &C::SetVoicePoolCodecType>(
        "VoicePoolCodecType", kStored, enumRow(10, "Codec Type", "The codec handled by the Voice Pool.")));
    meta.AddField(Row<&C::GetVoicePoolStreamType, &C::SetVoicePoolStreamType>(
        "VoicePoolStreamType", kStored,
        enumRow(20, "Streaming Type", "The streaming type of the Voice Pool.")));
    meta.AddField(Row<&C::GetNumVoices, &C::SetNumVoices>(
        "NumVoices", kStored,
        numberRow(30, "Voices",
                  "The number of playback voices handled by the Voice Pool.When the number of voices is "
                  "exceeded, voice limit processing is performed, and the voices with lower priority are "
                  "erased.",
                  10000.0, 1.0)));
    meta.AddField(Row<&C::GetMinChannels, &C::SetMinChannels>(
        "MinChannels", kStored,
        numberRow(40, "Min Channels", "The minimum number of channels for voices handled by the Voice Pool.",
                  64.0, 1.0)));
    meta.AddField(Row<&C::GetMaxChannels, &C::SetMaxChannels>(
        "MaxChannels", kStored,
        numberRow(50, "Max Channels", "The maximum number of voice channels handled by the Voice Pool.", 64.0,
                  1.0)));
    meta.AddField(Row<&C::GetMaxSamplingRate, &C::SetMaxSamplingRate>(
        "MaxSamplingRate", kStored,
        numberRow(60, "Max Sampling Rate", "The maximum sampling frequency the Voice Pool can handle.",
                  192000.0, 4000.0)));
    AddBases(meta, {TwEmBase::StaticType()});
    AddShownClassAttributes(meta, "Voice Pool", 216, "Voice Pool", 92);
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::VoicePool));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(3));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(1));
    meta.Register();
}

void RegisterMetaTwEmVoicePoolFolder() {
    auto meta = BeginEmClassMeta<TwEmVoicePoolFolder>("TwEmVoicePoolFolder");
    AddBases(meta, {TwEmBaseFolder::StaticType(), TwEmBase::StaticType()});
    AddShownClassAttributes(meta, "Voice Pool", 215, "VoicePoolFolder", 92);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmVoicePool::StaticType()}));
    meta.AddClassAttribute(TwCreateAttribute::Plain(TwEmVoicePool::StaticType(),
                                                    meta.Context().Tr("Create Voice Pool"), 1, true, true));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
