// Test helper: a square face whose loop is open at chosen corners (the edge
// after the corner starts at a second vertex beside the corner's), with model
// tolerance 0 set to a power of two so that distances along x compare exactly.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "support/BrepWorld.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_free.h"

namespace test {

struct OpenLoopWorld {
  template <class T>
  using Ptr = BrepWorld::Ptr<T>;
  /// Model tolerance 0 while the world lives: 2^-7, so a gap of 2^-7 along x
  /// is exactly the tolerance and 2^-8 is below it.
  static constexpr double kTol = 1.0 / 128.0;

  /// Edge k runs from aStarts[k] to aCorners[k + 1] along the loop; aStarts[k]
  /// is aCorners[k] unless corner k is open. Its UV curve is aUvcs[k].
  struct OpenSquare {
    std::array<Ptr<kfc::KxmBrepVertex>, 4> aCorners;
    std::array<Ptr<kfc::KxmBrepVertex>, 4> aStarts;
    std::array<Ptr<kfc::KxmBrepEdge>, 4> aEdges;
    std::array<Ptr<kfc::KxmBrepTEdge>, 4> aUvcs;
    Ptr<kfc::KxmBrepTEdge> pzEdgeless;  // set when asked for
    Ptr<kfc::KxmBrepLoop> pzLoop;
    Ptr<kfc::KxmBrepFace> pzFace;
  };

  OpenLoopWorld() { EXPECT_EQ(ax_SetModelToleranceRaw(ax_GetModel(), 0, kTol), 0); }

  /// The unit square at height dZ. adGap[k] > 0 opens corner k: edge k starts
  /// at a new vertex adGap[k] along x from the corner. aiDir[k] = -1 builds
  /// edge k the other way round, used against its direction by its UV curve.
  /// iEdgelessAfter >= 0 puts a UV curve without edge after aUvcs[iEdgelessAfter].
  OpenSquare MakeOpenSquare(const std::array<double, 4>& adGap, const std::array<int, 4>& aiDir = {1, 1, 1, 1},
                            int iEdgelessAfter = -1, double dZ = 0.0) {
    const std::array<BrepWorld::Xyz, 4> aXyz = {{{0, 0, dZ}, {1, 0, dZ}, {1, 1, dZ}, {0, 1, dZ}}};
    OpenSquare s;
    for (int k = 0; k < 4; ++k) s.aCorners[k] = w.AddVertex(aXyz[k]);
    for (int k = 0; k < 4; ++k) {
      const BrepWorld::Xyz xyz = {aXyz[k][0] + adGap[k], aXyz[k][1], aXyz[k][2]};
      s.aStarts[k] = adGap[k] > 0.0 ? w.AddVertex(xyz) : s.aCorners[k];
    }
    for (int k = 0; k < 4; ++k) {
      const Ptr<kfc::KxmBrepVertex>& pzTo = s.aCorners[(k + 1) % 4];
      s.aEdges[k] = aiDir[k] == 1 ? w.AddEdge(s.aStarts[k], pzTo) : w.AddEdge(pzTo, s.aStarts[k]);
    }
    const Ptr<kfc::KxmBrepTSurface> pzTSur = w.AddTSur();
    s.pzFace = w.AddFace(pzTSur);
    s.pzLoop = w.AddLoop(s.pzFace, kfc::KxmBrepLoop::kOuterLoop);
    for (int k = 0; k < 4; ++k) {
      s.aUvcs[k] = w.AddUvc(s.pzLoop, s.aEdges[k], aiDir[k]);
      if (k == iEdgelessAfter) {
        s.pzEdgeless = w.Make<kfc::KxmBrepTEdge>();
        s.pzLoop->AddTEdge(s.pzEdgeless);
        s.pzEdgeless->SetDirectionFlag(1);
      }
    }
    return s;
  }

  /// The handles of the body's vertices (list type 8).
  std::vector<void*> BodyVertices() const {
    int n = 0;
    void** ap = nullptr;
    EXPECT_EQ(ax_GetAllElement(w.pzBody, 8, &n, &ap), 0);
    std::vector<void*> vec(ap, ap + n);
    ax_free(&ap);
    return vec;
  }
  bool InBody(const Ptr<kfc::KxmBrepVertex>& pzVertex) const {
    const std::vector<void*> vec = BodyVertices();
    return std::find(vec.begin(), vec.end(), BrepWorld::Handle(pzVertex)) != vec.end();
  }

  BrepWorld w;
};

}  // namespace test
