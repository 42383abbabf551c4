// Access functions of bodies, assemblies and instances over the two assembly
// forms: links, names, units, preview facets, index tables, collectors and the
// undo links of the model's top elements.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_assembly/KxmAssemblyPairing.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "support/AssemblyWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_access/AxIndexMap.h"
#include "zuk_access/ax_ConnectModelTopAssemblyElements.h"
#include "zuk_access/ax_GetAllAsmInst.h"
#include "zuk_access/ax_GetAllAssembly.h"
#include "zuk_access/ax_GetAssemblyData.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_access/ax_GetInstanceData.h"
#include "zuk_access/ax_ListShorthands.h"
#include "zuk_access/ax_SetAssemblyData.h"
#include "zuk_access/ax_SetBodyData.h"
#include "zuk_access/ax_realloc.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_AssemblyAccess_test {

using kfc::KxmSmartPtr;

struct AssemblyAccess : ::testing::Test {
  test::AssemblyWorld world{true};
};

std::string BodyName(const _AX_BODY* pzBody) {
  std::string strName;
  pzBody->pzYrf3Link->pzKxmBody->GetBodyName(&strName);
  return strName;
}

TEST_F(AssemblyAccess, GeneratedBodyAndAssemblyNamesCountApart) {
  _AX_BODY* const pzB1 = world.NewBody();
  _AX_BODY* const pzB2 = world.NewBody();
  _AX_BODY* const pzB3 = world.NewBody();
  ASSERT_EQ(ax_SetBodyName(pzB1, nullptr), 0);
  ASSERT_EQ(ax_SetBodyName(pzB3, "Named"), 0);
  ASSERT_EQ(ax_SetBodyName(pzB2, nullptr), 0);
  // The counters are process-wide: only their steps are fixed.
  const long n1 = std::stol(BodyName(pzB1).substr(4));
  EXPECT_EQ(BodyName(pzB2), "Body" + std::to_string(n1 + 1));
  EXPECT_EQ(BodyName(pzB3), "Named");
  EXPECT_EQ(ax_SetBodyName(nullptr, "x"), 1);

  _AX_ASSEMBLY* const pzA1 = world.NewAssembly();
  _AX_ASSEMBLY* const pzA2 = world.NewAssembly();
  ASSERT_EQ(ax_SetAssemblyName(pzA1, nullptr), 0);
  ASSERT_EQ(ax_SetAssemblyName(pzA2, nullptr), 0);
  char acName[80];
  int nLength = -1;
  ASSERT_EQ(ax_GetAssemblyName2(pzA1, 0, &nLength, acName), 0);  // size 0: only the length
  ASSERT_EQ(ax_GetAssemblyName(pzA1, acName), 0);
  EXPECT_EQ(nLength, static_cast<int>(std::strlen(acName)));
  const long a1 = std::stol(std::string(acName).substr(4));
  ASSERT_EQ(ax_GetAssemblyName(pzA2, acName), 0);
  EXPECT_EQ(std::string(acName), "Assm" + std::to_string(a1 + 1));
}

TEST_F(AssemblyAccess, UnitsAreRemovedByNegativeValues) {
  _AX_BODY* const pzBody = world.NewBody();
  double dUnit = 0.0;
  EXPECT_EQ(ax_GetBodyOrgUnit(pzBody, &dUnit), 0);
  EXPECT_EQ(dUnit, -1.0);
  ASSERT_EQ(ax_SetBodyOrgUnit(pzBody, 25.4), 0);
  EXPECT_EQ(ax_GetBodyOrgUnit(pzBody, &dUnit), 0);
  EXPECT_EQ(dUnit, 25.4);
  ASSERT_EQ(ax_SetBodyOrgUnit(pzBody, -1.0), 0);
  EXPECT_EQ(ax_GetBodyOrgUnit(pzBody, &dUnit), 0);
  EXPECT_EQ(dUnit, -1.0);
  EXPECT_EQ(ax_GetBodyOrgUnit(nullptr, &dUnit), 99);
}

TEST_F(AssemblyAccess, PreviewFacetsAreBoundedAndFreedOnce) {
  _AX_BODY* const pzBody = world.NewBody();
  EXPECT_EQ(ax_SetBodyPreviewFacetNum(pzBody, 10), 0);
  EXPECT_EQ(ax_SetBodyPreviewFacetNum(pzBody, 11), -1);
  EXPECT_EQ(ax_SetBodyPreviewFacet(pzBody, 10, nullptr), -1);
  EXPECT_EQ(ax_SetBodyPreviewFacet(pzBody, -1, nullptr), -1);
  for (int i = 0; i < 3; ++i) {
    void* pBlock = nullptr;
    ASSERT_EQ(ax_calloc(8, 1, &pBlock), 0);
    ASSERT_EQ(ax_SetBodyPreviewFacet(pzBody, i * 4, pBlock), 0);
  }
  ASSERT_EQ(ax_SetBodyPreviewFacetNum(pzBody, 3), 0);
  ASSERT_EQ(ax_FreePreviewInBody(pzBody), 0);  // the sanitizer build finds a leak or a double free
  for (int i = 0; i < 10; ++i) EXPECT_EQ(pzBody->apPreviewFacet[i], nullptr);
  int nFacet = -1;
  EXPECT_EQ(ax_GetBodyPreviewFacetNum(pzBody, &nFacet), 0);
  EXPECT_EQ(nFacet, 0);
  EXPECT_EQ(ax_FreePreviewInBody(pzBody), 0);
}

TEST_F(AssemblyAccess, DeletedOccurrenceIsUnpairedByTheRead) {
  _AX_BODY* const pzBody = world.NewBody(false);
  KxmSmartPtr<kfc::KxmOccurrence> pzOcc;
  ASSERT_EQ(ax_GetBodyYrf3Occurrence(pzBody, &pzOcc), 0);
  ASSERT_FALSE(pzOcc.IsNull());
  pzOcc->GetOwnerOccTree()->DeleteElement();
  pzOcc = nullptr;
  ASSERT_EQ(ax_GetBodyYrf3Occurrence(pzBody, &pzOcc), 0);
  EXPECT_TRUE(pzOcc.IsNull());
  EXPECT_EQ(kfc::KfxCountPairAsSlave(pzBody->pzYrf3Link->pzKxmBody.GetPointer(),
                                     world.pzSession->GetConnectOcctreeBodyMeaningCode()),
            0u);
}

TEST_F(AssemblyAccess, BodyNeighboursEndWithoutReport) {
  _AX_BODY* const pzFirst = world.NewBody();
  _AX_BODY* const pzLast = world.NewBody();
  test::ScopedErrorRecord zErrors;
  erSetLogMode(1);
  EXPECT_EQ(ax_GetBodyNext(pzFirst), pzLast);
  EXPECT_EQ(ax_GetBodyPrev(pzLast), pzFirst);
  EXPECT_EQ(ax_GetBodyNext(pzLast), nullptr);
  EXPECT_EQ(ax_GetBodyPrev(pzFirst), nullptr);
  const char* acName = nullptr;
  const char* acComment = nullptr;
  int32_t iCode = 0;
  erPop(&acName, &iCode, &acComment);
  EXPECT_EQ(acName, nullptr) << acName;
  erSetLogMode(0);
}

TEST_F(AssemblyAccess, IndexTableDispatch) {
  _AX_BODY* const pzBody = world.NewBody();
  _AX_INDEX_TABLE* pzIndex = nullptr;
  EXPECT_EQ(ax_GetElementIndexTable(pzBody, 3, &pzIndex), -1);
  EXPECT_EQ(ax_GetElementIndexTable(pzBody, 10, &pzIndex), -1);
  ASSERT_EQ(ax_GetElementIndexTable(pzBody, 14, &pzIndex), 0);
  EXPECT_EQ(pzIndex, &pzBody->azIndexTable[7]);
  EXPECT_EQ(ax_GetElementIndexTableStored(nullptr, 6, &pzIndex), 5);
  EXPECT_EQ(ax_GetAssyElementIndexTable(world.NewAssembly(), 6, &pzIndex), -1);
}

TEST_F(AssemblyAccess, UntrustedMaximumIsReadFromTheElement) {
  _AX_BODY* const pzBody = world.NewBody();
  struct Head {
    kfc::KxmYrf2ElementHeadInfo zHead;
  } azFace[4] = {};
  for (Head& zFace : azFace) zFace.zHead.m_eTypeSelf = AX_FACE_TYPE;
  azFace[0].zHead.m_iElementId = 3;
  azFace[1].zHead.m_iElementId = 7;
  azFace[2].zHead.m_iElementId = -1;
  azFace[3].zHead.m_iElementId = -1;
  _AX_INDEX_TABLE& zLive = pzBody->azIndexTable[4];
  ASSERT_EQ(ax_InitializeIndexTable(&zLive), 0);
  zLive.pzIndexMap->Insert(3, &azFace[0]);
  zLive.pzIndexMap->Insert(7, &azFace[1]);  // the recorded maximum stays 0
  int iMax = -5;
  EXPECT_EQ(ax_GetMaxElementIndexOwner(pzBody, AX_FACE_TYPE, &iMax), 0);
  EXPECT_EQ(iMax, 7);

  _AX_INDEX_TABLE& zStored = pzBody->azIndexTableStored[4];
  ASSERT_EQ(ax_InitializeIndexTable(&zStored), 0);
  zStored.pzIndexMap->Insert(7, &azFace[1]);
  EXPECT_EQ(ax_GetBodyMaxElementIndexStored(pzBody, AX_FACE_TYPE, &iMax), 0);
  EXPECT_EQ(iMax, 0);

  // Only unindexed elements: the one at the higher address, whose index is -1.
  ASSERT_EQ(ax_ResetIndexTable(&zLive), 0);
  zLive.pzUnindexedSet->insert(&azFace[2]);
  zLive.pzUnindexedSet->insert(&azFace[3]);
  void* pElement = nullptr;
  EXPECT_EQ(ax_GetMaxElementIndexPointerOwner(pzBody, AX_FACE_TYPE, &pElement), 0);
  EXPECT_EQ(pElement, &azFace[3]);
  EXPECT_EQ(ax_GetMaxElementIndexOwner(pzBody, AX_FACE_TYPE, &iMax), 0);
  EXPECT_EQ(iMax, -1);
  ax_TerminateIndexTable(&zLive);
  ax_TerminateIndexTable(&zStored);
}

// T contains S1 and S2; S1 contains S2 again; S2 contains a body.
struct Structure {
  explicit Structure(test::AssemblyWorld& world) {
    pzT = world.NewAssembly(true);
    pzS1 = world.NewAssembly(false);
    pzS2 = world.NewAssembly(false);
    pzBody = world.NewBody(false);
    pzT_S1 = world.Place(pzT, pzS1);
    pzT_S2 = world.Place(pzT, pzS2);
    pzS1_S2 = world.Place(pzS1, pzS2);
    pzS2_B = world.Place(pzS2, pzBody);
  }
  _AX_ASSEMBLY *pzT, *pzS1, *pzS2;
  _AX_BODY* pzBody;
  _AX_INSTANCE *pzT_S1, *pzT_S2, *pzS1_S2, *pzS2_B;
};

TEST_F(AssemblyAccess, CollectorsKeepFirstMeetings) {
  const Structure s(world);
  int nCount = -1;
  _AX_ASSEMBLY** apAssembly = nullptr;
  ASSERT_EQ(ax_GetAllAssembly(&nCount, &apAssembly), 0);
  EXPECT_EQ(std::vector<_AX_ASSEMBLY*>(apAssembly, apAssembly + nCount),
            (std::vector<_AX_ASSEMBLY*>{s.pzT, s.pzS1, s.pzS2}));
  ax_free(&apAssembly);

  ASSERT_EQ(ax_GetAllDescendantAssembly(s.pzT, &nCount, &apAssembly), 0);
  EXPECT_EQ(std::vector<_AX_ASSEMBLY*>(apAssembly, apAssembly + nCount),
            (std::vector<_AX_ASSEMBLY*>{s.pzS1, s.pzS2}));
  ax_free(&apAssembly);
  ASSERT_EQ(ax_GetAllDescendantAssembly(s.pzS2, &nCount, nullptr), 0);
  EXPECT_EQ(nCount, 0);

  _AX_INSTANCE** apInstance = nullptr;
  ASSERT_EQ(ax_GetAllAsmInst(&nCount, &apInstance), 0);
  EXPECT_EQ(std::vector<_AX_INSTANCE*>(apInstance, apInstance + nCount),
            (std::vector<_AX_INSTANCE*>{s.pzT_S1, s.pzT_S2, s.pzS1_S2, s.pzS2_B}));
  ax_free(&apInstance);
  EXPECT_EQ(ax_GetAllAssembly(nullptr, nullptr), 1);
}

TEST_F(AssemblyAccess, EmptyModelStillHandsOverABlock) {
  int nCount = -1;
  _AX_ASSEMBLY** apAssembly = nullptr;
  ASSERT_EQ(ax_GetAllAssembly(&nCount, &apAssembly), 0);
  EXPECT_EQ(nCount, 0);
  EXPECT_NE(apAssembly, nullptr);
  ax_free(&apAssembly);
}

TEST_F(AssemblyAccess, ManyInstancesGrowTheTable) {
  _AX_ASSEMBLY* const pzTop = world.NewAssembly(true);
  _AX_BODY* const pzBody = world.NewBody(false);
  std::vector<_AX_INSTANCE*> vecExpected;
  for (int i = 0; i < 120; ++i) vecExpected.push_back(world.Place(pzTop, pzBody));
  int nCount = 0;
  _AX_INSTANCE** apInstance = nullptr;
  ASSERT_EQ(ax_GetAllAsmInst(&nCount, &apInstance), 0);
  EXPECT_EQ(std::vector<_AX_INSTANCE*>(apInstance, apInstance + nCount), vecExpected);
  ax_free(&apInstance);
}

TEST_F(AssemblyAccess, ParentAndChildData) {
  const Structure s(world);
  char eType = 0;
  int nParent = 0;
  void** apParent = nullptr;
  ASSERT_EQ(ax_GetAssemblyParentData(s.pzT, &eType, &nParent, &apParent), 0);
  EXPECT_EQ(eType, AX_MODEL_TYPE);
  ASSERT_EQ(nParent, 1);
  EXPECT_EQ(apParent[0], world.pzModel);
  ax_free(&apParent);
  ASSERT_EQ(ax_GetAssemblyParentData(s.pzS2, &eType, &nParent, &apParent), 0);
  EXPECT_EQ(eType, AX_ASSEMBLY_TYPE);
  EXPECT_EQ(std::vector<void*>(apParent, apParent + nParent), (std::vector<void*>{s.pzT, s.pzS1}));
  ax_free(&apParent);

  int nChild = -1;
  char* aType = nullptr;
  void** apContent = nullptr;
  ASSERT_EQ(ax_GetAssemblyChildData(s.pzS2, &nChild, &aType, &apContent), 0);
  ASSERT_EQ(nChild, 1);
  EXPECT_EQ(aType[0], AX_BODY_TYPE);
  EXPECT_EQ(apContent[0], s.pzBody);
  ax_free(&aType);
  ax_free(&apContent);
  _AX_ASSEMBLY* const pzLeaf = world.NewAssembly(false);
  ASSERT_EQ(ax_GetAssemblyChildData(pzLeaf, &nChild, &aType, &apContent), 0);
  EXPECT_EQ(nChild, 0);
  EXPECT_EQ(aType, nullptr);
  EXPECT_EQ(apContent, nullptr);
}

TEST_F(AssemblyAccess, AssemblyReserveIntegers) {
  _AX_ASSEMBLY* const pzAssembly = world.NewAssembly();
  int iValue = -1;
  EXPECT_EQ(ax_SetAssemblyDummy(pzAssembly, 2, 5), 2);
  EXPECT_EQ(ax_GetAssemblyDummy(pzAssembly, 2, &iValue), 3);
  EXPECT_EQ(ax_GetAssemblyDummy(pzAssembly, 1, &iValue), 0);
  EXPECT_EQ(iValue, 0);
  ASSERT_EQ(ax_SetAssemblyDummy(pzAssembly, 1, 42), 0);
  EXPECT_EQ(ax_GetAssemblyDummy(pzAssembly, 1, &iValue), 0);
  EXPECT_EQ(iValue, 42);

  _AX_ASSEMBLY* const pzUnpaired = world.NewAssembly(false);
  pzUnpaired->pzKxmAssembly->SetPairOccurrence(nullptr);
  KxmSmartPtr<kfc::KxmComponent> pzComp;
  EXPECT_EQ(ax_GetAssemblyYrf3Component(pzUnpaired, &pzComp), 99);
  EXPECT_TRUE(pzComp.IsNull());
}

TEST_F(AssemblyAccess, InstanceContentAndDisplayDefaults) {
  const Structure s(world);
  char eType = 0;
  void* pContent = nullptr;
  ASSERT_EQ(ax_GetInstanceContent(s.pzS2_B, &eType, &pContent), 0);
  EXPECT_EQ(eType, AX_BODY_TYPE);
  EXPECT_EQ(pContent, s.pzBody);
  const _AX_INSTANCE* const pzEmpty = world.Place(s.pzT, nullptr);
  pContent = nullptr;
  EXPECT_EQ(ax_GetInstanceContent(const_cast<_AX_INSTANCE*>(pzEmpty), &eType, &pContent), -1);
  EXPECT_EQ(pContent, nullptr);

  struct Case {
    int iIndex;
    int iStatus;
    int iValue;
  };
  for (const Case& c : {Case{0, 0, -1}, Case{1, 0, 1}, Case{2, 0, 1}, Case{6, 0, 0}, Case{8, 2, 77}}) {
    SCOPED_TRACE(c.iIndex);
    int iValue = 77;
    EXPECT_EQ(ax_GetInstanceDispAttr(s.pzT_S1, c.iIndex, &iValue), c.iStatus);
    EXPECT_EQ(iValue, c.iValue);
  }
  _AX_ASSEMBLY* pzParent = nullptr;
  ASSERT_EQ(ax_GetInstanceParent(s.pzS1_S2, &pzParent), 0);
  EXPECT_EQ(pzParent, s.pzS1);
}

TEST_F(AssemblyAccess, MatrixLayouts) {
  const Structure s(world);
  const double adM[16] = {1, 2, 3, 10, 4, 5, 6, 20, 7, 8, 9, 30, 0, 0, 0, 1};
  ax_GetInstanceKxmAsmInst(s.pzT_S1)->SetAsmInstMatrix(adM);
  double ad44[16];
  double adT[16];
  double ad12[12];
  ASSERT_EQ(ax_GetInstanceMatrix44(s.pzT_S1, ad44), 0);
  ASSERT_EQ(ax_GetInstanceMatrix(s.pzT_S1, adT), 0);
  ASSERT_EQ(ax_GetInstanceData(s.pzT_S1, nullptr, nullptr, ad12), 0);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(ad44[i], adM[i]);
  const double adTransposed[16] = {1, 4, 7, 10, 2, 5, 8, 20, 3, 6, 9, 30, 0, 0, 0, 1};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(adT[i], adTransposed[i]) << i;
  const double adColumns[12] = {1, 4, 7, 2, 5, 8, 3, 6, 9, 10, 20, 30};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(ad12[i], adColumns[i]) << i;
}

TEST_F(AssemblyAccess, InstanceOfAnOccurrenceInstance) {
  const Structure s(world);
  KxmSmartPtr<kfc::KxmOccInst> pzOccInst;
  ASSERT_EQ(ax_GetInstanceYrf3OccInst(s.pzT_S2, &pzOccInst), 0);
  ASSERT_FALSE(pzOccInst.IsNull());
  _AX_INSTANCE* pzFound = nullptr;
  EXPECT_EQ(ax_GetInstanceFromYrf3OccInst(pzOccInst, &pzFound), 0);
  EXPECT_EQ(pzFound, s.pzT_S2);
}

TEST_F(AssemblyAccess, UndoLinksComeAndGo) {
  _AX_ASSEMBLY* const pzTop = world.NewAssembly(true);
  _AX_BODY* const pzBody = world.NewBody(true);
  const KxmSmartPtr<kfc::KxmModel> pzModel = world.pzSession->GetModel();
  pzModel->AttachOccTree(pzTop->pzKxmAssembly->GetPairOccurrence()->GetOwnerOccTree());
  pzModel->AttachOccTree(pzBody->pzYrf3Link->pzKxmBody->GetPairOccurrence()->GetOwnerOccTree());
  kfc::KxmSmartPtr<kfc::KxmComponent> pzModelComp;
  st_GetModelComp(world.pzSession, &pzModelComp);
  const auto Links = [&] {
    const kfc::KxmGenericRUHList* const pzList = pzModelComp->GetGenericRUHListIfAny();
    return pzList == nullptr ? 0u : pzList->GetWholeListSize(true, false);
  };
  ASSERT_EQ(ax_ConnectModelTopAssemblyElementsForUndo(world.pzModel), 0);
  ASSERT_EQ(ax_ConnectModelTopAssemblyElementsForUndo(world.pzModel), 0);
  EXPECT_EQ(Links(), 2u);
  EXPECT_EQ(ax_ConnectModelBodyElementsForUndo(world.pzModel), 0);
  EXPECT_EQ(Links(), 2u);
  EXPECT_EQ(ax_DisconnectModelTopAssemblyElementsForUndo(world.pzModel), 0);
  EXPECT_EQ(Links(), 0u);
  EXPECT_EQ(ax_DisconnectModelTopAssemblyElementsForUndo(world.pzModel), 0);
  EXPECT_EQ(ax_DisconnectModelBodyElementsForUndo(world.pzModel), 0);
}

TEST(ax_realloc, GrowsOrRefuses) {
  int* aiBlock = nullptr;
  ASSERT_EQ(ax_calloc(2, sizeof(int), &aiBlock), 0);
  aiBlock[0] = 7;
  aiBlock[1] = 8;
  void* pBlock = aiBlock;
  EXPECT_EQ(ax_realloc(2, sizeof(int), 2, &pBlock), 2);
  EXPECT_EQ(pBlock, aiBlock);
  EXPECT_EQ(ax_realloc(2, sizeof(int), 5, nullptr), 1);
  ASSERT_EQ(ax_realloc(2, sizeof(int), 5, &pBlock), 0);
  const int* const aiNew = static_cast<int*>(pBlock);
  EXPECT_EQ(aiNew[0], 7);
  EXPECT_EQ(aiNew[1], 8);
  EXPECT_EQ(aiNew[4], 0);
  ax_free(&pBlock);
}

}  // namespace ax_AssemblyAccess_test

namespace ax_AssemblyAccess_test {

TEST_F(AssemblyAccess, ModelFirstGettersFollowTheModelLists) {
  _AX_MODEL* const pzModel = world.pzModel;
  _AX_BODY* pzBody = reinterpret_cast<_AX_BODY*>(1);
  _AX_ASSEMBLY* pzAssembly = reinterpret_cast<_AX_ASSEMBLY*>(1);
  ASSERT_EQ(ax_GetModelFirstBody(pzModel, &pzBody), 0);
  EXPECT_EQ(pzBody, nullptr) << "an empty model has no first body";
  ASSERT_EQ(ax_GetModelFirstAssembly(pzModel, &pzAssembly), 0);
  EXPECT_EQ(pzAssembly, nullptr);

  _AX_BODY* const pzB1 = world.NewBody();
  world.NewBody();
  _AX_ASSEMBLY* const pzA1 = world.NewAssembly();
  ASSERT_EQ(ax_GetModelFirstBody(pzModel, &pzBody), 0);
  EXPECT_EQ(pzBody, pzB1);
  ASSERT_EQ(ax_GetModelFirstAssembly(pzModel, &pzAssembly), 0);
  EXPECT_EQ(pzAssembly, pzA1);

  _AX_ATTRIBUTE* pzAttr = reinterpret_cast<_AX_ATTRIBUTE*>(1);
  ASSERT_EQ(ax_GetModelFirstAttribute(pzModel, &pzAttr), 0);
  EXPECT_EQ(pzAttr, nullptr);
  int nAttr = -1;
  ASSERT_EQ(ax_GetModelAllAttribute(pzModel, &nAttr, nullptr), 0);
  EXPECT_EQ(nAttr, 0);

  erClear();
  EXPECT_EQ(ax_GetModelFirstBody(nullptr, &pzBody), 1);
  erClear();
}

}  // namespace ax_AssemblyAccess_test
