#include "widgets/libraries/LoadLibrary.h"

#include <iostream>
#include <memory>

namespace Vyrco::KoggQt {

QLibrary* LoadLibrary(const QString& path, QObject* parent, const std::function<void(const std::string&)>& onError) {
    auto library = std::make_unique<QLibrary>(path, parent);
    if (library->load()) {
        return library.release();
    }
    const std::string error = library->errorString().toLocal8Bit().toStdString();
    std::cerr << error << std::endl;
    if (onError) {
        onError(error);
    }
    return nullptr;
}

}  // namespace Vyrco::KoggQt
