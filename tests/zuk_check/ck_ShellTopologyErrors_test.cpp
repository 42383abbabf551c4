// Vertex and shell topology check errors: VertexNonManifold, ShellSmallVolume
// by identification mode, and ShellDisconnected with its face groups found
// again when written.
#include <gtest/gtest.h>

#include "CheckErrorModeSupport.h"
#include "zuk_check/ck_GetErrorInfoShellDisconnected.h"
#include "zuk_check/ck_GetErrorInfoShellSmallVolume.h"
#include "zuk_check/ck_GetErrorInfoVertexNonManifold.h"
#include "zuk_check/ck_SetErrorShellDisconnected.h"
#include "zuk_check/ck_SetErrorShellSmallVolume.h"
#include "zuk_check/ck_SetErrorVertexNonManifold.h"
#include "zuk_check/ck_WriteLogShellDisconnected.h"
#include "zuk_check/ck_WriteLogShellSmallVolume.h"
#include "zuk_check/ck_WriteLogVertexNonManifold.h"
#include "zuk_utility/ax_calloc.h"

namespace ck_ShellTopologyErrors_test {

// The groups the fake grouping hands out: the face handles of each group.
std::vector<std::vector<void*>> g_vecGroups;

int FakeGroups(_AX_SHELL*, int* pnGroup, int** panSize, void**** paapGroup) {
  *pnGroup = static_cast<int>(g_vecGroups.size());
  ax_calloc(g_vecGroups.size(), sizeof(int), panSize);
  ax_calloc(g_vecGroups.size(), sizeof(void**), paapGroup);
  for (std::size_t i = 0; i < g_vecGroups.size(); ++i) {
    (*panSize)[i] = static_cast<int>(g_vecGroups[i].size());
    ax_calloc(g_vecGroups[i].size(), sizeof(void*), &(*paapGroup)[i]);
    for (std::size_t j = 0; j < g_vecGroups[i].size(); ++j) (*paapGroup)[i][j] = g_vecGroups[i][j];
  }
  return 0;
}

class ShellTopologyErrors : public test::CheckErrorModes {
 protected:
  void TearDown() override {
    ck_SetShellFaceGroupsEntry(nullptr);
    g_vecGroups.clear();
    CheckErrorModes::TearDown();
  }
  _AX_SHELL* Shell() const { return static_cast<_AX_SHELL*>(H(w.pzShell)); }
};

TEST_F(ShellTopologyErrors, NonManifoldVertex) {
  _AX_ATTRIBUTE* pzAttr = reinterpret_cast<_AX_ATTRIBUTE*>(this);
  ASSERT_EQ(ck_SetErrorVertexNonManifold(static_cast<_AX_VERTEX*>(H(sq.aVertices[2])), &pzAttr), 0);
  for (int iMode = 0; iMode <= 2; ++iMode) {
    int iStatus = -1;
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogVertexNonManifold, pzAttr, &iStatus), ",," + Id(sq.aVertices[2]) + "\n");
    EXPECT_EQ(iStatus, 0);
  }
  _AX_ATTRIBUTE* const pzOnEdge = Record(kCkVertexNonManifold, {H(sq.aEdges[0])}, {});
  _AX_VERTEX* pzVertex = nullptr;
  EXPECT_EQ(ck_GetErrorInfoVertexNonManifold(pzOnEdge, &pzVertex), 24);
  int iStatus = -1;
  EXPECT_EQ(Log(&ck_WriteLogVertexNonManifold, pzOnEdge, &iStatus), "");
  EXPECT_EQ(iStatus, 11);
  EXPECT_EQ(ck_GetErrorInfoVertexNonManifold(nullptr, &pzVertex), 1);
}

TEST_F(ShellTopologyErrors, SmallShellVolumeByMode) {
  Name(H(w.pzVolume), "V-7");
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorShellSmallVolume(Shell(), 7, 0, 1.0 / 3.0, &pzAttr), 0);
  _AX_SHELL* pzShell = nullptr;
  int iVolumeId = 0, iIndex = -1;
  double dVolume = 0.0;
  ASSERT_EQ(ck_GetErrorInfoShellSmallVolume(pzAttr, &pzShell, &iVolumeId, &iIndex, &dVolume), 0);
  EXPECT_EQ(iVolumeId, 7);
  EXPECT_EQ(iIndex, 0);
  EXPECT_EQ(dVolume, 1.0 / 3.0);
  // Mode 1 takes the volume's own name (none here); mode 2 names nothing else.
  const std::string aExpected[3] = {",,7,0,0.333333\n", ",,7,,0,0.333333\n", ",,<*>,<->,<->,\n"};
  for (int iMode = 0; iMode <= 2; ++iMode) {
    int iStatus = -1;
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogShellSmallVolume, pzAttr, &iStatus), aExpected[iMode]);
    EXPECT_EQ(iStatus, 0);
  }
  _AX_ATTRIBUTE* const pzTwo = Record(kCkShellSmallVolume, {Shell()}, {"    1    0 1.0", "x"});
  EXPECT_EQ(ck_GetErrorInfoShellSmallVolume(pzTwo, &pzShell, nullptr, nullptr, &dVolume), 32);
  EXPECT_EQ(ck_GetErrorInfoShellSmallVolume(pzTwo, &pzShell, nullptr, nullptr, nullptr), 0);
}

TEST_F(ShellTopologyErrors, DisconnectedShellGroups) {
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorShellDisconnected(Shell(), &pzAttr), 0);
  int iStatus = -1;
  EXPECT_EQ(Log(&ck_WriteLogShellDisconnected, pzAttr, &iStatus), "") << "no face grouping registered";
  EXPECT_EQ(iStatus, 17);

  ck_SetShellFaceGroupsEntry(&FakeGroups);
  const auto pzFace2 = w.AddFace(w.AddTSur());
  const auto pzFace3 = w.AddFace(w.AddTSur());
  const std::string v = Id(w.pzVolume), a = Id(sq.pzFace), b = Id(pzFace2), c = Id(pzFace3);
  struct Case {
    const char* what;
    std::vector<std::vector<void*>> vecGroups;
    std::string strLog;
  };
  const Case aCase[] = {
      {"two groups", {{H(sq.pzFace), H(pzFace2)}, {H(pzFace3)}}, ",," + v + ",2," + a + "," + b + "\n,,,," + c + "\n"},
      {"one group", {{H(sq.pzFace), H(pzFace2), H(pzFace3)}}, ",," + v + ",1," + a + "," + b + "," + c + "\n"},
  };
  for (const Case& k : aCase) {
    SCOPED_TRACE(k.what);
    g_vecGroups = k.vecGroups;
    for (int iMode = 0; iMode <= 2; ++iMode) {
      EXPECT_EQ(LogIn(iMode, &ck_WriteLogShellDisconnected, pzAttr, &iStatus), k.strLog);
      EXPECT_EQ(iStatus, 0);
    }
  }
  _AX_SHELL* pzShell = nullptr;
  EXPECT_EQ(ck_GetErrorInfoShellDisconnected(pzAttr, &pzShell), 0);
  EXPECT_EQ(pzShell, Shell());
  EXPECT_EQ(ck_GetErrorInfoShellDisconnected(pzAttr, nullptr), 1);
}

}  // namespace ck_ShellTopologyErrors_test
