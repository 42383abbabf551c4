// Crossings of a parameter-space curve with the UV curves of one loop, the
// loop taken as closed across small gaps, and the per-loop boxes and segment
// trees that repeated crossing searches share.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "kfc_model/KxmAutoItUVCrvBTreePtr.h"
#include "zuk_list/ax_ElementHandle.h"

/// A UV curve's 2D curve (lent, the model's) and its control-point box widened
/// by the UV coincidence tolerances: umin, vmin, umax, vmax.
struct AX_UVC_GEOM_DATA {
  NW_CURVE* pzNbcUv = nullptr;
  double aadBox[4] = {};
};
/// An edge's 3D curve (lent) and the box of its control points: minima, maxima.
struct AX_EDGE_GEOM_DATA {
  NW_CURVE* pzNbc = nullptr;
  double aadBox[6] = {};
};
using AxUvcToGeomDataMap = std::map<_AX_UVCRV*, AX_UVC_GEOM_DATA>;
/// Discarding the map frees every tree it holds.
using AxUvcToBTreeMap = std::map<_AX_UVCRV*, std::unique_ptr<kfc::KxmAutoItUVCrvBTreePtr>>;
using AxEdgeToGeomDataMap = std::map<_AX_EDGE*, AX_EDGE_GEOM_DATA>;
using AxEdgeSet = std::set<_AX_EDGE*>;

/// Called once per crossing: (intersected curve, parameter on it, UV curve,
/// parameter on the UV curve's 2D curve, user record). 0 goes on; negative
/// rejects the configuration (retry mode only); positive is an error.
using AX_UV_INTERSECTION_CB = int (*)(NW_CURVE* pzNbc, double dParam, _AX_UVCRV* pzUvc, double dUvcParam,
                                      void* pUser);

/// adTolCoincUv := the u and v parameter distances of the point-coincidence
/// distance adTol[0] on pzSurface; both 0.1 (reported) when they cannot be had.
void ax_GetSurfTolCoincUv(const double* adTol, NF_SURFACE* pzSurface, double* adTolCoincUv);

/// The 2D box of the loop's UV curves (each widened by adTolCoincUv) in
/// aadMMBox2DForLoop, *pbCalcMMBox 1 when the loop has a UV curve (else 0 and
/// the box untouched). Fills the optional maps for every UV curve (and edge).
/// Status: 0 or 99 (failure reported).
int ax_CalcLoopMMBox2D(const double* adTol, const double* adTolCoincUv, _AX_LOOP* pzLoop, unsigned* pbCalcMMBox,
                       double* aadMMBox2DForLoop, AxUvcToGeomDataMap* pmapUvcToGeomData,
                       AxUvcToBTreeMap* pmapUvcToBTree, AxEdgeToGeomDataMap* pmapEdgeToGeomData);

/// Hands every crossing of the 2D curve pzNbc with the UV curves of pzLoop
/// (and with the bridges over gaps above adUvTol[0] between them) to
/// pfnOnFoundIntersectionCB. Status: 0 or 99 (failure reported).
int ax_CalculateUVIntersectionInLoop(const double* adTol, const double* adUvTol, NW_CURVE* pzNbc, _AX_LOOP* pzLoop,
                                     AX_UV_INTERSECTION_CB pfnOnFoundIntersectionCB, void* pUser);

/// The same with the caller's data: the widened box of pzNbc, its tree
/// (may be null), the UV length of the 3D tolerance and, with bMapsGiven 1,
/// the caller's maps (each may be null). iRetry 1 lets the intersector and the
/// callback reject the configuration: -1. Status: 0, -1 or 99.
int ax_CalculateUVIntersectionInLoop2(const double* adTol, const double* adUvTol, const double* adTolCoincUv,
                                      double dUvLength, int32_t iRetry, NW_CURVE* pzNbc, const double* aadNbcBox,
                                      ItUVCrvBTree* pNbcTree, _AX_LOOP* pzLoop,
                                      const AxUvcToGeomDataMap* pmapUvcToGeomData,
                                      const AxUvcToBTreeMap* pmapUvcToBTree, int32_t bMapsGiven,
                                      AX_UV_INTERSECTION_CB pfnOnFoundIntersectionCB, void* pUser);

/// ax_CalculateUVIntersectionInLoop2 without retry, skipping the UV curves of
/// the nSkip edges apzSkipEdge. Status: the worker's, or 99.
int ax_CalculateUVIntersectionInLoopWithSkipEdge(const double* adTol, const double* adUvTol,
                                                 const double* adTolCoincUv, double dUvLength, NW_CURVE* pzNbc,
                                                 const double* aadNbcBox, ItUVCrvBTree* pNbcTree, _AX_LOOP* pzLoop,
                                                 const AxUvcToGeomDataMap* pmapUvcToGeomData,
                                                 const AxUvcToBTreeMap* pmapUvcToBTree, int32_t bMapsGiven,
                                                 int32_t nSkip, _AX_EDGE* const* apzSkipEdge,
                                                 AX_UV_INTERSECTION_CB pfnOnFoundIntersectionCB, void* pUser);
