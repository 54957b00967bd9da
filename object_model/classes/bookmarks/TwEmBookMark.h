#pragma once

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/base/TwEmBase.h"

// A bookmark: refers to one project object (not owned; copies point at the same object).
// Threads: objects belong to the thread that edits the tree (no locks).
class TwEmBookMark : public TwEmBase {
public:
    // No object.
    TwEmBookMark();
    TwEmBookMark(const TwEmBookMark& other);
    TwEmBookMark& operator=(const TwEmBookMark& other);
    ~TwEmBookMark() override;

    VYR_EM_CLASS_IDENTITY(TwEmBookMark)
    VYR_EM_CLASS_PREDICATES

    TwEmBase* const& GetBookMarkObject() const { return bookMarkObject_; }
    void SetBookMarkObject(TwEmBase* object) { bookMarkObject_ = object; }

private:
    TwEmBase* bookMarkObject_ = nullptr;
};

// The folder of the bookmarks; kept as a file of its own, hence the file version information.
class TwEmBookMarkFolder : public TwEmBase, public ITwEmFileInfo {
public:
    // Four empty version texts; not edited (unlike the interface's own default).
    TwEmBookMarkFolder();
    TwEmBookMarkFolder(const TwEmBookMarkFolder& other);
    TwEmBookMarkFolder& operator=(const TwEmBookMarkFolder& other);
    ~TwEmBookMarkFolder() override;

    VYR_EM_CLASS_IDENTITY(TwEmBookMarkFolder)
};
