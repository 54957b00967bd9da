#pragma once

#include <array>
#include <vector>

#include "object_model/classes/base/TwEmBase.h"

class TwEmCategory;

// Base of the objects that carry up to sixteen category references (the voice parameters and through
// them every sound-producing object of a cue sheet; the sound programs and their banks).
//
// The sixteen entries ("Category0" to "Category15") are the stored form; "CategoryObjects" is the list
// of the non-null entries, rebuilt by every change of the entries (not on read, so that build workers
// may read it concurrently). Only a base class: it has no creator of its
// own (the factory makes a plain TwEmBase for its stored type name) and keeps TwEmBase's clone and
// value copy; its subclasses override them. Category references are non-owning; copies share them.
//
// Threads: as TwEmBase; the getters only read.
class TwEmCategoryHolder : public TwEmBase {
public:
    static constexpr int kCategoryCount = 16;
    using CategoryArray = std::array<TwEmCategory*, kCategoryCount>;
    using CategoryList = std::vector<TwEmCategory*>;

    // No categories, both dependency flags false.
    TwEmCategoryHolder();
    // Copies every value of both classes, the category list cache included.
    TwEmCategoryHolder(const TwEmCategoryHolder& other);
    TwEmCategoryHolder& operator=(const TwEmCategoryHolder& other);
    ~TwEmCategoryHolder() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmCategoryHolder".
    const char* GetTypeName() const override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // False, false, false, false.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;

    // The non-null entries in entry order.
    virtual const CategoryList& GetCategoryObjects() const;
    // Clears the sixteen entries, then stores the first sixteen elements of the list (null elements
    // included) from entry 0 on; further elements are dropped.
    virtual void SetCategoryObjects(CategoryList categories);

    // One getter and one setter per entry; the setter refreshes the list.
    TwEmCategory* const& GetCategory0() const { return categories_[0]; }
    void SetCategory0(TwEmCategory* category) { SetCategoryEntry(0, category); }
    TwEmCategory* const& GetCategory1() const { return categories_[1]; }
    void SetCategory1(TwEmCategory* category) { SetCategoryEntry(1, category); }
    TwEmCategory* const& GetCategory2() const { return categories_[2]; }
    void SetCategory2(TwEmCategory* category) { SetCategoryEntry(2, category); }
    TwEmCategory* const& GetCategory3() const { return categories_[3]; }
    void SetCategory3(TwEmCategory* category) { SetCategoryEntry(3, category); }
    TwEmCategory* const& GetCategory4() const { return categories_[4]; }
    void SetCategory4(TwEmCategory* category) { SetCategoryEntry(4, category); }
    TwEmCategory* const& GetCategory5() const { return categories_[5]; }
    void SetCategory5(TwEmCategory* category) { SetCategoryEntry(5, category); }
    TwEmCategory* const& GetCategory6() const { return categories_[6]; }
    void SetCategory6(TwEmCategory* category) { SetCategoryEntry(6, category); }
    TwEmCategory* const& GetCategory7() const { return categories_[7]; }
    void SetCategory7(TwEmCategory* category) { SetCategoryEntry(7, category); }
    TwEmCategory* const& GetCategory8() const { return categories_[8]; }
    void SetCategory8(TwEmCategory* category) { SetCategoryEntry(8, category); }
    TwEmCategory* const& GetCategory9() const { return categories_[9]; }
    void SetCategory9(TwEmCategory* category) { SetCategoryEntry(9, category); }
    TwEmCategory* const& GetCategory10() const { return categories_[10]; }
    void SetCategory10(TwEmCategory* category) { SetCategoryEntry(10, category); }
    TwEmCategory* const& GetCategory11() const { return categories_[11]; }
    void SetCategory11(TwEmCategory* category) { SetCategoryEntry(11, category); }
    TwEmCategory* const& GetCategory12() const { return categories_[12]; }
    void SetCategory12(TwEmCategory* category) { SetCategoryEntry(12, category); }
    TwEmCategory* const& GetCategory13() const { return categories_[13]; }
    void SetCategory13(TwEmCategory* category) { SetCategoryEntry(13, category); }
    TwEmCategory* const& GetCategory14() const { return categories_[14]; }
    void SetCategory14(TwEmCategory* category) { SetCategoryEntry(14, category); }
    TwEmCategory* const& GetCategory15() const { return categories_[15]; }
    void SetCategory15(TwEmCategory* category) { SetCategoryEntry(15, category); }

    const bool& GetEnableDependedParent() const { return enableDependedParent_; }
    void SetEnableDependedParent(bool enable) { enableDependedParent_ = enable; }
    const bool& GetDependingParent() const { return dependingParent_; }
    void SetDependingParent(bool depending) { dependingParent_ = depending; }

    // The sixteen entries (read only: change them through the setters, which keep the list current).
    const CategoryArray& GetCategories() const { return categories_; }
    // Entry `index` for 0 to 15; a shared null entry for any other index.
    TwEmCategory* const& GetCategoryAt(int index) const;

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "CategoryHolder".
    static const char* StaticBaseName();

private:
    void SetCategoryEntry(int index, TwEmCategory* category);
    void RebuildCategoryList();

    bool enableDependedParent_ = false;
    bool dependingParent_ = false;
    CategoryList categoryList_;
    CategoryArray categories_{};
};
