#include <gtest/gtest.h>

#include <memory>

#include "object_model/classes/blocks/TwEmBlock.h"
#include "object_model/classes/bookmarks/TwEmBookMark.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/effects/DelayAndModulationEffects.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/classes/utilities/ObjectDragDropKind.h"
#include "object_model/registration/tests/MetaFixture.h"

using namespace Vyrco::Pelago;

namespace {

using Vyrco::Zqv2::VyrTonweave::TwObjects::Testing::FullMetaFixture;

using ObjectDragDropKindTest = FullMetaFixture;

// A TRISK drags by its place: the class's own kind only where it is neither global nor a reference.
TEST_F(ObjectDragDropKindTest, TriskDragsByWhereItLives) {
    struct Case {
        Pelago2Object* parent;
        int32_t expected;
    };
    TwEmGlobalTriskFolder global;
    TwEmReferenceTriskFolder reference;
    TwEmCueSheet cueSheet;
    const Case cases[] = {{&global, 33}, {&reference, 49}, {&cueSheet, 31}};
    for (const Case& c : cases) {
        auto* trisk = new TwEmTrisk();
        Pelago2Object::AppendChildLink(c.parent, trisk);
        EXPECT_EQ(GetObjectDragDropKind(*trisk), c.expected) << c.parent->GetTypeName();
    }
    // Detached, it counts as a reference.
    EXPECT_EQ(GetObjectDragDropKind(TwEmTrisk()), 49);
}

TEST_F(ObjectDragDropKindTest, EffectsDragAsEffectsAndOtherObjectsByTheirClass) {
    EXPECT_EQ(GetObjectDragDropKind(TwEmDspFxChorus()), 58);
    EXPECT_EQ(GetObjectDragDropKind(TwEmBlock()), 45);
    // The bookmark's class carries no drag-and-drop attribute.
    EXPECT_EQ(GetObjectDragDropKind(TwEmBookMark()), 89);
    // Nothing registers the bare tree object; a view meeting one must not throw.
    EXPECT_EQ(GetObjectDragDropKind(Pelago2Object()), 89);
}

}  // namespace
