#include "geometry_core/nh_TrackerAccess.h"

void nwSetTrackerOwner(NW_CURVE* curve, void* owner) {
  if (curve != nullptr) curve->tracker.owner = owner;
}

void nwSetTrackerReported(NW_CURVE* curve, int32_t flag) {
  if (curve != nullptr) curve->tracker.notified = flag != 0 ? 1 : 0;
}

void nfSetTrackerOwner(NF_SURFACE* surface, void* owner) {
  if (surface != nullptr) surface->tracker.owner = owner;
}

void nfSetTrackerReported(NF_SURFACE* surface, int32_t flag) {
  if (surface != nullptr) surface->tracker.notified = flag != 0 ? 1 : 0;
}
