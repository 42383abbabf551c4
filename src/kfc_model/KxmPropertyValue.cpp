// Property values: construction by type, copy and release of the payload, typed
// access, and the reaction of each type to a transform or a length-unit change.
#include "kfc_model/KxmPropertyValue.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/bf_Matrix.h"
#include "geometry_core/nf_WholeTransform.h"
#include "geometry_core/nw_Transform.h"
#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmDefaultPolygonSet.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmHatchingPattern.h"
#include "kfc_model/KxmHatchingPatternContainer.h"
#include "kfc_model/KxmMaterialColor.h"
#include "kfc_model/KxmPolygonSetArchiveReader.h"
#include "kfc_model/KxmPolygonSetArchiveWriter.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmSymbolDefinable.h"
#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace kfc {

/// A shared array of doubles; freed with the last value that shares it.
struct KxmPropertyValue::FloatingArrayRecord {
  std::unique_ptr<double[]> pData;
  uint32_t nCount = 0;
  std::atomic<int64_t> nShare{1};
};

/// A shared geometry record (curve, surface, volume) or polygon set; the type
/// of the values that share it says which, and how to free it.
struct KxmPropertyValue::SharedRecordHolder {
  void* pRecord = nullptr;
  std::atomic<int64_t> nShare{1};
};

/// Id 0 with a null session refers to no pattern.
struct KxmPropertyValue::HatchingPatternReference {
  int32_t iId = 0;
  KxmModelSession* pModelSession = nullptr;  // not counted
};

}  // namespace kfc

namespace KxmPropertyValue_cpp {
using kfc::KxmPropertyType;

constexpr const char* kSrc = "src/kfc_model/KxmPropertyValue";
constexpr const char* kCtorName = "KxmPropertyValue::KxmPropertyValue";
// The transformed w of a point below which the point is left where it was
// rather than divided by (nearly) zero; absolute, for points whose w was 1.
constexpr double kMinPointWeight = 1e-12;

using PolygonSetPtr = std::unique_ptr<kfc::KxmDefaultPolygonSet>;

// The number of doubles of a fixed-size major type, 0 for the others.
std::size_t st_FixedDoubleCount(KxmPropertyType eMajor) {
  switch (eMajor) {
    case kfc::KXM_PROPTYPE_FLOATING_POINT_2: return 2;
    case kfc::KXM_PROPTYPE_FLOATING_POINT_3: return 3;
    case kfc::KXM_PROPTYPE_TRANSFORMATION: return 16;
    default: return 0;
  }
}

bool st_IsSharedRecordType(KxmPropertyType eMajor) {
  return eMajor == kfc::KXM_PROPTYPE_CURVE || eMajor == kfc::KXM_PROPTYPE_SURFACE ||
         eMajor == kfc::KXM_PROPTYPE_POLYGON_SET || eMajor == kfc::KXM_PROPTYPE_VOLUME_NURBS;
}

// The owned doubles of a fixed-size value; a value of such a type always has them.
double* st_Doubles(double* adValues) {
  if (adValues == nullptr) throw kfc::KxuRuntimeError("m_zValue.adDoubleValue != NULL", kSrc, __LINE__);
  return adValues;
}

std::unique_ptr<double[]> st_CopyDoubles(const double* adValues, std::size_t nCount) {
  auto pCopy = std::make_unique<double[]>(nCount);
  if (nCount > 0) std::memcpy(pCopy.get(), adValues, nCount * sizeof(double));
  return pCopy;
}

// out := M · (x, y, z, w).
void st_Apply(const double* adMatrix, double dX, double dY, double dZ, double dW, double adOut[4]) {
  const double adIn[4] = {dX, dY, dZ, dW};
  bfMtxPrd(4, 4, 1, adMatrix, adIn, adOut);
}

void st_MakeScaleMatrix(double dScale, double adMatrix[16]) {
  bfMtxUnt(4, adMatrix);
  adMatrix[0] = dScale;
  adMatrix[5] = dScale;
  adMatrix[10] = dScale;
}

bool st_Is3DCurve(const NW_CURVE* pzNbs) {
  constexpr const char* kName = "st_Is3DCurve";
  try {
    int32_t iDimension = 0;
    if (ac_GetNbcDimension(pzNbs, &iDimension) != 0) return false;
    return iDimension != 2;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

NwCurvePtr st_TransformCurve(double dZeroTol, const double* adMatrix, const NW_CURVE* pzNbs) {
  constexpr const char* kName = "st_TransformCurve";
  try {
    if (pzNbs == nullptr) throw kfc::KxuRuntimeError("pzNbs", kSrc, __LINE__);
    if (!st_Is3DCurve(pzNbs)) throw kfc::KxuRuntimeError("st_Is3DCurve( pzNbs )", kSrc, __LINE__);
    NW_CURVE* pzRaw = nullptr;
    const int iRc = nwCpyNbs(pzNbs, &pzRaw);
    NwCurvePtr pzNbsCopy(pzRaw);
    if (iRc != 0 || pzNbsCopy == nullptr) throw kfc::KxuRuntimeError("pzNbsCopy", kSrc, __LINE__);
    const double adTol[2] = {dZeroTol, dZeroTol};
    if (nwMtxNbs(adTol, adMatrix, pzNbsCopy.get()) != 0) throw kfc::KxuRuntimeError("nwMtxNbs", kSrc, __LINE__);
    return pzNbsCopy;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

NfSurfacePtr st_TransformSurface(double dZeroTol, const double* adMatrix, const NF_SURFACE* pzNbf) {
  constexpr const char* kName = "st_TransformSurface";
  try {
    if (pzNbf == nullptr) throw kfc::KxuRuntimeError("pzNbf", kSrc, __LINE__);
    NF_SURFACE* pzRaw = nullptr;
    const int iRc = nfCpyNbf(pzNbf, &pzRaw);
    NfSurfacePtr pzNbfCopy(pzRaw);
    if (iRc != 0 || pzNbfCopy == nullptr) throw kfc::KxuRuntimeError("pzNbfCopy", kSrc, __LINE__);
    const double adTol[2] = {dZeroTol, dZeroTol};
    if (nfMtxNbf(adTol, adMatrix, pzNbfCopy.get()) != 0) throw kfc::KxuRuntimeError("nfMtxNbf", kSrc, __LINE__);
    return pzNbfCopy;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

NvVolumePtr st_TransformVolumeNurbs(double dZeroTol, const double* adMatrix, const NV_VOLUME* pzNbv) {
  constexpr const char* kName = "st_TransformVolumeNurbs";
  try {
    if (pzNbv == nullptr) throw kfc::KxuRuntimeError("pzNbv", kSrc, __LINE__);
    NV_VOLUME* pzRaw = nullptr;
    const int iRc = nvCpyNbv(pzNbv, &pzRaw);
    NvVolumePtr pzNbvCopy(pzRaw);
    if (iRc != 0 || pzNbvCopy == nullptr) throw kfc::KxuRuntimeError("pzNbvCopy", kSrc, __LINE__);
    const double adTol[2] = {dZeroTol, dZeroTol};
    if (nvMtxNbv(adTol, adMatrix, pzNbvCopy.get()) != 0) throw kfc::KxuRuntimeError("nvMtxNbv", kSrc, __LINE__);
    return pzNbvCopy;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

PolygonSetPtr st_TransformDefaultPolygonSet(double dZeroTol, const double* adMatrix,
                                            const kfc::KxmDefaultPolygonSet* pzPolygonSet) {
  constexpr const char* kName = "st_TransformDefaultPolygonSet";
  try {
    if (pzPolygonSet == nullptr) throw kfc::KxuRuntimeError("pzPolygonSet", kSrc, __LINE__);
    PolygonSetPtr pzClone = pzPolygonSet->CreateClone();
    pzClone->Transform(dZeroTol, adMatrix);
    return pzClone;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

// Points (w = 1) are divided by the new w unless it is nearly 0; directions
// (w = 0) are not divided. z = 0 stands for a 2D value.
void st_TransformFloatingPoint3(const double* adMatrix, double* adValues, std::size_t nDimension, bool bPoint) {
  constexpr const char* kName = "st_TransformFloatingPoint3";
  try {
    const double dZ = nDimension == 3 ? adValues[2] : 0.0;
    double adOut[4] = {0.0, 0.0, 0.0, 0.0};
    st_Apply(adMatrix, adValues[0], adValues[1], dZ, bPoint ? 1.0 : 0.0, adOut);
    if (bPoint) {
      if (!(std::fabs(adOut[3]) > kMinPointWeight)) return;
      for (std::size_t k = 0; k < nDimension; ++k) adValues[k] = adOut[k] / adOut[3];
      return;
    }
    for (std::size_t k = 0; k < nDimension; ++k) adValues[k] = adOut[k];
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

// The array's whole tuples transformed into a new array (a trailing partial
// tuple is kept as it was, never read as a tuple). Points must keep a w of at
// least dZeroTol; vector arrays must not come out empty.
std::unique_ptr<double[]> st_TransformFloatingPointArray(double dZeroTol, const double* adMatrix, const double* adValues,
                                                         uint32_t nCount, std::size_t nDimension, bool bPoint) {
  constexpr const char* kName = "st_TransformFloatingPointArray";
  try {
    if (!bPoint && nCount == 0) throw kfc::KxuRuntimeError("!zNewArray.empty()", kSrc, __LINE__);
    std::unique_ptr<double[]> zNewArray = st_CopyDoubles(adValues, nCount);
    const std::size_t nTuples = nCount / nDimension;
    for (std::size_t t = 0; t < nTuples; ++t) {
      double* adTuple = &zNewArray[t * nDimension];
      const double dZ = nDimension == 3 ? adTuple[2] : 0.0;
      double adNewPoint[4] = {0.0, 0.0, 0.0, 0.0};
      st_Apply(adMatrix, adTuple[0], adTuple[1], dZ, bPoint ? 1.0 : 0.0, adNewPoint);
      if (bPoint) {
        if (!(adNewPoint[3] >= dZeroTol)) throw kfc::KxuRuntimeError("adNewPoint[3] >= dZeroTol", kSrc, __LINE__);
        for (std::size_t k = 0; k < nDimension; ++k) adTuple[k] = adNewPoint[k] / adNewPoint[3];
      } else {
        for (std::size_t k = 0; k < nDimension; ++k) adTuple[k] = adNewPoint[k];
      }
    }
    return zNewArray;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}


// The pattern a hatching-pattern value read from the archive refers to: by id in
// the container of the archive's session (in-memory archives) or by symbol (files).
// A pattern that is missing or attached to no session gives a reference to none.
std::unique_ptr<kfc::KxmPropertyValue::HatchingPatternReference> st_ReadHatchingPatternReference(kfc::KxmArchive& ar) {
  kfc::KxmHatchingPattern* pzPattern = nullptr;
  kfc::KxmHatchingPatternPtr pzHeld;
  if (ar.IsRawArchive()) {
    const uint32_t nId = ar.ReadCompactCount();
    if (nId != 0 && nId <= static_cast<uint32_t>(INT32_MAX))
      pzHeld = ar.GetModelSession()->GetHatchingPatternContainer().GetPattern(static_cast<int32_t>(nId));
    pzPattern = pzHeld.Get();
  } else {
    kfc::KxmSymbolDefinable* const pzSymbolDefinable = ar.ReadPointerAsSymbol();
    if (!(pzSymbolDefinable == nullptr ||
          pzSymbolDefinable->GetSymbolType() == kfc::KxmSymbolDefinable::HatchingPattern))
      throw kfc::KxuRuntimeError(
          "pzSymbolDefinable == NULL || pzSymbolDefinable->GetSymbolType() == KxmSymbolDefinable::HatchingPattern",
          kSrc, __LINE__);
    pzPattern = dynamic_cast<kfc::KxmHatchingPattern*>(pzSymbolDefinable);
  }
  auto pzReference = std::make_unique<kfc::KxmPropertyValue::HatchingPatternReference>();
  if (pzPattern != nullptr && pzPattern->GetModelSession() != nullptr) {
    pzReference->iId = pzPattern->GetId();
    pzReference->pModelSession = pzPattern->GetModelSession();
  }
  return pzReference;
}
}  // namespace KxmPropertyValue_cpp

namespace kfc {

// ---- construction ---------------------------------------------------------

KxmPropertyValue::KxmPropertyValue() { m_zValue.pNone = nullptr; }

KxmPropertyValue::KxmPropertyValue(const KxmPropertyValue& other) : KxmPropertyValue() { *this = other; }

KxmPropertyValue::KxmPropertyValue(const KxuString& strText) : KxmPropertyValue() {
  using namespace KxmPropertyValue_cpp;
  try {
    Payload zPayload;
    zPayload.pTextValue = std::make_unique<KxuString>(strText).release();
    Install(KXM_PROPTYPE_TEXT, zPayload);
  }
  KXU_CATCH_RETHROW(kCtorName, kSrc)
}

KxmPropertyValue::KxmPropertyValue(int32_t iValue) : KxmPropertyValue() {
  m_eType = KXM_PROPTYPE_INTEGER;
  m_zValue.iIntegerValue = iValue;
}

KxmPropertyValue::KxmPropertyValue(int64_t iValue) : KxmPropertyValue() {
  m_eType = KXM_PROPTYPE_INTEGER_64;
  m_zValue.iInteger64Value = iValue;
}

KxmPropertyValue::KxmPropertyValue(bool bValue) : KxmPropertyValue() {
  m_eType = KXM_PROPTYPE_BOOL;
  m_zValue.cBoolValue = bValue ? 1 : 0;
}

KxmPropertyValue::KxmPropertyValue(double dValue, KxmPropertyType eType) : KxmPropertyValue() {
  using namespace KxmPropertyValue_cpp;
  try {
    if (kfc::GetPropertyMajorType(eType) != KXM_PROPTYPE_FLOATING_POINT)
      throw KxuRuntimeError("GetPropertyMajorType(eType) == KXM_PROPTYPE_FLOATING_POINT", kSrc, __LINE__);
    m_eType = eType;
    m_zValue.dFloatingPointValue = dValue;
  }
  KXU_CATCH_RETHROW(kCtorName, kSrc)
}

KxmPropertyValue::KxmPropertyValue(const double* adValues, KxmPropertyType eType) : KxmPropertyValue() {
  using namespace KxmPropertyValue_cpp;
  try {
    const std::size_t nCount = st_FixedDoubleCount(kfc::GetPropertyMajorType(eType));
    if (nCount == 0)
      throw KxuRuntimeError(
          "eMajorType == KXM_PROPTYPE_FLOATING_POINT_2 || eMajorType == KXM_PROPTYPE_FLOATING_POINT_3 || "
          "eMajorType == KXM_PROPTYPE_TRANSFORMATION",
          kSrc, __LINE__);
    if (adValues == nullptr) throw KxuRuntimeError("adValues != NULL", kSrc, __LINE__);
    Payload zPayload;
    zPayload.adDoubleValue = st_CopyDoubles(adValues, nCount).release();
    Install(eType, zPayload);
  }
  KXU_CATCH_RETHROW(kCtorName, kSrc)
}

KxmPropertyValue::KxmPropertyValue(const double* adValues, uint32_t nCount, KxmPropertyType eType)
    : KxmPropertyValue() {
  using namespace KxmPropertyValue_cpp;
  try {
    if (kfc::GetPropertyMajorType(eType) != KXM_PROPTYPE_FLOATING_ARRAY)
      throw KxuRuntimeError("GetPropertyMajorType(eType) == KXM_PROPTYPE_FLOATING_ARRAY", kSrc, __LINE__);
    SetFloatingPointArrayImpl(adValues, nCount, eType);
  }
  KXU_CATCH_RETHROW(kCtorName, kSrc)
}

KxmPropertyValue::KxmPropertyValue(const NW_CURVE* pzNbs, KxmPropertyType eType) : KxmPropertyValue() {
  using namespace KxmPropertyValue_cpp;
  try {
    if (kfc::GetPropertyMajorType(eType) != KXM_PROPTYPE_CURVE)
      throw KxuRuntimeError("GetPropertyMajorType(eType) == KXM_PROPTYPE_CURVE", kSrc, __LINE__);
    SetCurveImpl(pzNbs, eType);
  }
  KXU_CATCH_RETHROW(kCtorName, kSrc)
}

KxmPropertyValue::KxmPropertyValue(const NF_SURFACE* pzNbf) : KxmPropertyValue() {
  using namespace KxmPropertyValue_cpp;
  try {
    SetSurfaceImpl(pzNbf);
  }
  KXU_CATCH_RETHROW(kCtorName, kSrc)
}

KxmPropertyValue::KxmPropertyValue(const NV_VOLUME* pzNbv) : KxmPropertyValue() {
  using namespace KxmPropertyValue_cpp;
  try {
    SetVolumeNurbsImpl(pzNbv);
  }
  KXU_CATCH_RETHROW(kCtorName, kSrc)
}

KxmPropertyValue::KxmPropertyValue(const KxmDefaultPolygonSet* pzPolygonSet, KxmPropertyType eType)
    : KxmPropertyValue() {
  using namespace KxmPropertyValue_cpp;
  try {
    if (kfc::GetPropertyMajorType(eType) != KXM_PROPTYPE_POLYGON_SET)
      throw KxuRuntimeError("GetPropertyMajorType(eType) == KXM_PROPTYPE_POLYGON_SET", kSrc, __LINE__);
    SetDefaultPolygonSetImpl(pzPolygonSet, eType);
  }
  KXU_CATCH_RETHROW(kCtorName, kSrc)
}

KxmPropertyValue::KxmPropertyValue(const KxmMaterialColor* pColor) : KxmPropertyValue() {
  using namespace KxmPropertyValue_cpp;
  try {
    if (pColor == nullptr) throw KxuRuntimeError("pColor != NULL", kSrc, __LINE__);
    m_eType = KXM_PROPTYPE_COLOR;
    m_zValue.pColorValue = pColor;
  }
  KXU_CATCH_RETHROW(kCtorName, kSrc)
}

KxmPropertyValue::KxmPropertyValue(const KxuRefCountPtr<KxmHatchingPattern>& pHatchingPattern)
    : KxmPropertyValue() {
  using namespace KxmPropertyValue_cpp;
  try {
    if (!(!pHatchingPattern.IsNull() && pHatchingPattern->IsValid()))
      throw KxuRuntimeError("!pHatchingPattern.IsNull() && pHatchingPattern->IsValid()", kSrc, __LINE__);
    auto pzReference = std::make_unique<HatchingPatternReference>();
    pzReference->iId = pHatchingPattern->GetId();
    pzReference->pModelSession = pHatchingPattern->GetModelSession();
    if (pzReference->pModelSession == nullptr)
      throw KxuRuntimeError("m_zValue.pHatchingPatternValue->pModelSession != NULL", kSrc, __LINE__);
    Payload zPayload;
    zPayload.pHatchingPatternValue = pzReference.release();
    Install(KXM_PROPTYPE_HATCHING_PATTERN, zPayload);
  }
  KXU_CATCH_RETHROW(kCtorName, kSrc)
}

KxmPropertyValue KxmPropertyValue::MakeCancelled() {
  KxmPropertyValue zValue;
  zValue.m_eType = KXM_PROPTYPE_CANCELLED;
  return zValue;
}

KxmPropertyValue::~KxmPropertyValue() { CleanUp(); }

// ---- copy and release -----------------------------------------------------

KxmPropertyValue& KxmPropertyValue::operator=(const KxmPropertyValue& other) {
  using namespace KxmPropertyValue_cpp;
  constexpr const char* kName = "KxmPropertyValue::operator=";
  try {
    if (this == &other) return *this;
    // The copy is made before the own payload goes, so that a failed copy
    // leaves this value as it was.
    Payload zPayload;
    zPayload.pNone = nullptr;
    const KxmPropertyType eMajor = other.GetPropertyMajorType();
    switch (eMajor) {
      case KXM_PROPTYPE_TEXT:
        if (other.m_zValue.pTextValue != nullptr)
          zPayload.pTextValue = std::make_unique<KxuString>(*other.m_zValue.pTextValue).release();
        break;
      case KXM_PROPTYPE_FLOATING_POINT_2:
      case KXM_PROPTYPE_FLOATING_POINT_3:
      case KXM_PROPTYPE_TRANSFORMATION:
        if (other.m_zValue.adDoubleValue != nullptr)
          zPayload.adDoubleValue = st_CopyDoubles(other.m_zValue.adDoubleValue, st_FixedDoubleCount(eMajor)).release();
        break;
      case KXM_PROPTYPE_HATCHING_PATTERN:
        if (other.m_zValue.pHatchingPatternValue != nullptr)
          zPayload.pHatchingPatternValue =
              std::make_unique<HatchingPatternReference>(*other.m_zValue.pHatchingPatternValue).release();
        break;
      case KXM_PROPTYPE_FLOATING_ARRAY:
        zPayload.pFloatingArrayValue = other.m_zValue.pFloatingArrayValue;
        if (zPayload.pFloatingArrayValue != nullptr)
          zPayload.pFloatingArrayValue->nShare.fetch_add(1, std::memory_order_relaxed);
        break;
      case KXM_PROPTYPE_CURVE:
      case KXM_PROPTYPE_SURFACE:
      case KXM_PROPTYPE_POLYGON_SET:
      case KXM_PROPTYPE_VOLUME_NURBS:
        zPayload.pSharedRecordValue = other.m_zValue.pSharedRecordValue;
        if (zPayload.pSharedRecordValue != nullptr)
          zPayload.pSharedRecordValue->nShare.fetch_add(1, std::memory_order_relaxed);
        break;
      case KXM_PROPTYPE_INTEGER:
      case KXM_PROPTYPE_FLOATING_POINT:
      case KXM_PROPTYPE_INTEGER_64:
      case KXM_PROPTYPE_BOOL:
      case KXM_PROPTYPE_COLOR:
        zPayload = other.m_zValue;
        break;
      default:  // unknown, reference, cancelled and invalid types carry nothing
        break;
    }
    Install(other.m_eType, zPayload);
    return *this;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmPropertyValue::CleanUp() {
  using namespace KxmPropertyValue_cpp;
  const KxmPropertyType eMajor = GetPropertyMajorType();
  Payload zPayload = m_zValue;
  m_eType = KXM_PROPTYPE_UNKNOWN;
  m_zValue.pNone = nullptr;
  switch (eMajor) {
    case KXM_PROPTYPE_TEXT:
      std::unique_ptr<KxuString>(zPayload.pTextValue).reset();
      break;
    case KXM_PROPTYPE_FLOATING_POINT_2:
    case KXM_PROPTYPE_FLOATING_POINT_3:
    case KXM_PROPTYPE_TRANSFORMATION:
      std::unique_ptr<double[]>(zPayload.adDoubleValue).reset();
      break;
    case KXM_PROPTYPE_HATCHING_PATTERN:
      std::unique_ptr<HatchingPatternReference>(zPayload.pHatchingPatternValue).reset();
      break;
    case KXM_PROPTYPE_FLOATING_ARRAY: {
      FloatingArrayRecord* const pzRecord = zPayload.pFloatingArrayValue;
      if (pzRecord != nullptr && pzRecord->nShare.fetch_sub(1, std::memory_order_acq_rel) == 1)
        std::unique_ptr<FloatingArrayRecord>(pzRecord).reset();
      break;
    }
    case KXM_PROPTYPE_CURVE:
    case KXM_PROPTYPE_SURFACE:
    case KXM_PROPTYPE_POLYGON_SET:
    case KXM_PROPTYPE_VOLUME_NURBS: {
      SharedRecordHolder* const pzHolder = zPayload.pSharedRecordValue;
      if (pzHolder == nullptr || pzHolder->nShare.fetch_sub(1, std::memory_order_acq_rel) != 1) break;
      std::unique_ptr<SharedRecordHolder> pzOwnedHolder(pzHolder);
      if (eMajor == KXM_PROPTYPE_CURVE) NwCurvePtr(static_cast<NW_CURVE*>(pzHolder->pRecord)).reset();
      if (eMajor == KXM_PROPTYPE_SURFACE) NfSurfacePtr(static_cast<NF_SURFACE*>(pzHolder->pRecord)).reset();
      if (eMajor == KXM_PROPTYPE_VOLUME_NURBS) NvVolumePtr(static_cast<NV_VOLUME*>(pzHolder->pRecord)).reset();
      if (eMajor == KXM_PROPTYPE_POLYGON_SET)
        PolygonSetPtr(static_cast<KxmDefaultPolygonSet*>(pzHolder->pRecord)).reset();
      break;
    }
    default:
      break;
  }
}

void KxmPropertyValue::Install(KxmPropertyType eType, const Payload& zPayload) {
  CleanUp();
  m_eType = eType;
  m_zValue = zPayload;
}

void KxmPropertyValue::SwapForKfcInternalUse(KxmPropertyValue& other) noexcept {
  std::swap(m_iMeaningCode, other.m_iMeaningCode);
  std::swap(m_eType, other.m_eType);
  std::swap(m_zValue, other.m_zValue);
}

// ---- readers --------------------------------------------------------------

void KxmPropertyValue::RequireMajorType(KxmPropertyType eMajor, const char* acCondition, int32_t iLine) const {
  using namespace KxmPropertyValue_cpp;
  if (GetPropertyMajorType() != eMajor) throw KxuRuntimeError(acCondition, kSrc, iLine);
}

// Reader bodies: the type test, then the payload. Each reports under its name.
#define KXM_PROPERTY_VALUE_READER(name, major, body)                                             \
  using namespace KxmPropertyValue_cpp;                                                          \
  try {                                                                                          \
    RequireMajorType(major, "GetPropertyMajorType() == " #major, __LINE__);                      \
    body                                                                                         \
  }                                                                                              \
  KXU_CATCH_RETHROW("KxmPropertyValue::" name, kSrc)

bool KxmPropertyValue::GetBool() const {
  KXM_PROPERTY_VALUE_READER("GetBool", KXM_PROPTYPE_BOOL, return m_zValue.cBoolValue != 0;)
}

int32_t KxmPropertyValue::GetInteger() const {
  KXM_PROPERTY_VALUE_READER("GetInteger", KXM_PROPTYPE_INTEGER, return m_zValue.iIntegerValue;)
}

int64_t KxmPropertyValue::GetInteger64() const {
  KXM_PROPERTY_VALUE_READER("GetInteger64", KXM_PROPTYPE_INTEGER_64, return m_zValue.iInteger64Value;)
}

double KxmPropertyValue::GetFloatingPoint() const {
  KXM_PROPERTY_VALUE_READER("GetFloatingPoint", KXM_PROPTYPE_FLOATING_POINT, return m_zValue.dFloatingPointValue;)
}

const KxuString& KxmPropertyValue::GetText() const {
  KXM_PROPERTY_VALUE_READER("GetText", KXM_PROPTYPE_TEXT, {
    if (m_zValue.pTextValue == nullptr) throw KxuRuntimeError("m_zValue.pTextValue != NULL", kSrc, __LINE__);
    return *m_zValue.pTextValue;
  })
}

const double* KxmPropertyValue::GetFloatingPoint2() const {
  KXM_PROPERTY_VALUE_READER("GetFloatingPoint2", KXM_PROPTYPE_FLOATING_POINT_2, return m_zValue.adDoubleValue;)
}

const double* KxmPropertyValue::GetFloatingPoint3() const {
  KXM_PROPERTY_VALUE_READER("GetFloatingPoint3", KXM_PROPTYPE_FLOATING_POINT_3, return m_zValue.adDoubleValue;)
}

const double* KxmPropertyValue::GetTransformation() const {
  KXM_PROPERTY_VALUE_READER("GetTransformation", KXM_PROPTYPE_TRANSFORMATION, return m_zValue.adDoubleValue;)
}

const double* KxmPropertyValue::GetFloatingArray() const {
  KXM_PROPERTY_VALUE_READER("GetFloatingArray", KXM_PROPTYPE_FLOATING_ARRAY, {
    const FloatingArrayRecord* const pzRecord = m_zValue.pFloatingArrayValue;
    return pzRecord == nullptr ? nullptr : pzRecord->pData.get();
  })
}

uint32_t KxmPropertyValue::GetFloatingArraySize() const {
  KXM_PROPERTY_VALUE_READER("GetFloatingArraySize", KXM_PROPTYPE_FLOATING_ARRAY, {
    const FloatingArrayRecord* const pzRecord = m_zValue.pFloatingArrayValue;
    return pzRecord == nullptr ? 0 : pzRecord->nCount;
  })
}

const KxmMaterialColor* KxmPropertyValue::GetColor() const {
  KXM_PROPERTY_VALUE_READER("GetColor", KXM_PROPTYPE_COLOR, return m_zValue.pColorValue;)
}

const NW_CURVE* KxmPropertyValue::GetCurve() const {
  KXM_PROPERTY_VALUE_READER("GetCurve", KXM_PROPTYPE_CURVE, {
    const SharedRecordHolder* const pzHolder = m_zValue.pSharedRecordValue;
    return pzHolder == nullptr ? nullptr : static_cast<const NW_CURVE*>(pzHolder->pRecord);
  })
}

const NF_SURFACE* KxmPropertyValue::GetSurface() const {
  KXM_PROPERTY_VALUE_READER("GetSurface", KXM_PROPTYPE_SURFACE, {
    const SharedRecordHolder* const pzHolder = m_zValue.pSharedRecordValue;
    return pzHolder == nullptr ? nullptr : static_cast<const NF_SURFACE*>(pzHolder->pRecord);
  })
}

const NV_VOLUME* KxmPropertyValue::GetVolumeNurbs() const {
  KXM_PROPERTY_VALUE_READER("GetVolumeNurbs", KXM_PROPTYPE_VOLUME_NURBS, {
    const SharedRecordHolder* const pzHolder = m_zValue.pSharedRecordValue;
    return pzHolder == nullptr ? nullptr : static_cast<const NV_VOLUME*>(pzHolder->pRecord);
  })
}

const KxmDefaultPolygonSet* KxmPropertyValue::GetDefaultPolygonSet() const {
  KXM_PROPERTY_VALUE_READER("GetDefaultPolygonSet", KXM_PROPTYPE_POLYGON_SET, {
    const SharedRecordHolder* const pzHolder = m_zValue.pSharedRecordValue;
    return pzHolder == nullptr ? nullptr : static_cast<const KxmDefaultPolygonSet*>(pzHolder->pRecord);
  })
}

int32_t KxmPropertyValue::GetHatchingPatternId() const {
  KXM_PROPERTY_VALUE_READER("GetHatchingPatternId", KXM_PROPTYPE_HATCHING_PATTERN, {
    const HatchingPatternReference* const pzReference = m_zValue.pHatchingPatternValue;
    return pzReference == nullptr ? 0 : pzReference->iId;
  })
}

KxmModelSession* KxmPropertyValue::GetHatchingPatternModelSession() const {
  KXM_PROPERTY_VALUE_READER("GetHatchingPatternModelSession", KXM_PROPTYPE_HATCHING_PATTERN, {
    const HatchingPatternReference* const pzReference = m_zValue.pHatchingPatternValue;
    return pzReference == nullptr ? nullptr : pzReference->pModelSession;
  })
}

KxuRefCountPtr<KxmHatchingPattern> KxmPropertyValue::GetHatchingPattern() const {
  KXM_PROPERTY_VALUE_READER("GetHatchingPattern", KXM_PROPTYPE_HATCHING_PATTERN, {
    const HatchingPatternReference* const pzReference = m_zValue.pHatchingPatternValue;
    if (pzReference == nullptr || pzReference->iId == 0 || pzReference->pModelSession == nullptr) return nullptr;
    return pzReference->pModelSession->GetHatchingPatternContainer().GetPattern(pzReference->iId);
  })
}

#undef KXM_PROPERTY_VALUE_READER

int64_t KxmPropertyValue::GetShareCountForKfcInternalUse() const {
  const KxmPropertyType eMajor = GetPropertyMajorType();
  if (eMajor == KXM_PROPTYPE_FLOATING_ARRAY && m_zValue.pFloatingArrayValue != nullptr)
    return m_zValue.pFloatingArrayValue->nShare.load(std::memory_order_relaxed);
  if (KxmPropertyValue_cpp::st_IsSharedRecordType(eMajor) && m_zValue.pSharedRecordValue != nullptr)
    return m_zValue.pSharedRecordValue->nShare.load(std::memory_order_relaxed);
  return 0;
}

// ---- writers --------------------------------------------------------------

void KxmPropertyValue::SetFloatingPoint2(const double adValues[2]) {
  using namespace KxmPropertyValue_cpp;
  constexpr const char* kName = "KxmPropertyValue::SetFloatingPoint2";
  try {
    RequireMajorType(KXM_PROPTYPE_FLOATING_POINT_2, "GetPropertyMajorType() == KXM_PROPTYPE_FLOATING_POINT_2",
                     __LINE__);
    if (adValues == nullptr) throw KxuRuntimeError("adValues != NULL", kSrc, __LINE__);
    std::memcpy(st_Doubles(m_zValue.adDoubleValue), adValues, 2 * sizeof(double));
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmPropertyValue::SetFloatingPoint3(const double adValues[3]) {
  using namespace KxmPropertyValue_cpp;
  constexpr const char* kName = "KxmPropertyValue::SetFloatingPoint3";
  try {
    RequireMajorType(KXM_PROPTYPE_FLOATING_POINT_3, "GetPropertyMajorType() == KXM_PROPTYPE_FLOATING_POINT_3",
                     __LINE__);
    if (adValues == nullptr) throw KxuRuntimeError("adValues != NULL", kSrc, __LINE__);
    std::memcpy(st_Doubles(m_zValue.adDoubleValue), adValues, 3 * sizeof(double));
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmPropertyValue::SetTransformation(const double adMatrix[16]) {
  using namespace KxmPropertyValue_cpp;
  constexpr const char* kName = "KxmPropertyValue::SetTransformation";
  try {
    RequireMajorType(KXM_PROPTYPE_TRANSFORMATION, "GetPropertyMajorType() == KXM_PROPTYPE_TRANSFORMATION", __LINE__);
    if (adMatrix == nullptr) throw KxuRuntimeError("adMatrix != NULL", kSrc, __LINE__);
    std::memcpy(st_Doubles(m_zValue.adDoubleValue), adMatrix, 16 * sizeof(double));
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

// The writers that keep the full type take a plain type of their kind when the
// value held another kind, so that type and payload always agree.
void KxmPropertyValue::SetCurve(const NW_CURVE* pzNbs) {
  using namespace KxmPropertyValue_cpp;
  constexpr const char* kName = "KxmPropertyValue::SetCurve";
  try {
    SetCurveImpl(pzNbs, GetPropertyMajorType() == KXM_PROPTYPE_CURVE ? m_eType : KXM_PROPTYPE_CURVE);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmPropertyValue::SetDefaultPolygonSet(const KxmDefaultPolygonSet* pzPolygonSet) {
  using namespace KxmPropertyValue_cpp;
  constexpr const char* kName = "KxmPropertyValue::SetDefaultPolygonSet";
  try {
    SetDefaultPolygonSetImpl(pzPolygonSet,
                             GetPropertyMajorType() == KXM_PROPTYPE_POLYGON_SET ? m_eType : KXM_PROPTYPE_POLYGON_SET);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmPropertyValue::SetFloatingPointArray(const double* adValues, uint32_t nCount) {
  using namespace KxmPropertyValue_cpp;
  constexpr const char* kName = "KxmPropertyValue::SetFloatingPointArray";
  try {
    SetFloatingPointArrayImpl(
        adValues, nCount, GetPropertyMajorType() == KXM_PROPTYPE_FLOATING_ARRAY ? m_eType : KXM_PROPTYPE_FLOATING_ARRAY);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmPropertyValue::SetSurface(const NF_SURFACE* pzNbf) {
  using namespace KxmPropertyValue_cpp;
  constexpr const char* kName = "KxmPropertyValue::SetSurface";
  try {
    SetSurfaceImpl(pzNbf);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmPropertyValue::SetVolumeNurbs(const NV_VOLUME* pzNbv) {
  using namespace KxmPropertyValue_cpp;
  constexpr const char* kName = "KxmPropertyValue::SetVolumeNurbs";
  try {
    SetVolumeNurbsImpl(pzNbv);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmPropertyValue::SetHatchingPattern(const KxuRefCountPtr<KxmHatchingPattern>& pzHatchingPattern) {
  using namespace KxmPropertyValue_cpp;
  constexpr const char* kName = "KxmPropertyValue::SetHatchingPattern";
  try {
    RequireMajorType(KXM_PROPTYPE_HATCHING_PATTERN, "GetPropertyMajorType() == KXM_PROPTYPE_HATCHING_PATTERN",
                     __LINE__);
    if (!(!pzHatchingPattern.IsNull() && pzHatchingPattern->IsValid()))
      throw KxuRuntimeError("!pzHatchingPattern.IsNull() && pzHatchingPattern->IsValid()", kSrc, __LINE__);
    if (pzHatchingPattern->GetModelSession() == nullptr)
      throw KxuRuntimeError("m_zValue.pHatchingPatternValue->pModelSession != NULL", kSrc, __LINE__);
    if (m_zValue.pHatchingPatternValue == nullptr)
      m_zValue.pHatchingPatternValue = std::make_unique<HatchingPatternReference>().release();
    m_zValue.pHatchingPatternValue->iId = pzHatchingPattern->GetId();
    m_zValue.pHatchingPatternValue->pModelSession = pzHatchingPattern->GetModelSession();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmPropertyValue::SetFloatingPointArrayImpl(const double* adValues, uint32_t nCount, KxmPropertyType eType) {
  using namespace KxmPropertyValue_cpp;
  constexpr const char* kName = "KxmPropertyValue::SetFloatingPointArrayImpl";
  try {
    if (adValues == nullptr && nCount > 0) throw KxuRuntimeError("adValues != NULL || nCount == 0", kSrc, __LINE__);
    auto pzRecord = std::make_unique<FloatingArrayRecord>();
    pzRecord->pData = st_CopyDoubles(adValues, nCount);
    pzRecord->nCount = nCount;
    Payload zPayload;
    zPayload.pFloatingArrayValue = pzRecord.release();
    Install(eType, zPayload);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmPropertyValue::SetCurveImpl(const NW_CURVE* pzNbs, KxmPropertyType eType) {
  using namespace KxmPropertyValue_cpp;
  constexpr const char* kName = "KxmPropertyValue::SetCurveImpl";
  try {
    if (pzNbs == nullptr) throw KxuRuntimeError("pzNbs", kSrc, __LINE__);
    NW_CURVE* pzRaw = nullptr;
    const int iRc = nwCpyNbs(pzNbs, &pzRaw);
    NwCurvePtr pzNbsCopy(pzRaw);
    if (iRc != 0 || pzNbsCopy == nullptr) throw KxuRuntimeError("pzNbsCopy", kSrc, __LINE__);
    auto pzHolder = std::make_unique<SharedRecordHolder>();
    pzHolder->pRecord = pzNbsCopy.release();
    Payload zPayload;
    zPayload.pSharedRecordValue = pzHolder.release();
    Install(eType, zPayload);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmPropertyValue::SetSurfaceImpl(const NF_SURFACE* pzNbf) {
  using namespace KxmPropertyValue_cpp;
  constexpr const char* kName = "KxmPropertyValue::SetSurfaceImpl";
  try {
    if (pzNbf == nullptr) throw KxuRuntimeError("pzNbf", kSrc, __LINE__);
    NF_SURFACE* pzRaw = nullptr;
    const int iRc = nfCpyNbf(pzNbf, &pzRaw);
    NfSurfacePtr pzNbfCopy(pzRaw);
    if (iRc != 0 || pzNbfCopy == nullptr) throw KxuRuntimeError("pzNbfCopy", kSrc, __LINE__);
    AdoptSurface(pzNbfCopy.release());
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmPropertyValue::SetVolumeNurbsImpl(const NV_VOLUME* pzNbv) {
  using namespace KxmPropertyValue_cpp;
  constexpr const char* kName = "KxmPropertyValue::SetVolumeNurbsImpl";
  try {
    if (pzNbv == nullptr) throw KxuRuntimeError("pzNbv", kSrc, __LINE__);
    NV_VOLUME* pzRaw = nullptr;
    const int iRc = nvCpyNbv(pzNbv, &pzRaw);
    NvVolumePtr pzNbvCopy(pzRaw);
    if (iRc != 0 || pzNbvCopy == nullptr) throw KxuRuntimeError("pzNbvCopy", kSrc, __LINE__);
    AdoptVolumeNurbs(pzNbvCopy.release());
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmPropertyValue::SetDefaultPolygonSetImpl(const KxmDefaultPolygonSet* pzPolygonSet, KxmPropertyType eType) {
  using namespace KxmPropertyValue_cpp;
  constexpr const char* kName = "KxmPropertyValue::SetDefaultPolygonSetImpl";
  try {
    if (pzPolygonSet == nullptr) throw KxuRuntimeError("pzPolygonSet != NULL", kSrc, __LINE__);
    PolygonSetPtr pzClone = pzPolygonSet->CreateClone();
    auto pzHolder = std::make_unique<SharedRecordHolder>();
    pzHolder->pRecord = pzClone.release();
    Payload zPayload;
    zPayload.pSharedRecordValue = pzHolder.release();
    Install(eType, zPayload);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

// The adopt operations install a record made aside. A holder that cannot be
// had frees the record on the way out.
void KxmPropertyValue::AdoptCurve(NW_CURVE* pzNbs) {
  using namespace KxmPropertyValue_cpp;
  NwCurvePtr pzOwned(pzNbs);
  auto pzHolder = std::make_unique<SharedRecordHolder>();
  pzHolder->pRecord = pzOwned.release();
  Payload zPayload;
  zPayload.pSharedRecordValue = pzHolder.release();
  Install(m_eType, zPayload);
}

void KxmPropertyValue::AdoptSurface(NF_SURFACE* pzNbf) {
  using namespace KxmPropertyValue_cpp;
  NfSurfacePtr pzOwned(pzNbf);
  auto pzHolder = std::make_unique<SharedRecordHolder>();
  pzHolder->pRecord = pzOwned.release();
  Payload zPayload;
  zPayload.pSharedRecordValue = pzHolder.release();
  Install(KXM_PROPTYPE_SURFACE, zPayload);
}

void KxmPropertyValue::AdoptVolumeNurbs(NV_VOLUME* pzNbv) {
  using namespace KxmPropertyValue_cpp;
  NvVolumePtr pzOwned(pzNbv);
  auto pzHolder = std::make_unique<SharedRecordHolder>();
  pzHolder->pRecord = pzOwned.release();
  Payload zPayload;
  zPayload.pSharedRecordValue = pzHolder.release();
  Install(KXM_PROPTYPE_VOLUME_NURBS, zPayload);
}

void KxmPropertyValue::AdoptDefaultPolygonSet(KxmDefaultPolygonSet* pzPolygonSet) {
  using namespace KxmPropertyValue_cpp;
  PolygonSetPtr pzOwned(pzPolygonSet);
  auto pzHolder = std::make_unique<SharedRecordHolder>();
  pzHolder->pRecord = pzOwned.release();
  Payload zPayload;
  zPayload.pSharedRecordValue = pzHolder.release();
  Install(m_eType, zPayload);
}

void KxmPropertyValue::AdoptFloatingArray(FloatingArrayRecord* pzRecord) {
  Payload zPayload;
  zPayload.pFloatingArrayValue = pzRecord;
  Install(m_eType, zPayload);
}

// ---- transform and scale --------------------------------------------------

void KxmPropertyValue::TransformProperties(double dZeroTol, const double adMatrix[16]) {
  using namespace KxmPropertyValue_cpp;
  constexpr const char* kName = "KxmPropertyValue::TransformProperties";
  try {
    if (adMatrix == nullptr) throw KxuRuntimeError("adMatrix != NULL", kSrc, __LINE__);
    switch (m_eType) {
      case KXM_PROPTYPE_TRANSFORMATION: {
        double adProduct[16];
        bfMtxPrd(4, 4, 4, adMatrix, st_Doubles(m_zValue.adDoubleValue), adProduct);
        std::memcpy(m_zValue.adDoubleValue, adProduct, sizeof(adProduct));
        break;
      }
      case KXM_PROPTYPE_SURFACE:
        AdoptSurface(st_TransformSurface(dZeroTol, adMatrix, GetSurface()).release());
        break;
      case KXM_PROPTYPE_POLYGON_SET:
        AdoptDefaultPolygonSet(st_TransformDefaultPolygonSet(dZeroTol, adMatrix, GetDefaultPolygonSet()).release());
        break;
      case KXM_PROPTYPE_VOLUME_NURBS:
        AdoptVolumeNurbs(st_TransformVolumeNurbs(dZeroTol, adMatrix, GetVolumeNurbs()).release());
        break;
      case KXM_PROPTYPE_3D_CURVE:
        AdoptCurve(st_TransformCurve(dZeroTol, adMatrix, GetCurve()).release());
        break;
      case KXM_PROPTYPE_3D_COORD:
        st_TransformFloatingPoint3(adMatrix, st_Doubles(m_zValue.adDoubleValue), 3, true);
        break;
      case KXM_PROPTYPE_3D_VECTOR:
        st_TransformFloatingPoint3(adMatrix, st_Doubles(m_zValue.adDoubleValue), 3, false);
        break;
      case KXM_PROPTYPE_2D_COORD:
        st_TransformFloatingPoint3(adMatrix, st_Doubles(m_zValue.adDoubleValue), 2, true);
        break;
      case KXM_PROPTYPE_2D_VECTOR:
        st_TransformFloatingPoint3(adMatrix, st_Doubles(m_zValue.adDoubleValue), 2, false);
        break;
      case KXM_PROPTYPE_3D_COORD_ARRAY:
      case KXM_PROPTYPE_2D_VECTOR_ARRAY:
      case KXM_PROPTYPE_3D_VECTOR_ARRAY: {
        const bool bPoint = m_eType == KXM_PROPTYPE_3D_COORD_ARRAY;
        const std::size_t nDimension = m_eType == KXM_PROPTYPE_2D_VECTOR_ARRAY ? 2 : 3;
        const uint32_t nCount = GetFloatingArraySize();
        std::unique_ptr<double[]> zNewArray =
            st_TransformFloatingPointArray(dZeroTol, adMatrix, GetFloatingArray(), nCount, nDimension, bPoint);
        auto pzRecord = std::make_unique<FloatingArrayRecord>();
        pzRecord->pData = std::move(zNewArray);
        pzRecord->nCount = nCount;
        AdoptFloatingArray(pzRecord.release());
        break;
      }
      default:  // plain numbers, plain curves (maybe 2D), texts, ... stay
        break;
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmPropertyValue::ScaleToConvertLengthUnitForVizInternalUse(double dZeroTol, double dScale) {
  using namespace KxmPropertyValue_cpp;
  constexpr const char* kName = "KxmPropertyValue::ScaleToConvertLengthUnitForVizInternalUse";
  try {
    double adScaleMatrix[16];
    st_MakeScaleMatrix(dScale, adScaleMatrix);
    switch (m_eType) {
      case KXM_PROPTYPE_SURFACE:
      case KXM_PROPTYPE_POLYGON_SET:
      case KXM_PROPTYPE_3D_CURVE:
        TransformProperties(dZeroTol, adScaleMatrix);
        break;
      case KXM_PROPTYPE_LENGTH:
        m_zValue.dFloatingPointValue *= dScale;
        break;
      case KXM_PROPTYPE_3D_COORD:
        {
        double* const adValues = st_Doubles(m_zValue.adDoubleValue);
        for (std::size_t k = 0; k < 3; ++k) adValues[k] *= dScale;
        }
        break;
      case KXM_PROPTYPE_2D_COORD:
        {
        double* const adValues = st_Doubles(m_zValue.adDoubleValue);
        for (std::size_t k = 0; k < 2; ++k) adValues[k] *= dScale;
        }
        break;
      case KXM_PROPTYPE_2D_COORD_WITH_OFFSET_ARRAY:
      case KXM_PROPTYPE_3D_COORD_ARRAY:
      case KXM_PROPTYPE_INERTIA_ARRAY: {
        const uint32_t nCount = GetFloatingArraySize();
        if (nCount == 0) break;
        // Inertia is mass (length^3 at fixed density) times length^2.
        const double dFactor = m_eType == KXM_PROPTYPE_INERTIA_ARRAY ? std::pow(dScale, 5) : dScale;
        auto pzRecord = std::make_unique<FloatingArrayRecord>();
        pzRecord->pData = st_CopyDoubles(GetFloatingArray(), nCount);
        pzRecord->nCount = nCount;
        for (uint32_t i = 0; i < nCount; ++i) pzRecord->pData[i] *= dFactor;
        AdoptFloatingArray(pzRecord.release());
        break;
      }
      default:
        break;
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc

// ===========================================================================
// Archive form
// ===========================================================================

namespace KxmPropertyValue_cpp {

constexpr const char* kWriteName = "operator<<(KxmArchive, KxmPropertyValue)";
constexpr const char* kReadName = "operator>>(KxmArchive, KxmPropertyValue)";
// A count read from the stream reserves no more than this many doubles ahead;
// the rest grows only as the bytes actually arrive.
constexpr uint32_t kMaxReserveDoubles = 4096;
// The address whose identity marks colour pointers in an archive's void-pointer map.
constexpr char kColorPointerKind = 0;

bool st_IsInvalidMajorType(KxmPropertyType eMajor) {
  return eMajor == kfc::KXM_PROPTYPE_UNKNOWN || eMajor >= kfc::KXM_PROPTYPE_MAJOR_TYPE_END;
}

void st_WriteDoubles(kfc::KxmArchive& ar, const double* adValues, std::size_t nCount) {
  for (std::size_t i = 0; i < nCount; ++i) ar.WriteValue<double>(adValues[i]);
}

// An empty sized block (nothing at all in a raw archive).
void st_WriteEmptyBlock(kfc::KxmArchive& ar) {
  kfc::KxmArchiveSizedBlock zBlock(ar);
  zBlock.End();
}

void st_SkipBlock(kfc::KxmArchive& ar) {
  kfc::KxmArchiveSizedBlock zBlock(ar);
  zBlock.End();
}

// A holder with share count 1 around a record just read; the record is freed
// if the holder cannot be had.
template <class RecordPtr>
kfc::KxmPropertyValue::SharedRecordHolder* st_NewHolder(RecordPtr pzRecord) {
  auto pzHolder = std::make_unique<kfc::KxmPropertyValue::SharedRecordHolder>();
  pzHolder->pRecord = pzRecord.release();
  return pzHolder.release();
}

}  // namespace KxmPropertyValue_cpp

namespace kfc {

const void* KxmPropertyValue::GetColorPointerKindForKfcInternalUse() {
  return &KxmPropertyValue_cpp::kColorPointerKind;
}

KxmArchive& operator<<(KxmArchive& ar, const KxmPropertyValue& zValue) {
  using namespace KxmPropertyValue_cpp;
  try {
    const KxmPropertyType eType = zValue.GetEnumPropertyType().GetValue();
    const KxmPropertyType eMajor = zValue.GetPropertyMajorType();
    if (eMajor == KXM_PROPTYPE_REFERENCE) throw KxuRuntimeError("Invalid property type", kSrc, __LINE__);
    ar.WriteCompactCount(static_cast<uint32_t>(eType));
    switch (eMajor) {
      case KXM_PROPTYPE_TEXT:
        ar << zValue.GetText();
        break;
      case KXM_PROPTYPE_INTEGER:
        ar.WriteCompactCount(static_cast<uint32_t>(zValue.GetInteger()));
        break;
      case KXM_PROPTYPE_FLOATING_POINT:
        ar.WriteValue<double>(zValue.GetFloatingPoint());
        break;
      case KXM_PROPTYPE_FLOATING_POINT_2:
        st_WriteDoubles(ar, zValue.GetFloatingPoint2(), 2);
        break;
      case KXM_PROPTYPE_FLOATING_POINT_3:
        st_WriteDoubles(ar, zValue.GetFloatingPoint3(), 3);
        break;
      case KXM_PROPTYPE_TRANSFORMATION:
        st_WriteDoubles(ar, zValue.GetTransformation(), 16);
        break;
      case KXM_PROPTYPE_BOOL:
        ar.WriteByte(zValue.GetBool() ? 1 : 0);
        break;
      case KXM_PROPTYPE_FLOATING_ARRAY:
        ar.WriteCompactCount(zValue.GetFloatingArraySize());
        st_WriteDoubles(ar, zValue.GetFloatingArray(), zValue.GetFloatingArraySize());
        break;
      case KXM_PROPTYPE_COLOR:
        ar.WriteVoidPointer(zValue.GetColor());
        break;
      case KXM_PROPTYPE_CANCELLED:
        st_WriteEmptyBlock(ar);
        break;
      case KXM_PROPTYPE_INTEGER_64: {
        KxmArchiveSizedBlock zBlock(ar);
        ar.WriteCompactCount64(static_cast<uint64_t>(zValue.GetInteger64()));
        zBlock.End();
        break;
      }
      case KXM_PROPTYPE_CURVE:
        KfxSerializeNwCurve(ar, zValue.GetCurve());
        break;
      case KXM_PROPTYPE_SURFACE:
        KfxSerializeNfSurface(ar, zValue.GetSurface());
        break;
      case KXM_PROPTYPE_VOLUME_NURBS:
        KfxSerializeNvVolume(ar, zValue.GetVolumeNurbs());
        break;
      case KXM_PROPTYPE_HATCHING_PATTERN:
        if (ar.IsRawArchive()) {
          ar.WriteCompactCount(static_cast<uint32_t>(zValue.GetHatchingPatternId()));
          break;
        }
        // An id the container no longer holds goes out as the null symbol.
        ar.WritePointerAsSymbol(zValue.GetHatchingPattern().Get());
        break;
      case KXM_PROPTYPE_POLYGON_SET: {
        const KxmDefaultPolygonSet* const pzPolygonSet = zValue.GetDefaultPolygonSet();
        if (pzPolygonSet == nullptr) throw KxuRuntimeError("pzPolygonSet != NULL", kSrc, __LINE__);
        ar << *pzPolygonSet;
        break;
      }
      default:
        erLog(kWriteName, 0, "Invalid property value", kSrc, __LINE__);
        st_WriteEmptyBlock(ar);
        break;
    }
    return ar;
  }
  KXU_CATCH_RETHROW(kWriteName, kSrc)
}

KxmArchive& operator>>(KxmArchive& ar, KxmPropertyValue& zValue) {
  using namespace KxmPropertyValue_cpp;
  try {
    if (zValue.m_eType != KXM_PROPTYPE_UNKNOWN)
      throw KxuRuntimeError("GetPropertyMajorType() == KXM_PROPTYPE_UNKNOWN", kSrc, __LINE__);
    const auto eType = static_cast<KxmPropertyType>(ar.ReadCompactCount());
    const KxmPropertyType eMajor = GetPropertyMajorType(eType);
    if (st_IsInvalidMajorType(eMajor)) {
      st_SkipBlock(ar);
      return ar;
    }
    // Each payload is read aside and installed whole, so that a damaged stream
    // leaves the value empty.
    KxmPropertyValue::Payload zPayload;
    zPayload.pNone = nullptr;
    switch (eMajor) {
      case KXM_PROPTYPE_REFERENCE:
      case KXM_PROPTYPE_CANCELLED:
        st_SkipBlock(ar);
        break;
      case KXM_PROPTYPE_TEXT: {
        auto pzText = std::make_unique<KxuString>("", kKxuEncodingUTF8);
        ar >> *pzText;
        zPayload.pTextValue = pzText.release();
        break;
      }
      case KXM_PROPTYPE_INTEGER:
        zPayload.iIntegerValue = static_cast<int32_t>(ar.ReadCompactCount());
        break;
      case KXM_PROPTYPE_FLOATING_POINT:
        zPayload.dFloatingPointValue = ar.ReadValue<double>();
        break;
      case KXM_PROPTYPE_FLOATING_POINT_2:
      case KXM_PROPTYPE_FLOATING_POINT_3:
      case KXM_PROPTYPE_TRANSFORMATION: {
        const std::size_t nCount = st_FixedDoubleCount(eMajor);
        auto adValues = std::make_unique<double[]>(nCount);
        for (std::size_t i = 0; i < nCount; ++i) adValues[i] = ar.ReadValue<double>();
        zPayload.adDoubleValue = adValues.release();
        break;
      }
      case KXM_PROPTYPE_BOOL:
        zPayload.cBoolValue = ar.ReadByte() != 0 ? 1 : 0;
        break;
      case KXM_PROPTYPE_FLOATING_ARRAY: {
        const uint32_t nCount = ar.ReadCompactCount();
        std::vector<double> vecValues;
        vecValues.reserve(std::min(nCount, kMaxReserveDoubles));
        for (uint32_t i = 0; i < nCount; ++i) vecValues.push_back(ar.ReadValue<double>());
        auto pzRecord = std::make_unique<KxmPropertyValue::FloatingArrayRecord>();
        pzRecord->pData = st_CopyDoubles(vecValues.data(), vecValues.size());
        pzRecord->nCount = nCount;
        zPayload.pFloatingArrayValue = pzRecord.release();
        break;
      }
      case KXM_PROPTYPE_COLOR: {
        void* const pColor = ar.ReadVoidPointerOfKind(KxmPropertyValue::GetColorPointerKindForKfcInternalUse());
        // Null or a colour the reader could not recreate would leave a value
        // that points nowhere.
        if (pColor == nullptr || pColor == KxmUnknownPointer<void>())
          throw KxuRuntimeError("pColor != NULL", kSrc, __LINE__);
        zPayload.pColorValue = static_cast<const KxmMaterialColor*>(pColor);
        break;
      }
      case KXM_PROPTYPE_INTEGER_64: {
        KxmArchiveSizedBlock zBlock(ar);
        zPayload.iInteger64Value = static_cast<int64_t>(ar.ReadCompactCount64());
        zBlock.End();
        break;
      }
      case KXM_PROPTYPE_HATCHING_PATTERN:
        zPayload.pHatchingPatternValue = st_ReadHatchingPatternReference(ar).release();
        break;
      case KXM_PROPTYPE_CURVE:
        zPayload.pSharedRecordValue = st_NewHolder(KfxDeserializeNwCurve(ar, false));
        break;
      case KXM_PROPTYPE_SURFACE:
        zPayload.pSharedRecordValue = st_NewHolder(KfxDeserializeNfSurface(ar, false));
        break;
      case KXM_PROPTYPE_VOLUME_NURBS:
        zPayload.pSharedRecordValue = st_NewHolder(KfxDeserializeNvVolume(ar, false));
        break;
      case KXM_PROPTYPE_POLYGON_SET: {
        auto pzPolygonSet = std::make_unique<KxmDefaultPolygonSet>(KXM_NORM_VEC_MODE_NO_NORMAL,
                                                                   KXM_UV_PARAM_MODE_NO_PARAM);
        ar >> *pzPolygonSet;
        zPayload.pSharedRecordValue = st_NewHolder(std::move(pzPolygonSet));
        break;
      }
      default:
        break;
    }
    zValue.Install(eType, zPayload);
    return ar;
  }
  KXU_CATCH_RETHROW(kReadName, kSrc)
}

}  // namespace kfc
