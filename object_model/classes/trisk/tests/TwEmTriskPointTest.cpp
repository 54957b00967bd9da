#include <gtest/gtest.h>

#include <memory>

#include "object_model/classes/trisk/TwEmPluginAutomationGraph.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/classes/trisk/TwEmTriskGraph.h"
#include "object_model/classes/trisk/TwEmTriskPoint.h"

using namespace Vyrco::Pelago;

namespace {

using TriskType = TwEmTriskPoint::TriskType;

TEST(TwEmTriskPointTest, Defaults) {
    TwEmTriskPoint point;
    EXPECT_EQ(point.GetControlValue(), 0.0f);
    EXPECT_EQ(point.GetDestinationValue(), 0.0f);
    EXPECT_EQ(point.GetCurveType(), TwEmTriskPoint::CurveType::Linear);
    EXPECT_EQ(point.GetCurveStrength(), 1.0f);
    EXPECT_EQ(point.GetOwnerBlock(), nullptr);
    EXPECT_EQ(point.GetTriskType(), TriskType::Trisk);
}

// TRISK -> graph -> point, built by the caller's choice of graph class and top object.
class TriskTree : public ::testing::Test {
protected:
    void Build(Pelago2Object* top, Pelago2Object* graph) {
        top_.reset(top);
        ASSERT_TRUE(Pelago2Object::AppendChildLink(top, graph));
        point_ = new TwEmTriskPoint;
        ASSERT_TRUE(Pelago2Object::AppendChildLink(graph, point_));
    }
    // The top object owns its descendants.
    std::unique_ptr<Pelago2Object> top_;
    TwEmTriskPoint* point_ = nullptr;
};

TEST_F(TriskTree, PointInAPlainGraphUnderATriskReportsTheTrisksType) {
    auto* trisk = new TwEmTrisk;
    trisk->SetTriskType(TriskType::Automation);
    Build(trisk, new TwEmTriskGraph);
    EXPECT_EQ(point_->GetTriskType(), TriskType::Automation);
    trisk->SetTriskType(TriskType::InstrumentPluginAutomation);
    EXPECT_EQ(point_->GetTriskType(), TriskType::InstrumentPluginAutomation);
}

TEST_F(TriskTree, PointInAPluginAutomationGraphReportsTrisk) {
    auto* trisk = new TwEmTrisk;
    trisk->SetTriskType(TriskType::Automation);
    Build(trisk, new TwEmPluginAutomationGraph);
    EXPECT_EQ(point_->GetTriskType(), TriskType::Trisk);
}

TEST_F(TriskTree, PointInAGraphOutsideATriskReportsTrisk) {
    Build(new TwEmBase, new TwEmTriskGraph);
    EXPECT_EQ(point_->GetTriskType(), TriskType::Trisk);
}

TEST(TwEmTriskPointTest, ValueCopyCarriesValuesCurveAndOwnerBlock) {
    TwEmTriskPoint source;
    source.SetControlValue(0.25f);
    source.SetDestinationValue(-6.0f);
    source.SetCurveType(TwEmTriskPoint::CurveType::SCurve);
    auto* block = reinterpret_cast<TwEmBlock*>(&source);  // only compared, never used
    source.SetOwnerBlock(block);
    TwEmTriskPoint target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    EXPECT_EQ(target.GetControlValue(), 0.25f);
    EXPECT_EQ(target.GetDestinationValue(), -6.0f);
    EXPECT_EQ(target.GetCurveType(), TwEmTriskPoint::CurveType::SCurve);
    EXPECT_EQ(target.GetOwnerBlock(), block);
}

TEST(TwEmTriskGraphTest, RefusesPluginAutomationGraphValues) {
    TwEmPluginAutomationGraph automation;
    TwEmTriskGraph graph;
    EXPECT_FALSE(graph.CopyValuesFrom(&automation));
}

}  // namespace
