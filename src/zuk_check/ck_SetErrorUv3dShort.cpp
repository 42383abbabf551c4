// Recording Uv3dShort check errors: one growing attribute per edge.
#include "zuk_check/ck_SetErrorUv3dShort.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoUv3dShort.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_element/ax_delatr.h"
#include "zuk_support/KutAutoPtr.h"

namespace ck_SetErrorUv3dShort_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorUv3dShort";

void st_Require(bool bOk, const char* acWhat, int iLine) {
  if (!bOk) throw kfc::KxuRuntimeError(acWhat, kSrc, iLine);
}

/// The edge's attribute on another use than pzUvc (null when none), with its
/// curves and lengths.
_AX_ATTRIBUTE* st_FindEdgeRecord(_AX_UVCRV* pzUvc, std::vector<void*>* pvecUvc, std::vector<double>* pvecLength) {
  _AX_EDGE* pzEdge = nullptr;
  st_Require(ax_GetUvcEdge(pzUvc, &pzEdge) == 0, "ax_GetUvcEdge", __LINE__);
  int nUse = 0;
  KutAutoPtr<_AX_UVCRV*> zUses;
  st_Require(ax_GetEdgeAllUvc(pzEdge, &nUse, &zUses.Ref()) == 0, "ax_GetEdgeAllUvc", __LINE__);
  for (int i = 0; i < nUse; ++i) {
    _AX_UVCRV* const pzUse = zUses.Get()[i];
    if (pzUse == pzUvc) continue;
    int nError = 0;
    KutAutoPtr<_AX_ATTRIBUTE*> zAttrs;
    st_Require(ax_GetElmRelatedAttribute(pzUse, kCkUv3dShort, &nError, &zAttrs.Ref()) == 0,
               "ax_GetElmRelatedAttribute", __LINE__);
    st_Require(nError < 2, "nError < 2", __LINE__);
    if (nError == 0) continue;
    _AX_ATTRIBUTE* const pzOld = zAttrs.Get()[0];
    int nCurve = 0;
    KutAutoPtr<_AX_UVCRV*> zCurves;
    KutAutoPtr<double> zLengths;
    st_Require(ck_GetErrorInfoUv3dShort(pzOld, &nCurve, &zCurves.Ref(), &zLengths.Ref()) == 0,
               "ck_GetErrorInfoUv3dShort", __LINE__);
    pvecUvc->assign(zCurves.Get(), zCurves.Get() + nCurve);
    pvecLength->assign(zLengths.Get(), zLengths.Get() + nCurve);
    return pzOld;
  }
  return nullptr;
}
}  // namespace ck_SetErrorUv3dShort_cpp

int ck_SetErrorUv3dShort(_AX_UVCRV* pzUvc, double dLength, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorUv3dShort_cpp;
  constexpr const char* kName = "ck_SetErrorUv3dShort";
  try {
    st_Require(pzUvc != nullptr, "pzUvc != 0", __LINE__);
    std::vector<void*> vecUvc;
    std::vector<double> vecLength;
    _AX_ATTRIBUTE* pzOld = st_FindEdgeRecord(pzUvc, &vecUvc, &vecLength);
    vecUvc.push_back(pzUvc);
    vecLength.push_back(dLength);
    // The new record is complete before the former one goes, so that a
    // failure loses no recorded curve.
    _AX_BODY* pzBody = nullptr;
    st_Require(ax_GetElementBody(pzUvc, &pzBody) == 0 && pzBody != nullptr, "ax_GetElementBody", __LINE__);
    CkNewErrorAttribute zAttr;
    st_Require(ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, kCkUv3dShort, 2, zAttr.Ref()) == 0,
               "ax_CreateAttribute", __LINE__);
    CkErrorItems zItems;
    for (std::size_t i = 0; i < vecUvc.size(); ++i) {
      st_Require(ck_AttachErrorElement(kName, kSrc, zAttr.Get(), vecUvc[i], 3) == 0, "ax_AttachAttribute", __LINE__);
      zItems.AddReals({vecLength[i]});
    }
    st_Require(ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 4) == 0, "ax_addatr", __LINE__);
    zAttr.Keep(ppzAttr);
    if (pzOld != nullptr) st_Require(ax_delatr(&pzOld) == 0, "ax_delatr", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
