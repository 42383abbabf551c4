#include "geometry_core/nw_CircleSetting.h"

#include <numbers>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nh_ThreadPrivate.h"

namespace nw_CircleSetting_cpp {

constexpr const char* kNoRecord = "no thread record";

bool CptTypeValid(int32_t type) { return type == 0 || type == 5; }

}  // namespace nw_CircleSetting_cpp

int nwGetCirCptType(int32_t* out) {
  using namespace nw_CircleSetting_cpp;
  constexpr const char* kName = "nwGetCirCptType";
  if (out == nullptr) return erPushCode(kName, 1, "NULL pointer");
  const NhCirSegment* seg = nhRefCirSegment();
  if (seg == nullptr) return erPushCode(kName, 1, kNoRecord);
  *out = seg->iCptType;
  return 0;
}

int nwSetCirCptType(int32_t type) {
  using namespace nw_CircleSetting_cpp;
  constexpr const char* kName = "nwSetCirCptType";
  if (!CptTypeValid(type)) return erPushCode(kName, 1, "invalid cpt type");
  NhCirSegment* seg = nhRefCirSegment();
  if (seg == nullptr) return erPushCode(kName, 1, kNoRecord);
  seg->iCptType = type;
  return 0;
}

int nwGetCirMaxNumSeg(int32_t* out) {
  using namespace nw_CircleSetting_cpp;
  constexpr const char* kName = "nwGetCirMaxNumSeg";
  if (out == nullptr) return erPushCode(kName, 1, "NULL pointer");
  const NhCirSegment* seg = nhRefCirSegment();
  if (seg == nullptr) return erPushCode(kName, 1, kNoRecord);
  *out = seg->iNumBreak - 1;
  return 0;
}

int nwSetCirMaxNumSeg(int32_t n) {
  using namespace nw_CircleSetting_cpp;
  constexpr const char* kName = "nwSetCirMaxNumSeg";
  if (n < 2) return erPushCode(kName, 1, "too large angle");
  if (n + 1 > kNhMaxCirBreak) return erPushCode(kName, 2, "too small angle");
  NhCirSegment* seg = nhRefCirSegment();
  if (seg == nullptr) return erPushCode(kName, 1, kNoRecord);
  // The last entry only has to lie above every sweep (at most 2π) so that the
  // search for a segment count always ends; 360 has always served.
  constexpr double kAboveEverySweep = 360.0;
  seg->iNumBreak = n + 1;
  for (int32_t i = 0; i < n; ++i) seg->adBreakAngle[i] = i * (2.0 * std::numbers::pi) / n;
  seg->adBreakAngle[n] = kAboveEverySweep;
  return 0;
}

int nfGetRevMaxNumSeg(int32_t* out) {
  using namespace nw_CircleSetting_cpp;
  constexpr const char* kName = "nfGetRevMaxNumSeg";
  if (out == nullptr) return erPushCode(kName, 1, "NULL pointer");
  const NhRevSegment* seg = nhRefRevSegment();
  if (seg == nullptr) return erPushCode(kName, 1, kNoRecord);
  *out = seg->iNumBreak - 1;
  return 0;
}

int nfSetRevCptType(int32_t type) {
  using namespace nw_CircleSetting_cpp;
  constexpr const char* kName = "nfSetRevCptType";
  if (!CptTypeValid(type)) return erPushCode(kName, 1, "invalid type");
  NhRevSegment* seg = nhRefRevSegment();
  if (seg == nullptr) return erPushCode(kName, 1, kNoRecord);
  seg->iCptType = type;
  return 0;
}
