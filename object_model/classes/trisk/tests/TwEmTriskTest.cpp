#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/classes/trisk/TwEmTriskLink.h"

using namespace Vyrco::Pelago;

namespace {

// Stands for a class of another family by its stored type name.
class NamedObject : public TwEmBase {
public:
    explicit NamedObject(const char* className)
        : typeName_(std::string("Vyrco.VyrTonweave.TwCore.") + className) {}
    const char* GetTypeName() const override { return typeName_.c_str(); }

private:
    std::string typeName_;
};

TEST(TwEmTriskTest, NewReferenceDefaults) {
    TwEmTrisk trisk;
    EXPECT_EQ(trisk.GetTriskControlId(), 4294967295u);
    EXPECT_EQ(trisk.GetTriskReferenceType(), TwEmTrisk::TriskReferenceType::Reference);
    EXPECT_EQ(static_cast<int>(trisk.GetTriskType()), 1);
    EXPECT_EQ(trisk.GetRandomRange(), 2.0f);
    EXPECT_EQ(trisk.GetModulationStepTimeMS(), 1000.0f);
    EXPECT_EQ(trisk.GetTriskControlName(), "");
    EXPECT_EQ(trisk.GetControlObject(), nullptr);
}

TEST(TwEmTriskTest, ActiveSourceSwitchesBetweenControlAndVariable) {
    TwEmTriskControl control;
    control.SetName("Speed");
    control.SetControlId(21);
    TwEmGameVariable variable;
    variable.SetName("Health");
    variable.SetVariableId(5);

    TwEmTrisk trisk;
    trisk.SetTriskControl(&control);
    EXPECT_EQ(trisk.GetTriskControlName(), "Speed");
    EXPECT_EQ(trisk.GetTriskControlId(), 21u);
    trisk.SetGlobalTriskControl(&variable);
    EXPECT_EQ(trisk.GetTriskControlName(), "Health");
    EXPECT_EQ(trisk.GetTriskControlId(), 5u);
    EXPECT_EQ(trisk.GetControlObject(), &variable);
    EXPECT_EQ(trisk.GetTriskControl(), &control);
    trisk.SetTriskControl(&control);
    EXPECT_EQ(trisk.GetTriskControlName(), "Speed");
    EXPECT_EQ(trisk.GetGlobalTriskControl(), &variable);
}

TEST(TwEmTriskTest, OutermostKnownAncestorDecidesTheReferenceType) {
    struct Case {
        std::vector<const char*> chain;  // outermost first
        TwEmTrisk::TriskReferenceType expected;
    };
    const Case cases[] = {
        {{"TwEmCueSheet", "TwEmCategory"}, TwEmTrisk::TriskReferenceType::CueLocal},
        {{"TwEmGlobalTriskFolder"}, TwEmTrisk::TriskReferenceType::Global},
        {{"TwEmCategory"}, TwEmTrisk::TriskReferenceType::Category},
        {{"TwEmReferenceTriskFolder", "TwEmCategory"}, TwEmTrisk::TriskReferenceType::Reference},
        {{"TwEmWorkUnit", "TwEmCueSynthCue"}, TwEmTrisk::TriskReferenceType::Reference},
    };
    for (const Case& c : cases) {
        TwEmBase root;
        Pelago2Object* parent = &root;
        for (const char* className : c.chain) {
            auto* next = new NamedObject(className);
            Pelago2Object::AppendChildLink(parent, next);
            parent = next;
        }
        auto* trisk = new TwEmTrisk();
        Pelago2Object::AppendChildLink(parent, trisk);
        EXPECT_EQ(trisk->GetTriskReferenceType(), c.expected) << c.chain.front();
    }
}

TEST(TwEmTriskTest, OwnBusMapIsTheFirstBusMapChild) {
    TwEmTrisk trisk;
    TwEmBusMap elsewhere;
    trisk.SetBusMap(&elsewhere);
    EXPECT_EQ(trisk.GetBusMap(), nullptr);
    EXPECT_EQ(trisk.GetBusNameForIndex(0), "");

    auto* child = new TwEmBusMap();
    child->SetDspBusName2("Reverb");
    Pelago2Object::AppendChildLink(&trisk, new TwEmBase());
    Pelago2Object::AppendChildLink(&trisk, child);
    EXPECT_EQ(trisk.GetBusMap(), child);
    EXPECT_EQ(trisk.GetBusNameForIndex(2), "Reverb");
    EXPECT_EQ(trisk.GetBusNameForIndex(0), "MasterOut");
}

TEST(TwEmTriskTest, CopiesAndLinksShareTheReferencedObjects) {
    TwEmTriskControl control;
    TwEmTrisk source;
    source.SetTriskControl(&control);
    source.SetDefaultControlValue(0.5);
    TwEmTrisk target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    EXPECT_EQ(target.GetTriskControl(), &control);
    EXPECT_EQ(target.GetDefaultControlValue(), 0.5);

    TwEmTriskLink link;
    EXPECT_EQ(link.GetLinkTrisk(), nullptr);
    link.SetLinkTrisk(&source);
    std::unique_ptr<Pelago2Object> clone(link.CreateCopy());
    auto* copy = dynamic_cast<TwEmTriskLink*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetLinkTrisk(), &source);
}

}  // namespace
