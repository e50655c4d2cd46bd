#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "interfaces/toolkit.h"

namespace typloom::doubles {

// Records message boxes and notice calls; answers boxes from a queue (OK when empty). The
// message loop plays the scripted user actions in order, each as one message, until the loop
// is ended; so does each ProcessMessages, one action per call, when `actionsWhilePumping`.
class FakeToolkit : public interfaces::Toolkit {
public:
    struct Box {
        std::string text;
        unsigned style;
        std::string title;
    };
    std::vector<Box> boxes;
    std::deque<int> answers;
    std::deque<std::function<void()>> actions;
    bool actionsWhilePumping = false;
    std::optional<std::string> loopFailure;  // what RunMessageLoop reports
    int pumps = 0;
    int loops = 0;
    bool loopEnded = false;
    bool noticeShown = false;
    std::vector<std::string> log;  // "notice shown", "notice closed", "box <title>", "pump", "loop", "end loop"
    bool logPumps = false;

    int MessageBox(const std::string& text, unsigned style, const std::string& title) override {
        boxes.push_back({text, style, title});
        log.push_back("box " + title);
        if (answers.empty()) return interfaces::mb::Ok;
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    void ProcessMessages() override {
        ++pumps;
        if (logPumps) log.push_back("pump");
        if (actionsWhilePumping && !loopEnded) PlayNext();
    }
    std::optional<std::string> RunMessageLoop() override {
        ++loops;
        log.push_back("loop");
        while (!loopEnded && PlayNext()) {
        }
        return loopFailure;
    }
    void EndMessageLoop() override {
        loopEnded = true;
        log.push_back("end loop");
    }
    void ShowNotice(const interfaces::WindowLayout&) override {
        noticeShown = true;
        log.push_back("notice shown");
    }
    void InitCommonControls() override { log.push_back("init common controls"); }
    void CloseNotice() override {
        noticeShown = false;
        log.push_back("notice closed");
    }

private:
    bool PlayNext() {
        if (actions.empty()) return false;
        auto action = std::move(actions.front());
        actions.pop_front();
        action();
        return true;
    }
};

}  // namespace typloom::doubles
