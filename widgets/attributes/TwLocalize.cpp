#include "widgets/attributes/TwLocalize.h"

#include <QLocale>
#include <typeindex>

namespace TwLocalize {

namespace {

using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

// Function-local statics: usable whenever first touched, independent of static initialisation order.
std::map<std::type_index, MessageCatalog>& Catalogs() {
    static std::map<std::type_index, MessageCatalog> catalogs;
    return catalogs;
}

QString& LocaleName() {
    static QString name;
    return name;
}

QString ChosenLocale() {
    return LocaleName().isEmpty() ? QLocale::system().name() : LocaleName();
}

// Whether text still holds a place marker "%n" with n from 1 to 99 (QString::arg warns and changes
// nothing otherwise).
bool HasPlaceMarker(const QString& text) {
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('%') && text[i + 1] >= QLatin1Char('1') &&
            text[i + 1] <= QLatin1Char('9')) {
            return true;
        }
    }
    return false;
}

}  // namespace

Entry MakeDefaultEntry(const char* englishText) {
    return Entry(QString(), QString::fromUtf8(englishText));
}

Entry MakeEntry(const QString& localeName, const char* text) {
    return Entry(localeName, QString::fromUtf8(text));
}

Entry MakeEntry() {
    return Entry();
}

void RegisterMessageCatalog(const TypeKey& catalogKey, MessageCatalog catalog) {
    Catalogs().emplace(std::type_index(catalogKey.GetType()), std::move(catalog));
}

void ClearMessageCatalogs() {
    Catalogs().clear();
}

void SetLocaleName(const std::string& localeName) {
    LocaleName() = QString::fromStdString(localeName);
}

std::string GetLocaleName() {
    return LocaleName().toStdString();
}

QString GetLocalizedMessage(const TypeKey& catalogKey, const int& value) {
    const auto& catalogs = Catalogs();
    const auto catalog = catalogs.find(std::type_index(catalogKey.GetType()));
    if (catalog == catalogs.end()) {
        return QString();
    }
    const auto entry = catalog->second.find(value);
    if (entry == catalog->second.end()) {
        return QString();
    }
    return entry->second.GetText(ChosenLocale());
}

std::string GetLocalizedMessageString(const TypeKey& catalogKey, const int& value) {
    return GetLocalizedMessage(catalogKey, value).toStdString();
}

std::string FormatLocalizedMessage(const TypeKey& catalogKey, const int& value,
                                   std::vector<std::string> arguments) {
    QString text = GetLocalizedMessage(catalogKey, value);
    for (const std::string& argument : arguments) {
        if (!HasPlaceMarker(text)) {
            break;
        }
        text = text.arg(QString::fromStdString(argument), 0, QLatin1Char(' '));
    }
    return text.toStdString();
}

}  // namespace TwLocalize
