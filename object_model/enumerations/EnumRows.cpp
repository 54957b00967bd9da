#include "object_model/enumerations/EnumRows.h"

#include <QCoreApplication>
#include <vector>

#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;
using Vyrco::Zqv2::VyrTonweave::TwAttributes::TwEnumDisplayAttribute;

const char* EnumMemberListContext() noexcept {
    return "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::TwEmMakeEnumMemberList";
}

void RegisterEnumRows(const TypeKey& key, std::span<const EnumRow> rows, EnumTextContext context) {
    const char* translationContext =
        context == EnumTextContext::QObject ? "QObject" : EnumMemberListContext();
    EnumMemberMap members;
    for (const EnumRow& row : rows) {
        if (members.count(row.value) != 0) {
            continue;  // the first member of a value stays; build nothing for the later one
        }
        std::vector<Attribute*> attributes;
        if (row.text != nullptr) {
            const bool translate = (row.flags & kUntranslated) == 0 && row.text[0] != '\0';
            attributes.push_back(new LocalizeTextAttribute(
                translate ? QCoreApplication::translate(translationContext, row.text)
                          : QString::fromUtf8(row.text)));
        }
        if ((row.flags & kHidden) != 0) {
            attributes.push_back(new TwEnumDisplayAttribute(0));
        }
        members.emplace(row.value, EnumMember(row.value, row.key, std::move(attributes)));
    }
    RegisterEnumTypeInfo(key, std::move(members));
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
