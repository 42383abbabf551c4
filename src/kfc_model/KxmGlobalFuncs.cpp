// The archive form of geometry-core records, the persistent-id switch, the two
// conversions of a persistent id, and the transform of points and directions.
#include "kfc_model/KxmGlobalFuncs.h"

#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid.hpp>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "geometry_core/ac_AnalyticParam.h"
#include "geometry_core/ac_CreateAnalytic.h"
#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/bf_Matrix.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/nf_Analytic.h"
#include "geometry_core/nw_Analytic.h"
#include "geometry_core/nw_AnalyticForm.h"
#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveException.h"
#include "kfc_model/KxmPrivateFuncs.h"
#include "kfc_model/KxmRuntimeClass.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"

namespace KxmGlobalFuncs_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmGlobalFuncs";
constexpr const char* kSwitchVariable = "HOX_DISABLE_PERSIST_ID_IMPLEMENTATION";

bool st_ReadPersistIdSwitch() { return KxuStdAtoi(std::getenv(kSwitchVariable)) > 0; }

// Read at static initialisation, as the switch must hold for every header of
// the process; the accessor's own static covers callers that run earlier.
const bool g_bPersistIdDisabledAtStart = kfc::KfxIsPersistIdDisabled();

// The three null tests shared by the point and direction transforms.
void st_CheckTransformArguments(const double* adXform, const double* adOld, const char* acOld, const double* adNew,
                                const char* acNew) {
  if (adXform == nullptr) throw kfc::KxuRuntimeError("adXform != NULL", kSrc, __LINE__);
  if (adOld == nullptr) throw kfc::KxuRuntimeError(acOld, kSrc, __LINE__);
  if (adNew == nullptr) throw kfc::KxuRuntimeError(acNew, kSrc, __LINE__);
}

// (X, Y, Z, W) := M (x, y, z, w).
void st_Apply(const double adXform[16], const double adIn[3], double dW, double adOut[4]) {
  const double adVector[4] = {adIn[0], adIn[1], adIn[2], dW};
  bfMtxPrd(4, 4, 1, adXform, adVector, adOut);
}
}  // namespace KxmGlobalFuncs_cpp

namespace kfc {

bool KfxIsPersistIdDisabled() {
  static const bool s_bDisabled = KxmGlobalFuncs_cpp::st_ReadPersistIdSwitch();
  return s_bDisabled;
}

std::string KfxPersistIdFromBinary(const uint8_t* acUuid) {
  using namespace KxmGlobalFuncs_cpp;
  constexpr const char* kName = "KfxPersistIdFromBinary";
  constexpr char kDigits[] = "0123456789abcdef";
  try {
    if (acUuid == nullptr) throw KxuRuntimeError("acUuid != NULL", kSrc, __LINE__);
    std::string strText;
    strText.reserve(36);
    for (int i = 0; i < 16; ++i) {
      if (i == 4 || i == 6 || i == 8 || i == 10) strText += '-';
      strText += kDigits[acUuid[i] >> 4];
      strText += kDigits[acUuid[i] & 0x0F];
    }
    return strText;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

std::vector<uint8_t> KfxPersistIdToBinary(const std::string& strPersistId) {
  using namespace KxmGlobalFuncs_cpp;
  constexpr const char* kName = "KfxPersistIdToBinary";
  try {
    // The Boost parser throws std::runtime_error "invalid uuid string", which
    // the boundary turns into the library's runtime error with that text.
    const boost::uuids::uuid zUuid = boost::uuids::string_generator()(strPersistId);
    return std::vector<uint8_t>(zUuid.begin(), zUuid.end());
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KfxTransformCoord(double dTol, const double adXform[16], const double adOldCoord[3], double adNewCoord[3]) {
  using namespace KxmGlobalFuncs_cpp;
  constexpr const char* kName = "KfxTransformCoord";
  try {
    st_CheckTransformArguments(adXform, adOldCoord, "adOldCoord != NULL", adNewCoord, "adNewCoord != NULL");
    double adMapped[4];
    st_Apply(adXform, adOldCoord, 1.0, adMapped);
    // The divisor never falls below the tolerance, nor below the tolerance times
    // a coordinate: a nearly vanishing w must not throw the point far away.
    double dDivisor = std::fabs(adMapped[3]);
    if (dTol > dDivisor) {
      erLogAndFlush(kName, 0, "Too small weight", kSrc, __LINE__);
      dDivisor = dTol;
    }
    for (int i = 0; i < 3; ++i) {
      const double dLimit = std::fabs(adMapped[i]) * dTol;
      if (dLimit > dDivisor) {
        erLogAndFlush(kName, 0, "Too small weight", kSrc, __LINE__);
        dDivisor = dLimit;
      }
    }
    const double dScale = (adMapped[3] >= 0.0 ? 1.0 : -1.0) / dDivisor;
    for (int i = 0; i < 3; ++i) adNewCoord[i] = adMapped[i] * dScale;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmSmartPtr<KxmObject> KfxCreateObjectByRuntimeClass(KxmObjectFamily* pzFamily, const KxmRuntimeClass* pzRuntimeClass) {
  using namespace KxmGlobalFuncs_cpp;
  constexpr const char* kName = "KfxCreateObjectByRuntimeClass";
  try {
    if (pzFamily == nullptr) throw KxuRuntimeError("pzFamily != NULL", kSrc, __LINE__);
    if (pzRuntimeClass == nullptr) throw KxuRuntimeError("pzRuntimeClass != NULL", kSrc, __LINE__);
    // Held at once, so that a failure from here on frees the new object.
    KxmSmartPtr<KxmObject> pObject(
        KfxCreateObjectWithoutThrowPostCreate(pzFamily, pzRuntimeClass->GetClassId(), nullptr, false));
    pObject->OnPostCreate();
    return pObject;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

double KfxTransformDirection(double dTol, const double adXform[16], const double adOldDir[3], double adNewDir[3]) {
  using namespace KxmGlobalFuncs_cpp;
  constexpr const char* kName = "KfxTransformDirection";
  try {
    st_CheckTransformArguments(adXform, adOldDir, "adOldDir != NULL", adNewDir, "adNewDir != NULL");
    double adMapped[4];
    st_Apply(adXform, adOldDir, 0.0, adMapped);
    const double dLength = bfVecNrm(dTol, adMapped, adNewDir);
    if (dTol > dLength) throw KxuRuntimeError("direction becomes 0-length", kSrc, __LINE__);
    return dLength;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc

// ===========================================================================
// Archive form of geometry-core records
// ===========================================================================

namespace KxmGlobalFuncs_cpp {
using kfc::KxmArchive;
using kfc::KxmArchiveSerialBlock;
using kfc::KxuRuntimeError;

constexpr uint16_t kRecordVersion = 5;
// A count read from the stream reserves no more than this many doubles ahead;
// the rest grows only as the bytes arrive, so a forged count cannot make a
// huge allocation before the stream runs out.
constexpr std::size_t kMaxReserveDoubles = 4096;

constexpr int32_t kCurveTypeLast = 6;
constexpr int32_t kSurfaceTypeLast = 9;
constexpr int32_t kSurfaceTypePlane = 1;
constexpr int32_t kSurfaceTypeSphere = 4;
constexpr int32_t kSurfaceTypeHelix = 9;

struct NwFormFree {
  void operator()(void* p) const { nwFreGeo(&p); }
};
struct NfFormFree {
  void operator()(void* p) const { nfFreGeo(&p); }
};
template <class T>
using NwFormPtr = std::unique_ptr<T, NwFormFree>;
template <class T>
using NfFormPtr = std::unique_ptr<T, NfFormFree>;

// A failing geometry-core call leaves with its name as the message.
void st_Call(int iStatus, const char* acCall, int iLine) {
  if (iStatus != 0) throw KxuRuntimeError(acCall, kSrc, iLine);
}

[[noreturn]] void st_ThrowBadRecord(const KxmArchive& ar) {
  kfc::KfxThrowArchiveException(kfc::KxmArchiveException::generic, ar);
}

// Flags and codes travel as 16-bit numbers; -1 is all ones.
void st_WriteShort(KxmArchive& ar, int32_t iCode) {
  ar.WriteCompactCount16(static_cast<uint16_t>(static_cast<int16_t>(iCode)));
}
int32_t st_ReadShort(KxmArchive& ar) { return static_cast<int16_t>(ar.ReadCompactCount16()); }

void st_WriteCount(KxmArchive& ar, int32_t nCount) { ar.WriteCompactCount(static_cast<uint32_t>(nCount)); }
// The geometry core counts in 32-bit signed numbers: a larger count names no record.
int32_t st_ReadCount(KxmArchive& ar) {
  const uint32_t nCount = ar.ReadCompactCount();
  if (nCount > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())) st_ThrowBadRecord(ar);
  return static_cast<int32_t>(nCount);
}

std::size_t st_AddSize(const KxmArchive& ar, std::size_t a, std::size_t b) {
  if (a > std::numeric_limits<std::size_t>::max() - b) st_ThrowBadRecord(ar);
  return a + b;
}
std::size_t st_MulSize(const KxmArchive& ar, std::size_t a, std::size_t b) {
  if (b != 0 && a > std::numeric_limits<std::size_t>::max() / b) st_ThrowBadRecord(ar);
  return a * b;
}

void st_WriteVector(KxmArchive& ar, const double adVector[3]) {
  for (int i = 0; i < 3; ++i) ar.WriteValue<double>(adVector[i]);
}
void st_ReadVector(KxmArchive& ar, double adVector[3]) {
  for (int i = 0; i < 3; ++i) adVector[i] = ar.ReadValue<double>();
}

// Appends nCount doubles as they arrive.
void st_ReadDoubles(KxmArchive& ar, std::size_t nCount, std::vector<double>& vecOut) {
  vecOut.reserve(vecOut.size() + std::min(nCount, kMaxReserveDoubles));
  for (std::size_t i = 0; i < nCount; ++i) vecOut.push_back(ar.ReadValue<double>());
}

// Knots must be finite and non-decreasing for any evaluation to stay in range.
void st_CheckKnots(const KxmArchive& ar, const double* adKnots, std::size_t nCount) {
  for (std::size_t i = 0; i < nCount; ++i) {
    if (!std::isfinite(adKnots[i])) st_ThrowBadRecord(ar);
    if (i > 0 && adKnots[i] < adKnots[i - 1]) st_ThrowBadRecord(ar);
  }
}
// Every fourth value from the fourth on is a weight; evaluation divides by it.
void st_CheckWeights(const KxmArchive& ar, const double* adPoints, std::size_t nPoints) {
  for (std::size_t i = 0; i < nPoints; ++i) {
    const double dWeight = adPoints[4 * i + 3];
    if (!std::isfinite(dWeight) || !(dWeight > 0.0)) st_ThrowBadRecord(ar);
  }
}

// Code sets of the record form.
int32_t st_MapTriState(int32_t i) { return i >= -1 && i <= 1 ? i : -1; }
int32_t st_MapOpenClosed(int32_t i) { return i >= 0 && i <= 2 ? i : -1; }
int32_t st_MapOpenClosedCollapsed(int32_t i) { return i == 0 ? 0 : (i == 1 || i == 2 ? 1 : -1); }
int32_t st_MapPole(int32_t i) { return i >= -1 && i <= 3 ? i : -1; }
int32_t st_MapType(int32_t i, int32_t iLast) { return i >= 0 && i <= iLast ? i : -1; }
int32_t st_MapDimension(int32_t i) { return i == 2 ? 2 : 3; }

// Both sides of a block in storing and loading alike; skipping reads none of it.
void st_SkipBlock(KxmArchive& ar) {
  kfc::KxmArchiveSerialBlock zBlock(ar);
  zBlock.End();
}

// Blocks of a raw archive carry no length, so nothing could be stepped over.
void st_CheckSkip(const KxmArchive& ar, bool bSkip) {
  if (bSkip && ar.IsRawArchive()) throw KxuRuntimeError("!bSkip || !ar.IsRawArchive()", kSrc, __LINE__);
}

void st_SerializeCoord(KxmArchive& ar, const double adPoint[4], bool b3D, bool bRational) {
  constexpr const char* kName = "st_SerializeCoord";
  try {
    ar.WriteValue<double>(adPoint[0]);
    ar.WriteValue<double>(adPoint[1]);
    if (b3D) ar.WriteValue<double>(adPoint[2]);
    if (bRational) ar.WriteValue<double>(adPoint[3]);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

// ---- Curve ----

void st_SerializeNwCurve(KxmArchive& ar, const NW_CURVE* pzNbs) {
  constexpr const char* kName = "st_SerializeNwCurve";
  try {
    int32_t nOrder = 0, nCount = 0, nKnots = 0;
    st_Call(nwGetInt(pzNbs, &nOrder, &nCount, &nKnots), "nwGetInt", __LINE__);
    int32_t iDimension = 3, iRational = -1, iOpenClosed = -1, iType = 0, iPlanar = -1;
    st_Call(ac_GetNbcDimension(pzNbs, &iDimension), "ac_GetNbcDimension", __LINE__);
    st_Call(ac_GetNbcRational(pzNbs, &iRational), "ac_GetNbcRational", __LINE__);
    st_Call(ac_GetNbcOpnCls(pzNbs, &iOpenClosed), "ac_GetNbcOpnCls", __LINE__);
    st_Call(ax_GetNbcType(pzNbs, &iType), "ax_GetNbcType", __LINE__);
    st_Call(ac_GetNbcPlnflg(pzNbs, &iPlanar), "ac_GetNbcPlnflg", __LINE__);
    const int32_t iMappedDimension = st_MapDimension(iDimension);
    const int32_t iMappedRational = st_MapTriState(iRational);
    st_WriteCount(ar, nOrder);
    st_WriteCount(ar, nCount);
    st_WriteShort(ar, iMappedDimension);
    st_WriteShort(ar, iMappedRational);
    st_WriteShort(ar, st_MapOpenClosed(iOpenClosed));
    st_WriteShort(ar, st_MapType(iType, kCurveTypeLast));
    st_WriteShort(ar, st_MapTriState(iPlanar));
    for (int32_t i = 0; i < nKnots; ++i) {
      double dKnot = 0.0;
      st_Call(ac_GetNbcKnot(pzNbs, i, &dKnot), "ac_GetNbcKnot", __LINE__);
      ar.WriteValue<double>(dKnot);
    }
    for (int32_t i = 0; i < nCount; ++i) {
      double adPoint[4] = {0.0, 0.0, 0.0, 1.0};
      st_Call(ac_GetNbcCptHom(pzNbs, i, adPoint), "ac_GetNbcCptHom", __LINE__);
      // An unknown rational flag keeps its weights.
      st_SerializeCoord(ar, adPoint, iMappedDimension == 3, iMappedRational != 0);
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void st_KfxSerializeNwLine(KxmArchive& ar, const NW_LINE* pzLine) {
  constexpr const char* kName = "st_KfxSerializeNwLine";
  try {
    if (pzLine == nullptr) throw KxuRuntimeError("pzLine != NULL", kSrc, __LINE__);
    double adOrigin[3], adDirection[3], dStart = 0.0, dEnd = 0.0;
    st_Call(ac_GetLineParam(pzLine, adOrigin, adDirection, &dStart, &dEnd), "ac_GetLineParam", __LINE__);
    st_WriteVector(ar, adOrigin);
    st_WriteVector(ar, adDirection);
    ar.WriteValue<double>(dStart);
    ar.WriteValue<double>(dEnd);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void st_KfxSerializeNwCircle(KxmArchive& ar, const NW_CIRCLE* pzCircle) {
  constexpr const char* kName = "st_KfxSerializeNwCircle";
  try {
    double adOrigin[3], adU[3], adV[3], dRadius = 0.0, dStart = 0.0, dEnd = 0.0;
    st_Call(ac_GetCircleParam(pzCircle, adOrigin, adU, adV, &dRadius, &dStart, &dEnd), "ac_GetCircleParam",
            __LINE__);
    st_WriteVector(ar, adOrigin);
    st_WriteVector(ar, adU);
    st_WriteVector(ar, adV);
    ar.WriteValue<double>(dRadius);
    ar.WriteValue<double>(dStart);
    ar.WriteValue<double>(dEnd);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

// The attached form must be of the kind its code says, or its fields would be
// read from a smaller record.
void st_CheckFormType(int32_t iFormType, int32_t iType, const char* acCall, int iLine) {
  if (iFormType != iType) throw KxuRuntimeError(acCall, kSrc, iLine);
}

void st_SerializeAnalyticCurve(KxmArchive& ar, const NW_CURVE* pzNbs) {
  constexpr const char* kName = "st_SerializeAnalyticCurve";
  try {
    int32_t iAttached = 0;
    st_Call(ac_CheckNbcAnalytic(pzNbs, &iAttached), "ac_CheckNbcAnalytic", __LINE__);
    int32_t iType = 0;
    if (iAttached != 0) st_Call(ax_GetNbcType(pzNbs, &iType), "ax_GetNbcType", __LINE__);
    iType = st_MapType(iType, kCurveTypeLast);
    st_WriteShort(ar, iType);
    if (iType == NW_TYPE_LINE) {
      const NW_LINE* pzLine = nullptr;
      st_Call(ac_GetNbcConstLine(pzNbs, &pzLine), "ac_GetNbcLine", __LINE__);
      st_CheckFormType(nwGeoType(pzLine), NW_TYPE_LINE, "ac_GetNbcLine", __LINE__);
      st_KfxSerializeNwLine(ar, pzLine);
    } else if (iType == NW_TYPE_CIRCLE) {
      const NW_CIRCLE* pzCircle = nullptr;
      st_Call(ac_GetNbcConstCircle(pzNbs, &pzCircle), "ac_GetNbcCircle", __LINE__);
      st_CheckFormType(nwGeoType(pzCircle), NW_TYPE_CIRCLE, "ac_GetNbcCircle", __LINE__);
      st_KfxSerializeNwCircle(ar, pzCircle);
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

// Reads the NURBS part of version nVersion and builds the record.
NwCurvePtr st_DeserializeNwCurve(KxmArchive& ar, uint16_t nVersion) {
  constexpr const char* kName = "st_DeserializeNwCurve";
  try {
    const int32_t nOrder = st_ReadCount(ar);
    const int32_t nCount = st_ReadCount(ar);
    const int32_t iDimension = st_MapDimension(st_ReadShort(ar));
    const int32_t iRational = st_MapTriState(st_ReadShort(ar));
    const int32_t iOpenClosedRaw = st_ReadShort(ar);
    const int32_t iType = st_MapType(st_ReadShort(ar), kCurveTypeLast);
    const int32_t iPlanar = st_MapTriState(st_ReadShort(ar));
    const std::size_t nKnots = st_AddSize(ar, static_cast<std::size_t>(nOrder), static_cast<std::size_t>(nCount));
    const std::size_t nPointValues = st_MulSize(ar, static_cast<std::size_t>(nCount), 4);
    // The core takes the knot count as a 32-bit number too.
    if (nKnots > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) st_ThrowBadRecord(ar);
    std::vector<double> vecBuffer;
    st_ReadDoubles(ar, nKnots, vecBuffer);
    st_CheckKnots(ar, vecBuffer.data(), nKnots);
    vecBuffer.reserve(st_AddSize(ar, nKnots, std::min(nPointValues, kMaxReserveDoubles)));
    for (int32_t i = 0; i < nCount; ++i) {
      vecBuffer.push_back(ar.ReadValue<double>());
      vecBuffer.push_back(ar.ReadValue<double>());
      vecBuffer.push_back(iDimension == 3 ? ar.ReadValue<double>() : 0.0);
      vecBuffer.push_back(iRational != 0 ? ar.ReadValue<double>() : 1.0);
    }
    const double* const adPoints = vecBuffer.data() + nKnots;
    st_CheckWeights(ar, adPoints, static_cast<std::size_t>(nCount));
    NW_CURVE* pzRaw = nullptr;
    st_Call(nwAlcNbs2(nOrder, nCount, iDimension, iRational, &pzRaw), "nwAlcNbs2", __LINE__);
    NwCurvePtr pzNbs(pzRaw);
    st_Call(nwSetDbl(pzNbs.get(), adPoints, vecBuffer.data()), "nwSetDbl", __LINE__);
    st_Call(ac_SetNbcOpnCls(pzNbs.get(), st_MapOpenClosedCollapsed(iOpenClosedRaw)), "ac_SetNbcOpnCls", __LINE__);
    st_Call(ax_SetNbcType(pzNbs.get(), iType), "ac_SetNbcType", __LINE__);
    st_Call(ac_SetNbcPlnflg(pzNbs.get(), iPlanar), "ac_SetNbcPlnflg", __LINE__);
    // Versions 1 and 2 wrote a collapsed flag: only later ones keep periodic.
    if (nVersion >= 3)
      st_Call(ac_SetNbcOpnCls(pzNbs.get(), st_MapOpenClosed(iOpenClosedRaw)), "ac_SetNbcOpnCls", __LINE__);
    return pzNbs;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void st_KfxDeserializeNwLine(KxmArchive& ar, NW_CURVE* pzNbs) {
  constexpr const char* kName = "st_KfxDeserializeNwLine";
  try {
    double adOrigin[3], adDirection[3];
    st_ReadVector(ar, adOrigin);
    st_ReadVector(ar, adDirection);
    const double dStart = ar.ReadValue<double>();
    const double dEnd = ar.ReadValue<double>();
    // The stored direction is taken as it stands, never renormalised.
    NW_LINE* pzRaw = nullptr;
    st_Call(nwSetLin(adOrigin, adDirection, dStart, dEnd, &pzRaw), "nwSetLin", __LINE__);
    NwFormPtr<NW_LINE> pzLine(pzRaw);
    st_Call(ac_SetNbcLine(pzNbs, pzLine.get()), "ac_SetNbcLine", __LINE__);
    pzLine.release();  // the curve keeps it
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void st_KfxDeserializeNwCircle(KxmArchive& ar, NW_CURVE* pzNbs) {
  constexpr const char* kName = "st_KfxDeserializeNwCircle";
  try {
    double adOrigin[3], adU[3], adV[3];
    st_ReadVector(ar, adOrigin);
    st_ReadVector(ar, adU);
    st_ReadVector(ar, adV);
    const double dRadius = ar.ReadValue<double>();
    const double dStart = ar.ReadValue<double>();
    const double dEnd = ar.ReadValue<double>();
    NW_CIRCLE* pzRaw = nullptr;
    st_Call(ac_CreateCircle2(adOrigin, adU, adV, 0, dRadius, dStart, dEnd, &pzRaw), "ac_CreateCircle2", __LINE__);
    NwFormPtr<NW_CIRCLE> pzCircle(pzRaw);
    st_Call(ac_SetNbcCircle(pzNbs, pzCircle.get()), "ac_SetNbcCircle", __LINE__);
    pzCircle.release();  // the curve keeps it
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void st_DeserializeAnalyticCurve(KxmArchive& ar, NW_CURVE* pzNbs, uint16_t nVersion) {
  constexpr const char* kName = "st_DeserializeAnalyticCurve";
  try {
    if (pzNbs == nullptr) throw KxuRuntimeError("pzNbs != NULL || bSkip", kSrc, __LINE__);
    const int32_t iType = st_MapType(st_ReadShort(ar), kCurveTypeLast);
    if (iType == NW_TYPE_LINE) st_KfxDeserializeNwLine(ar, pzNbs);
    if (iType == NW_TYPE_CIRCLE && nVersion != 0) st_KfxDeserializeNwCircle(ar, pzNbs);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

// ---- Surface ----

void st_SerializeNfSurface(KxmArchive& ar, const NF_SURFACE* pzNbf) {
  constexpr const char* kName = "st_SerializeNfSurface";
  try {
    int32_t nOrderU = 0, nOrderV = 0, nCountU = 0, nCountV = 0, nKnotsU = 0, nKnotsV = 0;
    st_Call(nfGetInt(pzNbf, &nOrderU, &nOrderV, &nCountU, &nCountV, &nKnotsU, &nKnotsV), "nfGetInt", __LINE__);
    int32_t aiRational[2] = {-1, -1}, aiOpenClosed[2] = {-1, -1}, aiPole[2] = {-1, -1};
    for (int32_t iUV = 0; iUV < 2; ++iUV) {
      st_Call(ac_GetNbfRational(pzNbf, iUV, &aiRational[iUV]), "ac_GetNbfRational", __LINE__);
      st_Call(ac_GetNbfOpnCls(pzNbf, iUV, &aiOpenClosed[iUV]), "ac_GetNbfOpnCls", __LINE__);
    }
    st_Call(ac_GetNbfPoleFlags(pzNbf, &aiPole[0], &aiPole[1]), "ac_GetNbfPoleFlags", __LINE__);
    int32_t iType = 0;
    st_Call(ac_GetNbfType(pzNbf, &iType), "ac_GetNbfType", __LINE__);
    st_WriteCount(ar, nOrderU);
    st_WriteCount(ar, nOrderV);
    st_WriteCount(ar, nCountU);
    st_WriteCount(ar, nCountV);
    st_WriteShort(ar, st_MapTriState(aiRational[0]));
    st_WriteShort(ar, st_MapTriState(aiRational[1]));
    st_WriteShort(ar, st_MapOpenClosed(aiOpenClosed[0]));
    st_WriteShort(ar, st_MapOpenClosed(aiOpenClosed[1]));
    st_WriteShort(ar, st_MapPole(aiPole[0]));
    st_WriteShort(ar, st_MapPole(aiPole[1]));
    st_WriteShort(ar, st_MapType(iType, kSurfaceTypeLast));
    const int32_t anKnots[2] = {nKnotsU, nKnotsV};
    for (int32_t iUV = 0; iUV < 2; ++iUV) {
      for (int32_t i = 0; i < anKnots[iUV]; ++i) {
        double dKnot = 0.0;
        st_Call(ac_GetNbfKnot(pzNbf, iUV, i, &dKnot), "ac_GetNbfKnot", __LINE__);
        ar.WriteValue<double>(dKnot);
      }
    }
    for (int32_t iU = 0; iU < nCountU; ++iU) {
      for (int32_t iV = 0; iV < nCountV; ++iV) {
        double adPoint[4] = {0.0, 0.0, 0.0, 1.0};
        st_Call(ac_GetNbfCntrolPoint(pzNbf, iU, iV, adPoint), "ac_GetNbfCntrolPoint", __LINE__);
        st_SerializeCoord(ar, adPoint, true, true);
      }
    }
    int32_t iRotation = -1, iNormal = -1;
    st_Call(ac_GetNbfRotationParam(pzNbf, &iRotation), "ac_GetNbfRotationParam", __LINE__);
    st_Call(ac_GetNbfNormalDirection(pzNbf, &iNormal), "ac_GetNbfNormalDirection", __LINE__);
    st_WriteShort(ar, st_MapTriState(iRotation));
    st_WriteShort(ar, st_MapTriState(iNormal));
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void st_KfxSerializeNfPlane(KxmArchive& ar, const NF_PLANE* pzPlane) {
  constexpr const char* kName = "st_KfxSerializeNfPlane";
  try {
    if (pzPlane == nullptr) throw KxuRuntimeError("pzPlane != NULL", kSrc, __LINE__);
    st_WriteVector(ar, pzPlane->origin);
    st_WriteVector(ar, pzPlane->u_vec);
    st_WriteVector(ar, pzPlane->v_vec);
    st_WriteVector(ar, pzPlane->n_vec);
    ar.WriteValue<double>(pzPlane->ubgn);
    ar.WriteValue<double>(pzPlane->uend);
    ar.WriteValue<double>(pzPlane->vbgn);
    ar.WriteValue<double>(pzPlane->vend);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

// Radius, rotation start and end, then the top and the bottom bound of the
// generating arc: the order in which the sphere keeps and takes them.
void st_KfxSerializeNfSphere(KxmArchive& ar, const NF_SPHERE* pzSphere) {
  constexpr const char* kName = "st_KfxSerializeNfSphere";
  try {
    if (pzSphere == nullptr) throw KxuRuntimeError("ac_GetSphereAll", kSrc, __LINE__);
    st_WriteVector(ar, pzSphere->origin);
    st_WriteVector(ar, pzSphere->u_vec);
    st_WriteVector(ar, pzSphere->v_vec);
    st_WriteVector(ar, pzSphere->n_vec);
    ar.WriteValue<double>(pzSphere->rad);
    ar.WriteValue<double>(pzSphere->bgnang);
    ar.WriteValue<double>(pzSphere->endang);
    ar.WriteValue<double>(pzSphere->topang);
    ar.WriteValue<double>(pzSphere->botang);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void st_KfxSerializeNfHelix(KxmArchive& ar, const NF_HELIX* pzHelix) {
  constexpr const char* kName = "st_KfxSerializeNfHelix";
  try {
    double adOrigin[3], adU[3], adV[3], adN[3];
    double dTop = 0.0, dBottom = 0.0, dStart = 0.0, dEnd = 0.0, dPitch = 0.0;
    NW_CURVE* pzRaw = nullptr;
    st_Call(ac_GetHelixAll(pzHelix, adOrigin, adU, adV, adN, &pzRaw, &dTop, &dBottom, &dStart, &dEnd, &dPitch),
            "ac_GetHelixAll", __LINE__);
    const NwCurvePtr pzProfile(pzRaw);
    st_WriteVector(ar, adOrigin);
    st_WriteVector(ar, adU);
    st_WriteVector(ar, adV);
    st_WriteVector(ar, adN);
    kfc::KfxSerializeNwCurve(ar, pzProfile.get());
    ar.WriteValue<double>(dTop);
    ar.WriteValue<double>(dBottom);
    ar.WriteValue<double>(dStart);
    ar.WriteValue<double>(dEnd);
    ar.WriteValue<double>(dPitch);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void st_SerializeAnalyticSurface(KxmArchive& ar, const NF_SURFACE* pzNbf) {
  constexpr const char* kName = "st_SerializeAnalyticSurface";
  try {
    int32_t iAttached = 0;
    st_Call(ac_CheckNbfAnalytic(pzNbf, &iAttached), "ac_CheckNbfAnalytic", __LINE__);
    int32_t iType = 0;
    if (iAttached != 0) st_Call(ac_GetNbfType(pzNbf, &iType), "ac_GetNbfType", __LINE__);
    iType = st_MapType(iType, kSurfaceTypeLast);
    st_WriteShort(ar, iType);
    if (iType == kSurfaceTypePlane) {
      const NF_PLANE* pzPlane = nullptr;
      st_Call(ac_GetNbfConstPlane(pzNbf, &pzPlane), "ac_GetNbfPlane", __LINE__);
      st_CheckFormType(nfGeoType(pzPlane), kSurfaceTypePlane, "ac_GetNbfPlane", __LINE__);
      st_KfxSerializeNfPlane(ar, pzPlane);
    } else if (iType == kSurfaceTypeSphere) {
      const NF_SPHERE* pzSphere = nullptr;
      st_Call(ac_GetNbfConstSphere(pzNbf, &pzSphere), "ac_GetNbfSphere", __LINE__);
      st_CheckFormType(nfGeoType(pzSphere), kSurfaceTypeSphere, "ac_GetNbfSphere", __LINE__);
      st_KfxSerializeNfSphere(ar, pzSphere);
    } else if (iType == kSurfaceTypeHelix) {
      const NF_HELIX* pzHelix = nullptr;
      st_Call(ac_GetNbfConstHelix(pzNbf, &pzHelix), "ac_GetNbfHelix", __LINE__);
      st_CheckFormType(nfGeoType(pzHelix), kSurfaceTypeHelix, "ac_GetNbfHelix", __LINE__);
      st_KfxSerializeNfHelix(ar, pzHelix);
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

NfSurfacePtr st_DeserializeNfSurface(KxmArchive& ar, uint16_t nVersion) {
  constexpr const char* kName = "st_DeserializeNfSurface";
  try {
    const int32_t nOrderU = st_ReadCount(ar);
    const int32_t nOrderV = st_ReadCount(ar);
    const int32_t nCountU = st_ReadCount(ar);
    const int32_t nCountV = st_ReadCount(ar);
    int32_t aiCodes[7];
    for (int32_t& iCode : aiCodes) iCode = st_ReadShort(ar);
    const std::size_t nKnotsU = st_AddSize(ar, static_cast<std::size_t>(nOrderU), static_cast<std::size_t>(nCountU));
    const std::size_t nKnotsV = st_AddSize(ar, static_cast<std::size_t>(nOrderV), static_cast<std::size_t>(nCountV));
    const std::size_t nPoints = st_MulSize(ar, static_cast<std::size_t>(nCountU), static_cast<std::size_t>(nCountV));
    const std::size_t nPointValues = st_MulSize(ar, nPoints, 4);
    std::vector<double> vecBuffer;
    st_ReadDoubles(ar, nKnotsU, vecBuffer);
    st_ReadDoubles(ar, nKnotsV, vecBuffer);
    st_CheckKnots(ar, vecBuffer.data(), nKnotsU);
    st_CheckKnots(ar, vecBuffer.data() + nKnotsU, nKnotsV);
    st_ReadDoubles(ar, nPointValues, vecBuffer);
    const double* const adKnotsU = vecBuffer.data();
    const double* const adKnotsV = adKnotsU + nKnotsU;
    const double* const adPoints = adKnotsV + nKnotsV;
    st_CheckWeights(ar, adPoints, nPoints);
    NF_SURFACE* pzRaw = nullptr;
    st_Call(nfStNURB(nOrderU, nOrderV, nCountU, nCountV, adPoints, adKnotsU, adKnotsV, &pzRaw), "nfStNURB",
            __LINE__);
    NfSurfacePtr pzNbf(pzRaw);
    st_Call(ac_SetNbfType(pzNbf.get(), st_MapType(aiCodes[6], kSurfaceTypeLast)), "ac_SetNbfType", __LINE__);
    for (int32_t iUV = 0; iUV < 2; ++iUV) {
      st_Call(ac_SetNbfRationalFlag(pzNbf.get(), iUV, st_MapTriState(aiCodes[iUV])), "ac_SetNbfRationalFlag",
              __LINE__);
      st_Call(ac_SetNbfCloseFlag(pzNbf.get(), iUV, st_MapOpenClosedCollapsed(aiCodes[2 + iUV])),
              "ac_SetNbfCloseFlag", __LINE__);
      st_Call(ac_SetNbfPoleFlag(pzNbf.get(), iUV, st_MapPole(aiCodes[4 + iUV])), "ac_SetNbfPoleFlag", __LINE__);
    }
    if (nVersion >= 2) {
      const int32_t iRotation = st_MapTriState(st_ReadShort(ar));
      const int32_t iNormal = st_MapTriState(st_ReadShort(ar));
      st_Call(ac_SetNbfRotationParam(pzNbf.get(), iRotation), "ac_SetNbfRotationParam", __LINE__);
      st_Call(ac_SetNbfNormalDirection(pzNbf.get(), iNormal), "ac_SetNbfNormalDirection", __LINE__);
    }
    if (nVersion >= 3) {
      for (int32_t iUV = 0; iUV < 2; ++iUV)
        st_Call(ac_SetNbfCloseFlag(pzNbf.get(), iUV, st_MapOpenClosed(aiCodes[2 + iUV])), "ac_SetNbfCloseFlag",
                __LINE__);
    }
    return pzNbf;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void st_KfxDeserializeNfPlane(KxmArchive& ar, NF_SURFACE* pzNbf) {
  constexpr const char* kName = "st_KfxDeserializeNfPlane";
  try {
    double adOrigin[3], adU[3], adV[3], adN[3], adLimits[4];
    st_ReadVector(ar, adOrigin);
    st_ReadVector(ar, adU);
    st_ReadVector(ar, adV);
    st_ReadVector(ar, adN);
    for (double& dLimit : adLimits) dLimit = ar.ReadValue<double>();
    NF_PLANE* pzRaw = nullptr;
    st_Call(ac_CreatePlane2(adOrigin, adU, adV, adN, 0, adLimits[0], adLimits[1], adLimits[2], adLimits[3], &pzRaw),
            "ac_CreatePlane2", __LINE__);
    NfFormPtr<NF_PLANE> pzPlane(pzRaw);
    st_Call(ac_SetNbfPlane(pzNbf, pzPlane.get()), "ac_SetNbfPlane", __LINE__);
    pzPlane.release();  // the surface keeps it
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void st_KfxDeserializeNfSphere(KxmArchive& ar, NF_SURFACE* pzNbf) {
  constexpr const char* kName = "st_KfxDeserializeNfSphere";
  try {
    double adOrigin[3], adU[3], adV[3], adN[3], adNumbers[5];
    st_ReadVector(ar, adOrigin);
    st_ReadVector(ar, adU);
    st_ReadVector(ar, adV);
    st_ReadVector(ar, adN);
    for (double& dNumber : adNumbers) dNumber = ar.ReadValue<double>();
    NF_SPHERE* pzRaw = nullptr;
    st_Call(ac_CreateSphere2(adOrigin, adU, adV, adN, 0, adNumbers[0], adNumbers[1], adNumbers[2], adNumbers[3],
                             adNumbers[4], &pzRaw),
            "ac_CreateSphere2", __LINE__);
    NfFormPtr<NF_SPHERE> pzSphere(pzRaw);
    st_Call(ac_SetNbfSphere(pzNbf, pzSphere.get()), "ac_SetNbfSphere", __LINE__);
    pzSphere.release();  // the surface keeps it
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void st_KfxDeserializeNfHelix(KxmArchive& ar, NF_SURFACE* pzNbf) {
  constexpr const char* kName = "st_KfxDeserializeNfHelix";
  try {
    double adOrigin[3], adU[3], adV[3], adN[3], adNumbers[5];
    st_ReadVector(ar, adOrigin);
    st_ReadVector(ar, adU);
    st_ReadVector(ar, adV);
    st_ReadVector(ar, adN);
    // The helix copies the profile; this copy dies here.
    const NwCurvePtr pzProfile = kfc::KfxDeserializeNwCurve(ar, false);
    for (double& dNumber : adNumbers) dNumber = ar.ReadValue<double>();
    NF_HELIX* pzRaw = nullptr;
    st_Call(ac_CreateHelix2(adOrigin, adU, adV, adN, 0, adNumbers[0], adNumbers[1], adNumbers[2], adNumbers[3],
                            pzProfile.get(), adNumbers[4], &pzRaw),
            "ac_CreateHelix2", __LINE__);
    NfFormPtr<NF_HELIX> pzHelix(pzRaw);
    st_Call(ac_SetNbfHelix(pzNbf, pzHelix.get()), "ac_SetNbfHelix", __LINE__);
    pzHelix.release();  // the surface keeps it
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void st_DeserializeAnalyticSurface(KxmArchive& ar, NF_SURFACE* pzNbf, uint16_t nVersion) {
  constexpr const char* kName = "st_DeserializeAnalyticSurface";
  try {
    if (pzNbf == nullptr) throw KxuRuntimeError("pzNbf != NULL || bSkip", kSrc, __LINE__);
    const int32_t iType = st_MapType(st_ReadShort(ar), kSurfaceTypeLast);
    if (iType == kSurfaceTypePlane) st_KfxDeserializeNfPlane(ar, pzNbf);
    if (iType == kSurfaceTypeSphere && nVersion != 0) st_KfxDeserializeNfSphere(ar, pzNbf);
    if (iType == kSurfaceTypeHelix && nVersion >= 4) st_KfxDeserializeNfHelix(ar, pzNbf);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

// A curve or surface record is stored as its version, then the NURBS block
// and the analytic-form block.
template <class Record>
void st_SerializeRecordBlocks(KxmArchive& ar, const Record* pzRecord, void (*pfnNurbs)(KxmArchive&, const Record*),
                              void (*pfnAnalytic)(KxmArchive&, const Record*)) {
  st_WriteShort(ar, kRecordVersion);
  KxmArchiveSerialBlock zNurbs(ar);
  pfnNurbs(ar, pzRecord);
  zNurbs.End();
  KxmArchiveSerialBlock zAnalytic(ar);
  pfnAnalytic(ar, pzRecord);
  zAnalytic.End();
}

template <class RecordPtr, class Record>
RecordPtr st_DeserializeRecordBlocks(KxmArchive& ar, bool bSkip, RecordPtr (*pfnNurbs)(KxmArchive&, uint16_t),
                                     void (*pfnAnalytic)(KxmArchive&, Record*, uint16_t)) {
  st_CheckSkip(ar, bSkip);
  const uint16_t nVersion = ar.ReadCompactCount16();
  if (bSkip) {
    st_SkipBlock(ar);
    st_SkipBlock(ar);
    return nullptr;
  }
  KxmArchiveSerialBlock zNurbs(ar);
  RecordPtr pzRecord = pfnNurbs(ar, nVersion);
  zNurbs.End();
  KxmArchiveSerialBlock zAnalytic(ar);
  pfnAnalytic(ar, pzRecord.get(), nVersion);
  zAnalytic.End();
  return pzRecord;
}
}  // namespace KxmGlobalFuncs_cpp

namespace kfc {

void KfxSerializeNwCurve(KxmArchive& ar, const NW_CURVE* pzNbs) {
  using namespace KxmGlobalFuncs_cpp;
  constexpr const char* kName = "KfxSerializeNwCurve";
  try {
    if (pzNbs == nullptr) throw KxuRuntimeError("pzNbs != NULL", kSrc, __LINE__);
    st_SerializeRecordBlocks(ar, pzNbs, &st_SerializeNwCurve, &st_SerializeAnalyticCurve);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

NwCurvePtr KfxDeserializeNwCurve(KxmArchive& ar, bool bSkip) {
  using namespace KxmGlobalFuncs_cpp;
  constexpr const char* kName = "KfxDeserializeNwCurve";
  try {
    return st_DeserializeRecordBlocks(ar, bSkip, &st_DeserializeNwCurve, &st_DeserializeAnalyticCurve);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KfxSerializeNfSurface(KxmArchive& ar, const NF_SURFACE* pzNbf) {
  using namespace KxmGlobalFuncs_cpp;
  constexpr const char* kName = "KfxSerializeNfSurface";
  try {
    if (pzNbf == nullptr) throw KxuRuntimeError("pzNbf != NULL", kSrc, __LINE__);
    st_SerializeRecordBlocks(ar, pzNbf, &st_SerializeNfSurface, &st_SerializeAnalyticSurface);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

NfSurfacePtr KfxDeserializeNfSurface(KxmArchive& ar, bool bSkip) {
  using namespace KxmGlobalFuncs_cpp;
  constexpr const char* kName = "KfxDeserializeNfSurface";
  try {
    return st_DeserializeRecordBlocks(ar, bSkip, &st_DeserializeNfSurface, &st_DeserializeAnalyticSurface);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KfxSerializeNvVolume(KxmArchive& ar, const NV_VOLUME* pzNbv) {
  using namespace KxmGlobalFuncs_cpp;
  constexpr const char* kName = "KfxSerializeNvVolume";
  try {
    if (pzNbv == nullptr) throw KxuRuntimeError("pzNbv != NULL", kSrc, __LINE__);
    int32_t anInts[6] = {0, 0, 0, 0, 0, 0};
    st_Call(nvGetInt(pzNbv, &anInts[0], &anInts[1], &anInts[2], &anInts[3], &anInts[4], &anInts[5]), "nvGetInt",
            __LINE__);
    std::vector<double> avecKnots[3];
    for (int i = 0; i < 3; ++i)
      avecKnots[i].assign(static_cast<std::size_t>(anInts[i]) + static_cast<std::size_t>(anInts[3 + i]), 0.0);
    std::vector<double> vecPoints(4 * static_cast<std::size_t>(anInts[3]) * static_cast<std::size_t>(anInts[4]) *
                                      static_cast<std::size_t>(anInts[5]),
                                  0.0);
    st_Call(nvGetDbl(pzNbv, vecPoints.data(), avecKnots[0].data(), avecKnots[1].data(), avecKnots[2].data()),
            "nvGetDbl", __LINE__);
    st_WriteShort(ar, kRecordVersion);
    KxmArchiveSerialBlock zBlock(ar);
    for (const int32_t nValue : anInts) st_WriteCount(ar, nValue);
    for (const std::vector<double>& vecKnots : avecKnots)
      for (const double dKnot : vecKnots) ar.WriteValue<double>(dKnot);
    for (const double dValue : vecPoints) ar.WriteValue<double>(dValue);
    zBlock.End();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

NvVolumePtr KfxDeserializeNvVolume(KxmArchive& ar, bool bSkip) {
  using namespace KxmGlobalFuncs_cpp;
  constexpr const char* kName = "KfxDeserializeNvVolume";
  try {
    st_CheckSkip(ar, bSkip);
    ar.ReadCompactCount16();  // every version has the same form
    if (bSkip) {
      st_SkipBlock(ar);
      return nullptr;
    }
    KxmArchiveSerialBlock zBlock(ar);
    int32_t anInts[6];
    for (int32_t& nValue : anInts) nValue = st_ReadCount(ar);
    std::size_t anKnots[3];
    for (int i = 0; i < 3; ++i)
      anKnots[i] = st_AddSize(ar, static_cast<std::size_t>(anInts[i]), static_cast<std::size_t>(anInts[3 + i]));
    const std::size_t nPoints =
        st_MulSize(ar, st_MulSize(ar, static_cast<std::size_t>(anInts[3]), static_cast<std::size_t>(anInts[4])),
                   static_cast<std::size_t>(anInts[5]));
    std::vector<double> vecBuffer;
    for (const std::size_t nKnots : anKnots) st_ReadDoubles(ar, nKnots, vecBuffer);
    st_ReadDoubles(ar, st_MulSize(ar, nPoints, 4), vecBuffer);
    const double* const adKnotsU = vecBuffer.data();
    const double* const adKnotsV = adKnotsU + anKnots[0];
    const double* const adKnotsW = adKnotsV + anKnots[1];
    const double* const adPoints = adKnotsW + anKnots[2];
    st_CheckKnots(ar, adKnotsU, anKnots[0]);
    st_CheckKnots(ar, adKnotsV, anKnots[1]);
    st_CheckKnots(ar, adKnotsW, anKnots[2]);
    st_CheckWeights(ar, adPoints, nPoints);
    NV_VOLUME* pzRaw = nullptr;
    st_Call(nvStNURB(anInts[0], anInts[1], anInts[2], anInts[3], anInts[4], anInts[5], adPoints, adKnotsU, adKnotsV,
                     adKnotsW, &pzRaw),
            "nvStNURB", __LINE__);
    NvVolumePtr pzNbv(pzRaw);
    zBlock.End();
    return pzNbv;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
