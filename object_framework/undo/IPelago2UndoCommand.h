#pragma once

#include <string>

namespace Vyrco::Pelago {
class Pelago2Object;
}  // namespace Vyrco::Pelago

namespace Vyrco::Pelago::Undo {

class Pelago2UndoManager;

// Base of every command of the undo history: one recorded change of the object
// tree (or a container of such changes), linked into a tree of commands (the
// root holds the history, a group holds its grouped commands).
//
// Commands are created done, by the code that has just performed (or is about
// to perform) the change, handed to Pelago2UndoManager::AddCommand, and from
// then on owned by their parent command. They are always destroyed through
// Release(), never through delete: the destructor does not touch the children.
// Single-threaded: used on the thread that edits the object tree.
class IPelago2UndoCommand {
public:
    // Command type numbers; GetType() returns one of them.
    enum Type : int { kRoot = 0, kCreate = 1, kDelete = 2, kMove = 3, kUpdate = 4, kGroup = 5 };

    IPelago2UndoCommand(const IPelago2UndoCommand&) = delete;
    IPelago2UndoCommand& operator=(const IPelago2UndoCommand&) = delete;

    // Clears the undo-manager link, releases every child in list order,
    // empties the child list and destroys this command.
    virtual void ReleaseWithChildren();
    // Destroys this command with all its descendants (same as ReleaseWithChildren).
    virtual void Release();
    // One of Type.
    virtual int GetType() const = 0;
    // Reverts the change; the command becomes undone.
    virtual void Undo() = 0;
    // Re-applies the change; the command becomes done.
    virtual void Redo() = 0;
    // Called once when the group that holds the command closes. Does nothing here.
    virtual void Commit();

    // Destroys a command that was never recorded (AddCommand refused it)
    // without touching its target, which is still where the caller left it.
    void ReleaseUnrecorded();

    // Appends command as the last child, sets its parent to this command and
    // gives it this command's undo-manager link. Takes ownership.
    void AddChild(IPelago2UndoCommand* command);
    // Releases every child in list order and empties the child list.
    void DeleteChildren();

    // Sets the label when text is neither null nor empty; otherwise keeps it.
    void SetName(const char* text);
    const std::string& GetName() const { return name_; }

    // Set (clear) the done flag, then tell the undo manager (when linked), which
    // notifies its listener about this step.
    void MarkDone();
    void MarkUndone();

    // First direct child of the given type whose target is target, or null.
    IPelago2UndoCommand* FindChild(int type, const Pelago2Object* target) const;

    // "Root", "Create", "Delete", "Move", "Update", "Group", or "None".
    const char* GetTypeName() const { return TypeName(GetType()); }
    static const char* TypeName(int type);

    bool IsDone() const { return done_; }
    Pelago2Object* GetTarget() const { return target_; }
    IPelago2UndoCommand* GetParent() const { return parent_; }
    IPelago2UndoCommand* GetFirstChild() const { return firstChild_; }
    IPelago2UndoCommand* GetLastChild() const { return lastChild_; }
    IPelago2UndoCommand* GetPrevious() const { return previous_; }
    IPelago2UndoCommand* GetNext() const { return next_; }
    bool HasChildren() const { return firstChild_ != nullptr; }
    Pelago2UndoManager* GetUndoManager() const { return undoManager_; }
    void SetUndoManager(Pelago2UndoManager* manager) { undoManager_ = manager; }

protected:
    explicit IPelago2UndoCommand(Pelago2Object* target);
    virtual ~IPelago2UndoCommand();

    bool done_ = true;
    std::string name_;
    Pelago2Object* target_ = nullptr;

private:
    // The undo manager relinks top-level commands when it cuts the redo end.
    friend class Pelago2UndoManager;

    IPelago2UndoCommand* parent_ = nullptr;
    IPelago2UndoCommand* firstChild_ = nullptr;
    IPelago2UndoCommand* lastChild_ = nullptr;
    IPelago2UndoCommand* previous_ = nullptr;
    IPelago2UndoCommand* next_ = nullptr;
    Pelago2UndoManager* undoManager_ = nullptr;
};

}  // namespace Vyrco::Pelago::Undo
