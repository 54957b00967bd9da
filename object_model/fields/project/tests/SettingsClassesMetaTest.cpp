#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/base/ITwEmVersionControl.h"
#include "object_model/classes/dsp/ITwEmDefaultDspSetting.h"
#include "object_model/classes/ducko/TwEmDucko.h"
#include "object_model/classes/folders/CueFolders.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/folders/TwEmOutputPortFolder.h"
#include "object_model/classes/generators/TwEmOscillator.h"
#include "object_model/classes/outputs/TwEmOutputPort.h"
#include "object_model/classes/parameters/TwEmParamBase.h"
#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/selectors/TwEmSelector.h"
#include "object_model/classes/settings/TwEmPreviewConfig.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/classes/targets/TwEmSpeakerSetting.h"
#include "object_model/classes/trisk/TwEmPluginAutomationGraph.h"
#include "object_model/fields/project/tests/ModelMetaChecks.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using namespace ModelChecks;

struct ClassCase {
    const char* className;
    TypeKey (*key)();
    std::vector<TypeKey> (*bases)();
};

template <class... B>
std::vector<TypeKey> Bases() {
    return {B::StaticType()...};
}

#define VYR_CLASS_CASE(C, ...) \
    { #C, &C::StaticType, &Bases < __VA_ARGS__> }

// Field look-ups and kind-of tests follow exactly these lists, so an ancestor left out hides its fields.
const ClassCase kClasses[] = {
    VYR_CLASS_CASE(TwEmOscillator, TwEmBase),
    VYR_CLASS_CASE(TwEmOutputPort, TwEmBase, ITwEmDefaultDspSetting),
    VYR_CLASS_CASE(TwEmOutputPortFolder, TwEmBaseFolder, TwEmBase),
    VYR_CLASS_CASE(TwEmParamBase, TwEmBase),
    VYR_CLASS_CASE(TwEmParam, TwEmParamBase, TwEmBase),
    VYR_CLASS_CASE(TwEmParamPlayerFader, TwEmParamBase, TwEmBase),
    VYR_CLASS_CASE(TwEmParamOutputOskelRackNum, TwEmParamBase, TwEmBase),
    VYR_CLASS_CASE(TwEmParamSoundRendererBase, TwEmParamBase, TwEmBase),
    VYR_CLASS_CASE(TwEmParamSoundRenderer, TwEmParamSoundRendererBase, TwEmParamBase, TwEmBase),
    VYR_CLASS_CASE(TwEmParamNativeSoundRenderer, TwEmParamSoundRendererBase, TwEmParamBase, TwEmBase),
    VYR_CLASS_CASE(TwEmParamPallet, TwEmBase),
    VYR_CLASS_CASE(TwEmPluginAutomationGraph, TwEmTriskGraph, TwEmBase),
    VYR_CLASS_CASE(TwEmPreviewConfig, TwEmBase),
    VYR_CLASS_CASE(TwEmSpeakerSetting, TwEmBase),
    VYR_CLASS_CASE(TwEmSpeakerSettingFolder, TwEmBaseFolder, TwEmBase),
    VYR_CLASS_CASE(TwEmSwitchVariable, TwEmBase),
    VYR_CLASS_CASE(TwEmProjectV2, TwEmBase, ITwEmVersionControl, ITwEmFileInfo),
    VYR_CLASS_CASE(TwEmDucko, TwEmBase),
    VYR_CLASS_CASE(TwEmDuckoFolder, TwEmBaseFolder, TwEmBase),
    VYR_CLASS_CASE(TwEmReferenceFolder, TwEmBaseFolder, TwEmBase),
    VYR_CLASS_CASE(TwEmSelector, TwEmSwitchVariable, TwEmBase),
    VYR_CLASS_CASE(TwEmSelectorFolder, TwEmBaseFolder, TwEmBase),
    VYR_CLASS_CASE(TwEmSelectorLabel, TwEmBase),
};

#undef VYR_CLASS_CASE

class SettingsClassTest : public FullMetaFixture, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(SettingsClassTest, IsCreatedByItsStoredTypeNameWithItsBaseList) {
    const TypeKey key = GetParam().key();
    const std::string typeName = std::string("Vyrco.VyrTonweave.TwCore.") + GetParam().className;
    ASSERT_EQ(FindTypeKeyByName(typeName), key);
    auto object = CreateByName(typeName.c_str());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetTypeKey(), key);
    EXPECT_EQ(object->GetTypeName(), typeName);
    const ClassTypeInfo& info = GetClassTypeInfo(key);
    EXPECT_FALSE(info.GetOwn().IsInterface());
    EXPECT_EQ(info.GetOwn().GetBases(), GetParam().bases());
    for (const TypeKey& base : GetParam().bases()) {
        EXPECT_TRUE(IsDerivedFrom(key, base));
    }
}

TEST_P(SettingsClassTest, FreshObjectWritesOnlyItsAlwaysStoredFields) {
    ExpectFreshObjectWritesOnlyAlwaysStoredFields(std::string("Vyrco.VyrTonweave.TwCore.") +
                                                  GetParam().className);
}

TEST_P(SettingsClassTest, FreshObjectEqualsTheDefaultValueObject) {
    const std::string typeName = std::string("Vyrco.VyrTonweave.TwCore.") + GetParam().className;
    ExpectFreshObjectEqualsDefaultValueObject(typeName);
    auto object = CreateByName(typeName.c_str());
    ASSERT_NE(object, nullptr);
    const Pelago2Object* defaults = FindDefaultValueObject(object->GetTypeKey());
    ASSERT_NE(defaults, nullptr);
    const ClassTypeInfo& info = GetClassTypeInfo(object->GetTypeKey());
    for (const std::string& name : info.GetFieldNames(true)) {
        if (name != "EmUniqId") {
            EXPECT_EQ(TextOf(object.get(), name.c_str()), TextOf(defaults, name.c_str()))
                << typeName << "." << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, SettingsClassTest, ::testing::ValuesIn(kClasses),
                         [](const ::testing::TestParamInfo<ClassCase>& info) {
                             return info.param.className;
                         });

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
