#include <gtest/gtest.h>

#include <memory>

#include "object_model/classes/parameters/TwEmParamBase.h"

using namespace Vyrco::Pelago;

namespace {

using ParamType = TwEmParamBase::ParamType;
using RendererType = TwEmParamSoundRendererBase::RendererType;

struct KindRow {
    const char* name;
    Pelago2Object* (*create)();
    ParamType kind;
    bool enabled;
};

template <class T>
KindRow Kind(const char* name, ParamType kind, bool enabled) {
    return KindRow{name, &T::Create, kind, enabled};
}

class ParamKindTest : public ::testing::TestWithParam<KindRow> {};

TEST_P(ParamKindTest, ConstructorFixesTheKindAndEnableFlag) {
    std::unique_ptr<Pelago2Object> object(GetParam().create());
    auto* param = dynamic_cast<TwEmParamBase*>(object.get());
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->GetParamType(), GetParam().kind);
    EXPECT_EQ(param->GetParamEnableFlag(), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, ParamKindTest,
    ::testing::Values(
        Kind<TwEmParamBase>("Base", ParamType::None, false), Kind<TwEmParam>("Param", ParamType::None, false),
        Kind<TwEmParamPlayerFader>("PlayerFader", ParamType::PlayerFader, true),
        Kind<TwEmParamOutputOskelRackNum>("RackNum", ParamType::OutputOskelRackId, false),
        Kind<TwEmParamSoundRendererBase>("RendererBase", ParamType::None, false),
        Kind<TwEmParamSoundRenderer>("Renderer", ParamType::ObjectBasedAudioSoundRendererType, false),
        Kind<TwEmParamNativeSoundRenderer>("Native", ParamType::NativeSoundRendererType, false)),
    [](const ::testing::TestParamInfo<KindRow>& info) { return std::string(info.param.name); });

TEST(TwEmParamBaseTest, ValueDefaults) {
    EXPECT_EQ(TwEmParam().GetParamValue(), 1.0f);
    EXPECT_TRUE(TwEmParamPlayerFader().GetFaderStatue());
    EXPECT_EQ(TwEmParamOutputOskelRackNum().GetRackId(), 0);
    EXPECT_EQ(TwEmParamSoundRenderer().GetSoundRenderType(), RendererType::OSKEL);
    EXPECT_EQ(TwEmParamNativeSoundRenderer().GetSoundRenderType(), RendererType::OSKEL);
}

TEST(TwEmParamBaseTest, CloneKeepsAChangedKind) {
    TwEmParamPlayerFader fader;
    fader.SetParamType(ParamType::FrontBypass);
    std::unique_ptr<Pelago2Object> clone(fader.CreateCopy());
    EXPECT_EQ(static_cast<TwEmParamPlayerFader*>(clone.get())->GetParamType(), ParamType::FrontBypass);

    TwEmParamPlayerFader target;
    ASSERT_TRUE(target.CopyValuesFrom(&fader));
    EXPECT_EQ(target.GetParamType(), ParamType::FrontBypass);
}

TEST(TwEmParamBaseTest, RendererClassesRefuseEachOthersValues) {
    TwEmParamSoundRenderer renderer;
    renderer.SetSoundRenderType(RendererType::Native);
    TwEmParamNativeSoundRenderer native;
    EXPECT_FALSE(native.CopyValuesFrom(&renderer));
    EXPECT_EQ(native.GetSoundRenderType(), RendererType::OSKEL);
}

}  // namespace
