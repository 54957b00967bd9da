#include "object_framework/objects/Pelago2Object.h"

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/Field.h"

namespace Vyrco::Pelago {

using namespace Vyrco::Reflection;

namespace {

// Bumped by every change that can change an object's indexed name: a change of a sibling chain or
// of a name. An indexed-path cache filled under an older value is stale, so that removing, inserting,
// reordering or renaming a same-named earlier sibling (of the object or of an ancestor) is seen.
std::atomic<std::uint64_t> g_indexedNameEpoch{1};

void SiblingsChanged() {
    g_indexedNameEpoch.fetch_add(1, std::memory_order_relaxed);
}

// Pre-order successor of node inside the subtree of root (root itself first); null at the end.
// Iterative, so that deep trees cannot exhaust the stack.
template <class Object>
Object* NextInSubtree(Object* node, const Pelago2Object* root, bool descend) {
    if (descend && node->GetFirstChild() != nullptr) {
        return node->GetFirstChild();
    }
    while (node != root) {
        if (node->GetNext() != nullptr) {
            return node->GetNext();
        }
        node = node->GetParent();
    }
    return nullptr;
}

}  // namespace

Pelago2Object::Pelago2Object() = default;

Pelago2Object::Pelago2Object(const Pelago2Object& other)
    : name_(other.name_), unknownAttributes_(other.unknownAttributes_) {}

Pelago2Object& Pelago2Object::operator=(const Pelago2Object& other) {
    if (this != &other) {
        if (name_ != other.name_) {
            SetName(other.name_);
        }
        unknownAttributes_ = other.unknownAttributes_;
    }
    return *this;
}

Pelago2Object::~Pelago2Object() {
    Pelago2Object* child = firstChild_;
    while (child != nullptr) {
        Pelago2Object* following = child->next_;
        child->DeleteWithChildren();
        child = following;
    }
    firstChild_ = nullptr;
    parent_ = nullptr;
    lastChild_ = nullptr;
    previous_ = nullptr;
    next_ = nullptr;
}

void Pelago2Object::DeleteWithChildren() {
    ClearChildren();
    delete this;
}

void Pelago2Object::ClearChildren() {
    Pelago2Object* child = firstChild_;
    while (child != nullptr) {
        Pelago2Object* following = child->next_;
        child->DeleteWithChildren();
        child = following;
    }
    firstChild_ = nullptr;
    lastChild_ = nullptr;
    childrenDirty_ = true;
    childIndexDirty_ = true;
    SiblingsChanged();
    if (parent_ != nullptr) {
        // The object's path changes with the parent link; keep its cache honest in case it lives on.
        MarkSubtreePathsDirty();
    }
    parent_ = nullptr;
    previous_ = nullptr;
    next_ = nullptr;
}

const char* Pelago2Object::GetTypeName() const {
    return StaticTypeName();
}

Pelago2Object* Pelago2Object::CreateCopy() const {
    return new Pelago2Object(*this);
}

bool Pelago2Object::CopyValuesFrom(const Pelago2Object* other) {
    if (other == nullptr) {
        return false;
    }
    *this = *other;
    return true;
}

const TypeKey& Pelago2Object::GetTypeKey() const {
    return StaticTypeKey();
}

const TypeKey& Pelago2Object::StaticTypeKey() noexcept {
    return TypeKeyOf<Pelago2Object>();
}

const char* Pelago2Object::StaticTypeName() noexcept {
    return "Pelago2Object";
}

Pelago2Object* Pelago2Object::CreateInstance() {
    return new Pelago2Object;
}

std::mutex& Pelago2Object::PathCacheMutex() noexcept {
    static std::mutex mutex;
    return mutex;
}

Pelago2Manager* Pelago2Object::GetManager() const {
    for (const Pelago2Object* object = this; object != nullptr; object = object->parent_) {
        if (object->manager_ != nullptr) {
            return object->manager_;
        }
    }
    return nullptr;
}

// A path cache is only ever filled after the caches of all ancestors, so an object whose flag is already
// set has it set over its whole subtree: the marking walks skip such subtrees, which keeps repeated
// marking (renames of big subtrees, loading) cheap.
void Pelago2Object::MarkPathDirtyRecursive() {
    Pelago2Object* node = this;
    while (node != nullptr) {
        const bool wasDirty = node->pathDirty_.exchange(true, std::memory_order_relaxed);
        node = NextInSubtree(node, this, !wasDirty);
    }
}

void Pelago2Object::MarkIndexedPathDirtyRecursive() {
    Pelago2Object* node = this;
    while (node != nullptr) {
        const bool wasDirty = node->indexedPathDirty_.exchange(true, std::memory_order_relaxed);
        node = NextInSubtree(node, this, !wasDirty);
    }
}

void Pelago2Object::MarkSubtreePathsDirty() {
    MarkPathDirtyRecursive();
    MarkIndexedPathDirtyRecursive();
}

void Pelago2Object::SetParent(Pelago2Object* p) {
    if (p != parent_) {
        MarkSubtreePathsDirty();
    }
    parent_ = p;
    if (p != nullptr) {
        p->childrenDirty_ = true;
        p->childIndexDirty_ = true;
        SiblingsChanged();
    }
}

void Pelago2Object::SetFirstChild(Pelago2Object* child) {
    firstChild_ = child;
    childrenDirty_ = true;
    childIndexDirty_ = true;
    SiblingsChanged();
}

void Pelago2Object::SetPrevious(Pelago2Object* object) {
    previous_ = object;
    if (parent_ != nullptr) {
        parent_->childrenDirty_ = true;
        parent_->childIndexDirty_ = true;
        SiblingsChanged();
    }
}

void Pelago2Object::SetNext(Pelago2Object* object) {
    next_ = object;
    if (parent_ != nullptr) {
        parent_->childrenDirty_ = true;
        parent_->childIndexDirty_ = true;
        SiblingsChanged();
    }
}

void Pelago2Object::ClearLinks() {
    SetParent(nullptr);
    SetFirstChild(nullptr);
    SetLastChild(nullptr);
    SetPrevious(nullptr);
    SetNext(nullptr);
}

void Pelago2Object::SetName(std::string name) {
    name_ = std::move(name);
    MarkSubtreePathsDirty();
    SiblingsChanged();
}

Pelago2Object* Pelago2Object::GetFirstSibling() const {
    return parent_ != nullptr ? parent_->firstChild_ : nullptr;
}

Pelago2Object* Pelago2Object::GetChildAt(int i) const {
    if (i < 0) {
        return nullptr;
    }
    Pelago2Object* child = firstChild_;
    for (; child != nullptr && i > 0; --i) {
        child = child->next_;
    }
    return child;
}

const std::vector<Pelago2Object*>& Pelago2Object::GetChildren() {
    if (childrenDirty_) {
        childrenCache_.clear();
        for (Pelago2Object* child = firstChild_; child != nullptr; child = child->next_) {
            childrenCache_.push_back(child);
        }
        childrenDirty_ = false;
    }
    return childrenCache_;
}

std::uint32_t Pelago2Object::GetChildCount(bool recursive) const {
    std::uint32_t count = 0;
    if (!recursive) {
        for (const Pelago2Object* child = firstChild_; child != nullptr; child = child->next_) {
            ++count;
        }
        return count;
    }
    for (const Pelago2Object* node = NextInSubtree(this, this, true); node != nullptr;
         node = NextInSubtree(node, this, true)) {
        ++count;
    }
    return count;
}

std::uint32_t Pelago2Object::GetSiblingCount() const {
    return parent_ != nullptr ? parent_->GetChildCount(false) : 0;
}

std::uint32_t Pelago2Object::GetDepth() const {
    std::uint32_t depth = 0;
    for (const Pelago2Object* object = parent_; object != nullptr; object = object->parent_) {
        ++depth;
    }
    return depth;
}

std::int32_t Pelago2Object::GetIndex() {
    if (parent_ == nullptr) {
        return -1;
    }
    parent_->RenumberChildren();
    return index_;
}

void Pelago2Object::RenumberChildren() {
    if (!childIndexDirty_) {
        return;
    }
    int i = 0;
    for (Pelago2Object* child = firstChild_; child != nullptr; child = child->next_) {
        child->SetIndex(i++);
    }
    childIndexDirty_ = false;
}

void Pelago2Object::SetIndex(int index) {
    if (parent_ != nullptr && parent_->childIndexDirty_) {
        index_ = index;
    }
}

Pelago2Object* Pelago2Object::FindChildByName(const std::string& name) const {
    for (Pelago2Object* child = firstChild_; child != nullptr; child = child->next_) {
        if (child->name_ == name) {
            return child;
        }
    }
    return nullptr;
}

Pelago2Object* Pelago2Object::FindChildByType(const TypeKey& key) const {
    for (Pelago2Object* child = firstChild_; child != nullptr; child = child->next_) {
        if (child->GetTypeKey() == key) {
            return child;
        }
    }
    return nullptr;
}

namespace {

void AppendPathStep(std::string& text, const std::string& name) {
    if (!name.empty() && name.front() != '/') {
        text += '/';
    }
    text += name;
}

}  // namespace

std::string Pelago2Object::GetPath() const {
    if (!pathDirty_.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> lock(PathCacheMutex());
        return pathCache_;
    }
    // Walk up to the nearest ancestor with a valid cache instead of recursing, so that deep trees cannot
    // exhaust the stack; every object on the way gets its cache filled.
    std::vector<const Pelago2Object*> dirty;
    const Pelago2Object* clean = this;
    while (clean != nullptr && clean->pathDirty_.load(std::memory_order_acquire)) {
        dirty.push_back(clean);
        clean = clean->parent_;
    }
    std::string text;
    if (clean != nullptr) {
        std::lock_guard<std::mutex> lock(PathCacheMutex());
        text = clean->pathCache_;
    }
    for (auto it = dirty.rbegin(); it != dirty.rend(); ++it) {
        AppendPathStep(text, (*it)->name_);
        std::lock_guard<std::mutex> lock(PathCacheMutex());
        (*it)->pathCache_ = text;
        (*it)->pathDirty_.store(false, std::memory_order_release);
    }
    return text;
}

int Pelago2Object::CountEarlierNamesakes() const {
    if (parent_ == nullptr) {
        return 0;
    }
    int count = 0;
    for (const Pelago2Object* sibling = parent_->firstChild_; sibling != nullptr && sibling != this;
         sibling = sibling->next_) {
        if (sibling->name_ == name_) {
            ++count;
        }
    }
    return count;
}

std::string Pelago2Object::GetIndexedName() const {
    const int n = CountEarlierNamesakes();
    if (n == 0) {
        return name_;
    }
    return name_ + ":" + std::to_string(n);
}

std::string Pelago2Object::GetIndexedPath() const {
    const std::uint64_t epoch = g_indexedNameEpoch.load(std::memory_order_relaxed);
    const auto isFresh = [epoch](const Pelago2Object* object) {
        if (object->indexedPathDirty_.load(std::memory_order_acquire)) {
            return false;
        }
        std::lock_guard<std::mutex> lock(PathCacheMutex());
        return object->indexedPathEpoch_ == epoch;
    };
    if (isFresh(this)) {
        std::lock_guard<std::mutex> lock(PathCacheMutex());
        return indexedPathCache_;
    }
    std::vector<const Pelago2Object*> stale;
    const Pelago2Object* fresh = this;
    while (fresh != nullptr && !isFresh(fresh)) {
        stale.push_back(fresh);
        fresh = fresh->parent_;
    }
    std::string text;
    if (fresh != nullptr) {
        std::lock_guard<std::mutex> lock(PathCacheMutex());
        text = fresh->indexedPathCache_;
    }
    for (auto it = stale.rbegin(); it != stale.rend(); ++it) {
        AppendPathStep(text, (*it)->GetIndexedName());
        std::lock_guard<std::mutex> lock(PathCacheMutex());
        (*it)->indexedPathCache_ = text;
        (*it)->indexedPathEpoch_ = epoch;
        (*it)->indexedPathDirty_.store(false, std::memory_order_release);
    }
    return text;
}

bool Pelago2Object::AppendChildLink(Pelago2Object* parent, Pelago2Object* child) {
    if (parent == nullptr || child == nullptr) {
        return false;
    }
    Pelago2Object* last = nullptr;
    if (parent->HasChildren()) {
        last = parent->lastChild_;
        if (last == nullptr) {
            return false;
        }
        last->SetNext(child);
    } else {
        parent->SetFirstChild(child);
    }
    child->SetParent(parent);
    child->SetPrevious(last);
    parent->SetLastChild(child);
    return true;
}

bool Pelago2Object::AppendChildLinks(Pelago2Object* parent, const std::vector<Pelago2Object*>& objects) {
    if (objects.empty()) {
        return true;
    }
    if (parent == nullptr) {
        return false;
    }
    for (const Pelago2Object* object : objects) {
        if (object == nullptr) {
            return false;
        }
    }
    if (!AppendChildLink(parent, objects.front())) {
        return false;
    }
    for (std::size_t i = 1; i < objects.size(); ++i) {
        objects[i]->SetParent(parent);
        objects[i]->SetPrevious(objects[i - 1]);
        objects[i - 1]->SetNext(objects[i]);
    }
    objects.back()->SetNext(nullptr);
    parent->SetLastChild(objects.back());
    return true;
}

bool Pelago2Object::InsertBeforeLink(Pelago2Object* before, Pelago2Object* object) {
    if (before == nullptr) {
        return false;
    }
    return InsertBeforeLink(before, object, before->previous_);
}

bool Pelago2Object::InsertBeforeLink(Pelago2Object* before, Pelago2Object* object, Pelago2Object* previous) {
    if (before == nullptr || object == nullptr) {
        return false;
    }
    Pelago2Object* parent = before->parent_;
    if (parent == nullptr) {
        return true;
    }
    if (previous != nullptr) {
        previous->SetNext(object);
    } else {
        parent->SetFirstChild(object);
    }
    object->SetParent(parent);
    object->SetPrevious(previous);
    object->SetNext(before);
    before->SetPrevious(object);
    return true;
}

void Pelago2Object::Unlink(Pelago2Object* object) {
    if (object == nullptr || object->parent_ == nullptr) {
        return;
    }
    Pelago2Object* parent = object->parent_;
    Pelago2Object* previous = object->previous_;
    Pelago2Object* next = object->next_;
    if (previous != nullptr) {
        previous->SetNext(next);
    } else if (parent->firstChild_ == object) {
        parent->SetFirstChild(next);
    }
    if (parent->lastChild_ == object) {
        parent->SetLastChild(previous);
    }
    if (next != nullptr) {
        next->SetPrevious(previous);
    }
    object->SetPrevious(nullptr);
    object->SetNext(nullptr);
}

void Pelago2Object::UnlinkRange(const std::vector<Pelago2Object*>& run) {
    if (run.empty() || run.front() == nullptr || run.back() == nullptr || run.front()->parent_ == nullptr) {
        return;
    }
    Pelago2Object* first = run.front();
    Pelago2Object* last = run.back();
    Pelago2Object* parent = first->parent_;
    Pelago2Object* previous = first->previous_;
    Pelago2Object* next = last->next_;
    if (previous != nullptr) {
        previous->SetNext(next);
    } else if (parent->firstChild_ == first) {
        parent->SetFirstChild(next);
    }
    if (parent->lastChild_ == last) {
        parent->SetLastChild(previous);
    }
    if (next != nullptr) {
        next->SetPrevious(previous);
    }
    first->SetPrevious(nullptr);
    last->SetNext(nullptr);
}

bool Pelago2Object::IsLinked(const Pelago2Object* object) {
    if (object == nullptr || object->parent_ == nullptr) {
        return false;
    }
    for (const Pelago2Object* child = object->parent_->firstChild_; child != nullptr; child = child->next_) {
        if (child == object) {
            return true;
        }
    }
    return false;
}

Pelago2Object* Pelago2Object::Clone(const Pelago2Object* object, bool withChildren) {
    if (object == nullptr) {
        return nullptr;
    }
    Pelago2Object* copy = object->CreateCopy();
    copy->ClearLinks();
    if (withChildren && object->HasChildren()) {
        CloneChildren(copy, object->firstChild_);
    }
    return copy;
}

void Pelago2Object::CloneChildren(Pelago2Object* target, const Pelago2Object* first) {
    for (const Pelago2Object* node = first; node != nullptr; node = node->next_) {
        Pelago2Object* copy = node->CreateCopy();
        copy->ClearLinks();
        AppendChildLink(target, copy);
        if (node->HasChildren()) {
            CloneChildren(copy, node->firstChild_);
        }
    }
}

void RegisterMetaPelago2Object() {
    FieldMap fields;
    fields.emplace("PelagoName", make_accessor_field<&Pelago2Object::GetName, &Pelago2Object::SetName>(
                                     "PelagoName", true, false, {}));
    RegisterClassTypeInfo(TypeKeyOf<Pelago2Object>(), Pelago2Object::StaticTypeName(), std::move(fields), {},
                          {}, false);
}

}  // namespace Vyrco::Pelago
