#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What every fuzz target shares: how a broken promise ends the run, and the watch on memory.
namespace typloom::fuzz {

// Ends the run with `what` when `holds` is false: libFuzzer keeps the input as a finding.
void Require(bool holds, const std::string& what);

// The largest single allocation made while a watch is alive, and the bytes of all of them
// together (a parser that copies one part of its input many times stays within the first but not
// the second). One watch at a time.
class AllocationWatch {
public:
    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;
    std::size_t Largest() const;
    std::size_t Total() const;
};

// The most that reading `fileLength` bytes may take in one allocation: a text's lines may be
// twice its bytes (every CR gains an LF), and a growing string doubles its room once more.
inline std::size_t AllocationBound(std::size_t fileLength) { return 4 * fileLength + 64 * 1024; }

// The most that reading and writing back `fileLength` bytes may allocate in all: a few copies of
// the input, and a tree's nodes of some tens of bytes for each 8 bytes of it.
inline std::size_t TotalAllocationBound(std::size_t fileLength) { return 64 * fileLength + 1024 * 1024; }

// The input as text, for the targets that take bytes.
inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace typloom::fuzz
