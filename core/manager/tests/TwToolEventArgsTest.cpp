#include <gtest/gtest.h>

#include <cstring>

#include "core/manager/TwCommonEventArgs.h"
#include "core/manager/TwPreviewEventArgs.h"
#include "core/manager/TwToolEventArgs.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

TEST(TwToolEventArgsTest, DebugCommandNames) {
    EXPECT_STREQ(TwDebugEventArgs::GetCommandName(TwDebugCommandType::ShowPelagoViewer), "Show-PelagoViewer");
    EXPECT_STREQ(TwDebugEventArgs::GetCommandName(TwDebugCommandType::DemoProject), "DemoProject");
    try {
        TwDebugEventArgs::GetCommandName(static_cast<TwDebugCommandType>(2));
        FAIL() << "no throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, "TwDebugEventArgs GetCommandName:Invalid command.");
    }
}

TEST(TwToolEventArgsTest, PreviewObjectListIsTakenAndTheCallersVectorReleased) {
    std::vector<Pelago2Object*> objects(3, nullptr);
    TwPreviewEventArgs args(8, std::move(objects));
    EXPECT_EQ(args.objects.size(), 3u);
    EXPECT_TRUE(objects.empty());
    EXPECT_EQ(objects.capacity(), 0u);
    EXPECT_EQ(args.type, 8);
    EXPECT_EQ(args.volumePercent, 100);
    EXPECT_EQ(args.object, nullptr);
}

TEST(TwToolEventArgsTest, PreviewConstructorsFillTheirOwnMembers) {
    int target = 0;
    TwPreviewEventArgs withObject(1, &target, 6);
    EXPECT_EQ(withObject.object, &target);
    EXPECT_EQ(withObject.objectNumber, 6);
    EXPECT_EQ(withObject.secondObject, nullptr);
    TwPreviewEventArgs withSecond(2, TwPreviewEventArgs::SecondObject{&target});
    EXPECT_EQ(withSecond.secondObject, &target);
    EXPECT_EQ(withSecond.object, nullptr);
}

TEST(TwToolEventArgsTest, ProgressConstructorsOrderTheirCounts) {
    const int a = 1, b = 2, c = 3;
    TwProgressEventArgs threeWay(4, "step", c, a, b);
    EXPECT_EQ(threeWay.first, 1);
    EXPECT_EQ(threeWay.second, 2);
    EXPECT_EQ(threeWay.third, 3);
    TwProgressEventArgs twoWay(4, "step", a, b);
    EXPECT_EQ(twoWay.third, 0);
    EXPECT_EQ(twoWay.reserved, 0);
}

TEST(TwToolEventArgsTest, CommonParameterMoveEmptiesTheSource) {
    TwCommonEventParameter pairs(std::vector<std::pair<std::string, std::string>>{{"a.xml", "v3"}});
    pairs.answer = true;
    TwCommonEventArgs args(15, nullptr, std::move(pairs));
    EXPECT_TRUE(pairs.pairs.empty());
    EXPECT_FALSE(pairs.answer);
    ASSERT_EQ(args.GetParameter().pairs.size(), 1u);
    EXPECT_TRUE(args.GetParameter().answer);
    TwCommonEventArgs withValues(4, std::vector<Pelago2Variant>{Pelago2Variant(std::string("/p/x.tnwvproject")),
                                                                Pelago2Variant(true)});
    EXPECT_EQ(withValues.GetObject(), nullptr);
    EXPECT_EQ(withValues.GetValues().size(), 2u);
}

TEST(TwToolEventArgsTest, VersionControlArgumentsCopyThePaths) {
    const std::string from = "/p/a.xml";
    const std::string to = "/p/b.xml";
    TwVersionControlEventArgs args(0, from, to, nullptr);
    EXPECT_EQ(args.GetSourcePath(), from);
    EXPECT_EQ(args.GetDestinationPath(), to);
    EXPECT_FALSE(args.IsHandled());
    args.SetResult(3);
    EXPECT_TRUE(args.IsHandled());
    EXPECT_EQ(args.GetResult(), 3);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
