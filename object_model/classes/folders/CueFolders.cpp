#include "object_model/classes/folders/CueFolders.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;

namespace {

// The first non-null bus map set on an ancestor of `object` that carries a bus-map reference.
TwEmBusMap* FindAncestorBusMap(const Pelago2Object* object) {
    for (const Pelago2Object* ancestor = object->GetParent(); ancestor != nullptr;
         ancestor = ancestor->GetParent()) {
        const auto* reference = dynamic_cast<const ITwEmBusMapReferenceObject*>(ancestor);
        if (reference != nullptr && reference->GetBusMap() != nullptr) {
            return reference->GetBusMap();
        }
    }
    return nullptr;
}

}  // namespace

TwEmCueFolder::TwEmCueFolder() {
    SetObjectColor(VyrColor(0, 0, 0, 0));
    SetBusMap(nullptr);
}
TwEmCueFolder::TwEmCueFolder(const TwEmCueFolder& other) = default;
TwEmCueFolder& TwEmCueFolder::operator=(const TwEmCueFolder& other) = default;
TwEmCueFolder::~TwEmCueFolder() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmCueFolder, "CueFolder")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmCueFolder, true, true, true, true)

const bool& TwEmCueFolder::GetCanEditColor() const {
    return canEditColor_;
}
TwEmBusMap* TwEmCueFolder::GetInheritedBusMap() const {
    return FindAncestorBusMap(this);
}

TwEmCueFolderPrivate::TwEmCueFolderPrivate() = default;
TwEmCueFolderPrivate::TwEmCueFolderPrivate(const TwEmCueFolderPrivate& other) = default;
TwEmCueFolderPrivate& TwEmCueFolderPrivate::operator=(const TwEmCueFolderPrivate& other) = default;
TwEmCueFolderPrivate::~TwEmCueFolderPrivate() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmCueFolderPrivate, "CueFolderPrivate")

TwEmCueSheetFolder::TwEmCueSheetFolder() {
    SetBusMap(nullptr);
    SetExpand(true);
}
TwEmCueSheetFolder::TwEmCueSheetFolder(const TwEmCueSheetFolder& other) = default;
TwEmCueSheetFolder& TwEmCueSheetFolder::operator=(const TwEmCueSheetFolder& other) = default;
TwEmCueSheetFolder::~TwEmCueSheetFolder() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmCueSheetFolder, "CueSheetFolder")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmCueSheetFolder, false, false, false, false)

TwEmBusMap* TwEmCueSheetFolder::GetInheritedBusMap() const {
    return nullptr;
}

TwEmCueSheetSubFolder::TwEmCueSheetSubFolder() {
    SetExpand(false);
}
TwEmCueSheetSubFolder::TwEmCueSheetSubFolder(const TwEmCueSheetSubFolder& other) = default;
TwEmCueSheetSubFolder& TwEmCueSheetSubFolder::operator=(const TwEmCueSheetSubFolder& other) = default;
TwEmCueSheetSubFolder::~TwEmCueSheetSubFolder() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmCueSheetSubFolder, "CueSheetSubFolder")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmCueSheetSubFolder, true, true, false, true)

TwEmBusMap* TwEmCueSheetSubFolder::GetInheritedBusMap() const {
    return FindAncestorBusMap(this);
}

TwEmReferenceFolder::TwEmReferenceFolder() = default;
TwEmReferenceFolder::TwEmReferenceFolder(const TwEmReferenceFolder& other) = default;
TwEmReferenceFolder& TwEmReferenceFolder::operator=(const TwEmReferenceFolder& other) = default;
TwEmReferenceFolder::~TwEmReferenceFolder() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmReferenceFolder, "ReferenceFolder")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmReferenceFolder, false, false, false, false)

TwEmBlockDestFolder::TwEmBlockDestFolder() = default;
TwEmBlockDestFolder::TwEmBlockDestFolder(const TwEmBlockDestFolder& other) = default;
TwEmBlockDestFolder& TwEmBlockDestFolder::operator=(const TwEmBlockDestFolder& other) = default;
TwEmBlockDestFolder::~TwEmBlockDestFolder() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmBlockDestFolder, "BlockDestFolder")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmBlockDestFolder, true, false, true, true)

const TwEmBlockDestFolder::BlockDestType& TwEmBlockDestFolder::GetBlockDestType() const {
    return blockDestType_;
}
void TwEmBlockDestFolder::SetBlockDestType(BlockDestType type) {
    blockDestType_ = type;
}
