// An element's colour property read as RGB and opacity: which outputs each kind
// fills, absent properties, values of another type and null arguments.
#include "kfc_model/KfxElementColorProperty.h"

#include <gtest/gtest.h>

#include <array>

#include "kfc_model/KxmMaterialColor.h"
#include "kfc_model/KxmTestElements.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuLogCapture.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KfxElementColorProperty_test {

using kfc::KxmSmartPtr;
using kxm_test::TestElement;

TEST(KfxGetElementMaterialColorRgbaProperty, FillsTheOutputsTheColourKindHas) {
  const kxm_test::SessionFixture s;
  const KxmSmartPtr<TestElement> p(s.Make<TestElement>());
  constexpr double kUntouched = 42;
  struct Case {
    const char* what;
    kfc::KxmMaterialColorDefinition color;
    bool rgbSet;
    std::array<double, 3> rgb;
    bool opacitySet;
    double opacity;
  };
  const Case cases[] = {
      {"RGB: no opacity", {1, {0.2, 0.4, 0.6}}, true, {0.2, 0.4, 0.6}, false, kUntouched},
      {"alpha: opacity only", {2, {0.25}}, false, {kUntouched, kUntouched, kUntouched}, true, 0.25},
      {"RGBA", {3, {0.2, 0.4, 0.6, 0.5}}, true, {0.2, 0.4, 0.6}, true, 0.5},
      {"material strength", {4, {0.8, 0.4, 0.2, 1, 0.5, 0.25, 0, 0, 1}}, true, {0.3, 0.15, 0.075}, true, 0.375},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const kfc::KxmMaterialColor zColor(k.color);
    p->SetMaterialColorProperty("$Color", &zColor);
    std::array<double, 3> adRgb = {kUntouched, kUntouched, kUntouched};
    double dOpacity = kUntouched;
    bool bRgbSet = !k.rgbSet, bOpacitySet = !k.opacitySet;
    EXPECT_TRUE(kfc::KfxGetElementMaterialColorRgbaProperty(p, "$Color", adRgb.data(), &bRgbSet, &dOpacity,
                                                            &bOpacitySet));
    EXPECT_EQ(bRgbSet, k.rgbSet);
    EXPECT_EQ(bOpacitySet, k.opacitySet);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(adRgb[i], k.rgb[i]);
    EXPECT_DOUBLE_EQ(dOpacity, k.opacity);
    // By code, with every output left out.
    EXPECT_TRUE(kfc::KfxGetElementMaterialColorRgbaProperty(p, p->GetMeaningCode("$Color"), nullptr, nullptr,
                                                            nullptr, nullptr));
    p->RemoveProperty("$Color");
  }
}

TEST(KfxGetElementMaterialColorRgbaProperty, AbsentWrongTypeAndNullElement) {
  const kxm_test::SessionFixture s;
  const KxmSmartPtr<TestElement> p(s.Make<TestElement>());
  p->SetIntegerProperty("$Number", 3);
  bool bRgbSet = true;
  EXPECT_FALSE(kfc::KfxGetElementMaterialColorRgbaProperty(p, "$NoSuchColor", nullptr, &bRgbSet, nullptr, nullptr));
  EXPECT_TRUE(bRgbSet);  // untouched
  kxu_test::LogCapture zCapture;
  EXPECT_EQ(kxu_test::RaisedCondition([&] {
              kfc::KfxGetElementMaterialColorRgbaProperty(p, "$Number", nullptr, nullptr, nullptr, nullptr);
            }),
            "GetPropertyMajorType() == KXM_PROPTYPE_COLOR");
  EXPECT_EQ(kxu_test::RaisedCondition([] {
              kfc::KfxGetElementMaterialColorRgbaProperty(KxmSmartPtr<kfc::KxmElement>(), 1, nullptr, nullptr,
                                                          nullptr, nullptr);
            }),
            "NULL pointer");
}

}  // namespace KfxElementColorProperty_test
