#include "object_framework/objects/Pelago2ObjectFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/ClassRegistry.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

class Alpha : public Pelago2Object {
public:
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<Alpha>(); }
    static Pelago2Object* Make() { return new Alpha; }
};
class Beta : public Pelago2Object {
public:
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<Beta>(); }
    static Pelago2Object* Make() { return new Beta; }
};

class Pelago2ObjectFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Pelago2ObjectFactory::Clear();
        ClearClassTypeInfos();
    }
    void TearDown() override {
        Pelago2ObjectFactory::Clear();
        ClearClassTypeInfos();
    }
};

TypeKey KeyOfCreated(const std::string& name) {
    std::unique_ptr<Pelago2Object> object(Pelago2ObjectFactory::Create(name));
    return object ? object->GetTypeKey() : TypeKey::Unknown();
}

TEST_F(Pelago2ObjectFactoryTest, BaseTypeIsRegisteredOnceWithItsDescription) {
    EXPECT_EQ(Pelago2ObjectFactory::Create("Pelago2Object"), nullptr);
    Pelago2ObjectFactory::EnsureBaseTypeRegistered();
    Pelago2ObjectFactory::EnsureBaseTypeRegistered();
    EXPECT_EQ(Pelago2ObjectFactory::Count(), 1u);
    std::unique_ptr<Pelago2Object> object(Pelago2ObjectFactory::Create("Pelago2Object"));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetTypeKey(), TypeKeyOf<Pelago2Object>());
    EXPECT_TRUE(object->GetName().empty());
    EXPECT_TRUE(GetClassTypeInfo(TypeKeyOf<Pelago2Object>()).HasField("PelagoName"));
}

TEST_F(Pelago2ObjectFactoryTest, UnknownNamesCreateNothingUntilRegistered) {
    EXPECT_EQ(Pelago2ObjectFactory::Create("Test.Alpha"), nullptr);
    EXPECT_EQ(KeyOfCreated("Test.Alpha"), TypeKey::Unknown());
    EXPECT_FALSE(Pelago2ObjectFactory::IsRegistered("Test.Alpha"));
    Pelago2ObjectFactory::Register("Test.Alpha", &Alpha::Make);
    EXPECT_TRUE(Pelago2ObjectFactory::IsRegistered("Test.Alpha"));
    EXPECT_FALSE(Pelago2ObjectFactory::IsRegistered("test.alpha"));
    EXPECT_EQ(KeyOfCreated("Test.Alpha"), TypeKeyOf<Alpha>());
    EXPECT_EQ(KeyOfCreated(""), TypeKey::Unknown());
    EXPECT_EQ(Pelago2ObjectFactory::Create(static_cast<const char*>(nullptr)), nullptr);
}

TEST_F(Pelago2ObjectFactoryTest, FirstRegistrationOfANameStays) {
    Pelago2ObjectFactory::Register("Test.Shared", &Alpha::Make);
    Pelago2ObjectFactory::Register(std::string("Test.Shared"), &Beta::Make);
    EXPECT_EQ(Pelago2ObjectFactory::Count(), 1u);
    EXPECT_EQ(KeyOfCreated("Test.Shared"), TypeKeyOf<Alpha>());
    std::unique_ptr<Pelago2Object> viaCString(Pelago2ObjectFactory::Create("Test.Shared"));
    EXPECT_EQ(viaCString->GetTypeKey(), TypeKeyOf<Alpha>());
}

TEST_F(Pelago2ObjectFactoryTest, AlternatingNamesFollowTheLastCreated) {
    Pelago2ObjectFactory::Register("Test.Alpha", &Alpha::Make);
    Pelago2ObjectFactory::Register("Test.Beta", &Beta::Make);
    const std::vector<std::pair<std::string, TypeKey>> sequence = {
        {"Test.Alpha", TypeKeyOf<Alpha>()}, {"Test.Alpha", TypeKeyOf<Alpha>()},
        {"Test.Beta", TypeKeyOf<Beta>()},   {"Test.Missing", TypeKey::Unknown()},
        {"Test.Beta", TypeKeyOf<Beta>()},   {"Test.Alpha", TypeKeyOf<Alpha>()}};
    for (const auto& [name, key] : sequence) {
        EXPECT_EQ(KeyOfCreated(name), key) << name;
    }
}

TEST_F(Pelago2ObjectFactoryTest, ClearForgetsEverythingIncludingTheLastCreated) {
    Pelago2ObjectFactory::Register("Test.Alpha", &Alpha::Make);
    EXPECT_EQ(KeyOfCreated("Test.Alpha"), TypeKeyOf<Alpha>());  // now the cached name
    Pelago2ObjectFactory::Clear();
    EXPECT_EQ(Pelago2ObjectFactory::Count(), 0u);
    EXPECT_FALSE(Pelago2ObjectFactory::IsRegistered("Test.Alpha"));
    EXPECT_EQ(KeyOfCreated("Test.Alpha"), TypeKey::Unknown());
    Pelago2ObjectFactory::Register("Test.Alpha", &Beta::Make);
    EXPECT_EQ(KeyOfCreated("Test.Alpha"), TypeKeyOf<Beta>());
}

TEST_F(Pelago2ObjectFactoryTest, WorkerThreadsCreateWithTheirOwnCache) {
    Pelago2ObjectFactory::Register("Test.Alpha", &Alpha::Make);
    Pelago2ObjectFactory::Register("Test.Beta", &Beta::Make);
    std::vector<std::thread> threads;
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i) {
                const bool alpha = (i + t) % 3 != 0;
                if (KeyOfCreated(alpha ? "Test.Alpha" : "Test.Beta") !=
                    (alpha ? TypeKeyOf<Alpha>() : TypeKeyOf<Beta>())) {
                    ++wrong[t];
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

}  // namespace
