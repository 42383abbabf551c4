// Names of a body's two scratch data files (curve data, surface data), held in
// the body record in the ANSI code page and exchanged in the default encoding.
#pragma once

#include "zuk_access/ax_BodyRecord.h"

// Guarded frame: 0, or 99 after the report.

/// Preconditions "pzBody", "acFileName". A name of 260 bytes or more in the ANSI
/// code page fails with "Too long file name" and leaves the field as it was.
int ax_SetBodyCrvDataFileName(_AX_BODY* pzBody, const char* acFileName);
int ax_SetBodySrfDataFileName(_AX_BODY* pzBody, const char* acFileName);

/// Preconditions "pzBody != 0", "acFileName != 0"; acFileName holds 260 bytes.
int ax_GetBodyCrvDataFileName(const _AX_BODY* pzBody, char* acFileName);
int ax_GetBodySrfDataFileName(const _AX_BODY* pzBody, char* acFileName);
