#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/ducko/TwEmDucko.h"
#include "object_model/classes/parameters/TwEmParamBase.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/fields/categories/CategoryMetas.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace TwAttributes;

void RegisterMetaTwEmCategory() {
    using C = TwEmCategory;
    auto meta = BeginEmClassMeta<C>("TwEmCategory");
    meta.AddField(make_accessor_field<&C::GetCategoryId, &C::SetCategoryId>(
        "CategoryId", true, true,
        meta.Attrs().Category(20).Display(20, 65, 63, "Category ID", "ID for Category")));
    meta.AddField(make_accessor_field<&C::GetVolume, &C::SetVolume>(
        "Volume", true, true,
        meta.Attrs().Category(24).Display(1001, 108, 90, "Volume", "Volume in Category (0.00-5.00)")));
    meta.AddField(make_accessor_field<&C::GetCueLimitEnableFlag, &C::SetCueLimitEnableFlag>(
        "CueLimitEnableFlag", true, true,
        meta.Attrs().Category(32).Display(
            22, 140, 9, "Category Cue Limit flag",
            "Flag to enable / disable Cue Limits (i.e. the maximum number of Cues "
            "from the same Category that can play back simultaneously).")));
    meta.AddField(make_accessor_field<&C::GetCueLimits, &C::SetCueLimits>(
        "CueLimits", true, true,
        meta.Attrs().Category(32).Display(
            23, 130, 56, "Cue Limits for the Category",
            "Max number of Cues from the same Category that can play simultaneously (1 - 255)")));
    meta.AddField(make_accessor_field<&C::GetCueLimitShortDistancePriorityFlag,
                                      &C::SetCueLimitShortDistancePriorityFlag>(
        "CueLimitShortDistancePriorityFlag", true, true,
        meta.Attrs().Category(32).Display(
            24, 160, 9, "Cue Priority Short Distance Priority Flag",
            "Prioritize short-distance Cue playing when several Cues have the same "
            "priority in a Category and the Cue limits have been reached.")));
    meta.AddField(
        make_accessor_field<&C::GetMultiplePlaybackProhibitionTime, &C::SetMultiplePlaybackProhibitionTime>(
            "MultiplePlaybackProhibitionTime", true, true,
            meta.Attrs().Category(21).Display(25, 100, 84, "Multiple Playback Prohibition Time",
                                              "Multiple Playback Prohibition Time. (0 - 60000 [msec])")));
    meta.AddField(make_accessor_field<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>(
        "ObjectColor", true, true, {}));
    meta.AddField(make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor"));
    AddBases(meta, {TwEmBase::StaticType(), ITwEmColor::StaticType()});

    AddShownClassAttributes(meta, "Category", 74, "Category", 6);
    meta.AddClassAttribute(TwCreateAttribute::Parameter(
        TwEmTrisk::StaticType(), meta.Context().Tr("Create TRISK..."), 1, 1, true, true));
    meta.AddClassAttribute(TwCreateAttribute::Limited(
        TwEmParamPallet::StaticType(), meta.Context().Tr("Create Param Palette"), 1, 1, true, true));
    // The fields of other classes that refer to categories, so renames and deletes reach them.
    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmCueSynthCue::StaticType(), false,
                               {"Category0", "Category1", "Category2", "Category3", "Category4", "Category5",
                                "Category6", "Category7", "Category8", "Category9", "Category10",
                                "Category11", "Category12", "Category13", "Category14", "Category15"},
                               3, 2));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmCueSynthActionTrack::StaticType(), false, {"TargetObject"}, 3, 0));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(1, TwEmDucko::StaticType(), false, {"SourceCategory", "DestCategory"}, 1, 0));
    AddClassCategories(meta, {20, 21, 24, 32});
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(1));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
