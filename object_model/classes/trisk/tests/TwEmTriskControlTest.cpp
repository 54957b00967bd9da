#include <gtest/gtest.h>

#include <memory>

#include "object_model/classes/dsp/TwEmDspBusLink.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"

using namespace Vyrco::Pelago;

namespace {

TEST(TwEmTriskControlTest, OnlyControlsFromId16MayBeDeleted) {
    const std::pair<std::uint32_t, bool> table[] = {{0, false}, {15, false}, {16, true}, {400, true}};
    for (const auto& [id, deletable] : table) {
        TwEmTriskControl control;
        control.SetControlId(id);
        EXPECT_EQ(control.CanDelete(), deletable) << id;
    }
}

TEST(TwEmTriskControlTest, MixerGraphDefaultsAndSharedReferencesInCopies) {
    TwEmMixerTriskGraph graph;
    EXPECT_EQ(graph.GetMixerTriskGraphType(), TwEmMixerTriskGraph::MixerTriskGraphType::Volume);
    EXPECT_EQ(graph.GetBus(), nullptr);
    EXPECT_EQ(graph.GetBusLink(), nullptr);
    EXPECT_EQ(graph.GetDstBus(), nullptr);
    EXPECT_EQ(graph.GetEffect(), nullptr);

    TwEmDspBusLink send;
    graph.SetBusLink(&send);
    graph.SetMixerTriskGraphType(TwEmMixerTriskGraph::MixerTriskGraphType::SendLevel);
    std::unique_ptr<Pelago2Object> clone(graph.CreateCopy());
    auto* copy = dynamic_cast<TwEmMixerTriskGraph*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetBusLink(), &send);
    EXPECT_EQ(copy->GetMixerTriskGraphType(), TwEmMixerTriskGraph::MixerTriskGraphType::SendLevel);

    TwEmTriskControl control;
    TwEmMixerTrisk binding;
    binding.SetTriskControl(&control);
    binding.SetDefaultControlValue(0.25);
    TwEmMixerTrisk target;
    ASSERT_TRUE(target.CopyValuesFrom(&binding));
    EXPECT_EQ(target.GetTriskControl(), &control);
    EXPECT_EQ(target.GetDefaultControlValue(), 0.25);
}

}  // namespace

#include "object_model/classes/targets/TwEmTargetConfigFolder.h"
#include "object_model/classes/trisk/TwEmTriskControlFolder.h"

namespace {

template <class Folder>
void ExpectOwnDisplayName() {
    Folder folder;
    folder.SetName("TreeName");
    folder.SetDisplayName("Shown");
    EXPECT_EQ(folder.GetName(), "TreeName");
    EXPECT_EQ(folder.GetDisplayName(), "Shown");
    Folder copy;
    ASSERT_TRUE(copy.CopyValuesFrom(&folder));
    EXPECT_EQ(copy.GetDisplayName(), "Shown");
}

TEST(TwEmTriskControlTest, FoldersKeepADisplayNameOfTheirOwn) {
    ExpectOwnDisplayName<TwEmTriskControlFolder>();
    ExpectOwnDisplayName<TwEmTargetConfigFolder>();
}

}  // namespace
