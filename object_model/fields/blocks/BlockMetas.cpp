#include "object_model/fields/blocks/BlockMetas.h"

#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/actions/TwEmActionStart.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/blocks/TwEmBlock.h"
#include "object_model/classes/blocks/TwEmBlockDest.h"
#include "object_model/classes/folders/CueFolders.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using TwAttributes::TwFieldEditorAttribute;

namespace {

// The block's start and end are computed from its place in the cue; shown in milliseconds.
Attribute* BlockTimeEditor() {
    return new TwFieldEditorAttribute("{0:F4} msec", false, 3600000.0, 0.0, 1.0, 4, true);
}

void RegisterBlockEnumerations(const ClassMetaBuilder& meta) {
    using C = TwEmBlock;
    using D = C::BlockTransitionDestinationType;
    RegisterClassEnum<D>(
        meta, {{static_cast<int32_t>(D::None), "None", "None"},
               {static_cast<int32_t>(D::NextBlock), "NextBlock", "Next Block"},
               {static_cast<int32_t>(D::BlockDestination), "BlockDestination", "Block Destination"}});
    using M = C::BlockTransitionMode;
    RegisterClassEnum<M>(meta, {{static_cast<int32_t>(M::Normal), "Normal", "Normal"},
                                {static_cast<int32_t>(M::Relative), "Relative", "keep dividing position"}});
    using T = C::BlockTransitionTiming;
    RegisterClassEnum<T>(meta, {{static_cast<int32_t>(T::BlockEnd), "BlockEnd", "Block End"},
                                {static_cast<int32_t>(T::Division), "Division", "Division"},
                                {static_cast<int32_t>(T::Immediate), "Immediate", "Immediate"}});
    using B = C::BlockTransitionBehavior;
    RegisterClassEnum<B>(meta, {{static_cast<int32_t>(B::Stop), "Stop", "Block Stop"},
                                {static_cast<int32_t>(B::None), "None", "None"}});
    // No field of the block holds this type; it is registered so that fields elsewhere can show it.
    using S = C::BlockSynchronizedType;
    RegisterClassEnum<S>(meta, {{static_cast<int32_t>(S::BlockStart), "BlockStart", "None (Block Start)"}});
}

}  // namespace

void RegisterMetaTwEmBlock() {
    using C = TwEmBlock;
    auto meta = BeginEmClassMeta<C>("TwEmBlock");
    RegisterBlockEnumerations(meta);
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetStartTime>(
        "StartTime",
        meta.Attrs()
            .Category(InspectorCategory::Block)
            .Display(100, 200, Preset::TimeMicroMs3600000, "Block Start Time", "Block Start Time [msec]")
            .With(BlockTimeEditor())));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetEndTime>(
        "EndTime",
        meta.Attrs()
            .Category(InspectorCategory::Block)
            .Display(101, 200, Preset::TimeMicroMs3600000, "Block End Time", "Block End Time [msec]")
            .With(BlockTimeEditor())));
    meta.AddField(Stored<&C::GetBlockDuration, &C::SetBlockDuration>(
        meta, "BlockEndPositionMs",
        {InspectorCategory::Block, 102, 200, Preset::TimeMicroMs3600000, "Block Duration",
         "Block Duration (0 - 3600000 [msec])"}));
    meta.AddField(Stored<&C::GetBlockTransitionDestinationType, &C::SetBlockTransitionDestinationType>(
        meta, "BlockTransitionDestinationType",
        {InspectorCategory::Block, 103, 200, Preset::Enum, "Block Transition Destination Type",
         "How the block transitions when the playback position reaches the end of the block. \n"
         "Two types of transitions are available:\n"
         "None : Stops the playback at the end of the block. \n"
         "Next Block: Playback transitions to the next block (if any). "}));
    meta.AddField(Stored<&C::GetBlockPlaybackLoopNum, &C::SetBlockPlaybackLoopNum>(
        meta, "BlockPlaybackLoopNum",
        {InspectorCategory::Block, 104, 200, Preset::LoopNum, "Block Playback LoopNum",
         "Block Playback LoopNum  (-1 - 32767)"}));
    meta.AddField(Row<&C::GetBlockDivisionNum, &C::SetBlockDivisionNum>(
        "BlockDivisionNum", kStored,
        meta.Attrs()
            .Category(InspectorCategory::Block)
            .Display(105, 200, Preset::Float, "Block- number of divisions",
                     "Intervals in the block at which a transition can occur. It is used in conjunction with "
                     "the block transition type. (2 - 32767)")
            .With(new TwFieldEditorAttribute("{0}", false, 32767.0, 2.0, 1.0, 0, 32767.0, 2.0, 2.0, false))));
    meta.AddField(Stored<&C::GetBlockTransitionTiming, &C::SetBlockTransitionTiming>(
        meta, "BlockTransitionTiming",
        {InspectorCategory::Block, 106, 200, Preset::Enum, "Block Transition Timing",
         "The timing to use for the transition. \n"
         "Two types of timing are available:\n"
         "Block End: Transitions at the end of the block. \n"
         "Division: Transitions at a division of the block when \"Block DivisionNum\" is 1 or "
         "bigger. "}));
    meta.AddField(Stored<&C::GetBlockTransitionMode, &C::SetBlockTransitionMode>(
        meta, "BlockTransitionMode",
        {InspectorCategory::Block, 107, 200, Preset::OnOff, "Block Transition Mode",
         "the playback position setting for block transition."}));
    meta.AddField(Stored<&C::GetBlockTransitionBehavior, &C::SetBlockTransitionBehavior>(
        meta, "BlockTransitionBehavior",
        {InspectorCategory::Block, 108, 200, Preset::Enum, "Block Transition Behavior",
         "Block Stop:Stop the item in the block at the time of block transition.\n"
         "None:Do not stop. Use when the tale is long."}));
    meta.AddField(Row<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>("ObjectColor", kStored));
    meta.AddField(Reflection::make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor"));
    meta.AddField(Stored<&C::GetNoTransitionAllowedBlock, &C::SetNoTransitionAllowedBlock>(
        meta, "NoTransitionAllowedBlock",
        {InspectorCategory::Block, 109, 250, Preset::ObjectIndexList, "Explicit No Transition Allowed Block",
         "Blocks set to this property ignore the following block transition instructions.\n"
         "* When the transition API is used from the runtime.\n"
         "* When a block is selected on the tool's timeline.\n"
         "This property has no effect on auto transitions."}));
    meta.AddBase(TwEmBase::StaticType());
    meta.AddBase(ITwEmColor::StaticType());
    AddShownClassAttributes(meta, "Block", 149, "Block", 45);
    meta.AddClassAttribute(
        ClassAttr::LinkedField(32, TwEmBlockDest::StaticType(), false, {"DestinationBlock"}, 2, 0));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmActionStart::StaticType(), false, {"StartBlock"}, 3, 0));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::Block));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(6));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(6));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(1));
    meta.Register();
}

void RegisterMetaTwEmBlockDest() {
    using C = TwEmBlockDest;
    auto meta = BeginEmClassMeta<C>("TwEmBlockDest");
    meta.AddField(Row<&C::GetDestinationBlock, &C::SetDestinationBlock>("DestinationBlock", kStoredAlways));
    // The destination is shown and chosen by name; the reference above is what files hold.
    meta.AddField(ShownReadOnly<&C::GetDestinationBlockName>(
        meta, "DestinationBlockName",
        {InspectorCategory::Block, 1050, 70, Preset::PopOnly, "Destination", "Destination Block"}));
    meta.AddField(Stored<&C::GetRandomWeight, &C::SetRandomWeight>(
        meta, "RandomWeight",
        {InspectorCategory::SpecialPlayback, 1100, 70, Preset::Int_0_200, "Random Weight",
         "Weight when \"Random\" \"Random no repeat\" Cue Type (0 - 200)"}));
    meta.AddBase(TwEmBase::StaticType());
    AddShownClassAttributes(meta, "BlockDest", 151, "BlockDest", 45);
    AddClassCategories(meta, {InspectorCategory::Block, InspectorCategory::SpecialPlayback});
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(6));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(6));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(6));
    meta.Register();
}

void RegisterMetaTwEmBlockDestFolder() {
    using C = TwEmBlockDestFolder;
    using T = C::BlockDestType;
    auto meta = BeginEmClassMeta<C>("TwEmBlockDestFolder");
    RegisterClassEnum<T>(meta,
                         {{static_cast<int32_t>(T::Sequential), "Sequential", "Sequential"},
                          {static_cast<int32_t>(T::Shuffle), "Shuffle", "Shuffle"},
                          {static_cast<int32_t>(T::Random), "Random", "Random"},
                          {static_cast<int32_t>(T::RandomNoRepeat), "RandomNoRepeat", "Random No Repeat"}});
    meta.AddField(Stored<&C::GetBlockDestType, &C::SetBlockDestType>(
        meta, "BlockDestType",
        {InspectorCategory::Block, 3, 100, Preset::Enum, "BlockDest Type",
         "It will specify the blocks of selection method."},
        kStoredAlways));
    meta.AddBase(TwEmBase::StaticType());
    AddShownClassAttributes(meta, "BlockDestFolder", 150, "BlockDestFolder", 45);
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::Block));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(6));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(6));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(6));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
