// Finding a loop again by its id.
#include "zuk_element/ax_cklpid.h"

#include "zuk_element/ax_SearchElementById.h"
#include "zuk_env/ax_SwitchValue.h"

int ax_cklpid(int32_t iId, _AX_LOOP** ppzLoop) {
  const int bAllBodies = ax_GetSwitchValue(zuk::CHECK_ALL_INDEX, nullptr) != 0 ? 1 : 0;
  void* pFound = nullptr;
  const int iStatus = ax_SearchElementById(bAllBodies, AX_LOOP_TYPE, iId, ppzLoop == nullptr ? nullptr : &pFound);
  if (ppzLoop != nullptr) *ppzLoop = static_cast<_AX_LOOP*>(pFound);
  return iStatus;
}
