#include <gtest/gtest.h>

#include "object_model/classes/trisk/TwEmBusMapTriskGraph.h"
#include "object_model/classes/trisk/TwEmTriskGraph.h"

namespace {

TEST(TwEmBusMapTriskGraphTest, DisplayNameAndObjectNameAreIndependent) {
    TwEmBusMapTriskGraph map;
    map.SetName("BusMapForTriskAndAutomation");
    map.SetDisplayName("Bus map for TRISK");
    EXPECT_EQ(map.GetName(), "BusMapForTriskAndAutomation");
    EXPECT_EQ(map.GetDisplayName(), "Bus map for TRISK");
    map.SetName("Renamed");
    EXPECT_EQ(map.GetDisplayName(), "Bus map for TRISK");
}

TEST(TwEmBusMapTriskGraphTest, CopyCarriesBusNamesAndDisplayName) {
    TwEmBusMapTriskGraph map;
    map.SetDisplayName("shown");
    map.SetDspBusName3("Reverb");
    TwEmBusMapTriskGraph target;
    ASSERT_TRUE(target.CopyValuesFrom(&map));
    EXPECT_EQ(target.GetDisplayName(), "shown");
    EXPECT_EQ(target.GetDspBusName3(), "Reverb");
    EXPECT_EQ(target.GetDspBusName0(), map.GetDspBusName0());
    TwEmBusMap plain;
    EXPECT_FALSE(plain.CopyValuesFrom(&map));
    EXPECT_TRUE(plain.GetDspBusName3().empty());
}

TEST(TwEmTriskGraphTest, DefaultDestinationIsNone) {
    TwEmTriskGraph graph;
    EXPECT_EQ(graph.GetControlDestinationType(), TwEmTriskGraph::TriskControlGraphType::non);
}

}  // namespace
