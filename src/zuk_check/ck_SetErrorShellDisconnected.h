// The check-error attribute of the ShellDisconnected category (type 217): a shell whose faces fall
// apart into several connected groups.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkShellDisconnected = 217;

/// Records the shell; *ppzAttr (may be null) is set to null first. Status: 0; 1 "ax_GetElementBody"; 2
/// "ax_CreateAttribute"; 3 "ax_AttachAttribute".
int ck_SetErrorShellDisconnected(_AX_SHELL* pzShell, _AX_ATTRIBUTE** ppzAttr);
