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
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using namespace TwAttributes;

void RegisterMetaTwEmCategory() {
    using C = TwEmCategory;
    auto meta = BeginEmClassMeta<C>("TwEmCategory");
    meta.AddField(Stored<&C::GetCategoryId, &C::SetCategoryId>(
        meta, "CategoryId",
        {InspectorCategory::ID, 20, 65, Preset::CueId, "Category ID", "ID for Category"}));
    meta.AddField(
        Stored<&C::GetVolume, &C::SetVolume>(meta, "Volume",
                                             {InspectorCategory::Volume, 1001, 108, Preset::Volume_0_5,
                                              "Volume", "Volume in Category (0.00-5.00)"}));
    meta.AddField(Stored<&C::GetCueLimitEnableFlag, &C::SetCueLimitEnableFlag>(
        meta, "CueLimitEnableFlag",
        {InspectorCategory::Priority, 22, 140, Preset::EnableDisable, "Category Cue Limit flag",
         "Flag to enable / disable Cue Limits (i.e. the maximum number of Cues "
         "from the same Category that can play back simultaneously)."}));
    meta.AddField(Stored<&C::GetCueLimits, &C::SetCueLimits>(
        meta, "CueLimits",
        {InspectorCategory::Priority, 23, 130, Preset::Int_1_8bit, "Cue Limits for the Category",
         "Max number of Cues from the same Category that can play simultaneously (1 - 255)"}));
    meta.AddField(Stored<&C::GetCueLimitShortDistancePriorityFlag, &C::SetCueLimitShortDistancePriorityFlag>(
        meta, "CueLimitShortDistancePriorityFlag",
        {InspectorCategory::Priority, 24, 160, Preset::EnableDisable,
         "Cue Priority Short Distance Priority Flag",
         "Prioritize short-distance Cue playing when several Cues have the same "
         "priority in a Category and the Cue limits have been reached."}));
    meta.AddField(Stored<&C::GetMultiplePlaybackProhibitionTime, &C::SetMultiplePlaybackProhibitionTime>(
        meta, "MultiplePlaybackProhibitionTime",
        {InspectorCategory::Cue, 25, 100, Preset::TimeMs60000, "Multiple Playback Prohibition Time",
         "Multiple Playback Prohibition Time. (0 - 60000 [msec])"}));
    meta.AddField(Row<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>("ObjectColor", kStored));
    meta.AddField(Reflection::make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor"));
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
    AddClassCategories(meta, {InspectorCategory::ID, InspectorCategory::Cue, InspectorCategory::Volume,
                              InspectorCategory::Priority});
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(1));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
