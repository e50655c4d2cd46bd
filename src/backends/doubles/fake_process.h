/*
 * Answers questions about the process from fields that can be set beforehand, and keeps what it
 * was asked for later checks. Locks are counted rather than taken from the system, and work meant
 * for several workers runs on the calling thread, so its order is the same on each run.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "interfaces/process.h"

namespace typloom::doubles {

class FakeProcess : public interfaces::Process {
public:
    std::string exeFolder = "C:\\Program\\";
    std::string exeName = "setup.exe";
    std::string commandTail;
    std::optional<std::string> tempFolder = "C:\\Temp\\";
    int tempFolderCalls = 0;
    std::uint32_t processId = 0x1234;

    std::string ExePath() override { return exeFolder + exeName; }
    std::string ExeFolder() override { return exeFolder; }
    std::string CommandTail() override { return commandTail; }
    std::optional<std::string> TempFolder() override {
        ++tempFolderCalls;
        return tempFolder;
    }
    std::uint32_t ProcessId() override { return processId; }
    std::vector<std::string> currentFolders;  // each SetCurrentFolder, in order
    void SetCurrentFolder(const std::string& folder) override { currentFolders.push_back(folder); }
    // The locks asked for, with their waits; the first `busyFor` requests find the lock held.
    std::vector<std::pair<std::string, std::uint32_t>> lockRequests;
    int busyFor = 0;
    int locksHeld = 0;
    // The wait is only recorded and never spent. With `busyFor` 2, two requests return null at
    // once and the third gets a lock, even if others are still held.
    std::unique_ptr<interfaces::HeldLock> TakeLock(const std::string& name, std::uint32_t waitMs) override {
        lockRequests.emplace_back(name, waitMs);
        if (busyFor > 0) {
            --busyFor;
            return nullptr;
        }
        // Counts itself in `locksHeld` for as long as it lives. It refers to the process's own
        // counter, so it must be destroyed before the FakeProcess.
        struct Held : interfaces::HeldLock {
            explicit Held(int& count) : count_(count) { ++count_; }
            ~Held() override { --count_; }
            int& count_;
        };
        return std::make_unique<Held>(locksHeld);
    }
    // The items one after another on the calling thread, from the last when `lastFirst`.
    bool lastFirst = false;
    void ForEachAtOnce(std::size_t count, const std::function<void(std::size_t, unsigned)>& task,
                       const std::function<void(std::size_t)>& waiting) override {
        for (std::size_t done = 0; done < count; ++done) {
            // The worker number follows the order of running, not the item: for three items with
            // `lastFirst`, item 2 runs first, as worker 0. `waiting` then hears 1, the number of
            // items done.
            task(lastFirst ? count - 1 - done : done, static_cast<unsigned>(done % interfaces::WorkersAtOnce));
            waiting(done + 1);
        }
    }
};

}  // namespace typloom::doubles
