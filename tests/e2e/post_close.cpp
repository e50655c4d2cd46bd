// Posts WM_CLOSE, as the system does at log-off or another program may, to a program caught in
// the middle of something: waits up to SECONDS for a top-level window of the given class, then
// posts WM_CLOSE to every top-level window of the process that owns it, hidden ones included
// (the installer's main window is hidden while it loads its package). It looks every 10 ms, so
// that the close comes while that window is still there. Prints "waiting" once it looks, so that
// a script can start the program after it, then "posted CLASS TITLE" per window, with the title
// the window had then. Exit code 1 when no window of the class came.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

DWORD ProcessOf(HWND h) {
    DWORD process = 0;
    GetWindowThreadProcessId(h, &process);
    return process;
}

bool HasClass(HWND h, const char* windowClass) {
    char kind[64] = {};
    GetClassNameA(h, kind, sizeof kind);
    return lstrcmpiA(kind, windowClass) == 0;
}

struct Search {
    const char* windowClass;
    DWORD process = 0;
};

BOOL CALLBACK FindOwner(HWND h, LPARAM search) {
    auto* s = reinterpret_cast<Search*>(search);
    if (!HasClass(h, s->windowClass)) return TRUE;
    s->process = ProcessOf(h);
    return FALSE;
}

struct Windows {
    DWORD process;
    std::vector<HWND> found;
};

BOOL CALLBACK Collect(HWND h, LPARAM windows) {
    auto* w = reinterpret_cast<Windows*>(windows);
    // The input method's window, which the system gives every process, is not the program's.
    if (ProcessOf(h) == w->process && !HasClass(h, "IME")) w->found.push_back(h);
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: typloom-post-close WINDOW-CLASS [SECONDS]\n");
        return 2;
    }
    const DWORD start = GetTickCount();
    const DWORD limit = argc == 3 ? static_cast<DWORD>(std::atoi(argv[2])) * 1000 : 0;
    Search search{argv[1]};
    std::printf("waiting\n");
    std::fflush(stdout);
    for (;;) {
        EnumWindows(FindOwner, reinterpret_cast<LPARAM>(&search));
        if (search.process != 0) break;
        if (GetTickCount() - start >= limit) return 1;
        Sleep(10);
    }
    Windows windows{search.process, {}};
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
    // Every title first: a window may go as soon as the first close arrives.
    std::vector<std::pair<HWND, std::string>> named;
    for (HWND h : windows.found) {
        char kind[64] = {};
        char title[256] = {};
        GetClassNameA(h, kind, sizeof kind);
        GetWindowTextA(h, title, sizeof title);
        named.emplace_back(h, std::string(kind) + " " + title);
    }
    for (const auto& [h, name] : named)
        if (PostMessageW(h, WM_CLOSE, 0, 0)) std::printf("posted %s\n", name.c_str());
    return 0;
}
