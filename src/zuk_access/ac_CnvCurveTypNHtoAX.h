// The access API's curve type code of a geometry-core curve form code. The
// surface converter in zuk_geometry carries the system's shared name
// (ac_CnvTypNHtoAX); this is its curve twin, named apart so both can link.
#pragma once

#include <cstdint>

/// -1, 0 and 2 give 1 (general), 1 gives 2 (line), 3 to 6 stay. Failures are
/// pushed under "ac_CnvTypNHtoAX", the output left untouched.
/// Status: 0; 1 "NULL pointer"; 2 a code outside the table.
int ac_CnvCurveTypNHtoAX(int32_t iCoreType, int32_t* piKernelType);
