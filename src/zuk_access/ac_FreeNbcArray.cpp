// Release of a caller-held array of NURBS curve records.
#include "zuk_access/ac_FreeNbcArray.h"

#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ac_FreeNbcArray_cpp {
constexpr const char* kSrc = "src/zuk_access/ac_FreeNbcArray";
}  // namespace ac_FreeNbcArray_cpp

int ac_FreeNbcArray(int nCurve, NW_CURVE*** papCurve) {
  using namespace ac_FreeNbcArray_cpp;
  if (papCurve == nullptr) {
    ax_ReportError("ac_FreeNbcArray", 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  // The caller keeps the count; a non-positive one says the array is not ours to free.
  if (nCurve <= 0 || *papCurve == nullptr) return 0;
  NW_CURVE** const apCurve = *papCurve;
  for (int i = 0; i < nCurve; ++i)
    if (apCurve[i] != nullptr) nwFreNbs(&apCurve[i]);
  ax_free(papCurve);
  return 0;
}
