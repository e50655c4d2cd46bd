/*
 * Checks how the path of the running program is split into its folder and its name without the
 * extension.
 */
#include "backends/win32/conventions.h"

#include <gtest/gtest.h>

namespace typloom::ui {
namespace {

TEST(ExePath, FolderAndBaseNameAsTheSystemReportsThem) {
    struct Case {
        const char* path;
        const char* folder;
        const char* base;
    };
    // A drive's root keeps its backslash, as "C:" alone means something else. One suffix is cut,
    // so "setup.v2.exe" gives "setup.v2", and a dot in a folder's name is left alone.
    for (Case c : {
             Case{"C:\\Program Files\\Fonts\\setup.exe", "C:\\Program Files\\Fonts", "setup"},
             Case{"C:\\setup.exe", "C:\\", "setup"},
             Case{"C:\\a\\setup.v2.exe", "C:\\a", "setup.v2"},
             Case{"C:\\a.b\\setup", "C:\\a.b", "setup"},
             Case{"\\\\server\\share\\setup.exe", "\\\\server\\share", "setup"},
             Case{"setup.exe", "", "setup"},
         }) {
        EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
        EXPECT_EQ(BaseNameOf(c.path), c.base) << c.path;
    }
}

}  // namespace
}  // namespace typloom::ui
