// A program that has stopped answering: it makes a top-level window (hidden, as a background
// program's often is) and then sleeps without ever taking its messages, so that a message sent to
// every window waits on it. Prints "hung" once the window is there, so that a script can go on
// after it, and sleeps until the file UNTIL exists (or until it is killed). Exit code 1, with the
// system's error, when the window cannot be made.
// usage: typloom-hung-window UNTIL
#include <windows.h>

#include <cstdio>

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc != 2) return 2;
    HWND window = CreateWindowExW(0, L"STATIC", L"Typloom hung window", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window) {
        std::printf("not made: error %lu\n", GetLastError());
        return 1;
    }
    std::printf("hung\n");
    std::fflush(stdout);
    while (GetFileAttributesW(argv[1]) == INVALID_FILE_ATTRIBUTES) Sleep(20);
    DestroyWindow(window);
    return 0;
}
