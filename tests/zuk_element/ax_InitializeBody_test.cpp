// Body initialisation's list, tag and load-state steps, and the body's history
// list (type 16) that it empties.
#include "zuk_env/ax_InitializeBody.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "zuk_access/ax_BodyListData.h"
#include "zuk_access/ax_HistoryData.h"
#include "zuk_access/st_InitializeZukList.h"
#include "zuk_element/ax_clrall.h"
#include "zuk_env/ax_AllocateElement.h"
#include "zuk_list/KliListInterface.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_GetListInterface.h"
#include "zuk_list/ax_SetListType.h"
#include "zuk_utility/ax_free.h"

namespace ax_InitializeBody_test {

const zuk::KliListInterface* Histories() {
  const zuk::KliListInterface* pzList = nullptr;
  EXPECT_EQ(ax_GetListInterface(16, &pzList), 0);
  return pzList;
}

// A body record (type 10, zero-filled) with a few bare histories; frees both.
class BodyWithHistories : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list objects are found through the table that start-up fills.
    st_InitializeZukList();
    m_zBody.zHead.m_eTypeSelf = AX_BODY_TYPE;
    for (_AX_HISTORY*& pzHistory : m_apHistory) ASSERT_EQ(ax_AllocateHistory(&pzHistory), 0);
  }
  void TearDown() override {
    for (_AX_HISTORY*& pzHistory : m_apHistory) ax_FreeHistory(&pzHistory);
    ax_FreeIndexInBody(&m_zBody);
  }
  std::vector<void*> Members() {
    int n = 0;
    void** ap = nullptr;
    EXPECT_EQ(ax_GetAllElement(&m_zBody, 16, &n, &ap), 0);
    std::vector<void*> vec(ap, ap + n);
    ax_free(&ap);
    return vec;
  }
  _AX_BODY m_zBody{};
  std::array<_AX_HISTORY*, 4> m_apHistory{};
};

TEST_F(BodyWithHistories, RingKeepsOrderCountAndLinks) {
  const zuk::KliListInterface* const pzList = Histories();
  _AX_HISTORY* const* const h = m_apHistory.data();
  pzList->PushBack(h[1], &m_zBody);
  pzList->PushBack(h[2], &m_zBody);
  pzList->PushFront(h[0], &m_zBody);
  pzList->InsertAfter(h[3], h[2]);
  EXPECT_EQ(Members(), (std::vector<void*>{h[0], h[1], h[2], h[3]}));
  EXPECT_EQ(pzList->GetElementNumber(&m_zBody), 4);
  EXPECT_EQ(pzList->GetParentElement(h[3]), &m_zBody);
  EXPECT_EQ(h[0]->apLink[1], h[3]) << "the first's prev is the last";

  pzList->SetFirstElement(h[2]);
  EXPECT_EQ(Members(), (std::vector<void*>{h[2], h[3], h[0], h[1]}));

  EXPECT_FALSE(pzList->RemoveFromList(h[2]));
  EXPECT_EQ(Members(), (std::vector<void*>{h[3], h[0], h[1]}));
  EXPECT_EQ(h[2]->apLink[0], nullptr);
  EXPECT_FALSE(pzList->RemoveFromList(h[2])) << "not in a list: nothing changes";
  EXPECT_EQ(pzList->GetElementNumber(&m_zBody), 3);
  EXPECT_FALSE(pzList->RemoveFromList(h[0]));
  EXPECT_FALSE(pzList->RemoveFromList(h[3]));
  EXPECT_TRUE(pzList->RemoveFromList(h[1]));
  EXPECT_EQ(pzList->GetFirstElement(&m_zBody), nullptr);
  EXPECT_EQ(pzList->GetElementNumber(&m_zBody), 0);
}

TEST_F(BodyWithHistories, WrongRecordsAreRefused) {
  const zuk::KliListInterface* const pzList = Histories();
  pzList->PushBack(m_apHistory[0], &m_zBody);
  _AX_BODY zOther{};
  zOther.zHead.m_eTypeSelf = AX_BODY_TYPE;
  // A member of one body's list cannot join another's without leaving first.
  EXPECT_ANY_THROW(pzList->PushBack(m_apHistory[0], &zOther));
  EXPECT_ANY_THROW(pzList->PushBack(&zOther, &m_zBody));
  EXPECT_ANY_THROW(pzList->PushBack(m_apHistory[1], m_apHistory[2]));
  EXPECT_EQ(Members(), std::vector<void*>{m_apHistory[0]});
  pzList->RemoveFromList(m_apHistory[0]);
}

TEST_F(BodyWithHistories, PartialInitialisationEmptiesListsAndKeepsTheTag) {
  Histories()->PushBack(m_apHistory[0], &m_zBody);
  int iMarker = 0;
  m_zBody.zPrimitiveList = AxListControl{&iMarker, 1};
  ASSERT_EQ(ax_SetBodyGeneration(&m_zBody, 5), 0);

  EXPECT_EQ(ax_InitializeBody(&m_zBody, 1), 0);
  EXPECT_EQ(Members(), std::vector<void*>{});
  EXPECT_EQ(m_zBody.zPrimitiveList.pFirst, nullptr);
  EXPECT_EQ(m_zBody.zPrimitiveList.nElement, 0);
  int32_t iValue = 0;
  EXPECT_EQ(ax_GetBodyGeneration(&m_zBody, &iValue), 0);
  EXPECT_EQ(iValue, 5);
  // The lists forget their members; the owner of the records frees them.
  EXPECT_EQ(m_apHistory[0]->zHead.m_eTypeSelf, AX_HISTORY_TYPE);
}

TEST(ax_InitializeBody, NullBodyAndNullControlAreReported) {
  EXPECT_EQ(st_InitList2(nullptr, 0), 15);
  EXPECT_EQ(ax_InitializeBody(nullptr, 1), 2);
  AxListControl* pzList = nullptr;
  EXPECT_EQ(ax_GetBodyHistoryList(nullptr, &pzList), 1);
  EXPECT_EQ(ax_SetBodyGeneration(nullptr, -1), 1);
  EXPECT_EQ(ax_SetBodyLoadF(nullptr, 1), 1);
  EXPECT_EQ(ax_SetListType(nullptr, nullptr), 1);
}

}  // namespace ax_InitializeBody_test
