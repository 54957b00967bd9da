#include "object_model/fields/common/ClassMetaRows.h"

#include <utility>
#include <vector>

#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void RegisterClassEnum(const TypeKey& key, std::span<const EnumRow> rows, const MetaContext& context) {
    EnumMemberMap members;
    for (const EnumRow& row : rows) {
        if (members.count(row.value) != 0) {
            continue;  // the first member of a value stays; build nothing for the later one
        }
        std::vector<Attribute*> attributes;
        if (row.text != nullptr) {
            attributes.push_back(new Vyrco::KoggQt::Attributes::LocalizeTextAttribute(
                (row.flags & kUntranslated) != 0 ? QString::fromUtf8(row.text) : context.Tr(row.text)));
        }
        if ((row.flags & kHidden) != 0) {
            attributes.push_back(new TwAttributes::TwEnumDisplayAttribute(0));
        }
        members.emplace(row.value, EnumMember(row.value, row.key, std::move(attributes)));
    }
    RegisterEnumTypeInfo(key, std::move(members));
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
