#pragma once
#include <vector>

#include "backends/win32/window_api.h"
#include "interfaces/controls.h"
#include "interfaces/window_input.h"

#include <oleacc.h>

namespace typloom::win32 {

// What the accessible object of a window or panel asks of the window that draws it.
class AccessibleSurface {
public:
    virtual ~AccessibleSurface() = default;
    // The surface's controls that assistive technology lists, in reading order.
    virtual std::vector<interfaces::Control> ChildrenOf(interfaces::Control surface) = 0;
    // The system window of a panel, text box or option button; null for a drawn control.
    virtual HWND WindowOf(interfaces::Control c) = 0;
    virtual interfaces::Accessible Describe(interfaces::Control drawn) = 0;
    // STATE_SYSTEM_ bits of a drawn control.
    virtual LONG StateOf(interfaces::Control drawn) = 0;
    // A drawn control's place in the surface's client area.
    virtual RECT RectOf(interfaces::Control drawn) = 0;
    // The drawn control that has the keyboard focus on `surface`, if any.
    virtual bool FocusedOn(interfaces::Control surface, interfaces::Control& drawn) = 0;
    // A click on a picture button or link.
    virtual void Press(interfaces::Control drawn) = 0;
};

// The client area of a window or panel as IAccessible: itself as the system describes it, and
// as children its controls in reading order, each system window by the system's own object and
// each drawn control by a simple element (child ids from 1) that the surface describes. Once
// disconnected (the window is gone) it answers that it is.
class SurfaceAccessible final : public IAccessible {
public:
    // With one reference, which the caller holds; null when the system's object cannot be made.
    static SurfaceAccessible* Make(HWND hwnd, interfaces::Control surface, AccessibleSurface& owner);
    void Disconnect() { owner_ = nullptr; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    SurfaceAccessible(HWND hwnd, interfaces::Control surface, AccessibleSurface& owner, IAccessible* system)
        : hwnd_(hwnd), surface_(surface), owner_(&owner), system_(system) {}
    ~SurfaceAccessible() { system_->Release(); }

    // The control a child id stands for: S_OK for a drawn one, S_FALSE for the surface itself,
    // an error for an id out of range or a disconnected object. `window` is the system window
    // of a windowed child.
    HRESULT ChildOf(const VARIANT& child, interfaces::Control& c, HWND& window);
    // True when `child`'s answer lies elsewhere, with that answer in `hr`: the surface itself is
    // answered by the system's object and a windowed child by its own, each through `call`
    // (given the object and the child id to ask it of); a bad id or a disconnected object by its
    // error. False leaves the drawn control `c` to the caller.
    template <class Call>
    bool AnsweredElsewhere(const VARIANT& child, interfaces::Control& c, HRESULT& hr, Call call);

    LONG references_ = 1;
    HWND hwnd_;
    interfaces::Control surface_;
    AccessibleSurface* owner_;
    IAccessible* system_;  // the system's object of the client area
};

}  // namespace typloom::win32
