#include "geometry_core/nh_ModifyTracker.h"

#include "geometry_core/nh_ThreadPrivate.h"

void nhInitModifyTracker(NH_MODIFY_TRACKER* pzTracker) {
  if (pzTracker == nullptr) return;
  pzTracker->owner = nullptr;
  pzTracker->notified = 1;
}

void nhReportBulkChange(NH_MODIFY_TRACKER* pzTracker) {
  if (pzTracker == nullptr || pzTracker->notified != 0) return;
  // Set before the call so that a callback which changes the record again is not re-entered.
  pzTracker->notified = 1;
  nhCallModifyCallBack(pzTracker);
}
