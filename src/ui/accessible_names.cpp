#include "ui/accessible_names.h"

#include "interfaces/texts.h"
#include "ui/wizard_layout.h"

namespace typloom::ui {
namespace {

using interfaces::Accessible;
using interfaces::Control;
using interfaces::ControlRecord;
using interfaces::Kind;
using interfaces::PixelRect;
using interfaces::Role;

std::string WithoutAccessMarks(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;  // "&&" is one "&"
        plain += text[i];
    }
    return plain;
}

const char* StageCaption(Control stage) {
    switch (stage) {
        case Control::CopyStage: return texts::StageCopy;
        case Control::RegisterStage: return texts::StageRegister;
        case Control::LinksStage: return texts::StageLinks;
        default: return nullptr;
    }
}

bool IsStageCaption(Control c) {
    return c == Control::CopyCaption || c == Control::RegisterCaption || c == Control::LinksCaption;
}

// Whether a comes before b: on the same row (the middle of one lies within the other's height;
// the option buttons overlap by a few pixels, one above the other) the one further left, else
// the higher one.
bool ReadBefore(const PixelRect& a, const PixelRect& b) {
    auto middleWithin = [](const PixelRect& r, const PixelRect& of) {
        const int middle2 = 2 * r.top + r.height;
        return middle2 >= 2 * of.top && middle2 < 2 * of.bottom();
    };
    const bool sameRow = middleWithin(a, b) || middleWithin(b, a);
    return sameRow ? a.left < b.left : a.top < b.top;
}

}  // namespace

Accessible Describe(Control drawn, const std::string& text, Control picture) {
    switch (drawn) {
        case Control::NextButton: return {Role::Button, texts::NextName};
        case Control::CancelButton: return {Role::Button, texts::ExitName};
        case Control::CloseButton: return {Role::Button, texts::CloseName};
        case Control::VendorLink: return {Role::Link, texts::VendorLinkName};
        case Control::MakerLink: return {Role::Link, texts::MakerLinkName};
        default: break;
    }
    if (const char* caption = StageCaption(drawn)) {
        const char* state = picture == Control::PassPicture   ? texts::StageDoneName
                            : picture == Control::FailPicture ? texts::StageFailedName
                                                              : texts::StageWaitingName;
        return {Role::Picture, std::string(caption) + state};
    }
    if (Record(drawn).kind == Kind::Label && !IsStageCaption(drawn)) return {Role::Text, WithoutAccessMarks(text)};
    return {};
}

std::vector<Control> ReadingOrder(const interfaces::LiveControls& live, Control surface) {
    std::vector<Control> order;
    for (const ControlRecord& record : Controls()) {
        if (record.parent != surface || !record.control || !live[IndexOf(*record.control)].visible) continue;
        const Control c = *record.control;
        const bool told = interfaces::IsWindowed(record.kind) ||
                          (record.kind != Kind::ListBox && Describe(c, record.text, Control::Count).role != Role::None);
        if (!told) continue;
        // Into its place among those before it: few controls, and an order that needs no sort's rules.
        auto at = order.begin();
        while (at != order.end() && !ReadBefore(live[IndexOf(c)].rect, live[IndexOf(*at)].rect)) ++at;
        order.insert(at, c);
    }
    return order;
}

}  // namespace typloom::ui
