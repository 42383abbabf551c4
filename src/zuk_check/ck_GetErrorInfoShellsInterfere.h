// Reading back the ShellsInterfere check-error attributes of both kinds.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The two shells; into the outputs given the face pair (two entries, face 1 twice for a record of three
/// elements; not written for a record without faces) and the five values. Status: 0; 1 "NULL pointer" (a shell
/// output); 11 "ax_GetAttrType"; 12 "Illegal attribute type!" (neither 177 nor 183); 21 "ax_GetAttrAllElements";
/// 31 "internal error" (not 2 to 4 elements); 33 a value unreadable.
int ck_GetErrorInfoShellsInterfere(_AX_ATTRIBUTE* pzAttr, _AX_SHELL** ppzShell1, _AX_SHELL** ppzShell2,
                                   _AX_FACE** apFacePair, double* adValue);

/// ck_GetErrorInfoShellsInterfere, for records of type 177.
int ck_GetErrorInfoShellsInterfereInVolume(_AX_ATTRIBUTE* pzAttr, _AX_SHELL** ppzShell1, _AX_SHELL** ppzShell2,
                                           _AX_FACE** apFacePair, double* adValue);

/// ck_GetErrorInfoShellsInterfere, for records of type 183.
int ck_GetErrorInfoShellsInBodyInterfere(_AX_ATTRIBUTE* pzAttr, _AX_SHELL** ppzShell1, _AX_SHELL** ppzShell2,
                                         _AX_FACE** apFacePair, double* adValue);
