#pragma once

#include <cstdint>
#include <span>

#include "object_framework/reflection/TypeKey.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// One member of a registered enumeration as the registration tables give it.
struct EnumRow {
    int32_t value;
    const char* key;
    // English source of the display text; null for a member without display text.
    const char* text = nullptr;
    // kHidden and kUntranslated, or 0.
    uint8_t flags = 0;
};

// The member is a valid value but is not offered in lists of choices.
inline constexpr uint8_t kHidden = 1;
// The display text is stored as given, without translation (channel-layout names and the like).
inline constexpr uint8_t kUntranslated = 2;

// The translation context of an enumeration's display texts.
enum class EnumTextContext {
    MemberList,  // "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::TwEmMakeEnumMemberList"
    QObject,     // "QObject"
};

// Registers the members of rows under the enumeration key: the display text (translated in the
// context unless kUntranslated) as a LocalizeTextAttribute first, then a TwEnumDisplayAttribute of
// mode 0 for kHidden. A value given twice keeps its first member; a key already registered keeps its
// first member list. Main thread, at start-up.
void RegisterEnumRows(const Reflection::TypeKey& key, std::span<const EnumRow> rows, EnumTextContext context);

template <class E>
void RegisterEnumRows(std::span<const EnumRow> rows, EnumTextContext context = EnumTextContext::MemberList) {
    RegisterEnumRows(Reflection::TypeKeyOf<E>(), rows, context);
}

// The translation context string of enumeration member texts. Any thread.
const char* EnumMemberListContext() noexcept;

// The registrations of the shared enumerations, one per enumeration (see RegisterEnumMemberTexts for
// their order).
void RegisterActionsEnum();
void RegisterActionTypeEnumEnum();
void RegisterConditionTypeEnum();
void RegisterCurveTypeEnum();
void RegisterTriskTypeEnum();
void RegisterTrackTransitionTypeEnum();
void RegisterTimeBaseTypeEnum();
void RegisterScopeTypeEnum();
void RegisterSwitchTypesEnum();
void RegisterLinkObjectTypesEnum();
void RegisterSortTypeEnum();
void RegisterListPaneTypesEnum();
void RegisterObjectFiltersEnum();
void RegisterTwObjectLocationEnum();
void RegisterTreeSortTypeEnum();
void RegisterTreeSortOrderEnum();
void RegisterConnectionModeEnum();
void RegisterOscillatorWaveTypeEnum();
void RegisterTriskControlGraphTypeEnum();
void RegisterEncodeTypeEnum();
void RegisterKlqQualityEnum();
void RegisterStreamTypeEnum();
void RegisterEncryptionKeyTypeEnum();
void RegisterInputChannelTypeEnum();
void RegisterLoopInterpretationEnum();
void RegisterHrtfTypeEnum();
void RegisterSpatializerTypeEnum();
void RegisterChannelConfigurationEnum();
void RegisterTwOutputDeviceCategoryEnum();
void RegisterBusOutputExclusiveTypeEnum();
void RegisterBusConfigurationTypeEnum();
void RegisterSideChainInputEnum();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
