#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <memory>
#include <string>

#include "object_model/registration/MetaInitialization.h"
#include "object_model/registration/RegisterAllObjectMetas.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

// A translator that marks what it translates with its context ("<context>|text"), so tests can see
// which texts went through translation and in which context.
class ContextMarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int /*n*/ = -1) const override {
        QString marked = QString::fromUtf8(context) + "|" + QString::fromUtf8(sourceText);
        if (disambiguation != nullptr) {
            marked += "#" + QString::fromUtf8(disambiguation);
        }
        return marked;
    }
    // An empty translator is refused by the application.
    bool isEmpty() const override { return false; }
};

inline std::unique_ptr<QTranslator> MakeContextMarkingTranslator() {
    return std::make_unique<ContextMarkingTranslator>();
}

// The one application object of the test process (translators need one).
inline QCoreApplication& TestApplication() {
    static int argc = 1;
    static char name[] = "object_model_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* application = QCoreApplication::instance() != nullptr
                                               ? QCoreApplication::instance()
                                               : new QCoreApplication(argc, argv);
    return *application;
}

using TranslatorMaker = std::unique_ptr<QTranslator> (*)();

// The defaults of RegistryFixture: no class beyond the frame, no translator.
inline void RegisterNoObjectMetas() {}
inline std::unique_ptr<QTranslator> MakeNoTranslator() {
    return nullptr;
}

// The one fixture that starts the registry. Each test starts from an empty registry holding the
// registration frame (the framework's base object, the field-editor presets, the inspector categories
// and the shared enumerations), then what `registerModel` registers (the classes the test needs), with
// the translator that `makeTranslator` makes (if any) installed before anything registers; afterwards
// the registry is emptied and the translator removed.
template <void (*registerModel)() = &RegisterNoObjectMetas,
          TranslatorMaker makeTranslator = &MakeNoTranslator>
class RegistryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        ShutdownMeta();
        translator_ = makeTranslator();
        if (translator_ != nullptr) {
            ASSERT_TRUE(QCoreApplication::installTranslator(translator_.get()));
        }
        InitializeMetaFrame();
        registerModel();
    }
    void TearDown() override {
        RemoveTranslator();
        ShutdownMeta();
    }
    // Switches the interface language back to the source texts.
    void RemoveTranslator() {
        if (translator_ != nullptr) {
            QCoreApplication::removeTranslator(translator_.get());
        }
    }

private:
    std::unique_ptr<QTranslator> translator_;
};

// The registration frame alone: tests register the classes they need themselves.
using MetaFixture = RegistryFixture<>;
// The whole start-up registration, every class of the project model included.
using FullMetaFixture = RegistryFixture<&RegisterAllObjectMetas>;
// The same two with the marking translator installed before the registration.
using TranslatedMetaFixture = RegistryFixture<&RegisterNoObjectMetas, &MakeContextMarkingTranslator>;
using TranslatedFullMetaFixture = RegistryFixture<&RegisterAllObjectMetas, &MakeContextMarkingTranslator>;

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
