#include "object_model/classes/cues/TwEmCueSynthExternalSynthLink.h"

#include <utility>
#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/cues/TwEmCueSheet.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmCueSynthExternalSynthLink::TwEmCueSynthExternalSynthLink() {}

TwEmCueSynthExternalSynthLink::TwEmCueSynthExternalSynthLink(const TwEmCueSynthExternalSynthLink& other) =
    default;
TwEmCueSynthExternalSynthLink& TwEmCueSynthExternalSynthLink::operator=(
    const TwEmCueSynthExternalSynthLink& other) = default;
TwEmCueSynthExternalSynthLink::~TwEmCueSynthExternalSynthLink() = default;

const char* TwEmCueSynthExternalSynthLink::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmCueSynthExternalSynthLink::CreateCopy() const {
    return new TwEmCueSynthExternalSynthLink(*this);
}
bool TwEmCueSynthExternalSynthLink::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmCueSynthExternalSynthLink::GetTypeKey() const {
    return TypeKeyOf<TwEmCueSynthExternalSynthLink>();
}

bool TwEmCueSynthExternalSynthLink::CanDelete() const {
    return true;
}
bool TwEmCueSynthExternalSynthLink::CanMove() const {
    return true;
}
bool TwEmCueSynthExternalSynthLink::CanCopy() const {
    return true;
}
bool TwEmCueSynthExternalSynthLink::CanRename() const {
    return true;
}

const TwEmCueSynthExternalSynthLink::SynthType& TwEmCueSynthExternalSynthLink::GetSynthType() const {
    return externalSynthType_;
}

const std::string& TwEmCueSynthExternalSynthLink::GetExternalLinkCueName() const {
    return GetDisplayName();
}

void TwEmCueSynthExternalSynthLink::SetExternalLinkCueName(std::string name) {
    SetDisplayName(name);
    externalLinkCueName_ = std::move(name);
}

namespace {

bool IsRestored(const Pelago2Object* cueSheet) {
    return cueSheet != nullptr && (cueSheet->GetName().empty() || cueSheet->GetName().front() != '/');
}

}  // namespace

const bool& TwEmCueSynthExternalSynthLink::GetIsLinkCueSheetRestored() const {
    return StoreIfChanged(isLinkCueSheetRestored_, IsRestored(linkCueSheet_));
}

const std::string& TwEmCueSynthExternalSynthLink::GetLinkCueSheetName() const {
    std::string name;
    if (linkCueSheet_ != nullptr) {
        name = linkCueSheet_->GetName();
        if (!GetIsLinkCueSheetRestored()) {
            name.erase(0, name.rfind('/') + 1);
        }
    }
    return StoreIfChanged(linkCueSheetName_, std::move(name));
}

TypeKey TwEmCueSynthExternalSynthLink::StaticType() {
    return TypeKeyOf<TwEmCueSynthExternalSynthLink>();
}
const char* TwEmCueSynthExternalSynthLink::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmCueSynthExternalSynthLink";
}
const char* TwEmCueSynthExternalSynthLink::StaticBaseName() {
    return "ExternalCueLink";
}
Pelago2Object* TwEmCueSynthExternalSynthLink::Create() {
    return new TwEmCueSynthExternalSynthLink();
}
