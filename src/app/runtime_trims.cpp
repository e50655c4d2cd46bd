// Replacements for parts of the C++ runtime that would otherwise make up much of the installer.
// Each is reached only through a fault of the program (a size beyond any memory, a position
// past a text's end, an empty function object), never through outside input, which the program
// checks first; ending at once is all that is left to do then.
#include <windows.h>

#include <cstdlib>
#include <cstring>

// The default terminate handler demangles the type of the escaping exception (the demangler
// alone is about 50 KB).
namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx

// The runtime's own versions build exception objects around reference-counted strings, which
// pull in a second complete string implementation.
namespace std {
void __throw_bad_alloc() { abort(); }
void __throw_bad_array_new_length() { abort(); }
void __throw_length_error(const char*) { abort(); }
void __throw_logic_error(const char*) { abort(); }
void __throw_out_of_range_fmt(const char*, ...) { abort(); }
void __throw_bad_function_call() { abort(); }
}  // namespace std

// The runtime keeps an emergency reserve for exception objects behind a lock, and finds the
// exceptions being handled through its own thread-local storage: together over 5 KB. A failed
// allocation ends the installer at once anyway (see above); the record of the exceptions in
// handling is kept per thread here, in a slot of the system's thread-local storage.
#if __GNUC__ != 12
#error "Check the exception header size and the per-thread exception record of this compiler."
#endif
namespace {
// The runtime's own header before each exception object takes 96 bytes with this compiler; it
// is zeroed here as the runtime does. A larger reserve does no harm and keeps the alignment.
constexpr std::size_t ExceptionHeader = 128;

// What the runtime records of the exceptions being handled on one thread.
struct ExceptionsInHandling {
    void* caughtExceptions = nullptr;
    unsigned int uncaughtExceptions = 0;
};

// Taken by the start-up's constructors, before any thread but the first runs; until then there
// is only the first thread's record. A worker thread's record is made at its first exception and
// outlives it: a few bytes a worker.
DWORD handlingSlot = TLS_OUT_OF_INDEXES;
DWORD firstThreadId = 0;
ExceptionsInHandling firstThread;
[[gnu::constructor]] void TakeHandlingSlot() {
    firstThreadId = GetCurrentThreadId();
    handlingSlot = TlsAlloc();
}

ExceptionsInHandling* Handling() noexcept {
    if (handlingSlot == TLS_OUT_OF_INDEXES) {
        // A system without a free slot: another thread's exception cannot be told apart.
        if (firstThreadId != 0 && GetCurrentThreadId() != firstThreadId) std::abort();
        return &firstThread;
    }
    auto* record = static_cast<ExceptionsInHandling*>(TlsGetValue(handlingSlot));
    if (record) return record;
    record = static_cast<ExceptionsInHandling*>(std::calloc(1, sizeof(ExceptionsInHandling)));
    if (!record || !TlsSetValue(handlingSlot, record)) std::abort();
    return record;
}
}  // namespace

extern "C" {
void* __cxa_allocate_exception(std::size_t size) noexcept {
    void* block = std::malloc(ExceptionHeader + size);
    if (!block) std::abort();
    std::memset(block, 0, ExceptionHeader);
    return static_cast<char*>(block) + ExceptionHeader;
}
void __cxa_free_exception(void* object) noexcept { std::free(static_cast<char*>(object) - ExceptionHeader); }
void* __cxa_get_globals() noexcept { return Handling(); }
void* __cxa_get_globals_fast() noexcept { return Handling(); }
}
