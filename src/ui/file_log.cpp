#include "ui/file_log.h"

#include "interfaces/failure.h"
#include "interfaces/text.h"
#include "interfaces/texts.h"

namespace typloom::ui {
std::string LogTime(const interfaces::LocalTime& t) {
    const struct {
        int value;
        std::size_t digits;
        char before;
    } parts[] = {{t.year, 4, 0},   {t.month, 2, '-'},  {t.day, 2, '-'},          {t.hour, 2, ' '},
                 {t.minute, 2, ':'}, {t.second, 2, ':'}, {t.millisecond, 3, '.'}};
    std::string s;
    for (const auto& part : parts) {
        if (part.before) s += part.before;
        s += text::Digits(part.value, part.digits);
    }
    return s;
}

void FileLog::Open(const std::string& path) {
    if (path.empty()) throw Failure(failure::FileAccess, texts::Format(texts::NoLog, {path, texts::NoLogPath}));
    try {
        // Others may read it as it grows: a deployment tool's agent that reports the run.
        file_ = files_.CreateSharedForReading(path);
    } catch (const Failure& f) {
        throw Failure(f.number, texts::Format(texts::NoLog, {path, f.description}));
    }
}

void FileLog::Line(std::string_view text) {
    if (!file_) return;
    Try([&] {
        std::string line = LogTime(system_.Now());
        line += ' ';
        // What it quotes may come from a damaged package: every line stays one line of UTF-8.
        line += text::EscapedLine(text);
        line += "\r\n";
        file_->Write(line);
    });
}

}  // namespace typloom::ui
