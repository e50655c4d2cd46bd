#pragma once
#include <string>

namespace typloom::interfaces {

// Which family of Windows runs the program.
enum class PlatformFamily { Unknown, Windows95, WindowsNT };

// The system's version and its error texts.
class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    // Unknown when the system does not say, or names another family.
    virtual PlatformFamily Family() = 0;
    // The system's text for an error code, for failure descriptions.
    virtual std::string ErrorMessage(long code) = 0;
};

}  // namespace typloom::interfaces
