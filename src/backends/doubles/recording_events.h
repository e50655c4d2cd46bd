#pragma once
#include <string>
#include <vector>

#include "interfaces/form_events.h"

namespace typloom::doubles {

// Records the name of every handler the window raises, in order.
struct RecordingEvents : interfaces::FormEvents {
    std::vector<std::string> calls;
    bool cancelWith = false;  // what Form_Unload leaves in Cancel

    void Form_Initialize() override { calls.push_back("Form_Initialize"); }
    void Form_Load() override { calls.push_back("Form_Load"); }
    void Form_Unload(bool& Cancel) override {
        calls.push_back("Form_Unload");
        Cancel = cancelWith;
    }
    void Form_MouseMove() override { calls.push_back("Form_MouseMove"); }
    void cmdNext_Click() override { calls.push_back("cmdNext_Click"); }
    void cmdClose_Click() override { calls.push_back("cmdClose_Click"); }
    void cmdCancel_Click() override { calls.push_back("cmdCancel_Click"); }
    void cmdNext_MouseMove() override { calls.push_back("cmdNext_MouseMove"); }
    void cmdClose_MouseMove() override { calls.push_back("cmdClose_MouseMove"); }
    void cmdCancel_MouseMove() override { calls.push_back("cmdCancel_MouseMove"); }
    void Image1_Click() override { calls.push_back("Image1_Click"); }
    void Image3_Click() override { calls.push_back("Image3_Click"); }
};

}  // namespace typloom::doubles
