#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/classes/beatsync/TwEmBeatSync.h"
#include "object_model/classes/beatsync/TwEmSyncParam.h"
#include "object_model/classes/blocks/TwEmBlock.h"
#include "object_model/classes/blocks/TwEmBlockDest.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/folders/CueFolders.h"
#include "object_model/classes/presets/TwEmBasePreset.h"
#include "object_model/classes/settings/TwEmPreviewConfig.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/classes/trisk/TwEmTriskGraph.h"
#include "object_model/classes/trisk/TwEmTriskLink.h"
#include "object_model/classes/trisk/TwEmTriskPoint.h"
#include "object_model/fields/materials/tests/DescribedClassChecks.h"

using namespace Vyrco;
using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

// The value type each field is registered with: it decides how a stored text is read back (an
// unsigned id, a float against a double, a reference against a plain value), so a field bound to an
// accessor of another type silently changes what a project file means.
struct ValueTypeRow {
    const char* storedName;
    const char* key;
    TypeKey type;
};

std::vector<ValueTypeRow> Rows() {
    using Pelago2Bools = std::vector<Pelago2FieldValue<bool>>;
    using Pelago2Shorts = std::vector<Pelago2FieldValue<unsigned short>>;
    using Pelago2Doubles = std::vector<Pelago2FieldValue<double>>;
    return {
        {"TwEmBase", "PelagoName", TypeKeyOf<std::string>()},
        {"TwEmBase", "EmUniqId", TypeKeyOf<vyr_uuid>()},
        {"TwEmBase", "Comment", TypeKeyOf<std::string>()},
        {"TwEmBase", "Expand", TypeKeyOf<bool>()},
        {"TwEmBase", "ExpandMulti", TypeKeyOf<Pelago2Bools>()},
        {"TwEmBasePreset", "PresetType", TypeKeyOf<TwEmBasePreset::PresetTypes>()},
        {"TwEmTrisk", "TriskType", TypeKeyOf<TriskType>()},
        {"TwEmTrisk", "TriskActionType", TypeKeyOf<TwEmTrisk::TriskActionType>()},
        {"TwEmTrisk", "TriskControl", TypeKeyOf<TwEmTriskControl*>()},
        {"TwEmTrisk", "TriskControlId", TypeKeyOf<uint32_t>()},
        {"TwEmTrisk", "RandomRange", TypeKeyOf<float>()},
        {"TwEmTrisk", "TriskReferenceType", TypeKeyOf<TwEmTrisk::TriskReferenceType>()},
        {"TwEmTrisk", "ModulationType", TypeKeyOf<TwEmTrisk::ModulationType>()},
        {"TwEmTrisk", "ModulationStepTimeMS", TypeKeyOf<float>()},
        {"TwEmTrisk", "ModulationTriggerType", TypeKeyOf<TwEmTrisk::ModulationTriggerType>()},
        {"TwEmTrisk", "ModulationTriggerKey", TypeKeyOf<int32_t>()},
        {"TwEmTrisk", "DefaultControlValueFlag", TypeKeyOf<bool>()},
        {"TwEmTrisk", "DefaultControlValue", TypeKeyOf<double>()},
        {"TwEmTrisk", "GlobalTriskControl", TypeKeyOf<TwEmGameVariable*>()},
        {"TwEmTrisk", "BusMap", TypeKeyOf<TwEmBusMap*>()},
        {"TwEmTriskControl", "ControlId", TypeKeyOf<uint32_t>()},
        {"TwEmTriskControl", "ControlValue", TypeKeyOf<float>()},
        {"TwEmTriskGraph", "ControlDestinationType", TypeKeyOf<TriskControlGraphType>()},
        {"TwEmTriskLink", "LinkTrisk", TypeKeyOf<TwEmTrisk*>()},
        {"TwEmTriskPoint", "ControlValue", TypeKeyOf<float>()},
        {"TwEmTriskPoint", "DestinationValue", TypeKeyOf<float>()},
        {"TwEmTriskPoint", "OwnerBlock", TypeKeyOf<TwEmBlock*>()},
        {"TwEmTriskPoint", "TriskType", TypeKeyOf<TriskType>()},
        {"TwEmTriskPoint", "CurveType", TypeKeyOf<CurveType>()},
        {"TwEmTriskPoint", "CurveStrength", TypeKeyOf<float>()},
        {"TwEmTnwvUserFile", "FileFormatVersionInfo", TypeKeyOf<std::string>()},
        {"TwEmTnwvUserPelago", "pelagoPath", TypeKeyOf<std::string>()},
        {"TwEmTnwvUserPelago", "Expand_", TypeKeyOf<bool>()},
        {"TwEmTnwvUserPelago", "ExpandSubAutomation", TypeKeyOf<bool>()},
        {"TwEmTnwvUserPelago", "ParameterShownState", TypeKeyOf<std::vector<int32_t>>()},
        {"TwEmTnwvUserPelago", "ExpandMulti", TypeKeyOf<Pelago2Bools>()},
        {"TwEmTnwvUserPelago", "TreeSortTypeMulti", TypeKeyOf<Pelago2Shorts>()},
        {"TwEmTnwvUserPelago", "TreeSortOrderMulti", TypeKeyOf<Pelago2Shorts>()},
        {"TwEmTnwvUserPelago", "TreeScale", TypeKeyOf<Pelago2Doubles>()},
        {"TwEmBeatSyncTrack", "TargetLabel", TypeKeyOf<TwEmBeatSyncLabel*>()},
        {"TwEmBeatSyncParam", "DelayTimeMS", TypeKeyOf<double>()},
        {"TwEmBeatSyncParam", "Bpm", TypeKeyOf<double>()},
        {"TwEmBeatSyncParam", "BeatNumerator", TypeKeyOf<int32_t>()},
        {"TwEmBeatSyncParam", "BeatDenominator", TypeKeyOf<int32_t>()},
        {"TwEmBeatSyncParam", "NumWaitStartAction", TypeKeyOf<TwEmBeatSyncParam::WaitStartAction>()},
        {"TwEmBeatSyncParam", "EnableCallback", TypeKeyOf<bool>()},
        {"TwEmBeatSyncParam", "BeatList", TypeKeyOf<std::vector<int32_t>>()},
        {"TwEmBeatSyncParam", "BeatListStr", TypeKeyOf<std::string>()},
        {"TwEmBeatSyncParam", "ObjectColor", TypeKeyOf<VyrColor>()},
        {"TwEmBlock", "StartTime", TypeKeyOf<double>()},
        {"TwEmBlock", "BlockEndPositionMs", TypeKeyOf<double>()},
        {"TwEmBlock", "BlockTransitionDestinationType",
         TypeKeyOf<TwEmBlock::BlockTransitionDestinationType>()},
        {"TwEmBlock", "BlockPlaybackLoopNum", TypeKeyOf<int32_t>()},
        {"TwEmBlock", "BlockDivisionNum", TypeKeyOf<int32_t>()},
        {"TwEmBlock", "BlockTransitionTiming", TypeKeyOf<TwEmBlock::BlockTransitionTiming>()},
        {"TwEmBlock", "BlockTransitionMode", TypeKeyOf<TwEmBlock::BlockTransitionMode>()},
        {"TwEmBlock", "BlockTransitionBehavior", TypeKeyOf<TwEmBlock::BlockTransitionBehavior>()},
        {"TwEmBlock", "NoTransitionAllowedBlock", TypeKeyOf<std::vector<int32_t>>()},
        {"TwEmBlockDest", "DestinationBlock", TypeKeyOf<TwEmBlock*>()},
        {"TwEmBlockDest", "DestinationBlockName", TypeKeyOf<std::string>()},
        {"TwEmBlockDest", "RandomWeight", TypeKeyOf<float>()},
        {"TwEmBlockDestFolder", "BlockDestType", TypeKeyOf<TwEmBlockDestFolder::BlockDestType>()},
        {"TwEmBookMark", "BookMarkObject", TypeKeyOf<TwEmBase*>()},
        {"TwEmBookMarkFolder", "VersionInfo", TypeKeyOf<std::string>()},
        {"TwEmBookMarkFolder", "IsEdited", TypeKeyOf<bool>()},
        {"TwEmBuildCueInfo", "BuildCueStreamType", TypeKeyOf<TwEmBuildCueInfo::BuildCueStreamTypes>()},
        {"TwEmBusMap", "DspBusName0", TypeKeyOf<std::string>()},
        {"TwEmBusMap", "DspBusName7", TypeKeyOf<std::string>()},
    };
}

using FieldValueTypeTest = FullMetaFixture;

TEST_F(FieldValueTypeTest, FieldsAreRegisteredWithTheValueTypeOfTheirRow) {
    for (const ValueTypeRow& row : Rows()) {
        SCOPED_TRACE(std::string(row.storedName) + "/" + row.key);
        const TypeKey& key = FindTypeKeyByName(std::string("Vyrco.VyrTonweave.TwCore.") + row.storedName);
        ASSERT_TRUE(IsClassRegistered(key));
        const Reflection::Field* field = GetClassTypeInfo(key).GetOwn().FindOwnField(row.key);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->GetType(), row.type);
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
