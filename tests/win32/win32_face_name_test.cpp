// The face-name probe on the real font layer. Wine damages the first characters of the name
// it writes, so these tests never compare a probed name with a typed one.
#include <gtest/gtest.h>

#include "fonts/face_name.h"
#include "interfaces/failure.h"
#include "backends/doubles/fake_toolkit.h"
#include "backends/doubles/fake_window.h"
#include "backends/win32/win32_files.h"
#include "backends/win32/win32_fonts.h"
#include "backends/win32/win32_process.h"
#include "backends/win32/win32_registry.h"
#include "backends/win32/win32_shell.h"
#include "backends/win32/win32_system.h"
#include "ui/wizard_layout.h"
#include "win32_test_support.h"

namespace typloom::win32 {
namespace {

using test::FixturePath;

// The fonts are probed where the installer probes them: copied into a folder of their own,
// the probe file beside them.
class Win32FaceNameTest : public ::testing::Test {
protected:
    std::string Font(const char* name) {
        files.CopyFile(FixturePath(std::string("fonts/") + name), dir / name);
        return dir / name;
    }
    test::ScratchFolder dir;

    Win32Files files;
    Win32Process process;
    doubles::FakeToolkit toolkit;
    doubles::FakeWindow window{ui::WizardLayout()};
    Win32Registry registry;
    Win32Fonts fonts;
    Win32SystemInfo system;
    Win32Shell shell;
    interfaces::Platform p{.files = files, .process = process, .toolkit = toolkit, .window = window,
                         .registry = registry, .fonts = fonts, .system = system, .shell = shell};
    const std::string probe = dir / "~TEMP.FOT";
};

TEST_F(Win32FaceNameTest, AFontHasAFaceNameAndTheProbeFileIsGoneAfterwards) {
    const std::string face = fonts::GetFontFaceName(p, Font("typloomtest001.ttf"));
    EXPECT_FALSE(face.empty());
    EXPECT_EQ(face.find("FONTRES:"), std::string::npos) << face;
    EXPECT_EQ(face.find('\0'), std::string::npos);
    EXPECT_FALSE(files.FileExists(probe));
}

TEST_F(Win32FaceNameTest, AProbeFileLeftBehindDoesNotStopTheProbe) {
    files.WriteFile(probe, "left by an earlier run");
    EXPECT_FALSE(fonts::GetFontFaceName(p, Font("typloomtest001.ttf")).empty());
    EXPECT_FALSE(files.FileExists(probe));
}

TEST_F(Win32FaceNameTest, DifferentFamiliesHaveDifferentFaceNames) {
    const std::string one = fonts::GetFontFaceName(p, Font("typloomtest001.ttf"));
    const std::string two = fonts::GetFontFaceName(p, Font("typloomtest002.ttf"));
    EXPECT_FALSE(one.empty());
    EXPECT_NE(one, two);
}

TEST_F(Win32FaceNameTest, AFileThatIsNoFontFailsNamingItAndLeavesNoProbe) {
    files.WriteFile(dir / "fake.ttf", "this is not a font");
    try {
        fonts::GetFontFaceName(p, dir / "fake.ttf");
        ADD_FAILURE() << "a file that is no font gave a face";
    } catch (const Failure& f) {
        EXPECT_NE(f.description.find("fake.ttf"), std::string::npos) << f.description;
    }
    EXPECT_FALSE(files.FileExists(probe));
}

}  // namespace
}  // namespace typloom::win32
