// Throws and catches on several threads at once, linked with the installer's own replacements of
// the runtime's exception handling: each thread must see only its own exceptions. Exits with 0
// when every check held.
#include <windows.h>

#include <cstdio>
#include <exception>

namespace {

struct Thrown {
    int value;
};

constexpr int Threads = 4;
constexpr int Rounds = 20000;
LONG wrong = 0;

DWORD WINAPI ThrowAndCatch(void* argument) {
    const int thread = static_cast<int>(reinterpret_cast<INT_PTR>(argument));
    for (int round = 0; round < Rounds; ++round) {
        const int value = thread * Rounds + round;
        try {
            throw Thrown{value};
        } catch (const Thrown& outer) {
            // While one is being handled, another thrown and caught on this thread.
            try {
                throw Thrown{-value};
            } catch (const Thrown& inner) {
                if (inner.value != -value) InterlockedIncrement(&wrong);
            }
            // Another thread's exception on its way to its handler is not this thread's.
            if (outer.value != value || std::uncaught_exceptions() != 0) InterlockedIncrement(&wrong);
        }
    }
    return 0;
}

}  // namespace

int main() {
    HANDLE threads[Threads];
    for (int n = 0; n < Threads; ++n) {
        threads[n] = CreateThread(nullptr, 0, ThrowAndCatch, reinterpret_cast<void*>(static_cast<INT_PTR>(n)), 0, nullptr);
        if (!threads[n]) return 2;
    }
    WaitForMultipleObjects(Threads, threads, TRUE, INFINITE);
    std::printf("%ld of %d checks failed\n", wrong, 2 * Threads * Rounds);
    return wrong == 0 ? 0 : 1;
}
