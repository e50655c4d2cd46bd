// Prints what a window of another program shows, for the end-to-end tests that cannot read text
// off a screenshot: the window with exactly the given title, then each of its descendants, one
// line each: "class id text", the text's line breaks written as \n. A multi-line text box adds
// "lines=N end-shown=0/1": whether its text's last character lies inside the box; a checked
// button adds " checked", a window not shown (itself or a parent hidden) " hidden", so that a
// script can wait for a page or an option; the window that has the keyboard focus ends its line
// with " [focus]".
// Exit code 1 when no such window exists.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string TextOf(HWND h) {
    char text[4096] = {};
    DWORD_PTR length = 0;
    // WM_GETTEXT reaches a text box's own text, which GetWindowText does not in another process.
    SendMessageTimeoutA(h, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, &length);
    std::string shown;
    for (const char* c = text; *c; ++c) {
        if (*c == '\r') continue;
        shown += *c == '\n' ? std::string("\\n") : std::string(1, *c);
    }
    return shown;
}

// The top of a character in the box: EM_POSFROMCHAR's y, negative above the box.
int TopOf(HWND box, LRESULT index) {
    return static_cast<short>(HIWORD(SendMessageA(box, EM_POSFROMCHAR, static_cast<WPARAM>(index), 0)));
}

void PrintBoxState(HWND box) {
    LRESULT lines = SendMessageA(box, EM_GETLINECOUNT, 0, 0);
    int length = static_cast<int>(SendMessageA(box, WM_GETTEXTLENGTH, 0, 0));
    int endShown = 1;
    if (lines > 1 && length > 0) {
        int lineHeight = TopOf(box, SendMessageA(box, EM_LINEINDEX, 1, 0)) - TopOf(box, SendMessageA(box, EM_LINEINDEX, 0, 0));
        int last = TopOf(box, length - 1);
        RECT client;
        GetClientRect(box, &client);
        endShown = last >= 0 && last + lineHeight <= client.bottom;
    }
    std::printf(" lines=%ld end-shown=%d", static_cast<long>(lines), endShown);
}

HWND focus = nullptr;

void Print(HWND h) {
    char kind[64] = {};
    GetClassNameA(h, kind, sizeof kind);
    std::printf("%s %d %s", kind, GetDlgCtrlID(h), TextOf(h).c_str());
    if (lstrcmpiA(kind, "EDIT") == 0 && (GetWindowLongA(h, GWL_STYLE) & ES_MULTILINE)) PrintBoxState(h);
    if (lstrcmpiA(kind, "BUTTON") == 0 && SendMessageA(h, BM_GETCHECK, 0, 0) == BST_CHECKED) std::printf(" checked");
    if (!IsWindowVisible(h)) std::printf(" hidden");
    std::printf("%s\n", h == focus ? " [focus]" : "");
}

BOOL CALLBACK PrintChild(HWND h, LPARAM) {
    Print(h);
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: typloom-window-text TITLE\n");
        return 2;
    }
    HWND window = FindWindowA(nullptr, argv[1]);
    if (!window) return 1;
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread)) focus = thread.hwndFocus;
    Print(window);
    EnumChildWindows(window, PrintChild, 0);
    return 0;
}
