#pragma once
#include <cstdint>
#include <string_view>

namespace typloom::ui {

// The wizard's first page: the licence (1) when there is a licence text, else the
// readme (2) when there is a readme text, else the ready page (4). A text is there
// when it is not empty; a lone line end counts.
std::int16_t FirstPage(std::string_view licenceText, std::string_view readmeText);

}  // namespace typloom::ui
