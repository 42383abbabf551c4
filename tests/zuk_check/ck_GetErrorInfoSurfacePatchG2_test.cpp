// Reading back SurfacePatchG2 check errors: values bit for bit, directions other
// than 0 read as V, the arrays only on demand, and the refusals of bad attributes.
#include "zuk_check/ck_GetErrorInfoSurfacePatchG2.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/BrepWorld.h"
#include "zuk_check/ck_SetErrorSurfacePatchG2.h"
#include "zuk_element/ax_AttachAttribute.h"
#include "zuk_element/ax_CreateAttribute.h"
#include "zuk_utility/ax_free.h"

namespace ck_GetErrorInfoSurfacePatchG2_test {

using test::BrepWorld;

struct Defect {
  long iDirection;
  double dParameter;
  double dGap;
};

class SurfacePatchG2Error : public ::testing::Test {
 protected:
  /// An attribute of iType held by the body, related to the elements in order,
  /// with one item per defect in the stored form, plus the raw extra items.
  _AX_ATTRIBUTE* NewError(int iType, const std::vector<void*>& vecElements, const std::vector<Defect>& vecDefects,
                          const std::vector<std::string>& vecRaw = {}) {
    _AX_ATTRIBUTE* pzAttr = nullptr;
    EXPECT_EQ(ax_CreateAttribute(++iNextId, iType, w.pzBody, &pzAttr), 0);
    for (void* pElement : vecElements) EXPECT_EQ(ax_AttachAttribute(pElement, pzAttr), 0);
    std::vector<std::string> vecItems;
    for (const Defect& d : vecDefects) {
      char acItem[88] = {};
      std::snprintf(acItem, sizeof(acItem), "%5ld%25.16E%25.16E", d.iDirection, d.dParameter, d.dGap);
      vecItems.emplace_back(acItem);
    }
    vecItems.insert(vecItems.end(), vecRaw.begin(), vecRaw.end());
    std::vector<const char*> vecText;
    for (const std::string& s : vecItems) vecText.push_back(s.c_str());
    if (!vecText.empty()) {
      EXPECT_EQ(ax_addatr(pzAttr, static_cast<int32_t>(vecText.size()), vecText.data()), 0);
    }
    return pzAttr;
  }
  void* TSur() const { return sq.pzTSur.GetHeader(); }

  BrepWorld w;
  BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  int iNextId = 0;
};

TEST_F(SurfacePatchG2Error, ReadsEveryDefectBack) {
  const std::vector<Defect> vecDefects = {{0, 0.1 / 3.0, 1.0e-7}, {5, 0.5, 2.5}, {1, 0.75, 1.0 / 7.0}};
  _AX_ATTRIBUTE* const pzAttr = NewError(kCkSurfacePatchG2, {TSur()}, vecDefects);
  _AX_TSUR* pzTSur = nullptr;
  int nCount = 0;
  int* aiDirection = nullptr;
  double* adParameter = nullptr;
  double* adGap = nullptr;
  ASSERT_EQ(ck_GetErrorInfoSurfacePatchG2(pzAttr, &pzTSur, &nCount, &aiDirection, &adParameter, &adGap), 0);
  EXPECT_EQ(pzTSur, TSur());
  ASSERT_EQ(nCount, 3);
  ASSERT_NE(aiDirection, nullptr);
  ASSERT_NE(adParameter, nullptr);
  ASSERT_NE(adGap, nullptr);
  const int aiExpected[3] = {0, 1, 1};  // any stored value but 0 is V
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(aiDirection[i], aiExpected[i]);
    // Stored as "%25.16E": exactly the same doubles come back.
    EXPECT_EQ(adParameter[i], vecDefects[i].dParameter);
    EXPECT_EQ(adGap[i], vecDefects[i].dGap);
  }
  ax_free(&aiDirection);
  ax_free(&adParameter);
  ax_free(&adGap);
}

TEST_F(SurfacePatchG2Error, WhatTheSetterStoresComesBack) {
  const int aiDirection[2] = {1, 0};
  const double adParameter[2] = {0.1, 2.0 / 3.0};
  const double adValue[2] = {1.5, 1e-3};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorSurfacePatchG2(sq.pzTSur.GetHeader(), 2, aiDirection, adParameter, adValue, &pzAttr), 0);
  _AX_TSUR* pzTSur = nullptr;
  int nCount = 0;
  int* aiDirOut = nullptr;
  double* adParOut = nullptr;
  double* adValOut = nullptr;
  ASSERT_EQ(ck_GetErrorInfoSurfacePatchG2(pzAttr, &pzTSur, &nCount, &aiDirOut, &adParOut, &adValOut), 0);
  EXPECT_EQ(pzTSur, TSur());
  ASSERT_EQ(nCount, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(aiDirOut[i], aiDirection[i]);
    EXPECT_EQ(adParOut[i], adParameter[i]);
    EXPECT_EQ(adValOut[i], adValue[i]);
  }
  ax_free(&aiDirOut);
  ax_free(&adParOut);
  ax_free(&adValOut);
  EXPECT_EQ(ck_SetErrorSurfacePatchG2(nullptr, 0, nullptr, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(ck_SetErrorSurfacePatchG2(sq.pzTSur.GetHeader(), 1, nullptr, nullptr, nullptr, nullptr), 11);
}

TEST_F(SurfacePatchG2Error, ArraysOnlyOnDemand) {
  _AX_ATTRIBUTE* const pzAttr = NewError(kCkSurfacePatchG2, {TSur()}, {{0, 0.5, 0.1}, {1, 0.25, 0.2}});
  _AX_TSUR* pzTSur = nullptr;
  EXPECT_EQ(ck_GetErrorInfoSurfacePatchG2(pzAttr, &pzTSur, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(pzTSur, TSur());

  int nCount = 0;
  double* adParameter = nullptr;
  EXPECT_EQ(ck_GetErrorInfoSurfacePatchG2(pzAttr, &pzTSur, &nCount, nullptr, &adParameter, nullptr), 0);
  EXPECT_EQ(nCount, 2);
  ASSERT_NE(adParameter, nullptr);
  EXPECT_EQ(adParameter[1], 0.25);
  ax_free(&adParameter);
}

TEST_F(SurfacePatchG2Error, Refusals) {
  const BrepWorld::Ptr<kfc::KxmBrepTSurface> pzOtherTSur = w.AddTSur();
  struct Case {
    const char* what;
    _AX_ATTRIBUTE* pzAttr;
    int iStatus;
  };
  const Case cases[] = {
      {"another category", NewError(137, {TSur()}, {{0, 0.5, 0.1}}), 12},
      {"no related element", NewError(kCkSurfacePatchG2, {}, {{0, 0.5, 0.1}}), 22},
      {"two surfaces", NewError(kCkSurfacePatchG2, {TSur(), pzOtherTSur.GetHeader()}, {{0, 0.5, 0.1}}), 22},
      {"related to a face", NewError(kCkSurfacePatchG2, {sq.pzFace.GetHeader()}, {{0, 0.5, 0.1}}), 24},
      {"no defect stored", NewError(kCkSurfacePatchG2, {TSur()}, {}), 32},
      {"an item without its gap", NewError(kCkSurfacePatchG2, {TSur()}, {{0, 0.5, 0.1}}, {"    1      0.5"}), 34},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    _AX_TSUR* pzTSur = nullptr;
    int* aiDirection = nullptr;
    double* adParameter = nullptr;
    double* adGap = nullptr;
    EXPECT_EQ(ck_GetErrorInfoSurfacePatchG2(c.pzAttr, &pzTSur, nullptr, &aiDirection, &adParameter, &adGap),
              c.iStatus);
    EXPECT_EQ(aiDirection, nullptr) << "nothing handed out on failure";
    EXPECT_EQ(adParameter, nullptr);
    EXPECT_EQ(adGap, nullptr);
  }
  EXPECT_EQ(ck_GetErrorInfoSurfacePatchG2(cases[0].pzAttr, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
}

}  // namespace ck_GetErrorInfoSurfacePatchG2_test
