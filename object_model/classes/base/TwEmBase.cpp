#include "object_model/classes/base/TwEmBase.h"

#include <mutex>

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmBase::TwEmBase() {
    // The platform layer fills the id; like the system's service its status is not needed here, an
    // id is always written.
    emUniqId_.Create();
}

TwEmBase::TwEmBase(const TwEmBase& other)
    : Pelago2Object(other),
      emUniqId_(other.emUniqId_),
      comment_(other.comment_),
      expand_(other.expand_),
      toolPathRoot_(other.toolPathRoot_),
      expandMulti_(other.expandMulti_),
      toolObjectPath_(other.toolObjectPath_),
      displayToolObjectPath_(other.displayToolObjectPath_) {}

TwEmBase& TwEmBase::operator=(const TwEmBase& other) {
    if (this == &other) {
        return *this;
    }
    Pelago2Object::operator=(other);
    emUniqId_ = other.emUniqId_;
    comment_ = other.comment_;
    expand_ = other.expand_;
    toolPathRoot_ = other.toolPathRoot_;
    expandMulti_ = other.expandMulti_;
    toolObjectPath_ = other.toolObjectPath_;
    displayToolObjectPath_ = other.displayToolObjectPath_;
    return *this;
}

TwEmBase::~TwEmBase() = default;

const char* TwEmBase::GetTypeName() const {
    return StaticTypeName();
}

Pelago2Object* TwEmBase::CreateCopy() const {
    return new TwEmBase(*this);
}

bool TwEmBase::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}

const TypeKey& TwEmBase::GetTypeKey() const {
    return TypeKeyOf<TwEmBase>();
}

bool TwEmBase::CanDelete() const {
    return false;
}
bool TwEmBase::CanMove() const {
    return false;
}
bool TwEmBase::CanCopy() const {
    return false;
}
bool TwEmBase::CanRename() const {
    return false;
}

const vyr_uuid& TwEmBase::GetEmUniqId() const {
    return emUniqId_;
}
void TwEmBase::SetEmUniqId(vyr_uuid id) {
    emUniqId_ = id;
}
const std::string& TwEmBase::GetComment() const {
    return comment_;
}
void TwEmBase::SetComment(std::string comment) {
    comment_ = std::move(comment);
}
const std::string& TwEmBase::GetDisplayName() const {
    return GetName();
}
void TwEmBase::SetDisplayName(std::string name) {
    SetName(std::move(name));
}
const bool& TwEmBase::GetExpand() const {
    return expand_;
}
void TwEmBase::SetExpand(bool expand) {
    expand_ = expand;
}
const TwEmBase::ExpandMultiList& TwEmBase::GetExpandMulti() const {
    return expandMulti_;
}
void TwEmBase::SetExpandMulti(const ExpandMultiList& list) {
    if (&list != &expandMulti_) {
        expandMulti_ = list;
    }
}
const bool& TwEmBase::GetToolPathRoot() const {
    return toolPathRoot_;
}

int TwEmBase::ValidateFieldValue(const std::string&, const Pelago2Variant&) const {
    return 0;
}
bool TwEmBase::IsFieldEditable(const std::string&) const {
    return true;
}
bool TwEmBase::IsFieldVisible(const std::string&) const {
    return true;
}

const std::string& TwEmBase::GetToolObjectPath() const {
    return BuildPath(toolObjectPath_, &Pelago2Object::GetName);
}

const std::string& TwEmBase::GetDisplayToolObjectPath() const {
    return BuildPath(displayToolObjectPath_, &TwEmBase::GetDisplayName);
}

template <class Visit>
void TwEmBase::ForEachPathSegment(NameGetter nameOf, Visit&& visit) const {
    for (const Pelago2Object* object = this; object != nullptr; object = object->GetParent()) {
        const auto* em = dynamic_cast<const TwEmBase*>(object);
        // Objects outside the project model (plain Pelago2Object) contribute their object name.
        visit(em != nullptr ? (em->*nameOf)() : object->GetName());
        if (em != nullptr && em->GetToolPathRoot()) {
            return;
        }
    }
}

const std::string& TwEmBase::BuildPath(std::string& cache, NameGetter nameOf) const {
    std::string built;
    const std::string& ownName = (this->*nameOf)();
    if (!ownName.empty() && ownName.front() == '/') {
        built = ownName;
    } else {
        // Two walks up the same chain: the first sums the lengths, the second writes each "/" + name
        // from the end of the text backwards, so the whole path costs one allocation.
        std::size_t length = 0;
        ForEachPathSegment(nameOf, [&](const std::string& name) { length += name.size() + 1; });
        built.resize(length);
        std::size_t end = length;
        ForEachPathSegment(nameOf, [&](const std::string& name) {
            end -= name.size();
            name.copy(built.data() + end, name.size());
            built[--end] = '/';
        });
    }
    // Readers on other threads may hold the reference of an earlier call: leave the cache untouched
    // while the tree (and so the text) has not changed.
    std::lock_guard<std::mutex> lock(PathCacheMutex());
    if (cache != built) {
        cache.swap(built);
    }
    return cache;
}

TypeKey TwEmBase::StaticType() {
    return TypeKeyOf<TwEmBase>();
}
const char* TwEmBase::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmBase";
}
const char* TwEmBase::StaticBaseName() {
    return "Base";
}
Pelago2Object* TwEmBase::Create() {
    return new TwEmBase();
}
