#include "object_model/classes/blocks/TwEmBlock.h"

#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/base/VariantReading.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmBlock::TwEmBlock() {
    SetObjectColor(VyrColor(255, 173, 216, 230));
}

TwEmBlock::TwEmBlock(const TwEmBlock& other) = default;
TwEmBlock& TwEmBlock::operator=(const TwEmBlock& other) = default;
TwEmBlock::~TwEmBlock() = default;

const char* TwEmBlock::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmBlock::CreateCopy() const {
    return new TwEmBlock(*this);
}
bool TwEmBlock::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmBlock::GetTypeKey() const {
    return TypeKeyOf<TwEmBlock>();
}

bool TwEmBlock::CanDelete() const {
    return true;
}
bool TwEmBlock::CanMove() const {
    return false;
}
bool TwEmBlock::CanCopy() const {
    return true;
}
bool TwEmBlock::CanRename() const {
    return true;
}

const bool& TwEmBlock::GetCanEditColor() const {
    return canEditColor_;
}

namespace {

double SumOfEarlierDurations(const TwEmBlock* block) {
    const Pelago2Object* parent = block->GetParent();
    if (parent == nullptr) {
        return 0.0;
    }
    double sum = 0.0;
    for (const Pelago2Object* sibling = parent->GetFirstChild(); sibling != nullptr && sibling != block;
         sibling = sibling->GetNext()) {
        if (const auto* other = dynamic_cast<const TwEmBlock*>(sibling)) {
            sum += other->GetBlockDuration();
        }
    }
    return sum;
}

}  // namespace

const double& TwEmBlock::GetStartTime() const {
    return StoreIfChanged(startTime_, SumOfEarlierDurations(this));
}

const double& TwEmBlock::GetEndTime() const {
    return StoreIfChanged(endTime_, SumOfEarlierDurations(this) + blockDuration_);
}

int TwEmBlock::ValidateFieldValue(const std::string& key, const Pelago2Variant& value) const {
    if (key == "EndTime") {
        double end = 0.0;
        if (!TryReadDouble(value, end) || static_cast<double>(blockDivisionNum_) > end) {
            return 1;
        }
    } else if (key == "BlockDivisionNum") {
        std::int64_t divisions = 0;
        if (!TryReadInteger(value, divisions) || static_cast<double>(divisions) > blockDuration_) {
            return 1;
        }
    }
    return TwEmBase::ValidateFieldValue(key, value);
}

TypeKey TwEmBlock::StaticType() {
    return TypeKeyOf<TwEmBlock>();
}
const char* TwEmBlock::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmBlock";
}
const char* TwEmBlock::StaticBaseName() {
    return "Block";
}
Pelago2Object* TwEmBlock::Create() {
    return new TwEmBlock();
}
