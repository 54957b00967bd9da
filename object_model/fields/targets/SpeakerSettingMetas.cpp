#include "object_model/fields/targets/SpeakerSettingMetas.h"

#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/targets/TwEmSpeakerSetting.h"
#include "object_model/classes/targets/TwEmTargetConfigBase.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

using C = TwEmSpeakerSetting;

// The 7.1.4.4 layout is known to files but not offered for new settings.
constexpr EnumRow kSpeakerMappingRows[] = {
    {0, "FiveDotOne", "5.1 Channel"},
    {1, "SevenDotOne", "7.1 Channel"},
    {2, "FiveDotOneDotTwo", "5.1.2 Channel"},
    {3, "SevenDotOneDotFour", "7.1.4 Channel"},
    {4, "_7_1_4_4", "7.1.4.4 Channel", kHidden},
};

// Every field of a speaker setting is omitted while it equals the default and carries no attribute.
template <auto Getter, auto Setter>
Field Plain(const char* key, bool stored = true) {
    return make_accessor_field<Getter, Setter>(key, stored, true, {});
}

}  // namespace

void RegisterMetaTwEmSpeakerSetting() {
    auto meta = BeginEmClassMeta<C>("TwEmSpeakerSetting");
    RegisterClassEnum<C::SpeakerMapping>(kSpeakerMappingRows, meta.Context());
    meta.AddField(Plain<&C::GetSpeakerMapping, &C::SetSpeakerMapping>("SpeakerMapping"));
    // The list itself is never stored: files hold its text form, which the setter parses back.
    meta.AddField(Plain<&C::GetSpeakerAngles, &C::SetSpeakerAngles>("SpeakerAngles", false));
    meta.AddField(Plain<&C::GetSpeakerAnglesStr, &C::SetSpeakerAnglesStr>("SpeakerAnglesStr"));
    meta.AddField(Plain<&C::GetOutputChannels, &C::SetOutputChannels>("OutputChannels"));
    meta.AddField(Plain<&C::GetIncludeCenterInSurroundPan, &C::SetIncludeCenterInSurroundPan>(
        "IncludeCenterInSurroundPan"));
    meta.AddField(Plain<&C::GetHeadphoneMode, &C::SetHeadphoneMode>("HeadphoneMode"));
    meta.AddField(Plain<&C::GetEnableBinauralizer, &C::SetEnableBinauralizer>("EnableBinauralizer"));
    meta.AddField(Plain<&C::GetEnableSpatialAudio, &C::SetEnableSpatialAudio>("EnableSpatialAudio"));
    meta.AddField(Plain<&C::GetSpatializerType, &C::SetSpatializerType>("SpatializerType"));
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 33, 100, "SpeakerSetting"));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(1, TwEmTargetConfigBase::StaticType(), true, {"SpeakerSetting"}, 0, 1));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(9));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(9));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(1));
    meta.Register();
}

void RegisterMetaTwEmSpeakerSettingFolder() {
    auto meta = BeginEmClassMeta<TwEmSpeakerSettingFolder>("TwEmSpeakerSettingFolder");
    meta.AddBase(TwEmBaseFolder::StaticType());
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(meta.DisplayText("SpeakerSettings"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 32, 100, "SpeakerSettings"));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
