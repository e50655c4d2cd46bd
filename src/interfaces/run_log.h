#pragma once
#include <string_view>

namespace typloom::interfaces {

// Where a run records what it does, one line per event, as it goes. Recording never fails the
// run: a line that cannot be written is lost.
class RunLog {
public:
    virtual ~RunLog() = default;
    virtual void Line(std::string_view text) = 0;
};

}  // namespace typloom::interfaces
