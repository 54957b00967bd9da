#pragma once

#include <string>

#include "object_model/classes/base/EmClassIdentity.h"

// Plain base of most folders of the project tree. Adds nothing to TwEmBase; type tests against it find
// every folder derived from it. Not deletable, movable, copyable or renamable.
class TwEmBaseFolder : public TwEmBase {
public:
    TwEmBaseFolder();
    // Copies the values (the unique id included); a copy starts detached.
    TwEmBaseFolder(const TwEmBaseFolder& other);
    TwEmBaseFolder& operator=(const TwEmBaseFolder& other);
    ~TwEmBaseFolder() override;

    VYR_EM_CLASS_IDENTITY(TwEmBaseFolder)
    // May not be deleted, moved, copied or renamed.
    VYR_EM_CLASS_PREDICATES
};

// Declares, in the body of a class with a fixed object name, the display-name overrides that read and
// store a text of the class's own instead of renaming the object. The member is named `Member`.
#define VYR_EM_OWN_DISPLAY_NAME(Member)                  \
    const std::string& GetDisplayName() const override { \
        return Member;                                   \
    }                                                    \
    void SetDisplayName(std::string name) override {     \
        Member = std::move(name);                        \
    }

// Declares, in the body of a class whose base keeps its own display name, the overrides that give the
// TwEmBase behaviour back: the display name is the object's name and setting it renames the object.
#define VYR_EM_NAME_AS_DISPLAY_NAME                      \
    const std::string& GetDisplayName() const override { \
        return TwEmBase::GetDisplayName();               \
    }                                                    \
    void SetDisplayName(std::string name) override {     \
        TwEmBase::SetDisplayName(std::move(name));       \
    }
