#include "object_model/registration/RegistrationCensus.h"

#include "object_framework/reflection/ClassRegistry.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

RegistrationCensus& Census() {
    static RegistrationCensus census;
    return census;
}

// The base lists of the accepted class records, to find bases that never get registered without
// building (and failing) the classes' views.
std::vector<std::pair<std::string, std::vector<TypeKey>>>& AcceptedBaseLists() {
    static std::vector<std::pair<std::string, std::vector<TypeKey>>> lists;
    return lists;
}

}  // namespace

const RegistrationCensus& GetRegistrationCensus() noexcept {
    return Census();
}

void ResetRegistrationCensus() {
    Census() = RegistrationCensus();
    AcceptedBaseLists().clear();
}

void CountClassRegistration(bool accepted, bool isInterface, const std::string& typeName,
                            const std::vector<TypeKey>& bases) {
    RegistrationCensus& census = Census();
    if (accepted) {
        AcceptedBaseLists().emplace_back(typeName, bases);
    }
    if (!accepted) {
        census.droppedClasses.push_back(typeName);
    } else if (isInterface) {
        ++census.interfacesRegistered;
    } else {
        ++census.classesRegistered;
    }
}

void CountDefaultObjectRegistration(bool accepted) {
    if (accepted) {
        ++Census().defaultObjectsRegistered;
    }
}

void CountDroppedField(const std::string& typeName, const std::string& fieldKey) {
    Census().droppedFields.push_back(typeName + "/" + fieldKey);
}

std::vector<std::string> FindUnregisteredBases() {
    std::vector<std::string> missing;
    for (const auto& [typeName, bases] : AcceptedBaseLists()) {
        for (const TypeKey& base : bases) {
            if (!IsClassRegistered(base)) {
                missing.push_back(typeName + " -> " + base.GetDebugName());
            }
        }
    }
    return missing;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
