#pragma once
#include <string_view>

#include "ui/page_flow.h"

namespace typloom::ui {

// The wizard's first page: the licence when there is a licence text, else the readme when there
// is a readme text, else the ready page. A text is there when it is not empty; a lone line end
// counts.
Page FirstPage(std::string_view licenceText, std::string_view readmeText);

}  // namespace typloom::ui
