// Command that computes the precise parameter curves of one loop of a face from
// copies made beforehand, so that it can run on a worker thread.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "gr_geometry/KgrSettingContext.h"

/// One edge of the loop, in loop order; filled by the preparing policy.
struct KgrUvcEdgeInfo {
  NW_CURVE* pzCrv3D = nullptr;        // copy of the edge's 3D curve (owned)
  const NW_CURVE* pzUvc2D = nullptr;  // the existing UV curve (the model's)
  int32_t lSense = 0;                 // 1 along the edge's curve
  int32_t lBndFlag = -1;              // may be corrected by Execute
  int32_t bUvcValid = 0;
  double dUvcLength = -1.0;
  int32_t lEdgeId = -1;
  uint8_t bDegenerate = 0;
  uint8_t bMustCalculate = 1;
  uint8_t bOnSeam = 0;
};

/// The shared configuration of every command of one generator call.
struct KgrUvcInLoopConfig {
  const KgrSettingContext* pzCtx = nullptr;
  double adTol[3] = {0.0, 0.0, 0.0};
  double dTolCoinc = 0.0;
  double dTolAngle = 0.0;
  double dTol11 = 0.0;
  double dTolCoincOrg = 0.0;
  double dTolUv = 0.0;
  double dTolFactor = -1.0;
  uint8_t bSeamOption = 0;
  uint8_t bRetry = 1;
};

class GrgCalcUvcInLoopCommand {
 public:
  GrgCalcUvcInLoopCommand() = default;
  GrgCalcUvcInLoopCommand(const GrgCalcUvcInLoopCommand&) = delete;
  GrgCalcUvcInLoopCommand& operator=(const GrgCalcUvcInLoopCommand&) = delete;
  ~GrgCalcUvcInLoopCommand() { FreeEdgeInfo(); }

  /// Sizes the records for lNumEdge edges with their initial values; records
  /// that exist already, or lNumEdge 0, leave everything as it is.
  void AllocEdgeInfo(int32_t lNumEdge);
  /// Frees the 3D copies, the results still held and the seam table. Always 0.
  int FreeEdgeInfo();

  /// Computes m_ppzUvc for every edge that must be calculated. Status: 0; 1
  /// "m_pzConfig is not set"; otherwise the code of the last edge computed or
  /// referenced (an earlier failure shows only in m_lNumFailed).
  int Execute();

  double m_dTol = 0.005;
  NF_SURFACE* m_pzSurf = nullptr;
  int32_t m_lFaceId = -1;
  int32_t m_lNumSeam = 0;
  std::vector<int32_t> m_plSeam;
  int32_t m_lNumEdge = 0;
  std::vector<KgrUvcEdgeInfo> m_pzEdgeInfo;
  std::vector<NW_CURVE*> m_ppzUvc;
  int32_t m_lNumFailed = 0;
  int32_t m_lNumChanged = 0;
  int32_t m_lNumSkipped = 0;
  const KgrUvcInLoopConfig* m_pzConfig = nullptr;
};

/// One precise UV curve of an edge: ax_mkuvc2, with the sphere/torus and
/// boundary-free retries, and the seam class of the result in *plClass (13 on
/// the seam of the closed first direction, 23 of the second): on a surface
/// closed for division a seam edge (bOnSeam), or a curve of class 11, 12 (13,
/// 21, 22 for the second direction), near the seam gets that seam's class.
/// *ppzUvc and *plClass are handed out whenever the classification was
/// reached. Status: 0; 1 plBndFlag null; the failing callee's code (the
/// closed-flag checks, the last seam proximity test).
int st_CalculateAPreciseUVC(const KgrSettingContext* pzCtx, const double* pdTol, double dTolCoinc,
                            double dTolCoincOrg, double dTolAngle, double dTol11, double dTolUv, double dTolUvc,
                            int32_t lMode, int32_t bSeamOption, NF_SURFACE* pzSurf, const NW_CURVE* pzCrv3D,
                            int32_t lSense, int32_t* plBndFlag, int32_t bOnSeam, int32_t lEdgeId, NW_CURVE** ppzUvc,
                            int32_t* plClass);

/// Callbacks that take the reference point and surface for the next edge.
using KgrSetRefUvFunc = void (*)(double dU, double dV);
using KgrSetRefSurfFunc = void (*)(NF_SURFACE* pzSurf);

/// When the next edge has no valid UV curve and this one has one that is not
/// on a seam (flags 5, 6), hands this curve's loop-order end point and the
/// surface to the callbacks (either may be null) and sets *pbSet.
/// Status: 0 (also when nothing is set, *pbSet 0); 1 pbSet null; 23, 24 the
/// curve's end, start parameter; 26 the point ("gr_gtptvc").
int gr_SetUvReferenceParamForNext(const double* pdTol, int32_t lBndFlag, int32_t lSense, NF_SURFACE* pzSurf,
                                  const NW_CURVE* pzUvc, int32_t bUvcValid, int32_t bNextUvcValid,
                                  KgrSetRefUvFunc pfnSetUv, KgrSetRefSurfFunc pfnSetSurf, int32_t* pbSet);
