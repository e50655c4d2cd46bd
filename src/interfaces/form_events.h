#pragma once

namespace typloom::interfaces {

// What the toolkit raises on the main window; the window's logic handles them.
class FormEvents {
public:
    virtual ~FormEvents() = default;
    virtual void Form_Initialize() = 0;
    virtual void Form_Load() = 0;
    // Raised only by the window's close command.
    virtual void Form_Unload(bool& Cancel) = 0;
    // The pointer over the window's bare surface (not over a panel, picture or button).
    virtual void Form_MouseMove() = 0;
    virtual void cmdNext_Click() = 0;
    virtual void cmdClose_Click() = 0;
    virtual void cmdCancel_Click() = 0;
    virtual void cmdNext_MouseMove() = 0;
    virtual void cmdClose_MouseMove() = 0;
    virtual void cmdCancel_MouseMove() = 0;
    virtual void Image1_Click() = 0;
    virtual void Image3_Click() = 0;
};

}  // namespace typloom::interfaces
