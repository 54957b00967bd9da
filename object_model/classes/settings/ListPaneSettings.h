#pragma once

#include <cstdint>

#include "object_framework/objects/Pelago2Object.h"
#include "object_model/enumerations/SharedEnumerations.h"

// Per-user settings of the list pane, and the empty MIDI settings object. These derive from
// Pelago2Object directly: they carry no unique id, comment or per-field hooks, and a copy takes the
// Pelago2Object part (the name) and the class's own members only.
//
// Each class offers GetTypeName (stored type name), CreateCopy (a detached copy; the caller owns it),
// CopyValuesFrom (false and nothing changed unless the other object is exactly of the class),
// GetTypeKey, and the statics StaticType, StaticTypeName and Create (new object; the caller owns it).

#define VYR_PLAIN_OBJECT_IDENTITY(ClassName)                                   \
    ClassName();                                                               \
    ClassName(const ClassName& other);                                         \
    ClassName& operator=(const ClassName& other);                              \
    ~ClassName() override;                                                     \
    const char* GetTypeName() const override;                                  \
    ::Vyrco::Pelago::Pelago2Object* CreateCopy() const override;               \
    bool CopyValuesFrom(const ::Vyrco::Pelago::Pelago2Object* other) override; \
    const ::Vyrco::Reflection::TypeKey& GetTypeKey() const override;           \
    static ::Vyrco::Reflection::TypeKey StaticType();                          \
    static const char* StaticTypeName();                                       \
    static ::Vyrco::Pelago::Pelago2Object* Create();

// Root of the list-pane settings ("ListPaneSettings").
class TwEmListPaneSettings : public Vyrco::Pelago::Pelago2Object {
public:
    VYR_PLAIN_OBJECT_IDENTITY(TwEmListPaneSettings)
};

// Holds one display-item setting per kind of list ("ListPaneDisplayItemSettingsFolder").
class TwEmListPaneDisplayItemSettingsFolder : public Vyrco::Pelago::Pelago2Object {
public:
    VYR_PLAIN_OBJECT_IDENTITY(TwEmListPaneDisplayItemSettingsFolder)
};

// How one kind of list (cues, materials, categories) is shown: hierarchy and an object-kind filter.
class TwEmListPaneDisplayItemSettings : public Vyrco::Pelago::Pelago2Object {
public:
    using ListPaneTypes = Vyrco::Zqv2::VyrTonweave::TwObjects::ListPaneTypes;
    using ObjectFilters = Vyrco::Zqv2::VyrTonweave::TwObjects::ObjectFilters;

    VYR_PLAIN_OBJECT_IDENTITY(TwEmListPaneDisplayItemSettings)

    const ListPaneTypes& GetListPaneType() const { return listPaneType_; }
    void SetListPaneType(ListPaneTypes type) { listPaneType_ = type; }
    const bool& GetHierarchicalEnableFlag() const { return hierarchical_; }
    void SetHierarchicalEnableFlag(bool on) { hierarchical_ = on; }
    const bool& GetFilterEnableFlag() const { return filterEnabled_; }
    void SetFilterEnableFlag(bool on) { filterEnabled_ = on; }
    // A bit set of ObjectFilters members.
    const ObjectFilters& GetFilter() const { return filter_; }
    void SetFilter(ObjectFilters filter) { filter_ = filter; }

    // True exactly when filtering is on, `kinds` and the filter are not empty and every bit of `kinds`
    // is set in the filter. Any thread that owns the object.
    bool MatchesFilter(const ObjectFilters& kinds) const;

private:
    ListPaneTypes listPaneType_ = ListPaneTypes::None;
    bool hierarchical_ = false;
    bool filterEnabled_ = false;
    ObjectFilters filter_ = ObjectFilters::None;
};

// Has no members; created by stored type name and named "MidiSettings".
class TwEmMidiSettings : public Vyrco::Pelago::Pelago2Object {
public:
    VYR_PLAIN_OBJECT_IDENTITY(TwEmMidiSettings)
};

#undef VYR_PLAIN_OBJECT_IDENTITY
