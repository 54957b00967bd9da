#include <gtest/gtest.h>

#include "core/manager/TwCoreManager.h"
#include "core/manager/tests/RecordingToolComponent.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

using Testing::RecordingToolComponent;

TEST(TwCoreComponentTest, NewComponentHearsEveryKindAndKnowsNoManager) {
    std::vector<std::string> log;
    RecordingToolComponent component("c", &log);
    EXPECT_EQ(component.GetToolNotifyMask(), 4095);
    EXPECT_EQ(component.GetNotifyMask().Get(), 511);
    EXPECT_EQ(component.GetCoreManager(), nullptr);
    EXPECT_EQ(component.GetComponentKind(), 1);

    TwCoreManager manager;
    manager.RegisterComponent(&component);
    EXPECT_EQ(component.GetCoreManager(), &manager);
}

TEST(TwCoreComponentTest, MaskOperationsTestAnyOfTheBits) {
    std::vector<std::string> log;
    RecordingToolComponent component("c", &log);
    component.ToggleToolNotifyMask(TwToolNotifyMask::kAll);
    EXPECT_FALSE(component.IsToolNotifyMask(0x6));
    component.AddToolNotifyMask(0x4);
    EXPECT_TRUE(component.IsToolNotifyMask(0x6));
    component.ToggleToolNotifyMask(0x6);
    EXPECT_TRUE(component.IsToolNotifyMask(0x6));
    EXPECT_EQ(component.GetToolNotifyMask(), 0x2);

    static_assert(TwToolNotifyMask::Test(0x2, 0x6));
    static_assert(!TwToolNotifyMask::Test(0x8, 0x6));
    static_assert(TwToolNotifyMask::Flip(0x7, 0x2) == 0x5);
    static_assert(TwToolNotifyMask::Set(0x1, 0x800) == 0x801);
}

TEST(TwCoreComponentTest, UnoverriddenHandlersAcceptTheirKindsQuietly) {
    class Quiet : public TwCoreComponent {
    public:
        std::string GetObjectName() const override { return "quiet"; }
        void SetObjectName(std::string) override {}
        const TypeKey& GetTypeKey() const override { return TypeKeyOf<Quiet>(); }
    } quiet;
    TwCoreManager manager;
    manager.RegisterComponent(&quiet);
    EXPECT_NO_THROW(manager.NotifyDebug(nullptr, TwDebugCommandType::ShowPelagoViewer));
    EXPECT_NO_THROW(manager.SendLog(nullptr, LogType::Debug, "x"));
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
