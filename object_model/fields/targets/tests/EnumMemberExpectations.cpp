#include "object_model/fields/targets/tests/EnumMemberExpectations.h"

#include <gtest/gtest.h>

#include <vector>

#include "object_framework/reflection/Attribute.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

void ExpectEnumMembers(std::span<const ExpectedEnumMember> members) {
    using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;
    for (const ExpectedEnumMember& member : members) {
        SCOPED_TRACE(member.key);
        const EnumTypeInfo& info = EnumTypeInfo::GetEnumTypeInfo(member.type);
        EXPECT_EQ(info.GetName(member.value), member.key);
        EXPECT_EQ(EnumTypeInfo::GetValue(member.type, member.key), member.value);
        const std::vector<Attribute*>& attributes = info.GetValueAttributes(member.value);
        if (member.text == nullptr) {
            EXPECT_TRUE(attributes.empty());
            continue;
        }
        ASSERT_EQ(attributes.size(), 1u);
        ASSERT_EQ(attributes[0]->GetTypeKey(), LocalizeTextAttribute::StaticTypeKey());
        EXPECT_EQ(static_cast<const LocalizeTextAttribute*>(attributes[0])->GetDefaultTextUtf8(),
                  member.text);
    }
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
