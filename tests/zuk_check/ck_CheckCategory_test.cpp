// Lookups of the category vocabulary: codes, default thresholds, severities and
// descriptions as the check-parameter file and the PDQ log use them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "zuk_check/CheckTestSupport.h"
#include "zuk_check/ax_LogWritePDQOption.h"
#include "zuk_check/ck_ControlEnvironment.h"
#include "zuk_check/ck_GetCategoryID.h"
#include "zuk_check/ck_GetDefaultThresholdInfo.h"

namespace ck_CheckCategory_test {

using ::testing::StartsWith;

TEST(ck_GetCategoryID, CodesOfTheStandardParameterFileList) {
  // The 79 categories the front end writes, with the code each must give.
  const struct {
    int iId;
    const char* acCode;
  } kCases[] = {
      {130, "G-CU-LG"},   {114, "G-CU-NT_1"}, {202, "G-CU-NT_2"}, {131, "G-CU-NS"},
      {164, "G-CU-IK"},   {132, "G-CU-IS_1"}, {203, "G-CU-IS_2"}, {149, "G-CU-EM"},
      {133, "G-CU-HD"},   {186, "G-CU-ID"},   {120, "G-CU-FG_1"}, {189, "G-CU-FG_2"},
      {135, "G-CU-WV"},   {136, "G-CU-CR"},   {137, "G-SU-LG"},   {115, "G-SU-NT"},
      {138, "G-SU-NS"},   {165, "G-SU-TI_1"}, {166, "G-SU-TI_2"}, {139, "G-SU-NA_1"},
      {119, "G-SU-NA_2"}, {160, "G-SU-RN"},   {167, "G-SU-DC_1"}, {168, "G-SU-DC_2"},
      {116, "G-SU-DP"},   {169, "G-SU-IK"},   {113, "G-SU-IS"},   {150, "G-SU-EM"},
      {140, "G-SU-HD"},   {187, "G-SU-ID"},   {121, "G-SU-FG"},   {161, "G-SU-UN"},
      {143, "G-SU-FO"},   {144, "G-SU-WV"},   {145, "G-SU-CR"},   {173, "G-SU-MU"},
      {100, "G-ED-TI_1"}, {118, "G-ED-TI_2"}, {188, "G-ED-TI_3"}, {201, "G-ED-TI_4"},
      {148, "G-ED-FG"},   {184, "G-ED-AN"},   {154, "G-ED-CL"},   {170, "G-ED-IO"},
      {109, "G-LO-LG_1"}, {192, "G-LO-LG_2"}, {111, "G-LO-IS_1"}, {193, "G-LO-IS_2"},
      {128, "G-LO-SA"},   {104, "G-LO-IT"},   {105, "G-FA-EG"},   {110, "G-FA-VG"},
      {171, "G-FA-TI"},   {101, "G-FA-NA_1"}, {191, "G-FA-NA_2"}, {112, "G-FA-IS"},
      {172, "G-FA-EM_1"}, {180, "G-FA-EM_2"}, {185, "G-FA-AN"},   {155, "G-FA-CL"},
      {156, "G-FA-IT"},   {106, "G-SH-LG_1"}, {190, "G-SH-LG_2"}, {152, "G-SH-NT"},
      {153, "G-SH-NS"},   {174, "G-SH-IS"},   {129, "G-SH-SA"},   {151, "G-SH-IT"},
      {102, "G-SH-FR_1"}, {206, "G-SH-FR_2"}, {194, "G-SH-FR_3"}, {103, "G-SH-NM"},
      {175, "G-SH-OU"},   {176, "G-SO-TI"},   {177, "G-SO-IS_1"}, {183, "G-SO-IS_2"},
      {178, "G-SO-EM"},   {158, "G-SO-MU"},   {159, "G-SO-VO"},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.iId);
    char acCode[kCkCategoryCodeSize];
    std::memset(acCode, 'x', sizeof acCode);
    ASSERT_EQ(ck_GetCategoryID(k.iId, acCode), 0);
    EXPECT_STREQ(acCode, k.acCode);
  }
}

TEST(ck_GetCategoryID, EmptyCodesAndRefusals) {
  test::ScopedReports reports;
  for (int iId : {108, 124, 125, 195, 220}) {
    SCOPED_TRACE(iId);
    char acCode[kCkCategoryCodeSize] = "junk";
    ASSERT_EQ(ck_GetCategoryID(iId, acCode), 0);
    EXPECT_STREQ(acCode, "");
  }
  char acCode[kCkCategoryCodeSize] = "keep";
  EXPECT_EQ(ck_GetCategoryID(99, acCode), 1);
  EXPECT_THAT(reports.Last(), StartsWith("ck_GetCategoryID 1 ID is out of range,"));
  EXPECT_EQ(ck_GetCategoryID(221, acCode), 1);
  EXPECT_STREQ(acCode, "keep");
  EXPECT_EQ(ck_GetCategoryID(221, nullptr), 1) << "the range is tested first";
  EXPECT_EQ(ck_GetCategoryID(100, nullptr), 2);
  EXPECT_THAT(reports.Last(), StartsWith("ck_GetCategoryID 2 NULL pointer,"));
}

// Runs ck_GetDefaultThresholdInfo on outputs prefilled with sentinels.
struct ThresholdAnswer {
  int iStatus = -1;
  int iNum = -7;
  int aiKind[2] = {-7, -7};
  CkThresholdSlot azValue[2] = {};
  int aiQuantity[2] = {-7, -7};
};

ThresholdAnswer GetThresholds(int iId) {
  ThresholdAnswer z;
  z.azValue[0].aiValue[0] = z.azValue[0].aiValue[1] = -7;
  z.azValue[1].aiValue[0] = z.azValue[1].aiValue[1] = -7;
  z.iStatus = ck_GetDefaultThresholdInfo(iId, &z.iNum, z.aiKind, z.azValue, z.aiQuantity);
  return z;
}

TEST(ck_GetDefaultThresholdInfo, KindsValuesAndQuantities) {
  {
    SCOPED_TRACE("100: larger of tolerances 0 and 5, a length");
    const ThresholdAnswer z = GetThresholds(100);
    ASSERT_EQ(z.iStatus, 0);
    EXPECT_EQ(z.iNum, 1);
    EXPECT_EQ(z.aiKind[0], kCkThresholdMaxTol);
    EXPECT_EQ(z.azValue[0].aiValue[0], 0);
    EXPECT_EQ(z.azValue[0].aiValue[1], 5);
    EXPECT_EQ(z.aiQuantity[0], kCkQuantityLength);
    EXPECT_EQ(z.aiKind[1], -7) << "elements beyond the count stay";
    EXPECT_EQ(z.aiQuantity[1], 0) << "quantity codes are cleared";
  }
  {
    SCOPED_TRACE("129: tolerance 3 raised to 10 for target 191, fills both slots");
    const ThresholdAnswer z = GetThresholds(129);
    ASSERT_EQ(z.iStatus, 0);
    EXPECT_EQ(z.iNum, 1);
    EXPECT_EQ(z.aiKind[0], kCkThresholdTolRaised);
    EXPECT_EQ(z.azValue[0].aiValue[0], 3);
    EXPECT_EQ(z.azValue[1].dValue, 10.0);
    EXPECT_EQ(z.aiQuantity[0], kCkQuantityAngle);
  }
  {
    SCOPED_TRACE("194: two thresholds of different kinds");
    const ThresholdAnswer z = GetThresholds(194);
    ASSERT_EQ(z.iStatus, 0);
    EXPECT_EQ(z.iNum, 2);
    EXPECT_EQ(z.aiKind[0], kCkThresholdMaxTol);
    EXPECT_EQ(z.azValue[0].aiValue[1], 5);
    EXPECT_EQ(z.aiKind[1], kCkThresholdReal);
    EXPECT_EQ(z.azValue[1].dValue, 30.0);
    EXPECT_EQ(z.aiQuantity[1], kCkQuantityAngleOrDegree);
  }
  {
    SCOPED_TRACE("121: an integer count");
    const ThresholdAnswer z = GetThresholds(121);
    EXPECT_EQ(z.aiKind[0], kCkThresholdInt);
    EXPECT_EQ(z.azValue[0].aiValue[0], 2500);
    EXPECT_EQ(z.aiQuantity[0], kCkQuantityCount);
  }
  {
    SCOPED_TRACE("167: two small reals");
    const ThresholdAnswer z = GetThresholds(167);
    EXPECT_EQ(z.iNum, 2);
    EXPECT_EQ(z.azValue[0].dValue, 1e-05);
    EXPECT_EQ(z.azValue[1].dValue, 0.01);
  }
}

TEST(ck_GetDefaultThresholdInfo, CategoriesWithoutDefaults) {
  // 207 to 213 and 216 to 219 have thresholds in the control table, none here.
  for (int iId : {102, 124, 125, 207, 210, 213, 216, 219}) {
    SCOPED_TRACE(iId);
    const ThresholdAnswer z = GetThresholds(iId);
    ASSERT_EQ(z.iStatus, 0);
    EXPECT_EQ(z.iNum, 0);
    EXPECT_EQ(z.aiKind[0], -7);
    EXPECT_EQ(z.aiQuantity[0], 0);
    EXPECT_EQ(z.aiQuantity[1], 0);
  }
}

TEST(ck_GetDefaultThresholdInfo, Refusals) {
  test::ScopedReports reports;
  int iNum = -7;
  int aiKind[2] = {-7, -7};
  CkThresholdSlot azValue[2] = {};
  int aiQuantity[2] = {-7, -7};
  EXPECT_EQ(ck_GetDefaultThresholdInfo(999, &iNum, aiKind, azValue, nullptr), 1)
      << "null outputs are tested before the range";
  EXPECT_THAT(reports.Last(), StartsWith("ck_GetDefaultThresholdInfo 1 NULL pointer,"));
  EXPECT_EQ(iNum, -7);
  EXPECT_EQ(ck_GetDefaultThresholdInfo(100, &iNum, nullptr, azValue, aiQuantity), 1);
  EXPECT_EQ(iNum, -7);

  EXPECT_EQ(ck_GetDefaultThresholdInfo(221, &iNum, aiKind, azValue, aiQuantity), 2);
  EXPECT_THAT(reports.Last(), StartsWith("ck_GetDefaultThresholdInfo 2 ID is out of range,"));
  EXPECT_EQ(iNum, 0);
  EXPECT_EQ(aiQuantity[0], 0);
  EXPECT_EQ(aiQuantity[1], 0);
  EXPECT_EQ(aiKind[0], -7);
}

TEST(ck_GetCategorySeverity, SeveritiesOfAllIds) {
  const std::set<int> kGravest = {100, 101, 104, 109, 188, 191, 192, 208};
  const std::set<int> kMiddle = {102, 103, 105, 106, 107, 110, 111, 112, 113, 114, 115,
                                 116, 118, 119, 132, 139, 146, 151, 152, 154, 155, 156,
                                 172, 180, 190, 193, 201, 202, 203, 206, 207, 209, 210,
                                 211, 212, 220};
  for (int iId = AX_CHECK_CURVE_SHORT; iId < AX_CHECK_ID_END_DUMMY; ++iId) {
    SCOPED_TRACE(iId);
    int iSeverity = 0;
    ASSERT_EQ(ck_GetCategorySeverity(iId, &iSeverity), 0);
    EXPECT_EQ(iSeverity, kGravest.count(iId) ? 3 : kMiddle.count(iId) ? 2 : 1);
  }
  test::ScopedReports reports;
  int iSeverity = -7;
  EXPECT_EQ(ck_GetCategorySeverity(99, nullptr), 1);
  EXPECT_THAT(reports.Last(), StartsWith("ck_GetCategorySeverity 1 ID is out of range,"));
  EXPECT_EQ(ck_GetCategorySeverity(220, nullptr), 2);
  EXPECT_EQ(ck_GetCategorySeverity(221, &iSeverity), 1);
  EXPECT_EQ(iSeverity, -7);
}

TEST(st_GetErrorDescription, CopiesCutsAndAlwaysTerminates) {
  const struct {
    const char* acWhat;
    int iId;
    int iLength;
    const char* acExpected;
  } kCases[] = {
      {"whole", 100, 64, "Tiny Curve or Segment (Curve)"},
      {"longest fits 39 bytes", 160, 39, "Relatively Narrow Neighbouring Patches"},
      {"one byte short", 160, 38, "Relatively Narrow Neighbouring Patche"},
      {"length 1", 100, 1, ""},
      {"shared text 151", 151, 64, "Inconsistent Face in Shell"},
      {"shared text 156", 156, 64, "Inconsistent Face in Shell"},
      {"code but no description", 201, 64, ""},
      {"no check", 124, 64, ""},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.acWhat);
    char acText[64];
    std::memset(acText, 'x', sizeof acText);
    ASSERT_EQ(st_GetErrorDescription(k.iId, k.iLength, acText), 0);
    EXPECT_STREQ(acText, k.acExpected);
  }
}

TEST(st_GetErrorDescription, RefusalsAreCaughtExceptions) {
  test::ScopedReports reports;
  char acText[8] = "keep";
  EXPECT_EQ(st_GetErrorDescription(221, 8, acText), 99);
  EXPECT_STREQ(acText, "keep");
  // The raised condition is logged first, then the boundary logs its catch.
  ASSERT_GE(reports.Count(), 1);
  EXPECT_THAT(reports.Last(), StartsWith("st_GetErrorDescription "));
  EXPECT_EQ(st_GetErrorDescription(99, 8, acText), 99);
  EXPECT_EQ(st_GetErrorDescription(100, 0, acText), 99) << "no byte for the terminator";
  EXPECT_EQ(st_GetErrorDescription(100, 8, nullptr), 99);
}

}  // namespace ck_CheckCategory_test
