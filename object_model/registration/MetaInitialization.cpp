#include "object_model/registration/MetaInitialization.h"

#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/attributes/InspectorCategoryTable.h"
#include "object_model/enumerations/RegisterEnumMemberTexts.h"
#include "object_model/registration/RegisterAllObjectMetas.h"
#include "object_model/registration/RegistrationCensus.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void InitializeMetaFrame() {
    Pelago2ObjectFactory::EnsureBaseTypeRegistered();
    TwAttributes::RegisterFieldEditorPresets();
    TwAttributes::BuildCategoryTable();
    RegisterEnumMemberTexts();
}

void InitializeMeta() {
    InitializeMetaFrame();
    RegisterAllObjectMetas();
}

void ShutdownMeta() {
    TwAttributes::ClearCategoryTable();
    ClearClassTypeInfos();
    ClearEnumTypeInfos();
    Pelago2ObjectFactory::Clear();
    ResetRegistrationCensus();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
