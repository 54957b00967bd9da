#include "object_model/classes/project/ProjectLookup.h"

#include "object_model/classes/project/TwEmProjectV2.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmProjectV2* FindProjectOfTree(const Pelago2Object* object) {
    if (object == nullptr) {
        return nullptr;
    }
    const Pelago2Object* root = object;
    while (root->GetParent() != nullptr) {
        root = root->GetParent();
    }
    const TypeKey& projectKey = TwEmProjectV2::StaticType();
    for (Pelago2Object* child = root->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (child->GetTypeKey() == projectKey) {
            return static_cast<TwEmProjectV2*>(child);
        }
    }
    return nullptr;
}

TwEmProjectV2* FindProject(const Pelago2Object* object) {
    if (object == nullptr || object->GetManager() == nullptr) {
        return nullptr;
    }
    return FindProjectOfTree(object);
}
