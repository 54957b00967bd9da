#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/TypeKey.h"
#include "object_model/classes/base/TwEmBase.h"

// The pattern every object class of the project model follows, checked from one table row per class:
// factory, stored type name, type key, default-name stem, the four predicates, a clone that keeps the
// id and starts detached, and a value copy that takes the id from an object of its own class and is
// refused from an object of another.
struct ClassIdentityRow {
    std::string storedTypeName;
    Vyrco::Pelago::Pelago2Object* (*create)();
    Vyrco::Reflection::TypeKey (*staticType)();
    const char* (*staticTypeName)();
    const char* (*staticBaseName)();
    const char* expectedBaseName;     // null: not checked
    Vyrco::Pelago::Pelago2Object* (
        *createOther)();  // a class the value copy must refuse; null: a plain TwEmBase
    bool canDelete, canMove, canCopy, canRename;
};

// A row of class T stored as "Vyrco.VyrTonweave.TwCore." + className; a plain TwEmBase is refused.
template <class T>
ClassIdentityRow MakeClassIdentityRow(const char* className, const char* baseName, bool canDelete,
                                      bool canMove, bool canCopy, bool canRename) {
    return ClassIdentityRow{std::string("Vyrco.VyrTonweave.TwCore.") + className,
                            &T::Create,
                            &T::StaticType,
                            &T::StaticTypeName,
                            &T::StaticBaseName,
                            baseName,
                            nullptr,
                            canDelete,
                            canMove,
                            canCopy,
                            canRename};
}

// A row of class T with its stored type name given whole, whose value copy must refuse class Other.
template <class T, class Other>
ClassIdentityRow MakeClassIdentityRowAgainst(const char* storedTypeName, bool canDelete, bool canMove,
                                             bool canCopy, bool canRename) {
    return ClassIdentityRow{storedTypeName,
                            &T::Create,
                            &T::StaticType,
                            &T::StaticTypeName,
                            &T::StaticBaseName,
                            nullptr,
                            &Other::Create,
                            canDelete,
                            canMove,
                            canCopy,
                            canRename};
}

// The test name of a row: its class name, the stored type name after the last ".".
inline std::string ClassIdentityRowName(const ::testing::TestParamInfo<ClassIdentityRow>& info) {
    return info.param.storedTypeName.substr(info.param.storedTypeName.rfind('.') + 1);
}

inline void CheckClassIdentity(const ClassIdentityRow& row) {
    std::unique_ptr<Vyrco::Pelago::Pelago2Object> object(row.create());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetTypeName(), row.storedTypeName);
    EXPECT_EQ(row.staticTypeName(), row.storedTypeName);
    if (row.expectedBaseName != nullptr) {
        EXPECT_STREQ(row.staticBaseName(), row.expectedBaseName);
    }
    EXPECT_EQ(object->GetTypeKey(), row.staticType());
    EXPECT_TRUE(row.staticType().IsClass());

    auto* em = dynamic_cast<TwEmBase*>(object.get());
    ASSERT_NE(em, nullptr);
    EXPECT_EQ(em->CanDelete(), row.canDelete);
    EXPECT_EQ(em->CanMove(), row.canMove);
    EXPECT_EQ(em->CanCopy(), row.canCopy);
    EXPECT_EQ(em->CanRename(), row.canRename);

    // Linked into a tree: a clone must start detached all the same.
    TwEmBase parent;
    ASSERT_TRUE(Vyrco::Pelago::Pelago2Object::AppendChildLink(&parent, object.release()));
    em->SetName("Named");
    em->SetComment("comment");
    std::unique_ptr<Vyrco::Pelago::Pelago2Object> clone(em->CreateCopy());
    auto* copy = dynamic_cast<TwEmBase*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTypeKey(), row.staticType());
    EXPECT_TRUE(copy->GetEmUniqId() == em->GetEmUniqId());
    EXPECT_EQ(copy->GetName(), "Named");
    EXPECT_EQ(copy->GetComment(), "comment");
    EXPECT_EQ(copy->GetParent(), nullptr);

    std::unique_ptr<Vyrco::Pelago::Pelago2Object> fresh(row.create());
    auto* target = dynamic_cast<TwEmBase*>(fresh.get());
    ASSERT_NE(target, nullptr);
    EXPECT_FALSE(target->GetEmUniqId() == em->GetEmUniqId());
    EXPECT_TRUE(target->CopyValuesFrom(em));
    EXPECT_TRUE(target->GetEmUniqId() == em->GetEmUniqId());
    EXPECT_EQ(target->GetComment(), "comment");
    EXPECT_EQ(target->GetParent(), nullptr);
    EXPECT_FALSE(target->CopyValuesFrom(nullptr));

    std::unique_ptr<Vyrco::Pelago::Pelago2Object> other;
    if (row.createOther != nullptr) {
        other.reset(row.createOther());
    } else if (row.staticType() != TwEmBase::StaticType()) {
        other = std::make_unique<TwEmBase>();
    }
    if (other) {
        ASSERT_NE(other->GetTypeKey(), row.staticType());
        auto* otherEm = dynamic_cast<TwEmBase*>(other.get());
        ASSERT_NE(otherEm, nullptr);
        otherEm->SetComment("other");
        EXPECT_FALSE(target->CopyValuesFrom(other.get()));
        EXPECT_FALSE(other->CopyValuesFrom(target));
        EXPECT_EQ(target->GetComment(), "comment");
        EXPECT_EQ(otherEm->GetComment(), "other");
    }
}
