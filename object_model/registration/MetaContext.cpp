#include "object_model/registration/MetaContext.h"

#include <QCoreApplication>

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

MetaContext MetaContext::ForClass(const char* className) {
    return MetaContext(std::string("Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::Meta") + className);
}

MetaContext MetaContext::Plain() {
    return MetaContext("QObject");
}

QString MetaContext::Tr(const char* text) const {
    if (text == nullptr || text[0] == '\0') {
        return QString();
    }
    return QCoreApplication::translate(name_.c_str(), text);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
