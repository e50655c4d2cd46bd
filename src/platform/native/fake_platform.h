/*
 * Bundles one fake per system interface with a Platform that refers to them, so the code under
 * test works on the very objects a test sets up and inspects.
 */
#pragma once
#include "platform/native/disk_files.h"
#include "platform/native/fake_fonts.h"
#include "platform/native/fake_process.h"
#include "platform/native/fake_registry.h"
#include "platform/native/fake_toolkit.h"
#include "platform/native/fake_window.h"
#include "platform/platform.h"

namespace typloom::native {

// A whole platform of doubles, files on disk below a scratch root.
struct FakePlatform {
    // Stands before fonts, which takes a reference to it; members are built in order of
    // declaration.
    DiskFiles files{MakeScratchRoot()};
    FakeProcess process;
    FakeToolkit toolkit;
    FakeWindow window;
    FakeRegistry registry;
    FakeFonts fonts{files};
    FakeSystemInfo system;
    FakeShell shell;
    // Holds references to the members above, so it is usable only while this object lives.
    platform::Platform platform{.files = files, .process = process, .toolkit = toolkit, .window = window,
                                .registry = registry, .fonts = fonts, .system = system, .shell = shell};
};

}  // namespace typloom::native
