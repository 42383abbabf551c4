// The name of a body as its data-model body keeps it, handed out into a
// caller's buffer without cutting a character in two.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// The buffer size ax_GetBodyName assumes.
constexpr int32_t kAxBodyNameSize = 80;

/// ax_GetBodyName2 into a buffer of kAxBodyNameSize bytes.
/// Status: 0; 99 "NULL pointer" for a null body or buffer; else that of
/// ax_GetBodyName2.
int ax_GetBodyName(_AX_BODY* pzBody, char* acName);

/// *pnLength (may be null) receives the byte length of the name, 0 for an
/// unnamed body. With a buffer and nBuffer above 0 the name is copied, cut at
/// a character boundary to nBuffer - 1 bytes; an unnamed body gives "". A
/// buffer of size 0 is never written.
/// Status: 0; 1 "NULL pointer" for a null body; 99 for a body without
/// data-model body ("!pzKxmBody.IsNull()") or a failed copy.
int ax_GetBodyName2(_AX_BODY* pzBody, int32_t nBuffer, int32_t* pnLength, char* acName);
