#include <memory>

#include "interfaces/platform.h"
#include "backends/win32/win32_files.h"
#include "backends/win32/win32_fonts.h"
#include "backends/win32/win32_process.h"
#include "backends/win32/win32_registry.h"
#include "backends/win32/win32_shell.h"
#include "backends/win32/win32_system.h"
#include "backends/win32/window_main.h"
#include "backends/win32/window_toolkit.h"
#include "ui/installer_run.h"

namespace {

// An installer runs from a download folder, where a planted DLL must not stand in for the
// system's: DLLs loaded later are looked for in the system folder only. Systems without the
// call keep their search order.
void RestrictDllSearch() {
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    if (!kernel) return;
    using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
    auto restrict = reinterpret_cast<SetDefaultDllDirectoriesFn>(
        reinterpret_cast<void*>(GetProcAddress(kernel, "SetDefaultDllDirectories")));
    if (restrict) restrict(0x00000800);  // LOAD_LIBRARY_SEARCH_SYSTEM32
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    RestrictDllSearch();
    // The OLE picture loader and the shell's address handlers expect an initialised apartment.
    CoInitialize(nullptr);

    using namespace typloom;
    win32::Win32Files files;
    win32::Win32Process process;
    // The window's state is larger than a stack page.
    auto owned = std::make_unique<win32::Win32MainWindow>(instance);
    win32::Win32MainWindow& window = *owned;
    win32::Win32Toolkit toolkit(instance, window);
    win32::Win32Registry registry;
    win32::Win32Fonts fonts;
    win32::Win32SystemInfo system;
    win32::Win32Shell shell;
    interfaces::Platform platform{.files = files, .process = process, .toolkit = toolkit, .window = window,
                                .registry = registry, .fonts = fonts, .system = system, .shell = shell};

    // The run holds the package's state, larger than a stack page too.
    auto run = std::make_unique<ui::InstallerRun>(platform, TYPLOOM_VENDOR_URL, TYPLOOM_MAKER_URL);
    return run->Execute();
}
