#include <gtest/gtest.h>

#include <functional>
#include <new>

#include "interfaces/failure.h"

namespace typloom {
namespace {

// A worker's failure reaches the calling thread as it was thrown; running out of memory as
// the step's own failure when it is noted, and as itself when it is thrown again.
TEST(KeptFailure, KeepsWhatTheStepThrewForTheCaller) {
    struct Case {
        const char* what;
        std::function<void()> step;
        long number;  // 0: no failure
    } cases[] = {
        {"nothing thrown", [] {}, 0},
        {"a failure", [] { throw Failure(32, "in use"); }, 32},
        {"out of memory", [] { throw std::bad_alloc(); }, failure::OutOfMemory},
    };
    for (const Case& c : cases) {
        KeptFailure kept;
        kept.Run(c.step);
        EXPECT_EQ(kept.Failed(), c.number != 0) << c.what;
        if (c.number == 0) {
            EXPECT_NO_THROW(kept.Rethrow()) << c.what;
            continue;
        }
        EXPECT_EQ(kept.Get().number, c.number) << c.what;
        if (c.number == failure::OutOfMemory) {
            EXPECT_THROW(kept.Rethrow(), std::bad_alloc) << c.what;
        } else {
            EXPECT_EQ(kept.Get().description, "in use") << c.what;
            EXPECT_THROW(kept.Rethrow(), Failure) << c.what;
        }
    }
}

}  // namespace
}  // namespace typloom
