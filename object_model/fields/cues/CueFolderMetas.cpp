#include "object_model/fields/cues/CueFolderMetas.h"

#include "object_model/classes/folders/CueFolders.h"
#include "object_model/classes/parameters/TwEmParamBase.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/cues/CueContainerRows.h"
#include "object_model/fields/cues/CueCreateMenuEntries.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

void RegisterMetaTwEmCueFolder() {
    using C = TwEmCueFolder;
    using B = ITwEmBusMapReferenceObject;
    auto meta = BeginEmClassMeta<C>("TwEmCueFolder");
    meta.AddField(CueContainerRows::StartCueId<C>(meta, 21));
    meta.AddField(Row<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>("ObjectColor", kStored));
    meta.AddField(Reflection::make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor"));
    meta.AddField(CueContainerRows::BusMap(meta));

    AddBases(meta,
             {TwEmBase::StaticType(), ITwEmFolder::StaticType(), ITwEmColor::StaticType(), B::StaticType()});
    AddShownClassAttributes(meta, "CueFolder", 102, "CueFolder", 11);
    CueContainerRows::AddCueListAndCueEntries(meta);
    meta.AddClassAttribute(CreateMenu::Entry(meta, TwEmCueFolder::StaticType(), "Create CueFolder"));
    meta.AddClassAttribute(
        CreateMenu::Entry(meta, TwEmCueFolderPrivate::StaticType(), "Create Private CueFolder"));
    meta.AddClassAttribute(
        CreateMenu::SingleEntry(meta, TwEmParamPallet::StaticType(), "Create Param Palette"));
    AddClassCategories(meta, {InspectorCategory::ID, InspectorCategory::BusSend});
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(6));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(6));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(1));
    meta.Register();
}

void RegisterMetaTwEmCueFolderPrivate() {
    auto meta = BeginEmClassMeta<TwEmCueFolderPrivate>("TwEmCueFolderPrivate");
    AddBases(meta, {TwEmCueFolder::StaticType(), TwEmBase::StaticType(), ITwEmFolder::StaticType(),
                    ITwEmColor::StaticType(), ITwEmBusMapReferenceObject::StaticType()});
    AddShownClassAttributes(meta, "PrivateCueFolder", 103, "PrivateCueFolder", 12);
    CueContainerRows::AddCueListAndCueEntries(meta);
    meta.AddClassAttribute(
        CreateMenu::Entry(meta, TwEmCueFolderPrivate::StaticType(), "Create Private CueFolder"));
    meta.AddClassAttribute(
        CreateMenu::SingleEntry(meta, TwEmParamPallet::StaticType(), "Create Param Palette"));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
