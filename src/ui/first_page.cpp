/*
 * Tests the licence before the readme, so a run with both opens on Page::Licence.
 */
#include "ui/first_page.h"

namespace typloom::ui {

Page FirstPage(std::string_view licenceText, std::string_view readmeText) {
    if (!licenceText.empty()) return Page::Licence;
    if (!readmeText.empty()) return Page::Readme;
    return Page::Ready;
}

}  // namespace typloom::ui
