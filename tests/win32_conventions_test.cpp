/*
 * Pins down, in tables of cases, the rules the Windows backend follows for paths, command lines
 * and clicks. The functions get plain values, such as the count and buffer a system call would
 * have filled, so no window or real folder is needed. Four tests compare one result per case and
 * print the input when it differs. ClickMatch keeps state between calls, so its cases are lists of
 * steps played in order on a new object.
 */
#include "backends/win32/conventions.h"

#include <gtest/gtest.h>

namespace typloom::win32 {
namespace {

// The folder is all up to and including the last backslash, so a file name can be appended
// directly. A dot in a folder's name plays no part, and a bare file name gives an empty folder.
TEST(Conventions, TheFolderOfAModulePathEndsInABackslash) {
    struct Case {
        const char* path;
        const char* folder;
    };
    for (Case c : {
             Case{"C:\\Program Files\\Fonts\\setup.exe", "C:\\Program Files\\Fonts\\"},
             Case{"C:\\setup.exe", "C:\\"},
             Case{"C:\\a.b\\setup", "C:\\a.b\\"},
             Case{"\\\\server\\share\\setup.exe", "\\\\server\\share\\"},
             Case{"setup.exe", ""},
         }) {
        EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
    }
}

// A quoted program ends at its closing quote, even with no blank after it, so "/I" directly behind
// the quote is already the tail. An unquoted one ends at the first blank, tab or line break. A
// quote that is never closed takes in the whole rest and leaves no tail. Only the blanks before
// the tail are dropped; those inside and after it stay.
TEST(Conventions, TheTailIsWhatFollowsTheProgramAndItsBlanks) {
    struct Case {
        const char* commandLine;
        const char* tail;
    };
    for (Case c : {
             Case{"setup.exe", ""},
             Case{"setup.exe /I", "/I"},
             Case{"setup.exe   \t /E  ", "/E  "},
             Case{"\"C:\\Program Files\\setup.exe\" /?", "/?"},
             Case{"\"C:\\Program Files\\setup.exe\"/I", "/I"},
             Case{"\"C:\\a b\\setup.exe\"", ""},
             Case{"\"C:\\a b\\setup.exe\"\"/E\"", "\"/E\""},
             Case{"\"\" /I", "/I"},
             Case{"C:\\setup.exe \"two  words\"  /i", "\"two  words\"  /i"},
             Case{"\"C:\\unclosed quote /I", ""},
             Case{"  setup.exe /I", "/I"},
             Case{"setup.exe\t/I", "/I"},
             Case{"caf\xC3\xA9.exe\xC2\xA0/I", ""},  // a no-break space (UTF-8) is no blank
             Case{"\"C:\\\xD0\xA8\xE5\xAD\x97\\setup.exe\" /\xD0\x98", "/\xD0\x98"},  // Cyrillic, CJK
             Case{"setup.exe\r\n/I\r\n", "/I\r\n"},
             Case{"", ""},
         }) {
        EXPECT_EQ(TailAfterProgram(c.commandLine), c.tail) << c.commandLine;
    }
}

// The count must be above zero and below the capacity: 260 of 261 would still fit, while 261
// leaves no place for the terminating zero. The text is also cut at its first zero, so the nine
// characters of the junk case give "C:\T", which then gets its backslash. A text that begins with
// a zero is empty and gives no folder.
TEST(Conventions, TheTempFolderIsWholeOrNone) {
    using namespace std::string_literals;
    struct Case {
        unsigned long count, capacity;
        std::wstring path;
        std::optional<std::wstring> folder;
    };
    for (const Case& c : {
             Case{8, 261, L"C:\\Temp\\"s, L"C:\\Temp\\"s},
             Case{7, 261, L"C:\\Temp"s, L"C:\\Temp\\"s},
             Case{7, 261, L"C:\\\u0428\u5B57 \u00E9"s, L"C:\\\u0428\u5B57 \u00E9\\"s},  // Cyrillic, CJK, accented
             Case{0, 261, L""s, std::nullopt},        // the call failed
             Case{261, 261, L"C:\\x"s, std::nullopt},  // did not fit
             Case{400, 261, L"C:\\x"s, std::nullopt},
             Case{9, 261, L"C:\\T\0junk"s, L"C:\\T\\"s},
             Case{3, 261, L"\0ab"s, std::nullopt},
         }) {
        EXPECT_EQ(TempFolderFrom(c.count, c.capacity, c.path), c.folder) << c.count;
    }
}

TEST(Conventions, PathsPastTheLimitTakeTheExtendedLengthForm) {
    // Three characters of "C:\" and LongestPlainPath - 3 letters make exactly LongestPlainPath,
    // the longest path that stays plain.
    const std::string folder = "C:\\" + std::string(LongestPlainPath - 3, 'a');  // as long as the limit
    // Six characters past the limit.
    const std::string deeper = folder + "\\b.ttf";
    // Two bytes of UTF-8 and one UTF-16 character each, so within the limit.
    std::string cyrillic = "C:\\";
    // Counts characters, not bytes: "C:\" is the first three. A rule that measured the UTF-8 bytes
    // would wrongly lengthen this path.
    for (std::size_t i = 3; i < LongestPlainPath; ++i) cyrillic += "\xD0\xA8";
    // U+1F600 takes two UTF-16 characters: one more than the limit.
    const std::string astral = "C:\\" + std::string(LongestPlainPath - 4, 'a') + "\xF0\x9F\x98\x80";
    const std::string share = "\\\\server\\share\\" + std::string(LongestPlainPath, 'a');
    const std::string relative = std::string(LongestPlainPath + 1, 'a');
    struct Case {
        std::string path, form;
    };
    // Windows takes a path behind "\\?\" literally, so forward slashes must become backslashes
    // first. A share swaps its two leading backslashes for "\\?\UNC\". Paths that depend on a
    // current folder or drive have no such form and stay as they are however long, as do device
    // paths and paths in the form already.
    for (const Case& c : {
             Case{"C:\\Fonts\\a.ttf", "C:\\Fonts\\a.ttf"},
             Case{"", ""},
             Case{folder, folder},
             Case{cyrillic, cyrillic},
             Case{deeper, "\\\\?\\" + deeper},
             Case{astral, "\\\\?\\" + astral},
             Case{"c:/" + folder.substr(3) + "/b.ttf", "\\\\?\\c:\\" + folder.substr(3) + "\\b.ttf"},
             Case{share, "\\\\?\\UNC\\server\\share\\" + std::string(LongestPlainPath, 'a')},
             Case{"//server/share/" + relative, "\\\\?\\UNC\\server\\share\\" + relative},
             Case{"\\\\?\\" + deeper, "\\\\?\\" + deeper},  // the form already
             Case{"\\\\?\\UNC\\server\\share\\" + relative, "\\\\?\\UNC\\server\\share\\" + relative},
             Case{"\\\\.\\" + relative, "\\\\.\\" + relative},  // a device
             Case{relative, relative},
             Case{"\\" + relative, "\\" + relative},  // from the current drive's root
             Case{"C:" + relative, "C:" + relative},    // relative to the drive's current folder
         }) {
        EXPECT_EQ(FilePathForm(c.path), c.form) << c.path;
    }
}

using C = interfaces::Control;
using interfaces::Raised;

Raised On(C c) { return {Raised::Kind::Control, c}; }
// Stands for a place with no handler under the pointer.
const Raised None{};

// The press sets the surface and handler that the release must match, and a release uses the press
// up. A new press replaces the one before, and the second press of a double click leaves nothing
// to match, so a double click raises one click, not two.
TEST(ClickMatch, AClickIsAPressAndAReleaseOverOneHandlerOnOneSurface) {
    // Each step: 'p' press, 'd' second press of a double click, 'r' release; where, over what.
    struct Step {
        char what;
        C surface;
        Raised at;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Raised clicked;  // what the last release raises
    };
    const Case cases[] = {
        {"press and release over Next", {{'p', C::WizardWindow, On(C::NextButton)}, {'r', C::WizardWindow, On(C::NextButton)}},
         On(C::NextButton)},
        {"released over Cancel", {{'p', C::WizardWindow, On(C::NextButton)}, {'r', C::WizardWindow, On(C::CancelButton)}}, None},
        {"released beside the button", {{'p', C::WizardWindow, On(C::NextButton)}, {'r', C::WizardWindow, None}}, None},
        {"pressed beside, released over it", {{'p', C::WizardWindow, None}, {'r', C::WizardWindow, On(C::NextButton)}}, None},
        {"a release with no press", {{'r', C::WizardWindow, On(C::NextButton)}}, None},
        {"released on another surface", {{'p', C::InstallPage, On(C::MakerLink)}, {'r', C::WizardWindow, On(C::MakerLink)}},
         None},
        {"the maker link on its panel", {{'p', C::InstallPage, On(C::MakerLink)}, {'r', C::InstallPage, On(C::MakerLink)}},
         On(C::MakerLink)},
        {"the second press of a double click",
         {{'p', C::WizardWindow, On(C::NextButton)},
          {'r', C::WizardWindow, On(C::NextButton)},
          {'d', C::WizardWindow, On(C::NextButton)},
          {'r', C::WizardWindow, On(C::NextButton)}},
         None},
        {"one release ends the press",
         {{'p', C::WizardWindow, On(C::NextButton)}, {'r', C::WizardWindow, On(C::NextButton)}, {'r', C::WizardWindow, On(C::NextButton)}},
         None},
        {"a later press starts anew",
         {{'p', C::WizardWindow, On(C::CancelButton)}, {'p', C::WizardWindow, On(C::NextButton)}, {'r', C::WizardWindow, On(C::NextButton)}},
         On(C::NextButton)},
    };
    for (const Case& c : cases) {
        // A new object for each case, so that no press is carried over.
        ClickMatch clicks;
        Raised last{};
        for (const Step& s : c.steps) {
            if (s.what == 'p') {
                // Press tells whether there is a handler under the pointer to wait for.
                EXPECT_EQ(clicks.Press(s.surface, s.at), s.at.kind != Raised::Kind::None) << c.name;
            } else if (s.what == 'd') {
                clicks.SecondPress();
            } else {
                // Each release overwrites the result, so only the last counts: in the double click
                // the first release gives Next and the second None.
                last = clicks.Release(s.surface, s.at);
            }
        }
        EXPECT_EQ(last, c.clicked) << c.name;
    }
}

}  // namespace
}  // namespace typloom::win32
