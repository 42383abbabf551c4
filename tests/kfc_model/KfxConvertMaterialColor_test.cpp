// Material colour conversions: each kind into RGBA, RGB, alpha, material strength
// and material RGBA, the split of four groups into a base and strengths, and the
// kinds that have no such meaning.
#include "kfc_model/KfxConvertMaterialColor.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "kfc_utility/KxuLogCapture.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KfxConvertMaterialColor_test {

using kfc::KxmMaterialColorDefinition;

KxmMaterialColorDefinition Color(int32_t iType, const std::vector<double>& vecValues) {
  KxmMaterialColorDefinition zColor{iType, {}};
  for (std::size_t i = 0; i < vecValues.size(); ++i) zColor.adValue[i] = vecValues[i];
  return zColor;
}

void ExpectValues(const double* adActual, const std::vector<double>& vecExpected) {
  for (std::size_t i = 0; i < vecExpected.size(); ++i) EXPECT_DOUBLE_EQ(adActual[i], vecExpected[i]) << "value " << i;
}

const double kDefault3[4] = {0.1, 0.2, 0.3, 0.4};
const double kDefault4[4] = {0.5, 0.6, 0.7, 0.8};

TEST(KfxConvertMaterialColor, EachKindToRgbaRgbAndAlpha) {
  struct Case {
    const char* what;
    KxmMaterialColorDefinition color;
    std::vector<double> rgba;
  };
  const Case cases[] = {
      {"RGB", Color(1, {0.2, 0.4, 0.6}), {0.2, 0.4, 0.6, 1}},
      {"RGBA", Color(3, {0.2, 0.4, 0.6, 0.5}), {0.2, 0.4, 0.6, 0.5}},
      // The base times the mean of the first two strengths, alpha included.
      {"material strength", Color(4, {0.8, 0.4, 0.2, 1, 0.5, 0.25, 9, 9, 3}), {0.3, 0.15, 0.075, 0.375}},
      {"material RGBA", Color(5, {0.8, 0.6, 0.4, 1, 0.4, 0.2, 0, 0.5, 9, 9, 9, 9}), {0.6, 0.4, 0.2, 0.75}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    double adRgba[4], adRgb[3], dAlpha = 0;
    kfc::KfxConvertMaterialColorToRgba(&k.color, adRgba);
    kfc::KfxConvertMaterialColorToRgb(&k.color, adRgb);
    kfc::KfxConvertMaterialColorToAlpha(&k.color, &dAlpha);
    ExpectValues(adRgba, k.rgba);
    ExpectValues(adRgb, {k.rgba[0], k.rgba[1], k.rgba[2]});
    EXPECT_DOUBLE_EQ(dAlpha, k.rgba[3]);
  }
  const KxmMaterialColorDefinition zAlpha = Color(2, {0.25});
  double dAlpha = 0;
  kfc::KfxConvertMaterialColorToAlpha(&zAlpha, &dAlpha);
  EXPECT_DOUBLE_EQ(dAlpha, 0.25);
}

TEST(KfxConvertMaterialColor, ToMaterialStrengthAndBack) {
  struct Case {
    const char* what;
    KxmMaterialColorDefinition color;
    std::vector<double> strength;
  };
  const Case cases[] = {
      {"RGB takes the defaults", Color(1, {0.2, 0.4, 0.6}), {0.2, 0.4, 0.6, 1, 1, 1, 0.7, 0.8, 20}},
      {"strength is copied", Color(4, {1, 2, 3, 4, 5, 6, 7, 8, 9}), {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"G2 half of G1; zero groups are zero strengths",
       Color(5, {0.8, 0.6, 0.4, 1, 0.4, 0.3, 0.2, 0.5, 0, 0, 0, 0, 0, 0, 0, 0, 12}),
       {0.8, 0.6, 0.4, 1, 1, 0.5, 0, 0, 12}},
      {"the larger G2 is the base", Color(5, {0.4, 0.3, 0.2, 0.5, 0.8, 0.6, 0.4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 12}),
       {0.8, 0.6, 0.4, 1, 0.5, 1, 0, 0, 12}},
      {"a larger G3 becomes the base; G4 no scaling keeps its default",
       Color(5, {0.2, 0.1, 0, 0.25, 0.4, 0.2, 0, 0.5, 0.8, 0.4, 0, 1, 0.1, 0.9, 0, 0, 12}),
       {0.8, 0.4, 0, 1, 0.25, 0.5, 1, 0.8, 12}},
      {"G1 and G2 no scalings: their average", Color(5, {0.8, 0, 0, 1, 0, 0.8, 0, 1, 5, 5, 5, 5, 5, 5, 5, 5, 12}),
       {0.4, 0.4, 0, 1, 1, 1, 0.7, 0.8, 12}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    double adStrength[9];
    kfc::KfxConvertMaterialColorToMaterialStrength(&k.color, 0.7, 0.8, 20, adStrength);
    ExpectValues(adStrength, k.strength);
  }

  double adMaterial[17];
  const KxmMaterialColorDefinition zStrength = Color(4, {0.8, 0.4, 0.2, 1, 1, 0.5, 0.25, 0, 7});
  kfc::KfxConvertMaterialColorToMaterialRgba(&zStrength, nullptr, nullptr, 20, adMaterial);
  ExpectValues(adMaterial, {0.8, 0.4, 0.2, 1, 0.4, 0.2, 0.1, 0.5, 0.2, 0.1, 0.05, 0.25, 0, 0, 0, 0, 7});
  const KxmMaterialColorDefinition zRgba = Color(3, {0.2, 0.4, 0.6, 0.5});
  kfc::KfxConvertMaterialColorToMaterialRgba(&zRgba, kDefault3, kDefault4, 20, adMaterial);
  ExpectValues(adMaterial, {0.2, 0.4, 0.6, 0.5, 0.2, 0.4, 0.6, 0.5, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 20});
}

TEST(KfxConvertMaterialColor, KindsWithoutTheMeaningAndNullArgumentsFail) {
  const KxmMaterialColorDefinition zAlpha = Color(2, {0.5});
  const KxmMaterialColorDefinition zUnknown = Color(7, {0.5});
  const KxmMaterialColorDefinition zRgb = Color(1, {0.5, 0.5, 0.5});
  double ad[17];
  kxu_test::LogCapture zCapture;
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* message;
  };
  const Case cases[] = {
      {"alpha to RGBA", [&] { kfc::KfxConvertMaterialColorToRgba(&zAlpha, ad); }, "RGB is not defined."},
      {"alpha to RGB", [&] { kfc::KfxConvertMaterialColorToRgb(&zAlpha, ad); }, "not supported color type"},
      {"alpha to strength", [&] { kfc::KfxConvertMaterialColorToMaterialStrength(&zAlpha, 0, 0, 0, ad); },
       "not supported color type"},
      {"alpha to material RGBA",
       [&] { kfc::KfxConvertMaterialColorToMaterialRgba(&zAlpha, kDefault3, kDefault4, 0, ad); },
       "not supported color type"},
      {"kind 7 to RGB", [&] { kfc::KfxConvertMaterialColorToRgb(&zUnknown, ad); }, "Invalid type of color"},
      {"kind 7 to alpha", [&] { kfc::KfxConvertMaterialColorToAlpha(&zUnknown, ad); }, "Invalid type of color"},
      {"kind 7 to strength", [&] { kfc::KfxConvertMaterialColorToMaterialStrength(&zUnknown, 0, 0, 0, ad); },
       "Invalid type of color"},
      {"null output", [&] { kfc::KfxConvertMaterialColorToRgba(&zRgb, nullptr); }, "NULL input"},
      {"null definition", [&] { kfc::KfxConvertMaterialColorToAlpha(nullptr, ad); }, "NULL input"},
      {"RGB without default groups",
       [&] { kfc::KfxConvertMaterialColorToMaterialRgba(&zRgb, kDefault3, nullptr, 0, ad); }, "NULL input"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(kxu_test::RaisedCondition(k.call), k.message);
  }
}

}  // namespace KfxConvertMaterialColor_test
