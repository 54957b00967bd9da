#include "object_model/fields/events/EventMarkerMetas.h"

#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/blocks/TwEmBlock.h"
#include "object_model/classes/events/TwEmEventBase.h"
#include "object_model/classes/events/TwEmEventMarkers.h"
#include "object_model/classes/events/TwEmEventOn.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using TwAttributes::TwFieldEditorAttribute;

namespace {

// The start time as the property view shows it for one kind of marker.
void AddEventStartTime(ClassMetaBuilder& meta, const char* displayName, const char* toolTip) {
    meta.AddField(Stored<&TwEmEventBase::GetEventStartTime, &TwEmEventBase::SetEventStartTime>(
        meta, "EventStartTime",
        {InspectorCategory::Marker, 10, 120, Preset::TimeMicroMs3600000, displayName, toolTip},
        kStoredAlways));
}

// The kind's colour, shown but neither edited nor stored.
void AddEventColor(ClassMetaBuilder& meta) {
    meta.AddField(Reflection::make_accessor_field_getter<&ITwEmColor::GetObjectColor>("ObjectColor"));
}

// Base list and class attributes every kind shares, then the record itself.
void FinishEventKind(ClassMetaBuilder& meta, const char* displayText, int32_t sortOrder) {
    AddBases(meta, {TwEmEventBase::StaticType(), TwEmBase::StaticType(), ITwEmColor::StaticType(),
                    ITwEmOwnerBlock::StaticType()});
    meta.AddClassAttribute(meta.DisplayText(displayText));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, sortOrder, 100, displayText));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::Marker));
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
    meta.AddField(Reflection::make_accessor_field_getter("EventType", &C::GetEventType, {}));
    meta.AddField(Row<&C::GetEventStartTime, &C::SetEventStartTime>("EventStartTime", kStoredAlways));
    meta.AddField(Row<&C::GetEventEndTime, &C::SetEventEndTime>("EventEndTime", kStoredAlways));
    // The owner is the block that holds the event; the tree restores it, a file never does.
    meta.AddField(Row<&O::GetOwnerBlock, &O::SetOwnerBlock>("OwnerBlock", kUnstored));
    meta.AddField(Row<&C::GetEventEnableFlag, &C::SetEventEnableFlag>("EventEnableFlag", kStoredAlways));
    meta.AddField(Row<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>("ObjectColor", kUnstored));
    meta.AddField(Reflection::make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor"));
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
    meta.AddField(Stored<&C::GetCallbackId, &C::SetCallbackId>(
        meta, "CallbackId",
        {InspectorCategory::Marker, 100, 120, Preset::UInt_32bit, "Callback ID", "Callback ID"}));
    meta.AddField(Stored<&C::GetCallbackTag, &C::SetCallbackTag>(
        meta, "CallbackTag",
        {InspectorCategory::Marker, 101, 120, Preset::String, "Callback Tag", "Callback Tag"}));
    AddEventColor(meta);
    FinishEventKind(meta, "SequenceCallbackMarker", 153);
}

void RegisterMetaTwEmEventLoop() {
    using C = TwEmEventLoop;
    auto meta = BeginEmClassMeta<C>("TwEmEventLoop");
    AddEventStartTime(meta, "Marker Start Time", "Loop Start Time (0 - 3600000 [msec])");
    meta.AddField(Stored<&TwEmEventBase::GetEventEndTime, &TwEmEventBase::SetEventEndTime>(
        meta, "EventEndTime",
        {InspectorCategory::Marker, 20, 120, Preset::TimeMicroMs3600000, "Marker End Time",
         "Loop End Time (0 - 3600000 [msec])"},
        kStoredAlways));
    meta.AddField(Row<&C::GetLoopCount, &C::SetLoopCount>(
        "LoopCount", kStored,
        meta.Attrs()
            .Category(InspectorCategory::Marker)
            .Display(100, 120, Preset::Float, "Loop Count", "Loop Count (1 - 32767)")
            .With(new TwFieldEditorAttribute("", true, 32767, 1, 1, 0, 32767, 1, 1, false))));
    meta.AddField(Stored<&C::GetInfinityLoopFlag, &C::SetInfinityLoopFlag>(
        meta, "InfinityLoopFlag",
        {InspectorCategory::Marker, 101, 120, Preset::EnableDisable, "Infinity Loop Flag",
         "This flag indicates if the loop should be infinite."}));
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
    meta.AddField(
        Row("SelectorLabel", &C::GetSelectorLabel, &C::SetSelectorLabel, kStored,
            meta.Attrs()
                .Category(InspectorCategory::Marker)
                .Display(11, 120, Preset::TwEmSelectorLabel, "SelectorLabel", "")
                .With(new TwFieldEditorAttribute(TwFieldEditorAttribute::EditType::ObjectReference, false))));
    FinishEventKind(meta, "Sequence Start Marker", 156);
}

void RegisterMetaTwEmEventSequenceEndForDucko() {
    RegisterPlainEventKind<TwEmEventSequenceEndForDucko>("TwEmEventSequenceEndForDucko",
                                                         "Sequence End Marker for DUCKO", 157,
                                                         "DUCKO Stop Time (0 - 3600000 [msec])");
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
