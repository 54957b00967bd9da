#include "object_model/classes/project/TwEmTnwvUserFile.h"

TwEmTnwvUserFile::TwEmTnwvUserFile() = default;
TwEmTnwvUserFile::TwEmTnwvUserFile(const TwEmTnwvUserFile& other) = default;
TwEmTnwvUserFile& TwEmTnwvUserFile::operator=(const TwEmTnwvUserFile& other) = default;
TwEmTnwvUserFile::~TwEmTnwvUserFile() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmTnwvUserFile, "tnwvUserFile")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmTnwvUserFile, false, false, false, false)
