// The check-error attribute of the ShellsDuplicate category (type 178): one shell
// embedded in another.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkShellsDuplicate = 178;

/// Records the pair in the shells' common body, shell 1 related first. Status: 0; 1 "ax_GetElementCommonBody"; 2
/// "No Common Body"; 3 "ax_CreateAttribute"; 4 "ax_AttachAttribute". A failure leaves no attribute.
int ck_SetErrorShellsDuplicate(_AX_SHELL* pzShell1, _AX_SHELL* pzShell2, _AX_ATTRIBUTE** ppzAttr);
