#include "object_model/classes/folders/TwEmBaseFolder.h"

TwEmBaseFolder::TwEmBaseFolder() = default;
TwEmBaseFolder::TwEmBaseFolder(const TwEmBaseFolder& other) = default;
TwEmBaseFolder& TwEmBaseFolder::operator=(const TwEmBaseFolder& other) = default;
TwEmBaseFolder::~TwEmBaseFolder() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmBaseFolder, "BaseFolder")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmBaseFolder, false, false, false, false)
