// Reset of a record list's control.
#include "zuk_list/ax_SetListType.h"

#include "geometry_core/er_ErrorStack.h"

int ax_SetListType(AxListControl* pzList, void* pFirst) {
  if (pzList == nullptr) return erPushCode("ax_SetListType", 1, "NULL input");
  pzList->pFirst = pFirst;
  pzList->nElement = 0;
  return 0;
}
