#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "object_framework/reflection/Attribute.h"
#include "object_model/attributes/TwAttributeMacros.h"

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

// On a class: the named fields of objects of the referrer class refer to objects of the class that
// carries the attribute. The reference search, the reference list and the rename and move operations
// find referrers through it. Immutable; any thread may read it.
class TwLinkedFieldAttribute : public Attribute {
    VYR_ATTRIBUTE_TYPE_KEY(TwLinkedFieldAttribute)

public:
    TwLinkedFieldAttribute(int32_t linkKind, Reflection::TypeKey referrerClass, bool flag,
                           std::vector<std::string> referrerFields, int32_t mode, int32_t secondFlag)
        : linkKind_(linkKind),
          flag_(flag),
          referrerClass_(referrerClass),
          referrerFields_(std::move(referrerFields)),
          mode_(mode),
          secondFlag_(secondFlag) {}

    int32_t GetLinkKind() const noexcept { return linkKind_; }
    bool GetFlag() const noexcept { return flag_; }
    const Reflection::TypeKey& GetReferrerClass() const noexcept { return referrerClass_; }
    const std::vector<std::string>& GetReferrerFields() const noexcept { return referrerFields_; }
    int32_t GetMode() const noexcept { return mode_; }
    // The last number of the attribute (0, 1 or 2 in the registrations), kept as given: neither the
    // reference search nor the deletion of referenced objects reads it.
    int32_t GetSecondFlag() const noexcept { return secondFlag_; }

private:
    int32_t linkKind_;
    bool flag_;
    Reflection::TypeKey referrerClass_;
    std::vector<std::string> referrerFields_;
    int32_t mode_;
    int32_t secondFlag_;
};

// Every TwLinkedFieldAttribute of the registered class `classKey`: its own first, then, when
// withBases, those of each listed base in list order. The attributes stay owned by the registry.
// Throws the registry's "unknown type~!!!! GetClassTypeInfo" for an unregistered class. Any thread
// after start-up.
std::vector<const TwLinkedFieldAttribute*> CollectLinkedFieldAttributes(const Reflection::TypeKey& classKey,
                                                                        bool withBases);

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
