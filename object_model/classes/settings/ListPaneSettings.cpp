#include "object_model/classes/settings/ListPaneSettings.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

#define VYR_PLAIN_OBJECT_IDENTITY_IMPL(ClassName)                      \
    ClassName::ClassName(const ClassName& other) = default;            \
    ClassName& ClassName::operator=(const ClassName& other) = default; \
    ClassName::~ClassName() = default;                                 \
    const char* ClassName::GetTypeName() const {                       \
        return StaticTypeName();                                       \
    }                                                                  \
    Pelago2Object* ClassName::CreateCopy() const {                     \
        return new ClassName(*this);                                   \
    }                                                                  \
    bool ClassName::CopyValuesFrom(const Pelago2Object* other) {       \
        if (other == nullptr || other->GetTypeKey() != GetTypeKey()) { \
            return false;                                              \
        }                                                              \
        *this = static_cast<const ClassName&>(*other);                 \
        return true;                                                   \
    }                                                                  \
    const TypeKey& ClassName::GetTypeKey() const {                     \
        return TypeKeyOf<ClassName>();                                 \
    }                                                                  \
    TypeKey ClassName::StaticType() {                                  \
        return TypeKeyOf<ClassName>();                                 \
    }                                                                  \
    const char* ClassName::StaticTypeName() {                          \
        return "Vyrco.VyrTonweave.TwCore." #ClassName;                 \
    }                                                                  \
    Pelago2Object* ClassName::Create() {                               \
        return new ClassName();                                        \
    }

TwEmListPaneSettings::TwEmListPaneSettings() = default;
VYR_PLAIN_OBJECT_IDENTITY_IMPL(TwEmListPaneSettings)
TwEmListPaneDisplayItemSettingsFolder::TwEmListPaneDisplayItemSettingsFolder() = default;
VYR_PLAIN_OBJECT_IDENTITY_IMPL(TwEmListPaneDisplayItemSettingsFolder)
TwEmListPaneDisplayItemSettings::TwEmListPaneDisplayItemSettings() = default;
VYR_PLAIN_OBJECT_IDENTITY_IMPL(TwEmListPaneDisplayItemSettings)
TwEmMidiSettings::TwEmMidiSettings() = default;
VYR_PLAIN_OBJECT_IDENTITY_IMPL(TwEmMidiSettings)

bool TwEmListPaneDisplayItemSettings::MatchesFilter(
    const TwEmListPaneDisplayItemSettings::ObjectFilters& kinds) const {
    const auto bits = static_cast<std::uint32_t>(kinds);
    const auto filter = static_cast<std::uint32_t>(filter_);
    return filterEnabled_ && bits != 0 && filter != 0 && (bits & filter) == bits;
}
