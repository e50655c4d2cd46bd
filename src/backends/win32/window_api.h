#pragma once
// The Windows headers for the window code, without the macro that would rename the toolkit's
// MessageBox method.
#include "backends/win32/win32_api.h"

#include <commctrl.h>
#include <olectl.h>
#include <windowsx.h>

#undef MessageBox
