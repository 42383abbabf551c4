// Dropping the 2D geometry of parameter curves by loop, face, trimmed surface
// and edge: exactly the curves under the element lose it, the rest keep it.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "kfc_model/KxmBrepUVGeom.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_element/ax_RemoveEdgeUvGeometry.h"
#include "zuk_element/ax_RemoveTSurUvGeometry.h"

namespace ax_RemoveUvGeometry_test {

using test::BrepWorld;
template <class T>
using Ptr = BrepWorld::Ptr<T>;
using Uvc = Ptr<kfc::KxmBrepTEdge>;

/// Two faces on the square's TSur (the second using the square's edges the
/// other way round), a third face there without loops, and a square of its
/// own beside them. Every curve starts with a UV geometry.
class RemoveUvGeometry : public ::testing::Test {
 protected:
  RemoveUvGeometry() {
    pzFace2 = w.AddFace(sq.pzTSur);
    pzLoop2 = w.AddLoop(pzFace2, kfc::KxmBrepLoop::kOuterLoop);
    for (int k = 0; k < 4; ++k) aUvcs2[k] = w.AddUvc(pzLoop2, sq.aEdges[3 - k], -1);
    w.AddFace(sq.pzTSur);
    for (const Uvc& pzUvc : All()) {
      pzUvc->SetUVGeom(w.Make<kfc::KxmBrepUVGeom>());
      pzUvc->SetGeometryStatus(1);
    }
  }
  std::vector<Uvc> All() const {
    std::vector<Uvc> vec;
    for (const auto* pa : {&sq.aUvcs, &aUvcs2, &other.aUvcs}) vec.insert(vec.end(), pa->begin(), pa->end());
    return vec;
  }
  /// Every curve has lost its 2D geometry exactly when it is in vecDropped.
  void ExpectDropped(const std::vector<Uvc>& vecDropped) const {
    for (const Uvc& pzUvc : All()) {
      bool bDropped = false;
      for (const Uvc& p : vecDropped) bDropped = bDropped || p == pzUvc;
      EXPECT_EQ(pzUvc->GetUVGeom().IsNull(), bDropped) << "curve id " << pzUvc.GetHeader()->GetElementId();
      EXPECT_EQ(pzUvc->GetGeometryStatus(), bDropped ? 0 : 1);
    }
  }

  test::ScopedErrorRecord errors;
  BrepWorld w;
  BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  BrepWorld::Square other = w.MakeSquare({{{0, 0, 5}, {1, 0, 5}, {1, 1, 5}, {0, 1, 5}}});
  Ptr<kfc::KxmBrepFace> pzFace2;
  Ptr<kfc::KxmBrepLoop> pzLoop2;
  std::array<Uvc, 4> aUvcs2;
};

TEST_F(RemoveUvGeometry, Loop) {
  ASSERT_EQ(ax_RemoveLoopUvGeometry(sq.pzLoop.GetHeader()), 0);
  ExpectDropped({sq.aUvcs.begin(), sq.aUvcs.end()});
  // Curves without 2D geometry are left alone.
  ASSERT_EQ(ax_RemoveLoopUvGeometry(sq.pzLoop.GetHeader()), 0);
}

TEST_F(RemoveUvGeometry, Face) {
  ASSERT_EQ(ax_RemoveFaceUvGeometry(pzFace2.GetHeader()), 0);
  ExpectDropped({aUvcs2.begin(), aUvcs2.end()});
}

TEST_F(RemoveUvGeometry, TrimmedSurfaceWithAFaceWithoutLoops) {
  ASSERT_EQ(ax_RemoveTSurUvGeometry(sq.pzTSur.GetHeader()), 0);
  std::vector<Uvc> vec(sq.aUvcs.begin(), sq.aUvcs.end());
  vec.insert(vec.end(), aUvcs2.begin(), aUvcs2.end());
  ExpectDropped(vec);
}

TEST_F(RemoveUvGeometry, EdgeWithTwoCurves) {
  ASSERT_EQ(ax_RemoveEdgeUvGeometry(sq.aEdges[1].GetHeader()), 0);
  ExpectDropped({sq.aUvcs[1], aUvcs2[2]});
}

TEST_F(RemoveUvGeometry, MissingElementIsAFailureAndChangesNothing) {
  EXPECT_NE(ax_RemoveLoopUvGeometry(nullptr), 0);
  EXPECT_NE(ax_RemoveFaceUvGeometry(nullptr), 0);
  EXPECT_NE(ax_RemoveTSurUvGeometry(nullptr), 0);
  EXPECT_NE(ax_RemoveEdgeUvGeometry(nullptr), 0);
  ExpectDropped({});
}

}  // namespace ax_RemoveUvGeometry_test
