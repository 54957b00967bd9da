#include "object_model/fields/voices/CategoryHolderMeta.h"

#include <string>

#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/voices/TwEmCategoryHolder.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/registration/ClassMetaBuilder.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using H = TwEmCategoryHolder;
using SlotGetter = TwEmCategory* const& (H::*)() const;
using SlotSetter = void (H::*)(TwEmCategory*);

struct SlotAccessors {
    SlotGetter get;
    SlotSetter set;
};

// Slot N's pair at index N, so the key "Category<N>" and the slot it reaches cannot drift apart.
constexpr SlotAccessors kSlots[H::kCategoryCount] = {
    {&H::GetCategory0, &H::SetCategory0},   {&H::GetCategory1, &H::SetCategory1},
    {&H::GetCategory2, &H::SetCategory2},   {&H::GetCategory3, &H::SetCategory3},
    {&H::GetCategory4, &H::SetCategory4},   {&H::GetCategory5, &H::SetCategory5},
    {&H::GetCategory6, &H::SetCategory6},   {&H::GetCategory7, &H::SetCategory7},
    {&H::GetCategory8, &H::SetCategory8},   {&H::GetCategory9, &H::SetCategory9},
    {&H::GetCategory10, &H::SetCategory10}, {&H::GetCategory11, &H::SetCategory11},
    {&H::GetCategory12, &H::SetCategory12}, {&H::GetCategory13, &H::SetCategory13},
    {&H::GetCategory14, &H::SetCategory14}, {&H::GetCategory15, &H::SetCategory15},
};

}  // namespace

void RegisterMetaTwEmCategoryHolder() {
    // Creating by the holder's name yields a plain base object: the holder is never a project item of
    // its own, and derived classes register their own factories.
    Pelago2ObjectFactory::Register(H::StaticTypeName(), &TwEmBase::Create);
    RecordDefaultValueObject(H::StaticType(), &DefaultValueObject<H>());
    ClassMetaBuilder meta(H::StaticType(), H::StaticTypeName(), MetaContext::Plain(), false);

    for (int slot = 0; slot < H::kCategoryCount; ++slot) {
        const std::string key = "Category" + std::to_string(slot);
        meta.AddField(Row(key.c_str(), kSlots[slot].get, kSlots[slot].set, kStored));
    }
    meta.AddField(
        Row("CategoryObjects", &H::GetCategoryObjects, &H::SetCategoryObjects, kUnstoredOmitAtDefault));
    meta.AddField(
        Row("EnableDependedParent", &H::GetEnableDependedParent, &H::SetEnableDependedParent, kStored));
    meta.AddField(Row("DependingParent", &H::GetDependingParent, &H::SetDependingParent, kStored));
    meta.AddBase(TwEmBase::StaticType());
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
