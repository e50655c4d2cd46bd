#include "ui/page_flow.h"

namespace typloom::ui {

using platform::Control;

std::optional<Control> PanelOf(std::int16_t p) {
    switch (p) {
    case page::Licence: return Control::picLicense;
    case page::Readme: return Control::picReadme;
    case page::Install: return Control::picInstall;
    case page::Ready: return Control::picReady;
    default: return std::nullopt;
    }
}

namespace {

PageStep Stay(std::int16_t p) { return PageStep{.page = p}; }

PageStep Stop(std::int16_t p, bool needRestart) {
    return PageStep{.page = p, .needRestart = needRestart, .stop = true};
}

PageStep Move(std::int16_t from, std::int16_t to, bool install) {
    return PageStep{.hide = PanelOf(from), .show = PanelOf(to), .page = to, .install = install};
}

}  // namespace

PageStep NextPageStep(std::int16_t currentPage, WizardEvent event, LicenceChoice choice) {
    // Cancel leaves at once from any page, without clean-up.
    if (event == WizardEvent::Cancel) return Stop(currentPage, false);
    switch (currentPage) {
    case page::Licence:
        if (choice == LicenceChoice::Decline) return Stop(currentPage, false);
        // The readme page follows even when the package has no readme.
        return Move(page::Licence, page::Readme, false);
    case page::Readme: return Move(page::Readme, page::Install, true);
    case page::Ready: return Move(page::Ready, page::Install, true);
    case page::Install: return Stop(currentPage, true);
    default: return Stay(currentPage);
    }
}

}  // namespace typloom::ui
