// Replacements for parts of the C++ runtime that would otherwise make up much of the installer.
// Each is reached only through a fault of the program (a size beyond any memory, a position
// past a text's end, an empty function object), never through outside input, which the program
// checks first; ending at once is all that is left to do then.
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
// exceptions being handled through thread-local storage: together over 5 KB. The installer's
// code runs on its one thread, and a failed allocation ends it at once anyway (see above).
#if __GNUC__ != 12
#error "Check the exception header size and the per-thread exception record of this compiler."
#endif
namespace {
// The runtime's own header before each exception object takes 96 bytes with this compiler; it
// is zeroed here as the runtime does. A larger reserve does no harm and keeps the alignment.
constexpr std::size_t ExceptionHeader = 128;

// What the runtime records of the exceptions being handled.
struct ExceptionsInHandling {
    void* caughtExceptions = nullptr;
    unsigned int uncaughtExceptions = 0;
} handling;
}  // namespace

extern "C" {
void* __cxa_allocate_exception(std::size_t size) noexcept {
    void* block = std::malloc(ExceptionHeader + size);
    if (!block) std::abort();
    std::memset(block, 0, ExceptionHeader);
    return static_cast<char*>(block) + ExceptionHeader;
}
void __cxa_free_exception(void* object) noexcept { std::free(static_cast<char*>(object) - ExceptionHeader); }
void* __cxa_get_globals() noexcept { return &handling; }
void* __cxa_get_globals_fast() noexcept { return &handling; }
}
