#pragma once

#include <cstdint>
#include <string>

namespace Vyrco {

/// A calendar time: seconds since 1970-01-01 00:00:00 UTC in one 64-bit signed integer. Zero means that no
/// time is set; a new value is zero. A plain value: copied freely, no allocation.
///
/// The text form is local time, so ToString and FromString depend on the process time zone (TZ).
/// Thread-safe on distinct values.
class vyr_time {
public:
    constexpr vyr_time() = default;
    constexpr explicit vyr_time(int64_t seconds) : seconds_(seconds) {}

    /// The seconds since 1970.
    constexpr int64_t GetSeconds() const { return seconds_; }
    constexpr void SetSeconds(int64_t seconds) { seconds_ = seconds; }

    /// Sets this value to the current calendar time and returns it.
    int64_t Now();
    /// a minus b in seconds.
    static double Difference(const vyr_time& a, const vyr_time& b);
    /// The value is 0.
    constexpr bool IsZero() const { return seconds_ == 0; }
    /// The difference between the two times is zero.
    constexpr bool operator==(const vyr_time& other) const { return seconds_ == other.seconds_; }

    /// Sets `time` to the last-modification time of the file at `path` (UTF-8) and returns true; returns
    /// false and leaves `time` unchanged when the file's status cannot be read. Throws std::range_error
    /// ("bad conversion") when `path` is not valid UTF-8.
    static bool GetFileModifiedTime(const std::string& path, vyr_time& time);

    /// The text form in local time: "yyyy/mm/dd h:mm:ss" (year at least 4 digits; month, day, minute and
    /// second 2; the hour without a leading zero), for example "2019/03/07 9:05:03". Zero gives the empty
    /// text, and so does a value that the local-time breakdown cannot represent.
    std::string ToString() const;

    /// Reads the text form into this value. The text must be 18 or 19 characters: a date of "/"-separated
    /// pieces of 4, 2 and 2 characters, one blank, a time of ":"-separated pieces of 1-2, 2 and 2
    /// characters (anything after a further separator is ignored). Each piece is read as a 32-bit number;
    /// a piece that does not start with one throws std::invalid_argument("invalid stoi argument"). The
    /// fields replace those of the local-time breakdown of the current value, daylight saving is left for
    /// the platform to determine, and the platform's local-time conversion gives the result (it
    /// normalises out-of-range fields: month 13 is January of the next year). Returns false and leaves
    /// the value unchanged when the text's shape is wrong.
    bool FromString(const std::string& text);

private:
    int64_t seconds_ = 0;
};

}  // namespace Vyrco
