#pragma once

#include <string>
#include <utility>
#include <vector>

#include "object_framework/values/Pelago2FieldValue.h"
#include "object_model/classes/base/TwEmBase.h"

// One user's view state of one project object (tree expansion, sort orders, shown parameters,
// scales), kept in the user's own file. The record names its object by its path in the project tree
// ("pelagoPath"), so it survives reloads that change ids. Each list element pairs a view's key with
// the value for that view.
class TwEmTnwvUserPelago : public TwEmBase {
public:
    // The defaults of the member table.
    TwEmTnwvUserPelago();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmTnwvUserPelago(const TwEmTnwvUserPelago& other);
    TwEmTnwvUserPelago& operator=(const TwEmTnwvUserPelago& other);
    ~TwEmTnwvUserPelago() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmTnwvUserPelago".
    const char* GetTypeName() const override;
    // A new TwEmTnwvUserPelago made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May not be deleted, moved, copied or renamed.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;

    const std::vector<Vyrco::Pelago::Pelago2FieldValue<double>>& GetTreeScale() const { return treeScale_; }
    void SetTreeScale(std::vector<Vyrco::Pelago::Pelago2FieldValue<double>> value) {
        treeScale_ = std::move(value);
    }
    const std::string& GetpelagoPath() const { return pelagoPath_; }
    void SetpelagoPath(std::string value) { pelagoPath_ = std::move(value); }
    const bool& GetExpand_() const { return expandOwn_; }
    void SetExpand_(bool value) { expandOwn_ = value; }
    const bool& GetExpandSubAutomation() const { return expandSubAutomation_; }
    void SetExpandSubAutomation(bool value) { expandSubAutomation_ = value; }
    const std::vector<int>& GetParameterShownState() const { return parameterShownState_; }
    void SetParameterShownState(std::vector<int> value) { parameterShownState_ = std::move(value); }
    const std::vector<Vyrco::Pelago::Pelago2FieldValue<unsigned short>>& GetTreeSortTypeMulti() const {
        return treeSortTypeMulti_;
    }
    void SetTreeSortTypeMulti(std::vector<Vyrco::Pelago::Pelago2FieldValue<unsigned short>> value) {
        treeSortTypeMulti_ = std::move(value);
    }
    const std::vector<Vyrco::Pelago::Pelago2FieldValue<unsigned short>>& GetTreeSortOrderMulti() const {
        return treeSortOrderMulti_;
    }
    void SetTreeSortOrderMulti(std::vector<Vyrco::Pelago::Pelago2FieldValue<unsigned short>> value) {
        treeSortOrderMulti_ = std::move(value);
    }

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "TnwvUserPelago".
    static const char* StaticBaseName();
    // new TwEmTnwvUserPelago; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    std::vector<Vyrco::Pelago::Pelago2FieldValue<double>> treeScale_;
    std::string pelagoPath_;
    bool expandOwn_ = true;
    bool expandSubAutomation_ = false;
    std::vector<int> parameterShownState_;
    std::vector<Vyrco::Pelago::Pelago2FieldValue<unsigned short>> treeSortTypeMulti_;
    std::vector<Vyrco::Pelago::Pelago2FieldValue<unsigned short>> treeSortOrderMulti_;
};
