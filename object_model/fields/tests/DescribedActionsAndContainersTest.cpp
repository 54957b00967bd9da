#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/MetaInfo.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/classes/actions/TwEmActionApplyMixerSnapshot.h"
#include "object_model/classes/actions/TwEmActionNextDestinationBlock.h"
#include "object_model/classes/actions/TwEmActionPlaybackParam.h"
#include "object_model/classes/actions/TwEmActionQuarnBase.h"
#include "object_model/classes/actions/TwEmActionSetGlobalReferenceLabel.h"
#include "object_model/classes/actions/TwEmActionSetSelectorLabel.h"
#include "object_model/classes/actions/TwEmActionStart.h"
#include "object_model/classes/actions/TwEmMidiActions.h"
#include "object_model/classes/actions/TwEmPlayerActions.h"
#include "object_model/classes/busmaps/TwEmBusMapVariants.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/categories/TwEmCategoryFolder.h"
#include "object_model/classes/categories/TwEmCategoryGroup.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/fields/actions/tests/ActionTestSupport.h"
#include "object_model/fields/busmaps/BusMapContainerMetas.h"
#include "object_model/fields/categories/CategoryMetas.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "object_model/fields/tests/FieldTableExpectations.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

class DescribedActionsAndContainersTest : public FieldMetaFixture {
protected:
    void SetUp() override {
        FieldMetaFixture::SetUp();
        RegisterActionClasses();
        RegisterMetaTwEmBusMapOld();
        RegisterMetaTwEmBusMapRootFolder();
        RegisterMetaTwEmCategory();
        RegisterMetaTwEmCategoryFolder();
        RegisterMetaTwEmCategoryGroup();
    }
};

// A new object equals its class's default-value object in every field its class stores with the
// omit flag, so saving it alone writes none of them.
TEST_F(DescribedActionsAndContainersTest, FreshObjectsMatchTheirDefaultObjects) {
    const char* const storedNames[] = {
        "Vyrco.VyrTonweave.TwCore.TwEmActionBase",
        "Vyrco.VyrTonweave.TwCore.TwEmActionMute",
        "Vyrco.VyrTonweave.TwCore.TwEmActionPause",
        "Vyrco.VyrTonweave.TwCore.TwEmActionResume",
        "Vyrco.VyrTonweave.TwCore.TwEmActionStart",
        "Vyrco.VyrTonweave.TwCore.TwEmActionStop",
        "Vyrco.VyrTonweave.TwCore.TwEmActionPlaybackParam",
        "Vyrco.VyrTonweave.TwCore.TwEmActionPlayerFader",
        "Vyrco.VyrTonweave.TwCore.TwEmNextDestinationBlock",
        "Vyrco.VyrTonweave.TwCore.TwEmActionSetSelectorLabel",
        "Vyrco.VyrTonweave.TwCore.TwEmActionSetGlobalLabel",
        "Vyrco.VyrTonweave.TwCore.TwEmActionApplyMixerSnapshot",
        "Vyrco.VyrTonweave.TwCore.TwEmActionAutomationStart",
        "Vyrco.VyrTonweave.TwCore.TwEmActionQuarnEffectBase",
        "Vyrco.VyrTonweave.TwCore.TwEmActionQuarnStop",
        "Vyrco.VyrTonweave.TwCore.TwEmActionQuarnEffect",
        "Vyrco.VyrTonweave.TwCore.TwEmActionHapticTsEffect",
        "Vyrco.VyrTonweave.TwCore.TwEmBusMapOld",
        "Vyrco.VyrTonweave.TwCore.TwEmBusMapRootFolder",
        "Vyrco.VyrTonweave.TwCore.TwEmCategory",
        "Vyrco.VyrTonweave.TwCore.TwEmCategoryFolder",
        "Vyrco.VyrTonweave.TwCore.TwEmCategoryGroup",
    };
    for (const char* storedName : storedNames) {
        SCOPED_TRACE(storedName);
        std::unique_ptr<Pelago2Object, TreeDelete> object(Pelago2ObjectFactory::Create(storedName));
        ASSERT_NE(object, nullptr);
        const ClassTypeInfo& info = GetClassTypeInfo(object->GetTypeKey());
        ASSERT_NE(info.GetDefaultValueObject(object->GetTypeKey()), nullptr);
        EXPECT_EQ(info.GetDefaultValueObject(object->GetTypeKey())->GetTypeKey(), object->GetTypeKey());
        const std::string xml = WriteXml(object.get());
        for (const auto& [key, field] : info.GetOwn().GetFields()) {
            if (!field.IsPersistent() || !field.IsOmitIfDefault() || !field.HasSetter()) {
                continue;
            }
            EXPECT_TRUE(Pelago2Converter::IsDefaultValue(object.get(), info, field)) << key;
            EXPECT_FALSE(WritesKey(xml, key)) << key << " in " << xml;
        }
    }
}

// The read-only "ActionType" reaches each class's kind through the virtual getter.
TEST_F(DescribedActionsAndContainersTest, ActionTypeFieldReportsEachClassesKind) {
    struct Row {
        const char* storedName;
        Actions kind;
    };
    const Row rows[] = {
        {"Vyrco.VyrTonweave.TwCore.TwEmActionBase", Actions::Non},
        {"Vyrco.VyrTonweave.TwCore.TwEmActionStart", Actions::Start},
        {"Vyrco.VyrTonweave.TwCore.TwEmActionStop", Actions::Stop},
        {"Vyrco.VyrTonweave.TwCore.TwEmActionPause", Actions::Pause},
        {"Vyrco.VyrTonweave.TwCore.TwEmActionResume", Actions::Resume},
        {"Vyrco.VyrTonweave.TwCore.TwEmActionMute", Actions::Mute},
        {"Vyrco.VyrTonweave.TwCore.TwEmActionPlaybackParam", Actions::PlaybackParam},
        {"Vyrco.VyrTonweave.TwCore.TwEmActionSetSelectorLabel", Actions::SetSelectorLabel},
        {"Vyrco.VyrTonweave.TwCore.TwEmActionAutomationStart", Actions::AutomationStart},
        {"Vyrco.VyrTonweave.TwCore.TwEmActionPlayerFader", Actions::PlayerFader},
        {"Vyrco.VyrTonweave.TwCore.TwEmActionQuarnStop", Actions::QuarnStop},
        {"Vyrco.VyrTonweave.TwCore.TwEmNextDestinationBlock", Actions::BlockTransition},
        {"Vyrco.VyrTonweave.TwCore.TwEmActionSetGlobalLabel", Actions::SetGlobalReferenceLabel},
        {"Vyrco.VyrTonweave.TwCore.TwEmActionApplyMixerSnapshot", Actions::ApplyDspBusSnapshot},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.storedName);
        std::unique_ptr<Pelago2Object, TreeDelete> object(Pelago2ObjectFactory::Create(row.storedName));
        ASSERT_NE(object, nullptr);
        const Reflection::Field& type = GetField(object->GetTypeKey(), "ActionType");
        EXPECT_FALSE(type.HasSetter());
        EXPECT_EQ(type.GetValueAs<Actions>(object.get()), row.kind);
        EXPECT_FALSE(WritesKey(WriteXml(object.get()), "ActionType"));
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
