// Around the check-error records: removal picks exactly the check types,
// cancelled checks stay on record, and the host's trace hooks.
#include <gtest/gtest.h>

#include "CheckErrorTestSupport.h"
#include "CheckTestSupport.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_check/ck_CheckTrace.h"
#include "zuk_check/ck_ControlEnvironment.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_RemoveUnnecessaryCheckAttr.h"
#include "zuk_check/ck_SetCancelledInfo.h"
#include "zuk_env/ax_ModelWideSteps.h"

namespace ck_CheckRecords_test {

class CheckRecords : public test::CheckErrorFixture {
 protected:
  void AddOneOfEach() {
    for (const int iType : {98, 99, 100, 150, 220, 221, 500}) Record(iType, {H(sq.pzFace)}, {});
  }
  std::vector<int> Counts() {
    std::vector<int> vec;
    for (const int iType : {98, 99, 100, 150, 220, 221, 500}) vec.push_back(CountOfType(iType));
    return vec;
  }
};

TEST_F(CheckRecords, RemovalTakesTheCheckTypesOnly) {
  AddOneOfEach();
  ASSERT_EQ(ax_InitializeIndexTable(w.zWorld.pzModel->pzAttrIndexTable), 0);
  _AX_ATTRIBUTE* pzModelRecord = nullptr;
  ASSERT_EQ(ax_CreateAttribute(1, 99, ax_GetModel(), &pzModelRecord), 0);
  int nModel = -1;
  ASSERT_EQ(ck_RemoveAllCheckAttribute(0), 0);
  EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 0, 0, 0, 1, 1}));
  ASSERT_EQ(ax_GetAllAttributeTypeOwner(ax_GetModel(), 99, &nModel, nullptr), 0);
  EXPECT_EQ(nModel, 1) << "the model's own records stay with 0";
  ASSERT_EQ(ck_RemoveAllCheckAttribute(), 0);
  ASSERT_EQ(ax_GetAllAttributeTypeOwner(ax_GetModel(), 99, &nModel, nullptr), 0);
  EXPECT_EQ(nModel, 0);

  AddOneOfEach();
  ASSERT_EQ(ck_RemoveCheckAttrInBody(w.pzBody, 500), 0);
  EXPECT_EQ(Counts(), (std::vector<int>{2, 1, 1, 1, 1, 2, 0})) << "one named type, whatever it is";
}

TEST_F(CheckRecords, SwitchedOnCategoriesKeepTheirRecords) {
  ck_InitControlData2(1);
  ASSERT_EQ(ck_SetCheckSwitch(150, 1), 0);
  AddOneOfEach();
  const int iStatus = ck_RemoveUnnecessaryCheckAttrInBody(w.pzBody);
  ck_InitControlData2(1);  // every switch off again
  ASSERT_EQ(iStatus, 0);
  EXPECT_EQ(Counts(), (std::vector<int>{1, 1, 0, 1, 0, 1, 1}));
}

// The environment's model-wide form reaches the same removal through the
// entry this module fills at start-up.
TEST_F(CheckRecords, ModelWideFormRunsTheRegisteredRemoval) {
  ASSERT_NE(ax_GetPerBodySteps().pfRemoveUnnecessaryCheckAttrInBody, nullptr);
  ck_InitControlData2(1);
  ASSERT_EQ(ck_SetCheckSwitch(150, 1), 0);
  AddOneOfEach();
  const int iStatus = ck_RemoveUnnecessaryCheckAttrAll();
  ck_InitControlData2(1);
  ASSERT_EQ(iStatus, 0);
  EXPECT_EQ(Counts(), (std::vector<int>{1, 1, 0, 1, 0, 1, 1}));
}

TEST_F(CheckRecords, CancelledChecks) {
  _AX_ATTRIBUTE* pzFirst = nullptr;
  _AX_ATTRIBUTE* pzSecond = nullptr;
  ASSERT_EQ(ck_SetCancelledInfo(w.pzBody, 113, &pzFirst), 0);
  ASSERT_EQ(ck_SetCancelledInfo(w.pzBody, 205, &pzSecond), 0);
  EXPECT_EQ(pzSecond->GetElementId(), pzFirst->GetElementId() + 1);
  char acItem[kCkItemSize + 1] = {};
  ASSERT_EQ(ck_ReadErrorItem("t", "t", pzSecond, 0, 1, acItem), 0);
  EXPECT_STREQ(acItem, "       205");
  for (const auto& [iCategory, bWanted] : {std::pair{113, 1}, std::pair{205, 1}, std::pair{114, 0}}) {
    int b = -1;
    EXPECT_EQ(ck_IsCancelled(w.pzBody, iCategory, &b), 0);
    EXPECT_EQ(b, bWanted) << iCategory;
  }
  ASSERT_EQ(ck_RemoveAllCheckAttribute(), 0);
  EXPECT_EQ(CountOfType(98), 2) << "no check attribute";

  test::ScopedReports reports;
  int iCategory = 0;
  const struct {
    const char* what;
    std::vector<std::string> vecItem;
    int iStatus;
  } cases[] = {
      {"two items", {"       113", "       114"}, 12},
      {"no number", {"  x"}, 12},
      {"beyond an int", {"4294967409"}, 12},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(ck_GetErrorInfoCancelled(Record(98, {}, k.vecItem), &iCategory), k.iStatus);
  }
  int b = -1;
  EXPECT_EQ(ck_IsCancelled(w.pzBody, 999, &b), 21);
  EXPECT_EQ(ck_SetCancelledInfo(nullptr, 113, nullptr), 1);
  EXPECT_EQ(ck_IsCancelled(w.pzBody, 113, nullptr), 1);
}

void MessageA(unsigned int, unsigned int, const char*) {}
void MessageB(unsigned int, unsigned int, const char*) {}
void ElementA(void*, char*) {}

TEST(CheckTrace, SettersHandBackThePreviousHook) {
  EXPECT_EQ(ck_SetCheckTraceMessageFunc(&MessageA), nullptr);
  EXPECT_EQ(ck_SetCheckTraceMessageFunc(&MessageB), &MessageA);
  EXPECT_EQ(ck_GetCheckTraceMessageFunc(), &MessageB);
  EXPECT_EQ(ck_SetCheckTraceMessageFunc(nullptr), &MessageB);
  EXPECT_EQ(ck_SetCheckTraceElementFunc(&ElementA), nullptr);
  EXPECT_EQ(ck_SetCheckTraceElementFunc(nullptr), &ElementA);
  EXPECT_EQ(ck_GetCheckTraceElementFunc(), nullptr);
}

}  // namespace ck_CheckRecords_test
