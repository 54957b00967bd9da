#include "object_model/classes/trisk/TwEmTriskControlFolder.h"

TwEmTriskControlFolder::TwEmTriskControlFolder() = default;
TwEmTriskControlFolder::TwEmTriskControlFolder(const TwEmTriskControlFolder& other) = default;
TwEmTriskControlFolder& TwEmTriskControlFolder::operator=(const TwEmTriskControlFolder& other) = default;
TwEmTriskControlFolder::~TwEmTriskControlFolder() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmTriskControlFolder, "TRISK-Controls")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmTriskControlFolder, false, false, false, false)
