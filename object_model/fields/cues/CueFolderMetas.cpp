#include "object_model/fields/cues/CueFolderMetas.h"

#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/cues/TwEmCueSynth.h"
#include "object_model/classes/folders/CueFolders.h"
#include "object_model/classes/parameters/TwEmParamBase.h"
#include "object_model/fields/cues/CueMetaSupport.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

constexpr const char* kBusMapToolTip =
    "BusMap managing the list of names of sub DSP Buses which is to be sent output";

}  // namespace

void RegisterMetaTwEmCueFolder() {
    using C = TwEmCueFolder;
    using B = ITwEmBusMapReferenceObject;
    auto meta = CueMetas::BeginClass<C>("TwEmCueFolder");
    // Written whatever its value, so a folder keeps its start number even where it equals the default.
    meta.AddField(make_accessor_field<&C::GetStartCueId, &C::SetStartCueId>(
        "StartCueId", true,
        meta.Attrs().Category(20).Display(
            21, 100, 63, "Start Cue Id",
            "The free Cue ID search start number of the Cue ID to be set in a new Cue.")));
    meta.AddField(make_accessor_field<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>(
        "ObjectColor", true, true, {}));
    meta.AddField(make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor"));
    meta.AddField(make_accessor_field<&B::GetBusMap, &B::SetBusMap>(
        "BusMap", true, true, meta.Attrs().Category(33).Display(37, 200, 123, "BusMap", kBusMapToolTip)));

    CueMetas::AddBases(
        meta, {TwEmBase::StaticType(), ITwEmFolder::StaticType(), ITwEmColor::StaticType(), B::StaticType()});
    CueMetas::AddShownClassHead(meta, "CueFolder", 102, "CueFolder", 11);
    meta.AddClassAttribute(CueMetas::ListDisplay({TwEmCueSynth::StaticType()}));
    CueMetas::AddCueCreationEntries(meta);
    meta.AddClassAttribute(CueMetas::CreateEntry(meta, TwEmCueFolder::StaticType(), "Create CueFolder"));
    meta.AddClassAttribute(
        CueMetas::CreateEntry(meta, TwEmCueFolderPrivate::StaticType(), "Create Private CueFolder"));
    meta.AddClassAttribute(
        CueMetas::CreateSingleEntry(meta, TwEmParamPallet::StaticType(), "Create Param Palette"));
    CueMetas::AddClassCategories(meta, {20, 33});
    meta.AddClassAttribute(CueMetas::PreviewOnCreate(6));
    meta.AddClassAttribute(CueMetas::PreviewOnDelete(6));
    meta.AddClassAttribute(CueMetas::PreviewOnMove(1));
    meta.Register();
}

void RegisterMetaTwEmCueFolderPrivate() {
    auto meta = CueMetas::BeginClass<TwEmCueFolderPrivate>("TwEmCueFolderPrivate");
    CueMetas::AddBases(meta, {TwEmCueFolder::StaticType(), TwEmBase::StaticType(), ITwEmFolder::StaticType(),
                              ITwEmColor::StaticType(), ITwEmBusMapReferenceObject::StaticType()});
    CueMetas::AddShownClassHead(meta, "PrivateCueFolder", 103, "PrivateCueFolder", 12);
    meta.AddClassAttribute(CueMetas::ListDisplay({TwEmCueSynth::StaticType()}));
    CueMetas::AddCueCreationEntries(meta);
    meta.AddClassAttribute(
        CueMetas::CreateEntry(meta, TwEmCueFolderPrivate::StaticType(), "Create Private CueFolder"));
    meta.AddClassAttribute(
        CueMetas::CreateSingleEntry(meta, TwEmParamPallet::StaticType(), "Create Param Palette"));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
