// The access API's curve type code of a geometry-core curve form code.
#include "zuk_access/ac_CnvCurveTypNHtoAX.h"

#include "geometry_core/er_ErrorStack.h"

int ac_CnvCurveTypNHtoAX(int32_t iCoreType, int32_t* piKernelType) {
  // Reported under the name the system's logs know the conversion by.
  constexpr const char* kName = "ac_CnvTypNHtoAX";
  if (piKernelType == nullptr) return erPushCode(kName, 1, "NULL pointer");
  switch (iCoreType) {
    case -1:
    case 0:
    case 2:
      *piKernelType = 1;
      return 0;
    case 1:
      *piKernelType = 2;
      return 0;
    case 3:
    case 4:
    case 5:
    case 6:
      *piKernelType = iCoreType;
      return 0;
    default:
      return erPushCode(kName, 2, "type");
  }
}
