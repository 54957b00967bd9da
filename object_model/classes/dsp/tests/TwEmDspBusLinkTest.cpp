#include <gtest/gtest.h>

#include "object_model/classes/dsp/ITwEmDefaultDspSetting.h"
#include "object_model/classes/dsp/TwEmDspBus.h"
#include "object_model/classes/dsp/TwEmDspBusLink.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"

using namespace Vyrco::Reflection;

namespace {

TEST(TwEmDspBusLinkTest, DefaultsAndLinkedBusNameFollowsTheBus) {
    TwEmDspBusLink link;
    EXPECT_EQ(link.GetBusSendType(), TwEmDspBusLink::enumBusSendType::PostPan);
    EXPECT_EQ(link.GetBusSendLevel(), 1.0f);
    EXPECT_EQ(link.GetLinkedBusName(), "");

    TwEmDspBus bus;
    bus.SetName("Reverb");
    link.SetBusSend(&bus);
    EXPECT_EQ(link.GetLinkedBusName(), "Reverb");
    bus.SetName("Hall");
    EXPECT_EQ(link.GetLinkedBusName(), "Hall");

    TwEmDspBusLink copy;
    ASSERT_TRUE(copy.CopyValuesFrom(&link));
    EXPECT_EQ(copy.GetBusSend(), &bus);
    link.SetBusSend(nullptr);
    EXPECT_EQ(link.GetLinkedBusName(), "");
}

TEST(TwEmDspBusLinkTest, MixerRateAndDefaultMixerInterface) {
    TwEmDspSetting mixer;
    EXPECT_EQ(mixer.GetRate(), 48000);
    mixer.SetRate(44100);
    TwEmDspSetting copy;
    ASSERT_TRUE(copy.CopyValuesFrom(&mixer));
    EXPECT_EQ(copy.GetRate(), 44100);

    struct Holder : TwEmBase, ITwEmDefaultDspSetting {
        const TypeKey& GetTypeKey() const override { return TwEmBase::GetTypeKey(); }
        const char* GetTypeName() const override { return TwEmBase::GetTypeName(); }
    } holder;
    EXPECT_EQ(holder.GetDefaultMixer(), nullptr);
    holder.SetDefaultMixer(&mixer);
    EXPECT_EQ(holder.GetDefaultMixer(), &mixer);
    EXPECT_STREQ(ITwEmDefaultDspSetting::StaticTypeName(), "Vyrco.VyrTonweave.TwCore.ITwEmDefaultDspSetting");
}

}  // namespace
