#include "object_model/classes/blocks/TwEmBlockDest.h"

#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/blocks/TwEmBlock.h"

using namespace Vyrco::Pelago;

namespace {
constexpr const char* kNoBlockName = "NULL";
}  // namespace

TwEmBlockDest::TwEmBlockDest() = default;
TwEmBlockDest::TwEmBlockDest(const TwEmBlockDest& other) = default;
TwEmBlockDest& TwEmBlockDest::operator=(const TwEmBlockDest& other) = default;
TwEmBlockDest::~TwEmBlockDest() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmBlockDest, "BlockDest")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmBlockDest, true, false, true, true)

const std::string& TwEmBlockDest::GetDestinationBlockName() const {
    const Pelago2Object* block = destinationBlock_;
    return StoreIfChanged(destinationBlockName_,
                          block != nullptr ? block->GetName() : std::string(kNoBlockName));
}
