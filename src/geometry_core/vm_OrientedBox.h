// Oriented bounding boxes of point sets, curve and surface control nets and
// surface patches, with their tests against points, planes, segments,
// axis-aligned boxes and each other.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

// An OBB is 15 doubles: three unit axes, the centre and the three
// half-extents. P is inside when |(P - centre) · axis i| ≤ half-extent i for
// every i. The tests rely on orthonormal axes and do not normalise them.
// tols = {εp coincident, εu underflow}; a builder's margin is added to every
// half-extent. Failures push (own name, code, message); test results are
// flags, 1 hit or inside, 0 not.
constexpr int kObbAxis = 0;     // axis i at kObbAxis + 3·i
constexpr int kObbCentre = 9;
constexpr int kObbHalf = 12;
constexpr int kObbSize = 15;

/// OBB of count points: a cube of half-extent margin about one point, a box
/// along the line of collinear points, the axis-aligned box of coincident
/// ones, else the principal axes of the points (the world axes when the plane
/// fit finds none; its reports are then withdrawn, earlier entries stay).
/// Status: 0; 1 null pointer; 2 count ≤ 0; 3 bfBoxPnt; 4 st_ArePntsOn1PntOrLine.
int vmOBBPnt(const double tols[2], double margin, int32_t count, const double* points,
             double obb[15]);

/// OBB of a curve's Cartesian control points. Status: 0; 1 null pointer;
/// 2 nwGetInt; 3 fewer than 2 points; 4 no memory; 5 a weight below εu;
/// 6 vmOBBPnt.
int vmOBBNbc(const double tols[2], double margin, const NW_CURVE* curve, double obb[15]);

/// OBB of a surface's Cartesian control points. Status as vmOBBNbc (2
/// nfGetInt; 3 at most 3 points).
int vmOBBNbf(const double tols[2], double margin, const NF_SURFACE* surface, double obb[15]);

/// OBB of the points along the three given axes (kept as given).
/// Status: 0; 1 null pointer or count ≤ 0.
int vmMakeOBBFromPrnVecAndPnt(double margin, int32_t count, const double* points,
                              const double axes[9], double obb[15]);

/// *inside := whether point lies in the OBB of the control points of the
/// patches over [ub, ue] × [vb, ve] (a bound exactly on a knot leaves out the
/// patch that starts there). Status: 0; 1 null pointer; 11, 12 nfGetIs of the
/// lower, upper corner; 13 fewer than 3 points; 14 no memory or a weight
/// below εu; 21 vmOBBPnt; 22 vmOBBPntInt.
int st_CheckFlattenedBoxInf(const double tols[2], double margin, const NF_SURFACE* surface,
                            double ub, double ue, double vb, double ve, const double point[3],
                            int32_t* inside);

/// *state := 2 when all points lie within εp of one point, 1 when within εp of
/// one line, else 0; ends (6 doubles) receives the two extreme points of the
/// line (state 1) or the min and max corners of the points' box (state 2).
/// Status: 0; 1 null pointer or count ≤ 0; 2, 12 bfVecPtL; 3 bfVecNrm;
/// 11 bfBoxPnt.
int st_ArePntsOn1PntOrLine(const double tols[2], int32_t count, const double* points,
                           int32_t* state, double ends[6]);

/// Point in box within tol. Status: 0; 1 null pointer.
int vmOBBPntInt(double tol, const double obb[15], const double point[3], int32_t* inside);

/// Box against the plane through q with normal n (used as given).
/// Status: 0; 1 null pointer.
int vmOBBPlaneInt(double tol, const double obb[15], const double q[3], const double n[3],
                  int32_t* hit);

/// Box against box by separating axes: the six box axes, then the nine cross
/// products (those shorter than 0.01 skipped). Status: 0; 1 null pointer.
int vmOBBsInt(double tol, const double a[15], const double b[15], int32_t* hit);

/// Box against an axis-aligned box (min then max point), grown by tol.
/// Status: 0; 1 null pointer; 2 vmOBBsInt.
int vmOBBAABBInt(double tol, const double obb[15], const double aabb[6], int32_t* hit);

/// Box against the segment from segment[0..2] to segment[3..5].
/// Status: 0; 1 null pointer.
int vmCheckIntOBBAndLine(double tol, const double obb[15], const double segment[6], int32_t* hit);

/// Fills centre and half-extents of obb for the axes already in it.
/// Status: 0; 1 null pointer or count ≤ 0.
int st_FitOBBToAxes(double margin, int32_t count, const double* points, double obb[15]);

/// OBB about the segment p0-p1 of the given length: half-extents (margin + εp
/// + length / 2, margin + εp, margin + εp); a segment along a coordinate axis
/// keeps the other two coordinate axes. Status: 0; 1 null pointer; 2 p0 and p1
/// closer than εu.
int st_SegmentOBB(const double tols[2], double margin, const double p0[3], const double p1[3],
                  double length, double obb[15]);

/// OBB equal to the axis-aligned box [min, max] grown by margin.
/// Status: 0; 1 null pointer.
int st_AABBToOBB(double margin, const double min[3], const double max[3], double obb[15]);

/// The eight corners (24 doubles); corner c takes + along axis k when bit k of
/// c is set. Status: 0; 1 null pointer.
int vmOBBCorners(const double obb[15], double corners[24]);
