// Per-element adaptors that nest one do-for-all inside another, so that a
// body-, face- or loop-level operation reaches the elements below it. The
// table fixes which list each level walks and how a failure below is taken.
#pragma once

#include "zuk_access/ax_ElementNeighbour.h"

/// One level of nesting: the list of the element to walk and the error mode
/// of that walk (ax_DoForAll.h).
struct AxNestedStep {
  int iListType;
  int iErrorMode;
};

// The levels the checks and writers use. Checks and writers go on past a
// failing element (mode 0) so that one bad element does not hide the others;
// the yes/no searches stop at the first element that answers (mode 1).
//   face → loops: edge pass-pole, loop gap (with UV3D), acute, G1 and G2
//     connection checks, the surface extension to the UVs.
//   loop → UV curves: edge pass-pole, edge-surface gap, edge UV gap, the
//     modification test, the face-edge gap, the vertex-edge gap of a volume,
//     the surface extension to the UVs.
//   edge → UV curves: the writers of UV and UV3D curves.
//   body → vertices, edges, TSurs, faces, volumes, primitives, histories: the
//     writers of points, curves and relations, surfaces, faces, volumes,
//     primitives and histories; the shell interference check (volumes).
inline constexpr AxNestedStep kAxLoopsOfFace{4, 0};
inline constexpr AxNestedStep kAxUvcsOfLoop{3, 0};
inline constexpr AxNestedStep kAxUvcsOfEdge{1, 0};
inline constexpr AxNestedStep kAxVerticesOfBody{8, 0};
inline constexpr AxNestedStep kAxEdgesOfBody{9, 0};
inline constexpr AxNestedStep kAxTSursOfBody{10, 0};
inline constexpr AxNestedStep kAxFacesOfBody{12, 0};
inline constexpr AxNestedStep kAxVolumesOfBody{14, 0};
inline constexpr AxNestedStep kAxPrimitivesOfBody{15, 0};
inline constexpr AxNestedStep kAxHistoriesOfBody{16, 0};
/// loop → UV curves, stopping at the first answer: whether precise UVs are
/// needed (a rational UV curve), whether a face has no neighbour.
inline constexpr AxNestedStep kAxUvcsOfLoopUntilFound{3, 1};

/// The adaptor: a per-element function that runs pfPerElement on every member
/// of the element's kStep list with the caller's data (ax_DoForAllWithData).
/// Adaptors nest: pfPerElement may itself be an adaptor.
template <const AxNestedStep& kStep, zuk::KliElementFunc pfPerElement>
int ax_DoForAllBelow(void* pElement, void* pUserData) {
  return ax_DoForAllWithData(pElement, kStep.iListType, pfPerElement, kStep.iErrorMode, pUserData);
}
