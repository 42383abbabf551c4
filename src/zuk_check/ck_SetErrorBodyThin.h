// The check-error attribute of the BodyThin category (type 199): a body thinner than
// the threshold, owned by the body and related to no element.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkBodyThin = 199;

/// Records the thickness the check compared with its threshold. Status: 0; 11 "ax_CreateAttribute"; 32
/// "ax_addatr". A failure leaves no attribute.
int ck_SetErrorBodyThin(_AX_BODY* pzBody, double dThickness, _AX_ATTRIBUTE** ppzAttr);
