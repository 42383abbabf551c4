// Moving cameras from the model component into the components they show: the
// new owner, unsharing, rewired element references, layer filters, folders,
// refused cases, and the entry's hold on the session.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kfc_attribute/KfxAttachAttribute.h"
#include "kfc_attribute/KxmCamera.h"
#include "kfc_attribute/KxmCameraFolder.h"
#include "kfc_attribute/KxmCameraWorld.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmImportedElementBase.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_utility/KxuAutoPtr.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmCameraOwner_test {

using kfc::KxmAttribute;
using kfc::KxmCameraBase;
using kfc::KxmCameraFolder;
using kfc::KxmElement;
using kfc::KxmSmartPtr;
using kxu_test::RaisedCondition;

class CameraOwner : public ::testing::Test {
 protected:
  bool Run() { return kfc::KxmCameraUtil::ChangeCameraOwnerFromModelIntoEachComponent(m_zWorld.m_pzSession, nullptr); }
  /// The components named in the camera's "$RelElem".
  static std::vector<KxmSmartPtr<KxmElement>> Named(const KxmSmartPtr<KxmAttribute>& pzCamera) {
    std::vector<KxmSmartPtr<KxmElement>> vec;
    pzCamera->GetElementPropertyAsElement(kfc::KFX_REL_ELEM_KEY, nullptr, &vec);
    return vec;
  }
  /// The members of a visibility list as stored.
  static std::vector<KxmElement*> Listed(const KxmSmartPtr<KxmAttribute>& pzCamera, kfc::KxmCameraVisibility e) {
    int32_t n = 0;
    KxmElement** ppz = nullptr;
    KxmCameraBase(pzCamera).GetVisibilitySpecifiedElement(e, &n, &ppz);
    std::vector<KxmElement*> vec(ppz, ppz + n);
    kfc::KfxFreeMemory(&ppz);
    return vec;
  }
  static bool IsImported(const KxmElement* pzElement) {
    return pzElement->IsKindOf(kfc::KxmImportedElementBase::StaticRuntimeClass());
  }
  kxm_camera_test::CameraWorld m_zWorld;
};

TEST_F(CameraOwner, PartCameraMovesIntoTheMainRepresentationAndRelatesDirectly) {
  auto& zA = m_zWorld.m_zPartA;
  auto& zB = m_zWorld.m_zPartB;
  const KxmSmartPtr<KxmAttribute> pzCamera = m_zWorld.ModelCamera({zA.pzComp});
  const KxmSmartPtr<KxmAttribute> pzStays = m_zWorld.ModelCamera();
  KxmCameraBase zCamera(pzCamera);
  zCamera.SetElementVisibility(zA.vecFaces[0], kfc::KXM_CAMERA_VISIBILITY_VISIBLE);
  zCamera.SetElementVisibility(zB.vecFaces[0], kfc::KXM_CAMERA_VISIBILITY_VISIBLE);
  zCamera.SetHatching({zA.vecFaces[1]});
  // A reference whose alias designates nothing any more is kept.
  zCamera.SetElementVisibility(zB.vecFaces[1], kfc::KXM_CAMERA_VISIBILITY_INVISIBLE);
  zB.vecFaces[1]->PrepareElementAlias()->SetAliasedElement(nullptr);
  ASSERT_EQ(Listed(pzCamera, kfc::KXM_CAMERA_VISIBILITY_INVISIBLE).size(), 1u);
  std::vector<KxmSmartPtr<KxmElement>> vecOldImported;
  for (KxmElement* pzListed : Listed(pzCamera, kfc::KXM_CAMERA_VISIBILITY_VISIBLE))
    vecOldImported.emplace_back(pzListed);
  ASSERT_EQ(vecOldImported.size(), 2u);

  ASSERT_TRUE(Run());

  EXPECT_TRUE(pzCamera->GetElementOwner() == zA.pzRep);
  EXPECT_TRUE(pzStays->GetElementOwner() == m_zWorld.m_pzModelComp);
  EXPECT_TRUE(Named(pzCamera).empty()) << "the camera no longer names its component";
  const std::vector<KxmElement*> vecVisible = Listed(pzCamera, kfc::KXM_CAMERA_VISIBILITY_VISIBLE);
  ASSERT_EQ(vecVisible.size(), 1u) << "the face of part B is out of reach";
  EXPECT_EQ(vecVisible[0], zA.vecFaces[0].GetPointer()) << "related directly now";
  std::vector<KxmSmartPtr<KxmElement>> vecHatching;
  zCamera.GetHatchingAsElementOrImportedElement(&vecHatching);
  ASSERT_EQ(vecHatching.size(), 1u);
  EXPECT_TRUE(vecHatching[0] == zA.vecFaces[1]);
  const std::vector<KxmElement*> vecKept = Listed(pzCamera, kfc::KXM_CAMERA_VISIBILITY_INVISIBLE);
  ASSERT_EQ(vecKept.size(), 1u);
  EXPECT_TRUE(IsImported(vecKept[0]));
  for (const auto& pzOld : vecOldImported) {
    EXPECT_TRUE(pzOld->GetElementOwner().IsNull()) << "replaced by the direct relation, or out of reach";
  }
}

TEST_F(CameraOwner, CameraNamingTwoComponentsIsSplit) {
  auto& zA = m_zWorld.m_zPartA;
  auto& zB = m_zWorld.m_zPartB;
  const KxmSmartPtr<KxmAttribute> pzCamera = m_zWorld.ModelCamera({zA.pzComp, zB.pzComp});
  KxmCameraBase(pzCamera).SetName("shared");
  kfc::KxmCamera(pzCamera).SetValidPositionFlag(3);

  ASSERT_TRUE(Run());

  EXPECT_TRUE(pzCamera->GetElementOwner() == zA.pzRep);
  std::vector<KxmSmartPtr<KxmAttribute>> vecInB;
  zB.pzRep->GetAllAttributeOfType(kfc::AX_CAMERA, &vecInB);
  ASSERT_EQ(vecInB.size(), 1u);
  std::string strName;
  ASSERT_TRUE(KxmCameraBase(vecInB[0]).GetName(&strName));
  EXPECT_EQ(strName, "shared");
  int32_t iFlag = 0;
  EXPECT_TRUE(kfc::KxmCamera(vecInB[0]).GetValidPositionFlag(&iFlag));
  EXPECT_EQ(iFlag, 3);
  EXPECT_EQ(vecInB[0]->GetYrf2DataLength(), 5);
  EXPECT_EQ(m_zWorld.m_pzModelComp->GetAllAttributeOfType(kfc::AX_CAMERA, nullptr), 0);
}

TEST_F(CameraOwner, AssemblyCameraKeepsReferencesIntoItsDescendants) {
  auto& zA = m_zWorld.m_zPartA;
  auto& zB = m_zWorld.m_zPartB;
  const KxmSmartPtr<KxmAttribute> pzCamera = m_zWorld.ModelCamera({m_zWorld.m_pzAssembly});
  KxmCameraBase zCamera(pzCamera);
  zCamera.SetElementVisibility(zA.vecFaces[0], kfc::KXM_CAMERA_VISIBILITY_INVISIBLE);
  zCamera.SetElementVisibility(zB.vecFaces[0], kfc::KXM_CAMERA_VISIBILITY_INVISIBLE);

  ASSERT_TRUE(Run());

  EXPECT_TRUE(pzCamera->GetElementOwner() == m_zWorld.m_pzAssemblyTree);
  const std::vector<KxmElement*> vecListed = Listed(pzCamera, kfc::KXM_CAMERA_VISIBILITY_INVISIBLE);
  ASSERT_EQ(vecListed.size(), 1u);
  ASSERT_TRUE(IsImported(vecListed[0]));
  const auto* const pzImported = kfc::KfxDynamicCast<kfc::KxmImportedElementBase>(vecListed[0]);
  EXPECT_TRUE(pzImported->GetElementOwner() == m_zWorld.m_pzAssemblyTree);
  EXPECT_TRUE(pzImported->GetReferredElement() == zA.vecFaces[0]);
  EXPECT_EQ(m_zWorld.m_pzModelComp->OnGetChildScope()->GetImportedElementCount(), 0u);
}

TEST_F(CameraOwner, DirectReferenceAcrossOwnersEndsTheRunWithFalse) {
  const KxmSmartPtr<KxmAttribute> pzCamera = m_zWorld.ModelCamera({m_zWorld.m_zPartA.pzComp});
  const KxmSmartPtr<KxmAttribute> pzNote = m_zWorld.m_pzModelComp->CreateAttribute();
  pzNote->SetAttributeType(kfc::AX_NOTE);
  KxmCameraBase(pzCamera).SetPmiVisibility(pzNote, kfc::KXM_CAMERA_VISIBILITY_VISIBLE);

  EXPECT_FALSE(Run());
  EXPECT_TRUE(pzCamera->GetElementOwner() == m_zWorld.m_zPartA.pzRep) << "nothing is undone";
}

TEST_F(CameraOwner, LayerFilterIsCopiedOncePerOwner) {
  auto& zA = m_zWorld.m_zPartA;
  auto& zB = m_zWorld.m_zPartB;
  const KxmSmartPtr<KxmAttribute> pzFilter = m_zWorld.m_pzModelComp->CreateAttribute();
  pzFilter->SetAttributeType(1);
  pzFilter->SetTextProperty("$Layers", "1-5");
  const KxmSmartPtr<KxmAttribute> pzA1 = m_zWorld.ModelCamera({zA.pzComp});
  const KxmSmartPtr<KxmAttribute> pzA2 = m_zWorld.ModelCamera({zA.pzComp});
  const KxmSmartPtr<KxmAttribute> pzB1 = m_zWorld.ModelCamera({zB.pzComp});
  for (const auto& pzCamera : {pzA1, pzA2, pzB1}) KxmCameraBase(pzCamera).SetLayerFilter(pzFilter);

  ASSERT_TRUE(Run());

  KxmSmartPtr<KxmAttribute> pzFA1, pzFA2, pzFB1;
  ASSERT_TRUE(KxmCameraBase(pzA1).GetLayerFilter(&pzFA1));
  ASSERT_TRUE(KxmCameraBase(pzA2).GetLayerFilter(&pzFA2));
  ASSERT_TRUE(KxmCameraBase(pzB1).GetLayerFilter(&pzFB1));
  EXPECT_TRUE(pzFA1 == pzFA2);
  EXPECT_FALSE(pzFA1 == pzFB1);
  EXPECT_TRUE(pzFA1->GetElementOwner() == zA.pzRep);
  EXPECT_TRUE(pzFB1->GetElementOwner() == zB.pzRep);
  std::string strLayers;
  EXPECT_TRUE(pzFB1->GetTextProperty("$Layers", &strLayers));
  EXPECT_EQ(strLayers, "1-5");
  EXPECT_TRUE(pzFilter->GetElementOwner() == m_zWorld.m_pzModelComp) << "the original stays";
}

TEST_F(CameraOwner, RootFolderOfOneComponentMovesAlongAndMixedFolderLosesItsCameras) {
  auto& zA = m_zWorld.m_zPartA;
  const KxmSmartPtr<KxmAttribute> pzA1 = m_zWorld.ModelCamera({zA.pzComp});
  const KxmSmartPtr<KxmAttribute> pzA2 = m_zWorld.ModelCamera({zA.pzComp});
  const KxmSmartPtr<KxmAttribute> pzB1 = m_zWorld.ModelCamera({m_zWorld.m_zPartB.pzComp});
  const KxmSmartPtr<KxmAttribute> pzOnlyA = KxmCameraFolder::CreateCameraFolder(m_zWorld.m_pzSession, "A", true);
  const KxmSmartPtr<KxmAttribute> pzMixed = KxmCameraFolder::CreateCameraFolder(m_zWorld.m_pzSession, "AB", true);
  KxmCameraFolder(pzOnlyA).AddChild(pzA1);
  KxmCameraFolder(pzMixed).AddChild(pzA2);
  KxmCameraFolder(pzMixed).AddChild(pzB1);

  ASSERT_TRUE(Run());

  EXPECT_TRUE(pzOnlyA->GetElementOwner() == zA.pzRep);
  std::vector<KxmSmartPtr<KxmAttribute>> vecChildren;
  KxmCameraFolder(pzOnlyA).GetChildCamera(&vecChildren);
  ASSERT_EQ(vecChildren.size(), 1u);
  EXPECT_TRUE(vecChildren[0] == pzA1);
  EXPECT_TRUE(pzMixed->GetElementOwner() == m_zWorld.m_pzModelComp);
  EXPECT_EQ(pzMixed->GetGruhListSize(pzMixed->PrepareGruhMeaningCodeFromText("$Children"), true, false), 0u);
}

TEST_F(CameraOwner, UserAttributeOfTheModelReachesTheMovedCameraThroughAnImportedElement) {
  const KxmSmartPtr<KxmAttribute> pzCamera = m_zWorld.ModelCamera({m_zWorld.m_zPartA.pzComp});
  const KxmSmartPtr<KxmAttribute> pzUser = m_zWorld.m_pzModelComp->CreateAttribute();
  pzUser->SetAttributeType(kfc::AX_USER_ATTR);
  pzUser->InsertElementProperty(kfc::KFX_REL_ELEM_KEY, pzCamera);

  ASSERT_TRUE(Run());

  std::vector<kfc::KxmGenericRUHListRelation*> vecRelations;
  ASSERT_TRUE(pzUser->GetElementProperty(kfc::KFX_REL_ELEM_KEY, nullptr, &vecRelations));
  ASSERT_EQ(vecRelations.size(), 1u);
  EXPECT_TRUE(IsImported(vecRelations[0]->GetSlaveElement()));
  std::vector<KxmSmartPtr<KxmElement>> vecResolved;
  pzUser->GetElementPropertyAsElement(kfc::KFX_REL_ELEM_KEY, nullptr, &vecResolved);
  ASSERT_EQ(vecResolved.size(), 1u);
  EXPECT_TRUE(vecResolved[0] == pzCamera);
}

TEST_F(CameraOwner, ComponentsWithoutAnOwnerForCamerasAreRefused) {
  const kxm_camera_test::Part zGeneral = m_zWorld.MakePart(1, 0);
  const KxmSmartPtr<kfc::KxmComponent> pzNoTree = m_zWorld.m_pzSession->GetModel()->CreateComponent(3);
  struct Case {
    const char* what;
    KxmSmartPtr<kfc::KxmComponent> pzComp;
    const char* raised;
  };
  const Case cases[] = {
      {"general component", zGeneral.pzComp, "!pzNewOwner.IsNull()"},
      {"part without tree", pzNoTree, "!pzOccTree.IsNull()"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const KxmSmartPtr<KxmAttribute> pzCamera = m_zWorld.ModelCamera({k.pzComp});
    EXPECT_EQ(RaisedCondition([&] { Run(); }), k.raised);
    EXPECT_TRUE(pzCamera->GetElementOwner() == m_zWorld.m_pzModelComp);
    pzCamera->DeleteElement();
  }
}

/// Unloaded contents that have nothing to read back.
class EmptyUnloadedData : public kfc::KxmCompRepUnloadedData {
 public:
  std::unique_ptr<kfc::KxmCompRepUnloadedDataFactory> CreateFactory() const override { return nullptr; }
};

/// Records the representations it is told about, in call order.
class RecordingHandler : public kfc::KxmUnloadedCompRepHandler {
 public:
  void BeforeChange(const KxmSmartPtr<kfc::KxmCompRep>& pzRep) override { m_vecCalls.emplace_back("before", pzRep); }
  void AfterChange(const KxmSmartPtr<kfc::KxmCompRep>& pzRep) override { m_vecCalls.emplace_back("after", pzRep); }
  std::vector<std::pair<std::string, KxmSmartPtr<kfc::KxmCompRep>>> m_vecCalls;
};

TEST_F(CameraOwner, UnloadedRepresentationIsAnnouncedToTheHandler) {
  auto& zA = m_zWorld.m_zPartA;
  auto& zB = m_zWorld.m_zPartB;
  zB.pzRep->UnloadByUsingExistingDataForZukInternalUse(std::make_unique<EmptyUnloadedData>());
  ASSERT_FALSE(zB.pzRep->IsLoaded());
  const KxmSmartPtr<KxmAttribute> pzIntoA = m_zWorld.ModelCamera({zA.pzComp});
  const KxmSmartPtr<KxmAttribute> pzIntoB = m_zWorld.ModelCamera({zB.pzComp});

  // Without a handler nothing moves into the unloaded representation.
  EXPECT_EQ(RaisedCondition([&] { Run(); }), "pzHandler != NULL");
  EXPECT_TRUE(pzIntoB->GetElementOwner() == m_zWorld.m_pzModelComp);

  RecordingHandler zHandler;
  ASSERT_TRUE(kfc::KxmCameraUtil::ChangeCameraOwnerFromModelIntoEachComponent(m_zWorld.m_pzSession, &zHandler));
  EXPECT_TRUE(pzIntoB->GetElementOwner() == zB.pzRep);
  ASSERT_EQ(zHandler.m_vecCalls.size(), 2u) << "the loaded representation of A is not announced";
  EXPECT_EQ(zHandler.m_vecCalls[0].first, "before");
  EXPECT_EQ(zHandler.m_vecCalls[1].first, "after");
  EXPECT_TRUE(zHandler.m_vecCalls[0].second == zB.pzRep && zHandler.m_vecCalls[1].second == zB.pzRep);
}

TEST_F(CameraOwner, EntryLetsGoOfTheSessionOnEveryWayOut) {
  const int64_t nBefore = m_zWorld.m_pzSession->GetRefCount();
  m_zWorld.ModelCamera({m_zWorld.m_zPartA.pzComp});
  EXPECT_TRUE(Run());
  EXPECT_EQ(m_zWorld.m_pzSession->GetRefCount(), nBefore);

  m_zWorld.ModelCamera({m_zWorld.m_pzSession->GetModel()->CreateComponent(3)});  // no tree: throws
  EXPECT_EQ(RaisedCondition([&] { Run(); }), "!pzOccTree.IsNull()");
  EXPECT_EQ(m_zWorld.m_pzSession->GetRefCount(), nBefore);
}

}  // namespace KxmCameraOwner_test
