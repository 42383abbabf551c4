#include "zuk_access/ax_DoForAll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "support/StepScript.h"
#include "zuk_access/ax_DoForAllLoadedBodyInModel.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetVxeVertex.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_access/ax_SearchElementByIdInBody.h"
#include "zuk_access/ax_SetBodyData.h"
#include "zuk_list/BrepBodyWorld.h"
#include "zuk_list/ax_ClearOwnerlessUses.h"
#include "zuk_list/ax_LockElement.h"
#include "zuk_list/ax_RemoveFromList.h"
#include "zuk_list/ax_InterruptStatus.h"
#include "zuk_list/ax_ReportProgress.h"
#include "zuk_list/ax_TimeLimit.h"
#include "zuk_list/ax_TraceState.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_support/ax_ShowMessageString.h"

namespace ax_DoForAll_test {

using test::H;
using test::Ptr;

using Script = test::StepScript;
using test::ScriptedStep;

using Loop = int (*)(void*, int, int, zuk::KliElementFunc, int, void*, int, int);

class DoForAll : public ::testing::Test {
 protected:
  void SetUp() override {
    // The checking walks find body elements again through the body's tables.
    for (const auto& pzFace : w.vecFaces) ASSERT_EQ(ax_AddElementToIndexTable(w.pzBody, H(pzFace)), 0);
    for (const auto& pzEdge : w.vecEdges) ASSERT_EQ(ax_AddElementToIndexTable(w.pzBody, H(pzEdge)), 0);
  }
  void TearDown() override { ax_ClearCurrentBody(); }
  test::BrepBodyWorld w;
};

TEST_F(DoForAll, ErrorModesDecideWhereEveryLoopFormStops) {
  struct Case {
    const char* what;
    int iErrorMode;
    std::vector<int> vecResults;
    int iResult;
    std::size_t nCalls;
  };
  const Case cases[] = {
      {"mode 1 stops at a failure", 1, {0, 5}, 5, 2},
      {"mode 1 stops at a negative result too", 1, {0, 0, -1}, -1, 3},
      {"mode 2 stops at a negative result", 2, {0, 0, -1}, -1, 3},
      {"mode 2 goes past positive results", 2, {0, 5, 7}, 0, 6},
      {"mode 0 goes past everything", 0, {0, 5, 0, -1}, 0, 6},
      {"no failure", 1, {}, 0, 6},
  };
  const struct {
    const char* what;
    Loop pfLoop;
  } loops[] = {{"live", st_DoForAllWithDataPB},
               {"table", st_DoForAllWithDataByTableNoCheckPB},
               {"checking table", st_DoForAllWithDataByTableCheckPB}};
  for (const auto& zLoop : loops) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(zLoop.what) + ": " + c.what);
      Script zScript{c.vecResults, {}};
      EXPECT_EQ(zLoop.pfLoop(w.pzBody, 12, 0, &ScriptedStep, c.iErrorMode, &zScript, -1, -1), c.iResult);
      EXPECT_EQ(zScript.vecSeen.size(), c.nCalls);
    }
  }
  Script zScript{{0, 3}, {}};
  EXPECT_EQ(ax_DoForAllWithData(w.pzBody, 12, &ScriptedStep, 1, &zScript), 3);
  EXPECT_EQ(st_DoForAllWithDataPB(w.pzBody, 42, 0, &ScriptedStep, 1, &zScript, -1, -1), 99);
  // A body without faces: nothing to do.
  EXPECT_EQ(st_DoForAllWithDataPB(H(w.vecLoops[0]), 3, 0, &ScriptedStep, 1, &zScript, -1, -1), 0);
}

// Takes the member after the visited one out of its list (the caller's lock
// keeps it alive) and forgets it in the body's edge table.
struct Remover {
  int iListType;
  void* pBody;
  std::vector<void*> vecVisited;
  std::vector<void*> vecRemoved;
};

int RemoveNext(void* pElement, void* pUserData) {
  auto* const pzRemover = static_cast<Remover*>(pUserData);
  pzRemover->vecVisited.push_back(pElement);
  void* pNext = nullptr;
  if (ax_GetNextElement(pElement, pzRemover->iListType, &pNext) != 0) return 1;
  int bEmpty = 0;
  if (ax_RemoveFromList(pNext, pzRemover->iListType, &bEmpty) != 0) return 2;
  if (pzRemover->pBody != nullptr) ax_DeleteElementFromIndexTable(pzRemover->pBody, pNext);
  pzRemover->vecRemoved.push_back(pNext);
  return 0;
}

void UnlockAll(const std::vector<void*>& vecHandles) {
  for (void* p : vecHandles)
    ax_UnlockAllElement(Ptr<kfc::KxmObject>(static_cast<kfc::KxmObjectHeader*>(p)->GetObject()));
}

TEST_F(DoForAll, TheCheckingWalkSkipsMembersAnEarlierStepTookOut) {
  {
    SCOPED_TRACE("edges of the body, found again by id");
    Remover zRemover{9, w.pzBody, {}, {}};
    EXPECT_EQ(st_DoForAllWithDataByTableCheckPB(w.pzBody, 9, 0, &RemoveNext, 1, &zRemover, -1, -1), 0);
    EXPECT_EQ(zRemover.vecVisited.size(), 6u);
    for (void* p : zRemover.vecRemoved)
      EXPECT_EQ(std::count(zRemover.vecVisited.begin(), zRemover.vecVisited.end(), p), 0);
    UnlockAll(zRemover.vecRemoved);
  }
  {
    SCOPED_TRACE("edge uses of a loop, checked through their owner");
    Remover zRemover{3, nullptr, {}, {}};
    EXPECT_EQ(st_DoForAllWithDataByTableCheckPB(H(w.vecLoops[0]), 3, 0, &RemoveNext, 1, &zRemover, -1, -1), 0);
    EXPECT_EQ(zRemover.vecVisited.size(), 2u);
    UnlockAll(zRemover.vecRemoved);
  }
}

TEST_F(DoForAll, TheCheckingWalkFindsVertexUsesAgainThroughTheirEdges) {
  void* const pVertex = H(w.vecVertices[0]);
  std::vector<void*> vecUses;
  void* pUse = nullptr;
  ASSERT_EQ(ax_GetFirstElement(pVertex, 0, &pUse), 0);
  for (void* const pFirst = pUse; vecUses.empty() || pUse != pFirst;) {
    vecUses.push_back(pUse);
    ASSERT_EQ(ax_GetNextElement(pUse, 0, &pUse), 0);
  }
  ASSERT_EQ(vecUses.size(), 3u);
  Script zScript;
  EXPECT_EQ(st_DoForAllWithDataByTableCheckPB(pVertex, 0, 0, &ScriptedStep, 1, &zScript, -1, -1), 0);
  EXPECT_EQ(zScript.vecSeen, vecUses);
  // A use whose edge lost its id cannot be found again.
  w.vecEdges[0].GetHeader()->SetElementId(0);
  zScript = Script{};
  EXPECT_EQ(st_DoForAllWithDataByTableCheckPB(pVertex, 0, 0, &ScriptedStep, 1, &zScript, -1, -1), 0);
  EXPECT_EQ(zScript.vecSeen.size(), 2u);
}

std::vector<int> g_vecRaw;
std::vector<int> g_vecScaled;
void RecordRaw(int iPercent) { g_vecRaw.push_back(iPercent); }
void RecordScaled(int iValue) { g_vecScaled.push_back(iValue); }

TEST_F(DoForAll, ProgressIsReportedInsideTheCallersRange) {
  AxProgressRecord& zRecord = *ax_GetProgressRecord(0);
  const AxProgressRecord zSaved = zRecord;
  zRecord.pfRaw = &RecordRaw;
  zRecord.pfScaled = &RecordScaled;
  zRecord.bScaledEnabled2 = 1;
  zRecord.dScale = 10.0;
  zRecord.iOffset = 1;
  void* const pVertex = H(w.vecVertices[0]);  // three vertex uses
  const Loop loops[] = {st_DoForAllWithDataPB, st_DoForAllWithDataByTableNoCheckPB,
                        st_DoForAllWithDataByTableCheckPB};
  for (const Loop pfLoop : loops) {
    g_vecRaw.clear();
    g_vecScaled.clear();
    Script zScript;
    EXPECT_EQ(pfLoop(pVertex, 0, 0, &ScriptedStep, 1, &zScript, 10, 50), 0);
    EXPECT_EQ(g_vecRaw, (std::vector<int>{10, 23, 36, 50}));
    EXPECT_EQ(g_vecScaled, (std::vector<int>{101, 231, 361, 501}));
    // No range, or an empty one: no report.
    g_vecRaw.clear();
    EXPECT_EQ(pfLoop(pVertex, 0, 0, &ScriptedStep, 1, &zScript, -1, -1), 0);
    EXPECT_EQ(pfLoop(pVertex, 0, 0, &ScriptedStep, 1, &zScript, 50, 50), 0);
    EXPECT_TRUE(g_vecRaw.empty());
    // A walk that stops early does not report its end.
    zScript = Script{{0, 4}, {}};
    EXPECT_EQ(pfLoop(pVertex, 0, 0, &ScriptedStep, 1, &zScript, 0, 100), 4);
    EXPECT_EQ(g_vecRaw, (std::vector<int>{0, 33}));
  }
  zRecord = zSaved;
}

std::vector<void*> g_vecBodiesSeen;
int SeeBody(void* pBody) {
  g_vecBodiesSeen.push_back(pBody);
  return 0;
}
int SeeBodyWithInt(void* pBody, int iData) {
  g_vecBodiesSeen.push_back(pBody);
  return iData;
}

TEST_F(DoForAll, LoadedBodyLoopsVisitLoadedBodiesAndKeepTheCurrentBody) {
  _AX_BODY* const pzUnloaded = w.zWorld.NewBody();
  ASSERT_EQ(ax_SetBodyLoadF(pzUnloaded, 0), 0);
  _AX_BODY* const pzSecond = w.zWorld.NewBody();
  ASSERT_EQ(ax_SetBodyLoadF(pzSecond, 1), 0);
  ASSERT_EQ(ax_SetCurrentBody(pzUnloaded), 0);

  g_vecBodiesSeen.clear();
  EXPECT_EQ(ax_DoForAllLoadedBodyInModel(w.zWorld.pzModel, &SeeBodyWithInt, 0), 0);
  EXPECT_EQ(g_vecBodiesSeen, (std::vector<void*>{w.pzBody, pzSecond}));
  void* pCurrent = nullptr;
  ASSERT_EQ(ax_GetCurrentBody(&pCurrent), 0);
  EXPECT_EQ(pCurrent, pzUnloaded);

  // The first non-zero result ends the walk.
  g_vecBodiesSeen.clear();
  EXPECT_EQ(ax_DoForAllLoadedBodyInModel(w.zWorld.pzModel, &SeeBodyWithInt, 4), 4);
  EXPECT_EQ(g_vecBodiesSeen.size(), 1u);
  EXPECT_EQ(ax_DoForAllLoadedBodyInModel(w.zWorld.pzModel, nullptr, 0), 1);

  g_vecBodiesSeen.clear();
  EXPECT_EQ(ax_DoForAllLoadedBodyInModelByTableCheck(w.zWorld.pzModel, &SeeBody, 1), 0);
  EXPECT_EQ(g_vecBodiesSeen.size(), 0u) << "bodies without an id cannot be found again";
  ax_SetCurrentBody(pzUnloaded);
  g_vecBodiesSeen.clear();
  EXPECT_EQ(ax_DoForAllLoadedBodyInModelByTablePB(w.zWorld.pzModel, &SeeBody, 1, -1, -1), 0);
  EXPECT_EQ(g_vecBodiesSeen, (std::vector<void*>{w.pzBody, pzSecond}));
  ASSERT_EQ(ax_GetCurrentBody(&pCurrent), 0);
  EXPECT_EQ(pCurrent, pzUnloaded);
}

TEST(CurrentBody, NullAndUnset) {
  ax_ClearCurrentBody();
  void* pBody = &pBody;
  EXPECT_EQ(ax_GetCurrentBody(&pBody), 1);
  EXPECT_EQ(pBody, &pBody);
  EXPECT_EQ(ax_SetCurrentBody(nullptr), 1);
  EXPECT_EQ(ax_GetCurrentBody(&pBody), 1);
}

TEST_F(DoForAll, ClearZukSpecificElementDeletesOnlyUsesWithoutOwner) {
  // Uses the kernel made and locked but never put in a loop or shell.
  const Ptr<kfc::KxmBrepTEdge> pzLooseUse = w.Make<kfc::KxmBrepTEdge>();
  w.vecEdges[4]->AddTEdge(pzLooseUse);
  ASSERT_EQ(ax_LockElement(pzLooseUse), 0);
  const Ptr<kfc::KxmBrepTFace> pzLooseFaceUse = w.Make<kfc::KxmBrepTFace>();
  w.vecFaces[1]->AddTFace(pzLooseFaceUse);
  ASSERT_EQ(ax_LockElement(pzLooseFaceUse), 0);

  EXPECT_EQ(ax_ClearZukSpecificElement(w.pzRep), 0);
  // Deleted: cut from their edge and face, lock given up.
  EXPECT_TRUE(pzLooseUse->GetEdge().IsNull());
  EXPECT_TRUE(pzLooseFaceUse->GetFace().IsNull());
  EXPECT_FALSE(pzLooseUse.GetHeader()->IsLocked());
  EXPECT_FALSE(pzLooseFaceUse.GetHeader()->IsLocked());
  EXPECT_EQ(w.vecEdges[4]->GetTEdgeRing().GetSize(), 2u);
  EXPECT_EQ(w.vecFaces[1]->GetTFaceRing().GetSize(), 1u);
  for (const auto& pzUse : w.vecTEdges) EXPECT_FALSE(pzUse->GetEdge().IsNull() || pzUse->GetLoop().IsNull());
  for (const auto& pzUse : w.vecTFaces) EXPECT_FALSE(pzUse->GetFace().IsNull() || pzUse->GetShell().IsNull());
  EXPECT_EQ(w.pzShell->GetTFaceCount(), 6u);

  EXPECT_EQ(ax_ClearZukSpecificElement(Ptr<kfc::KxmCompRep>()), 99);
}

TEST_F(DoForAll, CheckModuleShortcutsNavigateOneStep) {
  void* pVertex = nullptr;
  EXPECT_EQ(ax_GetVxeVertex(H(w.vecEdges[0]->GetStartTVertex()), &pVertex), 0);
  EXPECT_EQ(pVertex, H(w.vecEdges[0]->GetStartVertex()));
  void* pFace = nullptr;
  EXPECT_EQ(ax_GetTSurFirstFace(H(w.vecTSurfaces[2]), &pFace), 0);
  EXPECT_EQ(pFace, H(w.vecFaces[2]));
  const Ptr<kfc::KxmBrepTSurface> pzBare = w.Make<kfc::KxmBrepTSurface>();
  EXPECT_EQ(ax_GetTSurFirstFace(H(pzBare), &pFace), 0);
  EXPECT_EQ(pFace, nullptr);
  EXPECT_EQ(ax_GetVxeVertex(nullptr, &pVertex), 1);
  EXPECT_EQ(ax_GetTSurFirstFace(H(w.vecFaces[0]), &pFace), 99);
}

TEST_F(DoForAll, SearchInBodyByKindAndId) {
  void* pFound = nullptr;
  EXPECT_EQ(ax_SearchElementByIdInBody(w.pzBody, 2, 3, &pFound), 0);
  EXPECT_EQ(pFound, H(w.vecEdges[2]));
  EXPECT_EQ(ax_SearchElementByIdInBody(w.pzBody, 6, 6, &pFound), 0);
  EXPECT_EQ(pFound, H(w.vecFaces[5]));
  pFound = nullptr;
  EXPECT_EQ(ax_SearchElementByIdInBody(w.pzBody, 2, 99, &pFound), 2);
  EXPECT_EQ(pFound, nullptr);
  EXPECT_EQ(ax_SearchElementByIdInBody(w.pzBody, 12, 1, &pFound), 1);  // no primitives
  EXPECT_EQ(ax_SearchElementByIdInBody(w.pzBody, 2, 3, nullptr), 1);
  // Attributes (14) are asked of the body's attribute table; these kinds have no body table.
  for (const int iType : {1, 3, 7, 10, 11, 15, -1, 255})
    EXPECT_EQ(ax_SearchElementByIdInBody(w.pzBody, iType, 3, &pFound), 99) << iType;
  // The same search answers the element-check entry of the body's edge list.
  AxFncCheckIndex pfCheck = nullptr;
  ASSERT_EQ(ax_GetFncCheckIndex(9, &pfCheck), 0);
  EXPECT_EQ(pfCheck(w.pzBody, 12, &pFound), 0);
  EXPECT_EQ(pFound, H(w.vecEdges[11]));
}

}  // namespace ax_DoForAll_test

namespace ax_DoForAll_test {

const Loop kLoopForms[] = {st_DoForAllWithDataPB, st_DoForAllWithDataByTableNoCheckPB,
                           st_DoForAllWithDataByTableCheckPB};

// Puts the process-wide stop state back for the tests after this one.
struct StopStateGuard {
  ~StopStateGuard() {
    ax_SetInterruptCallback(nullptr);
    ax_SetInterruptStatus(0);
    ax_StopTimeLimit();
    ax_SetTimeLimit(0);
  }
};

int g_nPolls = 0;
// The host asks to stop at its third poll.
int CancelAtThirdPoll() { return ++g_nPolls >= 3 ? kAxInterruptRequested : 0; }

TEST_F(DoForAll, CancelAndTimeLimitEndEveryLoopFormWith99) {
  const StopStateGuard zGuard;
  for (const Loop pfLoop : kLoopForms) {
    g_nPolls = 0;
    ax_SetInterruptStatus(0);
    ax_SetInterruptCallback(&CancelAtThirdPoll);
    Script zScript;
    EXPECT_EQ(pfLoop(w.pzBody, 12, 0, &ScriptedStep, 0, &zScript, -1, -1), 99);
    EXPECT_EQ(zScript.vecSeen.size(), 2u);
    EXPECT_EQ(ax_GetInterruptState(), kAxInterruptAcknowledged);

    // A host without callback stores the request itself.
    ax_SetInterruptCallback(nullptr);
    ax_SetInterruptStatus(kAxInterruptRequested);
    zScript = Script{};
    EXPECT_EQ(pfLoop(w.pzBody, 12, 0, &ScriptedStep, 2, &zScript, -1, -1), 99);
    EXPECT_TRUE(zScript.vecSeen.empty());
    EXPECT_EQ(ax_GetInterruptState(), kAxInterruptAcknowledged);
  }
  // Once the stop is taken, a failing step ends the walk with 99 whatever the mode.
  Script zFailing{{0, 5}, {}};
  EXPECT_EQ(st_DoForAllWithDataPB(w.pzBody, 12, 0, &ScriptedStep, 0, &zFailing, -1, -1), 99);
  EXPECT_EQ(zFailing.vecSeen.size(), 2u);
  ax_SetInterruptStatus(0);

  ax_SetTimeLimit(1);
  ax_StartTimeLimit();
  EXPECT_EQ(ax_GetTimeLimitState(), kAxTimeLimitRunning);
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  for (const Loop pfLoop : kLoopForms) {
    Script zScript;
    EXPECT_EQ(pfLoop(w.pzBody, 12, 0, &ScriptedStep, 0, &zScript, -1, -1), 99);
    EXPECT_TRUE(zScript.vecSeen.empty());
  }
  ax_StopTimeLimit();
  Script zScript;
  EXPECT_EQ(st_DoForAllWithDataPB(w.pzBody, 12, 0, &ScriptedStep, 1, &zScript, -1, -1), 0);
  EXPECT_EQ(zScript.vecSeen.size(), 6u);
}

std::vector<std::string> g_vecTrace;
void Describe(void* pElement, char* acText) {
  std::snprintf(acText, kAxTraceTextSize, "e%d", pElement != nullptr ? 1 : 0);
}
void Trace(int iLevel, int iFlag, const char* acText) {
  g_vecTrace.push_back(std::to_string(iLevel) + "," + std::to_string(iFlag) + " " + acText);
}

int g_iDepthSeen = -1;
int StepSeeingDepth(void*, void* pUserData) {
  ax_GetTraceDepth(&g_iDepthSeen);
  return *static_cast<int*>(pUserData);
}

TEST_F(DoForAll, TracedStepsWriteStartAndEndLinesAndNestedLoopsSeeOneLevelLess) {
  struct Restore {
    ~Restore() {
      ax_SetTraceDepth(0);
      ax_SetTraceDescribeCallBack(nullptr);
      ax_SetTraceMessageCallBack(nullptr);
    }
  } zRestore;
  void* const pVertex = H(w.vecVertices[0]);  // three vertex uses
  ax_SetTraceMessageCallBack(&Trace);
  ax_SetTraceDepth(1);
  g_vecTrace.clear();
  int iResult = 0;
  EXPECT_EQ(st_DoForAllWithDataPB(pVertex, 0, 0, &StepSeeingDepth, 1, &iResult, -1, -1), 0);
  EXPECT_TRUE(g_vecTrace.empty()) << "no describer, no trace";

  ax_SetTraceDescribeCallBack(&Describe);
  for (const Loop pfLoop : kLoopForms) {
    g_vecTrace.clear();
    g_iDepthSeen = -1;
    iResult = 0;
    EXPECT_EQ(pfLoop(pVertex, 0, 0, &StepSeeingDepth, 1, &iResult, -1, -1), 0);
    EXPECT_EQ(g_vecTrace, (std::vector<std::string>{"0,5 (start) e1", "0,5 ( end ) e1", "0,5 (start) e1",
                                                    "0,5 ( end ) e1", "0,5 (start) e1", "0,5 ( end ) e1"}));
    EXPECT_EQ(g_iDepthSeen, 0);
    int iDepth = 0;
    ASSERT_EQ(ax_GetTraceDepth(&iDepth), 0);
    EXPECT_EQ(iDepth, 1);
  }
  // A failing step still closes its line and gets the depth back.
  g_vecTrace.clear();
  iResult = 7;
  EXPECT_EQ(st_DoForAllWithDataPB(pVertex, 0, 0, &StepSeeingDepth, 1, &iResult, -1, -1), 7);
  EXPECT_EQ(g_vecTrace, (std::vector<std::string>{"0,5 (start) e1", "0,5 ( end ) e1"}));
  int iDepth = 0;
  ax_GetTraceDepth(&iDepth);
  EXPECT_EQ(iDepth, 1);
}

}  // namespace ax_DoForAll_test

namespace ax_DoForAll_test {

std::vector<std::string> g_vecShown;
void Shown(int, int, const char* acText) { g_vecShown.push_back(acText); }
int NoOp(void*) { return 0; }

TEST_F(DoForAll, TheCurrentBodyIsNamedAtDebugLevelFiveOrByIdWithoutName) {
  const int32_t iSavedLevel = ax_GetDebugLevel();
  const AxShowMessageCallback pfSaved = ax_SetShowMessageCallback(&Shown);
  ASSERT_EQ(ax_SetDebugLevel(5), 0);
  int iId = 0;
  ASSERT_EQ(ax_getidx(w.pzBody, &iId), 0);
  g_vecShown.clear();
  EXPECT_EQ(ax_DoForAllLoadedBodyInModelByTablePB(w.zWorld.pzModel, &NoOp, 1, -1, -1), 0);
  ASSERT_EQ(ax_SetBodyName(w.pzBody, "housing"), 0);
  EXPECT_EQ(ax_DoForAllLoadedBodyInModelByTablePB(w.zWorld.pzModel, &NoOp, 1, -1, -1), 0);
  EXPECT_EQ(g_vecShown, (std::vector<std::string>{"      Current Body ID is [" + std::to_string(iId) + "]",
                                                  "      Current Body is [housing]"}));
  ax_SetShowMessageCallback(pfSaved);
  ax_SetDebugLevel(iSavedLevel);
}

}  // namespace ax_DoForAll_test
