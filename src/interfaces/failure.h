#pragma once
#include <exception>
#include <new>
#include <optional>
#include <string>

#include "interfaces/texts.h"

namespace typloom {

// The one failure type: a number and a text a person can act on.
// Our own numbers are listed below; any other number is the system's error code.
class Failure : public std::exception {
public:
    Failure(long number, std::string description)
        : number(number), description(std::move(description)) {}
    const char* what() const noexcept override { return description.c_str(); }

    long number;
    std::string description;
};

// Our own failure numbers. Each has bit 29 set, which Windows leaves to applications, so that
// none is a system error code; the low digits group them in hexadecimal (1xx the package, 11x
// the fonts, 12x the registry, 13x files).
namespace failure {
inline constexpr long Own = 0x20000000;
inline constexpr long DamagedPackage = Own | 0x100;
inline constexpr long BadDescriptor = Own | 0x101;
inline constexpr long FaceNameUnreadable = Own | 0x110;
inline constexpr long ProbeFileDamaged = Own | 0x111;
inline constexpr long ProbeNotMade = Own | 0x112;
inline constexpr long FontTablesUnreadable = Own | 0x113;
inline constexpr long SharedValueName = Own | 0x114;  // two packaged fonts of one registry value name
inline constexpr long RegistryWrite = Own | 0x120;
inline constexpr long FontNotAdded = Own | 0x121;
inline constexpr long RegistryValueDamaged = Own | 0x122;
inline constexpr long FileAccess = Own | 0x130;
inline constexpr long OutOfMemory = 8;  // the system's ERROR_NOT_ENOUGH_MEMORY
}  // namespace failure

// A failure's number as the texts show it: ours in hexadecimal ("0x20000112"), the system's in
// decimal, as Windows' own messages give them ("5").
inline std::string NumberText(long number) {
    if (number < 0 || (number & failure::Own) == 0) return std::to_string(number);
    static constexpr char digits[] = "0123456789ABCDEF";
    const auto bits = static_cast<unsigned long long>(number);
    std::string text;
    for (int shift = 0; shift < 64 && (shift < 32 || (bits >> shift) != 0); shift += 4)
        text.insert(text.begin(), digits[(bits >> shift) & 15]);
    return "0x" + text;
}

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
