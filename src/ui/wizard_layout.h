#pragma once
#include <cstdint>
#include <span>

#include "interfaces/window_layout.h"

// The installer's two windows as data: the wizard window and the notice window, every control
// with its place, colours, font, text and initial state, in stacking order. The windows are made
// from this table, and the tests read it.
namespace typloom::ui {

// The colour of the texts, and of a failure's report on the install page.
inline constexpr std::uint32_t Red = 0xFF0000;

inline constexpr interfaces::FontRecord ArialSmall{"Arial", 825, 700};
inline constexpr interfaces::FontRecord ArialMedium{"Arial", 1125, 700};
inline constexpr interfaces::FontRecord NarrowLarge{"Arial Narrow", 1575, 700};

// The table, as the windows read it.
const interfaces::WindowLayout& WizardLayout();

// All controls of all windows, grouped by parent, front to back within each parent.
std::span<const interfaces::ControlRecord> Controls();
// The record of any control but the two windows.
const interfaces::ControlRecord& Record(interfaces::Control control);
// The wizard window's or the notice window's record.
const interfaces::WindowRecord& Window(interfaces::Control window);

}  // namespace typloom::ui
