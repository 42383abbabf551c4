// Shut-down of a started kernel that holds a body and an assembly with an
// instance in both element forms, and the body initialisation it undoes.
#include "zuk_element/ax_clrall.h"

#include <string>

#include <gtest/gtest.h>

#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_assembly/KxmAssembly.h"
#include "kfc_assembly/KxmBody.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "zuk_access/ax_AllocateBody.h"
#include "zuk_access/ax_BodyDataFileName.h"
#include "zuk_access/ax_BodyListData.h"
#include "zuk_access/ax_GetAssemblyData.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_access/ax_GetInstanceData.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_HistoryData.h"
#include "zuk_access/ax_ModelYrf3Link.h"
#include "zuk_access/ax_SetBodyData.h"
#include "zuk_element/ax_inienv.h"
#include "zuk_env/ax_AllocateElement.h"
#include "zuk_env/ax_InitializeBody.h"
#include "zuk_env/ax_PrepareTempDirectory.h"
#include "zuk_env/ax_SwitchValue.h"
#include "zuk_list/KliListInterface.h"
#include "zuk_list/ax_GetListInterface.h"
#include "zuk_list/ax_RemoveFromList.h"
#include "zuk_support/ax_CheckFileStatus.h"
#include "zuk_utility/ax_calloc.h"

namespace ax_clrall_test {

bool FileExists(const std::string& strPath) { return ax_CheckFileStatus(strPath.c_str()) == 0; }

const zuk::KliListInterface* List(int iType) {
  const zuk::KliListInterface* pzList = nullptr;
  EXPECT_EQ(ax_GetListInterface(iType, &pzList), 0);
  return pzList;
}

std::string CurveFile(const _AX_BODY* pzBody) {
  char acName[kAxFileNameSize] = {};
  EXPECT_EQ(ax_GetBodyCrvDataFileName(pzBody, acName), 0);
  return acName;
}
std::string SurfaceFile(const _AX_BODY* pzBody) {
  char acName[kAxFileNameSize] = {};
  EXPECT_EQ(ax_GetBodySrfDataFileName(pzBody, acName), 0);
  return acName;
}

// A started kernel with LESS_MEMORY_MODE on; builders of records in both forms
// that are handed to the kernel (ax_clrall frees them, not the test).
class StartedKernel : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(ax_inienv(nullptr), 0);
    ax_SetLessMemoryMode(1);
    ASSERT_EQ(ax_GetModelYrf3Model(ax_GetModel(), &m_pzSession), 0);
    ASSERT_FALSE(m_pzSession.IsNull());
  }
  void TearDown() override {
    m_pzSession = nullptr;
    ax_SetLessMemoryMode(0);
    ax_clrall();
  }

  kfc::KxmObjectFamily* Family() const { return m_pzSession->GetObjectFamily(); }

  // Component with a representation of the type and the tree of its root occurrence.
  kfc::KxmSmartPtr<kfc::KxmOccurrence> NewForm(int32_t eRepType, kfc::KxmSmartPtr<kfc::KxmCompRep>* ppzRep) {
    const kfc::KxmSmartPtr<kfc::KxmComponent> pzComp = m_pzSession->GetModel()->CreateComponent(1);
    const kfc::KxmSmartPtr<kfc::KxmComponentScope> pzScope = pzComp->GetComponentScope();
    *ppzRep = kfc::KfxCreateObject<kfc::KxmCompRep>(Family());
    (*ppzRep)->SetCompRepTypeName(eRepType == kfc::KxmCompRep::BREP_TYPE ? "brep" : "PolygonRep");
    pzScope->AddRepresentation(*ppzRep);
    return pzScope->CreateOccTree(*ppzRep)->GetRootOccurrence();
  }

  _AX_BODY* NewBody(int32_t eRepType = kfc::KxmCompRep::BREP_TYPE) {
    _AX_BODY* pzBody = nullptr;
    EXPECT_EQ(ax_AllocateBody(&pzBody), 0);
    kfc::KxmSmartPtr<kfc::KxmCompRep> pzRep;
    const kfc::KxmSmartPtr<kfc::KxmOccurrence> pzRoot = NewForm(eRepType, &pzRep);
    pzBody->pzYrf3Link->pzKxmBody->SetPairCompRep(pzRep);
    pzBody->pzYrf3Link->pzKxmBody->SetPairOccurrence(pzRoot);
    EXPECT_EQ(ax_InitializeBody(pzBody, 0), 0);
    List(31)->PushBack(pzBody, ax_GetModel());
    return pzBody;
  }

  _AX_ASSEMBLY* NewAssembly() {
    _AX_ASSEMBLY* pzAssembly = nullptr;
    EXPECT_EQ(ax_AllocateAssembly(&pzAssembly), 0);
    kfc::KxmSmartPtr<kfc::KxmCompRep> pzRep;
    pzAssembly->pzKxmAssembly->SetPairOccurrence(NewForm(kfc::KxmCompRep::BREP_TYPE, &pzRep));
    List(35)->PushBack(pzAssembly, ax_GetModel());
    return pzAssembly;
  }

  // A locked instance placing the body inside the assembly.
  static _AX_INSTANCE* Place(_AX_ASSEMBLY* pzAssembly, _AX_BODY* pzBody) {
    _AX_INSTANCE* pzInstance = nullptr;
    EXPECT_EQ(ax_AllocateInstance(&pzInstance), 0);
    const kfc::KxmSmartPtr<kfc::KxmAsmInst> pzInst(ax_GetInstanceKxmAsmInst(pzInstance));
    pzAssembly->pzKxmAssembly->AddChildAsmInst(pzInst);
    pzBody->pzYrf3Link->pzKxmBody->AddAsmInst(pzInst);
    return pzInstance;
  }

  // Histories pushed onto the body's history list (type 16), handed to the kernel.
  static void AddHistories(_AX_BODY* pzBody, int nHistory) {
    for (int i = 0; i < nHistory; ++i) {
      _AX_HISTORY* pzHistory = nullptr;
      ASSERT_EQ(ax_AllocateHistory(&pzHistory), 0);
      List(16)->PushBack(pzHistory, pzBody);
    }
  }

  kfc::KxuRefCountPtr<kfc::KxmModelSession> m_pzSession;
};

TEST_F(StartedKernel, ShutDownFreesBodyAssemblyAndInstanceAndRemovesTheDataFiles) {
  _AX_BODY* const pzBody = NewBody();
  _AX_ASSEMBLY* const pzAssembly = NewAssembly();
  Place(pzAssembly, pzBody);
  const std::string strCurve = CurveFile(pzBody);
  const std::string strSurface = SurfaceFile(pzBody);
  ASSERT_TRUE(FileExists(strCurve));
  ASSERT_TRUE(FileExists(strSurface));
  std::string strPrivate;
  ASSERT_EQ(ax_GetPrivateTempDirectory(&strPrivate), 0);
  EXPECT_EQ(strCurve.rfind(strPrivate + "/CrvData_", 0), 0u) << strCurve;

  m_pzSession = nullptr;
  EXPECT_EQ(ax_clrall(), 0);
  EXPECT_EQ(ax_GetModel(), nullptr);
  EXPECT_EQ(ax_IsKernelInitialized(), 0);
  EXPECT_FALSE(FileExists(strCurve));
  EXPECT_FALSE(FileExists(strSurface));
  EXPECT_EQ(ax_CheckFileStatus(strPrivate.c_str()), 1) << "private directory left behind";
  // A second shut-down has nothing to do; the kernel starts again.
  EXPECT_EQ(ax_clrall(), 0);
  EXPECT_EQ(ax_inienv(nullptr), 0);
  EXPECT_NE(ax_GetModel(), nullptr);
}

TEST_F(StartedKernel, ShutDownFreesBodiesOfEitherRepresentationType) {
  _AX_BODY* const pzBrep = NewBody(kfc::KxmCompRep::BREP_TYPE);
  _AX_BODY* const pzPolygon = NewBody(kfc::KxmCompRep::POLYGON_REP_TYPE);
  _AX_ASSEMBLY* const pzAssembly = NewAssembly();
  Place(pzAssembly, pzBrep);
  Place(pzAssembly, pzPolygon);
  m_pzSession = nullptr;
  EXPECT_EQ(ax_clrall(), 0);
  EXPECT_EQ(ax_GetModel(), nullptr);
}

// Run under LSan: the histories of both kinds of body must be freed with them,
// including the B-rep one, whose scope clearing does not reach kernel records.
TEST_F(StartedKernel, ShutDownFreesTheHistoriesOfEveryBody) {
  _AX_BODY* const pzBrep = NewBody(kfc::KxmCompRep::BREP_TYPE);
  _AX_BODY* const pzPolygon = NewBody(kfc::KxmCompRep::POLYGON_REP_TYPE);
  AddHistories(pzBrep, 3);
  AddHistories(pzPolygon, 1);
  EXPECT_EQ(List(16)->GetElementNumber(pzBrep), 3);
  m_pzSession = nullptr;
  EXPECT_EQ(ax_clrall(), 0);
}

TEST_F(StartedKernel, ClearBodyYrf2ElementsEmptiesTheHistoryList) {
  _AX_BODY* const pzBody = NewBody(kfc::KxmCompRep::POLYGON_REP_TYPE);
  AddHistories(pzBody, 2);
  EXPECT_EQ(ax_ClearBodyYrf2Elements(pzBody), 0);
  EXPECT_EQ(List(16)->GetFirstElement(pzBody), nullptr);
  EXPECT_EQ(List(16)->GetElementNumber(pzBody), 0);
  // Cleared twice: nothing left to free.
  EXPECT_EQ(ax_ClearBodyAllElements(pzBody), 0);
}

TEST_F(StartedKernel, FreeAllYrf2AssembliesKeepsTheDataModelElementsUnlinked) {
  _AX_BODY* const pzBody = NewBody();
  _AX_ASSEMBLY* const pzAssembly = NewAssembly();
  Place(pzAssembly, pzBody);
  const kfc::KxmSmartPtr<kfc::KxmAssembly> pzKxmAssembly = pzAssembly->pzKxmAssembly;

  EXPECT_EQ(ax_FreeAllYrf2Assemblies(), 0);
  EXPECT_EQ(List(35)->GetFirstElement(ax_GetModel()), nullptr);
  EXPECT_EQ(List(38)->GetFirstElement(pzBody), nullptr);
  ASSERT_FALSE(pzKxmAssembly.IsNull());
  // The record is gone; nothing may reach it through the data-model assembly.
  EXPECT_EQ(pzKxmAssembly->GetYrf2Record(), nullptr);
}

TEST_F(StartedKernel, ClearZukBodyAndZukAssemblyFreesTheRecordsAndKeepsTheDataModel) {
  _AX_BODY* const pzBody = NewBody();
  _AX_ASSEMBLY* const pzAssembly = NewAssembly();
  kfc::KxmSmartPtr<kfc::KxmCompRep> pzRep;
  ASSERT_EQ(ax_GetBodyYrf3CompRep(pzBody, &pzRep), 0);
  const kfc::KxmSmartPtr<kfc::KxmComponent> pzBodyComp = pzRep->GetOwnerComponent();
  kfc::KxmSmartPtr<kfc::KxmComponent> pzAssemblyComp;
  ASSERT_EQ(ax_GetAssemblyYrf3Component(pzAssembly, &pzAssemblyComp), 0);
  pzBodyComp->SetKernelElement(pzBody);
  pzAssemblyComp->SetKernelElement(pzAssembly);
  const kfc::KxmSmartPtr<kfc::KxmBody> pzKxmBody = pzBody->pzYrf3Link->pzKxmBody;
  const std::string strCurve = CurveFile(pzBody);

  EXPECT_EQ(ax_ClearZukBodyAndZukAssembly(ax_GetModel()), 0);
  EXPECT_EQ(List(31)->GetFirstElement(ax_GetModel()), nullptr);
  EXPECT_EQ(List(35)->GetFirstElement(ax_GetModel()), nullptr);
  EXPECT_EQ(pzBodyComp->GetKernelElement(), nullptr);
  EXPECT_EQ(pzAssemblyComp->GetKernelElement(), nullptr);
  EXPECT_EQ(pzKxmBody->GetYrf2Record(), nullptr);
  EXPECT_FALSE(FileExists(strCurve));
  EXPECT_FALSE(pzBodyComp->IsDeletedObject());
}

TEST_F(StartedKernel, DeleteBodyYrf3ElementDeletesTheRootOccurrenceTree) {
  _AX_BODY* pzBody = NewBody();
  kfc::KxmSmartPtr<kfc::KxmOccurrence> pzOcc;
  ASSERT_EQ(ax_GetBodyYrf3Occurrence(pzBody, &pzOcc), 0);
  const kfc::KxmSmartPtr<kfc::KxmOccTree> pzTree = pzOcc->GetOwnerOccTree();
  ASSERT_FALSE(pzTree.IsNull());

  EXPECT_EQ(ax_DeleteBodyYrf3Element(pzBody), 0);
  EXPECT_TRUE(pzTree->IsDeletedObject());
  kfc::KxmSmartPtr<kfc::KxmCompRep> pzRep;
  EXPECT_EQ(ax_GetBodyYrf3CompRep(pzBody, &pzRep), 0);
  EXPECT_TRUE(pzRep.IsNull());
  EXPECT_EQ(ax_DeleteBodyYrf3Element(nullptr), 99);
}

TEST_F(StartedKernel, InitializeBodyCreatesDistinctEmptyDataFilesAndCopiesModelSettings) {
  _AX_BODY* const pzFirst = NewBody();
  _AX_BODY* const pzSecond = NewBody();
  // Both bodies have id 0 after initialisation; their files must still differ.
  EXPECT_NE(CurveFile(pzFirst), CurveFile(pzSecond));
  EXPECT_NE(SurfaceFile(pzFirst), SurfaceFile(pzSecond));
  EXPECT_TRUE(FileExists(CurveFile(pzSecond)));
  double dValue = 0.0;
  EXPECT_EQ(ax_GetBodyTolCoinc(pzFirst, &dValue), 0);
  EXPECT_DOUBLE_EQ(dValue, 0.01);
  EXPECT_EQ(ax_GetBodyOrgUnit(pzFirst, &dValue), 0);
  EXPECT_EQ(dValue, 1.0);
  EXPECT_EQ(ax_GetBodyWeightUnit(pzFirst, &dValue), 0);
  EXPECT_EQ(dValue, 1.0);

  // A body removed alone takes its files with it and leaves the other's.
  ax_DeleteBodyTempDataFile(pzFirst);
  EXPECT_FALSE(FileExists(CurveFile(pzFirst)));
  EXPECT_TRUE(FileExists(CurveFile(pzSecond)));
  // Files already gone: nothing to do.
  ax_DeleteBodyTempDataFile(pzFirst);
}

TEST_F(StartedKernel, PartialInitializationKeepsFilesAndUnitsAndReleasesOldTables) {
  _AX_BODY* const pzBody = NewBody();
  const std::string strCurve = CurveFile(pzBody);
  ASSERT_EQ(ax_SetBodyOrgUnit(pzBody, 25.4), 0);
  // A reused body: its tables hold containers, its preview a block.
  ASSERT_EQ(ax_SetBodyPreviewFacetNum(pzBody, 1), 0);
  void* pFacet = nullptr;
  ASSERT_EQ(ax_calloc(1, 16, &pFacet), 0);
  ASSERT_EQ(ax_SetBodyPreviewFacet(pzBody, 0, pFacet), 0);

  EXPECT_EQ(ax_InitializeBody(pzBody, 1), 0);
  EXPECT_EQ(CurveFile(pzBody), strCurve);
  double dUnit = 0.0;
  EXPECT_EQ(ax_GetBodyOrgUnit(pzBody, &dUnit), 0);
  EXPECT_EQ(dUnit, 25.4);
  int nFacet = -1;
  EXPECT_EQ(ax_GetBodyPreviewFacetNum(pzBody, &nFacet), 0);
  EXPECT_EQ(nFacet, 0);
}

TEST_F(StartedKernel, FullInitialisationSetsTagLoadStateAndEmptiesTheLists) {
  ax_SetLessMemoryMode(0);
  _AX_BODY* const pzBody = NewBody();
  ASSERT_EQ(ax_SetBodyGeneration(pzBody, 4), 0);
  ASSERT_EQ(ax_SetBodyLoadF(pzBody, 0), 0);
  // Stale controls of a reused record are forgotten, not followed.
  pzBody->zPrimitiveList = AxListControl{pzBody, 2};
  pzBody->zHistoryList = AxListControl{pzBody, 3};

  EXPECT_EQ(ax_InitializeBody(pzBody, 0), 0);
  int32_t iGeneration = 0;
  int32_t iLoadF = 0;
  EXPECT_EQ(ax_GetBodyGeneration(pzBody, &iGeneration), 0);
  EXPECT_EQ(ax_GetBodyLoadF(pzBody, &iLoadF), 0);
  EXPECT_EQ(iGeneration, -1);
  EXPECT_EQ(iLoadF, 1);
  for (auto pfnGet : {ax_GetBodyPrimitiveList, ax_GetBodyHistoryList}) {
    AxListControl* pzList = nullptr;
    ASSERT_EQ(pfnGet(pzBody, &pzList), 0);
    EXPECT_EQ(pzList->pFirst, nullptr);
    EXPECT_EQ(pzList->nElement, 0);
  }
}

TEST_F(StartedKernel, WithoutLessMemoryModeTheBodyHasNoDataFiles) {
  ax_SetLessMemoryMode(0);
  _AX_BODY* const pzBody = NewBody();
  EXPECT_EQ(CurveFile(pzBody), "");
  EXPECT_EQ(SurfaceFile(pzBody), "");
}

TEST(ax_InitializeBody, BeforeStartUpTheUnitCopyFails) {
  ASSERT_EQ(ax_GetModel(), nullptr);
  _AX_BODY zBody{};
  EXPECT_EQ(ax_InitializeBody(&zBody, 0), 11);
  EXPECT_EQ(ax_CopyTolFromModelToBody(&zBody), 5);
  // The index tables made on the way belong to the record.
  EXPECT_EQ(ax_FreeIndexInBody(&zBody), 0);
}

TEST(ax_SetBodyCounterPair, Statuses) {
  _AX_BODY zBody{};
  EXPECT_EQ(ax_SetBodyCounterPair(&zBody, 1, 7), 0);
  EXPECT_EQ(zBody.aiDummy[1], 7);
  EXPECT_EQ(ax_SetBodyCounterPair(&zBody, 2, 7), 2);
  EXPECT_EQ(ax_SetBodyCounterPair(nullptr, 0, 7), 1);
}

TEST(ax_BodyDataFileName, NamesUpTo259BytesAreKeptLongerOnesRefused) {
  _AX_BODY zBody{};
  const std::string strLongest(kAxFileNameSize - 1, 'a');
  EXPECT_EQ(ax_SetBodySrfDataFileName(&zBody, strLongest.c_str()), 0);
  EXPECT_EQ(SurfaceFile(&zBody), strLongest);
  EXPECT_EQ(ax_SetBodySrfDataFileName(&zBody, (strLongest + "b").c_str()), 99);
  EXPECT_EQ(SurfaceFile(&zBody), strLongest);
  EXPECT_EQ(ax_SetBodyCrvDataFileName(nullptr, "x"), 99);
  EXPECT_EQ(ax_GetBodyCrvDataFileName(&zBody, nullptr), 99);
}

TEST_F(StartedKernel, RemoveFromListSetsTheEmptyFlagOnlyForTheLastMember) {
  _AX_BODY* const pzFirst = NewBody();
  _AX_BODY* const pzSecond = NewBody();
  int bEmpty = -1;
  EXPECT_EQ(ax_RemoveFromList(pzFirst, 31, &bEmpty), 0);
  EXPECT_EQ(bEmpty, 0);
  // Not in the list any more: nothing to do.
  EXPECT_EQ(ax_RemoveFromList(pzFirst, 31, &bEmpty), 0);
  EXPECT_EQ(bEmpty, 0);
  EXPECT_EQ(ax_RemoveFromList(pzSecond, 31, &bEmpty), 0);
  EXPECT_EQ(bEmpty, 1);
  EXPECT_EQ(ax_RemoveFromList(pzSecond, 31, nullptr), 99);
  EXPECT_EQ(ax_RemoveFromList(pzSecond, 99, &bEmpty), 99);
  // Back in the list so that shut-down frees them.
  List(31)->PushBack(pzFirst, ax_GetModel());
  List(31)->PushBack(pzSecond, ax_GetModel());
}

}  // namespace ax_clrall_test
