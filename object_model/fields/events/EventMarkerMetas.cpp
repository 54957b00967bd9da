#include "object_model/fields/events/EventMarkerMetas.h"

#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/blocks/TwEmBlock.h"
#include "object_model/classes/events/TwEmEventBase.h"
#include "object_model/classes/events/TwEmEventMarkers.h"
#include "object_model/classes/events/TwEmEventOn.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using TwAttributes::TwFieldEditorAttribute;

namespace {

constexpr int32_t kMarkerCategory = 36;
constexpr int32_t kTimePreset = 87;  // TimeMicroMs3600000

// The start time as the property view shows it for one kind of marker.
void AddEventStartTime(ClassMetaBuilder& meta, const char* displayName, const char* toolTip) {
    meta.AddField(make_accessor_field<&TwEmEventBase::GetEventStartTime, &TwEmEventBase::SetEventStartTime>(
        "EventStartTime", true,
        meta.Attrs().Category(kMarkerCategory).Display(10, 120, kTimePreset, displayName, toolTip)));
}

// The kind's colour, shown but neither edited nor stored.
void AddEventColor(ClassMetaBuilder& meta) {
    meta.AddField(make_accessor_field_getter<&ITwEmColor::GetObjectColor>("ObjectColor"));
}

// Base list and class attributes every kind shares, then the record itself.
void FinishEventKind(ClassMetaBuilder& meta, const char* displayText, int32_t sortOrder) {
    AddBases(meta, {TwEmEventBase::StaticType(), TwEmBase::StaticType(), ITwEmColor::StaticType(),
                    ITwEmOwnerBlock::StaticType()});
    meta.AddClassAttribute(meta.DisplayText(displayText));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, sortOrder, 100, displayText));
    meta.AddClassAttribute(ClassAttr::Category(kMarkerCategory));
    meta.AddClassAttribute(ClassAttr::DragDrop(90));
    meta.Register();
}

// The kinds without fields of their own beyond the start time.
template <class C>
void RegisterPlainEventKind(const char* className, const char* displayText, int32_t sortOrder,
                            const char* startToolTip) {
    auto meta = BeginEmClassMeta<C>(className);
    AddEventStartTime(meta, "Marker Time", startToolTip);
    AddEventColor(meta);
    FinishEventKind(meta, displayText, sortOrder);
}

}  // namespace

void RegisterMetaTwEmEventBase() {
    using C = TwEmEventBase;
    using T = C::EventTypes;
    using O = ITwEmOwnerBlock;
    auto meta = BeginEmClassMeta<C>("TwEmEventBase");
    // No display texts: the kinds show their keys.
    RegisterEnumType<T>({MakeEnumMember(T::Loop, "Loop"), MakeEnumMember(T::EventStart, "EventStart"),
                         MakeEnumMember(T::EventEnd, "EventEnd"), MakeEnumMember(T::Callback, "Callback"),
                         MakeEnumMember(T::SequenceEndForDucko, "SequenceEndForDucko")});
    // Through the virtual getter, so each kind reports itself.
    meta.AddField(make_accessor_field_getter("EventType", &C::GetEventType, {}));
    meta.AddField(
        make_accessor_field<&C::GetEventStartTime, &C::SetEventStartTime>("EventStartTime", true, {}));
    meta.AddField(make_accessor_field<&C::GetEventEndTime, &C::SetEventEndTime>("EventEndTime", true, {}));
    // The owner is the block that holds the event; the tree restores it, a file never does.
    meta.AddField(make_accessor_field<&O::GetOwnerBlock, &O::SetOwnerBlock>("OwnerBlock", false, {}));
    meta.AddField(
        make_accessor_field<&C::GetEventEnableFlag, &C::SetEventEnableFlag>("EventEnableFlag", true, {}));
    meta.AddField(make_accessor_field<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>("ObjectColor",
                                                                                                false, {}));
    meta.AddField(make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor"));
    AddBases(meta, {TwEmBase::StaticType(), ITwEmColor::StaticType(), O::StaticType()});
    meta.AddClassAttribute(ClassAttr::DragDrop(0));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(6));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(6));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(6));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(6));
    meta.Register();
}

void RegisterMetaTwEmEventCallback() {
    using C = TwEmEventCallback;
    auto meta = BeginEmClassMeta<C>("TwEmEventCallback");
    AddEventStartTime(meta, "Marker Time", "Sequence Callback Time (0 - 3600000 [msec])");
    meta.AddField(make_accessor_field<&C::GetCallbackId, &C::SetCallbackId>(
        "CallbackId", true, true,
        meta.Attrs().Category(kMarkerCategory).Display(100, 120, 61, "Callback ID", "Callback ID")));
    meta.AddField(make_accessor_field<&C::GetCallbackTag, &C::SetCallbackTag>(
        "CallbackTag", true, true,
        meta.Attrs().Category(kMarkerCategory).Display(101, 120, 1, "Callback Tag", "Callback Tag")));
    AddEventColor(meta);
    FinishEventKind(meta, "SequenceCallbackMarker", 153);
}

void RegisterMetaTwEmEventLoop() {
    using C = TwEmEventLoop;
    auto meta = BeginEmClassMeta<C>("TwEmEventLoop");
    AddEventStartTime(meta, "Marker Start Time", "Loop Start Time (0 - 3600000 [msec])");
    meta.AddField(make_accessor_field<&TwEmEventBase::GetEventEndTime, &TwEmEventBase::SetEventEndTime>(
        "EventEndTime", true,
        meta.Attrs()
            .Category(kMarkerCategory)
            .Display(20, 120, kTimePreset, "Marker End Time", "Loop End Time (0 - 3600000 [msec])")));
    meta.AddField(make_accessor_field<&C::GetLoopCount, &C::SetLoopCount>(
        "LoopCount", true, true,
        meta.Attrs()
            .Category(kMarkerCategory)
            .Display(100, 120, 49, "Loop Count", "Loop Count (1 - 32767)")
            .With(new TwFieldEditorAttribute("", true, 32767, 1, 1, 0, 32767, 1, 1, false))));
    meta.AddField(make_accessor_field<&C::GetInfinityLoopFlag, &C::SetInfinityLoopFlag>(
        "InfinityLoopFlag", true, true,
        meta.Attrs()
            .Category(kMarkerCategory)
            .Display(101, 120, 9, "Infinity Loop Flag",
                     "This flag indicates if the loop should be infinite.")));
    AddEventColor(meta);
    FinishEventKind(meta, "SequenceLoopMarker", 154);
}

void RegisterMetaTwEmEventOff() {
    RegisterPlainEventKind<TwEmEventOff>("TwEmEventOff", "Sequence End Marker", 155,
                                         "Sequence Stop Time (0 - 3600000 [msec])");
}

void RegisterMetaTwEmEventOn() {
    using C = TwEmEventOn;
    auto meta = BeginEmClassMeta<C>("TwEmEventOn");
    AddEventStartTime(meta, "Marker Time", "Sequence Start Time (0 - 3600000 [msec])");
    AddEventColor(meta);
    meta.AddField(make_accessor_field(
        "SelectorLabel", &C::GetSelectorLabel, &C::SetSelectorLabel, true, true,
        meta.Attrs()
            .Category(kMarkerCategory)
            .Display(11, 120, 125, "SelectorLabel", "")
            .With(new TwFieldEditorAttribute(TwFieldEditorAttribute::EditType::ObjectReference, false))));
    FinishEventKind(meta, "Sequence Start Marker", 156);
}

void RegisterMetaTwEmEventSequenceEndForDucko() {
    RegisterPlainEventKind<TwEmEventSequenceEndForDucko>("TwEmEventSequenceEndForDucko",
                                                         "Sequence End Marker for DUCKO", 157,
                                                         "DUCKO Stop Time (0 - 3600000 [msec])");
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
