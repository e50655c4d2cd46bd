/*
 * Lets a window ask about input, focus order and accessibility through interfaces::WindowInput,
 * without calling the wizard's own functions. The class has no fields and its methods are const,
 * so the live controls must come with each question that depends on them.
 */
#pragma once
#include "interfaces/window_input.h"

namespace typloom::ui {

// The wizard's answers to its window: the hit test and the dialog keys over its table.
class WizardInput : public interfaces::WindowInput {
public:
    interfaces::Raised HandlerAt(const interfaces::LiveControls& live, interfaces::Control surface, int x, int y,
                                 interfaces::Pointer pointer) const override;
    std::optional<interfaces::Control> ButtonPressedBy(interfaces::DialogKey key,
                                                       const interfaces::LiveControls& live) const override;
    std::optional<interfaces::Control> TabStopAfter(const interfaces::LiveControls& live,
                                                    std::optional<interfaces::Control> from,
                                                    bool backward) const override;
    // Can be const although it sets off handlers: those belong to `events`, and this object stays
    // as it was.
    void Raise(interfaces::WindowEvents& events, interfaces::Raised raised, interfaces::Pointer pointer) const override;
    interfaces::Accessible Describe(interfaces::Control drawn, const std::string& text,
                                    interfaces::Control picture) const override;
    std::vector<interfaces::Control> ReadingOrder(const interfaces::LiveControls& live,
                                                  interfaces::Control surface) const override;
};

}  // namespace typloom::ui
