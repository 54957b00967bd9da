#include "object_model/classes/project/TwEmTonweaveV2Root.h"

TwEmTonweaveV2Root::TwEmTonweaveV2Root() {
    SetExpand(true);
}
TwEmTonweaveV2Root::TwEmTonweaveV2Root(const TwEmTonweaveV2Root& other) = default;
TwEmTonweaveV2Root& TwEmTonweaveV2Root::operator=(const TwEmTonweaveV2Root& other) = default;
TwEmTonweaveV2Root::~TwEmTonweaveV2Root() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmTonweaveV2Root, "VyrTonweaveV2Root")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmTonweaveV2Root, false, false, false, false)
