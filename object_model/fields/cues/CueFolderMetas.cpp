#include "object_model/fields/cues/CueFolderMetas.h"

#include "object_model/classes/folders/CueFolders.h"
#include "object_model/classes/parameters/TwEmParamBase.h"
#include "object_model/fields/cues/CueContainerRows.h"
#include "object_model/fields/cues/CueMetaSupport.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void RegisterMetaTwEmCueFolder() {
    using C = TwEmCueFolder;
    using B = ITwEmBusMapReferenceObject;
    auto meta = CueMetas::BeginClass<C>("TwEmCueFolder");
    meta.AddField(CueContainerRows::StartCueId<C>(meta, 21));
    meta.AddField(make_accessor_field<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>(
        "ObjectColor", true, true, {}));
    meta.AddField(make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor"));
    meta.AddField(CueContainerRows::BusMap(meta));

    CueMetas::AddBases(
        meta, {TwEmBase::StaticType(), ITwEmFolder::StaticType(), ITwEmColor::StaticType(), B::StaticType()});
    CueMetas::AddShownClassHead(meta, "CueFolder", 102, "CueFolder", 11);
    CueContainerRows::AddCueListAndCueEntries(meta);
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
    CueContainerRows::AddCueListAndCueEntries(meta);
    meta.AddClassAttribute(
        CueMetas::CreateEntry(meta, TwEmCueFolderPrivate::StaticType(), "Create Private CueFolder"));
    meta.AddClassAttribute(
        CueMetas::CreateSingleEntry(meta, TwEmParamPallet::StaticType(), "Create Param Palette"));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
