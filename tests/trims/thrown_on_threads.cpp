// Exceptions through the runtime the installer ships with (this program is built as the installer
// is), on several threads at once as the installer's workers throw theirs: each thread sees only
// its own exceptions, nested and thrown again; what a worker kept is thrown again on the calling
// thread; running out of memory is thrown and caught, also when nothing at all is left to
// allocate. Exits with 0 when every check held. It uses no part of the runtime that the installer
// does not (std::exception_ptr, say): one could bring in other pieces of the exception support.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

#include "interfaces/failure.h"

namespace {

using typloom::Failure;
using typloom::KeptFailure;

constexpr int Threads = 4;
constexpr int Rounds = 2000;
LONG checks = 0;
LONG wrong = 0;

void Check(bool held) {
    InterlockedIncrement(&checks);
    if (!held) InterlockedIncrement(&wrong);
}

// Counts, as it is destroyed, the exceptions on their way to a handler on this thread.
struct SeesUnwinding {
    int expected;
    ~SeesUnwinding() { Check(std::uncaught_exceptions() == expected); }
};

// More than a 32-bit process can hold: operator new throws std::bad_alloc.
void AllocateTooMuch() {
    volatile std::size_t size = static_cast<std::size_t>(-1) / 2;
    void* volatile block = ::operator new(size);
    ::operator delete(block);
}

void Round(int value) {
    try {
        SeesUnwinding unwinding{1};
        throw Failure(value, "thrown on a worker");
    } catch (Failure& outer) {
        Check(std::uncaught_exceptions() == 0);
        // Another thrown and caught while this one is handled, then this one thrown again.
        try {
            try {
                throw Failure(-value, "thrown while one is handled");
            } catch (const Failure& inner) {
                Check(inner.number == -value);
            }
            Check(outer.number == value);
            throw;
        } catch (const Failure& again) {
            Check(&again == &outer && again.number == value);
        }
    }
    if (value % 64 == 0) {
        bool caught = false;
        try {
            AllocateTooMuch();
        } catch (const std::bad_alloc&) {
            caught = true;
        }
        Check(caught);
    }
}

struct Worker {
    int number = 0;
    HANDLE start = nullptr;
    KeptFailure kept;
    KeptFailure keptOutOfMemory;
};

DWORD WINAPI Work(void* argument) {
    Worker& worker = *static_cast<Worker*>(argument);
    WaitForSingleObject(worker.start, INFINITE);
    for (int round = 0; round < Rounds; ++round) Round(worker.number * Rounds + round);
    worker.kept.Run([&] { throw Failure(worker.number, "kept on a worker"); });
    worker.keptOutOfMemory.Run(AllocateTooMuch);
    return 0;
}

// What a worker kept, thrown again on this thread.
void RethrowKept(const Worker& worker) {
    try {
        worker.kept.Rethrow();
        Check(false);
    } catch (const Failure& f) {
        Check(f.number == worker.number && f.description == "kept on a worker");
    }
    bool caught = false;
    try {
        worker.keptOutOfMemory.Rethrow();
    } catch (const std::bad_alloc&) {
        caught = true;
    }
    Check(caught);
}

// Takes every block the heap still gives, largest first, chained through their first bytes. The
// small sizes are taken one by one: the heap keeps small blocks apart by size.
void* TakeEverything() {
    void* blocks = nullptr;
    constexpr std::size_t Small = 4096;
    for (std::size_t size = std::size_t(1) << 30; size >= sizeof(void*);
         size = size > Small ? size / 2 : size - sizeof(void*)) {
        while (void* block = std::malloc(size)) {
            *static_cast<void**>(block) = blocks;
            blocks = block;
        }
    }
    return blocks;
}

void GiveBack(void* blocks) {
    while (blocks) {
        void* next = *static_cast<void**>(blocks);
        std::free(blocks);
        blocks = next;
    }
}

// With nothing left to allocate, the runtime still has room for the exception that says so.
void ThrowWithNothingLeft() {
    void* blocks = TakeEverything();
    bool caught = false;
    try {
        void* volatile block = ::operator new(sizeof(void*));
        ::operator delete(block);
    } catch (const std::bad_alloc&) {
        caught = true;
    }
    GiveBack(blocks);
    Check(caught);
}

}  // namespace

int main() {
    HANDLE start = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!start) return 2;
    Worker workers[Threads];
    HANDLE threads[Threads];
    for (int n = 0; n < Threads; ++n) {
        workers[n].number = n + 1;
        workers[n].start = start;
        threads[n] = CreateThread(nullptr, 0, Work, &workers[n], 0, nullptr);
        if (!threads[n]) return 2;
    }
    // All at once.
    SetEvent(start);
    WaitForMultipleObjects(Threads, threads, TRUE, INFINITE);
    for (const Worker& worker : workers) RethrowKept(worker);
    ThrowWithNothingLeft();
    std::printf("%ld of %ld checks failed\n", wrong, checks);
    return wrong == 0 ? 0 : 1;
}
