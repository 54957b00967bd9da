#pragma once

#include <cstdint>
#include <string>

#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/base/ITwEmFolder.h"
#include "object_model/classes/folders/TwEmBaseFolder.h"
#include "object_model/enumerations/SharedEnumerations.h"

// The folders of the cue side of the project tree. Cue folders and cue-sheet sub-folders pass a bus
// map down to their cues: without one of their own, a cue uses the first bus map set on an ancestor
// that carries a bus-map reference; a cue-sheet folder starts that chain.

// Holds cues inside a cue sheet; may also hold cue folders and parameter palettes. Starts transparent
// black; its colour is always editable.
class TwEmCueFolder : public TwEmBase,
                      public ITwEmFolder,
                      public ITwEmColor,
                      public ITwEmBusMapReferenceObject {
public:
    // Colour (0, 0, 0, 0), no bus map, start cue id 0.
    TwEmCueFolder();
    TwEmCueFolder(const TwEmCueFolder& other);
    TwEmCueFolder& operator=(const TwEmCueFolder& other);
    ~TwEmCueFolder() override;

    VYR_EM_CLASS_IDENTITY(TwEmCueFolder)
    // May be deleted, moved, copied and renamed.
    VYR_EM_CLASS_PREDICATES

    // The folder's own flag (true; nothing changes it).
    const bool& GetCanEditColor() const override;
    // The first non-null bus map of an ancestor carrying a bus-map reference, ignoring this folder's
    // own; null when there is none. Main thread or readers of an unchanging tree.
    TwEmBusMap* GetInheritedBusMap() const override;

    // Number at which the search for a free cue id starts when a cue in this folder gets an id.
    const std::uint32_t& GetStartCueId() const { return startCueId_; }
    void SetStartCueId(std::uint32_t id) { startCueId_ = id; }

private:
    std::uint32_t startCueId_ = 0;
    bool canEditColor_ = true;
};

// A cue folder whose cues are private: the C header and C# writers skip every cue below one.
class TwEmCueFolderPrivate : public TwEmCueFolder {
public:
    TwEmCueFolderPrivate();
    TwEmCueFolderPrivate(const TwEmCueFolderPrivate& other);
    TwEmCueFolderPrivate& operator=(const TwEmCueFolderPrivate& other);
    ~TwEmCueFolderPrivate() override;

    VYR_EM_CLASS_IDENTITY(TwEmCueFolderPrivate)
};

// Holds cue sheets and cue-sheet sub-folders, with the encryption key of the built cue-sheet binaries
// below it. Fixed: keeps a display name apart from its object name. Expanded.
class TwEmCueSheetFolder : public TwEmBaseFolder, public ITwEmFolder, public ITwEmBusMapReferenceObject {
public:
    using EncryptionKeyType = Vyrco::Zqv2::VyrTonweave::TwObjects::EncryptionKeyType;

    // No bus map, empty display name, key type Default, key 0.
    TwEmCueSheetFolder();
    TwEmCueSheetFolder(const TwEmCueSheetFolder& other);
    TwEmCueSheetFolder& operator=(const TwEmCueSheetFolder& other);
    ~TwEmCueSheetFolder() override;

    VYR_EM_CLASS_IDENTITY(TwEmCueSheetFolder)
    // May not be deleted, moved, copied or renamed.
    VYR_EM_CLASS_PREDICATES
    VYR_EM_OWN_DISPLAY_NAME(displayName_)

    // Null: a cue-sheet folder starts the bus-map chain.
    TwEmBusMap* GetInheritedBusMap() const override;

    const EncryptionKeyType& GetEncryptionKeyType() const { return encryptionKeyType_; }
    void SetEncryptionKeyType(EncryptionKeyType type) { encryptionKeyType_ = type; }
    // 0: the key of the enclosing folder or of the project applies.
    const std::uint64_t& GetKeyCode() const { return keyCode_; }
    void SetKeyCode(std::uint64_t key) { keyCode_ = key; }

private:
    std::string displayName_;
    EncryptionKeyType encryptionKeyType_ = EncryptionKeyType::Default;
    std::uint64_t keyCode_ = 0;
};

// A cue-sheet folder made by the user: its display name is its object name, it inherits a bus map from
// its ancestors, and it starts collapsed.
class TwEmCueSheetSubFolder : public TwEmCueSheetFolder {
public:
    TwEmCueSheetSubFolder();
    TwEmCueSheetSubFolder(const TwEmCueSheetSubFolder& other);
    TwEmCueSheetSubFolder& operator=(const TwEmCueSheetSubFolder& other);
    ~TwEmCueSheetSubFolder() override;

    VYR_EM_CLASS_IDENTITY(TwEmCueSheetSubFolder)
    // May be deleted, moved and renamed; not copied.
    VYR_EM_CLASS_PREDICATES
    VYR_EM_NAME_AS_DISPLAY_NAME

    // As for a cue folder: the first non-null bus map of an ancestor.
    TwEmBusMap* GetInheritedBusMap() const override;
};

// Holds the reference objects of the project. Fixed; own display name.
class TwEmReferenceFolder : public TwEmBaseFolder {
public:
    TwEmReferenceFolder();
    TwEmReferenceFolder(const TwEmReferenceFolder& other);
    TwEmReferenceFolder& operator=(const TwEmReferenceFolder& other);
    ~TwEmReferenceFolder() override;

    VYR_EM_CLASS_IDENTITY(TwEmReferenceFolder)
    // May not be deleted, moved, copied or renamed.
    VYR_EM_CLASS_PREDICATES
    VYR_EM_OWN_DISPLAY_NAME(displayName_)

private:
    std::string displayName_;
};

// Kept under a block: holds the block's destinations and the rule that picks the next one.
class TwEmBlockDestFolder : public TwEmBase {
public:
    enum class BlockDestType : std::int32_t { Sequential = 0, Shuffle = 1, Random = 2, RandomNoRepeat = 3 };

    // Sequential.
    TwEmBlockDestFolder();
    TwEmBlockDestFolder(const TwEmBlockDestFolder& other);
    TwEmBlockDestFolder& operator=(const TwEmBlockDestFolder& other);
    ~TwEmBlockDestFolder() override;

    VYR_EM_CLASS_IDENTITY(TwEmBlockDestFolder)
    // May be deleted, copied and renamed; not moved.
    VYR_EM_CLASS_PREDICATES

    virtual const BlockDestType& GetBlockDestType() const;
    virtual void SetBlockDestType(BlockDestType type);

private:
    BlockDestType blockDestType_ = BlockDestType::Sequential;
};
