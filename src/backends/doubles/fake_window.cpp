#include "backends/doubles/fake_window.h"

#include "interfaces/failure.h"
#include "interfaces/window_layout.h"
#include "interfaces/texts.h"

namespace typloom::doubles {

FakeWindow::FakeWindow() {
    using C = Control;
    for (C hidden : {C::cmdClose, C::imgCloseBig, C::imgCloseSmall, C::imgNextBig, C::imgNextSmall,
                     C::imgExitBig, C::imgExitSmall, C::imgFail, C::imgPass})
        (*this)[hidden].visible = false;
    (*this)[C::optDecline].selected = true;
    (*this)[C::cmdNext].picture = C::imgNextSmall;
    (*this)[C::cmdCancel].picture = C::imgExitSmall;
    (*this)[C::cmdClose].picture = C::imgCloseSmall;
    for (C source : {C::imgCloseBig, C::imgCloseSmall, C::imgNextBig, C::imgNextSmall, C::imgExitBig,
                     C::imgExitSmall, C::imgFail, C::imgPass, C::Image1, C::Image2, C::Image3, C::imgSide})
        (*this)[source].picture = source;
    (*this)[C::lblInstall].text = texts::InstallResultAtStart;
}

namespace {

std::string UpToNul(const std::string& text) { return text.substr(0, text.find('\0')); }

}  // namespace

void FakeWindow::Create(interfaces::FormEvents& formEvents) {
    log.push_back("create");
    if (createFails) throw Failure(1400, "The window cannot be created.");
    events = &formEvents;
}

void FakeWindow::SetCaption(const std::string& text) { caption = UpToNul(text); }

void FakeWindow::SetText(Control c, const std::string& text) {
    const bool window = c == Control::frmMain || c == Control::frmExtracting;
    (*this)[c].text = window || interfaces::IsWindowed(interfaces::Record(c).kind) ? UpToNul(text) : text;
}

void FakeWindow::SetVisible(bool visible) {
    windowVisible = visible;
    log.push_back(visible ? "visible 1" : "visible 0");
}

void FakeWindow::Repaint() {
    ++repaints;
    log.push_back("repaint");
}

void FakeWindow::SetControlVisible(Control c, bool visible) {
    (*this)[c].visible = visible;
    log.push_back("show " + std::to_string(static_cast<int>(c)) + (visible ? " 1" : " 0"));
}

void FakeWindow::CopyPicture(Control target, Control source) {
    (*this)[target].picture = (*this)[source].picture;
    log.push_back("picture " + std::to_string(static_cast<int>(target)) + " " +
                  std::to_string(static_cast<int>(source)));
}

}  // namespace typloom::doubles
