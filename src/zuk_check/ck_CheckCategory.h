// The vocabulary shared by the check modules: the range of check category ids and
// the kinds and value slots of the default thresholds written to the parameter file.
#pragma once

#include <cstdint>

/// Category ids run from AX_CHECK_CURVE_SHORT up to, not including, AX_CHECK_ID_END_DUMMY.
enum : int {
  AX_CHECK_CURVE_SHORT = 100,
  AX_CHECK_ID_END_DUMMY = 221,
};

/// Number of category ids, and so of records in the check control table.
constexpr int kCkCategoryCount = AX_CHECK_ID_END_DUMMY - AX_CHECK_CURVE_SHORT;

inline bool ck_IsCategoryIdInRange(int iId) {
  return iId >= AX_CHECK_CURVE_SHORT && iId < AX_CHECK_ID_END_DUMMY;
}

/// Kind of one default threshold, as ck_GetDefaultThresholdInfo answers it.
enum CkThresholdKind : int {
  kCkThresholdInt = 1,        // slot: aiValue[0], an integer constant
  kCkThresholdReal = 2,       // slot: dValue, a real constant
  kCkThresholdTol = 3,        // slot: aiValue[0], a model tolerance index
  kCkThresholdMaxTol = 4,     // slot: aiValue[0..1], the larger of two model tolerances
  kCkThresholdTolRaised = 5,  // slot 0: aiValue[0] a tolerance index; slot 1: dValue, the
                              // floor that applies for target system 191 only
};

/// Quantity of a default threshold; handed to the caller, never interpreted here.
enum CkThresholdQuantity : int {
  kCkQuantityRatio = 0,
  kCkQuantityCount = 1,
  kCkQuantityLength = 2,
  kCkQuantityAngle = 5,
  kCkQuantityAngleOrDegree = 6,
  kCkQuantityArea = 7,
  kCkQuantityVolume = 8,
};

/// One 8-byte value slot of a default threshold; the kind says which member holds it.
union CkThresholdSlot {
  int32_t aiValue[2];
  double dValue;
};
static_assert(sizeof(CkThresholdSlot) == 8, "a threshold value slot is eight bytes");
