#pragma once
#include <string>
#include <vector>

#include "interfaces/window_events.h"

namespace typloom::doubles {

// Records the name of every handler the window raises, in order.
struct RecordingEvents : interfaces::WindowEvents {
    std::vector<std::string> calls;
    bool cancelWith = false;  // what OnClose leaves in Cancel

    void OnCreate() override { calls.push_back("OnCreate"); }
    void OnLoad() override { calls.push_back("OnLoad"); }
    void OnClose(bool& Cancel) override {
        calls.push_back("OnClose");
        Cancel = cancelWith;
    }
    void OnSurfaceHovered() override { calls.push_back("OnSurfaceHovered"); }
    void OnNextClicked() override { calls.push_back("OnNextClicked"); }
    void OnCloseClicked() override { calls.push_back("OnCloseClicked"); }
    void OnCancelClicked() override { calls.push_back("OnCancelClicked"); }
    void OnNextHovered() override { calls.push_back("OnNextHovered"); }
    void OnCloseHovered() override { calls.push_back("OnCloseHovered"); }
    void OnCancelHovered() override { calls.push_back("OnCancelHovered"); }
    void OnVendorLinkClicked() override { calls.push_back("OnVendorLinkClicked"); }
    void OnMakerLinkClicked() override { calls.push_back("OnMakerLinkClicked"); }
};

}  // namespace typloom::doubles
