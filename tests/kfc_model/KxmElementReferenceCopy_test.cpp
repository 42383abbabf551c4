// Element references that follow a copy (twins in the referring owners), the
// element-owner events of attribute copies and transforms, on-demand lookup of
// unbound references, the session's model-event filter and undo clearing.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "kfc_model/KxmAliasPath.h"
#include "kfc_model/KxmAssyElement.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmElementMap.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmImportedElement.h"
#include "kfc_model/KxmModelEventListener.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmOwnerTestSupport.h"
#include "kfc_model/KxmPropertyKey.h"
#include "kfc_model/KxmUndoManager.h"
#include "kfc_model/KxmZukElementOwnerEventListener.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmElementReferenceCopy_test {

using kfc::KxmAliasPath;
using kfc::KxmElement;
using kfc::KxmElementAlias;
using kfc::KxmElementOwner;
using kfc::KxmImportedElement;
using kfc::KxmImportedElementBase;
using kfc::KxmSmartPtr;
using kxm_test::PlacedChild;
using kxm_test::TestOwner;

const kfc::KxmPropertyKey kWeight("Weight");

// The referred element of every imported element of the owner, in list order.
std::vector<KxmSmartPtr<KxmElement>> ReferredFrom(const KxmSmartPtr<TestOwner>& pzOwner) {
  std::vector<KxmSmartPtr<KxmElement>> vecReferred;
  for (const KxmSmartPtr<KxmImportedElementBase>& pzRef : pzOwner->m_pzScope->GetAllImportedElement())
    vecReferred.push_back(pzRef->GetReferredElement());
  return vecReferred;
}

// Top owner T holds sub-owner S (alias 1 in T); S holds the original X and its
// copy Y; owners U and V import X.
class ReferenceCopy : public ::testing::Test {
 protected:
  ReferenceCopy()
      : m_pzTop(m_zWorld.MakeOwner()),
        m_pzSub(m_zWorld.MakeOwner(m_pzTop.GetPointer())),
        m_pzU(m_zWorld.MakeOwner()),
        m_pzV(m_zWorld.MakeOwner()),
        m_pzX(m_zWorld.MakeChild(m_pzSub.GetPointer())),
        m_pzY(m_zWorld.MakeChild(m_pzSub.GetPointer())) {}
  void SetUp() override { m_pzAliasX = m_pzSub->m_pzScope->CreateElementAlias(m_pzX); }
  kfc::KxmModelSession& Session() const { return *m_zWorld.m_zSession.m_pzSession; }

  kxm_test::OwnerWorld m_zWorld;
  KxmSmartPtr<TestOwner> m_pzTop, m_pzSub, m_pzU, m_pzV;
  KxmSmartPtr<PlacedChild> m_pzX, m_pzY;
  KxmSmartPtr<KxmElementAlias> m_pzAliasX;
};

TEST_F(ReferenceCopy, EachPlainReferenceGetsATwinInItsOwnerWithItsPropertiesAndReferences) {
  const KxmSmartPtr<KxmImportedElement> pzRefU = m_pzU->m_pzScope->CreateImportedElement(m_pzAliasX);
  pzRefU->SetIntegerProperty(kWeight, 7);
  m_pzV->m_pzScope->CreateImportedElement(m_pzAliasX);
  // W refers to U's reference in turn; an assembly reference to X has no owner and must be left alone.
  const KxmSmartPtr<TestOwner> pzW = m_zWorld.MakeOwner();
  pzW->m_pzScope->CreateImportedElement(m_pzU->m_pzScope->CreateElementAlias(pzRefU));
  const KxmSmartPtr<kfc::KxmAssyElement> pzAssy(new kfc::KxmAssyElement());
  pzAssy->SetObjectFamily(m_zWorld.m_zSession.Family());
  pzAssy->SetReferredElementAlias(m_pzAliasX);

  m_pzY->CopyElementReferenceRelationFrom(m_pzX);

  const KxmSmartPtr<KxmElement> pzX(m_pzX), pzY(m_pzY);
  EXPECT_EQ(ReferredFrom(m_pzU), (std::vector<KxmSmartPtr<KxmElement>>{pzX, pzY}));
  EXPECT_EQ(ReferredFrom(m_pzV), (std::vector<KxmSmartPtr<KxmElement>>{pzX, pzY}));
  const KxmSmartPtr<KxmElementAlias> pzAliasY = m_pzSub->LookupElementAliasFor(pzY);
  ASSERT_FALSE(pzAliasY.IsNull());
  EXPECT_EQ(pzAliasY->GetReferringElementCount(), 2u) << "both twins share Y's one alias";

  const KxmSmartPtr<KxmImportedElementBase> pzTwinU = m_pzU->m_pzScope->GetAllImportedElement().back();
  int32_t iWeight = 0;
  EXPECT_TRUE(pzTwinU->GetIntegerProperty(kWeight, &iWeight));
  EXPECT_EQ(iWeight, 7);
  const std::vector<KxmSmartPtr<KxmElement>> vecW = ReferredFrom(pzW);
  ASSERT_EQ(vecW.size(), 2u);
  EXPECT_EQ(vecW[1], KxmSmartPtr<KxmElement>(pzTwinU.GetPointer())) << "W now refers to the twin as well";
  EXPECT_EQ(m_pzAliasX->GetReferringElementCount(), 3u) << "the originals and the assembly reference stay";
}

TEST_F(ReferenceCopy, NothingHappensWithoutReferrersAndBadSourcesAreRefused) {
  const KxmSmartPtr<PlacedChild> pzLonely = m_zWorld.MakeChild(m_pzSub.GetPointer());
  m_pzY->CopyElementReferenceRelationFrom(pzLonely);
  m_pzSub->m_pzScope->CreateElementAlias(pzLonely);
  m_pzY->CopyElementReferenceRelationFrom(pzLonely);  // an alias nobody refers to
  EXPECT_TRUE(m_pzSub->LookupElementAliasFor(m_pzY).IsNull()) << "no alias prepared for nothing";

  EXPECT_EQ(kxu_test::RaisedCondition([&] { m_pzY->CopyElementReferenceRelationFrom(nullptr); }),
            "!pzSource.IsNull()");
  EXPECT_EQ(kxu_test::RaisedCondition([&] { m_pzX->CopyElementReferenceRelationFrom(m_pzX); }),
            "pzSource.GetPointer() != this");
}

TEST_F(ReferenceCopy, ATwinTakesTheAttributeUsesOfItsOriginalNextToThem) {
  const KxmSmartPtr<KxmImportedElement> pzRefU = m_pzU->m_pzScope->CreateImportedElement(m_pzAliasX);
  const KxmSmartPtr<kfc::KxmAttribute> pzAttr = m_pzU->CreateAttribute();
  const KxmSmartPtr<KxmElement> pzAttrElem(pzAttr.GetPointer()), pzRefElem(pzRefU.GetPointer());
  const int32_t iCode = pzAttr->PrepareGruhMeaningCodeFromText("$TwinUse");
  ASSERT_NE(pzAttr->AddSlaveGruhPair(pzRefElem, iCode, false, true), nullptr);

  m_pzY->CopyElementReferenceRelationFrom(m_pzX);

  const KxmSmartPtr<KxmImportedElementBase> pzTwin = m_pzU->m_pzScope->GetAllImportedElement().back();
  const KxmSmartPtr<KxmElement> pzTwinElem(pzTwin.GetPointer());
  ASSERT_NE(pzTwinElem, pzRefElem);
  const kfc::KxmGenericRUHListRelation* const pzUse = pzAttrElem->FindConnectingRelation(iCode, pzTwinElem);
  ASSERT_NE(pzUse, nullptr);
  EXPECT_TRUE(pzUse->m_bHoldSlave);
  EXPECT_EQ(pzAttr->GetGenericRUHList()->GetFirstMasterRelation(iCode), pzUse) << "the copy stands first";
}

// Records the element-owner events it receives.
class OwnerEvents : public kfc::KxmZukElementOwnerEventListener {
 public:
  void OnPostCopyAllAttribute(const KxmSmartPtr<KxmElementOwner>& pzOwner, const KxmSmartPtr<KxmElementOwner>& pzSource,
                              kfc::KxmElementMap* pzMap) override {
    m_vecLog.push_back("copy");
    m_pzOwner = pzOwner;
    m_pzSource = pzSource;
    m_pzMap = pzMap;
  }
  void OnPostTransformAllAttribute(const KxmSmartPtr<KxmElementOwner>& pzOwner, double dScale,
                                   const double adTransform[16]) override {
    m_vecLog.push_back("transform");
    m_pzOwner = pzOwner;
    m_dScale = dScale;
    std::copy(adTransform, adTransform + 16, m_adTransform.begin());
  }
  std::vector<std::string> m_vecLog;
  KxmSmartPtr<KxmElementOwner> m_pzOwner, m_pzSource;
  kfc::KxmElementMap* m_pzMap = nullptr;
  double m_dScale = 0.0;
  std::array<double, 16> m_adTransform{};
};

TEST_F(ReferenceCopy, AttributeCopiesAndTransformsAreAnnouncedToTheSessionsOwnerListeners) {
  // An attribute of S that V refers to: its copy in U gets its own reference in V.
  const KxmSmartPtr<kfc::KxmAttribute> pzAttribute = m_pzSub->CreateAttribute();
  m_pzV->m_pzScope->CreateImportedElement(m_pzSub->m_pzScope->CreateElementAlias(pzAttribute));
  OwnerEvents zListener;
  Session().GetZukElementOwnerEventDispatcher().AddListener(&zListener);

  m_pzU->CopyAllAttributeFrom(m_pzSub, nullptr);
  EXPECT_TRUE(zListener.m_vecLog.empty()) << "no map, no event";
  kfc::KxmElementMap zMap;
  m_pzU->CopyAllAttributeFrom(m_pzSub, &zMap);
  EXPECT_EQ(zListener.m_vecLog, std::vector<std::string>{"copy"});
  EXPECT_EQ(zListener.m_pzOwner, KxmSmartPtr<KxmElementOwner>(m_pzU));
  EXPECT_EQ(zListener.m_pzSource, KxmSmartPtr<KxmElementOwner>(m_pzSub));
  EXPECT_EQ(zListener.m_pzMap, &zMap);
  EXPECT_EQ(m_pzV->m_pzScope->GetImportedElementCount(), 3u) << "one reference for each of the two copies";

  const double adShift[16] = {1, 0, 0, 2, 0, 1, 0, 3, 0, 0, 1, 4, 0, 0, 0, 1};
  m_pzU->m_pzScope->TransformElementOwnerScope(1e-6, adShift);
  EXPECT_EQ(zListener.m_vecLog, (std::vector<std::string>{"copy", "transform"}));
  EXPECT_EQ(zListener.m_pzOwner, KxmSmartPtr<KxmElementOwner>(m_pzU));
  EXPECT_EQ(zListener.m_dScale, 1e-6);
  EXPECT_TRUE(std::equal(zListener.m_adTransform.begin(), zListener.m_adTransform.end(), adShift));
}

TEST_F(ReferenceCopy, OnDemandLookupOfAnUnboundReferenceFollowsTheSessionSwitch) {
  const KxmSmartPtr<KxmImportedElement> pzRef = m_pzU->m_pzScope->CreateImportedElement(m_pzAliasX);
  m_pzSub->m_pzScope->UnloadAllAlias();
  const KxmSmartPtr<KxmElementAlias> pzBack = m_pzSub->m_pzScope->CreateElementAliasWithSpecifiedIndex(1, m_pzX);

  EXPECT_TRUE(pzRef->GetReferredElementAlias().IsNull()) << "switched off: the path is not even looked up";
  Session().SetOnDemandLoadingEnabled(true);
  EXPECT_EQ(pzRef->GetReferredElementAlias(), pzBack);
  EXPECT_EQ(pzRef->GetReferredElement(), KxmSmartPtr<KxmElement>(m_pzX));
  EXPECT_TRUE(pzRef->GetReferredElementAlias_Raw().IsNull()) << "the lookup binds nothing";

  // Gone again: the owner on the path is found, but it is no representation to load.
  m_pzSub->m_pzScope->UnloadAllAlias();
  EXPECT_TRUE(pzRef->GetReferredElementAlias().IsNull());
  pzRef->SetAliasPath(KxmAliasPath(m_pzTop, "1/9/1"));
  EXPECT_EQ(kxu_test::RaisedCondition([&] { pzRef->GetReferredElementAlias(); }), "!pzOwnerAlias.IsNull()");
}

// Counts the changes it is told of.
class ChangeCounter : public kfc::KxmModelEventListener {
 public:
  void OnObjectChanging(kfc::KxmObject*) override { ++m_nChanges; }
  int m_nChanges = 0;
};

TEST_F(ReferenceCopy, TheSessionsFilterSilencesModelListenersButNotTheUndoManager) {
  ChangeCounter zCounter;
  Session().GetModelEventDispatcher().AddListener(&zCounter);
  kfc::KxmUndoManager& zUndo = *Session().GetUndoManager();
  zUndo.SetEnable(true);

  Session().SetModelEventFiltered(true);
  m_pzX->OnPreChange();
  EXPECT_EQ(zCounter.m_nChanges, 0);
  EXPECT_TRUE(zUndo.IsChangedAfterLastUndoPoint()) << "the undo manager still records";
  Session().SetModelEventFiltered(false);
  m_pzX->OnPreChange();
  EXPECT_EQ(zCounter.m_nChanges, 1);

  ASSERT_TRUE(zUndo.AddUndoPoint(nullptr, false));
  EXPECT_GT(zUndo.GetUndoDeque().CountUndoPoints(true), 0);
  m_pzX->ClearUndoHistory();
  EXPECT_EQ(zUndo.GetUndoDeque().CountUndoPoints(true), 0);
  EXPECT_FALSE(zUndo.IsChangedAfterLastUndoPoint());
  zUndo.SetEnable(false);
}

}  // namespace KxmElementReferenceCopy_test
