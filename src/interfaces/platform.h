/*
 * Bundles the system interfaces as references: each must be bound when the struct is made, cannot
 * be rebound later, and its object must outlive the struct.
 */
#pragma once
#include "interfaces/file_system.h"
#include "interfaces/font_system.h"
#include "interfaces/main_window.h"
#include "interfaces/process.h"
#include "interfaces/registry.h"
#include "interfaces/shell.h"
#include "interfaces/system_info.h"
#include "interfaces/toolkit.h"

namespace typloom::interfaces {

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

}  // namespace typloom::interfaces
