#include <gtest/gtest.h>

#include "object_model/classes/actions/TwEmActionPlaybackParam.h"
#include "object_model/classes/busmaps/ProjectBusMaps.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;

namespace {

// Objects that stand for classes of other families by their stored type name.
class NamedObject : public TwEmBase {
public:
    explicit NamedObject(const char* typeName) : typeName_(typeName) {}
    const char* GetTypeName() const override { return typeName_; }

private:
    const char* typeName_;
};
class NamedBusMap : public TwEmBusMap {
public:
    const char* GetTypeName() const override { return "Vyrco.VyrTonweave.TwCore.TwEmBusMapTriskGraph"; }
};

TEST(TwEmActionPlaybackParamTest, Defaults) {
    TwEmActionPlaybackParam action;
    EXPECT_EQ(static_cast<int>(action.GetParameterType()), 1);
    EXPECT_EQ(action.GetParameter(), 0.0f);
    EXPECT_EQ(action.GetRatio(), 1.0f);
    EXPECT_EQ(action.GetCurveType(), TwEmActionPlaybackParam::CurveType::Linear);
    EXPECT_EQ(action.GetCurveStrength(), 1.0f);
    EXPECT_EQ(action.GetSendBusName(), "MasterOut");
    EXPECT_EQ(static_cast<int>(action.GetActionType()), 6);
    EXPECT_EQ(action.GetObjectColor(), VyrColor(255, 65, 105, 225));
    EXPECT_EQ(action.GetBusMap(), nullptr);
}

TEST(TwEmActionPlaybackParamTest, SendBusNameOnlyForArbitraryBusSends) {
    TwEmActionPlaybackParam action;
    EXPECT_FALSE(action.IsFieldEditable("SendBusName"));
    EXPECT_FALSE(action.IsFieldVisible("SendBusName"));
    EXPECT_TRUE(action.IsFieldVisible("Parameter"));
    action.SetParameterType(TwEmActionPlaybackParam::kBusSendArbitrary);
    EXPECT_TRUE(action.IsFieldEditable("SendBusName"));
    EXPECT_TRUE(action.IsFieldVisible("SendBusName"));
}

TEST(TwEmActionPlaybackParamTest, ChildBusMapFollowsTheSendBusName) {
    TwEmActionPlaybackParam action;
    TwEmBusMap unrelated;
    action.SetBusMap(&unrelated);
    EXPECT_EQ(action.GetBusMap(), nullptr);

    Pelago2Object::AppendChildLink(&action, new TwEmBase());
    auto* child = new TwEmBusMap();
    Pelago2Object::AppendChildLink(&action, child);
    EXPECT_EQ(action.GetBusMap(), child);

    action.SetSendBusName("Reverb");
    EXPECT_EQ(child->GetDspBusName0(), "Reverb");
    child->SetDspBusName0("Changed elsewhere");
    EXPECT_EQ(action.GetSendBusName(), "Reverb");
    EXPECT_EQ(child->GetDspBusName0(), "Reverb");
}

TEST(TwEmActionPlaybackParamTest, InheritedBusMapIsTheProjectsTriskGraphBusMap) {
    TwEmActionPlaybackParam detached;
    EXPECT_EQ(detached.GetInheritedBusMap(), nullptr);

    TwEmBase root;
    auto* folder = new NamedObject("Vyrco.VyrTonweave.TwCore.TwEmBusMapRootFolder");
    Pelago2Object::AppendChildLink(&root, folder);
    Pelago2Object::AppendChildLink(folder, new TwEmBusMap());
    auto* graph = new NamedBusMap();
    Pelago2Object::AppendChildLink(folder, graph);
    auto* track = new TwEmBase();
    Pelago2Object::AppendChildLink(&root, track);
    auto* cue = new TwEmBase();
    Pelago2Object::AppendChildLink(track, cue);
    auto* action = new TwEmActionPlaybackParam();
    Pelago2Object::AppendChildLink(cue, action);
    EXPECT_EQ(action->GetInheritedBusMap(), graph);
    EXPECT_EQ(FindProjectTriskGraphBusMap(track), graph);
    EXPECT_EQ(FindProjectTriskGraphBusMap(nullptr), nullptr);
}

TEST(TwEmActionPlaybackParamTest, CopiesKeepValues) {
    TwEmActionPlaybackParam source;
    source.SetParameterType(TwEmActionPlaybackParam::kBusSendArbitrary);
    source.SetSendBusName("Echo");
    source.SetRatio(0.5f);
    TwEmActionPlaybackParam target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    EXPECT_EQ(target.GetSendBusName(), "Echo");
    EXPECT_EQ(target.GetRatio(), 0.5f);
    TwEmActionBase plain;
    EXPECT_FALSE(target.CopyValuesFrom(&plain));
}

}  // namespace
