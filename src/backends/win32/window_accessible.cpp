#include "backends/win32/window_accessible.h"

#include <cstddef>
#include <new>

#include "backends/win32/utf16.h"
#include "interfaces/texts.h"

namespace typloom::win32 {
namespace {

using interfaces::Control;
using interfaces::Role;

LONG SystemRole(Role role) {
    switch (role) {
        case Role::Button: return ROLE_SYSTEM_PUSHBUTTON;
        case Role::Link: return ROLE_SYSTEM_LINK;
        case Role::Text: return ROLE_SYSTEM_STATICTEXT;
        case Role::Picture: return ROLE_SYSTEM_GRAPHIC;
        case Role::None: break;
    }
    return ROLE_SYSTEM_CLIENT;
}

VARIANT Self() {
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// The object of a child window's client area, as a caller of get_accChild receives it: the
// control itself (a text box, an option button, a page), where the window's frame object would
// stand between.
IAccessible* WindowObject(HWND window) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&object))))
        return nullptr;
    return object;
}

// A method of the child window's own object, asked of the window itself.
template <class Call>
HRESULT Forwarded(HWND window, Call call) {
    IAccessible* object = WindowObject(window);
    if (!object) return E_FAIL;
    HRESULT hr = call(object, Self());
    object->Release();
    return hr;
}

HRESULT Text(const std::string& utf8, BSTR* out) {
    if (!out) return E_POINTER;
    *out = SysAllocString(Wide(utf8).c_str());
    return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

SurfaceAccessible* SurfaceAccessible::Make(HWND hwnd, Control surface, AccessibleSurface& owner) {
    IAccessible* system = nullptr;
    if (FAILED(CreateStdAccessibleObject(hwnd, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&system))) ||
        !system)
        return nullptr;
    SurfaceAccessible* made = new (std::nothrow) SurfaceAccessible(hwnd, surface, owner, system);
    if (!made) system->Release();
    return made;
}

HRESULT SurfaceAccessible::QueryInterface(REFIID riid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    // No IEnumVARIANT: a caller then asks for the children one by one, by their ids.
    if (riid != IID_IUnknown && riid != IID_IDispatch && riid != IID_IAccessible) return E_NOINTERFACE;
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
}

ULONG SurfaceAccessible::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG SurfaceAccessible::Release() {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

HRESULT SurfaceAccessible::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT SurfaceAccessible::ChildOf(const VARIANT& child, Control& c, HWND& window) {
    if (!owner_) return RPC_E_DISCONNECTED;
    if (child.vt != VT_I4) return E_INVALIDARG;
    if (child.lVal == CHILDID_SELF) return S_FALSE;
    const std::vector<Control> children = owner_->ChildrenOf(surface_);
    if (child.lVal < 1 || static_cast<std::size_t>(child.lVal) > children.size()) return E_INVALIDARG;
    c = children[static_cast<std::size_t>(child.lVal - 1)];
    window = owner_->WindowOf(c);
    return S_OK;
}

template <class Call>
bool SurfaceAccessible::AnsweredElsewhere(const VARIANT& child, Control& c, HRESULT& hr, Call call) {
    HWND window = nullptr;
    hr = ChildOf(child, c, window);
    if (FAILED(hr)) return true;
    if (hr == S_FALSE) {
        hr = call(system_, child);
        return true;
    }
    if (!window) return false;
    hr = Forwarded(window, call);
    return true;
}

HRESULT SurfaceAccessible::get_accParent(IDispatch** parent) {
    if (!owner_) return RPC_E_DISCONNECTED;
    return system_->get_accParent(parent);
}

HRESULT SurfaceAccessible::get_accChildCount(LONG* count) {
    if (!owner_) return RPC_E_DISCONNECTED;
    if (!count) return E_POINTER;
    *count = static_cast<LONG>(owner_->ChildrenOf(surface_).size());
    return S_OK;
}

HRESULT SurfaceAccessible::get_accChild(VARIANT child, IDispatch** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    Control c;
    HWND window = nullptr;
    HRESULT hr = ChildOf(child, c, window);
    if (hr != S_OK) return hr == S_FALSE ? E_INVALIDARG : hr;
    if (!window) return S_FALSE;  // a simple element: its parent answers for it
    *object = WindowObject(window);
    return *object ? S_OK : E_FAIL;
}

HRESULT SurfaceAccessible::get_accName(VARIANT child, BSTR* name) {
    auto ask = [&](IAccessible* o, VARIANT id) { return o->get_accName(id, name); };
    Control c;
    HRESULT hr;
    if (AnsweredElsewhere(child, c, hr, ask)) return hr;
    return Text(owner_->Describe(c).name, name);
}

HRESULT SurfaceAccessible::get_accValue(VARIANT child, BSTR* value) {
    auto ask = [&](IAccessible* o, VARIANT id) { return o->get_accValue(id, value); };
    Control c;
    HRESULT hr;
    if (AnsweredElsewhere(child, c, hr, ask)) return hr;
    if (value) *value = nullptr;
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT SurfaceAccessible::get_accDescription(VARIANT child, BSTR* description) {
    auto ask = [&](IAccessible* o, VARIANT id) { return o->get_accDescription(id, description); };
    Control c;
    HRESULT hr;
    if (AnsweredElsewhere(child, c, hr, ask)) return hr;
    if (description) *description = nullptr;
    return S_FALSE;
}

HRESULT SurfaceAccessible::get_accRole(VARIANT child, VARIANT* role) {
    auto ask = [&](IAccessible* o, VARIANT id) { return o->get_accRole(id, role); };
    Control c;
    HRESULT hr;
    if (AnsweredElsewhere(child, c, hr, ask)) return hr;
    if (!role) return E_POINTER;
    role->vt = VT_I4;
    role->lVal = SystemRole(owner_->Describe(c).role);
    return S_OK;
}

HRESULT SurfaceAccessible::get_accState(VARIANT child, VARIANT* state) {
    auto ask = [&](IAccessible* o, VARIANT id) { return o->get_accState(id, state); };
    Control c;
    HRESULT hr;
    if (AnsweredElsewhere(child, c, hr, ask)) return hr;
    if (!state) return E_POINTER;
    state->vt = VT_I4;
    state->lVal = owner_->StateOf(c);
    return S_OK;
}

HRESULT SurfaceAccessible::get_accHelp(VARIANT, BSTR* help) {
    if (help) *help = nullptr;
    return owner_ ? S_FALSE : RPC_E_DISCONNECTED;
}

HRESULT SurfaceAccessible::get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) {
    if (file) *file = nullptr;
    if (topic) *topic = 0;
    return owner_ ? S_FALSE : RPC_E_DISCONNECTED;
}

HRESULT SurfaceAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    auto ask = [&](IAccessible* o, VARIANT id) { return o->get_accKeyboardShortcut(id, shortcut); };
    Control c;
    HRESULT hr;
    if (AnsweredElsewhere(child, c, hr, ask)) return hr;
    if (shortcut) *shortcut = nullptr;
    return S_FALSE;
}

HRESULT SurfaceAccessible::get_accFocus(VARIANT* focus) {
    if (!owner_) return RPC_E_DISCONNECTED;
    if (!focus) return E_POINTER;
    Control drawn;
    if (owner_->FocusedOn(surface_, drawn)) {
        const std::vector<Control> children = owner_->ChildrenOf(surface_);
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i] != drawn) continue;
            focus->vt = VT_I4;
            focus->lVal = static_cast<LONG>(i + 1);
            return S_OK;
        }
    }
    return system_->get_accFocus(focus);
}

HRESULT SurfaceAccessible::get_accSelection(VARIANT* selection) {
    if (!owner_) return RPC_E_DISCONNECTED;
    return system_->get_accSelection(selection);
}

HRESULT SurfaceAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    auto ask = [&](IAccessible* o, VARIANT id) { return o->get_accDefaultAction(id, action); };
    Control c;
    HRESULT hr;
    if (AnsweredElsewhere(child, c, hr, ask)) return hr;
    const Role role = owner_->Describe(c).role;
    if (role != Role::Button && role != Role::Link) {
        if (action) *action = nullptr;
        return S_FALSE;
    }
    return Text(role == Role::Button ? texts::PressAction : texts::JumpAction, action);
}

HRESULT SurfaceAccessible::accSelect(LONG flags, VARIANT child) {
    auto ask = [&](IAccessible* o, VARIANT id) { return o->accSelect(flags, id); };
    Control c;
    HRESULT hr;
    if (AnsweredElsewhere(child, c, hr, ask)) return hr;
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT SurfaceAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
    auto ask = [&](IAccessible* o, VARIANT id) { return o->accLocation(left, top, width, height, id); };
    Control c;
    HRESULT hr;
    if (AnsweredElsewhere(child, c, hr, ask)) return hr;
    if (!left || !top || !width || !height) return E_POINTER;
    RECT r = owner_->RectOf(c);
    MapWindowPoints(hwnd_, nullptr, reinterpret_cast<POINT*>(&r), 2);
    *left = r.left;
    *top = r.top;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return S_OK;
}

HRESULT SurfaceAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    Control c;
    HWND window = nullptr;
    HRESULT hr = ChildOf(start, c, window);
    if (hr == S_FALSE && direction != NAVDIR_FIRSTCHILD && direction != NAVDIR_LASTCHILD)
        return system_->accNavigate(direction, start, end);
    if (FAILED(hr)) return hr;
    if (!end) return E_POINTER;
    const LONG count = static_cast<LONG>(owner_->ChildrenOf(surface_).size());
    LONG to = 0;
    switch (direction) {
        case NAVDIR_FIRSTCHILD: to = hr == S_FALSE ? 1 : 0; break;
        case NAVDIR_LASTCHILD: to = hr == S_FALSE ? count : 0; break;
        case NAVDIR_NEXT: to = start.lVal + 1; break;
        case NAVDIR_PREVIOUS: to = start.lVal - 1; break;
        default: break;
    }
    end->vt = VT_EMPTY;
    if (to < 1 || to > count) return S_FALSE;
    VARIANT id;
    id.vt = VT_I4;
    id.lVal = to;
    IDispatch* object = nullptr;
    if (get_accChild(id, &object) == S_OK && object) {
        end->vt = VT_DISPATCH;
        end->pdispVal = object;
    } else {
        *end = id;
    }
    return S_OK;
}

HRESULT SurfaceAccessible::accHitTest(LONG x, LONG y, VARIANT* child) {
    if (!owner_) return RPC_E_DISCONNECTED;
    if (!child) return E_POINTER;
    POINT at{x, y};
    ScreenToClient(hwnd_, &at);
    RECT client;
    GetClientRect(hwnd_, &client);
    if (!PtInRect(&client, at)) return system_->accHitTest(x, y, child);
    const std::vector<Control> children = owner_->ChildrenOf(surface_);
    for (std::size_t i = 0; i < children.size(); ++i) {
        HWND window = owner_->WindowOf(children[i]);
        RECT r = owner_->RectOf(children[i]);
        if (window) {
            GetWindowRect(window, &r);
            MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
        }
        if (!PtInRect(&r, at)) continue;
        VARIANT id;
        id.vt = VT_I4;
        id.lVal = static_cast<LONG>(i + 1);
        IDispatch* object = nullptr;
        if (window && get_accChild(id, &object) == S_OK && object) {
            child->vt = VT_DISPATCH;
            child->pdispVal = object;
        } else {
            *child = id;
        }
        return S_OK;
    }
    *child = Self();
    return S_OK;
}

HRESULT SurfaceAccessible::accDoDefaultAction(VARIANT child) {
    auto ask = [&](IAccessible* o, VARIANT id) { return o->accDoDefaultAction(id); };
    Control c;
    HRESULT hr;
    if (AnsweredElsewhere(child, c, hr, ask)) return hr;
    const Role role = owner_->Describe(c).role;
    if (role != Role::Button && role != Role::Link) return DISP_E_MEMBERNOTFOUND;
    owner_->Press(c);
    return S_OK;
}

}  // namespace typloom::win32
