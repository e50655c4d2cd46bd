/*
 * Decodes image files into pictures and checks their sizes, their transparency when drawn, and
 * what bad input yields. The fixture starts COM before each test body, image bytes come from the
 * assets directory, and drawn results are judged by counting pixels on an in-memory bitmap.
 */
#include "backends/win32/window_picture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "ui/wizard_layout.h"
#include "win32_test_support.h"

namespace typloom::win32 {
namespace {

// Binary mode matters: text mode on Windows would turn CR LF pairs into LF and could stop at a
// 0x1A byte. A file that cannot be opened gives an empty string.
std::string Asset(const char* name) {
    std::ifstream in(test::FixturePath(std::string("..\\..\\assets\\") + name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A bitmap filled with one colour, a picture drawn on it at (0, 0).
class Canvas {
public:
    Canvas(int width, int height, COLORREF fill) : bitmap_(width, height) {
        GdiObject<HBRUSH> brush(CreateSolidBrush(fill));
        RECT all{0, 0, width, height};
        FillRect(dc(), &all, brush.get());
    }
    HDC dc() const { return bitmap_.dc(); }
    // Each true result adds 1. The test is a plain function pointer, so a lambda passed here
    // cannot capture anything.
    int Count(int width, int height, bool (*test)(COLORREF)) const {
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) n += test(GetPixel(dc(), x, y));
        return n;
    }

private:
    test::Bitmap bitmap_;
};

class Win32Picture : public ::testing::Test {
protected:
    void SetUp() override {
        if (!test::CanMakeWindows()) GTEST_SKIP() << test::NoWindowsReason;
        // S_FALSE, meaning COM was already initialised on this thread, also counts as success and
        // needs its own CoUninitialize.
        initialised_ = SUCCEEDED(CoInitialize(nullptr));
    }
    void TearDown() override {
        // TearDown runs even when SetUp skips, so the flag keeps an unmatched CoUninitialize from
        // happening.
        if (initialised_) CoUninitialize();
    }
    bool initialised_ = false;
};

TEST_F(Win32Picture, NaturalSizes) {
    struct Case {
        const char* file;
        int width, height;
    };
    const Case cases[] = {{"side.jpg", 132, 250}, {"header.jpg", 309, 38}, {"weblink.gif", 153, 18},
                          {"maker.gif", 74, 14},  {"next_small.gif", 100, 30}, {"pass.gif", 32, 32}};
    for (const Case& c : cases) {
        std::string bytes = Asset(c.file);
        ASSERT_FALSE(bytes.empty()) << c.file;
        Picture p = Picture::FromBytes(bytes);
        ASSERT_FALSE(p.empty()) << c.file;
        EXPECT_EQ(p.width(), c.width) << c.file;
        EXPECT_EQ(p.height(), c.height) << c.file;
    }
}

TEST_F(Win32Picture, TransparentPixelsLetTheSurfaceShowThrough) {
    Picture p = Picture::FromBytes(Asset("next_small.gif"));
    ASSERT_FALSE(p.empty());
    // The dark grey fill fails both the red and the white test below, since its red value is 32,
    // so untouched pixels land only in the surface count.
    Canvas canvas(100, 30, RGB(0x20, 0x20, 0x20));
    p.Draw(canvas.dc(), 0, 0);
    int surface = canvas.Count(100, 30, [](COLORREF c) { return c == RGB(0x20, 0x20, 0x20); });
    int red = canvas.Count(100, 30, [](COLORREF c) { return GetRValue(c) > 150 && GetGValue(c) < 80; });
    int white = canvas.Count(100, 30, [](COLORREF c) { return c == RGB(0xFF, 0xFF, 0xFF); });
    EXPECT_GT(surface, 100 * 30 / 2);  // mostly background
    EXPECT_GT(red, 20);                // the lettering
    EXPECT_EQ(white, 0);               // the transparent entry is not drawn
}

TEST_F(Win32Picture, MissingOrDamagedPicturesAreEmpty) {
    EXPECT_TRUE(Picture::FromBytes("").empty());
    // Begins with a genuine GIF signature, so recognising the header alone is not enough to pass.
    EXPECT_TRUE(Picture::FromBytes("GIF89a not really").empty());
    EXPECT_TRUE(Picture::FromResource(GetModuleHandleA(nullptr), "NOSUCHPICTURE").empty());
    Pictures none;
    none.Load(GetModuleHandleA(nullptr), ui::WizardLayout());
    EXPECT_EQ(none.Find(nullptr), nullptr);
    // The test program carries no pictures: each name is known and empty.
    ASSERT_NE(none.Find("NEXTSMALL"), nullptr);
    EXPECT_TRUE(none.Find("NEXTSMALL")->empty());
}

}  // namespace
}  // namespace typloom::win32
