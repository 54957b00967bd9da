#include "object_framework/reflection/EnumTypeInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace {

// Each test registers its own enumeration types: the registry is process-wide.
enum class ShapeA : int32_t {};
enum class ShapeB : int32_t {};
enum class Twice : int32_t {};
enum class Cleared : int32_t {};
enum class Never : int32_t {};

// Counts live instances so that the tests see the registry delete what it owns.
class CountedAttribute : public Attribute {
public:
    explicit CountedAttribute(int& live) : live_(live) { ++live_; }
    ~CountedAttribute() override { --live_; }
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<CountedAttribute>(); }

private:
    int& live_;
};

class OtherAttribute : public Attribute {
public:
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<OtherAttribute>(); }
};

class DerivedAttribute : public CountedAttribute {
public:
    using CountedAttribute::CountedAttribute;
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<DerivedAttribute>(); }
};

std::string ThrownText(auto call) {
    try {
        call();
    } catch (const char* text) {
        return text;
    }
    return "<nothing thrown>";
}

TEST(EnumTypeInfo, LooksUpByValueAndName) {
    EnumMemberMap members;
    members.emplace(5, EnumMember(5, "Five"));
    members.emplace(1, EnumMember(1, "One"));
    members.emplace(3, EnumMember(3, "Three"));
    members.emplace(7, EnumMember(7, "One"));  // shares a name with a lower value
    RegisterEnumTypeInfo(TypeKeyOf<ShapeA>(), std::move(members));

    const TypeKey& key = TypeKeyOf<ShapeA>();
    const EnumTypeInfo& info = EnumTypeInfo::GetEnumTypeInfo(key);
    EXPECT_EQ(&info, &EnumTypeInfo::GetEnumTypeInfo(key));
    EXPECT_EQ(info.GetValues(), (std::vector<int32_t>{1, 3, 5, 7}));
    EXPECT_EQ(info.GetName(3), "Three");
    EXPECT_EQ(info.GetValue("One"), 1);
    EXPECT_EQ(EnumTypeInfo::GetValue(key, "One"), 1);
    EXPECT_EQ(EnumTypeInfo::GetString(key, 5), "Five");
    EXPECT_EQ(EnumTypeInfo::GetString(key, 4), "");  // not a member: empty, no throw
    EXPECT_TRUE(EnumTypeInfo::HasName(key, "Three"));
    EXPECT_FALSE(EnumTypeInfo::HasName(key, "three"));

    int32_t value = -9;
    EXPECT_TRUE(EnumTypeInfo::TryGetValue(key, "Five", value));
    EXPECT_EQ(value, 5);
    value = -9;
    EXPECT_FALSE(EnumTypeInfo::TryGetValue(key, "five", value));
    EXPECT_EQ(value, -9);

    EXPECT_EQ(ThrownText([&] { info.GetName(4); }), "unknown type~!!!!  EnumTypeInfo::GetName");
    EXPECT_EQ(ThrownText([&] { info.GetValue("ONE"); }), "unknown type~!!!!  EnumTypeInfo::GetValue");
    EXPECT_EQ(ThrownText([&] { EnumTypeInfo::GetValue(key, "one"); }),
              "unknown type~!!!!  EnumTypeInfo::GetValue");
}

TEST(EnumTypeInfo, UnregisteredKeyThrowsTheDocumentedTexts) {
    const TypeKey& key = TypeKeyOf<Never>();
    EXPECT_EQ(ThrownText([&] { EnumTypeInfo::GetEnumTypeInfo(key); }),
              "unknown type~!!!! EnumTypeInfo::GetEnumTypeInfo");
    EXPECT_EQ(ThrownText([&] { EnumTypeInfo::GetString(key, 0); }),
              "unknown type~!!!!  EnumTypeInfo::GetString");
    EXPECT_EQ(ThrownText([&] { EnumTypeInfo::GetValue(key, "A"); }),
              "unknown type~!!!!  EnumTypeInfo::GetValue");
    int32_t value = 3;
    EXPECT_FALSE(EnumTypeInfo::TryGetValue(key, "A", value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(EnumTypeInfo::HasName(key, "A"));
    EXPECT_EQ(EnumTypeInfo::FindEnumTypeInfo(key), nullptr);
}

TEST(EnumTypeInfo, MemberAttributesMatchTheExactClassInOrder) {
    static int live;  // outlives the test: the registry deletes the attributes later
    live = 0;
    auto* first = new CountedAttribute(live);
    auto* second = new CountedAttribute(live);
    auto* derived = new DerivedAttribute(live);
    auto* other = new OtherAttribute();
    EnumMemberMap members;
    members.emplace(0, EnumMember(0, "Zero", {derived, first, other, second}));
    members.emplace(1, EnumMember(1, "One"));
    RegisterEnumTypeInfo(TypeKeyOf<ShapeB>(), std::move(members));

    const EnumTypeInfo& info = EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<ShapeB>());
    EXPECT_EQ(info.GetValueAttribute(0, TypeKeyOf<CountedAttribute>()), first);
    EXPECT_EQ(info.GetValueAttribute(0, TypeKeyOf<DerivedAttribute>()), derived);
    EXPECT_EQ(info.GetValueAttribute(0, TypeKeyOf<OtherAttribute>()), other);
    EXPECT_EQ(info.GetValueAttribute(1, TypeKeyOf<OtherAttribute>()), nullptr);
    EXPECT_EQ(info.GetValueAttribute(9, TypeKeyOf<OtherAttribute>()), nullptr);
    EXPECT_EQ(info.GetValueAttributes(0), (std::vector<Attribute*>{derived, first, other, second}));
    EXPECT_TRUE(info.GetValueAttributes(9).empty());
    EXPECT_TRUE(info.GetValueAttributes(1).empty());
    EXPECT_EQ(live, 3);
}

TEST(EnumTypeInfo, FirstRegistrationWinsAndADiscardedOneFreesItsAttributes) {
    static int live;  // outlives the test: the registry deletes the attributes later
    live = 0;
    EnumMemberMap firstMembers;
    firstMembers.emplace(1, EnumMember(1, "First", {new CountedAttribute(live)}));
    RegisterEnumTypeInfo(TypeKeyOf<Twice>(), std::move(firstMembers));
    EnumMemberMap secondMembers;
    secondMembers.emplace(1, EnumMember(1, "Second", {new CountedAttribute(live)}));
    secondMembers.emplace(2, EnumMember(2, "Other"));
    RegisterEnumTypeInfo(TypeKeyOf<Twice>(), std::move(secondMembers));

    EXPECT_EQ(live, 1);
    EXPECT_EQ(EnumTypeInfo::GetString(TypeKeyOf<Twice>(), 1), "First");
    EXPECT_EQ(EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<Twice>()).GetValues(), (std::vector<int32_t>{1}));
}

TEST(EnumTypeInfo, MapKeyDecidesTheMemberValue) {
    enum class Keyed : int32_t {};
    EnumMemberMap members;
    members.emplace(4, EnumMember(99, "Four"));
    RegisterEnumTypeInfo(TypeKeyOf<Keyed>(), std::move(members));
    EXPECT_EQ(EnumTypeInfo::GetValue(TypeKeyOf<Keyed>(), "Four"), 4);
    EXPECT_EQ(EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<Keyed>()).GetMembers().at(4).value, 4);
}

TEST(EnumTypeInfo, ClearDeletesAttributesAndForgetsEveryEnumeration) {
    static int live;  // outlives the test: the registry deletes the attributes later
    live = 0;
    EnumMemberMap members;
    members.emplace(1, EnumMember(1, "A", {new CountedAttribute(live), new CountedAttribute(live)}));
    RegisterEnumTypeInfo(TypeKeyOf<Cleared>(), std::move(members));
    ASSERT_EQ(live, 2);
    EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<Cleared>());

    ClearEnumTypeInfos();

    EXPECT_EQ(live, 0);
    EXPECT_EQ(ThrownText([] { EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<Cleared>()); }),
              "unknown type~!!!! EnumTypeInfo::GetEnumTypeInfo");
    EXPECT_FALSE(EnumTypeInfo::HasName(TypeKeyOf<Cleared>(), "A"));
    // Registration may start again.
    EnumMemberMap again;
    again.emplace(2, EnumMember(2, "B"));
    RegisterEnumTypeInfo(TypeKeyOf<Cleared>(), std::move(again));
    EXPECT_EQ(EnumTypeInfo::GetString(TypeKeyOf<Cleared>(), 2), "B");
}

TEST(EnumTypeInfo, ListsEachRegisteredKeyOnceAndNoneAfterClearing) {
    enum class Listed : int32_t {};
    enum class AlsoListed : int32_t {};
    ClearEnumTypeInfos();
    RegisterEnumTypeInfo(TypeKeyOf<Listed>(), {});
    RegisterEnumTypeInfo(TypeKeyOf<AlsoListed>(), {});
    RegisterEnumTypeInfo(TypeKeyOf<Listed>(), {});  // discarded: first registration wins

    std::vector<TypeKey> keys = EnumTypeInfo::GetRegisteredKeys();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), TypeKeyOf<Listed>()), 1);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), TypeKeyOf<AlsoListed>()), 1);

    ClearEnumTypeInfos();
    EXPECT_TRUE(EnumTypeInfo::GetRegisteredKeys().empty());
}

}  // namespace
