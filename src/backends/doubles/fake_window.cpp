#include "backends/doubles/fake_window.h"

#include <cstring>
#include <span>

#include "interfaces/failure.h"

namespace typloom::doubles {

FakeWindow::FakeWindow(const interfaces::WindowLayout& layout) : layout_(layout) {
    const std::span<const interfaces::ControlRecord> records = layout.Controls();
    for (const interfaces::ControlRecord& record : records) {
        if (!record.control) continue;
        State& c = (*this)[*record.control];
        c.text = record.text;
        c.visible = record.visible;
        c.enabled = record.enabled;
        c.color = record.foreground;
        c.selected = record.selected;
        if (!record.picture) continue;
        // The picture stands for the control furthest back that holds it: the buttons show the
        // hidden pictures they swap between, every other image its own.
        for (const interfaces::ControlRecord& holder : records)
            if (holder.control && holder.picture && std::strcmp(holder.picture, record.picture) == 0)
                c.picture = holder.control;
    }
}

namespace {

std::string UpToNul(const std::string& text) { return text.substr(0, text.find('\0')); }

}  // namespace

void FakeWindow::Create(interfaces::WindowEvents& windowEvents, const interfaces::WindowLayout&,
                        const interfaces::WindowInput& windowInput) {
    log.push_back("create");
    if (createFails) throw Failure(1400, "The window cannot be created.");
    events = &windowEvents;
    input = &windowInput;
}

void FakeWindow::SetCaption(const std::string& text) { caption = UpToNul(text); }

void FakeWindow::SetText(Control c, const std::string& text) {
    const bool window = c == Control::WizardWindow || c == Control::NoticeWindow;
    (*this)[c].text = window || interfaces::IsWindowed(layout_.Record(c).kind) ? UpToNul(text) : text;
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
