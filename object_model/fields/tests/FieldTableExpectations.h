#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_framework/reflection/MetaInfo.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "object_model/registration/ClassMetaBuilder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

// One row of a class's own field table as the views and writers must see it. -1 marks "no category"
// and "no display attribute".
struct ExpectedField {
    const char* key;
    bool persistent;
    bool omitIfDefault;
    bool settable;
    int32_t category = -1;
    int32_t order = -1;
    int32_t width = -1;
    int32_t preset = -1;
    const char* displayName = "";
    const char* toolTip = "";
};

// Checks that the class registered under `key` has exactly the given own fields, each with its flags,
// setter, category and display attribute (texts as translated with no catalog installed).
inline void ExpectOwnFields(const Reflection::TypeKey& key, std::span<const ExpectedField> rows) {
    const Reflection::ClassTypeInfo& info = Reflection::GetClassTypeInfo(key);
    const Reflection::MetaInfo& own = info.GetOwn();
    EXPECT_EQ(own.GetFieldCount(), rows.size()) << info.GetTypeName();
    for (const ExpectedField& row : rows) {
        SCOPED_TRACE(info.GetTypeName() + "/" + row.key);
        const Reflection::Field* field = own.FindOwnField(row.key);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->IsPersistent(), row.persistent);
        EXPECT_EQ(field->IsOmitIfDefault(), row.omitIfDefault);
        EXPECT_EQ(field->HasSetter(), row.settable);
        EXPECT_TRUE(field->HasGetter());
        using TwAttributes::TwCategoryDisplayAttribute;
        using TwAttributes::TwFieldDisplayAttribute;
        const auto* category = static_cast<const TwCategoryDisplayAttribute*>(
            field->GetAttribute(TwCategoryDisplayAttribute::StaticTypeKey()));
        if (row.category < 0) {
            EXPECT_EQ(category, nullptr);
        } else if (category == nullptr) {
            ADD_FAILURE() << "no category";
        } else {
            EXPECT_EQ(category->GetCategory(), row.category);
        }
        const auto* display = static_cast<const TwFieldDisplayAttribute*>(
            field->GetAttribute(TwFieldDisplayAttribute::StaticTypeKey()));
        if (row.order < 0) {
            EXPECT_EQ(display, nullptr);
        } else if (display == nullptr) {
            ADD_FAILURE() << "no display attribute";
        } else {
            EXPECT_EQ(display->GetOrder(), row.order);
            EXPECT_EQ(display->GetWidth(), row.width);
            EXPECT_EQ(display->GetPreset(), row.preset);
            EXPECT_EQ(display->GetDisplayName().toStdString(), row.displayName);
            if (row.toolTip != nullptr) {  // null: checked by the test itself
                EXPECT_EQ(display->GetToolTip().toStdString(), row.toolTip);
            }
        }
    }
}

// Deletes an object created by the factory together with whatever it holds.
struct TreeDelete {
    void operator()(Pelago::Pelago2Object* object) const {
        if (object != nullptr) {
            object->DeleteWithChildren();
        }
    }
};
using ObjectPtr = std::unique_ptr<Pelago::Pelago2Object, TreeDelete>;

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
