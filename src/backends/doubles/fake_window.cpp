#include "backends/doubles/fake_window.h"

#include "interfaces/failure.h"
#include "interfaces/window_layout.h"
#include "interfaces/texts.h"

namespace typloom::doubles {

FakeWindow::FakeWindow() {
    using C = Control;
    for (C hidden : {C::CloseButton, C::CloseHoverPicture, C::CloseRestPicture, C::NextHoverPicture, C::NextRestPicture,
                     C::CancelHoverPicture, C::CancelRestPicture, C::FailPicture, C::PassPicture})
        (*this)[hidden].visible = false;
    (*this)[C::DeclineOption].selected = true;
    (*this)[C::NextButton].picture = C::NextRestPicture;
    (*this)[C::CancelButton].picture = C::CancelRestPicture;
    (*this)[C::CloseButton].picture = C::CloseRestPicture;
    for (C source : {C::CloseHoverPicture, C::CloseRestPicture, C::NextHoverPicture, C::NextRestPicture, C::CancelHoverPicture,
                     C::CancelRestPicture, C::FailPicture, C::PassPicture, C::VendorLink, C::Banner, C::MakerLink, C::SideStrip})
        (*this)[source].picture = source;
    (*this)[C::ResultText].text = texts::InstallResultAtStart;
}

namespace {

std::string UpToNul(const std::string& text) { return text.substr(0, text.find('\0')); }

}  // namespace

void FakeWindow::Create(interfaces::WindowEvents& windowEvents) {
    log.push_back("create");
    if (createFails) throw Failure(1400, "The window cannot be created.");
    events = &windowEvents;
}

void FakeWindow::SetCaption(const std::string& text) { caption = UpToNul(text); }

void FakeWindow::SetText(Control c, const std::string& text) {
    const bool window = c == Control::WizardWindow || c == Control::NoticeWindow;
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
