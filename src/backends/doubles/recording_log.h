#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/run_log.h"

namespace typloom::doubles {

// Keeps the log's lines, without times.
class RecordingLog : public interfaces::RunLog {
public:
    std::vector<std::string> lines;
    void Line(std::string_view text) override { lines.emplace_back(text); }
    // True when a line holds the text.
    bool Has(std::string_view text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace typloom::doubles
