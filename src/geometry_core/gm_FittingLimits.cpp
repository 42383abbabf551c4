#include "geometry_core/gm_FittingLimits.h"

#include <atomic>

namespace gm_FittingLimits_cpp {
constexpr int kDefaultIterations = 200;
constexpr int kNoLimit = -1;

std::atomic<int> g_iMaxIteration{kDefaultIterations};
std::atomic<int> g_iLimitTime{kNoLimit};
std::atomic<int> g_iMaxNumCntrl{kNoLimit};
std::atomic<int> g_iConstraintMaxIteration{kDefaultIterations};
std::atomic<int> g_iConstraintLimitTime{kNoLimit};

int st_Read(const std::atomic<int>& zLimit, int* piValue) {
  if (piValue == nullptr) return 1;
  *piValue = zLimit.load(std::memory_order_relaxed);
  return 0;
}
}  // namespace gm_FittingLimits_cpp


int gm_GetMaxIteration4FittingSurface(int* piMax) {
  using namespace gm_FittingLimits_cpp;
  return st_Read(g_iMaxIteration, piMax);
}

int gm_SetMaxIteration4FittingSurface(int iMax) {
  using namespace gm_FittingLimits_cpp;
  if (iMax <= 0) return 1;
  g_iMaxIteration.store(iMax, std::memory_order_relaxed);
  return 0;
}

int gm_GetLimitTime4FittingSurface(int* piSeconds) {
  using namespace gm_FittingLimits_cpp;
  return st_Read(g_iLimitTime, piSeconds);
}

int gm_SetLimitTime4FittingSurface(int iSeconds) {
  using namespace gm_FittingLimits_cpp;
  g_iLimitTime.store(iSeconds > 0 ? iSeconds : kNoLimit, std::memory_order_relaxed);
  return 0;
}

int gm_GetMaxNumCntrl4FittingSurface(int* piMax) {
  using namespace gm_FittingLimits_cpp;
  return st_Read(g_iMaxNumCntrl, piMax);
}

int gm_SetMaxNumCntrl4FittingSurface(int iMax) {
  using namespace gm_FittingLimits_cpp;
  g_iMaxNumCntrl.store(iMax, std::memory_order_relaxed);
  return 0;
}

int gm_SetMaxIteration4FittingConstraintCurves(int iMax) {
  using namespace gm_FittingLimits_cpp;
  if (iMax <= 0) return 1;
  g_iConstraintMaxIteration.store(iMax, std::memory_order_relaxed);
  return 0;
}

int gm_SetTimeLimit4FittingConstraintCurves(int iSeconds) {
  using namespace gm_FittingLimits_cpp;
  g_iConstraintLimitTime.store(iSeconds, std::memory_order_relaxed);
  return 0;
}

int gm_GetConstraintFitIterationLimit(int* piMax) {
  using namespace gm_FittingLimits_cpp;
  return st_Read(g_iConstraintMaxIteration, piMax);
}
int gm_GetConstraintFitTimeLimit(int* piSeconds) {
  using namespace gm_FittingLimits_cpp;
  return st_Read(g_iConstraintLimitTime, piSeconds);
}

void gm_ResetLimits4FittingSurface() {
  using namespace gm_FittingLimits_cpp;
  g_iMaxIteration.store(kDefaultIterations, std::memory_order_relaxed);
  g_iLimitTime.store(kNoLimit, std::memory_order_relaxed);
  g_iMaxNumCntrl.store(kNoLimit, std::memory_order_relaxed);
}

void gm_ResetAllLimits4FittingSurface() {
  using namespace gm_FittingLimits_cpp;
  gm_ResetLimits4FittingSurface();
  g_iConstraintMaxIteration.store(kDefaultIterations, std::memory_order_relaxed);
  g_iConstraintLimitTime.store(kNoLimit, std::memory_order_relaxed);
}
