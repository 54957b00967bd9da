#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <memory>
#include <string>

#include "object_model/registration/MetaInitialization.h"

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

// Each test starts from an empty registry, runs the registration frame (without the project model's
// classes, which each test registers as it needs them) and empties the registry again afterwards.
class MetaFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        ShutdownMeta();
        InitializeMetaFrame();
    }
    void TearDown() override { ShutdownMeta(); }
};

// The whole start-up registration, every class of the project model included.
class FullMetaFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        ShutdownMeta();
        InitializeMeta();
    }
    void TearDown() override { ShutdownMeta(); }
};

// The same with the marking translator installed before the meta initialisation.
class TranslatedMetaFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        ShutdownMeta();
        translator_ = std::make_unique<ContextMarkingTranslator>();
        ASSERT_TRUE(QCoreApplication::installTranslator(translator_.get()));
        InitializeMetaFrame();
    }
    void TearDown() override {
        RemoveTranslator();
        ShutdownMeta();
    }
    // Switches the interface language back to the source texts.
    void RemoveTranslator() { QCoreApplication::removeTranslator(translator_.get()); }

private:
    std::unique_ptr<ContextMarkingTranslator> translator_;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
