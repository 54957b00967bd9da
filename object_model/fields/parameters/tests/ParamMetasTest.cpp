#include <gtest/gtest.h>

#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/classes/parameters/TwEmParamBase.h"
#include "object_model/classes/targets/TwEmTargetConfigs.h"
#include "object_model/fields/project/tests/ModelMetaChecks.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using namespace ModelChecks;
using ParamMetasTest = FullMetaFixture;

TEST_F(ParamMetasTest, OwnFieldTablesOfEveryParameterClass) {
    const ExpectedField base[] = {
        {"ParamType", true, false, true, -1, 100, 150, 16, "Param", "Param"},
        {"ParamEnableFlag", true, false, true, -1, 103, 100, 9, "Param Enable Flag", "Param Enable Flag"},
    };
    ExpectOwnFields(TwEmParamBase::StaticType(), base);
    const ExpectedField param[] = {
        {"ParamValue", true, false, true, -1, 101, 100, 35, "Param Value", "Param Value (0.00 - 1.00)"}};
    ExpectOwnFields(TwEmParam::StaticType(), param);
    const ExpectedField fader[] = {{"FaderStatue", true, false, true}};
    ExpectOwnFields(TwEmParamPlayerFader::StaticType(), fader);
    const ExpectedField rack[] = {{"RackId", true, false, true}};
    ExpectOwnFields(TwEmParamOutputOskelRackNum::StaticType(), rack);
    const ExpectedField renderer[] = {{"SoundRenderType", true, true, true}};
    ExpectOwnFields(TwEmParamSoundRendererBase::StaticType(), renderer);
    ExpectOwnFields(TwEmParamSoundRenderer::StaticType(), renderer);
    ExpectOwnFields(TwEmParamNativeSoundRenderer::StaticType(), renderer);
    ExpectOwnFields(TwEmParamPallet::StaticType(), std::span<const ExpectedField>());
}

struct WrittenCase {
    const char* className;
    Pelago2Object* (*create)();
    std::vector<const char*> written;
    std::vector<const char*> omitted;
    const char* paramType;
};

// Type and enable flag are written for every kind; the renderer type only when it is not "Oskel".
TEST_F(ParamMetasTest, FreshParametersWriteTypeFlagAndTheirOwnValue) {
    const WrittenCase cases[] = {
        {"TwEmParam", &TwEmParam::Create, {"ParamType", "ParamEnableFlag", "ParamValue"}, {}, "None"},
        {"TwEmParamPlayerFader",
         &TwEmParamPlayerFader::Create,
         {"ParamType", "ParamEnableFlag", "FaderStatue"},
         {},
         "PlayerFader"},
        {"TwEmParamOutputOskelRackNum",
         &TwEmParamOutputOskelRackNum::Create,
         {"ParamType", "ParamEnableFlag", "RackId"},
         {},
         "OutputOskelRackId"},
        {"TwEmParamSoundRenderer",
         &TwEmParamSoundRenderer::Create,
         {"ParamType", "ParamEnableFlag"},
         {"SoundRenderType"},
         "ObjectBasedAudioSoundRendererType"},
        {"TwEmParamNativeSoundRenderer",
         &TwEmParamNativeSoundRenderer::Create,
         {"ParamType", "ParamEnableFlag"},
         {"SoundRenderType"},
         "NativeSoundRendererType"},
    };
    for (const WrittenCase& c : cases) {
        SCOPED_TRACE(c.className);
        std::unique_ptr<Pelago2Object, TreeDelete> object(c.create());
        const std::string xml = Xml(object.get());
        for (const char* key : c.written) {
            EXPECT_TRUE(WritesKey(xml, key)) << key << "\n" << xml;
        }
        for (const char* key : c.omitted) {
            EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
        }
        EXPECT_EQ(TextOf(object.get(), "ParamType"), c.paramType);
    }
    auto renderer = Make<TwEmParamSoundRenderer>();
    renderer->SetSoundRenderType(TwEmParamSoundRendererBase::RendererType::ObjectBasedAudio);
    EXPECT_NE(Xml(renderer.get()).find(" SoundRenderType=\"ObjectBasedAudio\""), std::string::npos);
}

TEST_F(ParamMetasTest, NewParametersReadTheirClassDefaults) {
    auto fader = Make<TwEmParamPlayerFader>();
    ASSERT_NE(fader, nullptr);
    EXPECT_EQ(TextOf(fader.get(), "ParamType"), "PlayerFader");
    EXPECT_EQ(TextOf(fader.get(), "ParamEnableFlag"), "True");
    EXPECT_EQ(TextOf(fader.get(), "FaderStatue"), "True");
    auto param = Make<TwEmParam>();
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(TextOf(param.get(), "ParamType"), "None");
    EXPECT_EQ(param->GetParamValue(), 1.0f);
}

// Each platform parameter answers "SoundRenderType" from its own row, which lists its renderer again.
TEST_F(ParamMetasTest, RendererTypeChoicesFollowThePlatformClass) {
    struct Case {
        TypeKey (*key)();
        std::vector<int32_t> offered;
    };
    const Case cases[] = {
        {&TwEmParamSoundRendererBase::StaticType, {0, 1}},
        {&TwEmParamSoundRenderer::StaticType, {0, 1, 2}},
        {&TwEmParamNativeSoundRenderer::StaticType, {0, 1, 3}},
    };
    for (const Case& c : cases) {
        const ClassTypeInfo& info = GetClassTypeInfo(c.key());
        const Reflection::Field& field = info.GetField("SoundRenderType");
        EXPECT_EQ(&field, OwnField(c.key(), "SoundRenderType")) << info.GetTypeName();
        EXPECT_EQ(OfferedValues(field), c.offered) << info.GetTypeName();
    }
}

// A parameter kind of which a pallet may hold one is offered until it holds one; the renderer kinds
// only under their platform's target configuration.
TEST_F(ParamMetasTest, PalletCreateMenuLimitsAndParents) {
    using TwAttributes::TwCreateAttribute;
    const auto entries = OwnClassAttributes<TwCreateAttribute>(TwEmParamPallet::StaticType());
    ASSERT_EQ(entries.size(), 4u);
    struct Expected {
        TypeKey child;
        const char* text;
        int32_t kind;
        bool secondAllowed;
        std::vector<TypeKey> parents;
    };
    const Expected expected[] = {
        {TwEmParamPlayerFader::StaticType(), "Create Player Fader parameter", 4, false, {}},
        {TwEmParamOutputOskelRackNum::StaticType(), "Create Output Oskel Rack ID parameter", 6, true, {}},
        {TwEmParamSoundRenderer::StaticType(),
         "Create Sound Renderer Type parameter",
         7,
         false,
         {TwEmTargetConfigPs4::StaticType()}},
        {TwEmParamNativeSoundRenderer::StaticType(),
         "Create Sound Renderer Type parameter",
         8,
         false,
         {TwEmTargetConfigAndroid::StaticType()}},
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        const TwCreateAttribute& entry = *entries[i];
        EXPECT_EQ(entry.GetChildClass(), expected[i].child);
        EXPECT_EQ(entry.GetDefaultTextUtf8(), expected[i].text);
        EXPECT_EQ(entry.GetParameterKind(), expected[i].kind);
        EXPECT_TRUE(entry.IsEnabledWithCount(0));
        EXPECT_EQ(entry.IsEnabledWithCount(1), expected[i].secondAllowed);
        EXPECT_EQ(entry.GetParentClasses(), expected[i].parents);
        if (!expected[i].parents.empty()) {
            EXPECT_TRUE(entry.AllowsParent(expected[i].parents.front()));
            EXPECT_FALSE(entry.AllowsParent(TwEmParamPallet::StaticType()));
        }
    }
}

// Views list a field that has a display attribute; the value fields of three kinds have none.
TEST_F(ParamMetasTest, PropertyViewListsTypeFlagAndValueOnly) {
    using TwAttributes::TwFieldDisplayAttribute;
    struct Case {
        TypeKey (*key)();
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {&TwEmParam::StaticType, {"Param", "Param Enable Flag", "Param Value"}},
        {&TwEmParamPlayerFader::StaticType, {"Param", "Param Enable Flag"}},
        {&TwEmParamOutputOskelRackNum::StaticType, {"Param", "Param Enable Flag"}},
        {&TwEmParamSoundRenderer::StaticType, {"Param", "Param Enable Flag"}},
    };
    for (const Case& c : cases) {
        const ClassTypeInfo& info = GetClassTypeInfo(c.key());
        std::vector<std::string> listed;
        for (const char* key :
             {"ParamType", "ParamEnableFlag", "ParamValue", "FaderStatue", "RackId", "SoundRenderType"}) {
            const Reflection::Field* field = info.FindFieldPtr(key);
            if (field == nullptr) {
                continue;
            }
            const auto* display = static_cast<const TwFieldDisplayAttribute*>(
                field->GetAttribute(TwFieldDisplayAttribute::StaticTypeKey()));
            if (display != nullptr) {
                listed.push_back(display->GetDisplayName().toStdString());
            }
        }
        EXPECT_EQ(listed, c.listed) << info.GetTypeName();
    }
    // The type is shown read only.
    const auto* typeDisplay = static_cast<const TwFieldDisplayAttribute*>(
        GetClassTypeInfo(TwEmParam::StaticType())
            .GetFieldAttribute("ParamType", TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(typeDisplay, nullptr);
    EXPECT_EQ(typeDisplay->GetPreset(), 16);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
