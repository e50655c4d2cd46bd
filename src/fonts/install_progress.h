#pragma once
#include <optional>
#include <string>

#include "interfaces/failure.h"

namespace typloom::fonts {

// The installation's three stages, in their order; None while it prepares, before the first.
enum class InstallStage { None, Copy, Register, Links };

// Where an installation tells how it goes, for whoever shows it. A failure thrown here is the
// failure of the stage that told.
class InstallProgress {
public:
    virtual ~InstallProgress() = default;
    virtual void StageDone(InstallStage stage) = 0;
    // Which font of how many the stage works on, at most every 50 ms, for a large package only.
    virtual void Progress(const std::string& text) = 0;
};

// The questions an installation asks on its way.
class Questions {
public:
    virtual ~Questions() = default;
    // Whether the installed face is to be replaced; `versions` says both versions, or is empty.
    virtual bool AskOverwrite(const std::string& faceName, const std::string& versions) = 0;
};

// What an installation or a removal did.
struct Outcome {
    std::optional<Failure> failure;  // none when every font was done
    InstallStage stage = InstallStage::None;  // the stage that failed
    bool restartNeeded = false;  // also after a failure, for what was done before it

    bool done() const { return !failure; }
};

}  // namespace typloom::fonts
