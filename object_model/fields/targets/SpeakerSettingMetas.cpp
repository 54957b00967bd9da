#include "object_model/fields/targets/SpeakerSettingMetas.h"

#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/targets/TwEmSpeakerSetting.h"
#include "object_model/classes/targets/TwEmTargetConfigBase.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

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

}  // namespace

void RegisterMetaTwEmSpeakerSetting() {
    auto meta = BeginEmClassMeta<C>("TwEmSpeakerSetting");
    RegisterClassEnum<C::SpeakerMapping>(kSpeakerMappingRows, meta.Context());
    meta.AddField(Bare<&C::GetSpeakerMapping, &C::SetSpeakerMapping>("SpeakerMapping", kStored));
    // The list itself is never stored: files hold its text form, which the setter parses back.
    meta.AddField(Bare<&C::GetSpeakerAngles, &C::SetSpeakerAngles>("SpeakerAngles", kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetSpeakerAnglesStr, &C::SetSpeakerAnglesStr>("SpeakerAnglesStr", kStored));
    meta.AddField(Bare<&C::GetOutputChannels, &C::SetOutputChannels>("OutputChannels", kStored));
    meta.AddField(Bare<&C::GetIncludeCenterInSurroundPan, &C::SetIncludeCenterInSurroundPan>(
        "IncludeCenterInSurroundPan", kStored));
    meta.AddField(Bare<&C::GetHeadphoneMode, &C::SetHeadphoneMode>("HeadphoneMode", kStored));
    meta.AddField(Bare<&C::GetEnableBinauralizer, &C::SetEnableBinauralizer>("EnableBinauralizer", kStored));
    meta.AddField(Bare<&C::GetEnableSpatialAudio, &C::SetEnableSpatialAudio>("EnableSpatialAudio", kStored));
    meta.AddField(Bare<&C::GetSpatializerType, &C::SetSpatializerType>("SpatializerType", kStored));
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
