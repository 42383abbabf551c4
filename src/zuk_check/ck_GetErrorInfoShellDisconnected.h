// Reading back the ShellDisconnected check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The shell. Status: 0; 1 "NULL pointer" (attribute or output); 11 "ax_GetAttrType"; 12 "Illegal attribute
/// type!"; 21 "ax_GetAttrAllElements"; 22, 24 "Illegal related element!"; 23 "ax_GetElementType".
int ck_GetErrorInfoShellDisconnected(_AX_ATTRIBUTE* pzAttr, _AX_SHELL** ppzShell);
