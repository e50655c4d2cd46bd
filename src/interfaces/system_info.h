#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace typloom::interfaces {

// Which family of Windows runs the program.
enum class PlatformFamily { Unknown, Windows95, WindowsNT };

// The local date and time, as the system's clock gives them.
struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
};

// The time's milliseconds since midnight.
inline std::int64_t MillisecondOfDay(const LocalTime& t) {
    return ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

// The system's version and its error texts.
class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    // Unknown when the system does not say, or names another family.
    virtual PlatformFamily Family() = 0;
    // The system's text for an error code, for failure descriptions.
    virtual std::string ErrorMessage(long code) = 0;
    virtual LocalTime Now() = 0;
    // Whether the process runs with its administrator rights in force (an elevated token); none
    // when the system has no such notion (before Windows Vista).
    virtual std::optional<bool> Elevated() = 0;
    // The system's build number as the system itself reports it (17763 for Windows 10 version
    // 1809); 0 when it does not say.
    virtual std::uint32_t Build() = 0;
};

}  // namespace typloom::interfaces
