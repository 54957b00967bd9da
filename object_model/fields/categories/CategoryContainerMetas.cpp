#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwListDisplayAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/categories/TwEmCategoryFolder.h"
#include "object_model/classes/categories/TwEmCategoryGroup.h"
#include "object_model/classes/folders/TwEmBaseFolder.h"
#include "object_model/fields/categories/CategoryMetas.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace TwAttributes;

void RegisterMetaTwEmCategoryFolder() {
    auto meta = BeginEmClassMeta<TwEmCategoryFolder>("TwEmCategoryFolder");
    AddBases(meta, {TwEmBaseFolder::StaticType(), TwEmBase::StaticType()});
    AddShownClassAttributes(meta, "Categories", 72, "Categories", 4);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmCategory::StaticType()}));
    meta.AddClassAttribute(TwCreateAttribute::Plain(
        TwEmCategoryGroup::StaticType(), meta.Context().Tr("Create CategoryGroup"), 1, true, true));
    meta.Register();
}

void RegisterMetaTwEmCategoryGroup() {
    auto meta = BeginEmClassMeta<TwEmCategoryGroup>("TwEmCategoryGroup");
    AddBases(meta, {TwEmBase::StaticType()});
    AddShownClassAttributes(meta, "CategoryGroup", 73, "CategoryGroup", 5);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmCategory::StaticType()}));
    meta.AddClassAttribute(TwCreateAttribute::Plain(TwEmCategory::StaticType(),
                                                    meta.Context().Tr("Create Category"), 1, true, true));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(3));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(3));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
