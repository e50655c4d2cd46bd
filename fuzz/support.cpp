/*
 * Counts heap use through the sanitizer's malloc hook, which runs for the whole process but adds
 * to the shared counters only between an AllocationWatch's construction and its destruction. The
 * counters keep their values until the next watch clears them.
 */
#include "support.h"

#include <sanitizer/allocator_interface.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace typloom::fuzz {
namespace {

std::atomic<bool> watching{false};
std::atomic<std::size_t> largest{0};
std::atomic<std::size_t> total{0};

void OnMalloc(const volatile void*, std::size_t size) {
    // This runs inside malloc, so nothing here may allocate: it would call itself again.
    if (!watching.load(std::memory_order_relaxed)) return;
    total.fetch_add(size, std::memory_order_relaxed);
    std::size_t seen = largest.load(std::memory_order_relaxed);
    // A failed exchange loads the current value into seen, so the loop ends once another thread
    // has stored a size at least as large.
    while (size > seen && !largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
}

void OnFree(const volatile void*) {}

// Installed once, before the first input; libFuzzer keeps hooks of its own beside it.
const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;

}  // namespace

void Require(bool holds, const std::string& what) {
    if (holds) return;
    std::fprintf(stderr, "\n== typloom fuzz: %s\n", what.c_str());
    std::abort();
}

AllocationWatch::AllocationWatch() {
    Require(installed, "the allocation hooks could not be installed");
    largest = 0;
    total = 0;
    watching = true;
}

AllocationWatch::~AllocationWatch() { watching = false; }

std::size_t AllocationWatch::Largest() const { return largest.load(); }

std::size_t AllocationWatch::Total() const { return total.load(); }

}  // namespace typloom::fuzz
