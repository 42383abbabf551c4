// Breaking a face at parameters, as far as a face that the iso lines miss
// shows it: the side a piece lies on, the trimming of its surface to its
// parameter range, and the bookkeeping of the one-by-one base-surface trim.
#include "zuk_topology/ax_BreakFace.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "FaceDivisionWorld.h"
#include "geometry_core/nf_SurfEval.h"
#include "support/ErTestSupport.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_topology/ax_BreakTSur.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_BreakFaceAtParameters_test {

// Model length: the plane's points are exact up to rounding.
constexpr double kPointTol = 1e-9;

/// Pops the error stack; true when an entry with the message was reported by
/// the function (the stack keeps only the first characters of a long name).
bool Reported(const std::string& strName, const std::string& strMessage) {
  for (const std::string& strLine : test::PopAllMessages()) {
    const std::string strEntryName = strLine.substr(0, strLine.find('|'));
    const std::string strText = strLine.substr(strLine.rfind('|') + 1);
    if (!strEntryName.empty() && strName.rfind(strEntryName, 0) == 0 && strText == strMessage) return true;
  }
  return false;
}

/// The face round [0.2, 0.7] x [0.3, 0.6] of the unit plane, in the current body.
struct BoxFaceBreak : test::FaceDivisionWorld {
  void SetUp() override {
    ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0);
    MakeFace({{{0.2, 0.3, 0}, {0.7, 0.3, 0}, {0.7, 0.6, 0}, {0.2, 0.6, 0}}});
    w.IndexSquare(sq);
    erSetLogMode(1);
  }
  void TearDown() override {
    erSetLogMode(0);
    erClear();
    ax_ClearCurrentBody();
  }
  test::ScopedErrorRecord zErrors;
  /// The 3D point of the face's surface at (u, v).
  static std::array<double, 3> SurfacePoint(_AX_FACE* pzFace, double u, double v) {
    NF_SURFACE* pzSurf = nullptr;
    EXPECT_EQ(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf), 0);
    std::array<double, 3> p{-1, -1, -1};
    const double adTol[2] = {1e-10, 1e-14};
    if (pzSurf != nullptr) {
      EXPECT_EQ(nfGtPtVc(adTol, 0, u, v, pzSurf, p.data(), nullptr, nullptr), 0);
    }
    return p;
  }
  /// The face's surface covers [x0, x1] x [y0, y1] of the plane.
  static void ExpectSurfaceCovers(_AX_FACE* pzFace, double x0, double x1, double y0, double y1) {
    const auto a = SurfacePoint(pzFace, 0.0, 0.0);
    const auto b = SurfacePoint(pzFace, 1.0, 1.0);
    EXPECT_NEAR(a[0], x0, kPointTol);
    EXPECT_NEAR(a[1], y0, kPointTol);
    EXPECT_NEAR(b[0], x1, kPointTol);
    EXPECT_NEAR(b[1], y1, kPointTol);
  }
};

TEST_F(BoxFaceBreak, NoParameterCannotBreak) {
  int32_t bCannot = 0;
  int32_t nFace = -1;
  _AX_FACE** apzFace = nullptr;
  EXPECT_EQ(ax_BreakFaceAtMultipleParamsAtATime2(Face(), 0, 0, 0, 0, nullptr, 0, nullptr, &bCannot, &nFace, &apzFace),
            11);
  EXPECT_TRUE(Reported("ax_BreakFaceAtMultipleParamsAtATime2", "cannot break face"));
  EXPECT_EQ(bCannot, 1);
  EXPECT_EQ(apzFace, nullptr);
  EXPECT_EQ(nFace, -1);

  EXPECT_EQ(ax_BreakFaceAtMultipleParamsAtATime2(nullptr, 0, 0, 0, 0, nullptr, 0, nullptr, nullptr, &nFace, &apzFace),
            99);
  // The raised condition is logged as it was written.
  EXPECT_TRUE(Reported("KxuRuntimeError", "pzFace != 0"));
}

/// The face lies below u = 0.9 and above v = 0.1: neither line cuts it; the
/// at-a-time break of the mode gives the face alone.
void BreakOutsideTheFace(_AX_FACE* pzFace, int32_t iMode) {
  double adU[1] = {0.9};
  double adV[1] = {0.1};
  int32_t bCannot = 9;
  int32_t nFace = 0;
  _AX_FACE** apzFace = nullptr;
  ASSERT_EQ(ax_BreakFaceAtMultipleParamsAtATime2(pzFace, iMode, 0, 0, 1, adU, 1, adV, &bCannot, &nFace, &apzFace), 0);
  EXPECT_EQ(bCannot, 0);
  ASSERT_EQ(nFace, 1);
  EXPECT_EQ(apzFace[0], pzFace);
  ax_free(&apzFace);
}

TEST_F(BoxFaceBreak, AtATimeMode0LeavesTheSurface) {
  BreakOutsideTheFace(Face(), 0);
  ExpectSurfaceCovers(Face(), 0.0, 1.0, 0.0, 1.0);
}

TEST_F(BoxFaceBreak, AtATimeMode2TrimsToTheSidesOfTheLines) {
  BreakOutsideTheFace(Face(), 2);
  ExpectSurfaceCovers(Face(), 0.0, 0.9, 0.1, 1.0);
}

TEST_F(BoxFaceBreak, OneByOneTrimsTheBaseSurfaceFromParameterToParameter) {
  // u = 0.1 lies below the face: the surface starts there and the next
  // parameter, 0.9, is taken in the space of what is left.
  double adU[2] = {0.1, 0.9};
  int32_t nFace = 0;
  _AX_FACE** apzFace = nullptr;
  ASSERT_EQ(ax_BreakFace4(Face(), 1, 2, adU, 0, nullptr, 0, 0, &nFace, &apzFace), 0);
  ASSERT_EQ(nFace, 1);
  EXPECT_EQ(apzFace[0], Face());
  ExpectSurfaceCovers(Face(), 0.1, 0.9, 0.0, 1.0);
  ax_free(&apzFace);
}

TEST_F(BoxFaceBreak, OneByOneWithoutTrimmingKeepsTheSurface) {
  double adU[2] = {0.1, 0.9};
  double adV[1] = {0.8};
  int32_t nFace = 0;
  _AX_FACE** apzFace = nullptr;
  ASSERT_EQ(ax_BreakFace4(Face(), 0, 2, adU, 1, adV, 0, 0, &nFace, &apzFace), 0);
  ASSERT_EQ(nFace, 1);
  EXPECT_EQ(apzFace[0], Face());
  ExpectSurfaceCovers(Face(), 0.0, 1.0, 0.0, 1.0);
  ax_free(&apzFace);

  // Without an array nothing is counted.
  nFace = 7;
  ASSERT_EQ(ax_BreakFace4(Face(), 0, 2, adU, 1, adV, 0, 0, &nFace, nullptr), 0);
  EXPECT_EQ(nFace, 0);
}

TEST_F(BoxFaceBreak, TrimmedSurfaceOfEveryResultFace) {
  double adU[1] = {0.9};
  int32_t nTSur = 0;
  _AX_TSUR** apzTSur = nullptr;
  ASSERT_EQ(ax_BreakTSur(test::BrepWorld::Handle(sq.pzTSur), 1, adU, 0, nullptr, &nTSur, &apzTSur), 0);
  ASSERT_EQ(nTSur, 1);
  _AX_TSUR* pzFaceTSur = nullptr;
  ASSERT_EQ(ax_GetFaceTSur(Face(), &pzFaceTSur), 0);
  EXPECT_EQ(apzTSur[0], pzFaceTSur);
  ax_free(&apzTSur);
}

/// The face covering the whole unit plane: every iso line inside cuts it.
struct SquareFaceBreak : BoxFaceBreak {
  void SetUp() override {
    ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0);
    MakeFace({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
    w.IndexSquare(sq);
    erSetLogMode(1);
  }
};

TEST_F(SquareFaceBreak, AtATimeGridInRowOrderEachOnItsCell) {
  double adU[1] = {0.5};
  double adV[1] = {0.25};
  int32_t nFace = 0;
  _AX_FACE** apzFace = nullptr;
  ASSERT_EQ(ax_BreakFace4(Face(), 1, 1, adU, 1, adV, 1, 0, &nFace, &apzFace), 0);
  ASSERT_EQ(nFace, 4);
  // Each piece's surface is trimmed to the piece (mode 1), so its corners are
  // those of the cell: u piece i, v piece j at 2i + j.
  const double adUEdge[3] = {0.0, 0.5, 1.0};
  const double adVEdge[3] = {0.0, 0.25, 1.0};
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      SCOPED_TRACE(testing::Message() << "cell " << i << ", " << j);
      ExpectSurfaceCovers(apzFace[2 * i + j], adUEdge[i], adUEdge[i + 1], adVEdge[j], adVEdge[j + 1]);
    }
  }
  ax_free(&apzFace);
}

TEST_F(SquareFaceBreak, OneByOneSlicesInOrder) {
  double adU[2] = {0.25, 0.75};
  int32_t nFace = 0;
  _AX_FACE** apzFace = nullptr;
  ASSERT_EQ(ax_BreakFace4(Face(), 1, 2, adU, 0, nullptr, 0, 0, &nFace, &apzFace), 0);
  ASSERT_EQ(nFace, 3);
  const double adEdge[4] = {0.0, 0.25, 0.75, 1.0};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ExpectSurfaceCovers(apzFace[i], adEdge[i], adEdge[i + 1], 0.0, 1.0);
  }
  ax_free(&apzFace);
}

TEST_F(SquareFaceBreak, IntoTheCallersArray) {
  double adU[1] = {0.5};
  std::array<_AX_FACE*, 3> apzFace{nullptr, nullptr, Face()};
  ASSERT_EQ(ax_BreakFace(Face(), 1, adU, 0, nullptr, apzFace.data()), 0);
  ASSERT_NE(apzFace[0], nullptr);
  ASSERT_NE(apzFace[1], nullptr);
  ExpectSurfaceCovers(apzFace[0], 0.0, 0.5, 0.0, 1.0);
  ExpectSurfaceCovers(apzFace[1], 0.5, 1.0, 0.0, 1.0);
  EXPECT_EQ(apzFace[2], Face()) << "a slot beyond the result keeps what it held";
}

}  // namespace ax_BreakFaceAtParameters_test
