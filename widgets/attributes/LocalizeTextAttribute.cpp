#include "widgets/attributes/LocalizeTextAttribute.h"

#include <QLocale>

#include "object_framework/reflection/ClassRegistry.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::KoggQt::Attributes {

LocalizeTextAttribute::LocalizeTextAttribute() = default;

LocalizeTextAttribute::LocalizeTextAttribute(QString text) : text_(std::move(text)) {}

LocalizeTextAttribute::LocalizeTextAttribute(std::vector<Translation> translations)
    : translations_(std::move(translations)) {
    if (!translations_.empty()) {
        text_ = translations_.front().second;
    }
}

// Attribute itself is not copyable (it is identity-bearing inside the registry); a copy here is a
// new, unattached attribute with the same texts.
LocalizeTextAttribute::LocalizeTextAttribute(const LocalizeTextAttribute& other)
    : Attribute(), text_(other.text_), translations_(other.translations_) {}

LocalizeTextAttribute::~LocalizeTextAttribute() = default;

const TypeKey& LocalizeTextAttribute::GetTypeKey() const {
    return StaticTypeKey();
}

const TypeKey& LocalizeTextAttribute::StaticTypeKey() noexcept {
    return TypeKeyOf<LocalizeTextAttribute>();
}

const QString& LocalizeTextAttribute::GetText(const QString& locale) const {
    for (const Translation& entry : translations_) {
        if (entry.first == locale) {
            return entry.second;
        }
    }
    return text_;
}

const QString& LocalizeTextAttribute::GetSystemLocaleText() const {
    return GetText(QLocale::system().name());
}

std::string LocalizeTextAttribute::GetDefaultTextUtf8() const {
    return text_.toStdString();
}

LocalizeTextAttribute* LocalizeTextAttribute::FindForObject(const TypeKey& classKey) {
    Attribute* found = GetClassTypeInfo(classKey).GetClassAttribute(StaticTypeKey(), false);
    return static_cast<LocalizeTextAttribute*>(found);
}

}  // namespace Vyrco::KoggQt::Attributes
