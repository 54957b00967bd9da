#include "object_model/classes/voices/TwEmCategoryHolder.h"

#include <algorithm>

using namespace Vyrco::Reflection;

TwEmCategoryHolder::TwEmCategoryHolder() = default;

TwEmCategoryHolder::TwEmCategoryHolder(const TwEmCategoryHolder& other) = default;

TwEmCategoryHolder& TwEmCategoryHolder::operator=(const TwEmCategoryHolder& other) {
    if (this == &other) {
        return *this;
    }
    TwEmBase::operator=(other);
    enableDependedParent_ = other.enableDependedParent_;
    dependingParent_ = other.dependingParent_;
    categoryList_ = other.categoryList_;
    categories_ = other.categories_;
    return *this;
}

TwEmCategoryHolder::~TwEmCategoryHolder() = default;

const char* TwEmCategoryHolder::GetTypeName() const {
    return StaticTypeName();
}
const TypeKey& TwEmCategoryHolder::GetTypeKey() const {
    return TypeKeyOf<TwEmCategoryHolder>();
}

bool TwEmCategoryHolder::CanDelete() const {
    return false;
}
bool TwEmCategoryHolder::CanMove() const {
    return false;
}
bool TwEmCategoryHolder::CanCopy() const {
    return false;
}
bool TwEmCategoryHolder::CanRename() const {
    return false;
}

const TwEmCategoryHolder::CategoryList& TwEmCategoryHolder::GetCategoryObjects() const {
    return categoryList_;
}

void TwEmCategoryHolder::SetCategoryObjects(CategoryList categories) {
    categories_.fill(nullptr);
    const std::size_t count = std::min<std::size_t>(categories.size(), kCategoryCount);
    std::copy_n(categories.begin(), count, categories_.begin());
    RebuildCategoryList();
}

TwEmCategory* const& TwEmCategoryHolder::GetCategoryAt(int index) const {
    static TwEmCategory* const kNoCategory = nullptr;
    if (index < 0 || index >= kCategoryCount) {
        return kNoCategory;
    }
    return categories_[static_cast<std::size_t>(index)];
}

void TwEmCategoryHolder::SetCategoryEntry(int index, TwEmCategory* category) {
    categories_[static_cast<std::size_t>(index)] = category;
    RebuildCategoryList();
}

void TwEmCategoryHolder::RebuildCategoryList() {
    categoryList_.clear();
    for (TwEmCategory* category : categories_) {
        if (category != nullptr) {
            categoryList_.push_back(category);
        }
    }
}

TypeKey TwEmCategoryHolder::StaticType() {
    return TypeKeyOf<TwEmCategoryHolder>();
}
const char* TwEmCategoryHolder::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmCategoryHolder";
}
const char* TwEmCategoryHolder::StaticBaseName() {
    return "CategoryHolder";
}
