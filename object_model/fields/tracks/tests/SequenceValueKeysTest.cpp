#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "object_framework/reflection/TypeKey.h"
#include "object_framework/values/Pelago2FieldValue.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/enumerations/SharedEnumerations.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

// The value keys the sequence registrations share with later ones: each kind carries its own flags,
// and a reference key names the class it points at.
TEST(SequenceValueKeysTest, EachSharedKeyCarriesTheFlagsOfItsKind) {
    struct Case {
        const char* name;
        const TypeKey& key;
        bool isClass;
        bool isPointer;
        bool isEnum;
        const std::type_info& raw;
    };
    using FloatValues = std::vector<Pelago2FieldValue<float>>;
    const Case cases[] = {
        {"CurveType", TypeKeyOf<CurveType>(), false, false, true, typeid(CurveType)},
        {"switch variable reference", TypeKeyOf<TwEmSwitchVariable*>(), false, true, false,
         typeid(TwEmSwitchVariable)},
        {"list of float values", TypeKeyOf<FloatValues>(), true, false, false, typeid(FloatValues)},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.key.IsClass(), row.isClass);
        EXPECT_EQ(row.key.IsPointer(), row.isPointer);
        EXPECT_EQ(row.key.IsEnum(), row.isEnum);
        EXPECT_EQ(row.key.GetRawType(), row.raw);
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
