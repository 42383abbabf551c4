// Intersection-point, curve and intersection-curve tables of face division:
// growth keeps what was stored, lookups past the data fail, sorting by para1.
#include "zuk_topology/df_InitIntPt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_topology/df_InitCurveTable.h"
#include "zuk_topology/df_InitIntCurveData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace df_InitIntPt_test {

TEST(df_InitIntPt, The101stCrossingDoublesAllFourArraysAndKeepsTheFirst100) {
  DF_INT_PT zPt{};
  ASSERT_EQ(df_InitIntPt(&zPt), 0);
  EXPECT_EQ(zPt.numpnt, 0);
  EXPECT_EQ(zPt.capacity, 100);
  for (int32_t k = 0; k < 101; ++k) ASSERT_EQ(df_AddValueToIntPt(&zPt, 0.5 * k, k % 3, k, -1.0 * k), 0);
  EXPECT_EQ(zPt.numpnt, 101);
  EXPECT_EQ(zPt.capacity, 200);
  for (int32_t k = 0; k < 101; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(zPt.para1[k], 0.5 * k);
    EXPECT_EQ(zPt.ints_loop[k], k % 3);
    EXPECT_EQ(zPt.ints_pos[k], k);
    EXPECT_EQ(zPt.para2[k], -1.0 * k);
  }
  df_FreeIntPt(&zPt);
  EXPECT_EQ(zPt.para1, nullptr);
  EXPECT_EQ(zPt.para2, nullptr);
  // A freed table keeps its counts but refuses entries instead of writing
  // through its released arrays.
  EXPECT_EQ(df_AddValueToIntPt(&zPt, 1.0, 0, 0, 1.0), 1);
  df_FreeIntPt(nullptr);
}

TEST(df_SortIntPnt, ExchangeSortByPara1MovesAllFourArraysTogether) {
  // Entries a, b, c with para1 2, 2, 1: c is swapped with a at once, then b
  // is not smaller than a, so c, b, a.
  DF_INT_PT zPt{};
  ASSERT_EQ(df_InitIntPt(&zPt), 0);
  const double adPara1[3] = {2.0, 2.0, 1.0};
  for (int32_t k = 0; k < 3; ++k) ASSERT_EQ(df_AddValueToIntPt(&zPt, adPara1[k], 10 + k, 20 + k, 30.0 + k), 0);
  EXPECT_EQ(df_SortIntPnt(&zPt), 0);
  const int32_t aiExpected[3] = {2, 1, 0};  // c, b, a
  for (int32_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const int32_t e = aiExpected[k];
    EXPECT_EQ(zPt.para1[k], adPara1[e]);
    EXPECT_EQ(zPt.ints_loop[k], 10 + e);
    EXPECT_EQ(zPt.ints_pos[k], 20 + e);
    EXPECT_EQ(zPt.para2[k], 30.0 + e);
  }
  df_FreeIntPt(&zPt);
}

TEST(df_SetCurveToCurveTable, Slot150GrowsOnceTo200AndFreeReleasesTheCurves) {
  DF_CURVE_TABLE zTable{};
  ASSERT_EQ(df_InitCurveTable(&zTable), 0);
  EXPECT_EQ(zTable.capacity, 100);
  ASSERT_EQ(df_SetCurveToCurveTable(&zTable, 3, test::BrepWorld::Line({0, 0, 0}, {1, 0, 0})), 0);
  EXPECT_EQ(zTable.count, 4);
  NW_CURVE* const pzLast = test::BrepWorld::Line({0, 0, 0}, {0, 1, 0});
  ASSERT_EQ(df_SetCurveToCurveTable(&zTable, 150, pzLast), 0);
  EXPECT_EQ(zTable.capacity, 200);
  EXPECT_EQ(zTable.count, 151);
  EXPECT_EQ(zTable.curves[150], pzLast);
  EXPECT_NE(zTable.curves[3], nullptr);
  for (int32_t i = 151; i < 200; ++i) ASSERT_EQ(zTable.curves[i], nullptr);
  // A lower slot does not lower the count.
  ASSERT_EQ(df_SetCurveToCurveTable(&zTable, 0, nullptr), 0);
  EXPECT_EQ(zTable.count, 151);
  EXPECT_EQ(df_SetCurveToCurveTable(&zTable, -1, nullptr), 11);
  erClear();
  df_FreeCurveTable(&zTable);  // the sanitizer build sees a leaked curve
  EXPECT_EQ(zTable.count, 0);
  EXPECT_EQ(zTable.capacity, 0);
  EXPECT_EQ(zTable.curves, nullptr);
  df_FreeCurveTable(nullptr);
}

TEST(df_IntCurveData, GrowthKeepsEntriesAndReadsStopAtTheCount) {
  DF_INT_CURVE_DATA zData{};
  ASSERT_EQ(df_InitIntCurveData(&zData), 0);
  EXPECT_EQ(zData.capacity, 10);
  for (int32_t k = 0; k < 12; ++k) {
    const double adPoint[3] = {1.0 * k, 2.0 * k, 3.0 * k};
    ASSERT_EQ(df_AddIntParamAndPointToIntCurveData(&zData, k, 0.1 * k, adPoint), 0);
  }
  EXPECT_EQ(zData.count, 12);
  EXPECT_EQ(zData.capacity, 20);
  // Without a point only the parameter changes.
  ASSERT_EQ(df_AddIntParamAndPointToIntCurveData(&zData, 4, 9.0, nullptr), 0);

  double dParam = -1.0;
  double adPoint[3] = {};
  ASSERT_EQ(df_GetIntParamAndPointFromIntCurveData(zData, 4, &dParam, adPoint), 0);
  EXPECT_EQ(dParam, 9.0);
  EXPECT_EQ(adPoint[2], 12.0);
  ASSERT_EQ(df_GetIntParamAndPointFromIntCurveData(zData, 11, &dParam, nullptr), 0);
  EXPECT_DOUBLE_EQ(dParam, 1.1);

  test::ScopedErrorRecord zErrors;
  erSetLogMode(1);
  EXPECT_EQ(df_GetIntParamAndPointFromIntCurveData(zData, 12, &dParam, adPoint), 11);
  // The error stack keeps the first 34 characters of a name.
  EXPECT_TRUE(test::HasLine(test::PopAllMessages(),
                            "df_GetIntParamAndPointFromIntCurve|11|index(12) is over sum of registered data(12)."));
  EXPECT_EQ(df_GetIntParamAndPointFromIntCurveData(zData, -1, &dParam, nullptr), 11);
  erSetLogMode(0);
  erClear();
  // Nothing asked for: no lookup at all.
  EXPECT_EQ(df_GetIntParamAndPointFromIntCurveData(zData, 500, nullptr, nullptr), 0);

  df_FreeIntCurveData(&zData);
  EXPECT_EQ(zData.count, 0);
  EXPECT_EQ(zData.params, nullptr);
  EXPECT_EQ(zData.points, nullptr);
}

}  // namespace df_InitIntPt_test
