// Prints what a window of another program shows, for the end-to-end tests that cannot read text
// off a screenshot: the window with exactly the given title, then each of its descendants, one
// line each: "class id text", the text's line breaks written as \n. A multi-line text box adds
// "lines=N end-shown=0/1": whether its text's last character lies inside the box; a checked
// button adds " checked", a window not shown (itself or a parent hidden) " hidden", so that a
// script can wait for a page or an option; the window that has the keyboard focus ends its line
// with " [focus]".
// The texts go out in UTF-8, written straight to standard output: through the console they would
// lose what its code page lacks. The title is taken in UTF-16 from the command line, likewise.
// Exit code 1 when no such window exists.
#include <windows.h>

#include <cstdio>
#include <string>

#include "utf8_output.h"

namespace {

std::string out;

void Add(const char* format, long value) {
    char piece[64];
    std::snprintf(piece, sizeof piece, format, value);
    out += piece;
}

std::string TextOf(HWND h) {
    wchar_t text[8192] = {};
    DWORD_PTR length = 0;
    // WM_GETTEXT reaches a text box's own text, which GetWindowText does not in another process.
    SendMessageTimeoutW(h, WM_GETTEXT, sizeof text / sizeof *text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                        2000, &length);
    std::wstring shown;
    for (const wchar_t* c = text; *c; ++c) {
        if (*c == L'\r') continue;
        if (*c == L'\n') shown += L"\\n";
        else shown += *c;
    }
    return Utf8(shown);
}

// The top of a character in the box: EM_POSFROMCHAR's y, negative above the box.
int TopOf(HWND box, LRESULT index) {
    return static_cast<short>(HIWORD(SendMessageW(box, EM_POSFROMCHAR, static_cast<WPARAM>(index), 0)));
}

void AddBoxState(HWND box) {
    LRESULT lines = SendMessageW(box, EM_GETLINECOUNT, 0, 0);
    int length = static_cast<int>(SendMessageW(box, WM_GETTEXTLENGTH, 0, 0));
    int endShown = 1;
    if (lines > 1 && length > 0) {
        int lineHeight = TopOf(box, SendMessageW(box, EM_LINEINDEX, 1, 0)) - TopOf(box, SendMessageW(box, EM_LINEINDEX, 0, 0));
        int last = TopOf(box, length - 1);
        RECT client;
        GetClientRect(box, &client);
        endShown = last >= 0 && last + lineHeight <= client.bottom;
    }
    Add(" lines=%ld", static_cast<long>(lines));
    Add(" end-shown=%ld", endShown);
}

HWND focus = nullptr;

void Print(HWND h) {
    wchar_t kind[64] = {};
    GetClassNameW(h, kind, sizeof kind / sizeof *kind);
    out += Utf8(kind);
    Add(" %ld ", GetDlgCtrlID(h));
    out += TextOf(h);
    if (lstrcmpiW(kind, L"EDIT") == 0 && (GetWindowLongW(h, GWL_STYLE) & ES_MULTILINE)) AddBoxState(h);
    if (lstrcmpiW(kind, L"BUTTON") == 0 && SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED) out += " checked";
    if (!IsWindowVisible(h)) out += " hidden";
    out += h == focus ? " [focus]\n" : "\n";
}

BOOL CALLBACK PrintChild(HWND h, LPARAM) {
    Print(h);
    return TRUE;
}

}  // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc != 2) {
        std::fprintf(stderr, "usage: typloom-window-text TITLE\n");
        return 2;
    }
    HWND window = FindWindowW(nullptr, argv[1]);
    if (!window) return 1;
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread)) focus = thread.hwndFocus;
    Print(window);
    EnumChildWindows(window, PrintChild, 0);
    WriteOut(out);
    return 0;
}
