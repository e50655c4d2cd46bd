#include "ui/first_page.h"

#include "ui/page_flow.h"

namespace typloom::ui {

std::int16_t FirstPage(std::string_view licenceText, std::string_view readmeText) {
    if (!licenceText.empty()) return page::Licence;
    if (!readmeText.empty()) return page::Readme;
    return page::Ready;
}

}  // namespace typloom::ui
