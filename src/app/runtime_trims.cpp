// Replacements for parts of the C++ runtime that would otherwise make up much of the installer.
// Each is reached only through a fault of the program (a size beyond any memory, a position
// past a text's end, an empty function object), never through outside input, which the program
// checks first; ending at once is all that is left to do then.
#include <cstdlib>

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
