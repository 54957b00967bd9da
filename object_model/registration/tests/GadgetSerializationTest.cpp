#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/serialization/Pelago2XmlDeSerializer.h"
#include "object_framework/serialization/Pelago2XmlSerializer.h"
#include "object_framework/testing/Pelago2RoundTrip.h"
#include "object_model/registration/tests/MetaFixture.h"
#include "object_model/registration/tests/TestGadget.h"

using namespace Vyrco::Pelago;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

class GadgetSerializationTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        RegisterMetaITestTint();
        RegisterMetaTestGadgetBase();
        RegisterMetaTestGadget();
    }

    static std::string Write(Pelago2Object* object) {
        auto* writer = new Pelago2XmlSerializer(nullptr);
        std::string text;
        EXPECT_TRUE(writer->WriteToString(text, object));
        writer->Release();
        return text;
    }

    static bool Has(const std::string& text, const std::string& attribute) {
        return text.find(" " + attribute + "=") != std::string::npos;
    }
};

TEST_F(GadgetSerializationTest, FreshObjectWritesOnlyFieldsNotOmittedAtDefault) {
    std::unique_ptr<Pelago2Object> gadget(Pelago2ObjectFactory::Create(TestGadget::StaticTypeName()));
    const std::string fresh = Write(gadget.get());
    EXPECT_FALSE(Has(fresh, "Label")) << fresh;
    EXPECT_FALSE(Has(fresh, "Level")) << fresh;
    EXPECT_FALSE(Has(fresh, "Curve")) << fresh;
    EXPECT_TRUE(Has(fresh, "Gain")) << fresh;      // stored without the omit flag
    EXPECT_FALSE(Has(fresh, "Summary")) << fresh;  // read-only
    EXPECT_FALSE(Has(fresh, "Tint")) << fresh;     // read-only where the class registers it again

    auto* typed = static_cast<TestGadget*>(gadget.get());
    typed->SetLabel("changed");
    typed->SetCurve(CurveType::InverseSCurve);
    const std::string changed = Write(gadget.get());
    EXPECT_NE(changed.find(" Label=\"changed\""), std::string::npos) << changed;
    EXPECT_NE(changed.find(" Curve=\"InverseSCurve\""), std::string::npos) << changed;
}

TEST_F(GadgetSerializationTest, RegisteredClassesSurviveTheXmlRoundTrip) {
    Pelago2RoundTripReport report = Pelago2RoundTripAllClasses();
    EXPECT_TRUE(report.Ok()) << report.ToString();
    EXPECT_GE(report.classesChecked, 2);
    Pelago2RoundTripReport gadget = Pelago2RoundTripClass(TestGadget::StaticType());
    EXPECT_TRUE(gadget.Ok()) << gadget.ToString();
    // Label, Level, Curve and Gain; the read-only fields take no part.
    EXPECT_EQ(gadget.fieldsChecked, 4);
}

TEST_F(GadgetSerializationTest, UnknownEnumerationKeyIsReportedAndLeavesTheDefault) {
    std::unique_ptr<Pelago2Object> gadget(Pelago2ObjectFactory::Create(TestGadget::StaticTypeName()));
    static_cast<TestGadget*>(gadget.get())->SetCurve(CurveType::Linear);
    std::string text = Write(gadget.get());
    const std::string stored = " Curve=\"Linear\"";
    const auto at = text.find(stored);
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, stored.size(), " Curve=\"None\"");  // a key of other enumerations, not of CurveType

    std::vector<std::string> errors;
    Pelago2XmlDeSerializer reader(nullptr);
    reader.SetErrorHandler(
        [&errors](const Pelago2ErrorType&, const std::string& message, bool&) { errors.push_back(message); });
    Pelago2Object* root = reader.LoadFromMemory(text);
    ASSERT_NE(root, nullptr);
    // Root, then the tree element, then the written object.
    ASSERT_NE(root->GetFirstChild(), nullptr);
    auto* loaded = dynamic_cast<TestGadget*>(root->GetFirstChild()->GetFirstChild());
    if (loaded == nullptr) {
        root->DeleteWithChildren();
        FAIL() << "the gadget was not read back";
    }
    EXPECT_EQ(loaded->GetCurve(), CurveType::SCurve);
    EXPECT_EQ(reader.GetErrorCount(), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Pelago2Converter::Convert: Failed enum conversion. None"), std::string::npos)
        << errors[0];
    root->DeleteWithChildren();
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
