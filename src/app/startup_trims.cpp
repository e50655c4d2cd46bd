// Replacements for parts of the mingw start-up code that the installer has no use for; each
// would otherwise bring its own code and imports. The start-up itself (arguments, constructors,
// exit) stays as it is.
#include <windows.h>

#if __GNUC__ != 12
#error "Check these replacements against the start-up code of this toolchain."
#endif

struct _exception;

extern "C" {

// Nothing is imported from a DLL as data by address, so there is nothing to patch at start-up;
// the link refuses (--disable-auto-import) any import that would need it.
void _pei386_runtime_relocator() {}

// The support of native thread-local data: GCC keeps thread-local data in its own emulation
// here, and the installer has none.
int __mingw_initltsdrot_force = 0;
int __mingw_initltsdyn_force = 0;
int __mingw_initltssuo_force = 0;
extern const PIMAGE_TLS_CALLBACK __dyn_tls_init_callback = nullptr;

// The filter for faults nothing handles turns them into C signals for the program's signal
// handlers. The installer sets none, so a fault goes on to the filter before it, or to the system.
LPTOP_LEVEL_EXCEPTION_FILTER __mingw_oldexcpt_handler = nullptr;
LONG WINAPI _gnu_exception_handler(EXCEPTION_POINTERS* fault) {
    return __mingw_oldexcpt_handler ? __mingw_oldexcpt_handler(fault) : EXCEPTION_CONTINUE_SEARCH;
}

// The report of errors in math functions (on the error stream); the installer calls none.
int _matherr(_exception*) { return 0; }
void __mingw_setusermatherr(int (*)(_exception*)) {}

}  // extern "C"
