#pragma once
#include <string>

#include "fonts/install_progress.h"
#include "interfaces/font_system.h"
#include "interfaces/toolkit.h"

namespace typloom::ui {

// The installation's questions as the run answers them: in the toolkit's boxes (a quiet run's
// toolkit shows none; its installation asks nothing).
class OverwriteBoxes : public fonts::Questions {
public:
    explicit OverwriteBoxes(interfaces::Toolkit& toolkit) : toolkit_(toolkit) {}
    // The "Overwrite" box; true for Yes.
    bool AskOverwrite(const std::string& faceName, const std::string& versions) override;

private:
    interfaces::Toolkit& toolkit_;
};

// The restart the run's fonts need: asked for once, where it may be asked, else left to the exit
// code.
class PendingRestart {
public:
    PendingRestart(interfaces::FontSystem& fonts, bool mayAsk) : fonts_(fonts), mayAsk_(mayAsk) {}

    // An installation needs the restart; it is asked for by Settle.
    void Need() { needed_ = true; }
    // A removal needs it: it is never asked for.
    void NeedUnasked() { unasked_ = true; }
    bool needed() const { return needed_; }
    // Asks for a needed restart, or notes it as unasked when it is not to be asked.
    void Settle();
    // True when the run needs a restart that was not asked for.
    bool leftUnasked() const { return unasked_; }

private:
    interfaces::FontSystem& fonts_;
    const bool mayAsk_;
    bool needed_ = false;
    bool unasked_ = false;
};

}  // namespace typloom::ui
