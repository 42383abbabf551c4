// The geometry record helpers: colour ids and transparencies of material
// colours (bad components included), scaled record copies and the torus form.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "AccessTestSupport.h"
#include "geometry_core/ac_CreateAnalytic.h"
#include "geometry_core/nf_Analytic.h"
#include "geometry_core/nw_Analytic.h"
#include "support/CurveFixtures.h"
#include "support/ModelRecordFixture.h"
#include "support/SurfaceFixtures.h"
#include "zuk_access/ac_GetTorusData.h"
#include "zuk_access/ac_SclNbsCrv.h"
#include "zuk_access/ac_SetNbcData.h"
#include "zuk_list/ax_ConvertMaterialColor.h"

namespace ac_GeometryRecordHelpers_test {

kfc::KxmMaterialColorDefinition Rgb(double r, double g, double b) { return {1, {r, g, b}}; }
kfc::KxmMaterialColorDefinition Rgba(double r, double g, double b, double a) { return {3, {r, g, b, a}}; }
kfc::KxmMaterialColorDefinition DefaultColor(double dOpacity) { return {2, {dOpacity}}; }

TEST(ax_ConvertMaterialColorToYrf2ColorId, EncodesInBase101AndRefusesBadComponents) {
  const double kNaN = std::numeric_limits<double>::quiet_NaN();
  const double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    kfc::KxmMaterialColorDefinition color;
    int32_t id;
  };
  const Case cases[] = {
      {"pure red is encoded, not the fixed id 2", Rgb(1, 0, 0), 1020200},
      {"grey", Rgb(0.5, 0.5, 0.5), 515250},
      {"0.125 rounds up to 13", Rgb(0, 0, 0.125), 113},
      {"0.124 rounds down to 12", Rgb(0, 0, 0.124), 112},
      {"RGBA uses its RGB part", Rgba(0, 0, 1, 0.3), 200},
      {"default colour", DefaultColor(1.0), -1},
      {"component above 1", Rgb(1.004, 0, 0), -1},
      {"negative component", Rgb(0, -0.004, 0), -1},
      {"NaN component", Rgb(kNaN, 0, 0), -1},
      {"infinite component", Rgb(0, 0, kInf), -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t iId = 7;
    EXPECT_EQ(ax_ConvertMaterialColorToYrf2ColorId(k.color, &iId), 0);
    EXPECT_EQ(iId, k.id);
  }
}

// Failures recorded on the error stack for the test.
class ColorFailures : public access_test::LoggedErrors {};

TEST_F(ColorFailures, NullOutputAndColourWithoutRgb) {
  EXPECT_EQ(ax_ConvertMaterialColorToYrf2ColorId(Rgb(0, 0, 0), nullptr), 1);
  // The error stack keeps names to their first 34 characters.
  EXPECT_TRUE(test::HasLine(test::PopAllMessages(), "ax_ConvertMaterialColorToYrf2Color|1|NULL input"));
  int32_t iId = 7;
  const kfc::KxmMaterialColorDefinition zBadKind{9, {0.0}};
  EXPECT_EQ(ax_ConvertMaterialColorToYrf2ColorId(zBadKind, &iId), 2);
  EXPECT_TRUE(test::HasLine(test::PopAllMessages(),
                            "ax_ConvertMaterialColorToYrf2Color|2|ax_ConvertMaterialColorToRgb"));
}

TEST(ax_ConvertMaterialColorToYrf2Transparency, IsHundredMinusOpacityPercent) {
  int32_t iTransparency = -1;
  EXPECT_EQ(ax_ConvertMaterialColorToYrf2Transparency(Rgba(1, 0, 0, 0.25), &iTransparency), 0);
  EXPECT_EQ(iTransparency, 75);
  EXPECT_EQ(ax_ConvertMaterialColorToYrf2Transparency(DefaultColor(1.0), &iTransparency), 0);
  EXPECT_EQ(iTransparency, 0);
  EXPECT_EQ(ax_ConvertMaterialColorToYrf2Transparency(Rgb(1, 0, 0), nullptr), 1);
}

TEST_F(ColorFailures, RgbaPassesTheDataModelConversionAndItsFailure) {
  double adRgba[4] = {};
  EXPECT_EQ(ax_ConvertMaterialColorToRgba(Rgba(0.1, 0.2, 0.3, 0.4), adRgba), 0);
  EXPECT_DOUBLE_EQ(adRgba[3], 0.4);
  EXPECT_EQ(ax_ConvertMaterialColorToRgba(kfc::KxmMaterialColorDefinition{9, {0.0}}, adRgba), 99);
  EXPECT_TRUE(test::PopFor("ax_ConvertMaterialColorToRgba", ""));
}

// A line curve with its analytic form, from (0,0,0) to (1,0,0).
NwCurvePtr LineWithForm() {
  NwCurvePtr pzCurve = test::ClampedCurve(2, {{0, 0, 0}, {1, 0, 0}});
  const double adOrigin[3] = {0, 0, 0}, adDir[3] = {1, 0, 0};
  NW_LINE* pzLine = nullptr;
  EXPECT_EQ(ac_CreateLine(adOrigin, adDir, 0.0, 1.0, &pzLine), 0);
  pzCurve->type = NW_TYPE_LINE;
  pzCurve->cvgeom = pzLine;
  return pzCurve;
}

constexpr double kTol[2] = {1e-6, 1e-9};
constexpr double kCentre[3] = {1, 0, 0};

TEST(ac_SclNbsCrv, ScalesACopyAndDropsItsForm) {
  const NwCurvePtr pzSource = LineWithForm();
  NW_CURVE* pzRaw = nullptr;
  ASSERT_EQ(ac_SclNbsCrv(kTol, pzSource.get(), kCentre, 2.0, &pzRaw), 0);
  const NwCurvePtr pzCopy(pzRaw);
  EXPECT_DOUBLE_EQ(pzCopy->cpnt[0], -1.0);  // 1 + 2 * (0 - 1)
  EXPECT_EQ(pzCopy->cvgeom, nullptr);
  EXPECT_EQ(pzCopy->plcurv, nullptr);
  EXPECT_EQ(pzCopy->mmbox, nullptr);
  EXPECT_NE(pzSource->cvgeom, nullptr) << "the source keeps its form";
}

TEST(ac_SclNbsCrv, FailedCopyHandsOutNothing) {
  test::ScopedErrorRecord zErrors;
  NW_CURVE* pzRaw = nullptr;
  EXPECT_EQ(ac_SclNbsCrv(kTol, nullptr, kCentre, 2.0, &pzRaw), 11);
  EXPECT_EQ(pzRaw, nullptr);
}

TEST(ac_SclNbsSrf, AScaleWithinTheToleranceOfOneIsNotApplied) {
  const NfSurfacePtr pzSource(test::UnitPlaneSurface());
  struct Case {
    const char* what;
    double dScale;
    double dFirstX;
  };
  const Case cases[] = {{"half the tolerance above 1", 1.0 + 0.5 * kTol[1], 0.0}, {"doubled", 2.0, -1.0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NF_SURFACE* pzRaw = nullptr;
    ASSERT_EQ(ac_SclNbsSrf(kTol, pzSource.get(), kCentre, k.dScale, &pzRaw), 0);
    const NfSurfacePtr pzCopy(pzRaw);
    EXPECT_DOUBLE_EQ(pzCopy->cpnt[0], k.dFirstX);
    EXPECT_DOUBLE_EQ(pzCopy->cpnt[3], 1.0) << "weights stay";
  }
}

NF_TORUS Torus(double dMajor, double dMinor, double dBottomDeg, double dTopDeg) {
  constexpr double kDeg = std::numbers::pi / 180.0;
  NF_TORUS zTorus{};
  zTorus.type = NF_TYPE_TORUS;
  zTorus.origin[2] = 4.0;
  zTorus.majrad = dMajor;
  zTorus.minrad = dMinor;
  zTorus.botang = dBottomDeg * kDeg;
  zTorus.topang = dTopDeg * kDeg;
  return zTorus;
}

using TorusForm = test::ModelRecordFixture;

TEST_F(TorusForm, LemonClasses) {
  struct Case {
    const char* what;
    NF_TORUS torus;
    int32_t iClass;
  };
  const Case cases[] = {
      {"ring torus", Torus(3, 2, 0, 360), 0},
      {"inner arc of a self-intersecting torus", Torus(1, 2, 130, 230), 1},
      {"full tube circle", Torus(1, 2, 0, 360), 2},
      {"outer arc", Torus(1, 2, 10, 60), 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t iClass = -1;
    EXPECT_EQ(ac_TorusIsLemon(&k.torus, &iClass), 0);
    EXPECT_EQ(iClass, k.iClass);
  }
}

TEST_F(TorusForm, AccessorsReadTheFormAndRefuseNulls) {
  const NF_TORUS zTorus = Torus(3, 2, 10, 60);
  double adOrigin[3] = {};
  EXPECT_EQ(ac_GetTorusOrigin(&zTorus, adOrigin), 0);
  EXPECT_EQ(adOrigin[2], 4.0);
  double dTop = 0, dBottom = 0;
  EXPECT_EQ(ac_GetTorusAngleTopBot(&zTorus, &dTop, &dBottom), 0);
  EXPECT_GT(dTop, dBottom);

  double dValue = 0;
  EXPECT_EQ(ac_GetTorusMajorRadius(nullptr, &dValue), 1);
  EXPECT_EQ(ac_GetTorusMinorRadius(&zTorus, nullptr), 2);
  EXPECT_EQ(ac_GetTorusApexAngle(&zTorus, &dValue, nullptr), 2);
  EXPECT_EQ(ac_GetTorusVecN(nullptr, adOrigin), 1);
  int32_t iClass = 0;
  EXPECT_EQ(ac_TorusIsLemon(&zTorus, nullptr), 2);
  EXPECT_EQ(ac_TorusIsLemon(nullptr, &iClass), 1);
  const std::vector<std::string> vecLines = PopAll();
  EXPECT_EQ(vecLines.size(), 6u) << "one report per refusal";
  EXPECT_TRUE(HasEntry(vecLines, "ac_GetTorusMajorRadius|1|NULL pointer"));
}

using CurveRecord = test::ModelRecordFixture;

TEST_F(CurveRecord, StorageAndKnotChangesUseTheRunsTolerances) {
  NwCurvePtr pzCurve = test::ClampedCurve(2, {{0, 0, 0}, {2, 0, 0}});
  for (int i = 0; i < 4; ++i) pzCurve->knot[i] *= 2.0;  // [0, 0, 2, 2]
  ASSERT_EQ(ax_NormalizeCurve(pzCurve.get()), 0);
  EXPECT_EQ(pzCurve->knot[2], 1.0);
  ASSERT_EQ(ac_SetNbcRational(pzCurve.get(), 1), 0);
  EXPECT_EQ(pzCurve->ratflg, 1);
  EXPECT_EQ(pzCurve->dim, 3) << "the dimension kind is kept";
  ASSERT_EQ(ac_SetNbcDimension(pzCurve.get(), 2), 0);
  EXPECT_EQ(pzCurve->dim, 2);
  EXPECT_EQ(pzCurve->ratflg, 1) << "the rational flag is kept";

  EXPECT_EQ(ac_SetNbcRational(nullptr, 1), 1);
  EXPECT_EQ(ac_SetNbcDimension(nullptr, 2), 1);
  EXPECT_EQ(ax_NormalizeCurve(nullptr), 11);
  ax_SetModel(nullptr);
  EXPECT_EQ(ax_NormalizeCurve(pzCurve.get()), 21) << "no model, no tolerances";
  EXPECT_EQ(ac_SetNbcRational(pzCurve.get(), 0), 21);
  ax_SetModel(model);
}

}  // namespace ac_GeometryRecordHelpers_test
