#include "object_framework/reflection/ClassRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "object_framework/messages/ReflectionMessages.h"
#include "object_framework/objects/Pelago2Object.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

// A small model: Base <- Middle <- Leaf, with an interface IShape, as the object model registers them
// (flat ancestor lists).
class Base : public Pelago2Object {
public:
    const int& GetLevel() const { return level_; }
    void SetLevel(int level) { level_ = level; }
    const float& GetShared() const { return shared_; }
    void SetShared(float shared) { shared_ = shared; }

private:
    int level_ = 1;
    float shared_ = 0.0f;
};
class IShape {
public:
    virtual ~IShape() = default;
    const int& GetCorners() const { return corners_; }
    void SetCorners(int corners) { corners_ = corners; }

private:
    int corners_ = 4;
};
class Middle : public Base {};
class Leaf : public Middle, public IShape {
public:
    const float& GetShared() const { return ownShared_; }  // hides Base's field of the same name
    void SetShared(float shared) { ownShared_ = shared; }

private:
    float ownShared_ = 9.0f;
};
class Stranger : public Pelago2Object {};

int g_deleted = 0;
class CountedAttribute : public Attribute {
public:
    explicit CountedAttribute(int id) : id(id) {}
    ~CountedAttribute() override { ++g_deleted; }
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<CountedAttribute>(); }
    int id;
};
class OtherAttribute : public Attribute {
public:
    ~OtherAttribute() override { ++g_deleted; }
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<OtherAttribute>(); }
};

int IdOf(const Attribute* attribute) {
    return static_cast<const CountedAttribute*>(attribute)->id;
}

std::string ThrownText(const std::function<void()>& action) {
    try {
        action();
    } catch (const char* text) {
        return text;
    }
    return "<nothing thrown>";
}

class ClassRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearClassTypeInfos();
        g_deleted = 0;
    }
    void TearDown() override { ClearClassTypeInfos(); }

    void RegisterBase(std::vector<Attribute*> levelAttributes = {},
                      std::vector<Attribute*> classAttributes = {}) {
        FieldMap fields;
        fields.emplace("Level", make_accessor_field<&Base::GetLevel, &Base::SetLevel>(
                                    "Level", true, std::move(levelAttributes)));
        fields.emplace("Shared", make_accessor_field<&Base::GetShared, &Base::SetShared>("Shared", true, {}));
        RegisterDefaultValueObject(TypeKeyOf<Base>(), &baseDefault);
        RegisterClassTypeInfo(TypeKeyOf<Base>(), "Test.Base", std::move(fields), {},
                              std::move(classAttributes), false);
    }
    void RegisterShape(std::vector<Attribute*> cornerAttributes = {}) {
        FieldMap fields;
        fields.emplace("Corners", make_accessor_field<&IShape::GetCorners, &IShape::SetCorners>(
                                      "Corners", true, std::move(cornerAttributes)));
        RegisterClassTypeInfo(TypeKeyOf<IShape>(), "Test.IShape", std::move(fields), {}, {}, true);
    }
    void RegisterMiddle() {
        RegisterDefaultValueObject(TypeKeyOf<Middle>(), &middleDefault);
        RegisterClassTypeInfo(TypeKeyOf<Middle>(), "Test.Middle", {}, {TypeKeyOf<Base>()}, {}, false);
    }
    void RegisterLeaf(std::vector<Attribute*> levelAttributes = {},
                      std::vector<Attribute*> classAttributes = {}) {
        FieldMap fields;
        fields.emplace("Shared", make_accessor_field<&Leaf::GetShared, &Leaf::SetShared>("Shared", true, {}));
        // A field declared again, with its own attributes, so that look-ups must decide between them.
        fields.emplace("Level", make_accessor_field<&Base::GetLevel, &Base::SetLevel>(
                                    "Level", true, std::move(levelAttributes)));
        RegisterDefaultValueObject(TypeKeyOf<Leaf>(), &leafDefault);
        RegisterClassTypeInfo(TypeKeyOf<Leaf>(), "Test.Leaf", std::move(fields),
                              {TypeKeyOf<Middle>(), TypeKeyOf<Base>(), TypeKeyOf<IShape>()},
                              std::move(classAttributes), false);
    }
    void RegisterAll() {
        RegisterBase();
        RegisterShape();
        RegisterMiddle();
        RegisterLeaf();
    }

    Base baseDefault;
    Middle middleDefault;
    Leaf leafDefault;
};

TEST_F(ClassRegistryTest, RegisteredClassIsFoundByKeyAndByName) {
    RegisterAll();
    const ClassTypeInfo& info = GetClassTypeInfo(TypeKeyOf<Leaf>());
    EXPECT_EQ(info.GetTypeKey(), TypeKeyOf<Leaf>());
    EXPECT_EQ(info.GetTypeName(), "Test.Leaf");
    EXPECT_FALSE(info.IsInterface());
    EXPECT_EQ(&GetClassTypeInfo(TypeKeyOf<Leaf>()), &info);  // built once, then cached
    EXPECT_EQ(FindTypeKeyByName("Test.Leaf"), TypeKeyOf<Leaf>());
    EXPECT_EQ(FindTypeKeyByName("test.leaf"), TypeKey::Unknown());
    EXPECT_EQ(FindTypeKeyByName("Test.Lea"), TypeKey::Unknown());
    EXPECT_EQ(GetTypeName(TypeKeyOf<Middle>()), "Test.Middle");
    EXPECT_TRUE(IsClassRegistered(TypeKeyOf<IShape>()));
    EXPECT_TRUE(IsInterfaceType(TypeKeyOf<IShape>()));
    EXPECT_FALSE(IsInterfaceType(TypeKeyOf<Base>()));
    EXPECT_FALSE(IsInterfaceType(TypeKeyOf<Stranger>()));
}

TEST_F(ClassRegistryTest, FieldsResolveOwnClassFirstThenBasesInListOrder) {
    RegisterAll();
    const ClassTypeInfo& info = GetClassTypeInfo(TypeKeyOf<Leaf>());
    Leaf leaf;
    // Leaf's own Shared hides Base's.
    EXPECT_EQ(info.GetField("Shared").GetValueAs<float>(&leaf), 9.0f);
    EXPECT_EQ(GetClassTypeInfo(TypeKeyOf<Base>()).GetField("Shared").GetValueAs<float>(&leaf), 0.0f);
    // The interface field, reached through the object at its offset.
    info.GetField("Corners").SetValueAs<int>(&leaf, 6);
    EXPECT_EQ(leaf.GetCorners(), 6);
    EXPECT_TRUE(info.HasField("Corners"));
    EXPECT_FALSE(info.HasField("corners"));
    EXPECT_EQ(&GetField(TypeKeyOf<Leaf>(), "Corners"), &info.GetField("Corners"));

    bool found = true;
    const Field& missing = info.FindField("Nope", found);
    EXPECT_FALSE(found);
    EXPECT_EQ(&missing, &EmptyField());
    EXPECT_EQ(ThrownText([&] { info.GetField("Nope"); }), "ClassTypeInfo::GetField: unknown Field!!!");
    EXPECT_TRUE(info.FindField("Level", found).HasSetter());
    EXPECT_TRUE(found);
}

TEST_F(ClassRegistryTest, FieldNamesAreSortedBytewiseWithoutDuplicates) {
    FieldMap fields;
    for (const char* name : {"Zeta", "alpha", "Alpha"}) {
        fields.emplace(name, make_accessor_field<&Base::GetLevel, &Base::SetLevel>(name, true, {}));
    }
    RegisterBase();
    RegisterClassTypeInfo(TypeKeyOf<Middle>(), "Test.Middle", std::move(fields), {TypeKeyOf<Base>()}, {},
                          false);
    const ClassTypeInfo& info = GetClassTypeInfo(TypeKeyOf<Middle>());
    EXPECT_EQ(info.GetFieldNames(false), (std::vector<std::string>{"Alpha", "Zeta", "alpha"}));
    EXPECT_EQ(info.GetFieldNames(true),
              (std::vector<std::string>{"Alpha", "Level", "Shared", "Zeta", "alpha"}));
    EXPECT_EQ(info.GetFieldCount(), 5u);

    RegisterShape();
    RegisterLeaf();
    const ClassTypeInfo& leaf = GetClassTypeInfo(TypeKeyOf<Leaf>());
    // Level and Shared are declared by Leaf and by Base: listed once.
    EXPECT_EQ(leaf.GetFieldNames(true),
              (std::vector<std::string>{"Alpha", "Corners", "Level", "Shared", "Zeta", "alpha"}));
    ASSERT_EQ(leaf.GetOrderedFields().size(), 6u);
    EXPECT_EQ(leaf.GetOrderedFields()[3], &leaf.GetField("Shared"));
    EXPECT_EQ(leaf.GetOrderedFields()[3], leaf.GetOwn().FindOwnField("Shared"));
}

TEST_F(ClassRegistryTest, UnregisteredKeysAreReportedWithoutSideEffects) {
    RegisterBase();
    EXPECT_EQ(ThrownText([] { GetClassTypeInfo(TypeKey::Unknown()); }), "unknown type~!!!! GetClassTypeInfo");
    EXPECT_EQ(ThrownText([] { GetClassTypeInfo(TypeKeyOf<Stranger>()); }),
              "unknown type~!!!! GetClassTypeInfo");
    EXPECT_EQ(ThrownText([] { GetField(TypeKeyOf<Stranger>(), "Level"); }),
              "unknown type~!!!! GetClassTypeInfo");
    bool found = true;
    const ClassTypeInfo& empty = FindClassTypeInfo(TypeKeyOf<Stranger>(), found);
    EXPECT_FALSE(found);
    EXPECT_EQ(empty.GetTypeKey(), TypeKey::Unknown());
    EXPECT_TRUE(empty.GetTypeName().empty());
    EXPECT_EQ(empty.GetFieldCount(), 0u);
    EXPECT_EQ(GetTypeName(TypeKey::Unknown()), "");
    EXPECT_EQ(GetTypeName(TypeKeyOf<Stranger>()), "");
    EXPECT_FALSE(IsDerivedFrom(TypeKeyOf<Stranger>(), TypeKeyOf<Base>()));
    EXPECT_FALSE(IsClassRegistered(TypeKeyOf<Stranger>()));
    EXPECT_EQ(GetRegisteredTypeKeys().size(), 1u);
    FindClassTypeInfo(TypeKeyOf<Base>(), found);
    EXPECT_TRUE(found);
}

TEST_F(ClassRegistryTest, MissingAncestorFailsEveryLookUpUntilItIsRegistered) {
    RegisterMiddle();  // lists Base, which is not registered yet
    EXPECT_TRUE(IsClassRegistered(TypeKeyOf<Middle>()));
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(ThrownText([] { GetClassTypeInfo(TypeKeyOf<Middle>()); }),
                  "unknown type~!!!! ClassTypeInfo::constracor");
        bool found = true;
        EXPECT_EQ(ThrownText([&] { FindClassTypeInfo(TypeKeyOf<Middle>(), found); }),
                  "unknown type~!!!! ClassTypeInfo::constracor");
    }
    RegisterBase();
    EXPECT_TRUE(GetClassTypeInfo(TypeKeyOf<Middle>()).HasField("Level"));
}

TEST_F(ClassRegistryTest, SecondRegistrationOfAKeyOrNameKeepsTheFirst) {
    RegisterBase({new CountedAttribute(1)});
    auto* shared = new CountedAttribute(2);
    FieldMap firstFields;
    firstFields.emplace("Level",
                        make_accessor_field<&Base::GetLevel, &Base::SetLevel>("Level", true, {shared}));
    RegisterClassTypeInfo(TypeKeyOf<Middle>(), "Test.Middle", std::move(firstFields), {}, {}, false);

    // Same key under another name, with other fields and attributes: ignored, except that the new
    // name is indexed.
    FieldMap other;
    other.emplace("Other", make_accessor_field<&Base::GetLevel, &Base::SetLevel>(
                               "Other", true, {new CountedAttribute(3), shared}));
    RegisterClassTypeInfo(TypeKeyOf<Base>(), "Test.BaseAgain", std::move(other), {}, {new OtherAttribute},
                          true);
    // Same name for another key: the name keeps its first key.
    RegisterClassTypeInfo(TypeKeyOf<Stranger>(), "Test.Base", {}, {}, {}, false);
    // A key built with other flags is the same key.
    RegisterClassTypeInfo(TypeKey(typeid(Middle), false, true, true), "Test.Middle", {}, {}, {}, true);

    const ClassTypeInfo& info = GetClassTypeInfo(TypeKeyOf<Base>());
    EXPECT_TRUE(info.HasField("Level"));
    EXPECT_FALSE(info.HasField("Other"));
    EXPECT_FALSE(info.IsInterface());
    EXPECT_EQ(info.GetTypeName(), "Test.Base");
    EXPECT_EQ(IdOf(info.GetFieldAttribute("Level", TypeKeyOf<CountedAttribute>())), 1);
    EXPECT_EQ(FindTypeKeyByName("Test.Base"), TypeKeyOf<Base>());
    EXPECT_EQ(FindTypeKeyByName("Test.BaseAgain"), TypeKeyOf<Base>());
    EXPECT_FALSE(IsInterfaceType(TypeKeyOf<Middle>()));
    // The ignored descriptions' own attributes are gone; the one also held by a kept field is not.
    EXPECT_EQ(g_deleted, 2);
    EXPECT_EQ(
        IdOf(GetClassTypeInfo(TypeKeyOf<Middle>()).GetFieldAttribute("Level", TypeKeyOf<CountedAttribute>())),
        2);
}

TEST_F(ClassRegistryTest, DerivationFollowsTheListedAncestorsOnly) {
    RegisterAll();
    EXPECT_TRUE(IsDerivedFrom(TypeKeyOf<Leaf>(), TypeKeyOf<Base>()));
    EXPECT_TRUE(IsDerivedFrom(TypeKeyOf<Leaf>(), TypeKeyOf<IShape>()));
    EXPECT_TRUE(IsDerivedFrom(TypeKeyOf<Middle>(), TypeKeyOf<Base>()));
    EXPECT_FALSE(IsDerivedFrom(TypeKeyOf<Leaf>(), TypeKeyOf<Leaf>()));
    EXPECT_FALSE(IsDerivedFrom(TypeKeyOf<Base>(), TypeKeyOf<Leaf>()));
    EXPECT_TRUE(GetClassTypeInfo(TypeKeyOf<Leaf>()).IsDerivedFrom(TypeKeyOf<Middle>()));
    EXPECT_FALSE(GetClassTypeInfo(TypeKeyOf<Leaf>()).IsDerivedFrom(TypeKeyOf<Leaf>()));

    std::vector<TypeKey> derived = GetDerivedTypeKeys(TypeKeyOf<Base>());
    ASSERT_EQ(derived.size(), 2u);
    EXPECT_NE(std::find(derived.begin(), derived.end(), TypeKeyOf<Middle>()), derived.end());
    EXPECT_NE(std::find(derived.begin(), derived.end(), TypeKeyOf<Leaf>()), derived.end());
    EXPECT_TRUE(GetDerivedTypeKeys(TypeKeyOf<Leaf>()).empty());
    EXPECT_EQ(GetRegisteredTypeKeys().size(), 4u);
}

TEST_F(ClassRegistryTest, FieldAttributeSearchGoesOnToBasesThatCarryTheAttribute) {
    auto* baseNote = new CountedAttribute(10);
    auto* baseOther = new OtherAttribute;
    auto* leafNote = new CountedAttribute(20);
    auto* leafSecond = new CountedAttribute(21);
    RegisterBase({baseNote, baseOther});
    RegisterShape();
    RegisterMiddle();
    RegisterLeaf({leafNote, leafSecond});
    const ClassTypeInfo& leaf = GetClassTypeInfo(TypeKeyOf<Leaf>());
    EXPECT_EQ(leaf.GetFieldAttribute("Level", TypeKeyOf<CountedAttribute>()), leafNote);
    // Leaf declares Level without an OtherAttribute: Base's is found.
    EXPECT_EQ(leaf.GetFieldAttribute("Level", TypeKeyOf<OtherAttribute>()), baseOther);
    EXPECT_EQ(leaf.GetFieldAttribute("Level", TypeKeyOf<Attribute>()), nullptr);
    EXPECT_EQ(leaf.GetFieldAttribute("Missing", TypeKeyOf<CountedAttribute>()), nullptr);
    EXPECT_EQ(leaf.GetFieldAttributes("Level"),
              (std::vector<Attribute*>{leafNote, leafSecond, baseNote, baseOther}));
    EXPECT_EQ(leaf.GetFieldAttributes("Level", TypeKeyOf<CountedAttribute>()),
              (std::vector<Attribute*>{leafNote, leafSecond, baseNote}));
}

TEST_F(ClassRegistryTest, ClassAttributesOwnFirstThenBasesWhenAsked) {
    auto* baseNote = new CountedAttribute(1);
    auto* leafOther = new OtherAttribute;
    auto* leafNote = new CountedAttribute(2);
    RegisterBase({}, {baseNote});
    RegisterShape();
    RegisterMiddle();
    RegisterLeaf({}, {leafOther, leafNote});
    const ClassTypeInfo& leaf = GetClassTypeInfo(TypeKeyOf<Leaf>());
    EXPECT_EQ(leaf.GetClassAttribute(TypeKeyOf<CountedAttribute>(), false), leafNote);
    EXPECT_EQ(leaf.GetClassAttributes(TypeKeyOf<CountedAttribute>(), true),
              (std::vector<Attribute*>{leafNote, baseNote}));
    EXPECT_EQ(leaf.GetClassAttributes(true), (std::vector<Attribute*>{leafOther, leafNote, baseNote}));
    EXPECT_EQ(leaf.GetClassAttributes(false), (std::vector<Attribute*>{leafOther, leafNote}));
    const ClassTypeInfo& middle = GetClassTypeInfo(TypeKeyOf<Middle>());
    EXPECT_EQ(middle.GetClassAttribute(TypeKeyOf<CountedAttribute>(), false), nullptr);
    EXPECT_EQ(middle.GetClassAttribute(TypeKeyOf<CountedAttribute>(), true), baseNote);
}

TEST_F(ClassRegistryTest, DefaultValueObjectsAreLookedUpByTheGivenKey) {
    RegisterAll();
    Base another;
    RegisterDefaultValueObject(TypeKeyOf<Base>(), &another);  // the first registration stays
    const ClassTypeInfo& base = GetClassTypeInfo(TypeKeyOf<Base>());
    EXPECT_EQ(base.GetDefaultValueObject(TypeKeyOf<Base>()), &baseDefault);
    EXPECT_EQ(base.GetDefaultValueObject(TypeKeyOf<Leaf>()), &leafDefault);  // the argument decides
    EXPECT_EQ(ThrownText([&] { base.GetDefaultValueObject(TypeKeyOf<IShape>()); }),
              "unknown Default Value Objet ");
}

TEST_F(ClassRegistryTest, ClearingDeletesAttributesForgetsClassesAndKeepsDefaultObjects) {
    RegisterBase({new CountedAttribute(1), new CountedAttribute(2)}, {new OtherAttribute});
    RegisterShape({new CountedAttribute(3)});
    RegisterMiddle();
    GetClassTypeInfo(TypeKeyOf<Middle>());
    ClearClassTypeInfos();
    EXPECT_EQ(g_deleted, 4);
    EXPECT_FALSE(IsClassRegistered(TypeKeyOf<Base>()));
    EXPECT_EQ(FindTypeKeyByName("Test.Base"), TypeKey::Unknown());
    EXPECT_EQ(GetTypeName(TypeKeyOf<Base>()), "");
    EXPECT_EQ(ThrownText([] { GetClassTypeInfo(TypeKeyOf<Middle>()); }),
              "unknown type~!!!! GetClassTypeInfo");
    EXPECT_EQ(FindDefaultValueObject(TypeKeyOf<Base>()), nullptr);
    EXPECT_EQ(baseDefault.GetLevel(), 1);  // still alive: owned by the registration code
    // Registration may start again.
    RegisterBase();
    EXPECT_TRUE(GetClassTypeInfo(TypeKeyOf<Base>()).HasField("Level"));
}

TEST_F(ClassRegistryTest, ConcurrentFirstLookUpsShareOneView) {
    RegisterAll();
    constexpr int kThreads = 8;
    std::vector<const ClassTypeInfo*> seen(kThreads, nullptr);
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            while (!go.load()) {
            }
            seen[i] = &GetClassTypeInfo(TypeKeyOf<Leaf>());
            EXPECT_TRUE(seen[i]->HasField("Corners"));
        });
    }
    go = true;
    for (auto& thread : threads) {
        thread.join();
    }
    for (const ClassTypeInfo* view : seen) {
        EXPECT_EQ(view, seen.front());
    }
}

TEST_F(ClassRegistryTest, MetaInfoOwnFieldLookUps) {
    RegisterBase();
    const MetaInfo& meta = GetClassTypeInfo(TypeKeyOf<Base>()).GetOwn();
    EXPECT_EQ(meta.GetFieldCount(), 2u);
    EXPECT_TRUE(meta.HasField("Shared"));
    EXPECT_EQ(meta.find_field("Level").GetName(), "Level");
    EXPECT_EQ(ThrownText([&] { meta.find_field("Nope"); }), "MetaInfo::find_field: unknown member name!!!");
    bool found = true;
    EXPECT_EQ(&meta.find_field("Nope", found), &EmptyField());
    EXPECT_FALSE(found);
    std::vector<std::string> names = meta.GetFieldNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Level", "Shared"}));
}

}  // namespace
