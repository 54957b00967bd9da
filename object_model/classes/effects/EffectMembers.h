#pragma once

#include <utility>

// Declares a field of an effect class: a private-by-convention member `m_<Name>` with its default and
// the plain accessors every effect field has (a const-reference getter and a setter that only stores).
// Use in the public section; the members stay reachable only through the accessors.
#define VYR_EFFECT_FIELD(Type, Name, Default) \
public:                                       \
    const Type& Get##Name() const {           \
        return m_##Name;                      \
    }                                         \
    void Set##Name(Type value) {              \
        m_##Name = std::move(value);          \
    }                                         \
                                              \
private:                                      \
    Type m_##Name = Default;                  \
                                              \
public:
