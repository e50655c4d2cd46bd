#include "ui/run_answers.h"

#include "interfaces/texts.h"

namespace typloom::ui {

bool OverwriteBoxes::AskOverwrite(const std::string& faceName, const std::string& versions) {
    return toolkit_.MessageBox(faceName + versions + texts::OverwriteQuestion, interfaces::mb::YesNoInformation,
                               texts::OverwriteTitle) == interfaces::mb::Yes;
}

void PendingRestart::Settle() {
    if (!needed_) return;
    needed_ = false;
    if (mayAsk_) {
        fonts_.AskToRestart();
    } else {
        unasked_ = true;
    }
}

}  // namespace typloom::ui
