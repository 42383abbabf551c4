#include "zuk_check/ch_CheckOptionFlags.h"

#include <atomic>

#include "zuk_check/ch_StoreFlag.h"

namespace ch_CheckOptionFlags_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_ControlEnvironment";
// The setters' message, trailing blank included.
constexpr const char* kIllegal = "Illegal ";

// Plain values as far as the checks care; atomic so that worker threads may read
// them while nobody is expected to write.
std::atomic<int> g_iAvoidCreatingUv{0};
std::atomic<int> g_iCalcPreciseValue{0};
std::atomic<int> g_iCheckCurveSelfIntersectStrictly{0};
std::atomic<int> g_iCheckCurvesDuplicateExactly{0};
std::atomic<int> g_iCheckCurvesDuplicateInConnectedPart{0};
std::atomic<int> g_iCheckCurvesDuplicateOnlyWire{0};
std::atomic<int> g_iCheckCurvesDuplicateWithUv3d{0};
std::atomic<int> g_iCheckDuplicateFacesEachOther{0};
std::atomic<int> g_iCheckFaceSmallAreaGroupingByIDAttr{0};
std::atomic<int> g_iCheckFacesDuplicateGroupingByIDAttr{0};
std::atomic<int> g_iCheckIn3dForFaceWithoutUv{0};
std::atomic<int> g_iCheckIn3dIfUvEmpty{0};
std::atomic<int> g_iCheckNegativeVolume{0};
std::atomic<int> g_iCheckShellsInterfereStrictly{0};
std::atomic<int> g_iCheckSurfaceCreaseWithCpt{0};
std::atomic<int> g_iCheckSurfaceNarrowPatchWithSmallestDist{0};
std::atomic<int> g_iCheckSurfaceSelfIntersectStrictly{0};
std::atomic<int> g_iCheckWithExtendedSurf{0};
std::atomic<int> g_iCheckWithExtendedSurfToIncludeUv{0};
std::atomic<int> g_iCountErrorNumSimplyInDetailLog{0};
std::atomic<int> g_iCountShellSelfIntersectByFace{0};
std::atomic<int> g_iPDQNPMode{0};
std::atomic<int> g_iPreRemoveCheckAttr{0};
std::atomic<int> g_iPreRemoveUv{0};
std::atomic<int> g_iSkipNearFacesToCheckShellSelfInt{0};
std::atomic<int> g_iWriteErrorElmYRF{0};
std::atomic<int> g_iWriteErrorLocation{0};
std::atomic<int> g_iWriteIdentification{0};

// Default of CheckWithExtendedSurf; every other reset flag defaults to 0.
constexpr int kDefaultCheckWithExtendedSurf = 2;

}  // namespace ch_CheckOptionFlags_cpp

int ch_SetFlagAvoidCreatingUv(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iAvoidCreatingUv, 1, iValue, "ch_SetFlagAvoidCreatingUv", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagAvoidCreatingUv() { return ch_CheckOptionFlags_cpp::g_iAvoidCreatingUv.load(std::memory_order_relaxed); }

int ch_SetFlagCalcPreciseValue(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iCalcPreciseValue, 1, iValue, "ch_SetFlagCalcPreciseValue", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagCalcPreciseValue() { return ch_CheckOptionFlags_cpp::g_iCalcPreciseValue.load(std::memory_order_relaxed); }

int ch_SetFlagCheckCurveSelfIntersectStrictly(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iCheckCurveSelfIntersectStrictly, 1, iValue, "ch_SetFlagCheckCurveSelfIntersectStrictly", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagCheckCurveSelfIntersectStrictly() { return ch_CheckOptionFlags_cpp::g_iCheckCurveSelfIntersectStrictly.load(std::memory_order_relaxed); }

int ch_SetFlagCheckCurvesDuplicateExactly(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iCheckCurvesDuplicateExactly, 1, iValue, "ch_SetFlagCheckCurvesDuplicateExactly", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagCheckCurvesDuplicateExactly() { return ch_CheckOptionFlags_cpp::g_iCheckCurvesDuplicateExactly.load(std::memory_order_relaxed); }

int ch_SetFlagCheckCurvesDuplicateInConnectedPart(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iCheckCurvesDuplicateInConnectedPart, 1, iValue, "ch_SetFlagCheckCurvesDuplicateInConnectedPart", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagCheckCurvesDuplicateInConnectedPart() { return ch_CheckOptionFlags_cpp::g_iCheckCurvesDuplicateInConnectedPart.load(std::memory_order_relaxed); }

int ch_SetFlagCheckCurvesDuplicateOnlyWire(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iCheckCurvesDuplicateOnlyWire, 1, iValue, "ch_SetFlagCheckCurvesDuplicateOnlyWire", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagCheckCurvesDuplicateOnlyWire() { return ch_CheckOptionFlags_cpp::g_iCheckCurvesDuplicateOnlyWire.load(std::memory_order_relaxed); }

int ch_SetFlagCheckCurvesDuplicateWithUv3d(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iCheckCurvesDuplicateWithUv3d, 1, iValue, "ch_SetFlagCheckCurvesDuplicateWithUv3d", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagCheckCurvesDuplicateWithUv3d() { return ch_CheckOptionFlags_cpp::g_iCheckCurvesDuplicateWithUv3d.load(std::memory_order_relaxed); }

int ch_SetFlagCheckDuplicateFacesEachOther(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iCheckDuplicateFacesEachOther, 1, iValue, "ch_SetFlagCheckDuplicateFacesEachOther", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagCheckDuplicateFacesEachOther() { return ch_CheckOptionFlags_cpp::g_iCheckDuplicateFacesEachOther.load(std::memory_order_relaxed); }

int ch_SetFlagCheckFaceSmallAreaGroupingByIDAttr(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iCheckFaceSmallAreaGroupingByIDAttr, 1, iValue, "ch_SetFlagCheckFaceSmallAreaGroupingByIDAttr", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagCheckFaceSmallAreaGroupingByIDAttr() { return ch_CheckOptionFlags_cpp::g_iCheckFaceSmallAreaGroupingByIDAttr.load(std::memory_order_relaxed); }

int ch_SetFlagCheckFacesDuplicateGroupingByIDAttr(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iCheckFacesDuplicateGroupingByIDAttr, 1, iValue, "ch_SetFlagCheckFacesDuplicateGroupingByIDAttr", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagCheckFacesDuplicateGroupingByIDAttr() { return ch_CheckOptionFlags_cpp::g_iCheckFacesDuplicateGroupingByIDAttr.load(std::memory_order_relaxed); }

int ch_SetFlagCheckIn3dForFaceWithoutUv(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iCheckIn3dForFaceWithoutUv, 1, iValue, "ch_SetFlagCheckIn3dForFaceWithoutUv", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagCheckIn3dForFaceWithoutUv() { return ch_CheckOptionFlags_cpp::g_iCheckIn3dForFaceWithoutUv.load(std::memory_order_relaxed); }

int ch_SetFlagCheckIn3dIfUvEmpty(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iCheckIn3dIfUvEmpty, 1, iValue, "ch_SetFlagCheckIn3dIfUvEmpty", "illegal", kSrc, __LINE__);
}
int ch_GetFlagCheckIn3dIfUvEmpty() { return ch_CheckOptionFlags_cpp::g_iCheckIn3dIfUvEmpty.load(std::memory_order_relaxed); }

int ch_SetFlagCheckNegativeVolume(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iCheckNegativeVolume, 1, iValue, "ch_SetFlagCheckNegativeVolume", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagCheckNegativeVolume() { return ch_CheckOptionFlags_cpp::g_iCheckNegativeVolume.load(std::memory_order_relaxed); }

int ch_SetFlagCheckShellsInterfereStrictly(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iCheckShellsInterfereStrictly, 2, iValue, "ch_SetFlagCheckShellsInterfereStrictly", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagCheckShellsInterfereStrictly() { return ch_CheckOptionFlags_cpp::g_iCheckShellsInterfereStrictly.load(std::memory_order_relaxed); }

int ch_SetFlagCheckSurfaceCreaseWithCpt(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iCheckSurfaceCreaseWithCpt, 1, iValue, "ch_SetFlagCheckSurfaceCreaseWithCpt", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagCheckSurfaceCreaseWithCpt() { return ch_CheckOptionFlags_cpp::g_iCheckSurfaceCreaseWithCpt.load(std::memory_order_relaxed); }

int ch_SetFlagCheckSurfaceNarrowPatchWithSmallestDist(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iCheckSurfaceNarrowPatchWithSmallestDist, 1, iValue, "ch_SetFlagCheckSurfaceNarrowPatchWithSmallestDist", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagCheckSurfaceNarrowPatchWithSmallestDist() { return ch_CheckOptionFlags_cpp::g_iCheckSurfaceNarrowPatchWithSmallestDist.load(std::memory_order_relaxed); }

int ch_SetFlagCheckSurfaceSelfIntersectStrictly(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iCheckSurfaceSelfIntersectStrictly, 1, iValue, "ch_SetFlagCheckSurfaceSelfIntersectStrictly", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagCheckSurfaceSelfIntersectStrictly() { return ch_CheckOptionFlags_cpp::g_iCheckSurfaceSelfIntersectStrictly.load(std::memory_order_relaxed); }

int ch_SetFlagCheckWithExtendedSurf(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iCheckWithExtendedSurf, 2, iValue, "ch_SetFlagCheckWithExtendedSurf", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagCheckWithExtendedSurf() { return ch_CheckOptionFlags_cpp::g_iCheckWithExtendedSurf.load(std::memory_order_relaxed); }

int ch_SetFlagCheckWithExtendedSurfToIncludeUv(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iCheckWithExtendedSurfToIncludeUv, 1, iValue, "ch_SetFlagCheckWithExtendedSurfToIncludeUv", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagCheckWithExtendedSurfToIncludeUv() { return ch_CheckOptionFlags_cpp::g_iCheckWithExtendedSurfToIncludeUv.load(std::memory_order_relaxed); }

int ch_SetFlagCountErrorNumSimplyInDetailLog(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iCountErrorNumSimplyInDetailLog, 1, iValue, "ch_SetFlagCountErrorNumSimplyInDetailLog", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagCountErrorNumSimplyInDetailLog() { return ch_CheckOptionFlags_cpp::g_iCountErrorNumSimplyInDetailLog.load(std::memory_order_relaxed); }

int ch_SetFlagCountShellSelfIntersectByFace(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iCountShellSelfIntersectByFace, 1, iValue, "ch_SetFlagCountShellSelfIntersectByFace", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagCountShellSelfIntersectByFace() { return ch_CheckOptionFlags_cpp::g_iCountShellSelfIntersectByFace.load(std::memory_order_relaxed); }

int ch_SetFlagPDQNPMode(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iPDQNPMode, 1, iValue, "ch_SetFlagPDQNPMode", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagPDQNPMode() { return ch_CheckOptionFlags_cpp::g_iPDQNPMode.load(std::memory_order_relaxed); }

int ch_SetFlagPreRemoveCheckAttr(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iPreRemoveCheckAttr, 1, iValue, "ch_SetFlagPreRemoveCheckAttr", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagPreRemoveCheckAttr() { return ch_CheckOptionFlags_cpp::g_iPreRemoveCheckAttr.load(std::memory_order_relaxed); }

int ch_SetFlagPreRemoveUv(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iPreRemoveUv, 1, iValue, "ch_SetFlagPreRemoveUv", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagPreRemoveUv() { return ch_CheckOptionFlags_cpp::g_iPreRemoveUv.load(std::memory_order_relaxed); }

int ch_SetFlagSkipNearFacesToCheckShellSelfInt(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iSkipNearFacesToCheckShellSelfInt, 2, iValue, "ch_SetFlagSkipNearFacesToCheckShellSelfInt", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagSkipNearFacesToCheckShellSelfInt() { return ch_CheckOptionFlags_cpp::g_iSkipNearFacesToCheckShellSelfInt.load(std::memory_order_relaxed); }

int ch_SetFlagWriteErrorElmYRF(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iWriteErrorElmYRF, 2, iValue, "ch_SetFlagWriteErrorElmYRF", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagWriteErrorElmYRF() { return ch_CheckOptionFlags_cpp::g_iWriteErrorElmYRF.load(std::memory_order_relaxed); }

int ch_SetFlagWriteErrorLocation(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iWriteErrorLocation, 1, iValue, "ch_SetFlagWriteErrorLocation", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagWriteErrorLocation() { return ch_CheckOptionFlags_cpp::g_iWriteErrorLocation.load(std::memory_order_relaxed); }

int ch_SetFlagWriteIdentification(int iValue) {
  using namespace ch_CheckOptionFlags_cpp;
  return ch_StoreFlag(&g_iWriteIdentification, 2, iValue, "ch_SetFlagWriteIdentification", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagWriteIdentification() { return ch_CheckOptionFlags_cpp::g_iWriteIdentification.load(std::memory_order_relaxed); }

void ch_ResetCheckOptionFlags() {
  using namespace ch_CheckOptionFlags_cpp;
  std::atomic<int>* const apzToZero[] = {
      &g_iPreRemoveUv,
      &g_iPreRemoveCheckAttr,
      &g_iWriteErrorElmYRF,
      &g_iWriteIdentification,
      &g_iPDQNPMode,
      &g_iCalcPreciseValue,
      &g_iCheckCurveSelfIntersectStrictly,
      &g_iCheckSurfaceSelfIntersectStrictly,
      &g_iCheckCurvesDuplicateOnlyWire,
      &g_iCheckCurvesDuplicateExactly,
      &g_iCheckCurvesDuplicateInConnectedPart,
      &g_iCheckCurvesDuplicateWithUv3d,
      &g_iCheckWithExtendedSurfToIncludeUv,
      &g_iCheckFacesDuplicateGroupingByIDAttr,
      &g_iCheckFaceSmallAreaGroupingByIDAttr,
      &g_iCheckShellsInterfereStrictly,
      &g_iCheckSurfaceNarrowPatchWithSmallestDist,
      &g_iCheckSurfaceCreaseWithCpt,
      &g_iCountShellSelfIntersectByFace,
      &g_iCountErrorNumSimplyInDetailLog,
      &g_iWriteErrorLocation,
      &g_iCheckDuplicateFacesEachOther,
      &g_iCheckNegativeVolume,
      &g_iSkipNearFacesToCheckShellSelfInt,
  };
  for (std::atomic<int>* piFlag : apzToZero) piFlag->store(0, std::memory_order_relaxed);
  g_iCheckWithExtendedSurf.store(kDefaultCheckWithExtendedSurf, std::memory_order_relaxed);
}
