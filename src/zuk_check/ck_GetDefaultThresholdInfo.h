// The default thresholds of a check category as the check-parameter file states
// them: constants or model tolerance indices that the caller evaluates.
#pragma once

#include "zuk_check/ck_CheckCategory.h"

/// Answers the count (0 to 2) of default thresholds of category iId and, for each
/// counted threshold i, its kind (CkThresholdKind), value slot and quantity code.
/// A kind-5 threshold fills both slots (index in slot 0, floor in slot 1). Elements
/// beyond the count are left as they were, except that the quantity codes are
/// cleared first.
/// Status: 0 ok; 1 an output null (nothing written); 2 id outside 100..220 (the
/// count and both quantity codes are 0, nothing else is written).
int ck_GetDefaultThresholdInfo(int iId, int* piNum, int aiKind[2], CkThresholdSlot azValue[2],
                               int aiQuantity[2]);
