#include "object_model/fields/folders/ReferenceFolderMetas.h"

#include "object_model/classes/folders/CueFolders.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void RegisterMetaTwEmReferenceTriskFolder() {
    auto meta = BeginEmClassMeta<TwEmReferenceTriskFolder>("TwEmReferenceTriskFolder");
    meta.AddBase(TwEmGlobalTriskFolder::StaticType());
    meta.AddBase(TwEmBaseFolder::StaticType());
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(ClassAttr::FixedText("TRISK"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 98, 100, "TRISK"));
    meta.AddClassAttribute(ClassAttr::DragDrop(47));
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmTrisk::StaticType()}));
    meta.AddClassAttribute(TwAttributes::TwCreateAttribute::Parameter(
        TwEmTrisk::StaticType(), meta.Context().Tr("Create TRISK..."), 1, 1, true, true));
    meta.Register();
}

void RegisterMetaTwEmReferenceFolder() {
    auto meta = BeginEmClassMeta<TwEmReferenceFolder>("TwEmReferenceFolder");
    meta.AddBase(TwEmBaseFolder::StaticType());
    meta.AddBase(TwEmBase::StaticType());
    AddShownClassAttributes(meta, "References", 97, "References", 48);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmBaseFolder::StaticType()}));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
