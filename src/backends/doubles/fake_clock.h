#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "backends/doubles/fake_fonts.h"
#include "backends/doubles/fake_process.h"
#include "interfaces/process.h"
#include "interfaces/system_info.h"

namespace typloom::doubles {

// The system's clock that moves only when it is advanced, from 09:00:00.000 of the system
// double's day; it stays within that day.
class FakeClock : public FakeSystemInfo {
public:
    FakeClock() { now = {2026, 12, 31, 9, 0, 0, 0}; }
    void Advance(std::int64_t ms) {
        const std::int64_t of = interfaces::MillisecondOfDay(now) + ms;
        now.millisecond = static_cast<int>(of % 1000);
        now.second = static_cast<int>(of / 1000 % 60);
        now.minute = static_cast<int>(of / 60000 % 60);
        now.hour = static_cast<int>(of / 3600000);
    }
};

// The workers' call as time on the clock: the items begin one after another, each taking
// `itemMs(item)` of the clock's time once begun, and the caller is told every 50 ms of it, as
// the system's workers tell it, and at no other time.
class TimedProcess : public FakeProcess {
public:
    static constexpr std::int64_t WaitingEveryMs = 50;
    explicit TimedProcess(FakeClock& clock) : clock_(clock) {}
    std::function<std::int64_t(std::size_t item)> itemMs = [](std::size_t) { return std::int64_t{0}; };

    void ForEachAtOnce(std::size_t count, const std::function<void(std::size_t, unsigned)>& task,
                       const std::function<void(std::size_t)>& waiting) override {
        std::int64_t sinceTold = 0;
        for (std::size_t item = 0; item < count; ++item) {
            task(item, static_cast<unsigned>(item % interfaces::WorkersAtOnce));
            for (std::int64_t left = itemMs(item); left > 0;) {
                const std::int64_t step = std::min(left, WaitingEveryMs - sinceTold);
                clock_.Advance(step);
                left -= step;
                sinceTold += step;
                if (sinceTold == WaitingEveryMs) {
                    sinceTold = 0;
                    waiting(item);  // the item under way is not done yet
                }
            }
        }
    }

private:
    FakeClock& clock_;
};

}  // namespace typloom::doubles
