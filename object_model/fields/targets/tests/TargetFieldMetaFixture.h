#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_framework/reflection/TypeKey.h"
#include "object_model/registration/tests/MetaFixture.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

// The encode-parameter base of the target configurations and its two enumerations, as plain records
// (no field, members without texts), for each of them that the start-up registration did not register
// itself; so that the target configurations' descriptions resolve before that class has its own.
void RegisterEncodeParamStandIns();

// The whole start-up registration, then the stand-ins above.
void RegisterAllObjectMetasWithEncodeParamStandIns();

using TargetFieldMetaFixture = RegistryFixture<&RegisterAllObjectMetasWithEncodeParamStandIns>;
// The same with the context-marking translator installed before the registration.
using TranslatedTargetFieldMetaFixture =
    RegistryFixture<&RegisterAllObjectMetasWithEncodeParamStandIns, &MakeContextMarkingTranslator>;

// What reading one object's XML text gave: the object (null when none was read) and the number of
// errors the reader reported. Owns the tree read.
class ReadBack {
public:
    explicit ReadBack(const std::string& xml);
    ReadBack(const ReadBack&) = delete;
    ReadBack& operator=(const ReadBack&) = delete;
    ~ReadBack();

    Pelago::Pelago2Object* Object() const { return object_; }
    int Errors() const { return errors_; }

private:
    Pelago::Pelago2Object* root_ = nullptr;
    Pelago::Pelago2Object* object_ = nullptr;
    int errors_ = 0;
};

// The values an enumeration field of `info`'s class offers in its choice list, ascending: the members
// whose attribute list ends with a display text, after the field's enumeration filters of the bases
// (in reverse base-list order, so the farthest first) and then of the class itself have shown or hidden
// the values they list.
std::vector<int32_t> OfferedValues(const Reflection::ClassTypeInfo& info, const char* key);

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
