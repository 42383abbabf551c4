// The loop self-intersection categories LoopSelfIntersect and
// LoopSelfIntersectWithUv3d: one or two curves, too many intersections to
// list, the curve evaluated per mode, and the log per identification mode.
#include <gtest/gtest.h>

#include <string>

#include "CategoryErrorFixture.h"
#include "zuk_check/ck_GetErrorInfoLoopSelfIntersect.h"
#include "zuk_check/ck_GetErrorInfoLoopSelfIntersectWithUv3d.h"
#include "zuk_check/ck_SetErrorLoopSelfIntersect.h"
#include "zuk_check/ck_SetErrorLoopSelfIntersectWithUv3d.h"
#include "zuk_check/ck_WriteLogLoopSelfIntersect.h"
#include "zuk_check/ck_WriteLogLoopSelfIntersectWithUv3d.h"
#include "zuk_utility/ax_free.h"

namespace ck_LoopSelfIntersectCategories_test {

// Edge k of the square runs from corner k to corner k + 1: edge 0 from
// (0,0,0) to (1,0,0), edge 2 from (1,1,0) to (0,1,0).
class LoopSelfIntersectCategories : public test::CategoryErrors {
 protected:
  void SetUp() override {
    CategoryErrors::SetUp();
    Name(H(sq.aEdges[0]), "E-0");
    Name(H(sq.aEdges[2]), "E-2");
    Name(Face(), "F-1");
  }
  _AX_UVCRV* Uvc(int k) const { return sq.aUvcs[k].GetHeader(); }
  std::string Ids(int k0, int k1) const { return IdOf(Face()) + "," + Id(sq.aEdges[k0]) + "," + Id(sq.aEdges[k1]); }
};

TEST_F(LoopSelfIntersectCategories, TwoCurvesOneCurveAndTooMany) {
  const double adPair[4] = {0.25, 0.75, 0.1 / 3.0, 0.5};
  _AX_ATTRIBUTE* pzTwo = nullptr;
  ASSERT_EQ(ck_SetErrorLoopSelfIntersect(Uvc(0), Uvc(2), 2, adPair, &pzTwo), 0);
  _AX_UVCRV* apzUvc[2] = {nullptr, nullptr};
  int nPair = 0;
  double* adOut = nullptr;
  ASSERT_EQ(ck_GetErrorInfoLoopSelfIntersect(pzTwo, apzUvc, &nPair, &adOut), 0);
  EXPECT_EQ(apzUvc[0], Uvc(0));
  EXPECT_EQ(apzUvc[1], Uvc(2));
  ASSERT_EQ(nPair, 2);
  EXPECT_EQ(adOut[2], 0.1 / 3.0);
  ax_free(&adOut);
  ExpectLogs(&ck_WriteLogLoopSelfIntersect, pzTwo,
             {",," + Ids(0, 2) + ",2,0.250000,0.750000,0.033333,0.500000\n",
              ",," + Ids(0, 2) + ",F-1,E-0,E-2,2,0.250000,0.750000,0.033333,0.500000\n",
              ",,<*F-1>,<*E-0>,<*E-2>,,0.250000,0.000000,0.000000,,Found 2 intersection(s)\n"});

  // One curve touching itself is related once and given twice.
  _AX_ATTRIBUTE* pzOne = nullptr;
  ASSERT_EQ(ck_SetErrorLoopSelfIntersect(Uvc(0), Uvc(0), 1, adPair, &pzOne), 0);
  ASSERT_EQ(ck_GetErrorInfoLoopSelfIntersect(pzOne, apzUvc, nullptr, nullptr), 0);
  EXPECT_EQ(apzUvc[1], Uvc(0));
  int iStatus = -1;
  EXPECT_EQ(LogIn(&ck_WriteLogLoopSelfIntersect, pzOne, 0, &iStatus), ",," + Ids(0, 0) + ",1,0.250000,0.750000\n");

  // Too many to list: no item, count -1.
  _AX_ATTRIBUTE* pzMany = nullptr;
  ASSERT_EQ(ck_SetErrorLoopSelfIntersect(Uvc(0), Uvc(2), 0, nullptr, &pzMany), 0);
  ASSERT_EQ(ck_GetErrorInfoLoopSelfIntersect(pzMany, apzUvc, &nPair, &adOut), 0);
  EXPECT_EQ(nPair, -1);
  EXPECT_EQ(adOut, nullptr);
  ExpectLogs(&ck_WriteLogLoopSelfIntersect, pzMany,
             {",," + Ids(0, 2) + ",-1\n", ",," + Ids(0, 2) + ",F-1,E-0,E-2,many intersections\n",
              ",,<*F-1>,<*E-0>,<*E-2>,,x,x,x,,Found many intersections\n"});

  EXPECT_EQ(ck_GetErrorInfoLoopSelfIntersect(pzMany, nullptr, &nPair, nullptr), 1);
  const auto pzOtherLoop = w.AddLoop(sq.pzFace, kfc::KxmBrepLoop::kInnerLoop);
  const auto pzOtherUvc = w.AddUvc(pzOtherLoop, sq.aEdges[1], -1);
  EXPECT_EQ(ck_SetErrorLoopSelfIntersect(Uvc(0), pzOtherUvc.GetHeader(), 1, adPair, nullptr), 13);
}

TEST_F(LoopSelfIntersectCategories, WithUv3dStoresTheFirstPoints) {
  const double adPair[4] = {0.25, 0.75, 0.5, 0.5};
  // Mode 2 without a geometry origin evaluates the edges' 3D curves.
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorLoopSelfIntersectWithUv3d(2, Uvc(0), Uvc(2), 2, adPair, &pzAttr), 0);
  _AX_UVCRV* apzUvc[2] = {nullptr, nullptr};
  int nPair = 0;
  double* adOut = nullptr;
  double adPoint[6] = {};
  ASSERT_EQ(ck_GetErrorInfoLoopSelfIntersectWithUv3d(pzAttr, apzUvc, &nPair, &adOut, adPoint), 0);
  EXPECT_EQ(apzUvc[1], Uvc(2));
  ASSERT_EQ(nPair, 2);
  EXPECT_EQ(adOut[3], 0.5);
  ax_free(&adOut);
  EXPECT_DOUBLE_EQ(adPoint[0], 0.25);
  EXPECT_DOUBLE_EQ(adPoint[3], 0.25) << "edge 2 at 0.75 runs back from x = 1";
  EXPECT_DOUBLE_EQ(adPoint[4], 1.0);
  ExpectLogs(&ck_WriteLogLoopSelfIntersectWithUv3d, pzAttr,
             {",," + Ids(0, 2) + ",2,0.250000,0.750000\n", ",," + Ids(0, 2) + ",F-1,E-0,E-2,2,0.250000,0.750000\n",
              ",,<*F-1>,<*E-0>,<*E-2>,,0.250000,0.000000,0.000000,,Found 2 intersection(s).\n"});

  _AX_ATTRIBUTE* pzMany = nullptr;
  ASSERT_EQ(ck_SetErrorLoopSelfIntersectWithUv3d(1, Uvc(0), Uvc(2), 0, nullptr, &pzMany), 0);
  ExpectLogs(&ck_WriteLogLoopSelfIntersectWithUv3d, pzMany,
             {",," + Ids(0, 2) + ",many intersections\n", ",," + Ids(0, 2) + ",F-1,E-0,E-2,many intersections\n",
              ",,<*F-1>,<*E-0>,<*E-2>,,x,x,x,,Found many intersections.\n"});
  // Two items cannot hold a pair and its two points.
  _AX_ATTRIBUTE* const pzShort = Record(AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D, {Uvc(0)},
                                        {"  1.0000000000000000E+00  2.0000000000000000E+00", "x"});
  ASSERT_EQ(ck_GetErrorInfoLoopSelfIntersectWithUv3d(pzShort, apzUvc, &nPair, &adOut, adPoint), 0);
  EXPECT_EQ(nPair, -1);
  EXPECT_EQ(adOut, nullptr);

  // Mode 1 asks for UV3D curves, which curves without UV geometry lack; the
  // half-made record goes again.
  const int nBefore = CountOfType(AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D);
  EXPECT_EQ(ck_SetErrorLoopSelfIntersectWithUv3d(1, Uvc(0), Uvc(2), 2, adPair, nullptr), 99);
  EXPECT_EQ(ck_SetErrorLoopSelfIntersectWithUv3d(3, Uvc(0), nullptr, 2, adPair, nullptr), 99);
  EXPECT_EQ(CountOfType(AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D), nBefore);
  EXPECT_EQ(ck_WriteLogLoopSelfIntersectWithUv3d(pzAttr, nullptr), 99);
}

}  // namespace ck_LoopSelfIntersectCategories_test
