// The check control table: filling, switches, typed thresholds and their
// refusals, the function getters, the format file name and the overrides.
#include "zuk_check/ck_ControlEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_check/CheckTestSupport.h"
#include "zuk_check/ch_CheckOptionFlags.h"
#include "zuk_env/ax_AllocateElement.h"

namespace ck_ControlEnvironment_test {

using ::testing::StartsWith;

// A global model for the length of a test, with tolerance i set to (i + 1) / 100
// (so t1 < t7 and t3 < 10) and target system 110; the previous global model is
// put back afterwards.
class ScopedModel {
 public:
  ScopedModel() : m_pzSaved(ax_GetModel()) {
    EXPECT_EQ(ax_AllocateModel(&m_pzModel), 0);
    ax_SetModel(m_pzModel);
    for (int i = 0; i < 16; ++i) SetTol(i, (i + 1) / 100.0);
    EXPECT_EQ(ax_SetModelDstCadId(m_pzModel, 110), 0);
  }
  ~ScopedModel() {
    ax_SetModel(m_pzSaved);
    ax_FreeModel(&m_pzModel);
  }
  ScopedModel(const ScopedModel&) = delete;
  ScopedModel& operator=(const ScopedModel&) = delete;

  void SetTol(int i, double d) { EXPECT_EQ(ax_SetModelToleranceRaw(m_pzModel, i, d), 0); }
  _AX_MODEL* Get() { return m_pzModel; }

 private:
  _AX_MODEL* m_pzSaved;
  _AX_MODEL* m_pzModel = nullptr;
};

// Every test starts from a table filled afresh from a model.
struct ControlTable : ::testing::Test {
  void SetUp() override { ck_InitControlData2(1); }
  ScopedModel model;
};

double DoubleValue(int iId) {
  double d = -1.0;
  EXPECT_EQ(ck_GetThresholdDouble(iId, &d), 0);
  return d;
}

TEST_F(ControlTable, DefaultsFollowTheModelTolerances) {
  EXPECT_DOUBLE_EQ(DoubleValue(100), 0.06) << "max(t0, t5)";
  EXPECT_DOUBLE_EQ(DoubleValue(107), 0.01) << "t0";
  EXPECT_DOUBLE_EQ(DoubleValue(116), 0.04) << "t3";
  EXPECT_DOUBLE_EQ(DoubleValue(129), 0.04) << "t3 for any target but 191";
  double ad[4] = {};
  ASSERT_EQ(ck_GetThresholdDoubleArray(114, ad), 0);
  EXPECT_DOUBLE_EQ(ad[0], 0.01);
  EXPECT_DOUBLE_EQ(ad[1], 0.04);
  ASSERT_EQ(ck_GetThresholdDoubleArray(146, ad), 0);
  EXPECT_DOUBLE_EQ(ad[2], 10.0) << "max(2 t3, 10)";
  ASSERT_EQ(ck_GetThresholdDoubleArray(167, ad), 0);
  EXPECT_DOUBLE_EQ(ad[0], 0.01 * 0.001);
  ASSERT_EQ(ck_GetThresholdDoubleArray(138, ad), 0);
  EXPECT_DOUBLE_EQ(ad[3], 2.1);
  ASSERT_EQ(ck_GetThresholdDoubleArray(194, ad), 0);
  EXPECT_DOUBLE_EQ(ad[0], 0.06);
  EXPECT_DOUBLE_EQ(ad[1], 30.0);
}

TEST_F(ControlTable, RaisedToleranceFiveAndSixCountAsToleranceZero) {
  model.SetTol(0, 0.5);
  ASSERT_EQ(ck_SetDefaultThreshold(), 0);
  EXPECT_DOUBLE_EQ(DoubleValue(101), 0.5) << "max(t0, t6) with t0 largest";
}

TEST_F(ControlTable, SegmentToleranceChoosesBetweenSevenAndTwo) {
  for (int iId : {118, 119, 201}) EXPECT_DOUBLE_EQ(DoubleValue(iId), 0.08) << iId;
  model.SetTol(1, 0.5);
  ASSERT_EQ(ck_SetDefaultThreshold(), 0);
  for (int iId : {118, 119, 201}) EXPECT_DOUBLE_EQ(DoubleValue(iId), 0.03) << iId;
}

TEST_F(ControlTable, FaceAngleForTargetSystem191) {
  ASSERT_EQ(ax_SetModelDstCadId(model.Get(), 191), 0);
  model.SetTol(3, 3.0);
  ASSERT_EQ(ck_SetDefaultThreshold(), 0);
  EXPECT_DOUBLE_EQ(DoubleValue(129), 10.0);
  EXPECT_DOUBLE_EQ(DoubleValue(128), 3.0) << "only category 129 is raised";
  model.SetTol(3, 12.0);
  ASSERT_EQ(ck_SetDefaultThreshold(), 0);
  EXPECT_DOUBLE_EQ(DoubleValue(129), 12.0);
}

TEST_F(ControlTable, SetDefaultThresholdKeepsSwitchesAndFailsWithoutAModel) {
  ASSERT_EQ(ck_SetCheckSwitch(100, 1), 0);
  ASSERT_EQ(ck_SetThresholdDouble(100, 123.0), 0);
  ASSERT_EQ(ck_SetDefaultThreshold(), 0);
  int iSwitch = 0;
  ck_GetCheckSwitch(100, &iSwitch);
  EXPECT_EQ(iSwitch, 1);
  EXPECT_DOUBLE_EQ(DoubleValue(100), 0.06);

  ASSERT_EQ(ck_SetThresholdDouble(100, 123.0), 0);
  test::ScopedReports reports;
  ax_SetModel(nullptr);
  EXPECT_EQ(ck_SetDefaultThreshold(), 11);
  EXPECT_THAT(reports.Last(), StartsWith("ck_SetDefaultThreshold 11 ax_GetModelTolerance,"));
  ax_SetModel(model.Get());
  EXPECT_DOUBLE_EQ(DoubleValue(100), 123.0) << "nothing is written on failure";
}

TEST_F(ControlTable, FillSwitchesEverythingOff) {
  for (int iId = AX_CHECK_CURVE_SHORT; iId < AX_CHECK_ID_END_DUMMY; ++iId) {
    SCOPED_TRACE(iId);
    int iCheck = -1;
    int iSkip = -1;
    ASSERT_EQ(ck_GetCheckSwitch(iId, &iCheck), 0);
    ASSERT_EQ(ck_GetCheckSkipSwitch(iId, &iSkip), 0);
    EXPECT_EQ(iCheck, 0);
    EXPECT_EQ(iSkip, 0);
  }
  EXPECT_EQ(ck_GetControlData()[114 - 100].iThresholdType, CK_THRESHOLD_DOUBLE_ARRAY);
  EXPECT_EQ(ck_GetControlData()[114 - 100].nThreshold, 2);
}

TEST_F(ControlTable, SecondPlainFillKeepsSwitchesForcedFillClearsThem) {
  ASSERT_EQ(ck_SetCheckSwitch(130, 1), 0);
  ASSERT_EQ(ck_SetCheckSkipSwitch(131, 5), 0) << "any value is stored";
  ASSERT_EQ(ck_SetThresholdLong(120, 7), 0);
  EXPECT_EQ(ck_InitControlData(), 0);
  int iValue = 0;
  ck_GetCheckSwitch(130, &iValue);
  EXPECT_EQ(iValue, 1);
  ck_GetCheckSkipSwitch(131, &iValue);
  EXPECT_EQ(iValue, 5);
  ck_GetThresholdLong(120, &iValue);
  EXPECT_EQ(iValue, 7);

  EXPECT_EQ(ck_InitControlData2(1), 0);
  ck_GetCheckSwitch(130, &iValue);
  EXPECT_EQ(iValue, 0);
  ck_GetThresholdLong(120, &iValue);
  EXPECT_EQ(iValue, 100) << "constants come back with the fill";
}

TEST_F(ControlTable, TypesAndCounts) {
  const struct {
    int iId;
    int iType;
    int iNum;
  } kCases[] = {
      {102, CK_THRESHOLD_NONE, 0},          {124, CK_THRESHOLD_NONE, 0},
      {100, CK_THRESHOLD_DOUBLE, 1},        {120, CK_THRESHOLD_LONG, 1},
      {131, CK_THRESHOLD_DOUBLE_ARRAY, 3},  {138, CK_THRESHOLD_DOUBLE_ARRAY, 4},
      {207, CK_THRESHOLD_DOUBLE_ARRAY, 2},  {213, CK_THRESHOLD_LONG, 1},
      {220, CK_THRESHOLD_DOUBLE, 1},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.iId);
    int iType = -1;
    int iNum = -1;
    ASSERT_EQ(ck_GetThresholdType(k.iId, &iType), 0);
    ASSERT_EQ(ck_GetThresholdNum(k.iId, &iNum), 0);
    EXPECT_EQ(iType, k.iType);
    EXPECT_EQ(iNum, k.iNum);
  }
}

TEST_F(ControlTable, ConstantDefaults) {
  int iValue = 0;
  double dValue = 0.0;
  ASSERT_EQ(ck_GetThresholdLong(148, &iValue), 0);
  EXPECT_EQ(iValue, 1000) << "the checks' own value, not the parameter file's 400";
  ASSERT_EQ(ck_GetThresholdDouble(134, &dValue), 0);
  EXPECT_EQ(dValue, 1e10);
  ASSERT_EQ(ck_GetThresholdDouble(219, &dValue), 0);
  EXPECT_EQ(dValue, 0.001);
  double adValue[4] = {};
  ASSERT_EQ(ck_GetThresholdDoubleArray(169, adValue), 0);
  EXPECT_EQ(adValue[0], 1e-06);
  EXPECT_EQ(adValue[1], 1e-06);
}

TEST_F(ControlTable, ValuesOnlyOfTheRecordsOwnType) {
  test::ScopedReports reports;
  EXPECT_EQ(ck_SetThresholdDouble(120, 5.0), 2);
  EXPECT_THAT(reports.Last(), StartsWith("ck_SetThresholdDouble 2 Threshold type is not double,"));
  int iValue = 0;
  ck_GetThresholdLong(120, &iValue);
  EXPECT_EQ(iValue, 100);
  EXPECT_EQ(ck_SetThresholdLong(100, 3), 2);

  double dValue = -7.0;
  EXPECT_EQ(ck_GetThresholdDouble(120, &dValue), 3);
  EXPECT_EQ(dValue, -7.0);
  EXPECT_EQ(ck_GetThresholdLong(100, &iValue), 3);
  EXPECT_THAT(reports.Last(), StartsWith("ck_GetThresholdLong 3 Threshold type is not long,"));

  const double adIn[4] = {1, 2, 3, 4};
  EXPECT_EQ(ck_SetThresholdDoubleArray(100, adIn), 3);
  EXPECT_EQ(ck_SetThresholdDoubleArray(131, nullptr), 2) << "null before type";
  EXPECT_EQ(ck_SetThresholdLongArray(131, reinterpret_cast<const int*>(adIn)), 3);
  EXPECT_THAT(reports.Last(), StartsWith("ck_SetThresholdLongArray 3 Threshold type is not long,"));
}

TEST_F(ControlTable, ArrayValuesMoveCountElements) {
  const double adIn[4] = {0.5, 1.5, 2.5, 99.0};
  ASSERT_EQ(ck_SetThresholdDoubleArray(131, adIn), 0);
  double adOut[4] = {-1, -1, -1, -1};
  ASSERT_EQ(ck_GetThresholdDoubleArray(131, adOut), 0);
  EXPECT_EQ(adOut[0], 0.5);
  EXPECT_EQ(adOut[2], 2.5);
  EXPECT_EQ(adOut[3], -1) << "only the record's three elements are copied";
  EXPECT_EQ(ck_GetControlData()[131 - 100].uThreshold.adDouble[3], 0.0);
  int iType = 0;
  ck_GetThresholdType(131, &iType);
  EXPECT_EQ(iType, CK_THRESHOLD_DOUBLE_ARRAY) << "setters never change the type";
}

TEST_F(ControlTable, RangeFirstThenNullOutput) {
  test::ScopedReports reports;
  int iValue = 0;
  const struct {
    const char* acWhat;
    int iStatus;
  } kRange[] = {
      {"GetCheckSwitch", ck_GetCheckSwitch(99, nullptr)},
      {"SetCheckSwitch", ck_SetCheckSwitch(221, 1)},
      {"SetCheckSkipSwitch", ck_SetCheckSkipSwitch(-5, 1)},
      {"GetThresholdNum", ck_GetThresholdNum(221, nullptr)},
      {"SetThresholdLong", ck_SetThresholdLong(221, 1)},
      {"GetFuncToWriteLog", ck_GetFuncToWriteLog(221, nullptr)},
      {"GetCheckFuncWithThresholdNone", ck_GetCheckFuncWithThresholdNone(99, nullptr)},
  };
  for (const auto& k : kRange) {
    SCOPED_TRACE(k.acWhat);
    EXPECT_EQ(k.iStatus, 1);
  }
  EXPECT_THAT(reports.LastMessage(), StartsWith("1 ID is out of range,"));
  EXPECT_EQ(ck_GetThresholdType(100, nullptr), 2);
  EXPECT_THAT(reports.Last(), StartsWith("ck_GetThresholdType 2 NULL pointer,"));
  EXPECT_EQ(ck_GetThresholdDouble(120, nullptr), 2) << "null before type";
  EXPECT_EQ(ck_GetCheckSwitch(220, &iValue), 0);
}

TEST_F(ControlTable, ThresholdNumRefusesACorruptType) {
  test::ScopedReports reports;
  CheckControlRecord& zRecord = ck_GetControlData()[100 - 100];
  const int iSaved = zRecord.iThresholdType;
  zRecord.iThresholdType = 9;
  int iNum = -1;
  EXPECT_EQ(ck_GetThresholdNum(100, &iNum), 3);
  EXPECT_THAT(reports.Last(), StartsWith("ck_GetThresholdNum 3 Threshold type is invalid,"));
  zRecord.iThresholdType = iSaved;
}

int CheckNothing(_AX_BODY*) { return 0; }
int WriteNothing(_AX_ATTRIBUTE*, std::FILE*) { return 0; }

TEST_F(ControlTable, FunctionGettersHandOutNullAndCheckTheType) {
  fpChkNone pfNone = &CheckNothing;
  EXPECT_EQ(ck_GetCheckFuncWithThresholdNone(124, &pfNone), 0);
  EXPECT_EQ(pfNone, nullptr) << "no check runs under 124";
  fpWriteLog pfWrite = &WriteNothing;
  EXPECT_EQ(ck_GetFuncToWriteLog(124, &pfWrite), 0);
  EXPECT_EQ(pfWrite, nullptr);

  test::ScopedReports reports;
  fpChkLong pfLong = nullptr;
  EXPECT_EQ(ck_GetCheckFuncWithThresholdLong(100, &pfLong), 3);
  EXPECT_THAT(reports.LastMessage(), StartsWith("3 Threshold type is not LONG,"));
  fpChkDouble pfDouble = nullptr;
  EXPECT_EQ(ck_GetCheckFuncWithThresholdDouble(100, &pfDouble), 0);
  fpChkDoubleArray pfDoubleArray = nullptr;
  EXPECT_EQ(ck_GetCheckFuncWithThresholdDoubleArray(100, &pfDoubleArray), 3);
  EXPECT_THAT(reports.LastMessage(), StartsWith("3 Threshold type is not DOUBLE ARRAY,"));
  fpChkLongArray pfLongArray = nullptr;
  EXPECT_EQ(ck_GetCheckFuncWithThresholdLongArray(131, &pfLongArray), 3);
  EXPECT_EQ(ck_GetCheckFuncWithThresholdNone(131, nullptr), 2);
}

TEST_F(ControlTable, FormatFileName) {
  char acName[kCkFormatFileNameSize];
  ASSERT_EQ(ck_GetFormatFileName(acName), 0);
  EXPECT_STREQ(acName, "ZukCheck.msg");

  const std::string strLongest(259, 'a');
  ASSERT_EQ(ck_SetFormatFileName(strLongest.c_str()), 0);
  ASSERT_EQ(ck_GetFormatFileName(acName), 0);
  EXPECT_EQ(std::string(acName), strLongest);

  test::ScopedReports reports;
  const std::string strTooLong(260, 'b');
  EXPECT_EQ(ck_SetFormatFileName(strTooLong.c_str()), 99);
  EXPECT_EQ(ck_SetFormatFileName(nullptr), 99);
  EXPECT_THAT(reports.Last(), StartsWith("ck_SetFormatFileName "));
  ASSERT_EQ(ck_GetFormatFileName(acName), 0);
  EXPECT_EQ(std::string(acName), strLongest) << "a refused name keeps the old one";
  EXPECT_EQ(ck_GetFormatFileName(nullptr), 99);
}

TEST_F(ControlTable, MeshTolerancesAndOverridesResetByTheFill) {
  const double adPair[2] = {0.2, -1.0};
  ASSERT_EQ(ck_SetMeshTolToCheckShellSelfIntersect(adPair), 0);
  ASSERT_EQ(ck_SetMeshTolToCheckShellsInterfere(adPair), 0);
  double adOut[2] = {};
  ASSERT_EQ(ck_GetMeshTolToCheckShellSelfIntersect(adOut), 0);
  EXPECT_EQ(adOut[0], 0.2);
  EXPECT_EQ(adOut[1], -1.0);
  EXPECT_EQ(ck_SetTolForSmallKnotGap(0.0), 0);
  EXPECT_EQ(ck_GetTolForSmallKnotGap(), 0.0);

  test::ScopedReports reports;
  EXPECT_EQ(ck_GetMeshTolToCheckShellsInterfere(nullptr), 1);
  EXPECT_THAT(reports.LastMessage(), StartsWith("1 Illegal ,"));
  EXPECT_EQ(ck_SetMeshTolToCheckShellSelfIntersect(nullptr), 1);

  ck_InitControlData2(1);
  ASSERT_EQ(ck_GetMeshTolToCheckShellsInterfere(adOut), 0);
  EXPECT_EQ(adOut[0], -1.0);
  EXPECT_EQ(adOut[1], -1.0);
  EXPECT_EQ(ck_GetTolForSmallKnotGap(), -1.0);
}

TEST(ck_CheckProgressFile, StoresThePointer) {
  std::FILE* pzFile = std::tmpfile();
  ASSERT_NE(pzFile, nullptr);
  ck_SetCheckProgressFile(pzFile);
  EXPECT_EQ(ck_GetCheckProgressFile(), pzFile);
  ck_SetCheckProgressFile(nullptr);
  EXPECT_EQ(ck_GetCheckProgressFile(), nullptr);
  std::fclose(pzFile);
}

}  // namespace ck_ControlEnvironment_test
