// Scans of a body's check-error attributes: repairs only while the category's
// check is on, never on an attribute an earlier repair removed; deleting them all.
#include "zuk_cleaner/ax_ScanErrorInBody.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/BrepWorld.h"
#include "zuk_check/ck_ControlEnvironment.h"
#include "zuk_element/ax_CreateAttribute.h"
#include "zuk_element/ax_GetAllAttribute.h"
#include "zuk_element/ax_delatr.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_free.h"

namespace ax_ScanErrorInBody_test {

using test::BrepWorld;

constexpr int kCategory = 138;
constexpr int kOtherCategory = 137;

int CountOfType(_AX_BODY* pzBody, int iType) {
  int nAttr = -1;
  _AX_ATTRIBUTE** apAttr = nullptr;
  EXPECT_EQ(ax_GetAllAttributeTypeOwner(pzBody, iType, &nAttr, &apAttr), 0);
  ax_free(&apAttr);
  return nAttr;
}

/// The attributes each repair saw, and one it deletes on its first call.
struct RepairLog {
  std::vector<_AX_ATTRIBUTE*> vecSeen;
  _AX_ATTRIBUTE* pzDeleteOnFirst = nullptr;
};
RepairLog* g_pzLog = nullptr;

int Repair(_AX_ATTRIBUTE* pzAttr) {
  g_pzLog->vecSeen.push_back(pzAttr);
  if (g_pzLog->pzDeleteOnFirst != nullptr) {
    _AX_ATTRIBUTE* pzVictim = g_pzLog->pzDeleteOnFirst;
    g_pzLog->pzDeleteOnFirst = nullptr;
    EXPECT_EQ(ax_delatr(&pzVictim), 0);
  }
  return 7;  // not looked at
}

class ErrorScan : public ::testing::Test {
 protected:
  void SetUp() override {
    ck_InitControlData();
    ASSERT_EQ(ck_GetCheckSwitch(kCategory, &iSavedSwitch), 0);
    g_pzLog = &zLog;
    for (int i = 0; i < 3; ++i) apError[i] = NewAttribute(kCategory);
    pzOther = NewAttribute(kOtherCategory);
  }
  void TearDown() override {
    ck_SetCheckSwitch(kCategory, iSavedSwitch);
    g_pzLog = nullptr;
  }
  _AX_ATTRIBUTE* NewAttribute(int iType) {
    _AX_ATTRIBUTE* pzAttr = nullptr;
    EXPECT_EQ(ax_CreateAttribute(++iNextId, iType, w.pzBody, &pzAttr), 0);
    return pzAttr;
  }
  BrepWorld w;
  int iSavedSwitch = 0;
  int iNextId = 0;
  RepairLog zLog;
  _AX_ATTRIBUTE* apError[3] = {};
  _AX_ATTRIBUTE* pzOther = nullptr;
};

TEST_F(ErrorScan, RepairsEveryErrorOfTheCategoryOnlyWhileItsCheckIsOn) {
  ASSERT_EQ(ck_SetCheckSwitch(kCategory, 0), 0);
  EXPECT_EQ(ax_ScanErrorInBody(w.pzBody, kCategory, &Repair), 0);
  EXPECT_TRUE(zLog.vecSeen.empty());
  EXPECT_EQ(CountOfType(w.pzBody, kCategory), 3) << "a switched-off category keeps its errors";

  ASSERT_EQ(ck_SetCheckSwitch(kCategory, 1), 0);
  EXPECT_EQ(ax_ScanErrorInBody(w.pzBody, kCategory, &Repair), 0);
  EXPECT_EQ(zLog.vecSeen, (std::vector<_AX_ATTRIBUTE*>{apError[0], apError[1], apError[2]}));
}

TEST_F(ErrorScan, AnErrorRemovedByAnEarlierRepairIsSkipped) {
  ASSERT_EQ(ck_SetCheckSwitch(kCategory, 1), 0);
  zLog.pzDeleteOnFirst = apError[1];
  EXPECT_EQ(ax_ScanErrorInBody(w.pzBody, kCategory, &Repair), 0);
  EXPECT_EQ(zLog.vecSeen, (std::vector<_AX_ATTRIBUTE*>{apError[0], apError[2]}));
}

TEST_F(ErrorScan, Refusals) {
  EXPECT_EQ(ax_ScanErrorInBody(w.pzBody, kCategory, nullptr), 1);
  EXPECT_EQ(ax_ScanErrorInBody(w.pzBody, 99, &Repair), 1) << "no such category";
  ASSERT_EQ(ck_SetCheckSwitch(kCategory, 1), 0);
  EXPECT_EQ(ax_ScanErrorInBody(nullptr, kCategory, &Repair), 2);
  EXPECT_EQ(ax_CleanErrorInBody(nullptr, kCategory), 2);
  EXPECT_TRUE(zLog.vecSeen.empty());
}

TEST_F(ErrorScan, CleaningDeletesTheCategoryOnlyWhateverItsSwitch) {
  ASSERT_EQ(ck_SetCheckSwitch(kCategory, 0), 0);
  EXPECT_EQ(ax_CleanErrorInBody(w.pzBody, kCategory), 0);
  EXPECT_EQ(CountOfType(w.pzBody, kCategory), 0);
  EXPECT_EQ(CountOfType(w.pzBody, kOtherCategory), 1);
  EXPECT_EQ(ax_CleanErrorInBody(w.pzBody, kCategory), 0) << "nothing left to delete";
}

}  // namespace ax_ScanErrorInBody_test
