// Release of a caller-owned array of NURBS curve records.
#include "zuk_utility/ac_FreeNbcArray2.h"

#include "zuk_utility/ax_free.h"

int ac_FreeNbcArray2(int nCount, NW_CURVE*** pppzCurves) {
  if (pppzCurves == nullptr) return 1;
  if (*pppzCurves == nullptr) return 0;
  NW_CURVE** const ppzCurves = *pppzCurves;
  for (int i = 0; i < nCount; ++i) {
    if (ppzCurves[i] != nullptr) nwFreNbs(&ppzCurves[i]);
  }
  ax_free(pppzCurves);
  return 0;
}
