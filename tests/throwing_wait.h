#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>
#include <vector>

#include "interfaces/failure.h"
#include "interfaces/process.h"

namespace typloom::test {

// The workers' call with a waiting caller that fails (a window's handler, say) while tasks are
// under way: each task sleeps, then notes when it ended. The failure comes out, and by then
// every task begun has ended and the rest were never begun.
inline void ExpectNoTaskOutlivesAFailedWait(interfaces::Process& process) {
    using Clock = std::chrono::steady_clock;
    constexpr std::size_t Count = 200;  // a second's work on four workers: far more than the wait lets run
    std::vector<std::atomic<bool>> begun(Count);
    std::vector<std::atomic<Clock::rep>> endedAt(Count);  // 0: not ended
    int waits = 0;
    Clock::rep caughtAt = 0;
    try {
        process.ForEachAtOnce(
            Count,
            [&](std::size_t item, unsigned) {
                begun[item] = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                endedAt[item] = Clock::now().time_since_epoch().count();
            },
            [&](std::size_t) {
                if (++waits == 2) throw Failure(7, "The window broke.");
            });
        ADD_FAILURE() << "the waiting caller's failure did not come out";
    } catch (const Failure& f) {
        caughtAt = Clock::now().time_since_epoch().count();
        EXPECT_EQ(f.description, "The window broke.");
    }
    // Long enough for a task left running to end and be seen.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::size_t begunCount = 0;
    for (std::size_t i = 0; i < Count; ++i) {
        if (!begun[i]) continue;
        ++begunCount;
        EXPECT_NE(endedAt[i].load(), 0) << "item " << i;
        EXPECT_LE(endedAt[i].load(), caughtAt) << "item " << i << " ended after the failure came out";
    }
    EXPECT_GT(begunCount, 0u);
    EXPECT_LT(begunCount, Count) << "the items after the failure were begun all the same";
}

}  // namespace typloom::test
