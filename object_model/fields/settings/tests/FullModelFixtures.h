#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <string>

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/serialization/Pelago2XmlDeSerializer.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "object_model/fields/tests/FieldTableExpectations.h"
#include "object_model/registration/MetaInitialization.h"
#include "object_model/registration/tests/MetaFixture.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

inline const char* const kPlainContext = "QObject";
inline std::string ClassContext(const char* className) {
    return std::string("Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::Meta") + className;
}
// What the marking translator makes of text in context.
inline std::string Marked(const std::string& context, const char* text) {
    return context + "|" + text;
}

// A document read back from XML text: the loaded root (deleted with the reader's result) and its first
// object below the document root, as T (null when absent or of another class).
template <class T>
struct ReadBack {
    ObjectPtr root;
    T* object = nullptr;
    int errors = 0;
};

template <class T>
ReadBack<T> ReadXml(const std::string& xml) {
    Pelago::Pelago2XmlDeSerializer reader(nullptr);
    ReadBack<T> result;
    result.root.reset(reader.LoadFromMemory(xml));
    result.errors = reader.GetErrorCount();
    if (result.root && result.root->GetFirstChild() != nullptr) {
        result.object = dynamic_cast<T*>(result.root->GetFirstChild()->GetFirstChild());
    }
    return result;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
