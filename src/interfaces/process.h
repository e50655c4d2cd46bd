#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace typloom::interfaces {

// A lock that one process at a time holds across the system; released when it goes.
class HeldLock {
public:
    virtual ~HeldLock() = default;
};

// The running process and what the system tells it about where it stands.
class Process {
public:
    virtual ~Process() = default;
    // The running executable's full path.
    virtual std::string ExePath() = 0;
    // The folder of the running executable, ending in "\".
    virtual std::string ExeFolder() = 0;
    // What follows the executable's own name on the command line, unchanged.
    virtual std::string CommandTail() = 0;
    // The system's temporary folder, ending in "\"; none when the system does not give it whole.
    virtual std::optional<std::string> TempFolder() = 0;
    // Makes `folder` the process's current folder, which the system holds open: a folder that is
    // some process's current one cannot be removed. Throws Failure.
    virtual void SetCurrentFolder(const std::string& folder) = 0;
    // A number no other running process has.
    virtual std::uint32_t ProcessId() = 0;
    // Takes the system-wide lock `name`, waiting at most `waitMs` for the process that holds it:
    // none when it is still held then. A lock whose holder ended without releasing it is taken.
    // Throws Failure when the system makes no such lock.
    virtual std::unique_ptr<HeldLock> TakeLock(const std::string& name, std::uint32_t waitMs) = 0;

    // Calls `task(item, worker)` once for every item below `count`, on up to WorkersAtOnce threads
    // at once; `worker` is below WorkersAtOnce, and no two tasks of one worker number run at the
    // same time. Returns when every task has ended. Meanwhile the calling thread calls
    // `waiting(itemsDone)` at least every 50 ms. A task must not throw: it keeps its own failure.
    // What `waiting` throws comes out of the call only once no task runs any more: no item is
    // begun after it, and the tasks under way end first.
    virtual void ForEachAtOnce(std::size_t count, const std::function<void(std::size_t item, unsigned worker)>& task,
                               const std::function<void(std::size_t itemsDone)>& waiting) = 0;
};

// More threads gain nothing on the file work they share (measured under Wine).
inline constexpr unsigned WorkersAtOnce = 4;

}  // namespace typloom::interfaces
