#include <gtest/gtest.h>

#include <functional>
#include <iterator>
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

// Ours read apart from the system's codes, which keep the decimal form Windows gives them.
TEST(FailureNumbers, OursInHexadecimalTheSystemsInDecimal) {
    struct Case {
        long number;
        const char* shown;
    } cases[] = {
        {failure::DamagedPackage, "0x20000100"}, {failure::ProbeNotMade, "0x20000112"},
        {failure::FileAccess, "0x20000130"},     {failure::OutOfMemory, "8"},
        {112, "112"},                            {0x1FFFFFFF, "536870911"},
        {-2147024891, "-2147024891"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText(c.number), c.shown) << c.number;
}

TEST(FailureNumbers, OursAreApartFromEachOtherAndFromEverySystemCode) {
    const long ours[] = {failure::DamagedPackage,       failure::BadDescriptor,  failure::FaceNameUnreadable,
                         failure::ProbeFileDamaged,     failure::ProbeNotMade,   failure::FontTablesUnreadable,
                         failure::SharedValueName,      failure::RegistryWrite,  failure::FontNotAdded,
                         failure::RegistryValueDamaged, failure::FileAccess};
    for (std::size_t i = 0; i < std::size(ours); ++i) {
        EXPECT_NE(ours[i] & 0x20000000, 0) << ours[i];  // the bit no system error code has
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(ours[i], ours[j]);
    }
}

}  // namespace
}  // namespace typloom
