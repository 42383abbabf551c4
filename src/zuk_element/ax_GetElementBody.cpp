// The body an element belongs to, and the shell lookups.
#include "zuk_element/ax_GetElementBody.h"

#include "kfc_attribute/KfxGetElementBody.h"
#include "kfc_model/KxmBrepShell.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_GetVxeData.h"
#include "zuk_env/KacElementCast.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetElementBody_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_GetElementBody";
constexpr int kBodyShellList = 13;

// A vertex use or parameter curve belongs to the body of its edge.
void* st_EdgeOf(void* pElm, uint8_t eType) {
  _AX_EDGE* pzEdge = nullptr;
  if (eType == AX_VTXEDG_TYPE) {
    if (ax_GetVxeEdge(static_cast<_AX_VTXEDG*>(pElm), &pzEdge) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetVxeEdge", kSrc, __LINE__);
  } else if (ax_GetUvcEdge(static_cast<_AX_UVCRV*>(pElm), &pzEdge) != 0) {
    throw kfc::KxuRuntimeErrorWithMsg("ax_GetUvcEdge", kSrc, __LINE__);
  }
  if (pzEdge == nullptr) throw kfc::KxuRuntimeError("pzEdge != 0", kSrc, __LINE__);
  return pzEdge;
}

// The element whose data-model relations name the body. A face use carries no
// properties of its own: its data-model object goes as it is, and the lookup
// continues to the use's shell.
kfc::KxmSmartPtr<kfc::KxmElement> st_ElementOf(void* pElm, uint8_t eType) {
  switch (eType) {
    case AX_VTXEDG_TYPE:
    case AX_UVCRV_TYPE:
      return zuk::KacElementCast::GetElementForProperty(st_EdgeOf(pElm, eType), true);
    case AX_TFACE_TYPE: {
      kfc::KxmObject* const pObject = static_cast<kfc::KxmObjectHeader*>(pElm)->GetObject();
      if (pObject == nullptr || !pObject->IsKindOf(kfc::KxmElement::StaticRuntimeClass()))
        throw kfc::KxuRuntimeError("pzYrf3Element != 0", kSrc, __LINE__);
      return kfc::KxmSmartPtr<kfc::KxmElement>(static_cast<kfc::KxmElement*>(pObject));
    }
    default:
      return zuk::KacElementCast::GetElementForProperty(pElm, true);
  }
}
}  // namespace ax_GetElementBody_cpp

int ax_GetElementBody(void* pElm, _AX_BODY** ppzBody) {
  using namespace ax_GetElementBody_cpp;
  constexpr const char* kName = "ax_GetElementBody";
  try {
    if (!(pElm != 0 && ppzBody != 0)) throw kfc::KxuRuntimeError("pzElm != 0 && ppzBody != 0", kSrc, __LINE__);
    *ppzBody = nullptr;
    uint8_t eType = 0;
    if (ax_GetElementType(pElm, &eType) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_GetElementType", kSrc, __LINE__);
    kfc::KxmSmartPtr<kfc::KxmCompRep> pzCompRep;
    bool bIsModelAttribute = false;
    bool bIsBrepElement = true;
    kfc::KfxGetElementBody(st_ElementOf(pElm, eType), &pzCompRep, &bIsModelAttribute, &bIsBrepElement);
    if (!bIsBrepElement) return -1;
    if (bIsModelAttribute) {
      ax_ReportError(kName, -2, "model attribute", kSrc, __LINE__);
      return -2;
    }
    // The representation points back at the kernel body it carries.
    *ppzBody = static_cast<_AX_BODY*>(pzCompRep->GetBody());
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetElementCommonBody(int nElement, void* const* apElement, _AX_BODY** ppzBody) {
  using namespace ax_GetElementBody_cpp;
  constexpr const char* kName = "ax_GetElementCommonBody";
  if (ppzBody == nullptr || (nElement > 0 && apElement == nullptr)) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  *ppzBody = nullptr;
  _AX_BODY* pzCandidate = nullptr;
  for (int i = 0; i < nElement; ++i) {
    _AX_BODY* pzBody = nullptr;
    const int iStatus = ax_GetElementBody(apElement[i], &pzBody);
    if (iStatus > 0) {
      ax_ReportCalleeError(kName, 2, "ax_GetElementBody", kSrc, __LINE__);
      return 2;
    }
    if (iStatus < 0 || pzBody == nullptr) return -1;
    if (pzCandidate == nullptr) {
      pzCandidate = pzBody;
    } else if (pzBody != pzCandidate) {
      return -2;
    }
  }
  *ppzBody = pzCandidate;
  return 0;
}

int ax_GetShellOpenClose(const _AX_SHELL* pzShell, int* piOpenClose) {
  using namespace ax_GetElementBody_cpp;
  constexpr const char* kName = "ax_GetShellOpenClose";
  if (pzShell == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  if (piOpenClose == nullptr) {
    ax_ReportError(kName, 2, "NULL pointer", kSrc, __LINE__);
    return 2;
  }
  try {
    kfc::KxmObject* const pObject = pzShell->GetObject();
    if (pObject == nullptr || !pObject->IsKindOf(kfc::KxmBrepShell::StaticRuntimeClass()))
      throw kfc::KxuRuntimeError("pzYrf3Shell != 0", kSrc, __LINE__);
    switch (static_cast<const kfc::KxmBrepShell*>(pObject)->GetClosureCode()) {
      case 0:
        *piOpenClose = 1;
        break;
      case 1:
        *piOpenClose = 0;
        break;
      default:
        *piOpenClose = -1;
        break;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetShellPrevInBody(_AX_SHELL* pzShell, _AX_SHELL** ppzPrev) {
  using namespace ax_GetElementBody_cpp;
  void* pPrev = nullptr;
  const int iStatus = ax_GetPrevElement(pzShell, kBodyShellList, ppzPrev == nullptr ? nullptr : &pPrev);
  if (ppzPrev != nullptr) *ppzPrev = static_cast<_AX_SHELL*>(pPrev);
  return iStatus;
}
