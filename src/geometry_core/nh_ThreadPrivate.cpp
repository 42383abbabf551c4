// The per-thread record: defaults, copies, field accessors and work buffers.
#include "geometry_core/nh_ThreadPrivate.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <numbers>

#include "geometry_core/nh_EnvDecimal.h"
#include "geometry_core/nh_ThreadPrivateStorage.h"
#include "platform/pf_Thread.h"

namespace nh_ThreadPrivate_cpp {
constexpr std::uint64_t kMinBufferSize = 2048;
constexpr double kFullTurn = 2.0 * std::numbers::pi;
constexpr int32_t kDefaultNumBreak = 4;  // at most three segments
constexpr int32_t kDefaultSamplingDensity = 20;
constexpr double kNoPrjTol = -1.0;
constexpr int32_t kDefaultUvCurveSetting[kNhUvCurveSettingSize] = {15, 5, 0, 0, 0, 0};

// Serialises the modification callbacks of all threads.
std::mutex g_zModifyCallBackMutex;

void st_NoModify(NH_MODIFY_TRACKER*) {}

void st_SetDefaultSettings(NhThreadPrivate& zDst) {
  zDst.dCoincidentTol = 0.0;
  zDst.dUnderflowTol = 0.0;
  zDst.dFitTol = 0.0;
  zDst.dParamTol = 0.0;
  zDst.dKnotTol = 0.0;
  zDst.dPoleTol = 0.0;
  zDst.dSeamTol = 0.0;
  zDst.dOne = 1.0;
  zDst.dZero = 0.0;
  zDst.iNextCallFlag = 0;
  zDst.adLastAccuracy[0] = 0.0;
  zDst.adLastAccuracy[1] = 0.0;
  zDst.pfnModifyCallBack = st_NoModify;
  zDst.zRevSegment = NhRevSegment{kFullTurn, 0, kDefaultNumBreak};
  zDst.zCirSegment = NhCirSegment{};
  // One unit in the last place above 2π/3 and 4π/3, so that an arc of exactly
  // 120° (or 240°) computed from its end points stays one (or two) segments.
  zDst.zCirSegment.adBreakAngle[1] = 2.0943951023931957;
  zDst.zCirSegment.adBreakAngle[2] = 4.188790204786391;
  zDst.zCirSegment.adBreakAngle[3] = kFullTurn;
  zDst.zCirSegment.iNumBreak = kDefaultNumBreak;
  zDst.iSamplingDensity = kDefaultSamplingDensity;
  zDst.iProblemSurfCounter = 0;
  const int32_t iOldPrj = nhGetEnvDecimal("HOX_USE_OLD_PRP");
  zDst.zSurfPrj = NhSurfPrjSetting{kNoPrjTol, 0, iOldPrj > 0 ? iOldPrj : 0};
  zDst.iCurvePrjMode = 1;
  zDst.iCptPassFlag = 0;
  zDst.zParamCurveState = NhParamCurveState{};
  zDst.zRecoverState = NhRecoverState{};
  zDst.zClosedSurfState = NhClosedSurfState{};
  for (int32_t i = 0; i < kNhUvCurveSettingSize; ++i)
    zDst.zUvCurveSetting[i] = kDefaultUvCurveSetting[i];
  zDst.zUvCurveState = UvCurveThreadState{};
  zDst.zUvSurfCondition = UvSurfCondition{};
  zDst.zUvPointSetState = UvPointSetState{};
  zDst.iRecalcSelfInt = 0;
  zDst.iEdgeEndReprojection = 0;
  zDst.iParamRangeFlag = 0;
  zDst.iOwnerThreadId = -1;
}

void st_CopySettings(const NhThreadPrivate& zSrc, NhThreadPrivate& zDst) {
  zDst.dCoincidentTol = zSrc.dCoincidentTol;
  zDst.dUnderflowTol = zSrc.dUnderflowTol;
  zDst.dFitTol = zSrc.dFitTol;
  zDst.dParamTol = zSrc.dParamTol;
  zDst.dKnotTol = zSrc.dKnotTol;
  zDst.dPoleTol = zSrc.dPoleTol;
  zDst.dSeamTol = zSrc.dSeamTol;
  zDst.dOne = zSrc.dOne;
  zDst.dZero = zSrc.dZero;
  zDst.iNextCallFlag = zSrc.iNextCallFlag;
  zDst.adLastAccuracy[0] = zSrc.adLastAccuracy[0];
  zDst.adLastAccuracy[1] = zSrc.adLastAccuracy[1];
  zDst.pfnModifyCallBack = zSrc.pfnModifyCallBack;
  zDst.zRevSegment = zSrc.zRevSegment;
  zDst.zCirSegment = zSrc.zCirSegment;
  zDst.iSamplingDensity = zSrc.iSamplingDensity;
  zDst.iProblemSurfCounter = zSrc.iProblemSurfCounter;
  zDst.zSurfPrj = zSrc.zSurfPrj;
  zDst.iCurvePrjMode = zSrc.iCurvePrjMode;
  zDst.iCptPassFlag = zSrc.iCptPassFlag;
  zDst.zParamCurveState = zSrc.zParamCurveState;
  zDst.zRecoverState = zSrc.zRecoverState;
  zDst.zClosedSurfState = zSrc.zClosedSurfState;
  for (int32_t i = 0; i < kNhUvCurveSettingSize; ++i)
    zDst.zUvCurveSetting[i] = zSrc.zUvCurveSetting[i];
  zDst.zUvCurveState = zSrc.zUvCurveState;
  zDst.zUvSurfCondition = zSrc.zUvSurfCondition;
  zDst.zUvPointSetState = zSrc.zUvPointSetState;
  zDst.iRecalcSelfInt = zSrc.iRecalcSelfInt;
  zDst.iEdgeEndReprojection = zSrc.iEdgeEndReprojection;
  zDst.iParamRangeFlag = zSrc.iParamRangeFlag;
  zDst.iOwnerThreadId = zSrc.iOwnerThreadId;
}

void st_FreeBuffer(NhThreadLocalBuffer& zBuffer) {
  std::free(zBuffer.pData);
  zBuffer = NhThreadLocalBuffer{};
}

// The address of one field of the calling thread's record, or null without one.
template <class T>
T* st_Field(T NhThreadPrivate::*pField) {
  NhThreadPrivate* const pzRecord = nhGetThreadPrivateStorage();
  return pzRecord != nullptr ? &(pzRecord->*pField) : nullptr;
}
}  // namespace nh_ThreadPrivate_cpp

NhThreadPrivate* nhGetThreadPrivateStorage() {
  return NhThreadPrivateStorage::Instance().GetThreadPrivate();
}

NhThreadPrivate* nhGetThreadPrivateBlock() { return nhGetThreadPrivateStorage(); }

NhModifyCallBack* nhRefModifyCallBack() {
  return nh_ThreadPrivate_cpp::st_Field(&NhThreadPrivate::pfnModifyCallBack);
}
ErRecord* erGetRecord() { return nh_ThreadPrivate_cpp::st_Field(&NhThreadPrivate::zErrorRecord); }
NhThreadLocalBuffer* nhGetCurveThreadLocalBuffer() {
  return nh_ThreadPrivate_cpp::st_Field(&NhThreadPrivate::zCurveBuffer);
}
NhThreadLocalBuffer* nhGetSurfThreadLocalBuffer() {
  return nh_ThreadPrivate_cpp::st_Field(&NhThreadPrivate::zSurfBuffer);
}
NhRevSegment* nhRefRevSegment() {
  return nh_ThreadPrivate_cpp::st_Field(&NhThreadPrivate::zRevSegment);
}
NhCirSegment* nhRefCirSegment() {
  return nh_ThreadPrivate_cpp::st_Field(&NhThreadPrivate::zCirSegment);
}
int32_t* nhRefSamplingDensity() {
  return nh_ThreadPrivate_cpp::st_Field(&NhThreadPrivate::iSamplingDensity);
}
int32_t* nhRefProblemSurfCounter() {
  return nh_ThreadPrivate_cpp::st_Field(&NhThreadPrivate::iProblemSurfCounter);
}
NhSurfPrjSetting* nhRefSurfPrjSetting() {
  return nh_ThreadPrivate_cpp::st_Field(&NhThreadPrivate::zSurfPrj);
}
int32_t* nhRefCurvePrjMode() {
  return nh_ThreadPrivate_cpp::st_Field(&NhThreadPrivate::iCurvePrjMode);
}
int32_t* nhRefCptPassFlag() {
  return nh_ThreadPrivate_cpp::st_Field(&NhThreadPrivate::iCptPassFlag);
}
NhParamCurveState* nhRefParamCurveState() {
  return nh_ThreadPrivate_cpp::st_Field(&NhThreadPrivate::zParamCurveState);
}
NhRecoverState* nhRefRecoverState() {
  return nh_ThreadPrivate_cpp::st_Field(&NhThreadPrivate::zRecoverState);
}
NhClosedSurfState* nhRefClosedSurfState() {
  return nh_ThreadPrivate_cpp::st_Field(&NhThreadPrivate::zClosedSurfState);
}
int32_t* nhRefUvCurveSetting() {
  NhThreadPrivate* const pzRecord = nhGetThreadPrivateStorage();
  return pzRecord != nullptr ? pzRecord->zUvCurveSetting : nullptr;
}
UvCurveThreadState* nhRefUvCurveThreadState() {
  return nh_ThreadPrivate_cpp::st_Field(&NhThreadPrivate::zUvCurveState);
}
UvSurfCondition* nhRefUvSurfCondition() {
  return nh_ThreadPrivate_cpp::st_Field(&NhThreadPrivate::zUvSurfCondition);
}
UvPointSetState* nhRefUvPointSetState() {
  return nh_ThreadPrivate_cpp::st_Field(&NhThreadPrivate::zUvPointSetState);
}
int32_t* nhRefRecalcSelfInt() {
  return nh_ThreadPrivate_cpp::st_Field(&NhThreadPrivate::iRecalcSelfInt);
}
int32_t* nhRefEdgeEndReprojection() {
  return nh_ThreadPrivate_cpp::st_Field(&NhThreadPrivate::iEdgeEndReprojection);
}
int32_t* nhRefParamRangeFlag() {
  return nh_ThreadPrivate_cpp::st_Field(&NhThreadPrivate::iParamRangeFlag);
}
int32_t* nhRefOwnerThreadId() {
  return nh_ThreadPrivate_cpp::st_Field(&NhThreadPrivate::iOwnerThreadId);
}

void nhCopyThreadPrivate(const NhThreadPrivate* pzSrc, int32_t bWithErrorRecord,
                         NhThreadPrivate* pzDst) {
  using namespace nh_ThreadPrivate_cpp;
  if (pzDst == nullptr || pzDst == pzSrc) return;
  if (pzSrc != nullptr)
    st_CopySettings(*pzSrc, *pzDst);
  else
    st_SetDefaultSettings(*pzDst);
  if (bWithErrorRecord != 0)
    erCopyRecord(pzSrc != nullptr ? &pzSrc->zErrorRecord : nullptr, &pzDst->zErrorRecord);
}

void nhSetThreadPrivate(const NhThreadPrivate* pzSrc, NhThreadPrivate* pzDst) {
  nhCopyThreadPrivate(pzSrc, 1, pzDst);
}

void nhSetThreadPrivateSettings(const NhThreadPrivate* pzSrc, NhThreadPrivate* pzDst) {
  nhCopyThreadPrivate(pzSrc, 0, pzDst);
}

NhThreadPrivate* nhDupThreadPrivate(const NhThreadPrivate* pzSrc) {
  // Value-initialised: zeroed, so both buffers start empty.
  NhThreadPrivate* const pzRecord = new (std::nothrow) NhThreadPrivate();
  if (pzRecord != nullptr) nhSetThreadPrivate(pzSrc, pzRecord);
  return pzRecord;
}

void nhFreeThreadPrivate(NhThreadPrivate** ppzRecord) {
  if (ppzRecord == nullptr || *ppzRecord == nullptr) return;
  nhFreeThreadLocalBuffers(*ppzRecord);
  std::unique_ptr<NhThreadPrivate> pzOwned(*ppzRecord);
  *ppzRecord = nullptr;
}

void nhFreeThreadLocalBuffers(NhThreadPrivate* pzRecord) {
  using namespace nh_ThreadPrivate_cpp;
  if (pzRecord == nullptr) return;
  st_FreeBuffer(pzRecord->zCurveBuffer);
  st_FreeBuffer(pzRecord->zSurfBuffer);
}

void* nhAllocThreadLocalBufferMemory(NhThreadLocalBuffer* pzBuffer, std::uint64_t nBytes) {
  using namespace nh_ThreadPrivate_cpp;
  constexpr const char* kName = "nhAllocThreadLocalBufferMemory";
  if (pzBuffer == nullptr) {
    erPush(kName, 0, "pzBuffer == NULL");
    return nullptr;
  }
  if (pzBuffer->bInUse != 0) {
    erPush(kName, 0, "nhFreeThreadLocalBufferMemory has not been called.");
    return nullptr;
  }
  if (nBytes == 0) return nullptr;
  if (pzBuffer->nSize < nBytes) {
    const std::uint64_t nNewSize = nBytes > kMinBufferSize ? nBytes : kMinBufferSize;
    void* const pNew = std::realloc(pzBuffer->pData, nNewSize);
    if (pNew == nullptr) {
      erPush(kName, 0, "failed to realloc");
      return nullptr;
    }
    pzBuffer->pData = pNew;
    pzBuffer->nSize = nNewSize;
  }
  pzBuffer->bInUse = 1;
  return pzBuffer->pData;
}

void nhFreeThreadLocalBufferMemory(NhThreadLocalBuffer* pzBuffer, void** ppMemory) {
  if (pzBuffer == nullptr || ppMemory == nullptr || *ppMemory == nullptr) return;
  pzBuffer->bInUse = 0;
  *ppMemory = nullptr;
}

int32_t nhIsMultiThreadingAvailable() { return pfIsOsVersionAtLeast6() != 0 ? 1 : 0; }

int32_t nhIsOwnerThread() {
  const NhThreadPrivate* const pzRecord = nhGetThreadPrivateStorage();
  if (pzRecord == nullptr || pzRecord->iOwnerThreadId < 0) return 0;
  return pzRecord->iOwnerThreadId == pfGetCurrentThreadId() ? 1 : 0;
}

NhModifyCallBack nhSetModifyCallBack(NhModifyCallBack pfnCallBack) {
  NhModifyCallBack* const ppfnCallBack = nhRefModifyCallBack();
  if (ppfnCallBack == nullptr) return nullptr;
  const NhModifyCallBack pfnPrevious = *ppfnCallBack;
  *ppfnCallBack = pfnCallBack;
  return pfnPrevious;
}

int32_t nhIsModifyCallBackSet() {
  const NhModifyCallBack* const ppfnCallBack = nhRefModifyCallBack();
  return ppfnCallBack != nullptr && *ppfnCallBack != nullptr ? 1 : 0;
}

void nhCallModifyCallBack(NH_MODIFY_TRACKER* pzTracker) {
  using namespace nh_ThreadPrivate_cpp;
  const NhModifyCallBack* const ppfnCallBack = nhRefModifyCallBack();
  if (ppfnCallBack == nullptr || *ppfnCallBack == nullptr) return;
  std::lock_guard<std::mutex> zLock(g_zModifyCallBackMutex);
  (*ppfnCallBack)(pzTracker);
}
