// Command that makes the 3D image of one UV curve on its surface, so that the
// UV3D preparation can run it on a worker thread.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

/// The shared configuration of every command of one preparation: the
/// tolerance triple, the UV3D tolerance and the routine mode passed through.
struct KgrUv3dConfig {
  double adTol[3] = {0.0, 0.0, 0.0};
  double dTol = 0.0;
  int32_t lMode = 0;
};

/// The four pointers a preparing step fills and a result step reads; the
/// command owns none of them until it makes m_pzUv3d.
struct GrgCalculateUV3DCommand {
  NF_SURFACE* m_pzSurf = nullptr;
  NW_CURVE* m_pzUvc = nullptr;
  NW_CURVE* m_pzUv3d = nullptr;
  const KgrUv3dConfig* m_pzConfig = nullptr;
};
