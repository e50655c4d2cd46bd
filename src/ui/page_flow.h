#pragma once
#include <cstdint>
#include <optional>

#include "platform/controls.h"

namespace typloom::ui {

// The wizard's page numbers, as CurrentPage holds them.
namespace page {
inline constexpr std::int16_t None = 0;
inline constexpr std::int16_t Licence = 1;
inline constexpr std::int16_t Readme = 2;
inline constexpr std::int16_t Install = 3;
inline constexpr std::int16_t Ready = 4;
}  // namespace page

// The panel that shows a page; none for 0 or an unknown number.
std::optional<platform::Control> PanelOf(std::int16_t page);

// Close leads to the same routine as Next.
enum class WizardEvent { Next, Cancel };
enum class LicenceChoice { Accept, Decline };

// What the window does for one event, in this order: hide, show, set CurrentPage,
// install (in the wizard), request a needed restart, stop at once with exit code 0.
struct PageStep {
    std::optional<platform::Control> hide{};
    std::optional<platform::Control> show{};
    std::int16_t page = page::None;
    bool install = false;
    bool needRestart = false;
    bool stop = false;

    bool operator==(const PageStep&) const = default;
};

// The page flow from the current page. The licence choice matters only on the licence
// page; Next on a page that is not one of the four changes nothing.
PageStep NextPageStep(std::int16_t currentPage, WizardEvent event, LicenceChoice choice);

}  // namespace typloom::ui
