// Path lookup, tree predicates and field writes from a variant of Pelago2Utility.
#include "object_framework/messages/ReflectionMessages.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/objects/Pelago2Utility.h"
#include "object_framework/objects/SplitString.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/values/NumberText.h"
#include "object_framework/values/Pelago2Variant.h"

namespace Vyrco::Pelago {

using namespace Vyrco::Reflection;

namespace {

constexpr const char* kParentStep = "..";

enum class NameMatch { Exact, IgnoreCase };

std::vector<std::string> SplitPath(std::string& path) {
    if (!path.empty() && path.front() == '/') {
        path.erase(0, 1);
    }
    std::vector<std::string> pieces;
    SplitString(path, "/", pieces, true);
    return pieces;
}

bool NameIs(const Pelago2Object* object, const std::string& piece, NameMatch match) {
    if (match == NameMatch::Exact) {
        return object->GetName() == piece;
    }
    // piece is already upper-cased
    std::string upper;
    Pelago2Utility::ToUpper(object->GetName(), upper);
    return upper == piece;
}

Pelago2Object* FindByPieces(Pelago2Object* start, std::string path, bool skipStartName, NameMatch match) {
    if (start == nullptr || path.empty()) {
        return nullptr;
    }
    if (match == NameMatch::IgnoreCase) {
        std::string upper;
        Pelago2Utility::ToUpper(path, upper);
        path.swap(upper);
    }
    const std::vector<std::string> pieces = SplitPath(path);
    if (pieces.empty()) {
        return nullptr;
    }
    std::size_t first = 0;
    if (skipStartName && NameIs(start, pieces.front(), match)) {
        first = 1;
    }
    Pelago2Object* current = start;
    for (std::size_t i = first; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        if (piece == kParentStep) {
            current = current->GetParent();
        } else {
            Pelago2Object* child = current->GetFirstChild();
            while (child != nullptr && !NameIs(child, piece, match)) {
                child = child->GetNext();
            }
            current = child;
        }
        if (current == nullptr) {
            return nullptr;
        }
    }
    return current;
}

bool MatchesKey(const Pelago2Object* object, const TypeKey& key, const bool* includeDerived) {
    const TypeKey& own = object->GetTypeKey();
    return own == key || (includeDerived != nullptr && *includeDerived && IsDerivedFrom(own, key));
}

Pelago2Object* FindPlainBelow(Pelago2Object* start, const std::string& name, bool recursive, bool exact) {
    for (Pelago2Object* child = start->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (child->GetTypeKey() == Pelago2Object::StaticTypeKey() &&
            Pelago2Utility::IsSameName(child->GetName(), name, exact)) {
            return child;
        }
        if (recursive && child->HasChildren()) {
            if (Pelago2Object* found = FindPlainBelow(child, name, recursive, exact)) {
                return found;
            }
        }
    }
    return nullptr;
}

}  // namespace

Pelago2Object* Pelago2Utility::FindObjectByPath(Pelago2Object* start, std::string path, bool /*flag*/) {
    return FindByPieces(start, std::move(path), true, NameMatch::Exact);
}

Pelago2Object* Pelago2Utility::FindObjectByPathNoCase(Pelago2Object* start, std::string path, bool /*flag*/) {
    return FindByPieces(start, std::move(path), true, NameMatch::IgnoreCase);
}

Pelago2Object* Pelago2Utility::FindObjectByRelativePath(Pelago2Object* start, std::string path) {
    return FindByPieces(start, std::move(path), false, NameMatch::Exact);
}

int Pelago2Utility::CountPathSeparators(const std::string& path) {
    int count = 0;
    for (std::size_t i = (!path.empty() && path.front() == '/') ? 1 : 0; i < path.size(); ++i) {
        if (path[i] == '/') {
            ++count;
        }
    }
    return count;
}

int Pelago2Utility::GetNumberAfterColon(const std::string& text) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon + 1 == text.size()) {
        return 0;
    }
    return NumberText::Stoi(std::string_view(text).substr(colon + 1));
}

bool Pelago2Utility::HasChildOfType(const Pelago2Object* object, const TypeKey& key,
                                    const bool* includeDerived) {
    if (object == nullptr) {
        return false;
    }
    for (const Pelago2Object* child = object->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (MatchesKey(child, key, includeDerived)) {
            return true;
        }
    }
    return false;
}

bool Pelago2Utility::HasAncestorOfType(const Pelago2Object* object, const TypeKey& key,
                                       const bool* includeDerived) {
    if (object == nullptr) {
        return false;
    }
    for (const Pelago2Object* ancestor = object->GetParent(); ancestor != nullptr;
         ancestor = ancestor->GetParent()) {
        if (MatchesKey(ancestor, key, includeDerived)) {
            return true;
        }
    }
    return false;
}

bool Pelago2Utility::IsDescendantOf(const Pelago2Object* object, const Pelago2Object* candidate) {
    if (object == nullptr || candidate == nullptr) {
        return false;
    }
    for (const Pelago2Object* ancestor = object->GetParent(); ancestor != nullptr;
         ancestor = ancestor->GetParent()) {
        if (ancestor == candidate) {
            return true;
        }
    }
    return false;
}

bool Pelago2Utility::IsReferencePlaceholder(const Pelago2Object* object) {
    return object != nullptr && !object->GetName().empty() && object->GetName().front() == '/';
}

bool Pelago2Utility::IsSameName(const std::string& a, const std::string& b, bool exact) {
    return NamesEqual(a, b, exact);
}

Pelago2Object* Pelago2Utility::FindPlainObjectByName(const void* /*context*/, Pelago2Object* start,
                                                     const std::string& name, bool recursive, bool exact) {
    if (start == nullptr) {
        return nullptr;
    }
    return FindPlainBelow(start, name, recursive, exact);
}

bool Pelago2Utility::SetFieldValue(Pelago2Object* object, const std::string& fieldName,
                                   const Pelago2Variant& value) {
    if (object == nullptr) {
        return false;
    }
    return SetFieldValue(object, GetClassTypeInfo(object->GetTypeKey()).GetField(fieldName), value);
}

bool Pelago2Utility::SetFieldValue(Pelago2Object* object, const Field& field, const Pelago2Variant& value) {
    if (object == nullptr || !field.HasSetter() || value.index() == Pelago2Variant::kEmpty) {
        return false;
    }
    // The setter reads the value as the field's type: a variant of another alternative would be read
    // as the wrong type.
    if (Pelago2Variant::AlternativeOf(field.GetType()) != value.index()) {
        throw ReflectionMessages::kTypeError;
    }
    if (value.index() == Pelago2Variant::kLongDouble) {
        // The variant holds a long double as a double; the setter reads a long double.
        const long double wide = *static_cast<const double*>(value.Data());
        field.SetValue(object, &wide, field.GetType());
        return true;
    }
    field.SetValue(object, value.Data(), field.GetType());
    return true;
}

}  // namespace Vyrco::Pelago
