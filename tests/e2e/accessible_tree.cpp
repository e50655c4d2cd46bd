// Prints what assistive technology finds in a window of another program, for the end-to-end tests
// of the wizard's accessible objects: the client object of the window with exactly the given
// title (AccessibleObjectFromWindow): first "area: WIDTH HEIGHT", the size of its client area as
// the object tells it, then the object and its children and theirs (AccessibleChildren), one line
// each, indented by depth: "role: name", the role as the system's text for it (GetRoleTextW), an
// element that is not shown ending in " [invisible]". The texts go out in UTF-8, straight to
// standard output. Exit code 1 when no such window exists.
#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <string>
#include <vector>

#include "utf8_output.h"

namespace {

std::string out;

void PrintOne(IAccessible* object, VARIANT id, int depth) {
    std::wstring line(static_cast<std::size_t>(2 * depth), L' ');
    VARIANT role;
    VariantInit(&role);
    wchar_t roleText[128] = L"?";
    if (SUCCEEDED(object->get_accRole(id, &role)) && role.vt == VT_I4)
        GetRoleTextW(static_cast<DWORD>(role.lVal), roleText, sizeof roleText / sizeof *roleText);
    VariantClear(&role);
    line += roleText;
    line += L": ";
    BSTR name = nullptr;
    if (SUCCEEDED(object->get_accName(id, &name)) && name) {
        for (const wchar_t* c = name; *c; ++c) line += *c == L'\n' || *c == L'\r' ? L' ' : *c;
        SysFreeString(name);
    }
    VARIANT state;
    VariantInit(&state);
    if (SUCCEEDED(object->get_accState(id, &state)) && state.vt == VT_I4 && (state.lVal & STATE_SYSTEM_INVISIBLE))
        line += L" [invisible]";
    VariantClear(&state);
    out += Utf8(line) + "\n";
}

void Walk(IAccessible* object, int depth) {
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    PrintOne(object, self, depth);
    if (depth > 8) return;
    LONG count = 0;
    if (FAILED(object->get_accChildCount(&count)) || count <= 0) return;
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    LONG got = 0;
    if (FAILED(AccessibleChildren(object, 0, count, children.data(), &got))) return;
    for (LONG i = 0; i < got; ++i) {
        VARIANT& child = children[static_cast<std::size_t>(i)];
        if (child.vt == VT_DISPATCH && child.pdispVal) {
            IAccessible* inner = nullptr;
            if (SUCCEEDED(child.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&inner)))) {
                Walk(inner, depth + 1);
                inner->Release();
            }
        } else if (child.vt == VT_I4) {
            PrintOne(object, child, depth + 1);
        }
        VariantClear(&child);
    }
}

}  // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc != 2) {
        std::fprintf(stderr, "usage: typloom-accessible-tree TITLE\n");
        return 2;
    }
    HWND window = FindWindowW(nullptr, argv[1]);
    if (!window) return 1;
    CoInitialize(nullptr);
    IAccessible* client = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&client))) ||
        !client)
        return 1;
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    LONG left = 0, top = 0, width = 0, height = 0;
    client->accLocation(&left, &top, &width, &height, self);
    out += "area: " + std::to_string(width) + " " + std::to_string(height) + "\n";
    Walk(client, 0);
    client->Release();
    WriteOut(out);
    CoUninitialize();
    return 0;
}
