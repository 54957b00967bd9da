#include "object_framework/values/VyrTime.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <string_view>

#include "object_framework/messages/ValueMessages.h"
#include "object_framework/reflection/TypeKey.h"
#include "object_framework/values/NumberText.h"
#include "object_framework/values/PlatformTime.h"
#include "object_framework/values/Utf8Text.h"

namespace Vyrco {

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

// Cuts the next piece of `rest` at `separator`. `required` says whether the separator must follow the
// piece (it must for every piece but the last). The last piece ends at a further separator or at the end.
bool NextPiece(std::string_view& rest, char separator, bool required, std::string_view& piece) {
    const size_t at = rest.find(separator);
    if (at == std::string_view::npos) {
        if (required) {
            return false;
        }
        piece = rest;
        rest = {};
        return true;
    }
    piece = rest.substr(0, at);
    rest = rest.substr(at + 1);
    return true;
}

}  // namespace

// Declared with the other predefined keys; defined here, where the type is complete.
const TypeKey& TypeKey::Time() noexcept {
    return TypeKeyOf<vyr_time>();
}

int64_t vyr_time::Now() {
    seconds_ = PlatformTimeNow();
    return seconds_;
}

double vyr_time::Difference(const vyr_time& a, const vyr_time& b) {
    return PlatformTimeDifference(a.seconds_, b.seconds_);
}

bool vyr_time::GetFileModifiedTime(const std::string& path, vyr_time& time) {
    if (!Utf8Text::IsValid(path)) {
        throw std::range_error(ValueMessages::kBadUtf8Conversion);
    }
    int64_t seconds = 0;
    if (!PlatformFileModifiedTime(path, seconds)) {
        return false;
    }
    time.seconds_ = seconds;
    return true;
}

std::string vyr_time::ToString() const {
    if (seconds_ == 0) {
        return {};
    }
    std::tm local{};
    if (!PlatformLocalTime(seconds_, local)) {
        return {};
    }
    // Integer conversions of snprintf do not depend on the locale.
    char buffer[64];
    const int length =
        std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d %d:%02d:%02d", local.tm_year + 1900,
                      local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return std::string(buffer, static_cast<size_t>(length));
}

bool vyr_time::FromString(const std::string& text) {
    if (text.size() != 18 && text.size() != 19) {
        return false;
    }
    const size_t blank = text.find(' ');
    if (blank == std::string::npos) {
        return false;
    }
    std::string_view date = std::string_view(text).substr(0, blank);
    std::string_view clock = std::string_view(text).substr(blank + 1);

    std::string_view year, month, day, hour, minute, second;
    if (!NextPiece(date, '/', true, year) || year.size() != 4 || !NextPiece(date, '/', true, month) ||
        month.size() != 2 || !NextPiece(date, '/', false, day) || day.size() != 2) {
        return false;
    }
    if (!NextPiece(clock, ':', true, hour) || hour.empty() || hour.size() > 2 ||
        !NextPiece(clock, ':', true, minute) || minute.size() != 2 || !NextPiece(clock, ':', false, second) ||
        second.size() != 2) {
        return false;
    }
    // Every piece is read before anything changes, so a non-numeric piece leaves the value as it was.
    const int32_t yearValue = NumberText::Stoi(year);
    const int32_t monthValue = NumberText::Stoi(month);
    const int32_t dayValue = NumberText::Stoi(day);
    const int32_t hourValue = NumberText::Stoi(hour);
    const int32_t minuteValue = NumberText::Stoi(minute);
    const int32_t secondValue = NumberText::Stoi(second);

    std::tm local{};
    PlatformLocalTime(seconds_, local);
    local.tm_year = yearValue - 1900;
    local.tm_mon = monthValue - 1;
    local.tm_mday = dayValue;
    local.tm_hour = hourValue;
    local.tm_min = minuteValue;
    local.tm_sec = secondValue;
    // The breakdown of the starting value carries that value's daylight-saving flag; kept, it would shift
    // a summer date read from a winter start (or the reverse) by an hour. Let the platform decide.
    local.tm_isdst = -1;
    seconds_ = PlatformMakeTime(local);
    return true;
}

}  // namespace Vyrco
