#include "object_model/classes/trisk/TwEmTriskLink.h"

TwEmTriskLink::TwEmTriskLink() = default;
TwEmTriskLink::TwEmTriskLink(const TwEmTriskLink& other) = default;
TwEmTriskLink& TwEmTriskLink::operator=(const TwEmTriskLink& other) = default;
TwEmTriskLink::~TwEmTriskLink() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmTriskLink, "TriskLink")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmTriskLink, true, true, true, true)
