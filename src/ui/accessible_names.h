#pragma once
#include <string>
#include <vector>

#include "interfaces/window_input.h"
#include "interfaces/window_layout.h"

// What a screen reader is told of the wizard's drawn controls, and the order it reads a
// window's or page's controls in.
namespace typloom::ui {

// The picture buttons by the word they show, the links by where they lead, a label by its text
// (access-key marks left out), a stage's indicator by its caption and whether the stage is done
// (the tick), failed (the cross) or still to come; the banner, the side strip, the hidden source
// pictures and the stages' captions (held in the indicators' names) are not told of.
interfaces::Accessible Describe(interfaces::Control drawn, const std::string& text, interfaces::Control picture);

// The shown controls of `surface` that are told of, drawn or system windows: by rows from the top,
// a row being controls level with each other, each row from the left.
std::vector<interfaces::Control> ReadingOrder(const interfaces::LiveControls& live, interfaces::Control surface);

}  // namespace typloom::ui
