#include "object_model/classes/actions/TwEmActionNextDestinationBlock.h"

#include "object_framework/objects/Pelago2Utility.h"
#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/blocks/TwEmBlock.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

constexpr auto kNextDestinationBlockAction = static_cast<TwEmActionBase::Actions>(19);

// The block's position among its siblings of exactly its class; kNoBlockIndex without a block or
// when it has no parent.
std::uint32_t BlockIndexOf(const TwEmBlock* block) {
    if (block == nullptr) {
        return TwEmActionNextDestinationBlock::kNoBlockIndex;
    }
    const int index = Pelago2Utility::GetIndexAmongSameType(block);
    return index >= 0 ? static_cast<std::uint32_t>(index) : TwEmActionNextDestinationBlock::kNoBlockIndex;
}

}  // namespace

TwEmActionNextDestinationBlock::TwEmActionNextDestinationBlock() {
    SetActionType(kNextDestinationBlockAction);
}
TwEmActionNextDestinationBlock::TwEmActionNextDestinationBlock(const TwEmActionNextDestinationBlock& other) =
    default;
TwEmActionNextDestinationBlock& TwEmActionNextDestinationBlock::operator=(
    const TwEmActionNextDestinationBlock& other) = default;
TwEmActionNextDestinationBlock::~TwEmActionNextDestinationBlock() = default;

// Stored under the class name without "Action".
const char* TwEmActionNextDestinationBlock::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmActionNextDestinationBlock::CreateCopy() const {
    return new TwEmActionNextDestinationBlock(*this);
}
bool TwEmActionNextDestinationBlock::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmActionNextDestinationBlock::GetTypeKey() const {
    return TypeKeyOf<TwEmActionNextDestinationBlock>();
}
TypeKey TwEmActionNextDestinationBlock::StaticType() {
    return TypeKeyOf<TwEmActionNextDestinationBlock>();
}
const char* TwEmActionNextDestinationBlock::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmNextDestinationBlock";
}
const char* TwEmActionNextDestinationBlock::StaticBaseName() {
    return "NextDestinationBlockAction";
}
Pelago2Object* TwEmActionNextDestinationBlock::Create() {
    return new TwEmActionNextDestinationBlock();
}
VYR_EM_CLASS_PREDICATES_IMPL(TwEmActionNextDestinationBlock, true, false, true, false)

const std::uint32_t& TwEmActionNextDestinationBlock::GetBlockIndex() const {
    return StoreIfChanged(blockIndex_, BlockIndexOf(targetBlock_));
}
