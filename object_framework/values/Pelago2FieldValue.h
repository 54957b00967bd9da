#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Vyrco::Pelago {

/// One named entry of a list-valued field (plug-in parameters, equaliser bands, sort orders): a key
/// and a value. The object model uses T = bool, unsigned short, float and double; the variant and the
/// value text carry lists of the first three.
///
/// A plain value; any thread may use its own entries.
template <class T>
struct Pelago2FieldValue {
    /// The entry's key. Never begins with ",": a "," would end the entry in the list text.
    std::string name;
    T value{};

    Pelago2FieldValue() = default;
    /// Takes the name and the value, removing every "," at the start of the name.
    Pelago2FieldValue(std::string entryName, T entryValue) : name(std::move(entryName)), value(entryValue) {
        name.erase(0, name.find_first_not_of(','));
    }

    /// The names are equal byte for byte and the values are equal. Float values are equal when both are
    /// NaN or they differ by at most 2^-23 (an absolute bound); other values compare exactly.
    bool operator==(const Pelago2FieldValue& other) const {
        return name == other.name && ValuesEqual(value, other.value);
    }

    /// The entry's text: the name in double quotes (verbatim, no escaping), "=", then the value: bool as
    /// "True" or "False", unsigned short in decimal, float in general notation with 7 significant digits.
    /// An entry named Gain holding 0.5 gives "Gain"=0.5 (with the quotes). Declared for bool, unsigned
    /// short and float.
    std::string ToString() const;

private:
    static bool ValuesEqual(const T& a, const T& b);
};

template <>
bool Pelago2FieldValue<float>::ValuesEqual(const float& a, const float& b);

template <class T>
bool Pelago2FieldValue<T>::ValuesEqual(const T& a, const T& b) {
    return a == b;
}

template <>
std::string Pelago2FieldValue<bool>::ToString() const;
template <>
std::string Pelago2FieldValue<unsigned short>::ToString() const;
template <>
std::string Pelago2FieldValue<float>::ToString() const;

/// The text of a list: the entries' texts joined by "," without spaces; the empty list gives the empty
/// text. The value text conversion uses these for list fields too. Any thread.
std::string Pelago2FieldValuesToString(const std::vector<Pelago2FieldValue<bool>>& values);
std::string Pelago2FieldValuesToString(const std::vector<Pelago2FieldValue<unsigned short>>& values);
std::string Pelago2FieldValuesToString(const std::vector<Pelago2FieldValue<float>>& values);

}  // namespace Vyrco::Pelago
