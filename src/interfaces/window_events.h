#pragma once

namespace typloom::interfaces {

// What the toolkit raises on the wizard window; the wizard handles them.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    virtual void OnCreate() = 0;
    virtual void OnLoad() = 0;
    // Raised only by the window's close command.
    virtual void OnClose(bool& Cancel) = 0;
    // The pointer over the window's bare surface (not over a panel, picture or button).
    virtual void OnSurfaceHovered() = 0;
    virtual void OnNextClicked() = 0;
    virtual void OnCloseClicked() = 0;
    virtual void OnCancelClicked() = 0;
    virtual void OnNextHovered() = 0;
    virtual void OnCloseHovered() = 0;
    virtual void OnCancelHovered() = 0;
    virtual void OnVendorLinkClicked() = 0;
    virtual void OnMakerLinkClicked() = 0;
};

}  // namespace typloom::interfaces
