// Display and bookkeeping data of B-rep elements: layers and their display
// slot, display attributes by index, colours, names, counters and refusals.
#include <gtest/gtest.h>

#include <cstring>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmModelSession.h"
#include "support/BrepWorld.h"
#include "zuk_access/ax_GetDisplayData.h"
#include "zuk_access/ax_SetCurveDisplayData.h"
#include "zuk_access/ax_Yrf2ElementColor.h"
#include "zuk_utility/ax_free.h"

namespace ax_GetDisplayData_test {

using test::BrepWorld;
using H = kfc::KxmObjectHeader*;

template <class T>
H Of(const kfc::KxmSmartPtr<T>& p) {
  return BrepWorld::Handle(p);
}

kfc::KxmMaterialColorDefinition Rgba(double r, double g, double b, double a) {
  kfc::KxmMaterialColorDefinition z{};
  z.iType = 3;
  z.adValue[0] = r, z.adValue[1] = g, z.adValue[2] = b, z.adValue[3] = a;
  return z;
}

void SetColor(kfc::KxmElement& zElement, const kfc::KxmMaterialColorDefinition& zColor) {
  zElement.SetMaterialColorProperty("$Color",
                                    zElement.GetPropertyContainerModelSession()->GetMaterialColorInstanceFor(&zColor));
}

struct DisplayData : ::testing::Test {
  void SetUp() override { erClear(); }
  void TearDown() override { erClear(); }
  BrepWorld w;
  BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  H Curve() const { return Of(sq.aEdges[0]->GetCurve()); }
};

TEST_F(DisplayData, CurveSlotsWithoutPropertiesGiveTheDefaults) {
  int32_t iLayer = 7;
  ASSERT_EQ(ax_GetCurveLayer(Curve(), &iLayer), 0);
  EXPECT_EQ(iLayer, -1);
  const int32_t aiExpected[8] = {0, 1, 1, 0, 0, -1, 0, 0};
  for (int32_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    int32_t iValue = 99;
    ASSERT_EQ(ax_GetCurveDispAttr(Curve(), i, &iValue), 0);
    EXPECT_EQ(iValue, aiExpected[i]);
  }
  kfc::KxmMaterialColorDefinition zColor{};
  int32_t bOk = 1;
  ASSERT_EQ(ax_GetCurveMaterialColor(Curve(), &zColor, &bOk), 0);
  EXPECT_EQ(bOk, 0);
}

TEST_F(DisplayData, CurveSettersRoundTripAndRefuse) {
  struct Case {
    const char* what;
    int32_t iIndex, iValue, iStatus, iReadBack;
  };
  const Case aCases[] = {
      {"layer", 0, 12, 0, 12},          {"display", 1, 0, 0, 0},        {"pick", 2, 0, 0, 0},
      {"line type", 3, 4, 0, 4},        {"line width", 4, 3, 0, 3},     {"colour id", 5, 515250, 0, 515250},
      {"refused width", 4, -1, 99, 3},  {"ignored slot", 6, 5, 0, 0},   {"layer removed", 0, -1, 0, 0},
      {"bad index", 8, 1, 2, -1},
  };
  for (const Case& c : aCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ax_SetCurveDispAttr(Curve(), c.iIndex, c.iValue), c.iStatus);
    if (c.iReadBack < 0) continue;
    int32_t iValue = -5;
    ASSERT_EQ(ax_GetCurveDispAttr(Curve(), c.iIndex, &iValue), 0);
    EXPECT_EQ(iValue, c.iReadBack);
  }
  int32_t iLayer = 0;
  ASSERT_EQ(ax_GetCurveLayer(Curve(), &iLayer), 0);
  EXPECT_EQ(iLayer, -1);
}

TEST_F(DisplayData, Refusals) {
  int32_t iValue = 0;
  EXPECT_EQ(ax_GetCurveDispAttr(Curve(), -1, &iValue), 2);
  EXPECT_EQ(ax_GetCurveDispAttr(nullptr, 0, &iValue), 1);
  EXPECT_EQ(ax_GetCurveDispAttr(Curve(), 0, nullptr), 1);
  EXPECT_EQ(ax_GetFaceDispAttr(Of(sq.pzFace), 8, &iValue), 99);
  EXPECT_EQ(ax_GetFaceDispAttr(nullptr, 0, &iValue), 99);
  EXPECT_EQ(ax_GetEdgeDummy(Of(sq.aEdges[0]), 2, &iValue), 3);
  EXPECT_EQ(ax_GetEdgeDummy(Of(sq.aEdges[0]), 0, nullptr), 2);
  EXPECT_EQ(ax_GetFaceDummy(Of(sq.pzFace), 2, &iValue), 99);
  EXPECT_EQ(ax_GetFaceDummy(Of(sq.pzFace), -1, &iValue), 99);
  // A face handle is no curve.
  EXPECT_EQ(ax_GetCurveLayer(Of(sq.pzFace), &iValue), 99);
  sq.pzFace->SetIntegerProperty("$Layer", -2);
  EXPECT_EQ(ax_GetFaceLayer(Of(sq.pzFace), &iValue), 99);
  EXPECT_EQ(ax_GetFaceDispAttr(Of(sq.pzFace), 0, &iValue), 99);
}

TEST_F(DisplayData, FaceLayerOutsideTheDisplayRangeAndColour) {
  sq.pzFace->SetIntegerProperty("$Layer", 300);
  int32_t iValue = -5;
  ASSERT_EQ(ax_GetFaceLayer(Of(sq.pzFace), &iValue), 0);
  EXPECT_EQ(iValue, 300);
  ASSERT_EQ(ax_GetFaceDispAttr(Of(sq.pzFace), 0, &iValue), 0);
  EXPECT_EQ(iValue, 0);
  // Without colour: id -1, transparency 0.
  ASSERT_EQ(ax_GetFaceDispAttr(Of(sq.pzFace), 4, &iValue), 0);
  EXPECT_EQ(iValue, -1);
  ASSERT_EQ(ax_GetFaceDispAttr(Of(sq.pzFace), 5, &iValue), 0);
  EXPECT_EQ(iValue, 0);

  SetColor(*sq.pzFace, Rgba(0.5, 0.5, 0.5, 0.75));
  ASSERT_EQ(ax_GetFaceDispAttr(Of(sq.pzFace), 4, &iValue), 0);
  EXPECT_EQ(iValue, 515250);
  ASSERT_EQ(ax_GetFaceDispAttr(Of(sq.pzFace), 5, &iValue), 0);
  EXPECT_EQ(iValue, 25);
  double adRgb[3] = {0, 0, 0};
  double dOpacity = 0.0;
  int32_t bOk = 0;
  ASSERT_EQ(ax_GetFaceMaterialColorRgb(Of(sq.pzFace), adRgb, &bOk), 0);
  EXPECT_EQ(bOk, 1);
  EXPECT_DOUBLE_EQ(adRgb[1], 0.5);
  ASSERT_EQ(ax_GetFaceOpacity(Of(sq.pzFace), &dOpacity, &bOk), 0);
  EXPECT_EQ(bOk, 1);
  EXPECT_DOUBLE_EQ(dOpacity, 0.75);
  kfc::KxmMaterialColorDefinition zColor{};
  ASSERT_EQ(ax_GetFaceMaterialColor(Of(sq.pzFace), &zColor, &bOk), 0);
  EXPECT_EQ(bOk, 1);
  EXPECT_EQ(zColor.iType, 3);
  EXPECT_EQ(ax_GetFaceMaterialColor(Of(sq.pzFace), nullptr, &bOk), 99);
}

TEST_F(DisplayData, VolumeSlotsAndMinimumCurveLength) {
  SetColor(*w.pzVolume, Rgba(1.0, 0.0, 0.0, 1.0));
  const int32_t aiExpected[8] = {0, 1, 1, 0, 1020200, 0, 0, 0};
  for (int32_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    int32_t iValue = 99;
    ASSERT_EQ(ax_GetVolDispAttr(Of(w.pzVolume), i, &iValue), 0);
    EXPECT_EQ(iValue, aiExpected[i]);
  }
  double dLength = 0.0;
  ASSERT_EQ(ax_GetVolCrvMinLen(Of(w.pzVolume), &dLength), 0);
  EXPECT_EQ(dLength, -1.0);
}

TEST_F(DisplayData, TSurReadsItsSurface) {
  sq.pzTSur->GetSurface()->SetIntegerProperty("$Layer", 6);
  int32_t iLayer = -5;
  ASSERT_EQ(ax_GetTSurLayer(Of(sq.pzTSur), &iLayer), 0);
  EXPECT_EQ(iLayer, 6);
  char* acText = nullptr;
  EXPECT_EQ(ax_GetTSurLayerText(Of(sq.pzTSur), &acText), -1);
  EXPECT_EQ(acText, nullptr);
  const auto pzBare = w.Make<kfc::KxmBrepTSurface>();
  EXPECT_EQ(ax_GetTSurLayer(Of(pzBare), &iLayer), 99);
}

TEST_F(DisplayData, EdgeReadsItsCurveAndNameIsCutToFit) {
  sq.aEdges[0]->GetCurve()->SetIntegerProperty("$Layer", 4);
  sq.aEdges[0]->GetCurve()->SetTextProperty("$LayerText", "top");
  int32_t iLayer = -5;
  ASSERT_EQ(ax_GetEdgeLayer(Of(sq.aEdges[0]), &iLayer), 0);
  EXPECT_EQ(iLayer, 4);
  char* acText = nullptr;
  ASSERT_EQ(ax_GetEdgeLayerText(Of(sq.aEdges[0]), &acText), 0);
  EXPECT_STREQ(acText, "top");
  ax_free(&acText);
  EXPECT_EQ(ax_GetEdgeLayerText(Of(sq.aEdges[1]), &acText), -1);
  EXPECT_EQ(acText, nullptr);

  sq.aEdges[0]->SetTextProperty("$Name", "abcdefghij");
  int32_t nLength = 0, bOk = 0;
  char acBuffer[8] = "zzzzzzz";
  ASSERT_EQ(ax_GetCurveName(Curve(), 4, &nLength, acBuffer, &bOk), 0);
  EXPECT_EQ(bOk, 1);
  EXPECT_EQ(nLength, 10);
  EXPECT_STREQ(acBuffer, "abc");
  ASSERT_EQ(ax_GetEdgeNameProperty(Of(sq.aEdges[1]), 8, &nLength, acBuffer, &bOk), 0);
  EXPECT_EQ(bOk, 0);
}

TEST_F(DisplayData, Yrf2ColourBridge) {
  const kfc::KxmSmartPtr<kfc::KxmElement> pzCurve(sq.aEdges[0]->GetCurve().GetPointer());
  ASSERT_EQ(ax_SetYrf2ColorIdAndTransparencyToKfcElement(pzCurve, 5, -3), 0);
  int32_t iId = 0, iTransparency = -1;
  ASSERT_EQ(ax_GetYrf2ColorIdAndTransparencyFromKfcElement(pzCurve, &iId, &iTransparency), 0);
  EXPECT_GE(iId, 100);  // fixed ids come back in the base-101 form
  EXPECT_EQ(iTransparency, 0);
  EXPECT_EQ(ax_SetYrf2ColorIdAndTransparencyToKfcElement(pzCurve, 5, 101), 99);
  ASSERT_EQ(ax_SetYrf2ColorIdAndTransparencyToKfcElement(pzCurve, -1, -1), 0);
  ASSERT_EQ(ax_GetYrf2ColorIdAndTransparencyFromKfcElement(pzCurve, &iId, nullptr), 0);
  EXPECT_EQ(iId, -1);
  EXPECT_EQ(ax_GetYrf2ColorIdAndTransparencyFromKfcElement(pzCurve, nullptr, nullptr), 99);
}

}  // namespace ax_GetDisplayData_test
