// The time-limit state. Parallel loop workers poll it, so it has a lock.
#include "zuk_list/ax_TimeLimit.h"

#include <chrono>
#include <mutex>

namespace ax_TimeLimit_cpp {

// A monotonic clock: a change of the wall clock must neither end a run early
// nor let it run on for ever.
using Clock = std::chrono::steady_clock;

struct TimeLimitState {
  std::mutex zLock;
  int iSeconds = -1;
  int iState = kAxTimeLimitOff;
  Clock::time_point tStart{};
};

TimeLimitState& st_State() {
  static TimeLimitState s_zState;
  return s_zState;
}

}  // namespace ax_TimeLimit_cpp

void ax_SetTimeLimit(int iSeconds) {
  using namespace ax_TimeLimit_cpp;
  TimeLimitState& zState = st_State();
  const std::lock_guard<std::mutex> zGuard(zState.zLock);
  zState.iSeconds = iSeconds >= 1 ? iSeconds : -1;
}

int ax_GetTimeLimit() {
  using namespace ax_TimeLimit_cpp;
  TimeLimitState& zState = st_State();
  const std::lock_guard<std::mutex> zGuard(zState.zLock);
  return zState.iSeconds;
}

int ax_StartTimeLimit() {
  using namespace ax_TimeLimit_cpp;
  TimeLimitState& zState = st_State();
  const std::lock_guard<std::mutex> zGuard(zState.zLock);
  if (zState.iSeconds > 0) {
    zState.tStart = Clock::now();
    zState.iState = kAxTimeLimitRunning;
  } else {
    zState.iState = kAxTimeLimitOff;
  }
  return 0;
}

int ax_StopTimeLimit() {
  using namespace ax_TimeLimit_cpp;
  TimeLimitState& zState = st_State();
  const std::lock_guard<std::mutex> zGuard(zState.zLock);
  zState.iState = kAxTimeLimitOff;
  return 0;
}

int ax_GetTimeLimitState() {
  using namespace ax_TimeLimit_cpp;
  TimeLimitState& zState = st_State();
  const std::lock_guard<std::mutex> zGuard(zState.zLock);
  if (zState.iState == kAxTimeLimitRunning && zState.iSeconds > 0) {
    const std::chrono::duration<double> dElapsed = Clock::now() - zState.tStart;
    if (dElapsed.count() > zState.iSeconds) zState.iState = kAxTimeLimitExceeded;
  }
  return zState.iState;
}
