// The cleaner's pass frame: which walk each list kind gets, progress over the
// caller's range, the error modes, and the forms whose functions take no data.
#include "zuk_cleaner/ax_DoForAllWithDataByTablePB.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/BrepWorld.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_list/ax_ReportProgress.h"

namespace ax_DoForAllWithDataByTablePB_test {

using test::BrepWorld;

constexpr int kEdgesOfBody = 9;
constexpr int kUvcsOfLoop = 3;

/// What a step saw, what it answers, and what it removes from the body's
/// table after its visit (the way a deleted element looks to a checking walk).
struct Script {
  std::vector<void*> vecSeen;
  std::vector<int> vecResults;  // by call; missing entries answer 0
  _AX_BODY* pzBody = nullptr;
  std::vector<void*> vecRemoveNext;  // element i + 1 is removed after call i when given
};

int Step(void* pElement, void* pUserData) {
  auto* const pzScript = static_cast<Script*>(pUserData);
  const std::size_t nCall = pzScript->vecSeen.size();
  pzScript->vecSeen.push_back(pElement);
  for (std::size_t i = 0; i + 1 < pzScript->vecRemoveNext.size(); ++i)
    if (pzScript->vecRemoveNext[i] == pElement)
      ax_DeleteElementFromIndexTable(pzScript->pzBody, pzScript->vecRemoveNext[i + 1]);
  return nCall < pzScript->vecResults.size() ? pzScript->vecResults[nCall] : 0;
}

std::vector<int>* g_pvecProgress = nullptr;
void RecordProgress(int iPercent) {
  if (g_pvecProgress != nullptr) g_pvecProgress->push_back(iPercent);
}

class PassFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& pzEdge : sq.aEdges) ASSERT_EQ(ax_AddElementToIndexTable(w.pzBody, pzEdge.GetHeader()), 0);
    AxProgressRecord* const pzProgress = ax_GetProgressRecord(0);
    zSavedProgress = *pzProgress;
    pzProgress->pfRaw = &RecordProgress;
    pzProgress->bRawEnabled = 1;
    g_pvecProgress = &vecProgress;
  }
  void TearDown() override {
    *ax_GetProgressRecord(0) = zSavedProgress;
    g_pvecProgress = nullptr;
    ax_ClearCurrentBody();
  }
  std::vector<void*> Edges() const {
    std::vector<void*> vec;
    for (const auto& pzEdge : sq.aEdges) vec.push_back(pzEdge.GetHeader());
    return vec;
  }
  BrepWorld w;
  BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  AxProgressRecord zSavedProgress;
  std::vector<int> vecProgress;
};

TEST_F(PassFrame, WalksEveryElementWithProgressOverTheRange) {
  Script zScript;
  EXPECT_EQ(ax_DoForAllWithDataByTablePB(w.pzBody, kEdgesOfBody, &Step, 0, &zScript, 0, 100), 0);
  EXPECT_EQ(zScript.vecSeen, Edges());
  EXPECT_EQ(vecProgress, (std::vector<int>{0, 25, 50, 75, 100}));

  vecProgress.clear();
  Script zUvcs;
  EXPECT_EQ(ax_DoForAllWithDataByTablePB(sq.pzLoop.GetHeader(), kUvcsOfLoop, &Step, 0, &zUvcs, 20, 40), 0);
  ASSERT_EQ(zUvcs.vecSeen.size(), 4u);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(zUvcs.vecSeen[k], sq.aUvcs[k].GetHeader());
  EXPECT_EQ(vecProgress, (std::vector<int>{20, 25, 30, 35, 40}));
}

TEST_F(PassFrame, NoProgressOutsideAValidRangeNorForAnEmptyList) {
  const struct {
    const char* what;
    int iStart, iEnd;
  } cases[] = {{"switched off", -1, -1}, {"start not below end", 50, 50}, {"start above end", 80, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    vecProgress.clear();
    Script zScript;
    EXPECT_EQ(ax_DoForAllWithDataByTablePB(w.pzBody, kEdgesOfBody, &Step, 0, &zScript, c.iStart, c.iEnd), 0);
    EXPECT_EQ(zScript.vecSeen.size(), 4u);
    EXPECT_TRUE(vecProgress.empty());
  }
  vecProgress.clear();
  const BrepWorld::Ptr<kfc::KxmBrepLoop> pzEmpty = w.AddLoop(sq.pzFace, kfc::KxmBrepLoop::kOuterLoop);
  Script zScript;
  EXPECT_EQ(ax_DoForAllWithDataByTablePB(pzEmpty.GetHeader(), kUvcsOfLoop, &Step, 0, &zScript, 0, 100), 0);
  EXPECT_TRUE(zScript.vecSeen.empty());
  EXPECT_TRUE(vecProgress.empty()) << "not even the end value";
}

TEST_F(PassFrame, BodyEdgesAreFoundAgainByIdSoDeletedOnesAreSkipped) {
  Script zScript;
  zScript.pzBody = w.pzBody;
  zScript.vecRemoveNext = Edges();  // each visit takes the following edge away
  EXPECT_EQ(ax_DoForAllWithDataByTablePB(w.pzBody, kEdgesOfBody, &Step, 0, &zScript, 0, 100), 0);
  EXPECT_EQ(zScript.vecSeen, (std::vector<void*>{Edges()[0], Edges()[2]}));
  EXPECT_EQ(vecProgress, (std::vector<int>{0, 50, 100})) << "the count stays that of the snapshot";
}

TEST_F(PassFrame, ErrorModes) {
  const struct {
    const char* what;
    int iMode;
    std::vector<int> vecResults;
    int iResult;
    std::size_t nCalls;
  } cases[] = {
      {"mode 0 goes past every failure", 0, {3, 3, -1, 3}, 0, 4},
      {"mode 1 stops at the first failure", 1, {0, 4}, 4, 2},
      {"mode 2 goes past positive results", 2, {5, 5}, 0, 4},
      {"mode 2 stops at a negative result", 2, {0, -1}, -1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Script zScript;
    zScript.vecResults = c.vecResults;
    EXPECT_EQ(ax_DoForAllWithDataByTablePB(w.pzBody, kEdgesOfBody, &Step, c.iMode, &zScript, -1, -1), c.iResult);
    EXPECT_EQ(zScript.vecSeen.size(), c.nCalls);
  }
}

std::vector<void*>* g_pvecSeen = nullptr;
int Visit(void* pElement) {
  g_pvecSeen->push_back(pElement);
  return 0;
}

TEST_F(PassFrame, FormsWithoutData) {
  std::vector<void*> vecSeen;
  g_pvecSeen = &vecSeen;
  EXPECT_EQ(ax_DoForAllByTableCheckPB(w.pzBody, kEdgesOfBody, &Visit, 0, 0, 100), 0);
  EXPECT_EQ(vecSeen, Edges());
  EXPECT_EQ(vecProgress, (std::vector<int>{0, 25, 50, 75, 100}));

  vecSeen.clear();
  EXPECT_EQ(ax_DoForAllPB(sq.pzLoop.GetHeader(), kUvcsOfLoop, &Visit, 0, -1, -1), 0);
  EXPECT_EQ(vecSeen.size(), 4u);

  EXPECT_EQ(ax_DoForAllByTableCheckPB(w.pzBody, kEdgesOfBody, nullptr, 0, -1, -1), 1);
  EXPECT_EQ(ax_DoForAllPB(w.pzBody, kEdgesOfBody, nullptr, 0, -1, -1), 1);
  g_pvecSeen = nullptr;
}

int VisitBody(void* pBody) {
  g_pvecSeen->push_back(pBody);
  void* pCurrent = nullptr;
  EXPECT_EQ(ax_GetCurrentBody(&pCurrent), 0);
  EXPECT_EQ(pCurrent, pBody) << "each visited body is current while its function runs";
  return 0;
}

TEST_F(PassFrame, LoadedBodiesOfTheModelOnly) {
  _AX_BODY* const pzUnloaded = w.zWorld.NewBody();
  ASSERT_EQ(ax_SetBodyLoadF(pzUnloaded, 0), 0);
  _AX_BODY* const pzFlagged2 = w.zWorld.NewBody();
  ASSERT_EQ(ax_SetBodyLoadF(pzFlagged2, 2), 0);
  _AX_BODY* const pzLoaded = w.zWorld.NewBody();
  ASSERT_EQ(ax_SetBodyLoadF(pzLoaded, 1), 0);
  ASSERT_EQ(ax_SetCurrentBody(pzUnloaded), 0);

  std::vector<void*> vecSeen;
  g_pvecSeen = &vecSeen;
  EXPECT_EQ(ax_DoForAllLoadedBodyInModelByTable(w.zWorld.pzModel, &VisitBody, 1), 0);
  EXPECT_EQ(vecSeen, (std::vector<void*>{w.pzBody, pzLoaded}));
  void* pCurrent = nullptr;
  EXPECT_EQ(ax_GetCurrentBody(&pCurrent), 0);
  EXPECT_EQ(pCurrent, pzUnloaded) << "the current body comes back";
  g_pvecSeen = nullptr;
}

}  // namespace ax_DoForAllWithDataByTablePB_test
