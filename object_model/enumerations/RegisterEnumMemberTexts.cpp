#include "object_model/enumerations/RegisterEnumMemberTexts.h"

#include "object_model/enumerations/EnumRows.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void RegisterEnumMemberTexts() {
    // The order is fixed; since every enumeration has its own key, it decides nothing but which
    // registration would win were one enumeration registered twice.
    RegisterActionsEnum();
    RegisterTriskControlGraphTypeEnum();
    RegisterCurveTypeEnum();
    RegisterTriskTypeEnum();
    RegisterEncryptionKeyTypeEnum();
    RegisterSortTypeEnum();
    RegisterLinkObjectTypesEnum();
    RegisterTrackTransitionTypeEnum();
    RegisterTimeBaseTypeEnum();
    RegisterSideChainInputEnum();
    RegisterSwitchTypesEnum();
    RegisterListPaneTypesEnum();
    RegisterObjectFiltersEnum();
    RegisterOscillatorWaveTypeEnum();
    RegisterStreamTypeEnum();
    RegisterEncodeTypeEnum();
    RegisterKlqQualityEnum();
    RegisterHrtfTypeEnum();
    RegisterInputChannelTypeEnum();
    RegisterLoopInterpretationEnum();
    RegisterChannelConfigurationEnum();
    RegisterTwOutputDeviceCategoryEnum();
    RegisterBusOutputExclusiveTypeEnum();
    RegisterBusConfigurationTypeEnum();
    RegisterConnectionModeEnum();
    RegisterTwObjectLocationEnum();
    RegisterTreeSortTypeEnum();
    RegisterTreeSortOrderEnum();
    RegisterScopeTypeEnum();
    RegisterSpatializerTypeEnum();
    RegisterActionTypeEnumEnum();
    RegisterConditionTypeEnum();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
