// Degenerate face removal on a square face of the unit plane: a face whose
// loop has only degenerate curves goes, with its uses; a normal face and a
// face of creation status 3 stay; and a break drops such a piece.
#include "zuk_topology/ax_RemoveDegeneratedFace.h"

#include <gtest/gtest.h>

#include "FaceDivisionWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_SetFaceData.h"
#include "zuk_element/ax_ckfcid.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_topology/ax_BreakFace.h"
#include "zuk_topology/ax_IsSliverFace.h"
#include "zuk_utility/ax_free.h"
#include "zuk_uv/ax_InsertDegenEdge.h"

namespace ax_RemoveDegeneratedFace_test {

struct RemoveDegeneratedFace : test::FaceDivisionWorld {
  void SetUp() override {
    ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0);
    MakeFace({{{0.2, 0.3, 0}, {0.7, 0.3, 0}, {0.7, 0.6, 0}, {0.2, 0.6, 0}}});
    w.IndexSquare(sq);
    ASSERT_EQ(ax_getidx(Face(), &iFaceId), 0);
  }
  void TearDown() override {
    erClear();
    ax_ClearCurrentBody();
  }
  /// Flags the curves of all four edges as degenerate: the loop collapses.
  void CollapseLoop() {
    for (const auto& pzEdge : sq.aEdges) {
      _AX_CURVE* pzCurve = nullptr;
      ASSERT_EQ(ax_GetEdgeCurve(test::BrepWorld::Handle(pzEdge), &pzCurve), 0);
      ASSERT_EQ(ax_SetCurveDegenFlag(pzCurve, 1), 0);
    }
  }
  bool FaceExists() const {
    _AX_FACE* pzFace = nullptr;
    const bool bFound = ax_ckfcid(iFaceId, &pzFace) == 0 && pzFace != nullptr;
    erClear();
    return bFound;
  }
  int FacesOfEdge(int k) const {
    int nFace = -1;
    _AX_FACE** apzFace = nullptr;
    EXPECT_EQ(ax_GetEdgeAllFace(test::BrepWorld::Handle(sq.aEdges[k]), &nFace, &apzFace), 0);
    ax_free(&apzFace);
    return nFace;
  }
  test::ScopedErrorRecord zErrors;
  int iFaceId = 0;
};

TEST_F(RemoveDegeneratedFace, NormalFaceIsKept) {
  int bDegen = -1;
  int bNoEdge = -1;
  ASSERT_EQ(ax_IsDegeneratedFace(0, 1, 1e-3, Face(), &bDegen, &bNoEdge, nullptr, nullptr, nullptr, nullptr, nullptr),
            0);
  EXPECT_EQ(bDegen, 0);
  EXPECT_EQ(bNoEdge, 0);
  int bRemoved = 0;
  ASSERT_EQ(ax_RemoveDegeneratedFace(Face(), &bRemoved), 0);
  EXPECT_EQ(bRemoved, 0);
  EXPECT_TRUE(FaceExists());
  EXPECT_EQ(FacesOfEdge(0), 1);
}

TEST_F(RemoveDegeneratedFace, CollapsedLoopIsRemovedWithItsUses) {
  CollapseLoop();
  int bDegen = -1;
  int bNoEdge = -1;
  int nPiece = -1;
  ASSERT_EQ(ax_IsDegeneratedFace(0, 1, 1e-3, Face(), &bDegen, &bNoEdge, &nPiece, nullptr, nullptr, nullptr, nullptr),
            0);
  EXPECT_EQ(bDegen, 1);
  EXPECT_EQ(bNoEdge, 1);
  EXPECT_EQ(nPiece, 0);
  int bRemoved = 0;
  ASSERT_EQ(ax_RemoveDegeneratedFace(Face(), &bRemoved), 0);
  EXPECT_EQ(bRemoved, 1);
  EXPECT_FALSE(FaceExists());
  for (int k = 0; k < 4; ++k) EXPECT_EQ(FacesOfEdge(k), 0) << k;
}

TEST_F(RemoveDegeneratedFace, WholeSurfaceFaceIsNeverTouched) {
  CollapseLoop();
  ASSERT_EQ(ax_SetFaceCreateStatus(Face(), 3), 0);
  int bRemoved = 0;
  ASSERT_EQ(ax_RemoveDegeneratedFace(Face(), &bRemoved), 0);
  EXPECT_EQ(bRemoved, 0);
  EXPECT_TRUE(FaceExists());
}

TEST_F(RemoveDegeneratedFace, RequestErrors) {
  int bDegen = 0;
  int nPiece = 0;
  EXPECT_EQ(ax_IsDegeneratedFace(1, 1, 1e-3, Face(), &bDegen, nullptr, &nPiece, nullptr, nullptr, nullptr, nullptr),
            2);
  EXPECT_EQ(ax_IsDegeneratedFace(0, 1, 1e-3, Face(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
            1);
  EXPECT_EQ(ax_RemoveSliverFace2(1e-3, Face(), nullptr, nullptr, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(ax_RemoveDegeneratedFace(Face(), nullptr), 31);
  EXPECT_TRUE(FaceExists());
}

TEST_F(RemoveDegeneratedFace, OneByOneBreakDropsTheDegeneratePiece) {
  CollapseLoop();
  double adU[] = {0.9};  // misses the face: the face is the only piece
  int32_t nFace = -1;
  _AX_FACE** apzFace = nullptr;
  ASSERT_EQ(ax_BreakFace4(Face(), 0, 1, adU, 0, nullptr, 0, 0, &nFace, &apzFace), 0);
  EXPECT_EQ(nFace, 0);
  ax_free(&apzFace);
  EXPECT_FALSE(FaceExists());
}

TEST_F(RemoveDegeneratedFace, OneByOneBreakKeepsNormalPieces) {
  double adU[] = {0.5};
  int32_t nFace = -1;
  _AX_FACE** apzFace = nullptr;
  ASSERT_EQ(ax_BreakFace4(Face(), 0, 1, adU, 0, nullptr, 0, 0, &nFace, &apzFace), 0);
  EXPECT_EQ(nFace, 2);
  ax_free(&apzFace);
}

}  // namespace ax_RemoveDegeneratedFace_test
