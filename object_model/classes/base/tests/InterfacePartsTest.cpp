// Interface parts reached through an object: defaults, the object's identity and deletion through any
// part, run-time casts from the object base, and copies that carry the interface members.
#include <gtest/gtest.h>

#include <memory>

#include "object_model/classes/actions/TwEmActionBase.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/base/ITwEmFolder.h"
#include "object_model/classes/base/ITwEmLinkObjectState.h"
#include "object_model/classes/base/ITwEmOmitable.h"
#include "object_model/classes/base/ITwEmOwnerBlock.h"
#include "object_model/classes/base/ITwEmTimebaseParam.h"
#include "object_model/classes/base/ITwEmTimelineParam.h"
#include "object_model/classes/base/ITwEmTom.h"
#include "object_model/classes/base/ITwEmVersionControl.h"
#include "object_model/classes/bookmarks/TwEmBookMark.h"
#include "object_model/classes/events/TwEmEventBase.h"
#include "object_model/classes/midi/TwEmInstrumentNoteEvent.h"
#include "object_model/classes/soundprograms/TwEmSoundProgram.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

// Small carriers of the parts that the classes under test here do not carry, written the way every
// object class combines its parts.
class TimedCarrier : public TwEmBase,
                     public ITwEmTimebaseParam,
                     public ITwEmTimelineParam,
                     public ITwEmTom,
                     public ITwEmVersionControl,
                     public ITwEmFolder,
                     public ITwEmLinkObjectState {
public:
    const char* GetTypeName() const override { return "TimedCarrier"; }
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<TimedCarrier>(); }
    Pelago2Object* CreateCopy() const override { return new TimedCarrier(*this); }
    const std::string& GetFileManagedByVersionControl() const override { return path_; }
    static inline int destroyed = 0;
    ~TimedCarrier() override { ++destroyed; }

private:
    std::string path_ = "file.wav";
};

TEST(InterfacePartsTest, ColourDefaultsToOpaqueBlackAndEditable) {
    TwEmActionBase action;
    const ITwEmColor& color = action;
    EXPECT_EQ(color.GetObjectColor().GetR(), 0);
    EXPECT_EQ(color.GetObjectColor().GetG(), 0);
    EXPECT_EQ(color.GetObjectColor().GetB(), 0);
    EXPECT_EQ(color.GetObjectColor().GetA(), 255);
    EXPECT_TRUE(color.GetCanEditColor());
}

TEST(InterfacePartsTest, SetObjectColorStoresAnIndependentCopy) {
    TwEmActionBase action;
    VyrColor source(10, 20, 30, 40);
    action.SetObjectColor(source);
    source.SetR(99);
    EXPECT_EQ(action.GetObjectColor().GetA(), 10);
    EXPECT_EQ(action.GetObjectColor().GetR(), 20);
    EXPECT_EQ(action.GetObjectColor().GetG(), 30);
    EXPECT_EQ(action.GetObjectColor().GetB(), 40);
}

TEST(InterfacePartsTest, FileInfoOfANewObjectIsEditedWithEmptyTexts) {
    // The bookmark folder resets the edit flag; a plain carrier keeps the interface's default.
    struct Carrier : TwEmBase, ITwEmFileInfo {
        const char* GetTypeName() const override { return "Carrier"; }
        const TypeKey& GetTypeKey() const override { return TypeKeyOf<Carrier>(); }
    } carrier;
    EXPECT_TRUE(carrier.GetIsEdited());
    EXPECT_TRUE(carrier.GetVersionInfo().empty());
    EXPECT_TRUE(carrier.GetOldVersionInfo().empty());
    EXPECT_TRUE(carrier.GetVersionInfoV3().empty());
    EXPECT_TRUE(carrier.GetFormatVersion().empty());
    carrier.SetFormatVersion("3.0");
    EXPECT_EQ(carrier.GetFormatVersion(), "3.0");
}

TEST(InterfacePartsTest, TimebaseTimelineTomAndVersionControlDefaults) {
    TimedCarrier carrier;
    EXPECT_EQ(carrier.GetTimebase(), ITwEmTimebaseParam::TimeBaseType::TimeMS);
    EXPECT_DOUBLE_EQ(carrier.GetBpm(), 120.0);
    EXPECT_EQ(carrier.GetBeatNumerator(), 4);
    EXPECT_EQ(carrier.GetBeatDenominator(), 4);
    EXPECT_FALSE(carrier.GetIsExpandSubTrack());
    EXPECT_FALSE(carrier.GetEnableSubTrack());
    EXPECT_EQ(carrier.GetHeight(), -1);
    EXPECT_FALSE(carrier.GetTomCreated());
    EXPECT_TRUE(carrier.GetVcsStatusPending());
    EXPECT_EQ(carrier.GetVcsStatus(), 0);
}

TEST(InterfacePartsTest, CopiesCarryEveryInterfaceMemberIncludingSessionState) {
    TimedCarrier source;
    source.SetBpm(90.0);
    source.SetTimebase(ITwEmTimebaseParam::TimeBaseType::Bars);
    source.SetHeight(-1);
    source.SetEnableSubTrack(true);
    source.SetTomCreated(true);
    source.SetVcsStatusPending(false);
    source.SetVcsStatus(6);
    TimedCarrier copy(source);
    EXPECT_DOUBLE_EQ(copy.GetBpm(), 90.0);
    EXPECT_EQ(copy.GetTimebase(), ITwEmTimebaseParam::TimeBaseType::Bars);
    EXPECT_EQ(copy.GetHeight(), -1);
    EXPECT_TRUE(copy.GetEnableSubTrack());
    EXPECT_TRUE(copy.GetTomCreated());
    EXPECT_FALSE(copy.GetVcsStatusPending());
    EXPECT_EQ(copy.GetVcsStatus(), 6);

    TwEmSoundProgram program;
    program.SetOmit(true);
    program.SetObjectColor(VyrColor(255, 1, 2, 3));
    TwEmSoundProgram target;
    ASSERT_TRUE(target.CopyValuesFrom(&program));
    EXPECT_TRUE(target.GetOmit());
    EXPECT_EQ(target.GetObjectColor(), program.GetObjectColor());
}

TEST(InterfacePartsTest, EveryPartAnswersForTheWholeObject) {
    TwEmEventBase event;
    const ITwEmColor& color = event;
    const ITwEmOwnerBlock& owner = event;
    EXPECT_EQ(color.GetTypeKey(), TwEmEventBase::StaticType());
    EXPECT_EQ(owner.GetTypeKey(), TwEmEventBase::StaticType());
    EXPECT_STREQ(color.GetTypeName(), "Vyrco.VyrTonweave.TwCore.TwEmEventBase");
    EXPECT_STREQ(owner.GetTypeName(), "Vyrco.VyrTonweave.TwCore.TwEmEventBase");
    EXPECT_NE(ITwEmColor::StaticType(), ITwEmOwnerBlock::StaticType());
    EXPECT_STREQ(ITwEmLinkObjectState::StaticTypeName(), "Vyrco.VyrTonweave.TwCore.ITwEmLinkObjectState");
}

TEST(InterfacePartsTest, RunTimeCastFromTheObjectBaseReachesThePart) {
    std::unique_ptr<Pelago2Object> note(TwEmInstrumentNoteEvent::Create());
    auto* omitable = dynamic_cast<ITwEmOmitable*>(note.get());
    ASSERT_NE(omitable, nullptr);
    omitable->SetOmit(true);
    EXPECT_TRUE(static_cast<TwEmInstrumentNoteEvent*>(note.get())->GetOmit());
    EXPECT_EQ(dynamic_cast<ITwEmColor*>(note.get()), nullptr);

    std::unique_ptr<Pelago2Object> carrier(new TimedCarrier);
    EXPECT_NE(dynamic_cast<ITwEmFolder*>(carrier.get()), nullptr);
    EXPECT_NE(dynamic_cast<ITwEmLinkObjectState*>(carrier.get()), nullptr);
}

TEST(InterfacePartsTest, DeletingThroughAnyPartDestroysTheWholeObject) {
    TimedCarrier::destroyed = 0;
    ITwEmTom* tom = new TimedCarrier;
    delete tom;
    ITwEmFolder* folder = new TimedCarrier;
    delete folder;
    EXPECT_EQ(TimedCarrier::destroyed, 2);
    // The sanitizer build also reports a partial destruction or a mismatched free here.
    ITwEmFileInfo* info = new TwEmBookMarkFolder;
    info->SetVersionInfo("long enough text to need its own allocation on the heap");
    delete info;
}

}  // namespace
