#include "ui/page_flow.h"

namespace typloom::ui {

using interfaces::Control;

std::optional<Control> PanelOf(Page page) {
    switch (page) {
    case Page::Licence: return Control::LicencePage;
    case Page::Readme: return Control::ReadmePage;
    case Page::Install: return Control::InstallPage;
    case Page::Ready: return Control::ReadyPage;
    default: return std::nullopt;
    }
}

namespace {

PageStep Stay(Page page) { return PageStep{.page = page}; }

PageStep Stop(Page page, bool needRestart) { return PageStep{.page = page, .needRestart = needRestart, .stop = true}; }

PageStep Move(Page from, Page to, bool install) {
    return PageStep{.hide = PanelOf(from), .show = PanelOf(to), .page = to, .install = install};
}

}  // namespace

PageStep NextPageStep(Page currentPage, WizardEvent event, LicenceChoice choice) {
    // Cancel leaves at once from any page; the run's end removes its files.
    if (event == WizardEvent::Cancel) return Stop(currentPage, false);
    switch (currentPage) {
    case Page::Licence:
        if (choice == LicenceChoice::Decline) return Stop(currentPage, false);
        // The readme page follows even when the package has no readme.
        return Move(Page::Licence, Page::Readme, false);
    case Page::Readme: return Move(Page::Readme, Page::Install, true);
    case Page::Ready: return Move(Page::Ready, Page::Install, true);
    case Page::Install: return Stop(currentPage, true);
    default: return Stay(currentPage);
    }
}

}  // namespace typloom::ui
