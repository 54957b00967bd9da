#include "object_model/classes/base/ITwEmOwnerBlock.h"

using namespace Vyrco::Reflection;

ITwEmOwnerBlock::~ITwEmOwnerBlock() = default;

TypeKey ITwEmOwnerBlock::StaticType() {
    return TypeKeyOf<ITwEmOwnerBlock>();
}

const char* ITwEmOwnerBlock::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.ITwEmOwnerBlock";
}

TwEmBlock* const& ITwEmOwnerBlock::GetOwnerBlock() const {
    return ownerBlock_;
}

void ITwEmOwnerBlock::SetOwnerBlock(TwEmBlock* block) {
    ownerBlock_ = block;
}
