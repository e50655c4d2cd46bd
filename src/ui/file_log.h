#pragma once
#include <memory>
#include <string>

#include "interfaces/file_system.h"
#include "interfaces/run_log.h"
#include "interfaces/system_info.h"

namespace typloom::ui {

// The run's log file: UTF-8, each line after the local time ("2026-12-31 09:05:07.042 "), ended
// by CR LF and written at once, so that a run cut off leaves the lines so far. Writes nothing
// until it is opened.
class FileLog : public interfaces::RunLog {
public:
    FileLog(interfaces::FileSystem& files, interfaces::SystemInfo& system) : files_(files), system_(system) {}

    // Creates or replaces the file, which others may read while the run writes it. Throws Failure,
    // naming it, when it cannot be created.
    void Open(const std::string& path);
    void Line(std::string_view text) override;

private:
    interfaces::FileSystem& files_;
    interfaces::SystemInfo& system_;
    std::unique_ptr<interfaces::WritableFile> file_;
};

// The time as a log line begins with it.
std::string LogTime(const interfaces::LocalTime& t);

}  // namespace typloom::ui
