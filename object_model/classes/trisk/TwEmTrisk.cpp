#include "object_model/classes/trisk/TwEmTrisk.h"

#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/busmaps/ProjectBusMaps.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"

using namespace Vyrco::Pelago;

namespace {

constexpr std::uint32_t kNoControlId = 0xFFFFFFFFu;
constexpr const char* kCueSheetTypeName = "Vyrco.VyrTonweave.TwCore.TwEmCueSheet";
constexpr const char* kReferenceTriskFolderTypeName = "Vyrco.VyrTonweave.TwCore.TwEmReferenceTriskFolder";
constexpr const char* kGlobalTriskFolderTypeName = "Vyrco.VyrTonweave.TwCore.TwEmGlobalTriskFolder";
constexpr const char* kCategoryTypeName = "Vyrco.VyrTonweave.TwCore.TwEmCategory";

}  // namespace

TwEmTrisk::TwEmTrisk() = default;
TwEmTrisk::TwEmTrisk(const TwEmTrisk& other) = default;
TwEmTrisk& TwEmTrisk::operator=(const TwEmTrisk& other) = default;
TwEmTrisk::~TwEmTrisk() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmTrisk, "Trisk")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmTrisk, true, true, true, true)

TwEmBusMap* const& TwEmTrisk::GetBusMap() const {
    TwEmBusMap* found = nullptr;
    for (Pelago2Object* child = GetFirstChild(); child != nullptr && found == nullptr;
         child = child->GetNext()) {
        found = dynamic_cast<TwEmBusMap*>(child);
    }
    return StoreIfChanged(ownBusMap_, found);
}

TwEmBusMap* TwEmTrisk::GetInheritedBusMap() const {
    return FindProjectTriskGraphBusMap(this);
}

void TwEmTrisk::SetGlobalTriskControl(TwEmGameVariable* variable) {
    globalTriskControl_ = variable;
    sourceKind_ = SourceKind::GameVariable;
}

void TwEmTrisk::SetTriskControl(TwEmTriskControl* control) {
    triskControl_ = control;
    sourceKind_ = SourceKind::TriskControl;
}

Pelago2Object* TwEmTrisk::GetControlObject() const {
    switch (sourceKind_) {
        case SourceKind::TriskControl:
            return triskControl_;
        case SourceKind::GameVariable:
            return globalTriskControl_;
    }
    return nullptr;
}

const std::string& TwEmTrisk::GetTriskControlName() const {
    const Pelago2Object* source = GetControlObject();
    return StoreIfChanged(triskControlName_,
                          source != nullptr ? source->GetName() : triskControlNameFallback_);
}

const std::uint32_t& TwEmTrisk::GetTriskControlId() const {
    std::uint32_t id = kNoControlId;
    if (sourceKind_ == SourceKind::TriskControl && triskControl_ != nullptr) {
        id = triskControl_->GetControlId();
    } else if (sourceKind_ == SourceKind::GameVariable && globalTriskControl_ != nullptr) {
        id = static_cast<std::uint32_t>(globalTriskControl_->GetVariableId());
    }
    return StoreIfChanged(triskControlId_, id);
}

const TwEmTrisk::TriskReferenceType& TwEmTrisk::GetTriskReferenceType() const {
    TriskReferenceType type = TriskReferenceType::Reference;
    for (const Pelago2Object* ancestor = GetParent(); ancestor != nullptr; ancestor = ancestor->GetParent()) {
        if (IsExactlyStoredType(ancestor, kCueSheetTypeName)) {
            type = TriskReferenceType::CueLocal;
        } else if (IsExactlyStoredType(ancestor, kReferenceTriskFolderTypeName)) {
            type = TriskReferenceType::Reference;
        } else if (IsExactlyStoredType(ancestor, kGlobalTriskFolderTypeName)) {
            type = TriskReferenceType::Global;
        } else if (IsExactlyStoredType(ancestor, kCategoryTypeName)) {
            type = TriskReferenceType::Category;
        }
    }
    return StoreIfChanged(triskReferenceType_, type);
}

std::string TwEmTrisk::GetBusNameForIndex(unsigned index) const {
    const TwEmBusMap* busMap = GetBusMap();
    return busMap != nullptr ? TwEmBusMap::GetBusName(*busMap, index) : std::string();
}
