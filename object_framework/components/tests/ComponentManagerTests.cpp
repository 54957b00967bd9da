#include <gtest/gtest.h>

#include "object_framework/components/tests/ComponentFixture.h"
#include "object_framework/undo/Pelago2UndoCommands.h"
#include "object_framework/values/Pelago2Variant.h"

using namespace Vyrco::Core;
using namespace Vyrco::Pelago;
using namespace Vyrco::Pelago::Undo;
using namespace Vyrco::Reflection;

namespace {

using ComponentManagerTest = ComponentFixture;

TEST_F(ComponentManagerTest, SubComponentsRegisteredInSetManagerComeFirst) {
    RecordingComponent c1("C1", &log);
    RecordingComponent c2("C2", &log);
    RecordingComponent pane("Pane", &log);
    pane.onAttach = [&](ComponentManager* m) {
        m->RegisterComponent(&c1);
        m->RegisterComponent(&c2);
    };
    manager.RegisterComponent(&pane);
    EXPECT_EQ(manager.GetComponents(), (std::vector<ComponentBase*>{p.get(), q.get(), &c1, &c2, &pane}));
    log.clear();
    manager.NotifyCreateObjects(nullptr, {a});
    EXPECT_EQ(log, (std::vector<std::string>{"P Create - A", "Q Create - A", "C1 Create - A", "C2 Create - A",
                                             "Pane Create - A"}));
    manager.RegisterComponent(&c1);  // already listed: not added twice
    EXPECT_EQ(manager.GetComponents().size(), 5u);
}

TEST_F(ComponentManagerTest, UnregisterRules) {
    RecordingComponent stranger("S", &log);
    manager.UnregisterComponent(&stranger);
    manager.UnregisterComponent(static_cast<ComponentBase*>(nullptr));
    EXPECT_EQ(stranger.setManagerCalls, 0);
    const int before = q->setManagerCalls;
    manager.UnregisterComponent(std::string("Q"));
    EXPECT_EQ(q->setManagerCalls, before + 1);
    EXPECT_EQ(q->GetManager(), nullptr);
    manager.UnregisterComponent(std::string(""));
    EXPECT_EQ(manager.GetComponents(), (std::vector<ComponentBase*>{p.get()}));
}

TEST_F(ComponentManagerTest, SuspendedNotifyReachesNobody) {
    int hookCalls = 0;
    manager.SetNotifyEventHook([&](INotifyEventArgs*) { ++hookCalls; });
    manager.SuspendNotifyEvent();
    EXPECT_FALSE(manager.IsNotifyEventEnabled());
    manager.NotifyCreateObjects(q.get(), {a});
    manager.NotifyReflesh(nullptr);
    manager.NotifyUndoStatusChanged();
    manager.SetSelectedObjects({a, b}, q.get());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(hookCalls, 0);
    EXPECT_EQ(manager.GetSelectedObjects(), (std::vector<Pelago2Object*>{a, b}));
    manager.ResumeNotifyEvent();
    manager.NotifyCreateObjects(q.get(), {a});
    EXPECT_EQ(hookCalls, 1);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ComponentManagerTest, ExtraResumeIsReportedAndDoesNotBlockNotifications) {
    testing::internal::CaptureStderr();
    manager.ResumeNotifyEvent();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[ComponentManager::ResumeNotifyEvent] NotifyEvent suspend counter is minus value -1");
    EXPECT_TRUE(manager.IsNotifyEventEnabled());
    manager.NotifyCreateObjects(nullptr, {a});
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ComponentManagerTest, DeferredNotificationsAreDeliveredInOrderAtTheOutermostEnd) {
    int hookCalls = 0;
    manager.SetNotifyEventHook([&](INotifyEventArgs*) { ++hookCalls; });
    manager.BeginDeferNotifyEvent();
    manager.BeginDeferNotifyEvent();
    manager.NotifyCreateObjects(q.get(), {a});
    manager.NotifyReflesh(q.get(), b);
    manager.NotifyMouseDoubleClick(q.get(), {c});  // never queued
    EXPECT_EQ(hookCalls, 1);
    EXPECT_EQ(manager.GetDeferredNotifyEventCount(), 2u);
    manager.EndDeferNotifyEvent();
    EXPECT_TRUE(log.empty());
    manager.EndDeferNotifyEvent();
    EXPECT_EQ(LogOf("P"), (std::vector<std::string>{"P Create Q A", "P Reflesh Q B"}));
    EXPECT_EQ(manager.GetDeferredNotifyEventCount(), 0u);
    EXPECT_EQ(hookCalls, 3);
    manager.EndDeferNotifyEvent();  // below zero: corrected
    EXPECT_FALSE(manager.IsNotifyEventDeferred());
}

TEST_F(ComponentManagerTest, QueuedNotificationIsJudgedAtDelivery) {
    manager.BeginDeferNotifyEvent();
    manager.NotifyCreateObjects(nullptr, {a});
    manager.SuspendNotifyEvent();
    manager.EndDeferNotifyEvent();
    manager.ResumeNotifyEvent();
    EXPECT_TRUE(log.empty());
    manager.BeginDeferNotifyEvent();
    manager.NotifyCreateObjects(nullptr, {a});
    manager.ClearDeferredNotifyEvents();
    manager.ResetDeferNotifyEvent();
    EXPECT_TRUE(log.empty());
}

TEST_F(ComponentManagerTest, ThrownCStringEndsOnlyThatDispatch) {
    p->onHandle = [] { throw "handler broke"; };
    testing::internal::CaptureStderr();
    manager.NotifyCreateObjects(nullptr, {a});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "EXCEPTION: NotifyEvent handler broke\n");
    EXPECT_TRUE(LogOf("Q").empty());
    p->onHandle = nullptr;
    manager.NotifyCreateObjects(nullptr, {a});
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ComponentManagerTest, ComponentRemovedDuringDispatchIsNotCalled) {
    p->onHandle = [&] { q.reset(); };
    manager.NotifyCreateObjects(nullptr, {a});
    EXPECT_EQ(log, (std::vector<std::string>{"P Create - A"}));
    EXPECT_EQ(manager.GetComponents(), (std::vector<ComponentBase*>{p.get()}));
}

TEST_F(ComponentManagerTest, DoubleClickReachesOnlyTheHook) {
    int hookCalls = 0;
    manager.SetNotifyEventHook([&](INotifyEventArgs* args) {
        hookCalls += dynamic_cast<MouseDoubleClickEventArgs*>(args) != nullptr;
    });
    manager.NotifyMouseDoubleClick(q.get(), {a});
    EXPECT_EQ(hookCalls, 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(ComponentManagerTest, ClipboardModes) {
    manager.SetClipboardObjects({}, 2);
    EXPECT_EQ(manager.GetClipboardMode(), 0);
    EXPECT_TRUE(manager.GetClipboardObjects().empty());
    manager.SetClipboardObjects({a, nullptr, b1}, 1);
    EXPECT_EQ(manager.GetClipboardMode(), 1);
    ASSERT_EQ(manager.GetClipboardObjects().size(), 2u);
    EXPECT_EQ(manager.GetClipboardObjects()[1].GetPath(), "/Root/B/B1");
    manager.ClearClipboardObjects();
    EXPECT_TRUE(manager.GetClipboardObjects().empty());
    EXPECT_EQ(manager.GetClipboardMode(), 1);
}

TEST_F(ComponentManagerTest, SelectionNotifiesWithSender) {
    manager.SetSelectedObjects({a, c}, q.get());
    EXPECT_EQ(LogOf("P"), (std::vector<std::string>{"P Selected Q A,C"}));
}

TEST_F(ComponentManagerTest, UndoOfADeletionIsNotifiedWithoutSender) {
    ASSERT_TRUE(manager.DeleteObject(b, q.get()));
    log.clear();
    manager.Undo();
    EXPECT_EQ(LogOf("P"), (std::vector<std::string>{"P Create - B", "P History -"}));
    log.clear();
    manager.Redo();
    EXPECT_EQ(LogOf("P"),
              (std::vector<std::string>{"P Deleting - B(Root)", "P Delete - B(Root)", "P History -"}));
}

TEST_F(ComponentManagerTest, UndoOfAnUpdateCarriesNewAndOldValues) {
    ASSERT_TRUE(manager.UpdateField(
        UpdateObjectData(a, "Level", TypeKey::Int(), Pelago2Variant(4), Pelago2Variant(0)), q.get()));
    log.clear();
    manager.Undo();
    EXPECT_EQ(LogOf("P"), (std::vector<std::string>{"P Update - A.Level=0(was 4)", "P History -"}));
    log.clear();
    manager.Redo();
    EXPECT_EQ(LogOf("P"), (std::vector<std::string>{"P Update - A.Level=4(was 0)", "P History -"}));
}

TEST_F(ComponentManagerTest, ClosingAGroupAloneNotifiesNothing) {
    manager.BeginUndoGroup("empty");
    manager.EndUndoGroup();
    EXPECT_TRUE(log.empty());
}

TEST_F(ComponentManagerTest, ChangeListIsDeliveredInRunsOfOneKind) {
    // A group of two deletions and a move, reported in list form.
    manager.BeginUndoGroup(nullptr);
    Pelago2Manager* objects = manager.GetPelagoManager();
    objects->DeleteObject(a);
    objects->DeleteObject(c);
    objects->MoveObject(root, b1);
    manager.EndUndoGroup();
    IPelago2UndoCommand* group = objects->GetUndoManager()->GetCurrentCommand();
    Pelago2UndoRedoGroupNotifyArgs list(nullptr, Pelago2UndoRedoNotifyArgs::kGroupChangeList);
    Pelago2UndoManager::FillRedoChangeList(&list, group);
    log.clear();
    manager.OnUndoRedoNotify(&list);
    EXPECT_EQ(LogOf("P"), (std::vector<std::string>{"P Delete - A(Root),C(Root)", "P Move - B1(Root<-B)"}));
}

TEST_F(ComponentManagerTest, DeletedObjectsLeaveSelectionAndClipboard) {
    manager.SetSelectedObjects({a, b1, c}, nullptr);
    manager.SetClipboardObjects({b1, c}, 1);
    ASSERT_TRUE(manager.DeleteObject(b, nullptr));
    EXPECT_EQ(manager.GetSelectedObjects(), (std::vector<Pelago2Object*>{a, c}));
    ASSERT_EQ(manager.GetClipboardObjects().size(), 1u);
    EXPECT_EQ(manager.GetClipboardObjects()[0].GetObject(), c);

    // An object that leaves the tree through undo goes as well.
    Pelago2Object* created = manager.CreateObject(root, TestItem::StaticTypeName(), "New", nullptr);
    manager.SetSelectedObjects({created, a}, nullptr);
    manager.SetClipboardObjects({created}, 2);
    manager.Undo();
    EXPECT_EQ(manager.GetSelectedObjects(), (std::vector<Pelago2Object*>{a}));
    EXPECT_TRUE(manager.GetClipboardObjects().empty());
    // Clearing the history now frees the created object; nothing points at it.
    manager.ClearUndoHistory(false, false);
    EXPECT_EQ(manager.GetSelectedObjects(), (std::vector<Pelago2Object*>{a}));

    manager.DeleteObjects({a, c}, nullptr);
    EXPECT_TRUE(manager.GetSelectedObjects().empty());
}

TEST_F(ComponentManagerTest, ClearObjectsAndSetRootForgetThePointers) {
    manager.SetSelectedObjects({a}, nullptr);
    manager.SetClipboardObjects({b}, 1);
    log.clear();
    manager.ClearObjects();
    EXPECT_EQ(manager.GetRootObject(), nullptr);
    EXPECT_TRUE(manager.GetSelectedObjects().empty());
    EXPECT_TRUE(manager.GetClipboardObjects().empty());
    EXPECT_TRUE(log.empty());
    TestItem* fresh = MakeItem("Fresh");
    manager.SetRootObject(fresh);
    manager.NotifyReflesh(q.get());
    EXPECT_EQ(LogOf("P"), (std::vector<std::string>{"P Reflesh Q Fresh"}));
}

TEST(ComponentManagerLifetime, TerminateDetachesComponentsThatOutliveIt) {
    EnsureTestItemsRegistered();
    std::vector<std::string> log;
    RecordingComponent survivor("S", &log);
    {
        ComponentManager* manager = ComponentManager::Create();
        manager->RegisterComponent(&survivor);
        TestItem* root = MakeItem("Root");
        manager->SetRootObject(root);
        manager->CreateObject(root, TestItem::StaticTypeName(), "X", nullptr);
        manager->Destroy();
    }
    EXPECT_EQ(survivor.GetManager(), nullptr);
    // Destroying the component now must not reach the destroyed manager.
}

TEST(ComponentManagerLifetime, InitializeAgainStartsOver) {
    EnsureTestItemsRegistered();
    std::vector<std::string> log;
    ComponentManager manager;
    manager.Initialize();
    RecordingComponent component("C", &log);
    manager.RegisterComponent(&component);
    TestItem* root = MakeItem("Root");
    manager.SetRootObject(root);
    manager.Initialize();
    EXPECT_TRUE(manager.GetComponents().empty());
    EXPECT_EQ(component.GetManager(), nullptr);
    EXPECT_EQ(manager.GetRootObject(), nullptr);
    ASSERT_NE(manager.GetPelagoManager(), nullptr);
}

}  // namespace

namespace {

// A notification class of a derived manager, and that manager.
class LogEventArgs : public INotifyEventArgs {
public:
    explicit LogEventArgs(std::string text) : text(std::move(text)) {}
    std::string text;
};

class ToolManager : public ComponentManager {
public:
    std::vector<std::string> heard;
    void NotifyLog(ComponentBase* sender, std::string text) {
        if (!IsNotifyEventEnabled()) {
            return;
        }
        if (IsNotifyEventDeferred()) {
            QueueNotifyEvent(sender, new LogEventArgs(std::move(text)));
            return;
        }
        LogEventArgs args(std::move(text));
        Notify(sender, &args);
    }
    void Notify(ComponentBase* sender, INotifyEventArgs* args) override {
        auto* log = dynamic_cast<LogEventArgs*>(args);
        if (log == nullptr) {
            ComponentManager::Notify(sender, args);
            return;
        }
        std::lock_guard<std::recursive_mutex> lock(GetMutex());
        if (!IsNotifyEventEnabled()) {
            return;
        }
        ForEachRegisteredComponent(
            [&](ComponentBase* c) { heard.push_back(c->GetObjectName() + ":" + log->text); });
        InvokeNotifyEventHook(args);
    }
};

TEST(DerivedComponentManager, OwnClassesAreDispatchedAlsoWhenDeferred) {
    EnsureTestItemsRegistered();
    std::vector<std::string> log;
    ToolManager manager;
    manager.Initialize();
    RecordingComponent c1("C1", &log);
    RecordingComponent c2("C2", &log);
    manager.RegisterComponent(&c1);
    manager.RegisterComponent(&c2);
    int hook = 0;
    manager.SetNotifyEventHook([&](INotifyEventArgs*) { ++hook; });
    manager.BeginDeferNotifyEvent();
    manager.NotifyLog(&c1, "queued");
    manager.NotifyCreateObjects(&c1, {});
    EXPECT_TRUE(manager.heard.empty());
    manager.EndDeferNotifyEvent();
    EXPECT_EQ(manager.heard, (std::vector<std::string>{"C1:queued", "C2:queued"}));
    EXPECT_EQ(log, (std::vector<std::string>{"C1 Create C1", "C2 Create C1"}));
    EXPECT_EQ(hook, 2);
}

}  // namespace
