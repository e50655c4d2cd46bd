// Holds a file open as a program that uses it does: read access, others may read it but neither
// write nor delete it, so that a copy onto it fails as "in use". Prints "holding" once it holds
// the file, so that a script can go on after it, and keeps it until the file UNTIL exists (or
// until it is killed). Exit code 1, with the system's error, when the file cannot be opened.
// usage: typloom-hold-file FILE UNTIL
#include <windows.h>

#include <cstdio>

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc != 3) return 2;
    HANDLE held = CreateFileW(argv[1], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (held == INVALID_HANDLE_VALUE) {
        std::printf("not opened: error %lu\n", GetLastError());
        return 1;
    }
    std::printf("holding\n");
    std::fflush(stdout);
    // Nothing to wait on but the file's appearance: a script cannot signal a Windows event.
    while (GetFileAttributesW(argv[2]) == INVALID_FILE_ATTRIBUTES) Sleep(20);
    CloseHandle(held);
    std::printf("released\n");
    return 0;
}
