// A body's contents: volumes, then the elements it holds directly (isolated),
// the group getters, the range walk and the current-body guard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kfc_attribute/KfxAttachAttribute.h"
#include "kfc_model/KxmAttribute.h"
#include "zuk_access/KacRollbackCurrentBody.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetAllIsoElm.h"
#include "zuk_access/ax_GetBdyGrpData.h"
#include "zuk_access/ax_GetGroupData.h"
#include "zuk_access/ax_SetElementType.h"
#include "zuk_list/BrepBodyWorld.h"
#include "zuk_list/ax_DoForRange.h"
#include "zuk_utility/ax_free.h"

namespace ax_BodyContents_test {

using test::H;
using test::Ptr;

// The cube plus three edges held by the body itself.
struct CubeWithIsolated : ::testing::Test {
  test::BrepBodyWorld w;
  std::vector<Ptr<kfc::KxmBrepEdge>> vecLooseEdges;

  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      vecLooseEdges.push_back(w.Make<kfc::KxmBrepEdge>(100 + i));
      w.pzScope->AddChildElement(vecLooseEdges.back());
    }
  }
};

TEST_F(CubeWithIsolated, BodyDataListsVolumesThenIsolatedElements) {
  int n = 0;
  void** apShell = nullptr;
  ASSERT_EQ(ax_GetAllIsoShell(w.pzBody, &n, &apShell), 0);
  EXPECT_EQ(n, 0) << "the cube's shell belongs to its volume";
  EXPECT_EQ(apShell, nullptr);
  ASSERT_EQ(ax_GetAllIsoEdge(w.pzBody, &n, nullptr), 0);
  EXPECT_EQ(n, 3);
  ASSERT_EQ(ax_GetAllIsoFace(w.pzBody, &n, &apShell), 0);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(apShell, nullptr);
  EXPECT_EQ(ax_GetAllIsoVertex(w.pzBody, nullptr, nullptr), 1);

  uint8_t* aeType = nullptr;
  void** apElement = nullptr;
  ASSERT_EQ(ax_GetBodyData(w.pzBody, nullptr, &n, &aeType, &apElement), 0);
  ASSERT_EQ(n, 4);
  EXPECT_EQ(std::vector<int>(aeType, aeType + n), (std::vector<int>{9, 2, 2, 2}));
  EXPECT_EQ(apElement[0], H(w.pzVolume));
  EXPECT_EQ(apElement[3], H(vecLooseEdges[2]));
  ax_free(&aeType);
  ax_free(&apElement);
  EXPECT_EQ(ax_GetBodyData(w.pzBody, nullptr, nullptr, nullptr, nullptr), 1);
}

int CountStep(void*, void* pUserData) {
  ++*static_cast<int*>(pUserData);
  return 0;
}
int FailStep(void*, void* pUserData) {
  ++*static_cast<int*>(pUserData);
  return 3;
}

TEST_F(CubeWithIsolated, RangeWalkAndCurrentBodyGuard) {
  constexpr int kBodyFaceList = 12;
  int nCalls = 0;
  void* const pFace = H(w.vecFaces[2]);
  EXPECT_EQ(ax_DoForRange(pFace, pFace, kBodyFaceList, &CountStep, 1, &nCalls), 0);
  EXPECT_EQ(nCalls, 1);
  nCalls = 0;
  EXPECT_EQ(ax_DoForRange(H(w.vecFaces[0]), H(w.vecFaces[5]), kBodyFaceList, &FailStep, 0, &nCalls), 0);
  EXPECT_EQ(nCalls, 6) << "without the stop flag every failing step is passed";
  nCalls = 0;
  EXPECT_EQ(ax_DoForRange(H(w.vecFaces[0]), H(w.vecFaces[5]), kBodyFaceList, &FailStep, 1, &nCalls), 3);
  EXPECT_EQ(nCalls, 1);
  EXPECT_EQ(ax_DoForRange(pFace, pFace, 77, &CountStep, 1, &nCalls), 99);

  _AX_BODY* const pzOther = w.zWorld.NewBody();
  ASSERT_EQ(ax_SetCurrentBody(pzOther), 0);
  {
    KacRollbackCurrentBody zGuard(w.pzBody);
    void* pCurrent = nullptr;
    ASSERT_EQ(ax_GetCurrentBody(&pCurrent), 0);
    EXPECT_EQ(pCurrent, w.pzBody);
  }
  void* pCurrent = nullptr;
  ASSERT_EQ(ax_GetCurrentBody(&pCurrent), 0);
  EXPECT_EQ(pCurrent, pzOther) << "the earlier current body is back";
  ax_ClearCurrentBody();
}

TEST_F(CubeWithIsolated, GroupNameAndMembers) {
  const Ptr<kfc::KxmAttribute> pzGroup = w.pzRep->CreateAttribute();
  pzGroup->SetAttributeType(3);
  pzGroup->AddYrf2Data({std::string(79, 'g')});
  ASSERT_EQ(ax_SetElementType(pzGroup.GetHeader(), AX_ATTRIBUTE_TYPE), 0);
  ASSERT_EQ(ax_SetElementType(H(w.vecFaces[0]), AX_FACE_TYPE), 0);
  kfc::KfxAttachAttribute(kfc::KxmSmartPtr<kfc::KxmElement>(w.vecFaces[0]), pzGroup, nullptr, nullptr);

  char acName[80] = {};
  EXPECT_EQ(ax_GetGroupName(pzGroup.GetHeader(), acName), 0);
  int n = 0;
  uint8_t* aeType = nullptr;
  void** apMember = nullptr;
  ASSERT_EQ(ax_gtgrdt(pzGroup.GetHeader(), acName, &n, &aeType, &apMember), 0);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(aeType[0], AX_FACE_TYPE);
  ax_free(&aeType);
  ax_free(&apMember);

  struct Case {
    std::size_t nLength;
    int status;
  };
  for (const Case& k : {Case{80, 1}, Case{100, 4}}) {
    SCOPED_TRACE(k.nLength);
    pzGroup->SetYrf2DataAt(0, std::string(k.nLength, 'g'));
    EXPECT_EQ(ax_GetGroupName(pzGroup.GetHeader(), acName), k.status);
  }

  ASSERT_EQ(ax_SetElementType(H(w.vecFaces[0]), AX_LOOP_TYPE), 0);
  EXPECT_EQ(ax_gtgrdt(pzGroup.GetHeader(), nullptr, &n, &aeType, &apMember), 5);
  EXPECT_EQ(aeType, nullptr);
}

}  // namespace ax_BodyContents_test
