#include <gtest/gtest.h>

#include "object_framework/components/NotifyEventArgs.h"
#include "object_framework/components/UpdateObjectData.h"
#include "object_framework/components/tests/ComponentFixture.h"
#include "object_framework/values/Pelago2Variant.h"

using namespace Vyrco::Core;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

using ComponentBaseTest = ComponentFixture;

// Sends one notification of every core kind from sender.
void SendAllKinds(ComponentManager& manager, ComponentBase* sender, Pelago2Object* object) {
    manager.NotifyReflesh(sender, object);
    manager.NotifySelectedObjects(sender, {object});
    manager.NotifyCreateObjects(sender, {object});
    manager.NotifyDeletingObjects(sender, {object});
    manager.NotifyDeleteObjects(sender, {DeleteObjectEntry(object)});
    manager.NotifyMoveObjects(sender, {MoveObjectEntry(object, object->GetParent(), object->GetParent())});
    manager.NotifyUpdateObjects(sender,
                                {UpdateObjectData(object, "Label", std::string("x"), std::string("y"))});
    manager.NotifyUndoStatusChanged();
}

TEST_F(ComponentBaseTest, NewComponentHearsEveryKindFromEverySender) {
    EXPECT_EQ(p->GetNotifyMask().Get(), 511);
    SendAllKinds(manager, q.get(), a);
    EXPECT_EQ(LogOf("P"), (std::vector<std::string>{"P Reflesh Q A", "P Selected Q A", "P Create Q A",
                                                    "P Deleting Q A(Root)", "P Delete Q A(Root)",
                                                    "P Move Q A(Root<-Root)", "P Update Q A.Label=x(was y)",
                                                    "P History -"}));
    // The sender is not skipped: Q hears its own notifications too.
    EXPECT_EQ(LogOf("Q").size(), 8u);
}

TEST_F(ComponentBaseTest, MaskAndSenderListAddUp) {
    p->ToggleNotifyMask(NotifyMask::kSelectedObjects);
    manager.NotifySelectedObjects(q.get(), {a});
    EXPECT_TRUE(LogOf("P").empty());
    RecordingComponent other("O", &log);
    manager.RegisterComponent(&other);
    p->AddNotifySender(&other);
    manager.NotifySelectedObjects(&other, {b});
    manager.NotifySelectedObjects(q.get(), {c});
    EXPECT_EQ(LogOf("P"), (std::vector<std::string>{"P Selected O B"}));
    p->AddNotifyMask(NotifyMask::kCreateObjects);  // already set: no change
    EXPECT_TRUE(p->HasNotifyMask(NotifyMask::kCreateObjects));
    p->ToggleNotifyMask(NotifyMask::kSelectedObjects);
    log.clear();
    manager.NotifySelectedObjects(q.get(), {c});
    EXPECT_EQ(LogOf("P"), (std::vector<std::string>{"P Selected Q C"}));
}

TEST_F(ComponentBaseTest, SenderListOnlyComponentHearsThatSenderButNoHistory) {
    p->ToggleNotifyMask(NotifyMask::kAll);
    EXPECT_FALSE(p->HasNotifyMask(NotifyMask::kAll));
    p->AddNotifySender(q.get());
    SendAllKinds(manager, q.get(), a);
    EXPECT_EQ(LogOf("P").size(), 7u);  // every core kind but the history change
    log.clear();
    SendAllKinds(manager, nullptr, a);
    EXPECT_TRUE(LogOf("P").empty());
}

TEST_F(ComponentBaseTest, SenderListRules) {
    p->AddNotifySender(p.get());
    EXPECT_FALSE(p->IsNotifySender(p.get()));
    p->AddNotifySender(q.get());
    p->AddNotifySender(q.get());
    EXPECT_TRUE(p->IsNotifySender(q.get()));
    p->RemoveNotifySender(q.get());
    EXPECT_FALSE(p->IsNotifySender(q.get()));  // listed once: one removal clears it
    p->RemoveNotifySender(q.get());            // not listed: no change
    // The null sender hears what undo and redo produce.
    p->ToggleNotifyMask(NotifyMask::kAll);
    p->AddNotifySender(nullptr);
    manager.NotifyCreateObjects(nullptr, {a});
    manager.NotifyCreateObjects(q.get(), {a});
    EXPECT_EQ(LogOf("P"), (std::vector<std::string>{"P Create - A"}));
}

TEST_F(ComponentBaseTest, SetManagerAndDestructionKeepTheListRight) {
    p->SetManager(&manager);  // the current manager: nothing happens
    EXPECT_EQ(manager.GetComponents().size(), 2u);
    {
        RecordingComponent temporary("T", &log);
        manager.RegisterComponent(&temporary);
        EXPECT_EQ(manager.GetComponents().size(), 3u);
    }
    EXPECT_EQ(manager.GetComponents(), (std::vector<ComponentBase*>{p.get(), q.get()}));
    // Moving to a second manager leaves the first one's list.
    ComponentManager second;
    second.Initialize();
    second.RegisterComponent(q.get());
    EXPECT_EQ(manager.GetComponents(), (std::vector<ComponentBase*>{p.get()}));
    EXPECT_EQ(q->GetManager(), &second);
    second.UnregisterComponent(q.get());
    EXPECT_EQ(q->GetManager(), nullptr);
}

TEST_F(ComponentBaseTest, DeletingArgsPairObjectsWithTheirParentsAtConstruction) {
    DeletingObjectsEventArgs args({a, b1});
    Pelago2Object::Unlink(b1);
    b1->SetParent(nullptr);
    ASSERT_EQ(args.GetEntries().size(), 2u);
    EXPECT_EQ(args.GetEntries()[0].parent, root);
    EXPECT_EQ(args.GetEntries()[1].object, b1);
    EXPECT_EQ(args.GetEntries()[1].parent, b);
    b1->DeleteWithChildren();
}

TEST_F(ComponentBaseTest, ObjectEntryKeepsThePathOfItsMoment) {
    ObjectEntry entry(b1);
    b->SetName("Renamed");
    EXPECT_EQ(entry.GetPath(), "/Root/B/B1");
    EXPECT_EQ(b1->GetPath(), "/Root/Renamed/B1");
    EXPECT_EQ(ObjectEntry(nullptr).GetPath(), "");
}

TEST_F(ComponentBaseTest, UpdateObjectDataTypedConstruction) {
    UpdateObjectData change(a, "Flag", true, false);
    EXPECT_EQ(change.valueType, TypeKey::Bool());
    EXPECT_EQ(change.newValue.index(), 1);
    EXPECT_EQ(change.newValue.ToString(), "True");
    EXPECT_EQ(change.oldValue.ToString(), "False");
    EXPECT_EQ(change.GetParent(), root);
    UpdateObjectData text(a, "Label", std::string("new"), std::string("old"));
    EXPECT_EQ(text.valueType, TypeKey::String());
    EXPECT_EQ(text.newValue.index(), 18);
}

TEST_F(ComponentBaseTest, MakeUpdateObjectDataReadsObjectAndSnapshot) {
    TestItem snapshot;
    snapshot.SetLevel(3);
    a->SetLevel(8);
    UpdateObjectData change = MakeUpdateObjectData(a, "Level", &snapshot);
    EXPECT_EQ(change.valueType, TypeKey::Int());
    EXPECT_EQ(change.newValue, Pelago2Variant(8));
    EXPECT_EQ(change.oldValue, Pelago2Variant(3));
    try {
        MakeUpdateObjectData(a, "Missing", &snapshot);
        FAIL() << "no throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, "ClassTypeInfo::GetField: unknown Field!!!");
    }
}

}  // namespace
