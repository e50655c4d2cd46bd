#pragma once
// The Windows headers, without the macros that would rename our interfaces' methods
// (CopyFile, DeleteFile, AddFontResource, CreateScalableFontResource) to their "A" forms.
#include <windows.h>

#undef CopyFile
#undef DeleteFile
#undef MoveFile
#undef AddFontResource
#undef RemoveFontResource
#undef CreateScalableFontResource
