// Our names for the system's numbers, read beside the system's own headers: they must not
// clash with its macros, and they must mean what its names mean. Checked as the file compiles.
#include <windows.h>

#include "interfaces/failure.h"
#include "interfaces/registry.h"
#include "interfaces/toolkit.h"

namespace typloom {
namespace {

static_assert(interfaces::reg::Sz == REG_SZ && interfaces::reg::ExpandSz == REG_EXPAND_SZ &&
              interfaces::reg::Binary == REG_BINARY && interfaces::reg::Dword == REG_DWORD);
static_assert(interfaces::mb::OkStop == (MB_OK | MB_ICONSTOP));
static_assert(interfaces::mb::OkStopTaskModal == (MB_OK | MB_ICONSTOP | MB_TASKMODAL));
static_assert(interfaces::mb::OkExclamation == (MB_OK | MB_ICONEXCLAMATION));
static_assert(interfaces::mb::OkInformation == (MB_OK | MB_ICONINFORMATION));
static_assert(interfaces::mb::YesNoInformation == (MB_YESNO | MB_ICONINFORMATION));
static_assert(interfaces::mb::Ok == IDOK && interfaces::mb::Yes == IDYES && interfaces::mb::No == IDNO);
static_assert(failure::OutOfMemory == ERROR_NOT_ENOUGH_MEMORY);

}  // namespace
}  // namespace typloom
