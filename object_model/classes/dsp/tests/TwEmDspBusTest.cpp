#include <gtest/gtest.h>

#include <memory>

#include "object_model/classes/dsp/TwEmDspBus.h"
#include "object_model/classes/dsp/TwEmDspBusMaster.h"
#include "object_model/classes/project/TwEmProjectV2.h"

using namespace Vyrco::Pelago;

namespace {

using Output = TwEmDspBus::BusOutputExclusiveType;
using Configuration = TwEmDspBus::BusConfigurationType;

// root -> project, setting -> buses.
struct MixerTree {
    std::unique_ptr<TwEmBase> root{new TwEmBase()};
    TwEmProjectV2* project = new TwEmProjectV2();
    TwEmBase* setting = new TwEmBase();

    MixerTree() {
        Pelago2Object::AppendChildLink(root.get(), project);
        Pelago2Object::AppendChildLink(root.get(), setting);
    }
    ~MixerTree() { root->ClearChildren(); }
    template <class T>
    T* Add() {
        auto* object = new T();
        Pelago2Object::AppendChildLink(setting, object);
        return object;
    }
    void SetMethod(int method) {
        project->SetMixerOperationMethod(static_cast<TwEmProjectV2::MixerOperationMethod>(method));
    }
};

TEST(TwEmDspBusTest, NewBusDefaults) {
    TwEmDspBus bus;
    EXPECT_EQ(static_cast<int>(bus.GetBusConfigType()), 3);
    EXPECT_EQ(static_cast<int>(bus.GetBusOutputType()), 1);
    EXPECT_EQ(bus.GetVolume(), 1.0f);
    EXPECT_EQ(bus.GetPanAngle(), 0.0f);
    EXPECT_EQ(bus.GetPanDistance(), 1.0f);
    EXPECT_EQ(bus.GetPanVolume(), 1.0f);
    EXPECT_TRUE(bus.GetIsShowDisplay());
    EXPECT_FALSE(bus.GetIsPinned());
    EXPECT_FALSE(bus.GetIsMute());
    EXPECT_FALSE(bus.GetIsSolo());
    EXPECT_TRUE(bus.GetVolumeEnableFlag());
    EXPECT_TRUE(bus.GetPanEnableFlag());
    EXPECT_EQ(bus.GetObjectColor().GetR(), 48);
    EXPECT_EQ(bus.GetObjectColor().GetB(), 57);
    EXPECT_EQ(bus.GetObjectColor().GetA(), 255);
}

TEST(TwEmDspBusTest, BusIndexCountsOnlyBuses) {
    MixerTree tree;
    auto* a = tree.Add<TwEmDspBus>();
    tree.Add<TwEmBase>();  // an effect or another kind of child
    auto* b = tree.Add<TwEmDspBus>();
    EXPECT_EQ(a->GetBusIndex(), 0);
    EXPECT_EQ(b->GetBusIndex(), 1);

    auto* master = new TwEmDspBusMaster();
    Pelago2Object::InsertBeforeLink(a, master);
    EXPECT_EQ(master->GetBusIndex(), 0);
    EXPECT_EQ(a->GetBusIndex(), 1);
    EXPECT_EQ(b->GetBusIndex(), 2);

    TwEmDspBus detached;
    EXPECT_EQ(detached.GetBusIndex(), -1);
}

TEST(TwEmDspBusTest, PanFieldsFollowTheConfiguration) {
    TwEmDspBus bus;
    for (int configuration : {0, 3, 8}) {
        bus.SetBusConfigType(static_cast<Configuration>(configuration));
        EXPECT_TRUE(bus.IsFieldEditable("PanAngle")) << configuration;
    }
    for (int configuration : {9, 15, 16, 19}) {
        bus.SetBusConfigType(static_cast<Configuration>(configuration));
        for (const char* key : {"PanEnableFlag", "PanAngle", "PanDistance", "PanVolume"}) {
            EXPECT_FALSE(bus.IsFieldEditable(key)) << configuration << key;
        }
    }
    EXPECT_TRUE(bus.IsFieldEditable("Volume"));
}

TEST(TwEmDspBusTest, MixerMethodDecidesConfigurationEditingOfPlainBus) {
    MixerTree tree;
    auto* bus = tree.Add<TwEmDspBus>();
    tree.SetMethod(0);
    EXPECT_FALSE(bus->IsFieldEditable("BusConfigType"));
    tree.SetMethod(1);
    EXPECT_TRUE(bus->IsFieldEditable("BusConfigType"));
    EXPECT_FALSE(bus->IsFieldVisible("BusOutputType"));
    EXPECT_FALSE(bus->IsFieldVisible("IsEnableRestrictedOption"));

    TwEmDspBus detached;
    EXPECT_FALSE(detached.IsFieldEditable("BusConfigType"));
}

TEST(TwEmDspBusMasterTest, NewMasterIsMasterOutAndProtected) {
    TwEmDspBusMaster master;
    EXPECT_EQ(master.GetName(), "MasterOut");
    EXPECT_EQ(master.GetFallbackMasterBus(), nullptr);
    EXPECT_EQ(master.GetObjectColor().GetR(), 112);
    EXPECT_FALSE(master.CanDelete());
    EXPECT_FALSE(master.CanMove());
    EXPECT_FALSE(master.CanRename());
    EXPECT_TRUE(master.CanCopy());
    master.SetDisplayName("Headphones");
    EXPECT_TRUE(master.CanDelete());
    EXPECT_TRUE(master.CanMove());
    EXPECT_TRUE(master.CanRename());
}

TEST(TwEmDspBusMasterTest, MasterFieldsUnderTheMixerMethods) {
    MixerTree tree;
    auto* master = tree.Add<TwEmDspBusMaster>();
    tree.SetMethod(0);
    EXPECT_FALSE(master->IsFieldVisible("BusOutputType"));
    EXPECT_FALSE(master->IsFieldEditable("BusOutputType"));
    EXPECT_FALSE(master->IsFieldEditable("BusConfigType"));

    tree.SetMethod(1);
    EXPECT_TRUE(master->IsFieldVisible("BusOutputType"));
    EXPECT_TRUE(master->IsFieldVisible("FallbackMasterBus"));
    EXPECT_FALSE(master->IsFieldEditable("BusOutputType"));  // named MasterOut
    EXPECT_FALSE(master->IsFieldEditable("FallbackMasterBus"));
    for (int output : {1, 5}) {
        master->SetBusOutputType(static_cast<Output>(output));
        EXPECT_TRUE(master->IsFieldEditable("BusConfigType")) << output;
    }
    for (int output : {2, 3, 4, 6}) {
        master->SetBusOutputType(static_cast<Output>(output));
        EXPECT_FALSE(master->IsFieldEditable("BusConfigType")) << output;
    }
    master->SetBusConfigType(static_cast<Configuration>(17));
    EXPECT_TRUE(master->IsFieldEditable("FallbackMasterBus"));
    master->SetDisplayName("Pad");
    EXPECT_TRUE(master->IsFieldEditable("BusOutputType"));
}

TEST(TwEmDspBusMasterTest, CloneAndValueCopyCarryTheFallback) {
    TwEmDspBusMaster other;
    TwEmDspBusMaster master;
    master.SetFallbackMasterBus(&other);
    master.SetVolume(0.5f);
    std::unique_ptr<Pelago2Object> clone(master.CreateCopy());
    EXPECT_EQ(static_cast<TwEmDspBusMaster*>(clone.get())->GetFallbackMasterBus(), &other);
    TwEmDspBusMaster target;
    ASSERT_TRUE(target.CopyValuesFrom(&master));
    EXPECT_EQ(target.GetFallbackMasterBus(), &other);
    EXPECT_EQ(target.GetVolume(), 0.5f);
    TwEmDspBus plain;
    EXPECT_FALSE(target.CopyValuesFrom(&plain));
    EXPECT_FALSE(plain.CopyValuesFrom(&master));
}

}  // namespace
