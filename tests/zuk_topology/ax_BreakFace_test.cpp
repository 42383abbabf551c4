// Side tests of a face against a cut parameter, and the second division that is
// only tried when some UV curve lacks its 2D geometry.
#include "zuk_topology/ax_BreakFaceSteps.h"

#include <gtest/gtest.h>

#include "FaceDivisionWorld.h"

namespace ax_BreakFace_test {

using namespace ax_BreakFace_cpp;

/// A face whose UV curves run round [0.2, 0.7] x [0.3, 0.6] of the unit plane.
struct BoxFace : test::FaceDivisionWorld {
  void SetUp() override { MakeFace({{{0.2, 0.3, 0}, {0.7, 0.3, 0}, {0.7, 0.6, 0}, {0.2, 0.6, 0}}}); }
};

TEST_F(BoxFace, SideOfTheCut) {
  struct Case {
    const char* what;
    int32_t iDirection;
    double t;
    int32_t bLower;
  };
  const Case cases[] = {
      {"u far above the face", 1, 0.9, 1},
      {"u far below the face", 1, 0.1, 0},
      {"u through the face", 1, 0.5, -1},
      {"u on the face's upper side", 1, 0.7, 1},
      {"u on the face's lower side", 1, 0.2, 0},
      {"v above the face", 2, 0.65, 1},
      {"v below the face", 2, 0.25, 0},
      {"v through the face", 2, 0.45, -1},
      {"v where u would be outside", 2, 0.5, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t bLower = 9;
    ASSERT_EQ(st_CheckArea(Face(), k.iDirection, k.t, &bLower), 0);
    EXPECT_EQ(bLower, k.bLower);
  }
}

TEST_F(BoxFace, CurvesThatCannotBePlaced) {
  int32_t bLower = 9;
  EXPECT_EQ(st_CheckArea(Face(), 1, 0.9, nullptr), 1);

  // A curve whose direction along its edge is not known.
  sq.aUvcs[1]->SetDirectionFlag(0);
  EXPECT_EQ(st_CheckArea(Face(), 1, 0.9, &bLower), 13);
  EXPECT_EQ(bLower, -1);
  sq.aUvcs[1]->SetDirectionFlag(1);

  // A curve without 2D geometry.
  sq.aUvcs[2]->RemoveUVGeom();
  sq.aUvcs[2]->SetGeometryStatus(0);
  bLower = 9;
  EXPECT_EQ(st_CheckArea(Face(), 1, 0.9, &bLower), 15);
  EXPECT_EQ(bLower, -1);
}

TEST_F(BoxFace, FaceWithoutOuterLoopOrSurface) {
  int32_t bLower = 9;
  sq.pzLoop->SetLoopType(kfc::KxmBrepLoop::kInnerLoop);
  EXPECT_EQ(st_CheckArea(Face(), 1, 0.9, &bLower), 11);
  sq.pzLoop->SetLoopType(kfc::KxmBrepLoop::kOuterLoop);

  const auto pzBare = w.AddFace(w.AddTSur());
  EXPECT_EQ(st_CheckArea(test::BrepWorld::Handle(pzBare), 1, 0.9, &bLower), 3);
  EXPECT_EQ(bLower, -1);
  EXPECT_EQ(st_CheckArea(nullptr, 1, 0.9, &bLower), 3);

  int32_t iCount = 7;
  _AX_FACE* pzLower = nullptr;
  _AX_FACE* pzUpper = nullptr;
  EXPECT_EQ(st_RecreateUvAndDivideAgain(nullptr, 1, 0.5, 0, &iCount, &pzLower, &pzUpper), -1);
}

using SlitFace = test::FaceDivisionWorld;

/// A loop of no width in u lies inside the band round a t on it.
TEST_F(SlitFace, LoopInsideTheBand) {
  MakeFace({{{0.5, 0.2, 0}, {0.5, 0.4, 0}, {0.5, 0.6, 0}, {0.5, 0.8, 0}}});
  int32_t bLower = 9;
  ASSERT_EQ(st_CheckArea(Face(), 1, 0.5, &bLower), 0);
  EXPECT_EQ(bLower, -1);
  ASSERT_EQ(st_CheckArea(Face(), 1, 0.9, &bLower), 0);
  EXPECT_EQ(bLower, 1);
}

TEST_F(BoxFace, NoDivisionAgainWhenEveryCurveHasGeometry) {
  int32_t iCount = 7;
  _AX_FACE* pzLower = nullptr;
  _AX_FACE* pzUpper = nullptr;
  EXPECT_EQ(st_RecreateUvAndDivideAgain(Face(), 1, 0.5, 0, &iCount, &pzLower, &pzUpper), -1);
  EXPECT_EQ(iCount, 7);
  EXPECT_EQ(pzLower, nullptr);
  EXPECT_EQ(pzUpper, nullptr);
  EXPECT_EQ(sq.pzFace->GetLoopCount(), 1u);
}

TEST_F(BoxFace, FailedSecondDivision) {
  // A curve without 2D geometry asks for the division; the face's TSur has no
  // surface record, so the division fails and the face stays as it was.
  sq.aUvcs[0]->SetGeometryStatus(0);
  NF_SURFACE* pzPlane = sq.pzTSur->GetSurface()->ModifySurface().Detach();
  nfFreNbf(&pzPlane);
  int32_t iCount = 7;
  _AX_FACE* pzLower = nullptr;
  _AX_FACE* pzUpper = nullptr;
  EXPECT_EQ(st_RecreateUvAndDivideAgain(Face(), 1, 0.5, 0, &iCount, &pzLower, &pzUpper), 1);
  EXPECT_EQ(iCount, 7);
  EXPECT_EQ(pzLower, nullptr);
  EXPECT_EQ(pzUpper, nullptr);
  EXPECT_EQ(sq.pzFace->GetLoopCount(), 1u);
}

}  // namespace ax_BreakFace_test
