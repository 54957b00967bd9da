#include "object_model/classes/bookmarks/TwEmBookMark.h"

TwEmBookMark::TwEmBookMark() = default;
TwEmBookMark::TwEmBookMark(const TwEmBookMark& other) = default;
TwEmBookMark& TwEmBookMark::operator=(const TwEmBookMark& other) = default;
TwEmBookMark::~TwEmBookMark() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmBookMark, "BookMark")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmBookMark, true, false, false, false)

TwEmBookMarkFolder::TwEmBookMarkFolder() {
    SetVersionInfo(std::string());
    SetOldVersionInfo(std::string());
    SetVersionInfoV3(std::string());
    SetFormatVersion(std::string());
    SetIsEdited(false);
}

TwEmBookMarkFolder::TwEmBookMarkFolder(const TwEmBookMarkFolder& other) = default;
TwEmBookMarkFolder& TwEmBookMarkFolder::operator=(const TwEmBookMarkFolder& other) = default;
TwEmBookMarkFolder::~TwEmBookMarkFolder() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmBookMarkFolder, "Bookmarks")
