#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <memory>
#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/classes/targets/TargetPreviewSettingPlatforms.h"
#include "object_model/classes/targets/TwEmTargetConfigs.h"
#include "object_model/classes/targets/TwEmTargetPreviewSettings.h"
#include "object_model/fields/targets/tests/TargetFieldMetaFixture.h"
#include "object_model/registration/MetaInitialization.h"
#include "object_model/registration/RegisterAllObjectMetas.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

// A catalog that holds one entry: "PC" under the context of the PC target configuration.
class OneEntryCatalog : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/ = nullptr,
                      int /*n*/ = -1) const override {
        if (std::string(context) == "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::MetaTwEmTargetConfigPc" &&
            std::string(sourceText) == "PC") {
            return QStringLiteral("Personal Computer");
        }
        return {};
    }
    bool isEmpty() const override { return false; }
};

std::unique_ptr<QTranslator> MakeOneEntryCatalog() {
    return std::make_unique<OneEntryCatalog>();
}

using TargetTextContextsTest =
    RegistryFixture<&RegisterAllObjectMetasWithEncodeParamStandIns, &MakeOneEntryCatalog>;

std::string ObjectName(const TypeKey& key) {
    return static_cast<const TwAttributes::TwObjectDisplayAttribute*>(
               GetClassTypeInfo(key).GetClassAttribute(
                   TwAttributes::TwObjectDisplayAttribute::StaticTypeKey(), false))
        ->GetDisplayName()
        .toStdString();
}

// The same English text of two classes is looked up under each class's own context: the catalog's entry
// applies to one of them, and a text without an entry comes back unchanged.
TEST_F(TargetTextContextsTest, EachClassLooksItsTextsUpUnderItsOwnContext) {
    EXPECT_EQ(ObjectName(TwEmTargetConfigPc::StaticType()), "Personal Computer");
    EXPECT_EQ(ObjectName(TwEmTargetPreviewSettingPc::StaticType()), "PC");
    EXPECT_EQ(ObjectName(TwEmTargetConfigSwitch::StaticType()), "Switch");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
