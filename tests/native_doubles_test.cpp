/*
 * Holds the file, registry, window and process doubles to the behaviour the tests expect of
 * Windows. File and registry operations are built as small closures over an interface, and Outcome
 * runs one and turns its result or its Failure into a string a table row can state. The rows of
 * such a table run in order against a double that keeps its state, so a row relies on what earlier
 * rows left behind. For files the same rows run on a scratch directory and on a model in memory,
 * which shows where the two differ.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "interfaces/failure.h"
#include "backends/doubles/disk_files.h"
#include "backends/doubles/fake_process.h"
#include "backends/doubles/fake_registry.h"
#include "backends/doubles/fake_window.h"
#include "backends/doubles/memory_files.h"
#include "backends/doubles/windows_names.h"
#include "throwing_wait.h"
#include "ui/wizard_layout.h"

// The doubles take only what the system takes.
namespace typloom::doubles {
namespace {

using interfaces::Control;
using interfaces::RegistryRoot;

// Each component of a path is judged, not just the last. Reserved device names are refused in any
// case and with any extension, even with a blank before the dot, as in "AUX .ttf". A port name
// needs one digit from 1 to 9 or a superscript digit, given here in Latin-1 (\xB9) and in UTF-8
// (\xC2\xB2). COM0, COM10 and CONSOLE only resemble such names and pass.
TEST(WindowsNames, WhatTheSystemCannotCreate) {
    struct Case {
        const char* path;
        // The opposite of what UncreatablePath reports, hence the negation in the loop.
        bool creatable;
    };
    const Case cases[] = {
        {"C:\\Temp\\a.ttf", true},
        {"C:\\Program Files\\Prontel Sans\\setup.exe", true},
        {"C:\\Temp\\\\a.ttf", true},  // a doubled backslash collapses
        {"C:\\Temp\\caf\xE9.ttf", true},
        {"C:\\Temp\\ a.ttf", true},  // leading blanks stay
        {"C:\\Temp\\a..b", true},
        {"C:\\Temp\\COM10", true},
        {"C:\\Temp\\COM0", true},
        {"C:\\Temp\\CONSOLE.txt", true},
        {"C:\\Temp\\a*.ttf", false},
        {"C:\\Temp\\a?.ttf", false},
        {"C:\\Temp\\\"a\".ttf", false},
        {"C:\\Temp\\<a>", false},
        {"C:\\Temp\\a|b", false},
        {"C:\\Temp\\a:b", false},  // a stream, not a file of that name
        {"C:\\Temp\\a\tb", false},
        {"C:\\Temp\\a\x1F", false},
        {"C:\\Temp\\a.ttf.", false},
        {"C:\\Temp\\a.ttf ", false},
        {"C:\\Temp\\..", false},
        {"C:\\Temp.\\a.ttf", false},  // any component counts
        {"C:\\Temp\\nul", false},
        {"C:\\Temp\\Con.txt", false},
        {"C:\\Temp\\AUX .ttf", false},
        {"C:\\Temp\\com1.ttf", false},
        {"C:\\Temp\\LPT9", false},
        {"C:\\Temp\\LPT\xB9.ttf", false},
        {"C:\\Temp\\COM\xC2\xB2", false},
        {"C:\\Temp\\CONOUT$", false},
        {"C:\\Temp/prn/a.ttf", false},  // "/" separates too
    };
    for (const Case& c : cases) EXPECT_EQ(!UncreatablePath(c.path), c.creatable) << c.path;
    // The length is needed: 9 characters up to the first "a", then the NUL and "b" make 11. Built
    // from the literal alone, the string would end at the NUL and be an ordinary path.
    EXPECT_TRUE(UncreatablePath(std::string("C:\\Temp\\a\0b", 11)));  // the system would see "C:\Temp\a"
}

// One operation on a double: what it gave, or the number of its failure.
template <typename Interface>
std::string Outcome(std::type_identity_t<Interface>& on, const std::function<std::string(Interface&)>& op) {
    // Interface is deduced from op alone, because std::type_identity_t keeps the first parameter
    // out of deduction. So a DiskFiles or a FakeRegistry can be passed as it is and converts to
    // the interface op takes. An exception other than Failure is not turned into a string but
    // escapes and fails the test.
    try {
        return op(on);
    } catch (const Failure& f) {
        return "failure " + std::to_string(f.number);
    }
}

using Operation = std::function<std::string(interfaces::FileSystem&)>;

// Adding, dropping or moving a row can change what later rows should give, since both doubles
// carry their folders and files from row to row.
TEST(FileDoubles, DiskAndMemoryAgree) {
    struct Step {
        const char* what;
        Operation op;
        // A plain pointer, so the text it points to must outlive the table. Literals do, and so do
        // the strings bad and failed, which are declared before the steps.
        const char* outcome;
    };
    // The capture by value copies the strings behind the reference parameters. Those are
    // temporaries made from the literals in the table and are gone when the operation runs, so a
    // capture by reference would dangle.
    auto write = [](const std::string& path, const std::string& bytes) {
        return [=](interfaces::FileSystem& f) {
            f.WriteFile(path, bytes);
            return std::string("ok");
        };
    };
    auto read = [](const std::string& path) { return [=](interfaces::FileSystem& f) { return f.ReadBytes(path); }; };
    auto exists = [](const std::string& path) {
        return [=](interfaces::FileSystem& f) { return std::string(f.FileExists(path) ? "yes" : "no"); };
    };
    auto mkdir = [](const std::string& path) {
        return [=](interfaces::FileSystem& f) { return std::string(f.CreateFolder(path) ? "made" : "there"); };
    };
    auto mkdirPrivate = [](const std::string& path) {
        return [=](interfaces::FileSystem& f) { return std::string(f.CreatePrivateFolder(path) ? "made" : "there"); };
    };
    // The result is tested and dropped within the one expression, so a row learns whether the
    // folder could be held but keeps nothing for the rows after it.
    auto hold = [](const std::string& path) {
        return [=](interfaces::FileSystem& f) { return std::string(f.HoldFolder(path) ? "held" : "none"); };
    };
    // Each name is followed by a semicolon, so a folder with one file gives "a.ttf;" and one
    // without files gives an empty string, which differs from the failure for a folder that is not
    // there.
    auto list = [](const std::string& path) {
        return [=](interfaces::FileSystem& f) {
            std::string names;
            for (const std::string& n : f.FilesIn(path)) names += n + ";";
            return names;
        };
    };
    auto copy = [](const std::string& from, const std::string& to) {
        return [=](interfaces::FileSystem& f) {
            f.CopyFile(from, to);
            return std::string("ok");
        };
    };
    auto remove = [](const std::string& path) {
        return [=](interfaces::FileSystem& f) {
            f.DeleteFile(path);
            return std::string("ok");
        };
    };
    auto rmdir = [](const std::string& path) {
        return [=](interfaces::FileSystem& f) {
            f.RemoveFolder(path);
            return std::string("ok");
        };
    };
    // Two failures are told apart: a name Windows would not create, and a sound name that cannot
    // be used as asked, such as one in an absent folder. FileExists reports neither for a name
    // with a trailing dot and answers no.
    const std::string bad = "failure " + std::to_string(DiskFiles::InvalidName);
    const std::string failed = "failure " + std::to_string(failure::FileAccess);
    // Run is made first, gets a.ttf, and can be removed only after that file is deleted. The copy
    // goes to C:\Temp rather than into Run, so the listing of Run still shows a.ttf alone. Writing
    // "f" over "font" must leave "f" and not "font" with its first byte replaced.
    const std::vector<Step> steps = {
        {"a folder in a folder that is there", mkdir("C:\\Temp\\Run"), "made"},
        {"the same again", mkdir("C:\\Temp\\Run"), "there"},
        {"a folder in one that is not", mkdir("C:\\Nowhere\\Run"), failed.c_str()},
        {"a private folder", mkdirPrivate("C:\\Temp\\Own"), "made"},
        {"where one is", mkdirPrivate("C:\\Temp\\Run"), "there"},
        {"in a folder that is not", mkdirPrivate("C:\\Nowhere\\Own"), failed.c_str()},
        {"a folder held", hold("C:\\Temp\\Run"), "held"},
        {"no folder to hold", hold("C:\\Temp\\Gone"), "none"},
        {"a file", write("C:\\Temp\\Run\\a.ttf", "font"), "ok"},
        {"read back", read("C:\\Temp\\Run\\a.ttf"), "font"},
        {"replaced by a shorter one", write("C:\\Temp\\Run\\a.ttf", "f"), "ok"},
        {"read again", read("C:\\Temp\\Run\\a.ttf"), "f"},
        {"a file in no folder", write("C:\\Nowhere\\a.ttf", "x"), failed.c_str()},
        {"a file where a folder is", write("C:\\Temp\\Run", "x"), failed.c_str()},
        {"a name with a question mark", write("C:\\Temp\\Run\\a?.ttf", "x"), bad.c_str()},
        {"a name with a trailing dot", write("C:\\Temp\\Run\\a.ttf.", "x"), bad.c_str()},
        {"its file is not opened", read("C:\\Temp\\Run\\a.ttf."), bad.c_str()},
        {"nor is it there", exists("C:\\Temp\\Run\\a.ttf."), "no"},
        {"a device", write("C:\\Temp\\Run\\NUL.txt", "x"), bad.c_str()},
        {"a control byte", write("C:\\Temp\\Run\\a\x01", "x"), bad.c_str()},
        {"a folder of such a name", mkdir("C:\\Temp\\Run\\b "), bad.c_str()},
        {"the file is there", exists("C:\\Temp\\Run\\a.ttf"), "yes"},
        {"an absent one is not", exists("C:\\Temp\\Run\\b.ttf"), "no"},
        {"copied", copy("C:\\Temp\\Run\\a.ttf", "C:\\Temp\\b.ttf"), "ok"},
        {"the copy", read("C:\\Temp\\b.ttf"), "f"},
        {"onto itself", copy("C:\\Temp\\b.ttf", "C:\\Temp\\b.ttf"), failed.c_str()},
        {"onto a folder", copy("C:\\Temp\\b.ttf", "C:\\Temp\\Run"), failed.c_str()},
        {"from nothing", copy("C:\\Temp\\c.ttf", "C:\\Temp\\d.ttf"), failed.c_str()},
        {"to a bad name", copy("C:\\Temp\\b.ttf", "C:\\Temp\\d<.ttf"), bad.c_str()},
        {"the folder's files", list("C:\\Temp\\Run"), "a.ttf;"},
        {"a file is no folder to hold", hold("C:\\Temp\\Run\\a.ttf"), "none"},
        {"a folder that holds a file stays", rmdir("C:\\Temp\\Run"), failed.c_str()},
        {"deleted", remove("C:\\Temp\\Run\\a.ttf"), "ok"},
        {"deleted twice", remove("C:\\Temp\\Run\\a.ttf"), failed.c_str()},
        {"an empty folder goes", rmdir("C:\\Temp\\Run"), "ok"},
        {"and cannot be listed", list("C:\\Temp\\Run"), failed.c_str()},
    };
    // Both doubles need C:\Temp before the first step, because making a folder below an absent one
    // is expected to fail. On disk the Windows path is mapped first, and the real directory is
    // created at the mapped place.
    DiskFiles disk{MakeScratchRoot()};
    std::filesystem::create_directories(disk.Map("C:\\Temp"));
    MemoryFiles memory;
    memory.PutFolder("C:\\Temp");
    // A step runs on both doubles before the next begins, which keeps their states alike. A
    // mismatch does not stop the loop, so one early difference may bring on later ones; the first
    // reported is the one to look at.
    for (const Step& s : steps) {
        EXPECT_EQ(Outcome(disk, s.op), s.outcome) << "on disk: " << s.what;
        EXPECT_EQ(Outcome(memory, s.op), s.outcome) << "in memory: " << s.what;
    }
}

// A range must lie wholly within the file's 10 bytes. Reading nothing at offset 10 is allowed, at
// 11 it is not, and two bytes from 9 would need a byte past the end.
TEST(FileDoubles, ARangeBeyondTheFileFailsWithoutAllocating) {
    const std::string bytes = "0123456789";
    DiskFiles disk{MakeScratchRoot()};
    disk.Put("C:\\f", bytes);
    auto onDisk = disk.OpenRead("C:\\f");
    MemoryFile inMemory(bytes);
    // Extreme values catch a bounds check that adds offset and count: 1 plus the largest size_t
    // wraps to 0, which would look as if it were inside the file.
    const std::size_t most = std::numeric_limits<std::size_t>::max();
    const std::int64_t far = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::int64_t offset;
        std::size_t count;
        // No value means ReadAt must throw Failure; an empty string means it must succeed and
        // return no bytes.
        std::optional<std::string> read;
    };
    const Case cases[] = {
        {0, 10, bytes}, {10, 0, ""}, {4, 2, "45"}, {9, 2, std::nullopt}, {11, 0, std::nullopt},
        {-1, 1, std::nullopt}, {1, most, std::nullopt}, {far, 1, std::nullopt}, {far, most, std::nullopt},
    };
    // The casts give both pointers one type, which the braced list needs in order to be deduced.
    for (interfaces::ReadableFile* file : {static_cast<interfaces::ReadableFile*>(onDisk.get()),
                                         static_cast<interfaces::ReadableFile*>(&inMemory)})
        for (const Case& c : cases) {
            // Declared afresh for each case, so a throw leaves it empty. Only Failure is caught:
            // an attempt to allocate the huge count would throw std::bad_alloc or
            // std::length_error instead and fail the test.
            std::optional<std::string> read;
            try {
                read = file->ReadAt(c.offset, c.count);
            } catch (const Failure&) {
            }
            EXPECT_EQ(read, c.read) << c.offset << " " << c.count;
        }
}

using RegistryOperation = std::function<std::string(interfaces::Registry&)>;

// Ends each name with a semicolon rather than separating them, so the order and the number of
// names both show in one string and an empty list gives an empty one.
std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& n : names) joined += n + ";";
    return joined;
}

RegistryOperation Keys(const std::string& key, RegistryRoot root = RegistryRoot::LocalMachine) {
    return [=](interfaces::Registry& r) { return Joined(r.SubKeys(root, key)); };
}
RegistryOperation Values(const std::string& key) {
    return [=](interfaces::Registry& r) { return Joined(r.ValueNames(RegistryRoot::LocalMachine, key)); };
}
// The data is a fixed "x", since the steps look at names of keys and values and never read the
// data back.
RegistryOperation Write(const std::string& key, const std::string& name) {
    return [=](interfaces::Registry& r) {
        r.WriteString(RegistryRoot::LocalMachine, key, name, "x");
        return std::string("ok");
    };
}
// Tells two ways of not deleting apart: an absent key returns false and gives "none", while a
// refused deletion throws and reaches the table through Outcome as a failure number.
RegistryOperation DeleteKey(const std::string& key) {
    return [=](interfaces::Registry& r) {
        return std::string(r.DeleteKey(RegistryRoot::LocalMachine, key) ? "deleted" : "none");
    };
}

// Lookups ignore case, while listings keep the spelling first written. A key may exist merely
// because one below it does; it then has no values, and it vanishes with the last key below it.
TEST(RegistryDouble, KeysAreListedAndDeletedAsTheSystemDoes) {
    struct Step {
        const char* what;
        RegistryOperation op;
        const char* outcome;
    };
    // Order matters here too. Alpha gains Sub, which makes its deletion fail with 5 and leaves its
    // values in place; it can go only once Sub has gone. Deleting Deep also takes beta out of the
    // listing, as nothing was ever written to beta itself.
    const std::vector<Step> steps = {
        {"the keys directly below, in another case", Keys("software\\TYPLOOM"), "Alpha;beta;"},
        {"below a key there only through its own", Keys("Software\\Typloom\\Beta"), "Deep;"},
        {"below a key with none", Keys("Software\\Typloom\\Alpha"), ""},
        {"below a key that is not there", Keys("Software\\Typloom\\Gamma"), ""},
        {"the other root's", Keys("Software\\Typloom", RegistryRoot::CurrentUser), "User;"},
        {"a key's values", Values("SOFTWARE\\Typloom\\alpha"), "A (TrueType);b (TrueType);"},
        {"a key there only through its own has none", Values("Software\\Typloom\\beta"), ""},
        {"nor has a key that is not there", Values("Software\\Typloom\\Gamma"), ""},
        {"a value written again in another case", Write("Software\\Typloom\\Alpha", "a (truetype)"), "ok"},
        {"keeps its first name", Values("Software\\Typloom\\Alpha"), "A (TrueType);b (TrueType);"},
        {"a key written below in another case", Write("software\\typloom\\ALPHA\\Sub", "S"), "ok"},
        {"keeps the first spelling above it", Keys("Software\\Typloom"), "Alpha;beta;"},
        {"and is listed", Keys("Software\\Typloom\\Alpha"), "Sub;"},
        {"a key with a key below stays", DeleteKey("Software\\Typloom\\Alpha"), "failure 5"},
        {"with its values", Values("Software\\Typloom\\Alpha"), "A (TrueType);b (TrueType);"},
        {"so does a key there only through its own", DeleteKey("Software\\Typloom\\Beta"), "failure 5"},
        {"a key with none below goes, in another case", DeleteKey("software\\typloom\\beta\\deep"), "deleted"},
        {"and the key there only through it", Keys("Software\\Typloom"), "Alpha;"},
        {"deleted twice", DeleteKey("Software\\Typloom\\beta\\Deep"), "none"},
        {"a key that is not there", DeleteKey("Software\\Typloom\\Gamma"), "none"},
        {"the key below", DeleteKey("Software\\Typloom\\Alpha\\Sub"), "deleted"},
        {"then the key above, with its values", DeleteKey("Software\\Typloom\\Alpha"), "deleted"},
        {"which are gone", Values("Software\\Typloom\\Alpha"), ""},
        // Typloom went with its last key; a key whose name only starts as its does is no key of it.
        {"the keys left", Keys("Software"), "TyploomOther;"},
    };
    // The value under CurrentUser shares the path Software\Typloom, so User would turn up among
    // the LocalMachine keys if the roots were mixed.
    FakeRegistry registry;
    registry.SetString("Software\\Typloom\\Alpha", "A (TrueType)", "a.ttf");
    registry.SetString("Software\\Typloom\\Alpha", "b (TrueType)", "b.ttf");
    registry.SetString("Software\\Typloom\\beta\\Deep", "D", "d.ttf");
    registry.SetString("Software\\TyploomOther", "O", "o.ttf");
    registry.SetString("Software\\Typloom\\User", "U", "u.ttf", RegistryRoot::CurrentUser);
    for (const Step& s : steps) EXPECT_EQ(Outcome(registry, s.op), s.outcome) << s.what;
}

TEST(RegistryDouble, KeysAreRefusedAsValuesAreAndLogged) {
    FakeRegistry registry;
    registry.SetString("Software\\Typloom\\Alpha", "A", "a.ttf");
    // Set after the value is stored, with different numbers, so an outcome shows which switch
    // refused it: both listings count as reads, the deletion as a write.
    registry.refuseRead = 1;
    registry.refuseWrite = 2;
    EXPECT_EQ(Outcome(registry, Keys("Software\\Typloom")), "failure 1");
    EXPECT_EQ(Outcome(registry, Values("Software\\Typloom\\Alpha")), "failure 1");
    EXPECT_EQ(Outcome(registry, DeleteKey("Software\\Typloom\\Alpha")), "failure 2");
    // The refused deletion must have left the key alone. Find still answers while reads are
    // refused, and it adds nothing to the log compared next, which holds just the three refused
    // calls.
    EXPECT_NE(registry.Find("Software\\Typloom\\Alpha", "A"), nullptr);
    EXPECT_EQ(registry.log, (std::vector<std::string>{"keys Software\\Typloom", "values Software\\Typloom\\Alpha",
                                                      "delete key Software\\Typloom\\Alpha"}));
}

TEST(WindowDouble, SystemWindowsHoldTheirTextUpToTheFirstNul) {
    FakeWindow w(ui::WizardLayout());
    // The length 7 counts the NUL between the words; without it the string would already end at
    // "one" and the test would show nothing.
    const std::string text("one\0two", 7);
    for (Control c : {Control::LicenceText, Control::ReadmeText, Control::AcceptOption, Control::ResultText}) {
        w.SetText(c, text);
        EXPECT_EQ(w.GetText(c), "one");
    }
    w.SetCaption(text);
    EXPECT_EQ(w.caption, "one");
    w.SetText(Control::ReadyHeading, text);  // drawn by the program, whole
    EXPECT_EQ(w.GetText(Control::ReadyHeading), text);
}

// The checks sit in the shared helper from throwing_wait.h; this test just hands it a fresh
// double.
TEST(ProcessDouble, NoTaskOutlivesAFailedWait) {
    FakeProcess process;
    test::ExpectNoTaskOutlivesAFailedWait(process);
}

}  // namespace
}  // namespace typloom::doubles
