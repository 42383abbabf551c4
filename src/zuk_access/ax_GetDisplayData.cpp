// Getters of the display and bookkeeping data of B-rep elements: layer,
// display attributes, colour, name, modification counters, reserve integers.
#include "zuk_access/ax_GetDisplayData.h"

#include <cstring>
#include <string>

#include "kfc_model/KfxElementColorProperty.h"
#include "kfc_model/KxmBrepCurve.h"
#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmBrepLoop.h"
#include "kfc_model/KxmBrepSurface.h"
#include "kfc_model/KxmBrepTEdge.h"
#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BrepHandle.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_Yrf2ElementColor.h"
#include "zuk_utility/ax_CopyMbcsString.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"

namespace ax_GetDisplayData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetDisplayData";
constexpr const char* kNullPointer = "NULL pointer";
constexpr const char* kOutOfRange = "Index is out of range";
constexpr const char* kInvalidIndex = "Invalid index";
// Layers from this value on are not display layers of the older neutral file.
constexpr uint32_t kDisplayLayerLimit = 256;
constexpr uint32_t kLastDispIndex = 7;
constexpr uint32_t kLastDummyIndex = 1;

[[noreturn]] void st_Throw(const char* acMessage, int iLine) {
  throw kfc::KxuRuntimeErrorWithMsg(acMessage, kSrc, iLine);
}

// Null for a null handle; a handle of another kind throws (99 at the boundary).
template <class T>
T* st_ElementOf(const kfc::KxmObjectHeader* pzHandle) {
  if (pzHandle == nullptr) return nullptr;
  return &ax_BrepHandle_h::st_BrepElementOf<T>(pzHandle, kSrc, __LINE__);
}

template <class T>
T& st_Require(const kfc::KxmObjectHeader* pzHandle, int iLine) {
  T* const pElement = st_ElementOf<T>(pzHandle);
  if (pElement == nullptr) st_Throw(kNullPointer, iLine);
  return *pElement;
}

int32_t st_IntegerOr(const kfc::KxmElement& zElement, const char* acKey, int32_t iAbsent) {
  int32_t iValue = iAbsent;
  if (!zElement.GetIntegerProperty(acKey, &iValue)) iValue = iAbsent;
  return iValue;
}

int32_t st_Layer(const kfc::KxmElement& zElement) {
  const int32_t iValue = st_IntegerOr(zElement, "$Layer", -1);
  const int32_t* const piValue = &iValue;
  if (!((*piValue >= -1) && (*piValue <= (0x7fffffff))))
    throw kfc::KxuRuntimeError("(*piValue >= -1) && (*piValue <= (0x7fffffff))", kSrc, __LINE__);
  return iValue;
}

template <class T>
int st_GetLayer(const char* acName, const kfc::KxmObjectHeader* pzHandle, int32_t* piValue) {
  try {
    const T& zElement = st_Require<T>(pzHandle, __LINE__);
    if (piValue == nullptr) st_Throw(kNullPointer, __LINE__);
    *piValue = st_Layer(zElement);
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

// -1 is a plain answer (no text), not a failure.
template <class T>
int st_GetText(const char* acName, const kfc::KxmObjectHeader* pzHandle, const char* acKey, char** pacText) {
  try {
    const T& zElement = st_Require<T>(pzHandle, __LINE__);
    if (pacText == nullptr) st_Throw(kNullPointer, __LINE__);
    std::string strText;
    if (!zElement.GetTextProperty(acKey, &strText)) return -1;
    const std::size_t iNum = strText.size() + 1;
    char* m_p = nullptr;
    ax_calloc(iNum, 1, &m_p);
    if (!(iNum == 0 || m_p != 0)) throw kfc::KxuRuntimeError("iNum == 0 || m_p != 0", kSrc, __LINE__);
    std::memcpy(m_p, strText.c_str(), iNum);
    *pacText = m_p;
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

const kfc::KxmMaterialColorDefinition* st_ColorOf(const kfc::KxmElement& zElement) {
  const kfc::KxmMaterialColor* pzColor = nullptr;
  if (!zElement.GetMaterialColorProperty("$Color", &pzColor) || pzColor == nullptr) return nullptr;
  return &pzColor->GetDefinition();
}

template <class T>
int st_GetColor(const char* acName, const kfc::KxmObjectHeader* pzHandle, kfc::KxmMaterialColorDefinition* pzColor,
                int32_t* pbOk) {
  try {
    const T& zElement = st_Require<T>(pzHandle, __LINE__);
    if (!(pzColor != 0)) throw kfc::KxuRuntimeError("pzColor != 0", kSrc, __LINE__);
    if (!(pbOk != 0)) throw kfc::KxuRuntimeError("pbOk != 0", kSrc, __LINE__);
    const kfc::KxmMaterialColorDefinition* const pzStored = st_ColorOf(zElement);
    *pbOk = pzStored != nullptr ? 1 : 0;
    if (pzStored != nullptr) *pzColor = *pzStored;
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

// The RGB form passes adRgb, the opacity form pdOpacity; acOutputCheck is the
// check text for the one passed.
template <class T>
int st_GetRgba(const char* acName, const kfc::KxmObjectHeader* pzHandle, double* adRgb, double* pdOpacity,
               const char* acOutputCheck, int32_t* pbOk) {
  try {
    T& zElement = st_Require<T>(pzHandle, __LINE__);
    if (adRgb == nullptr && pdOpacity == nullptr) throw kfc::KxuRuntimeError(acOutputCheck, kSrc, __LINE__);
    if (!(pbOk != 0)) throw kfc::KxuRuntimeError("pbOk != 0", kSrc, __LINE__);
    double adValue[3] = {0.0, 0.0, 0.0};
    double dOpacity = 1.0;
    bool bRgb = false, bOpacity = false;
    const kfc::KxmSmartPtr<kfc::KxmElement> pzElement(&zElement);
    kfc::KfxGetElementMaterialColorRgbaProperty(pzElement, "$Color", adValue, &bRgb, &dOpacity, &bOpacity);
    *pbOk = 0;
    if (adRgb != nullptr && bRgb) {
      for (int i = 0; i < 3; ++i) adRgb[i] = adValue[i];
      *pbOk = 1;
    }
    if (pdOpacity != nullptr && bOpacity) {
      *pdOpacity = dOpacity;
      *pbOk = 1;
    }
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

template <class T>
int st_GetName(const char* acName, const kfc::KxmObjectHeader* pzHandle, int32_t nBuffer, int32_t* pnLength,
               char* acBuffer, int32_t* pbOk) {
  try {
    const T& zElement = st_Require<T>(pzHandle, __LINE__);
    if (!(pbOk != 0)) throw kfc::KxuRuntimeError("pbOk != 0", kSrc, __LINE__);
    std::string strName;
    if (!zElement.GetTextProperty("$Name", &strName)) {
      *pbOk = 0;
      return 0;
    }
    *pbOk = 1;
    if (pnLength != nullptr) *pnLength = static_cast<int32_t>(strName.size());
    if (acBuffer != nullptr && nBuffer != 0 && ax_CopyMbcsString(strName.c_str(), nBuffer, acBuffer) != 0)
      st_Throw("ax_CopyMbcsString", __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

// The colour id or the transparency of the element's colour.
int32_t st_Yrf2Color(kfc::KxmElement& zElement, bool bTransparency) {
  int32_t iColorId = -1, iTransparency = 0;
  const kfc::KxmSmartPtr<kfc::KxmElement> pzElement(&zElement);
  if (ax_GetYrf2ColorIdAndTransparencyFromKfcElement(pzElement, bTransparency ? nullptr : &iColorId,
                                                     bTransparency ? &iTransparency : nullptr) != 0)
    st_Throw("ax_GetYrf2ColorIdAndTransparencyFromKfcElement", __LINE__);
  return bTransparency ? iTransparency : iColorId;
}

int32_t st_DisplayLayer(int32_t iLayer) {
  return static_cast<uint32_t>(iLayer) >= kDisplayLayerLimit ? 0 : iLayer;
}

// Slots 1 and 2, shared by every kind.
bool st_CommonSlot(const kfc::KxmElement& zElement, int32_t iIndex, int32_t* piValue) {
  if (iIndex == 1) *piValue = st_IntegerOr(zElement, "$Display", 1);
  else if (iIndex == 2) *piValue = st_IntegerOr(zElement, "$Pick", 1);
  else return false;
  return true;
}

// Face, surface and volume forms; the curve form has its own failure codes.
// A surface keeps the face's order but with transparency and colour id swapped.
enum class DispKind { kFace, kSurface, kVolume };

template <class T>
int st_GetDispAttr(const char* acName, const char* acLayerName, DispKind eKind, kfc::KxmObjectHeader* pzHandle,
                   int (*pfLayer)(kfc::KxmObjectHeader*, int32_t*), int32_t iIndex, int32_t* piValue) {
  try {
    T& zElement = st_Require<T>(pzHandle, __LINE__);
    if (piValue == nullptr) st_Throw(kNullPointer, __LINE__);
    if (static_cast<uint32_t>(iIndex) > kLastDispIndex) st_Throw(kInvalidIndex, __LINE__);
    if (iIndex == 0) {
      int32_t iLayer = -1;
      if (pfLayer(pzHandle, &iLayer) != 0) st_Throw(acLayerName, __LINE__);
      *piValue = st_DisplayLayer(iLayer);
      return 0;
    }
    if (st_CommonSlot(zElement, iIndex, piValue)) return 0;
    const bool bFace = eKind != DispKind::kVolume;
    const bool bSurface = eKind == DispKind::kSurface;
    switch (iIndex) {
      case 3:
        *piValue = bFace ? st_IntegerOr(zElement, "$LineType", 0) : st_Yrf2Color(zElement, true);
        return 0;
      case 4:
        *piValue = st_Yrf2Color(zElement, bSurface);
        return 0;
      case 5:
        *piValue = bFace ? st_Yrf2Color(zElement, !bSurface) : 0;
        return 0;
      default:
        *piValue = 0;
        return 0;
    }
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

/// The reported refusal of the plain getters: 1 null element, 2 null output;
/// 0 when both are there.
int st_PlainRefusal(const char* acName, const void* pElement, const int32_t* piValue, int iLine) {
  if (pElement != nullptr && piValue != nullptr) return 0;
  const int iCode = pElement == nullptr ? 1 : 2;
  ax_ReportError(acName, iCode, kNullPointer, kSrc, iLine);
  return iCode;
}

template <class T>
int st_GetPlainCounter(const char* acName, const kfc::KxmObjectHeader* pzHandle, bool bAll, int32_t* piValue) {
  try {
    const T* const pElement = st_ElementOf<T>(pzHandle);
    if (const int iCode = st_PlainRefusal(acName, pElement, piValue, __LINE__); iCode != 0) return iCode;
    *piValue = bAll ? pElement->GetAllModifyNumber() : pElement->GetModifyNumber();
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

template <class T>
int st_GetPlainDummy(const char* acName, const kfc::KxmObjectHeader* pzHandle, int32_t iIndex, int32_t* piValue) {
  try {
    const T* const pElement = st_ElementOf<T>(pzHandle);
    if (const int iCode = st_PlainRefusal(acName, pElement, piValue, __LINE__); iCode != 0) return iCode;
    if (static_cast<uint32_t>(iIndex) > kLastDummyIndex) {
      ax_ReportError(acName, 3, kOutOfRange, kSrc, __LINE__);
      return 3;
    }
    *piValue = pElement->GetReservedValue(iIndex);
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

template <class T>
int st_GetGuardedCounter(const char* acName, const kfc::KxmObjectHeader* pzHandle, bool bAll, int32_t* piValue) {
  try {
    const T& zElement = st_Require<T>(pzHandle, __LINE__);
    if (piValue == nullptr) st_Throw(kNullPointer, __LINE__);
    *piValue = bAll ? zElement.GetAllModifyNumber() : zElement.GetModifyNumber();
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

template <class T>
int st_GetGuardedDummy(const char* acName, const kfc::KxmObjectHeader* pzHandle, int32_t iIndex, int32_t* piValue) {
  try {
    const T& zElement = st_Require<T>(pzHandle, __LINE__);
    if (piValue == nullptr) st_Throw(kNullPointer, __LINE__);
    if (static_cast<uint32_t>(iIndex) > kLastDummyIndex) st_Throw(kOutOfRange, __LINE__);
    *piValue = zElement.GetReservedValue(iIndex);
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

// The edge's curve; a missing one fails with the callee's name.
_AX_CURVE* st_CurveOfEdge(_AX_EDGE* pzEdge) {
  if (pzEdge == nullptr) st_Throw(kNullPointer, __LINE__);
  _AX_CURVE* pzCurve = nullptr;
  if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr) st_Throw("ax_GetEdgeCurve", __LINE__);
  return pzCurve;
}

// The TSur's surface; a missing one fails with the callee's name.
_AX_SURFACE* st_SurfaceOfTSur(_AX_TSUR* pzTSur) {
  if (pzTSur == nullptr) st_Throw(kNullPointer, __LINE__);
  _AX_SURFACE* pzSurface = nullptr;
  if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr) st_Throw("ax_GetTSurSurface", __LINE__);
  return pzSurface;
}

/// The layer of an edge or TSur is its curve's or surface's: pfInner finds
/// that element, pfLayer (named acLayerName) reads it.
template <class Outer, class Inner>
int st_GetLayerVia(const char* acName, Outer* pzOuter, Inner* (*pfInner)(Outer*), int (*pfLayer)(Inner*, int32_t*),
                   const char* acLayerName, int32_t* piValue) {
  try {
    if (piValue == nullptr) st_Throw(kNullPointer, __LINE__);
    if (pfLayer(pfInner(pzOuter), piValue) != 0) st_Throw(acLayerName, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

/// The same for the layer text; -1 (no text) passes through.
template <class Outer, class Inner>
int st_GetTextVia(const char* acName, Outer* pzOuter, Inner* (*pfInner)(Outer*), int (*pfText)(Inner*, char**),
                  const char* acTextName, char** pacText) {
  try {
    if (pacText == nullptr) st_Throw(kNullPointer, __LINE__);
    const int iStatus = pfText(pfInner(pzOuter), pacText);
    if (iStatus == -1) return -1;
    if (iStatus != 0) st_Throw(acTextName, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}
}  // namespace ax_GetDisplayData_cpp

using ax_GetDisplayData_cpp::st_GetLayer;

int ax_GetCurveLayer(_AX_CURVE* pzCurve, int32_t* piValue) {
  return st_GetLayer<kfc::KxmBrepCurve>("ax_GetCurveLayer", pzCurve, piValue);
}

int ax_GetEdgeLayer(_AX_EDGE* pzEdge, int32_t* piValue) {
  using namespace ax_GetDisplayData_cpp;
  return st_GetLayerVia("ax_GetEdgeLayer", pzEdge, st_CurveOfEdge, ax_GetCurveLayer, "ax_GetCurveLayer", piValue);
}

int ax_GetFaceLayer(_AX_FACE* pzFace, int32_t* piValue) {
  return st_GetLayer<kfc::KxmBrepFace>("ax_GetFaceLayer", pzFace, piValue);
}

int ax_GetVolLayer(_AX_VOLUME* pzVolume, int32_t* piValue) {
  return st_GetLayer<kfc::KxmBrepVolume>("ax_GetVolLayer", pzVolume, piValue);
}

int ax_GetSurfLayer(_AX_SURFACE* pzSurface, int32_t* piValue) {
  return st_GetLayer<kfc::KxmBrepSurface>("ax_GetSurfLayer", pzSurface, piValue);
}

int ax_GetTSurLayer(_AX_TSUR* pzTSur, int32_t* piValue) {
  using namespace ax_GetDisplayData_cpp;
  return st_GetLayerVia("ax_GetTSurLayer", pzTSur, st_SurfaceOfTSur, ax_GetSurfLayer, "ax_GetSurfLayer", piValue);
}

int ax_GetCurveLayerText(_AX_CURVE* pzCurve, char** pacText) {
  return ax_GetDisplayData_cpp::st_GetText<kfc::KxmBrepCurve>("ax_GetCurveLayerText", pzCurve, "$LayerText", pacText);
}

int ax_GetEdgeLayerText(_AX_EDGE* pzEdge, char** pacText) {
  using namespace ax_GetDisplayData_cpp;
  return st_GetTextVia("ax_GetEdgeLayerText", pzEdge, st_CurveOfEdge, ax_GetCurveLayerText, "ax_GetCurveLayerText",
                       pacText);
}

int ax_GetFaceLayerText(_AX_FACE* pzFace, char** pacText) {
  return ax_GetDisplayData_cpp::st_GetText<kfc::KxmBrepFace>("ax_GetFaceLayerText", pzFace, "$LayerText", pacText);
}

int ax_GetVolLayerText(_AX_VOLUME* pzVolume, char** pacText) {
  return ax_GetDisplayData_cpp::st_GetText<kfc::KxmBrepVolume>("ax_GetVolLayerText", pzVolume, "$LayerText",
                                                               pacText);
}

int ax_GetSurfLayerText(_AX_SURFACE* pzSurface, char** pacText) {
  return ax_GetDisplayData_cpp::st_GetText<kfc::KxmBrepSurface>("ax_GetSurfLayerText", pzSurface, "$LayerText",
                                                                pacText);
}

int ax_GetTSurLayerText(_AX_TSUR* pzTSur, char** pacText) {
  using namespace ax_GetDisplayData_cpp;
  return st_GetTextVia("ax_GetTSurLayerText", pzTSur, st_SurfaceOfTSur, ax_GetSurfLayerText, "ax_GetSurfLayerText",
                       pacText);
}

int ax_GetCurveDispAttr(_AX_CURVE* pzCurve, int32_t iIndex, int32_t* piValue) {
  using namespace ax_GetDisplayData_cpp;
  constexpr const char* kName = "ax_GetCurveDispAttr";
  try {
    kfc::KxmBrepCurve* const pCurve = st_ElementOf<kfc::KxmBrepCurve>(pzCurve);
    if (pCurve == nullptr || piValue == nullptr) {
      ax_ReportError(kName, 1, kNullPointer, kSrc, __LINE__);
      return 1;
    }
    if (static_cast<uint32_t>(iIndex) > kLastDispIndex) {
      ax_ReportError(kName, 2, kInvalidIndex, kSrc, __LINE__);
      return 2;
    }
    if (iIndex == 0) {
      int32_t iLayer = -1;
      if (const int iStatus = ax_GetCurveLayer(pzCurve, &iLayer); iStatus != 0) {
        ax_ReportError(kName, iStatus, "ax_GetCurveLayer", kSrc, __LINE__);
        return iStatus;
      }
      *piValue = st_DisplayLayer(iLayer);
      return 0;
    }
    if (st_CommonSlot(*pCurve, iIndex, piValue)) return 0;
    switch (iIndex) {
      case 3: *piValue = st_IntegerOr(*pCurve, "$LineType", 0); return 0;
      case 4: *piValue = st_IntegerOr(*pCurve, "$LineWidth", 0); return 0;
      case 5: *piValue = st_Yrf2Color(*pCurve, false); return 0;
      default: *piValue = 0; return 0;
    }
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_GetFaceDispAttr(_AX_FACE* pzFace, int32_t iIndex, int32_t* piValue) {
  using namespace ax_GetDisplayData_cpp;
  return st_GetDispAttr<kfc::KxmBrepFace>("ax_GetFaceDispAttr", "ax_GetFaceLayer", DispKind::kFace, pzFace,
                                          ax_GetFaceLayer, iIndex, piValue);
}

int ax_GetSurfDispAttr(_AX_SURFACE* pzSurface, int32_t iIndex, int32_t* piValue) {
  using namespace ax_GetDisplayData_cpp;
  return st_GetDispAttr<kfc::KxmBrepSurface>("ax_GetSurfDispAttr", "ax_GetSurfLayer", DispKind::kSurface, pzSurface,
                                             ax_GetSurfLayer, iIndex, piValue);
}

int ax_GetVolDispAttr(_AX_VOLUME* pzVolume, int32_t iIndex, int32_t* piValue) {
  using namespace ax_GetDisplayData_cpp;
  return st_GetDispAttr<kfc::KxmBrepVolume>("ax_GetVolDispAttr", "ax_GetVolLayer", DispKind::kVolume, pzVolume,
                                            ax_GetVolLayer, iIndex, piValue);
}

int ax_GetCurveMaterialColor(_AX_CURVE* pzCurve, kfc::KxmMaterialColorDefinition* pzColor, int32_t* pbOk) {
  return ax_GetDisplayData_cpp::st_GetColor<kfc::KxmBrepCurve>("ax_GetCurveMaterialColor", pzCurve, pzColor, pbOk);
}

int ax_GetFaceMaterialColor(_AX_FACE* pzFace, kfc::KxmMaterialColorDefinition* pzColor, int32_t* pbOk) {
  return ax_GetDisplayData_cpp::st_GetColor<kfc::KxmBrepFace>("ax_GetFaceMaterialColor", pzFace, pzColor, pbOk);
}

int ax_GetVolMaterialColor(_AX_VOLUME* pzVolume, kfc::KxmMaterialColorDefinition* pzColor, int32_t* pbOk) {
  return ax_GetDisplayData_cpp::st_GetColor<kfc::KxmBrepVolume>("ax_GetVolMaterialColor", pzVolume, pzColor, pbOk);
}

int ax_GetCurveMaterialColorRgb(_AX_CURVE* pzCurve, double adValue[3], int32_t* pbOk) {
  return ax_GetDisplayData_cpp::st_GetRgba<kfc::KxmBrepCurve>("ax_GetCurveMaterialColorRgb", pzCurve, adValue,
                                                              nullptr, "adValue != 0", pbOk);
}

int ax_GetFaceMaterialColorRgb(_AX_FACE* pzFace, double adValue[3], int32_t* pbOk) {
  return ax_GetDisplayData_cpp::st_GetRgba<kfc::KxmBrepFace>("ax_GetFaceMaterialColorRgb", pzFace, adValue, nullptr,
                                                             "adValue != 0", pbOk);
}

int ax_GetVolMaterialColorRgb(_AX_VOLUME* pzVolume, double adValue[3], int32_t* pbOk) {
  return ax_GetDisplayData_cpp::st_GetRgba<kfc::KxmBrepVolume>("ax_GetVolMaterialColorRgb", pzVolume, adValue,
                                                               nullptr, "adValue != 0", pbOk);
}

int ax_GetFaceOpacity(_AX_FACE* pzFace, double* pdValue, int32_t* pbOk) {
  return ax_GetDisplayData_cpp::st_GetRgba<kfc::KxmBrepFace>("ax_GetFaceOpacity", pzFace, nullptr, pdValue,
                                                             "pdValue != 0", pbOk);
}

int ax_GetSurfMaterialColor(_AX_SURFACE* pzSurface, kfc::KxmMaterialColorDefinition* pzColor, int32_t* pbOk) {
  return ax_GetDisplayData_cpp::st_GetColor<kfc::KxmBrepSurface>("ax_GetSurfMaterialColor", pzSurface, pzColor, pbOk);
}

int ax_GetSurfMaterialColorRgb(_AX_SURFACE* pzSurface, double adValue[3], int32_t* pbOk) {
  return ax_GetDisplayData_cpp::st_GetRgba<kfc::KxmBrepSurface>("ax_GetSurfMaterialColorRgb", pzSurface, adValue,
                                                                nullptr, "adValue != 0", pbOk);
}

int ax_GetSurfOpacity(_AX_SURFACE* pzSurface, double* pdValue, int32_t* pbOk) {
  return ax_GetDisplayData_cpp::st_GetRgba<kfc::KxmBrepSurface>("ax_GetSurfOpacity", pzSurface, nullptr, pdValue,
                                                                "pdValue != 0", pbOk);
}

int ax_GetEdgeNameProperty(_AX_EDGE* pzEdge, int32_t nBuffer, int32_t* pnLength, char* acBuffer, int32_t* pbOk) {
  return ax_GetDisplayData_cpp::st_GetName<kfc::KxmBrepEdge>("ax_GetEdgeNameProperty", pzEdge, nBuffer, pnLength,
                                                             acBuffer, pbOk);
}

int ax_GetFaceName(_AX_FACE* pzFace, int32_t nBuffer, int32_t* pnLength, char* acBuffer, int32_t* pbOk) {
  return ax_GetDisplayData_cpp::st_GetName<kfc::KxmBrepFace>("ax_GetFaceName", pzFace, nBuffer, pnLength, acBuffer,
                                                             pbOk);
}

int ax_GetCurveName(_AX_CURVE* pzCurve, int32_t nBuffer, int32_t* pnLength, char* acBuffer, int32_t* pbOk) {
  using namespace ax_GetDisplayData_cpp;
  try {
    _AX_EDGE* pzEdge = nullptr;
    if (ax_GetCurveEdge(pzCurve, &pzEdge) != 0) st_Throw("ax_GetCurveEdge", __LINE__);
    return ax_GetEdgeNameProperty(pzEdge, nBuffer, pnLength, acBuffer, pbOk);
  }
  KXU_CATCH_STATUS("ax_GetCurveName", kSrc)
}

int ax_GetCurveModifyNum(_AX_CURVE* pzCurve, int32_t* piValue) {
  return ax_GetDisplayData_cpp::st_GetPlainCounter<kfc::KxmBrepCurve>("ax_GetCurveModifyNum", pzCurve, false, piValue);
}

int ax_GetCurveAllModifyNum(_AX_CURVE* pzCurve, int32_t* piValue) {
  return ax_GetDisplayData_cpp::st_GetPlainCounter<kfc::KxmBrepCurve>("ax_GetCurveAllModifyNum", pzCurve, true,
                                                                      piValue);
}

int ax_GetEdgeModifyNum(_AX_EDGE* pzEdge, int32_t* piValue) {
  return ax_GetDisplayData_cpp::st_GetPlainCounter<kfc::KxmBrepEdge>("ax_GetEdgeModifyNum", pzEdge, false, piValue);
}

int ax_GetEdgeAllModifyNum(_AX_EDGE* pzEdge, int32_t* piValue) {
  return ax_GetDisplayData_cpp::st_GetPlainCounter<kfc::KxmBrepEdge>("ax_GetEdgeAllModifyNum", pzEdge, true, piValue);
}

int ax_GetFaceModifyNum(_AX_FACE* pzFace, int32_t* piValue) {
  return ax_GetDisplayData_cpp::st_GetPlainCounter<kfc::KxmBrepFace>("ax_GetFaceModifyNum", pzFace, false, piValue);
}

int ax_GetFaceAllModifyNum(_AX_FACE* pzFace, int32_t* piValue) {
  return ax_GetDisplayData_cpp::st_GetPlainCounter<kfc::KxmBrepFace>("ax_GetFaceAllModifyNum", pzFace, true, piValue);
}

int ax_GetTSurModifyNum(_AX_TSUR* pzTSur, int32_t* piValue) {
  return ax_GetDisplayData_cpp::st_GetGuardedCounter<kfc::KxmBrepTSurface>("ax_GetTSurModifyNum", pzTSur, false,
                                                                           piValue);
}

int ax_GetTSurAllModifyNum(_AX_TSUR* pzTSur, int32_t* piValue) {
  return ax_GetDisplayData_cpp::st_GetGuardedCounter<kfc::KxmBrepTSurface>("ax_GetTSurAllModifyNum", pzTSur, true,
                                                                           piValue);
}

int ax_GetCurveDummy(_AX_CURVE* pzCurve, int32_t iIndex, int32_t* piValue) {
  return ax_GetDisplayData_cpp::st_GetPlainDummy<kfc::KxmBrepCurve>("ax_GetCurveDummy", pzCurve, iIndex, piValue);
}

int ax_GetEdgeDummy(_AX_EDGE* pzEdge, int32_t iIndex, int32_t* piValue) {
  return ax_GetDisplayData_cpp::st_GetPlainDummy<kfc::KxmBrepEdge>("ax_GetEdgeDummy", pzEdge, iIndex, piValue);
}

int ax_GetVolDummy(_AX_VOLUME* pzVolume, int32_t iIndex, int32_t* piValue) {
  return ax_GetDisplayData_cpp::st_GetPlainDummy<kfc::KxmBrepVolume>("ax_GetVolDummy", pzVolume, iIndex, piValue);
}

int ax_GetFaceDummy(_AX_FACE* pzFace, int32_t iIndex, int32_t* piValue) {
  return ax_GetDisplayData_cpp::st_GetGuardedDummy<kfc::KxmBrepFace>("ax_GetFaceDummy", pzFace, iIndex, piValue);
}

int ax_GetTSurDummy(_AX_TSUR* pzTSur, int32_t iIndex, int32_t* piValue) {
  return ax_GetDisplayData_cpp::st_GetGuardedDummy<kfc::KxmBrepTSurface>("ax_GetTSurDummy", pzTSur, iIndex, piValue);
}

int ax_GetUvcDummy(_AX_UVCRV* pzUvc, int32_t iIndex, int32_t* piValue) {
  return ax_GetDisplayData_cpp::st_GetGuardedDummy<kfc::KxmBrepTEdge>("ax_GetUvcDummy", pzUvc, iIndex, piValue);
}

int ax_GetLoopDummy(_AX_LOOP* pzLoop, int32_t iIndex, int32_t* piValue) {
  return ax_GetDisplayData_cpp::st_GetGuardedDummy<kfc::KxmBrepLoop>("ax_GetLoopDummy", pzLoop, iIndex, piValue);
}

int ax_GetVolCrvMinLen(_AX_VOLUME* pzVolume, double* pdValue) {
  using namespace ax_GetDisplayData_cpp;
  try {
    const auto& zVolume = st_Require<kfc::KxmBrepVolume>(pzVolume, __LINE__);
    if (pdValue == nullptr) st_Throw(kNullPointer, __LINE__);
    double dValue = -1.0;
    if (!zVolume.GetFloatingPointProperty("$MinCurveLen", &dValue)) dValue = -1.0;
    *pdValue = dValue;
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetVolCrvMinLen", kSrc)
}

int st_GetVolumeTextProperty(_AX_VOLUME* pzVolume, const char* acKey, char** pacText) {
  return ax_GetDisplayData_cpp::st_GetText<kfc::KxmBrepVolume>("st_GetVolumeTextProperty", pzVolume, acKey, pacText);
}

int ax_GetVolumeMaterial(_AX_VOLUME* pzVolume, char** pacText) {
  return st_GetVolumeTextProperty(pzVolume, "$Material", pacText);
}

int ax_GetVolOpacity(_AX_VOLUME* pzVolume, double* pdValue, int32_t* pbOk) {
  return ax_GetDisplayData_cpp::st_GetRgba<kfc::KxmBrepVolume>("ax_GetVolOpacity", pzVolume, nullptr, pdValue,
                                                               "pdValue != 0", pbOk);
}

int ax_GetVolPointCoinc(_AX_VOLUME* pzVolume, double* pdValue) {
  using namespace ax_GetDisplayData_cpp;
  try {
    const auto& zVolume = st_Require<kfc::KxmBrepVolume>(pzVolume, __LINE__);
    if (pdValue == nullptr) st_Throw(kNullPointer, __LINE__);
    double dValue = -1.0;
    if (!zVolume.GetFloatingPointProperty("$CoincTol", &dValue)) dValue = -1.0;
    *pdValue = dValue;
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetVolPointCoinc", kSrc)
}
