#pragma once
#include <exception>
#include <new>
#include <optional>
#include <string>

#include "interfaces/texts.h"

namespace typloom {

// The one failure type: a number and a text a person can act on.
// Our own numbers are listed below; any other number is the system's error code. A few system
// codes share our range: the description says which it is.
class Failure : public std::exception {
public:
    Failure(long number, std::string description)
        : number(number), description(std::move(description)) {}
    const char* what() const noexcept override { return description.c_str(); }

    long number;
    std::string description;
};

// Our own failure numbers.
namespace failure {
inline constexpr long DamagedPackage = 100;
inline constexpr long BadDescriptor = 101;
inline constexpr long FaceNameUnreadable = 110;
inline constexpr long ProbeFileDamaged = 111;
inline constexpr long ProbeNotMade = 112;
inline constexpr long FontTablesUnreadable = 113;
inline constexpr long SharedValueName = 114;  // two packaged fonts of one registry value name
inline constexpr long RegistryWrite = 120;
inline constexpr long FontNotAdded = 121;
inline constexpr long RegistryValueDamaged = 122;
inline constexpr long FileAccess = 130;
inline constexpr long OutOfMemory = 8;  // the system's ERROR_NOT_ENOUGH_MEMORY
}  // namespace failure

// Runs one step of a skip-and-continue routine: a failure, or running out of memory, skips the
// step and nothing more.
template <class Step>
void Try(Step&& step) {
    try {
        step();
    } catch (const Failure&) {
    } catch (const std::bad_alloc&) {
    }
}

// Running out of memory, as the failure of the step that ran out.
inline Failure OutOfMemory() {
    return Failure(failure::OutOfMemory, texts::NotEnoughMemory);
}

// What a step on a worker thread threw, kept for the calling thread: moved, so that keeping it
// allocates nothing.
class KeptFailure {
public:
    // Runs the step, keeping its failure, or its running out of memory.
    template <class Step>
    void Run(Step&& step) {
        try {
            step();
        } catch (Failure& f) {
            failure_.emplace(std::move(f));
        } catch (const std::bad_alloc&) {
            outOfMemory_ = true;
        }
    }
    bool Failed() const { return failure_ || outOfMemory_; }
    // The step's failure, running out of memory as that of the step; only when Failed().
    Failure Get() const { return outOfMemory_ ? OutOfMemory() : *failure_; }
    // Throws again what the step threw, if anything.
    void Rethrow() const {
        if (outOfMemory_) throw std::bad_alloc();
        if (failure_) throw *failure_;
    }

private:
    std::optional<Failure> failure_;
    bool outOfMemory_ = false;
};

}  // namespace typloom
