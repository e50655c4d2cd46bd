#pragma once
#include <optional>

#include "interfaces/controls.h"

namespace typloom::ui {

// The wizard's pages; None before the first page is chosen.
enum class Page { None, Licence, Readme, Install, Ready };

// The panel that shows a page; none for Page::None.
std::optional<interfaces::Control> PanelOf(Page page);

// Close leads to the same routine as Next.
enum class WizardEvent { Next, Cancel };
enum class LicenceChoice { Accept, Decline };

// What the window does for one event, in this order: hide, show, set CurrentPage,
// install (in the wizard), request a needed restart, end the run with exit code 0.
struct PageStep {
    std::optional<interfaces::Control> hide{};
    std::optional<interfaces::Control> show{};
    Page page = Page::None;
    bool install = false;
    bool needRestart = false;
    bool stop = false;

    bool operator==(const PageStep&) const = default;
};

// The page flow from the current page. The licence choice matters only on the licence
// page; Next before a page is chosen changes nothing.
PageStep NextPageStep(Page currentPage, WizardEvent event, LicenceChoice choice);

}  // namespace typloom::ui
