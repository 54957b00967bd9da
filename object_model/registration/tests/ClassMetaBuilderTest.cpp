#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/classes/bookmarks/TwEmBookMark.h"
#include "object_model/registration/ClassMetaBuilder.h"
#include "object_model/registration/RegistrationCensus.h"
#include "object_model/registration/tests/MetaFixture.h"
#include "object_model/registration/tests/TestGadget.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwCategoryDisplayAttribute;
using TwAttributes::TwFieldDisplayAttribute;

// Taken during static initialisation of this test program, before main: the class key must already
// be right then, whatever the order in which the program's statics are built.
const TypeKey kKeyTakenBeforeMain = TestGadget::StaticType();

class ClassMetaBuilderTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        RegisterMetaITestTint();
        RegisterMetaTestGadgetBase();
        RegisterMetaTestGadget();
    }
};

std::unique_ptr<Pelago2Object> Create(const char* name) {
    return std::unique_ptr<Pelago2Object>(Pelago2ObjectFactory::Create(name));
}

TEST_F(ClassMetaBuilderTest, FactoryCreatesByStoredTypeNameAndTypeIdentityMatches) {
    auto object = Create("Vyrco.VyrTonweave.TwCore.TestGadgetStored");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetTypeKey(), TestGadget::StaticType());
    EXPECT_NE(object->GetTypeKey(), TestGadgetBase::StaticType());
    EXPECT_STREQ(object->GetTypeName(), "Vyrco.VyrTonweave.TwCore.TestGadgetStored");
    EXPECT_EQ(FindTypeKeyByName("Vyrco.VyrTonweave.TwCore.TestGadgetStored"), TestGadget::StaticType());
    // The default name rule: the class name behind the common prefix.
    EXPECT_STREQ(TestGadgetBase::StaticTypeName(), "Vyrco.VyrTonweave.TwCore.TestGadgetBase");
}

TEST_F(ClassMetaBuilderTest, TypeKeysAndDefaultObjectDoNotDependOnInitialisationOrder) {
    EXPECT_EQ(kKeyTakenBeforeMain, TestGadget::StaticType());
    EXPECT_TRUE(kKeyTakenBeforeMain.IsClass());
    EXPECT_FALSE(kKeyTakenBeforeMain.IsPointer());
    EXPECT_FALSE(kKeyTakenBeforeMain.IsEnum());
    // The default object is built once and kept, however often registration runs again.
    const int constructions = TestGadgetBase::constructions;
    const TestGadget* first = &DefaultValueObject<TestGadget>();
    MetaFixture::TearDown();
    MetaFixture::SetUp();
    RegisterMetaITestTint();
    RegisterMetaTestGadgetBase();
    RegisterMetaTestGadget();
    EXPECT_EQ(&DefaultValueObject<TestGadget>(), first);
    EXPECT_EQ(FindDefaultValueObject(TestGadget::StaticType()), first);
    EXPECT_EQ(TestGadgetBase::constructions, constructions);
}

TEST_F(ClassMetaBuilderTest, InterfaceHasNoFactoryAndNoDefaultObject) {
    EXPECT_EQ(Create(ITestTint::StaticTypeName()), nullptr);
    EXPECT_EQ(FindDefaultValueObject(ITestTint::StaticType()), nullptr);
    EXPECT_TRUE(IsInterfaceType(ITestTint::StaticType()));
    EXPECT_FALSE(IsInterfaceType(TestGadget::StaticType()));
    const ClassTypeInfo& info = GetClassTypeInfo(TestGadget::StaticType());
    try {
        info.GetDefaultValueObject(ITestTint::StaticType());
        FAIL() << "an interface has no default-value object";
    } catch (const char* message) {
        EXPECT_STREQ(message, "unknown Default Value Objet ");
    }
}

TEST_F(ClassMetaBuilderTest, DefaultObjectIsAFreshInstanceOfTheClass) {
    const Pelago2Object* defaults = FindDefaultValueObject(TestGadget::StaticType());
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(defaults, &DefaultValueObject<TestGadget>());
    EXPECT_EQ(defaults->GetTypeKey(), TestGadget::StaticType());
    auto fresh = Create(TestGadget::StaticTypeName());
    const ClassTypeInfo& info = GetClassTypeInfo(TestGadget::StaticType());
    for (const char* key : {"Label", "Level", "Curve", "Gain"}) {
        const Field& field = info.GetField(key);
        SCOPED_TRACE(key);
        if (field.GetType() == TypeKeyOf<std::string>()) {
            EXPECT_EQ(field.GetValueAs<std::string>(fresh.get()), field.GetValueAs<std::string>(defaults));
        } else if (field.GetType() == TypeKeyOf<int>()) {
            EXPECT_EQ(field.GetValueAs<int>(fresh.get()), field.GetValueAs<int>(defaults));
        } else if (field.GetType() == TypeKeyOf<float>()) {
            EXPECT_EQ(field.GetValueAs<float>(fresh.get()), field.GetValueAs<float>(defaults));
        } else {
            EXPECT_EQ(field.GetValueAs<CurveType>(fresh.get()), field.GetValueAs<CurveType>(defaults));
        }
    }
}

TEST_F(ClassMetaBuilderTest, RepeatedRegistrationKeepsFirstRecordAndDefaultObjectAndIsCounted) {
    const std::size_t before = GetRegistrationCensus().classesRegistered;
    const int constructionsBefore = TestGadgetBase::constructions;
    {
        auto meta = BeginClassMeta<TestGadget>(MetaContext::Plain());
        meta.AddField(make_accessor_field<&TestGadget::GetGain, &TestGadget::SetGain>("LinkMIDI", true, {}));
        meta.AddClassAttribute(meta.DisplayText("MIDI gadget"));
        meta.Register();
    }
    EXPECT_EQ(GetRegistrationCensus().classesRegistered, before);
    ASSERT_EQ(GetRegistrationCensus().droppedClasses.size(), 1u);
    EXPECT_EQ(GetRegistrationCensus().droppedClasses[0], "Vyrco.VyrTonweave.TwCore.TestGadgetStored");
    const ClassTypeInfo& info = GetClassTypeInfo(TestGadget::StaticType());
    EXPECT_FALSE(info.HasField("LinkMIDI"));
    EXPECT_TRUE(info.HasField("Curve"));
    auto* text = Vyrco::KoggQt::Attributes::LocalizeTextAttribute::FindForObject(TestGadget::StaticType());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetDefaultText(), QString("Gadget"));
    // One default object per class: the repeat reuses it instead of building another.
    EXPECT_EQ(TestGadgetBase::constructions, constructionsBefore);
}

TEST_F(ClassMetaBuilderTest, RepeatedFieldKeyKeepsFirstFlagsAndAttributes) {
    const ClassTypeInfo& info = GetClassTypeInfo(TestGadget::StaticType());
    const Field& gain = info.GetField("Gain");
    EXPECT_TRUE(gain.IsPersistent());
    const auto* display = static_cast<const TwFieldDisplayAttribute*>(
        info.GetFieldAttribute("Gain", TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetDisplayName(), QString("Gain"));
    EXPECT_EQ(display->GetPreset(), 89);
    const auto& dropped = GetRegistrationCensus().droppedFields;
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0], "Vyrco.VyrTonweave.TwCore.TestGadgetStored/Gain");
}

// A row filed under another table key answers to that key only, and a later row of the same table key
// is dropped like any repeat.
TEST_F(ClassMetaBuilderTest, FieldFiledUnderAnAliasAnswersToTheAliasAndFirstRowWins) {
    auto meta = BeginClassMeta<TwEmBookMark>(MetaContext::ForClass("TwEmBookMark"));
    meta.AddFieldAs("_object",
                    make_accessor_field<&TwEmBookMark::GetBookMarkObject, &TwEmBookMark::SetBookMarkObject>(
                        "BookMarkObject", false, {}));
    meta.AddField(make_accessor_field<&TwEmBookMark::GetBookMarkObject, &TwEmBookMark::SetBookMarkObject>(
        "_object", true, {}));
    meta.Register();
    const MetaInfo& own = GetClassTypeInfo(TwEmBookMark::StaticType()).GetOwn();
    EXPECT_EQ(own.FindOwnField("BookMarkObject"), nullptr);
    const Field* alias = own.FindOwnField("_object");
    ASSERT_NE(alias, nullptr);
    EXPECT_FALSE(alias->IsPersistent());
    const auto& dropped = GetRegistrationCensus().droppedFields;
    EXPECT_NE(
        std::find(dropped.begin(), dropped.end(), std::string(TwEmBookMark::StaticTypeName()) + "/_object"),
        dropped.end());
}

TEST_F(ClassMetaBuilderTest, OwnFieldShadowsInterfaceFieldAndBaseFieldsAreFoundInListOrder) {
    const ClassTypeInfo& info = GetClassTypeInfo(TestGadget::StaticType());
    // The class's own read-only "Tint" wins over the stored field of the interface.
    const Field& tint = info.GetField("Tint");
    EXPECT_FALSE(tint.HasSetter());
    EXPECT_FALSE(tint.IsPersistent());
    EXPECT_TRUE(GetClassTypeInfo(ITestTint::StaticType()).GetField("Tint").IsPersistent());
    // Inherited through the base list.
    EXPECT_TRUE(info.GetField("Label").IsPersistent());
    EXPECT_TRUE(IsDerivedFrom(TestGadget::StaticType(), TestGadgetBase::StaticType()));
    EXPECT_TRUE(IsDerivedFrom(TestGadget::StaticType(), ITestTint::StaticType()));
    try {
        info.GetField("Nothing");
        FAIL() << "unknown field must throw";
    } catch (const char* message) {
        EXPECT_STREQ(message, "ClassTypeInfo::GetField: unknown Field!!!");
    }
}

TEST_F(ClassMetaBuilderTest, AccessorsReachTheRightSubobjectAndVirtualOverrides) {
    auto object = Create(TestGadget::StaticTypeName());
    auto* gadget = static_cast<TestGadget*>(object.get());
    const ClassTypeInfo& info = GetClassTypeInfo(TestGadget::StaticType());
    // The interface lies behind the base class inside the object: its field must be read through it.
    const Field& interfaceTint = GetClassTypeInfo(ITestTint::StaticType()).GetField("Tint");
    interfaceTint.SetValueAs(object.get(), VyrColor(255, 1, 2, 3));
    EXPECT_EQ(gadget->GetTint(), VyrColor(255, 1, 2, 3));
    EXPECT_EQ(info.GetField("Tint").GetValueAs<VyrColor>(object.get()), VyrColor(255, 1, 2, 3));
    // The base's virtual accessor answers with the derived override.
    EXPECT_EQ(info.GetField("Level").GetValueAs<int>(object.get()), 10);
    info.GetField("Level").SetValueAs(object.get(), 21);
    EXPECT_EQ(gadget->GetLevel(), 21);
    EXPECT_EQ(gadget->TestGadgetBase::GetLevel(), 3);  // the base's own member is untouched
    EXPECT_EQ(info.GetField("Summary").GetValueAs<std::string>(object.get()), "plain:21");
}

TEST_F(ClassMetaBuilderTest, ClassAttributesAreKeptInOrderAndFoundByExactClass) {
    const ClassTypeInfo& info = GetClassTypeInfo(TestGadget::StaticType());
    const auto all = info.GetClassAttributes(false);
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0]->GetTypeKey(), Vyrco::KoggQt::Attributes::LocalizeTextAttribute::StaticTypeKey());
    EXPECT_EQ(all[2]->GetTypeKey(), TwAttributes::TwDragDropAttribute::StaticTypeKey());
    const auto* category = static_cast<const TwCategoryDisplayAttribute*>(
        info.GetClassAttribute(TwCategoryDisplayAttribute::StaticTypeKey(), false));
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->GetCategory(), 31);
    // Field attributes keep the category first and the display second.
    const auto curve = info.GetFieldAttributes("Curve");
    ASSERT_EQ(curve.size(), 3u);
    EXPECT_EQ(curve[0]->GetTypeKey(), TwCategoryDisplayAttribute::StaticTypeKey());
    EXPECT_EQ(curve[1]->GetTypeKey(), TwFieldDisplayAttribute::StaticTypeKey());
}

TEST_F(ClassMetaBuilderTest, CensusCountsClassesInterfacesAndDefaultObjects) {
    const RegistrationCensus& census = GetRegistrationCensus();
    EXPECT_EQ(census.classesRegistered, 2u);
    EXPECT_EQ(census.interfacesRegistered, 1u);
    EXPECT_EQ(census.defaultObjectsRegistered, 2u);
    EXPECT_TRUE(FindUnregisteredBases().empty());
}

TEST_F(MetaFixture, ClassWhoseBaseIsNeverRegisteredIsReportedAndFailsItsLookUp) {
    RegisterMetaTestGadget();  // its bases are not registered
    const auto missing = FindUnregisteredBases();
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0].rfind("Vyrco.VyrTonweave.TwCore.TestGadgetStored -> ", 0), 0u);
    try {
        GetClassTypeInfo(TestGadget::StaticType());
        FAIL() << "a class with an unknown base must fail its look-up";
    } catch (const char* message) {
        EXPECT_STREQ(message, "unknown type~!!!! ClassTypeInfo::constracor");
    }
    // Registering the bases later completes the class.
    RegisterMetaITestTint();
    RegisterMetaTestGadgetBase();
    EXPECT_TRUE(FindUnregisteredBases().empty());
    EXPECT_TRUE(GetClassTypeInfo(TestGadget::StaticType()).HasField("Label"));
}

TEST_F(MetaFixture, UnregisteredBuilderReleasesItsAttributes) {
    // Run under the address sanitizer: a builder dropped before Register must not leak its rows.
    auto meta = BeginClassMeta<TestGadgetBase>(MetaContext::Plain());
    meta.AddField(make_accessor_field<&TestGadgetBase::GetLabel, &TestGadgetBase::SetLabel>(
        "Label", true, meta.Attrs().Category(10).Display(1, 1, 1, "Label", "")));
    meta.AddClassAttribute(meta.DisplayText("unused"));
    EXPECT_FALSE(IsClassRegistered(TestGadgetBase::StaticType()));
}

TEST_F(TranslatedMetaFixture, DisplayTextsAreTranslatedOnceInTheClassContext) {
    RegisterMetaITestTint();
    RegisterMetaTestGadgetBase();
    const ClassTypeInfo& info = GetClassTypeInfo(TestGadgetBase::StaticType());
    const auto* display = static_cast<const TwFieldDisplayAttribute*>(
        info.GetFieldAttribute("Label", TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetDisplayName(),
              QString("Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::MetaTestGadgetBase|Label"));
    EXPECT_EQ(display->GetToolTip(),
              QString("Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::MetaTestGadgetBase|The label"));
    // An empty text stays empty instead of being looked up.
    const auto* level = static_cast<const TwFieldDisplayAttribute*>(
        info.GetFieldAttribute("Level", TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->GetToolTip().isEmpty());
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

// The project model's classes name their factory Create; the inherited CreateInstance would make a
// plain Pelago2Object under the class's stored type name.
TEST_F(MetaFixture, ModelClassesAreCreatedByTheirOwnFactory) {
    BeginClassMeta<TwEmBookMark>(MetaContext::ForClass("TwEmBookMark")).Register();
    std::unique_ptr<Pelago2Object> object(Pelago2ObjectFactory::Create(TwEmBookMark::StaticTypeName()));
    ASSERT_NE(object, nullptr);
    EXPECT_NE(dynamic_cast<TwEmBookMark*>(object.get()), nullptr);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
