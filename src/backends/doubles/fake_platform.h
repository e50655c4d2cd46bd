#pragma once
#include "backends/doubles/disk_files.h"
#include "backends/doubles/fake_fonts.h"
#include "backends/doubles/fake_process.h"
#include "backends/doubles/fake_registry.h"
#include "backends/doubles/fake_toolkit.h"
#include "backends/doubles/fake_window.h"
#include "interfaces/platform.h"
#include "interfaces/window_layout.h"

namespace typloom::doubles {

// A whole platform of doubles, files on disk below a scratch root; the window is built from `layout`.
struct FakePlatform {
    explicit FakePlatform(const interfaces::WindowLayout& layout) : window(layout) {}

    DiskFiles files{MakeScratchRoot()};
    FakeProcess process;
    FakeToolkit toolkit;
    FakeWindow window;
    FakeRegistry registry;
    FakeFonts fonts{files};
    FakeSystemInfo system;
    FakeShell shell;
    interfaces::Platform platform{.files = files, .process = process, .toolkit = toolkit, .window = window,
                                .registry = registry, .fonts = fonts, .system = system, .shell = shell};
};

}  // namespace typloom::doubles
