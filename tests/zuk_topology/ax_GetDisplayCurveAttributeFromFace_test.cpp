// Display attributes that edges made inside a face take over: shared values of
// the boundary curves, the face's where they differ, and the loop walk that
// skips degenerate curves on the way.
#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmModelSession.h"
#include "support/BrepWorld.h"
#include "zuk_access/ax_GetDisplayData.h"
#include "zuk_element/ax_GetNonDegenUvcInLoop.h"
#include "zuk_topology/ax_GetDisplayCurveAttributeFromFace.h"

namespace ax_GetDisplayCurveAttributeFromFace_test {

using test::BrepWorld;
using H = kfc::KxmObjectHeader*;

template <class T>
H Of(const kfc::KxmSmartPtr<T>& p) {
  return BrepWorld::Handle(p);
}

kfc::KxmMaterialColorDefinition Rgb(double r, double g, double b) {
  kfc::KxmMaterialColorDefinition z{};
  z.iType = 1;
  z.adValue[0] = r, z.adValue[1] = g, z.adValue[2] = b;
  return z;
}

void SetColor(kfc::KxmElement& zElement, const kfc::KxmMaterialColorDefinition& zColor) {
  zElement.SetMaterialColorProperty("$Color",
                                    zElement.GetPropertyContainerModelSession()->GetMaterialColorInstanceFor(&zColor));
}

struct Result {
  int32_t iLayer = -9, iAttr1 = -9, iAttr2 = -9, iAttr3 = -9, iAttr4 = -9;
  kfc::KxmMaterialColorDefinition zColor{};
};

struct FaceDisplay : ::testing::Test {
  void SetUp() override {
    erClear();
    SetColor(*sq.pzFace, Rgb(0.0, 0.0, 1.0));
    sq.pzFace->SetIntegerProperty("$Layer", 9);
    sq.pzFace->SetIntegerProperty("$Display", 0);
    // Every boundary curve alike: layer 3, pick 0, line type 2, width 5, red.
    for (const auto& pzEdge : sq.aEdges) {
      const auto pzCurve = pzEdge->GetCurve();
      pzCurve->SetDegenerateFlag(0);
      pzCurve->SetIntegerProperty("$Layer", 3);
      pzCurve->SetIntegerProperty("$Pick", 0);
      pzCurve->SetIntegerProperty("$LineType", 2);
      pzCurve->SetIntegerProperty("$LineWidth", 5);
      SetColor(*pzCurve, Rgb(1.0, 0.0, 0.0));
    }
  }
  void TearDown() override { erClear(); }
  Result Read(int iExpected = 0) {
    Result r;
    EXPECT_EQ(ax_GetDisplayCurveAttributeFromFace(Of(sq.pzFace), &r.iLayer, &r.iAttr1, &r.iAttr2, &r.zColor,
                                                  &r.iAttr3, &r.iAttr4),
              iExpected);
    return r;
  }
  BrepWorld w;
  BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
};

TEST_F(FaceDisplay, SharedCurveValuesWin) {
  const Result r = Read();
  EXPECT_EQ(r.iLayer, 3);
  EXPECT_EQ(r.iAttr1, 1);
  EXPECT_EQ(r.iAttr2, 0);
  EXPECT_EQ(r.iAttr3, 2);
  EXPECT_EQ(r.iAttr4, 5);
  EXPECT_DOUBLE_EQ(r.zColor.adValue[0], 1.0);
}

TEST_F(FaceDisplay, MixedValuesFallBackToTheFaceOrZero) {
  const auto pzOdd = sq.aEdges[2]->GetCurve();
  pzOdd->SetIntegerProperty("$Layer", 4);
  pzOdd->SetIntegerProperty("$Pick", 1);
  pzOdd->SetIntegerProperty("$LineWidth", 1);
  SetColor(*pzOdd, Rgb(0.0, 1.0, 0.0));
  const Result r = Read();
  EXPECT_EQ(r.iLayer, 9);
  EXPECT_EQ(r.iAttr2, 1);  // the face's pick, absent, reads 1
  EXPECT_EQ(r.iAttr3, 2);
  EXPECT_EQ(r.iAttr4, 0);
  EXPECT_DOUBLE_EQ(r.zColor.adValue[2], 1.0);  // the face's blue
}

TEST_F(FaceDisplay, ColourSetOnSomeCurvesOnlyIsMixed) {
  sq.aEdges[1]->GetCurve()->RemoveProperty("$Color");
  const Result r = Read();
  EXPECT_EQ(r.zColor.iType, 1);
  EXPECT_DOUBLE_EQ(r.zColor.adValue[2], 1.0);
  EXPECT_EQ(r.iLayer, 3);
}

TEST_F(FaceDisplay, DegenerateCurvesAreSkipped) {
  const auto pzPole = sq.aEdges[0]->GetCurve();
  pzPole->SetDegenerateFlag(1);
  pzPole->SetIntegerProperty("$Layer", 77);
  EXPECT_EQ(Read().iLayer, 3);

  _AX_UVCRV* pzFirst = nullptr;
  ASSERT_EQ(ax_GetNonDegenUvcFirstInLoop(Of(sq.pzLoop), &pzFirst), 0);
  EXPECT_EQ(pzFirst, Of(sq.aUvcs[1]));
  _AX_UVCRV* pzPrev = nullptr;
  _AX_UVCRV* pzNext = nullptr;
  ASSERT_EQ(ax_GetNonDegenNeighborInLoop(Of(sq.aUvcs[1]), &pzPrev, &pzNext), 0);
  EXPECT_EQ(pzPrev, Of(sq.aUvcs[3]));
  EXPECT_EQ(pzNext, Of(sq.aUvcs[2]));
}

TEST_F(FaceDisplay, LoopWalkOnAllDegenerateAndSingleCurves) {
  for (int k = 0; k < 4; ++k) sq.aEdges[k]->GetCurve()->SetDegenerateFlag(k == 2 ? 0 : 1);
  _AX_UVCRV* pzFound = nullptr;
  ASSERT_EQ(ax_GetNonDegenUvcNextInLoop(Of(sq.aUvcs[2]), &pzFound), 0);
  EXPECT_EQ(pzFound, Of(sq.aUvcs[2]));
  ASSERT_EQ(ax_GetNonDegenUvcPrevInLoop(Of(sq.aUvcs[2]), &pzFound), 0);
  EXPECT_EQ(pzFound, Of(sq.aUvcs[2]));

  sq.aEdges[2]->GetCurve()->SetDegenerateFlag(1);
  ASSERT_EQ(ax_GetNonDegenUvcFirstInLoop(Of(sq.pzLoop), &pzFound), 0);
  EXPECT_EQ(pzFound, nullptr);
  // No usable curve: the face's own values, 0 for attributes 3 and 4.
  const Result r = Read();
  EXPECT_EQ(r.iLayer, 9);
  EXPECT_EQ(r.iAttr1, 0);
  EXPECT_EQ(r.iAttr3, 0);
  EXPECT_EQ(r.iAttr4, 0);
  EXPECT_DOUBLE_EQ(r.zColor.adValue[2], 1.0);
  EXPECT_EQ(ax_GetNonDegenUvcFirstInLoop(nullptr, &pzFound), 1);
}

TEST_F(FaceDisplay, FaceWithoutColourOrLoopGivesTheDefaultColour) {
  const auto pzBare = w.AddFace(w.AddTSur());
  Result r;
  ASSERT_EQ(ax_GetDisplayCurveAttributeFromFace(Of(pzBare), &r.iLayer, nullptr, nullptr, &r.zColor, &r.iAttr3,
                                                nullptr),
            0);
  EXPECT_EQ(r.iLayer, -1);
  EXPECT_EQ(r.zColor.iType, 2);
  EXPECT_EQ(r.iAttr3, 0);
  EXPECT_EQ(ax_GetDisplayCurveAttributeFromFace(nullptr, &r.iLayer, nullptr, nullptr, nullptr, nullptr, nullptr), 11);
}

TEST_F(FaceDisplay, SetterWritesTheSetOntoTheEdgeCurve) {
  const auto pzEdge = w.AddEdge(sq.aVertices[0], sq.aVertices[2]);
  const Result r = Read();
  ASSERT_EQ(st_SetDisplayCurveAttributeOfEdge(Of(pzEdge), r.iLayer, r.iAttr1, r.iAttr2, r.iAttr3, r.zColor, r.iAttr4),
            0);
  const H pzCurve = Of(pzEdge->GetCurve());
  const int32_t aiExpected[6] = {3, 1, 0, 2, 5, 1020200};
  for (int32_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    int32_t iValue = -9;
    ASSERT_EQ(ax_GetCurveDispAttr(pzCurve, i, &iValue), 0);
    EXPECT_EQ(iValue, aiExpected[i]);
  }
  // A refused attribute names its step; an edge without curve gives 2.
  EXPECT_EQ(st_SetDisplayCurveAttributeOfEdge(Of(pzEdge), 1, -1, 0, 0, r.zColor, 0), 4);
  const auto pzBare = w.Make<kfc::KxmBrepEdge>();
  EXPECT_EQ(st_SetDisplayCurveAttributeOfEdge(Of(pzBare), 1, 1, 1, 0, r.zColor, 0), 2);
}

}  // namespace ax_GetDisplayCurveAttributeFromFace_test
