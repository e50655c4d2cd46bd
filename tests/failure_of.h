#pragma once
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "interfaces/failure.h"

namespace typloom::test {

// The Failure that `run` throws, or nothing.
inline std::optional<Failure> FailureOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const Failure& f) {
        return f;
    }
    return std::nullopt;
}

// The Failure that `run` must throw; a test failure, and an empty Failure, when it throws none.
inline Failure ThrownFailure(const std::function<void()>& run) {
    if (std::optional<Failure> f = FailureOf(run)) return *f;
    ADD_FAILURE() << "no failure";
    return Failure(0, "");
}

// The number of the failure that `run` throws, which must say why; 0 when it throws none.
inline long FailureNumberOf(const std::function<void()>& run) {
    const std::optional<Failure> f = FailureOf(run);
    if (!f) return 0;
    EXPECT_FALSE(f->description.empty());
    return f->number;
}

}  // namespace typloom::test
