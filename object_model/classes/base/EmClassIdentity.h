#pragma once

#include "object_model/classes/base/TwEmBase.h"

// The identity members every object class of the project model declares, written once.
//
// In the class body (public section):
//   VYR_EM_CLASS_IDENTITY(TwEmFoo)
// declares the overrides of GetTypeName (stored type name), CreateCopy (clone by the copy
// constructor; the caller owns the result), CopyValuesFrom (false and nothing changed for a null
// source or another exact class, else the copy assignment and true) and GetTypeKey, plus the statics
// StaticType, StaticTypeName, StaticBaseName (stem of a new object's default name) and Create (the
// factory creator; the caller owns the result).
//
// In the source file:
//   VYR_EM_CLASS_IDENTITY_IMPL(TwEmFoo, "BaseName")
//   VYR_EM_CLASS_PREDICATES_IMPL(TwEmFoo, canDelete, canMove, canCopy, canRename)
// (the latter together with VYR_EM_CLASS_PREDICATES in the class body).

#define VYR_EM_CLASS_IDENTITY(ClassName)                                       \
    const char* GetTypeName() const override;                                  \
    ::Vyrco::Pelago::Pelago2Object* CreateCopy() const override;               \
    bool CopyValuesFrom(const ::Vyrco::Pelago::Pelago2Object* other) override; \
    const ::Vyrco::Reflection::TypeKey& GetTypeKey() const override;           \
    static ::Vyrco::Reflection::TypeKey StaticType();                          \
    static const char* StaticTypeName();                                       \
    static const char* StaticBaseName();                                       \
    static ::Vyrco::Pelago::Pelago2Object* Create();

#define VYR_EM_CLASS_PREDICATES      \
    bool CanDelete() const override; \
    bool CanMove() const override;   \
    bool CanCopy() const override;   \
    bool CanRename() const override;

#define VYR_EM_CLASS_IDENTITY_IMPL(ClassName, BaseName)                           \
    const char* ClassName::GetTypeName() const {                                  \
        return StaticTypeName();                                                  \
    }                                                                             \
    ::Vyrco::Pelago::Pelago2Object* ClassName::CreateCopy() const {               \
        return new ClassName(*this);                                              \
    }                                                                             \
    bool ClassName::CopyValuesFrom(const ::Vyrco::Pelago::Pelago2Object* other) { \
        return CopyValuesOfSameClass(*this, other);                               \
    }                                                                             \
    const ::Vyrco::Reflection::TypeKey& ClassName::GetTypeKey() const {           \
        return ::Vyrco::Reflection::TypeKeyOf<ClassName>();                       \
    }                                                                             \
    ::Vyrco::Reflection::TypeKey ClassName::StaticType() {                        \
        return ::Vyrco::Reflection::TypeKeyOf<ClassName>();                       \
    }                                                                             \
    const char* ClassName::StaticTypeName() {                                     \
        return "Vyrco.VyrTonweave.TwCore." #ClassName;                            \
    }                                                                             \
    const char* ClassName::StaticBaseName() {                                     \
        return BaseName;                                                          \
    }                                                                             \
    ::Vyrco::Pelago::Pelago2Object* ClassName::Create() {                         \
        return new ClassName();                                                   \
    }

#define VYR_EM_CLASS_PREDICATES_IMPL(ClassName, canDelete, canMove, canCopy, canRename) \
    bool ClassName::CanDelete() const {                                                 \
        return canDelete;                                                               \
    }                                                                                   \
    bool ClassName::CanMove() const {                                                   \
        return canMove;                                                                 \
    }                                                                                   \
    bool ClassName::CanCopy() const {                                                   \
        return canCopy;                                                                 \
    }                                                                                   \
    bool ClassName::CanRename() const {                                                 \
        return canRename;                                                               \
    }

// True when `object` is exactly of the class stored under `storedTypeName` (not a subclass). Lets a
// class test for a class of another family without depending on its header. Null gives false.
bool IsExactlyStoredType(const Vyrco::Pelago::Pelago2Object* object, const char* storedTypeName);
