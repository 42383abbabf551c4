// The check-error attributes of the ShellsInterfere categories: two shells that
// interfere, compared within one volume (type 177) or among all shells of a body (183).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkShellsInterfereInVolume = 177;
constexpr int kCkShellsInBodyInterfere = 183;

/// Records shell 1, face 1, shell 2, face 2 (face 2 left out when it is face 1; no faces when apFacePair is null)
/// in the shells' common body with the five values adValue: the distance, u and v on face 1, u and v on face 2.
/// The type number is stored as given. Status: 0; 1 "ax_GetElementCommonBody", or "NULL pointer" for missing
/// values (nothing made); 2 "No Common Body"; 3 "ax_CreateAttribute"; 4, 5 "ax_AttachAttribute" (a shell, a
/// face); 13 "ax_addatr". A failure leaves no attribute.
int ck_SetErrorShellsInterfere(_AX_SHELL* pzShell1, _AX_SHELL* pzShell2, int iType, _AX_FACE* const* apFacePair,
                               const double* adValue, _AX_ATTRIBUTE** ppzAttr);

/// ck_SetErrorShellsInterfere with type 177.
int ck_SetErrorShellsInterfereInVolume(_AX_SHELL* pzShell1, _AX_SHELL* pzShell2, _AX_FACE* const* apFacePair,
                                       const double* adValue, _AX_ATTRIBUTE** ppzAttr);

/// ck_SetErrorShellsInterfere with type 183.
int ck_SetErrorShellsInBodyInterfere(_AX_SHELL* pzShell1, _AX_SHELL* pzShell2, _AX_FACE* const* apFacePair,
                                     const double* adValue, _AX_ATTRIBUTE** ppzAttr);
