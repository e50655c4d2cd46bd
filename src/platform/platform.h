#pragma once
#include "file_system.h"
#include "font_system.h"
#include "main_window.h"
#include "process.h"
#include "registry.h"
#include "shell.h"
#include "system_info.h"
#include "toolkit.h"

namespace typloom::platform {

// Everything the program's logic calls of the system.
struct Platform {
    FileSystem& files;
    Process& process;
    Toolkit& toolkit;
    MainWindow& window;
    Registry& registry;
    FontSystem& fonts;
    SystemInfo& system;
    Shell& shell;
};

}  // namespace typloom::platform
