// Our names for the system's numbers, read beside the system's own headers: they must not
// clash with its macros, and they must mean what its names mean.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include "fonts/font_registry.h"
#include "fonts/restart.h"
#include "platform/registry.h"
#include "platform/toolkit.h"

namespace typloom {
namespace {

static_assert(modGetFontFilename::FontsFolderId == CSIDL_FONTS);
static_assert(modGetFontFilename::FullRestart == EWX_REBOOT);
static_assert(platform::reg::Sz == REG_SZ && platform::reg::ExpandSz == REG_EXPAND_SZ &&
              platform::reg::Binary == REG_BINARY && platform::reg::Dword == REG_DWORD);
static_assert(platform::mb::OkStop == (MB_OK | MB_ICONSTOP));
static_assert(platform::mb::OkExclamation == (MB_OK | MB_ICONEXCLAMATION));
static_assert(platform::mb::OkInformation == (MB_OK | MB_ICONINFORMATION));
static_assert(platform::mb::YesNoInformation == (MB_YESNO | MB_ICONINFORMATION));
static_assert(platform::mb::Ok == IDOK && platform::mb::Yes == IDYES && platform::mb::No == IDNO);

TEST(SystemNumbers, TheRegistryRootIsTheSystemsLocalMachineKey) {
    EXPECT_EQ(reinterpret_cast<HKEY>(platform::LocalMachine), HKEY_LOCAL_MACHINE);
}

}  // namespace
}  // namespace typloom
