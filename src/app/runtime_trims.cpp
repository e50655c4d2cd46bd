// Replacements for parts of the runtime that would otherwise make up much of the installer. Each
// is a plain definition of a function the runtime's libraries also define and declare, which the
// linker takes instead of the library's; none depends on how the runtime works inside, so they
// hold for any compiler. The exceptions themselves are the runtime's own: every thread keeps its
// own record of them, and running out of memory still finds room for the exception that says so.
#include <cstdlib>

// The default terminate handler demangles the type of the escaping exception (the demangler
// alone is about 50 KB).
namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx

// The runtime's own versions build exception objects around reference-counted strings, which
// pull in a second complete string implementation. Each is reached only through a fault of the
// program (a size beyond any memory, a position past a text's end, an empty function object),
// never through outside input, which the program checks first; ending at once is all that is left
// to do then. Running out of memory is not among them: operator new throws std::bad_alloc itself.
namespace std {
void __throw_bad_alloc() { abort(); }
void __throw_bad_array_new_length() { abort(); }
void __throw_length_error(const char*) { abort(); }
void __throw_logic_error(const char*) { abort(); }
void __throw_out_of_range_fmt(const char*, ...) { abort(); }
void __throw_bad_function_call() { abort(); }
}  // namespace std

// The C runtime's report of errors in math functions writes to the error stream, which the
// installer has not; it calls no math function anyway.
struct _exception;
extern "C" int _matherr(_exception*) { return 0; }
