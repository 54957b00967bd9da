#pragma once

#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "object_framework/reflection/Attribute.h"
#include "object_framework/reflection/TypeKey.h"

namespace Vyrco::KoggQt::Attributes {

// One user-visible text with optional per-locale translations, attached as an attribute to classes,
// enumeration members and catalog entries.
//
// Immutable after construction; any thread may read it. Owned by whoever it is attached to (the
// reflection registry for class and member attributes).
class LocalizeTextAttribute : public Attribute {
public:
    using Translation = std::pair<QString, QString>;  // (locale name, text)

    // Empty text, no translations.
    LocalizeTextAttribute();
    // The given (English or already translated) text, no translations.
    explicit LocalizeTextAttribute(QString text);
    // The text of the first pair becomes the default text; every pair, the first included, is kept
    // as a translation. An empty list gives an empty text.
    explicit LocalizeTextAttribute(std::vector<Translation> translations);
    LocalizeTextAttribute(const LocalizeTextAttribute& other);
    ~LocalizeTextAttribute() override;

    const Reflection::TypeKey& GetTypeKey() const override;
    static const Reflection::TypeKey& StaticTypeKey() noexcept;

    // The text of the first translation whose locale name equals `locale` exactly; the default text
    // when none matches.
    const QString& GetText(const QString& locale) const;
    // GetText for the name of the operating system's locale.
    const QString& GetSystemLocaleText() const;
    // The default (untranslated) text.
    const QString& GetDefaultText() const noexcept { return text_; }
    std::string GetDefaultTextUtf8() const;
    const std::vector<Translation>& GetTranslations() const noexcept { return translations_; }

    // The LocalizeTextAttribute registered on the class itself (bases not searched), or null.
    // Throws the registry's "unknown type~!!!! GetClassTypeInfo" for an unregistered class.
    static LocalizeTextAttribute* FindForObject(const Reflection::TypeKey& classKey);

private:
    QString text_;
    std::vector<Translation> translations_;
};

}  // namespace Vyrco::KoggQt::Attributes
