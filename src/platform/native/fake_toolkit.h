/*
 * Takes the place of the user interface calls without displaying anything or waiting for a user.
 * Calls of different kinds share one log, so a test can check their order, such as a notice closed
 * before a box appears.
 */
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/toolkit.h"

namespace typloom::native {

// Records message boxes and notice calls; answers boxes from a queue (OK when empty).
class FakeToolkit : public platform::Toolkit {
public:
    struct Box {
        std::string text;
        unsigned style;
        std::string title;
    };
    std::vector<Box> boxes;
    std::deque<int> answers;
    int pumps = 0;
    bool noticeShown = false;
    std::vector<std::string> log;  // "notice shown", "notice closed", "box <title>", "pump"
    // Pumps are always counted but enter the log only on request, which keeps them from crowding
    // out the other events.
    bool logPumps = false;

    int MessageBox(const std::string& text, unsigned style, const std::string& title) override {
        boxes.push_back({text, style, title});
        log.push_back("box " + title);
        // Each box uses up one answer: with 6 and 7 queued, the third box gets Ok.
        if (answers.empty()) return platform::mb::Ok;
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    void ProcessMessages() override {
        ++pumps;
        if (logPumps) log.push_back("pump");
    }
    void ShowNotice() override {
        noticeShown = true;
        log.push_back("notice shown");
    }
    void InitCommonControls() override { log.push_back("init common controls"); }
    void CloseNotice() override {
        // Logged even when no notice is shown, so a repeated close leaves a second line.
        noticeShown = false;
        log.push_back("notice closed");
    }
};

}  // namespace typloom::native
