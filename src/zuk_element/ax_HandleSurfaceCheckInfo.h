// The mark that a trimmed surface was checked for self-intersection: the
// integer property "$CheckedSelfIntSurf" on its data-model element, whose value
// is the check's status. Dropped when the surface's geometry changes.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// *pbExist 1 and *piStatus the stored value when the mark exists, else both
/// 0. A trimmed surface without data-model element carries no mark.
/// Status: 0; 99 "pzTSur != 0", "pbExist != 0", "peStatus != 0" or a
/// failure of the property layer.
int ax_CheckedInfoOfSelfIntSurfaceIsMarked(_AX_TSUR* pzTSur, int* pbExist, int* piStatus);
/// Removes the mark. Status: 0; 99 "pzTSur != 0" or a failure of the property
/// layer.
int ax_RemoveCheckedInfoOfSelfIntSurface(_AX_TSUR* pzTSur);
/// A non-zero value is stored as the mark, 0 removes it. A trimmed surface
/// without data-model element is left alone. Status: 0; 99 "pzTSur != 0" or a
/// failure of the property layer.
int ax_SetCheckedInfoOfSelfIntSurface(_AX_TSUR* pzTSur, int iValue);
