#include "zuk_element/ax_ckfcid.h"

#include "zuk_element/ax_SearchElementById.h"
#include "zuk_env/ax_SwitchValue.h"

int ax_ckfcid(int32_t iId, _AX_FACE** ppzFace) {
  const int bAllBodies = ax_GetSwitchValue(zuk::CHECK_ALL_INDEX, nullptr) != 0 ? 1 : 0;
  void* pFace = nullptr;
  const int iStatus = ax_SearchElementById(bAllBodies, AX_FACE_TYPE, iId, ppzFace != nullptr ? &pFace : nullptr);
  if (ppzFace != nullptr) *ppzFace = static_cast<_AX_FACE*>(pFace);
  return iStatus;
}
