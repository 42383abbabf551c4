// Alien selections and their manager: binding to outside objects, the manager
// list, cloning, transformation, deletion and the archive form.
#include "kfc_model/KxmAlienSelection.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kfc_model/KxmAlienSelectable.h"
#include "kfc_model/KxmAlienSelectionManager.h"
#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmElementMap.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmOwnerTestSupport.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmAlienSelection_test {

using kfc::KxmAlienSelection;
using kfc::KxmAlienSelectionManager;
using kfc::KxmArchive;
using kfc::KxmSmartPtr;
using kfc::KxuString;
using kxu_test::RaisedCondition;

// A host object that records what the selection tells it.
class Selectable : public kfc::KxmAlienSelectable {
 public:
  explicit Selectable(std::string strKey) : m_strKey(std::move(strKey)) {}

  std::string GetAlienKey() override {
    ++m_nKeyReads;
    return m_strKey;
  }
  void OnUnbind(KxmAlienSelection* pzSelection) override {
    m_vecLog.push_back("unbind");
    m_pzUnboundFrom = pzSelection;
    // The links are cut before this is called.
    m_bLinksCutWhenTold = m_pzSelection == nullptr && pzSelection->GetSelectable() == nullptr;
    if (m_bThrowOnUnbind) throw std::runtime_error("host refuses");
  }
  void OnSerialize(KxmArchive&) override { m_vecLog.push_back("serialize"); }
  void OnTransform(double, const double adTransform[16]) override {
    m_vecLog.push_back("transform");
    m_dLastScale = adTransform[0];
  }
  void OnCreateClone(const KxmSmartPtr<KxmAlienSelection>& pzNewSelection) override {
    m_vecLog.push_back("clone");
    m_pzClone = pzNewSelection;
  }

  std::string m_strKey;
  int m_nKeyReads = 0;
  std::vector<std::string> m_vecLog;
  KxmAlienSelection* m_pzUnboundFrom = nullptr;
  bool m_bLinksCutWhenTold = false;
  bool m_bThrowOnUnbind = false;
  double m_dLastScale = 0.0;
  KxmSmartPtr<KxmAlienSelection> m_pzClone;
};

KxuString Key(const char* acText) { return KxuString(acText, KxuString::GetDefaultEncoding()); }

std::vector<std::string> Keys(KxmAlienSelectionManager& zManager) {
  std::vector<std::string> vecKeys;
  auto& zList = zManager.GetSelectionRUH();
  for (auto it = zList.Begin(); !(it == zList.End()); ++it) vecKeys.push_back((*it)->GetAlienKey().GetUTF8String());
  return vecKeys;
}

class AlienSelection : public ::testing::Test {
 protected:
  AlienSelection() : m_pzOwner(m_zWorld.MakeOwner()) {
    m_pzManager = kfc::KfxCreateObject<KxmAlienSelectionManager>(Family());
    m_pzOwner->m_pzScope->AddExtraElement(m_pzManager);
  }
  ~AlienSelection() override { m_pzOwner->m_pzScope->GetExtraElementRUH().RemoveAll(false); }

  kfc::KxmObjectFamily* Family() const { return m_zWorld.m_zSession.Family(); }

  kxm_test::OwnerWorld m_zWorld;
  KxmSmartPtr<kxm_test::TestOwner> m_pzOwner;
  KxmSmartPtr<KxmAlienSelectionManager> m_pzManager;
};

TEST_F(AlienSelection, ASelectionCreatedWithASelectableIsBoundBothWaysAndBelongsToTheManagersOwner) {
  Selectable zHost("face:12");
  const KxmSmartPtr<KxmAlienSelection> pzBound = m_pzManager->CreateAlienSelection(&zHost);
  const KxmSmartPtr<KxmAlienSelection> pzPlain = m_pzManager->CreateAlienSelection(nullptr);
  EXPECT_EQ(pzBound->GetSelectable(), &zHost);
  EXPECT_EQ(zHost.m_pzSelection, pzBound.GetPointer());
  EXPECT_TRUE(pzBound->GetAlienKey() == Key("face:12"));
  EXPECT_EQ(pzPlain->GetSelectable(), nullptr);
  EXPECT_TRUE(pzPlain->GetAlienKey() == Key(""));
  EXPECT_EQ(Keys(*m_pzManager), (std::vector<std::string>{"face:12", ""}));
  EXPECT_EQ(pzBound->GetManager(), m_pzManager);
  EXPECT_EQ(pzBound->GetElementOwnerScope().GetPointer(), m_pzOwner->m_pzScope.GetPointer());
  EXPECT_EQ(pzBound->GetElementOwner().GetPointer(), m_pzOwner.GetPointer());

  const KxmSmartPtr<KxmAlienSelection> pzLoose = kfc::KfxCreateObject<KxmAlienSelection>(Family());
  EXPECT_TRUE(pzLoose->GetElementOwnerScope().IsNull()) << "no manager, no scope";
  pzBound->Unbind();
}

TEST_F(AlienSelection, BindingRefusesABoundSelectableAndRebindingTheSameOneChangesNothing) {
  Selectable zFirst("first"), zSecond("second");
  const KxmSmartPtr<KxmAlienSelection> pzA = m_pzManager->CreateAlienSelection(&zFirst);
  const KxmSmartPtr<KxmAlienSelection> pzB = m_pzManager->CreateAlienSelection(&zSecond);

  EXPECT_EQ(RaisedCondition([&] { pzA->Bind(nullptr); }), "pzSelectable != NULL");
  EXPECT_EQ(RaisedCondition([&] { pzA->Bind(&zSecond); }), "pzSelectable->m_pzSelection == NULL");
  EXPECT_EQ(pzA->GetSelectable(), &zFirst);
  EXPECT_EQ(pzB->GetSelectable(), &zSecond);
  EXPECT_EQ(zSecond.m_pzSelection, pzB.GetPointer());
  EXPECT_TRUE(zFirst.m_vecLog.empty() && zSecond.m_vecLog.empty());

  zFirst.m_strKey = "renamed";
  pzA->Bind(&zFirst);
  EXPECT_TRUE(zFirst.m_vecLog.empty()) << "no unbind notice";
  EXPECT_EQ(zFirst.m_nKeyReads, 1) << "the key is not read again";
  EXPECT_TRUE(pzA->GetAlienKey() == Key("first"));

  // Another selectable replaces the bound one, which is told.
  Selectable zThird("third");
  pzA->Bind(&zThird);
  EXPECT_EQ(zFirst.m_vecLog, std::vector<std::string>{"unbind"});
  EXPECT_EQ(zFirst.m_pzSelection, nullptr);
  EXPECT_EQ(pzA->GetSelectable(), &zThird);
  EXPECT_TRUE(pzA->GetAlienKey() == Key("third"));
  pzA->Unbind();
  pzB->Unbind();
}

TEST_F(AlienSelection, UnbindCutsBothLinksBeforeTellingTheSelectableAndKeepsTheKey) {
  Selectable zHost("edge:3");
  const KxmSmartPtr<KxmAlienSelection> pzSelection = m_pzManager->CreateAlienSelection(&zHost);
  pzSelection->Unbind();
  EXPECT_EQ(zHost.m_vecLog, std::vector<std::string>{"unbind"});
  EXPECT_EQ(zHost.m_pzUnboundFrom, pzSelection.GetPointer());
  EXPECT_TRUE(zHost.m_bLinksCutWhenTold);
  EXPECT_TRUE(pzSelection->GetAlienKey() == Key("edge:3"));
  pzSelection->Unbind();
  EXPECT_EQ(zHost.m_vecLog.size(), 1u) << "an unbound selection calls nobody";

  // A failing notice comes through, with the links already cut.
  pzSelection->Bind(&zHost);
  zHost.m_bThrowOnUnbind = true;
  EXPECT_EQ(RaisedCondition([&] { pzSelection->Unbind(); }), "host refuses");
  EXPECT_EQ(zHost.m_pzSelection, nullptr);
  EXPECT_EQ(pzSelection->GetSelectable(), nullptr);
}

TEST_F(AlienSelection, DestroyingEitherSideWhileBoundLeavesNoDanglingLink) {
  // A selection that dies bound tells its selectable; a failing notice is only logged.
  Selectable zHost("vertex:1");
  zHost.m_bThrowOnUnbind = true;
  {
    KxmSmartPtr<KxmAlienSelection> pzLoose = kfc::KfxCreateObject<KxmAlienSelection>(Family());
    pzLoose->Bind(&zHost);
    EXPECT_NO_THROW(pzLoose.Release());
  }
  EXPECT_EQ(zHost.m_vecLog, std::vector<std::string>{"unbind"});
  EXPECT_EQ(zHost.m_pzSelection, nullptr);

  // A selectable that dies bound takes its link along, without a notice.
  const KxmSmartPtr<KxmAlienSelection> pzSelection = m_pzManager->CreateAlienSelection(nullptr);
  {
    Selectable zShortLived("short");
    pzSelection->Bind(&zShortLived);
  }
  EXPECT_EQ(pzSelection->GetSelectable(), nullptr);
  EXPECT_TRUE(pzSelection->GetAlienKey() == Key("short"));
}

TEST_F(AlienSelection, CreatingWithASelectableBoundElsewhereFailsAfterTheSelectionJoinedTheList) {
  Selectable zHost("busy");
  const KxmSmartPtr<KxmAlienSelection> pzFirst = m_pzManager->CreateAlienSelection(&zHost);
  EXPECT_EQ(RaisedCondition([&] { m_pzManager->CreateAlienSelection(&zHost); }),
            "pzSelectable->m_pzSelection == NULL");
  ASSERT_EQ(m_pzManager->GetAlienSelectionCount(), 2u);
  const KxmSmartPtr<KxmAlienSelection> pzSecond = *++m_pzManager->GetSelectionRUH().Begin();
  EXPECT_EQ(pzSecond->GetSelectable(), nullptr);
  EXPECT_EQ(zHost.m_pzSelection, pzFirst.GetPointer());
  pzFirst->Unbind();
}

TEST_F(AlienSelection, SetManagerMovesASelectionBetweenManagers) {
  const KxmSmartPtr<KxmAlienSelection> pzSelection = m_pzManager->CreateAlienSelection(nullptr);
  const KxmSmartPtr<KxmAlienSelectionManager> pzOther = kfc::KfxCreateObject<KxmAlienSelectionManager>(Family());
  pzSelection->SetManager(&m_pzManager->GetSelectionRUH());
  EXPECT_EQ(m_pzManager->GetAlienSelectionCount(), 1u) << "already in that list";
  pzSelection->SetManager(&pzOther->GetSelectionRUH());
  EXPECT_EQ(m_pzManager->GetAlienSelectionCount(), 0u);
  EXPECT_EQ(pzOther->GetAlienSelectionCount(), 1u);
  EXPECT_EQ(pzSelection->GetManager(), pzOther);
  EXPECT_TRUE(pzSelection->GetElementOwnerScope().IsNull()) << "the other manager is in no scope";
  EXPECT_EQ(RaisedCondition([&] { pzSelection->SetManager(nullptr); }), "pzRUH != NULL");
  EXPECT_EQ(pzSelection->GetManager(), pzOther);
}

TEST_F(AlienSelection, CloningAManagerCopiesEveryKeyInOrderAndBindsNothing) {
  Selectable zOne("one"), zTwo("two"), zThree("three");
  const KxmSmartPtr<KxmAlienSelection> pzOne = m_pzManager->CreateAlienSelection(&zOne);
  const KxmSmartPtr<KxmAlienSelection> pzTwo = m_pzManager->CreateAlienSelection(&zTwo);
  const KxmSmartPtr<KxmAlienSelection> pzThree = m_pzManager->CreateAlienSelection(&zThree);
  pzTwo->Unbind();  // keeps its key
  zTwo.m_vecLog.clear();

  for (const bool bWithMap : {true, false}) {
    SCOPED_TRACE(bWithMap ? "with a clone map" : "without a map");
    zOne.m_vecLog.clear();
    zThree.m_vecLog.clear();
    kfc::KxmElementMap zMap;
    const KxmSmartPtr<kfc::KxmExtraElement> pzCopy = m_pzManager->OnCreateCloneInto(Family(), bWithMap ? &zMap : nullptr);
    KxmAlienSelectionManager* const pzNew = dynamic_cast<KxmAlienSelectionManager*>(pzCopy.GetPointer());
    ASSERT_NE(pzNew, nullptr);
    EXPECT_EQ(Keys(*pzNew), (std::vector<std::string>{"one", "two", "three"}));
    for (auto it = pzNew->GetSelectionRUH().Begin(); !(it == pzNew->GetSelectionRUH().End()); ++it)
      EXPECT_EQ((*it)->GetSelectable(), nullptr);
    EXPECT_EQ(zOne.m_vecLog, std::vector<std::string>{"clone"});
    EXPECT_EQ(zThree.m_vecLog, std::vector<std::string>{"clone"});
    EXPECT_TRUE(zTwo.m_vecLog.empty());
    EXPECT_EQ(zOne.m_pzClone->GetManager().GetPointer(), pzNew);
    EXPECT_EQ(zOne.m_pzSelection, pzOne.GetPointer()) << "the original stays bound";
    EXPECT_EQ(m_pzManager->GetAlienSelectionCount(), 3u);
    if (bWithMap) {
      EXPECT_EQ(zMap.GetSize(), 4u);
      EXPECT_EQ(zMap.FindElement(m_pzManager).GetPointer(), pzNew);
      EXPECT_EQ(zMap.FindElement(pzOne), zOne.m_pzClone);
    } else {
      EXPECT_EQ(zMap.GetSize(), 0u);
    }
    zOne.m_pzClone = nullptr;
    zThree.m_pzClone = nullptr;
  }
  EXPECT_EQ(RaisedCondition([&] { pzOne->CreateCloneInto(nullptr); }), "!pzNewManager.IsNull()");
  pzOne->Unbind();
  pzThree->Unbind();
}

TEST_F(AlienSelection, TransformingTheManagerTransformsItsPropertiesThenEachSelection) {
  const double adScale[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
  const double adPoint[3] = {1, 2, 3};
  m_pzManager->SetFloatingPoint3Property("$Anchor", adPoint, kfc::KXM_PROPTYPE_3D_COORD);
  m_pzManager->OnTransform(1e-9, adScale);  // no selections yet
  double adRead[3] = {};
  ASSERT_TRUE(m_pzManager->GetFloatingPoint3Property("$Anchor", adRead));
  EXPECT_EQ(std::vector<double>(adRead, adRead + 3), (std::vector<double>{2, 4, 6}));

  Selectable zHost("shell:1");
  const KxmSmartPtr<KxmAlienSelection> pzBound = m_pzManager->CreateAlienSelection(&zHost);
  const KxmSmartPtr<KxmAlienSelection> pzPlain = m_pzManager->CreateAlienSelection(nullptr);
  pzPlain->SetFloatingPoint3Property("$Pick", adPoint, kfc::KXM_PROPTYPE_3D_COORD);
  m_pzManager->OnTransform(1e-9, adScale);
  ASSERT_TRUE(pzPlain->GetFloatingPoint3Property("$Pick", adRead));
  EXPECT_EQ(std::vector<double>(adRead, adRead + 3), (std::vector<double>{2, 4, 6}));
  EXPECT_EQ(zHost.m_vecLog, std::vector<std::string>{"transform"});
  EXPECT_EQ(zHost.m_dLastScale, 2.0);
  pzBound->Unbind();
}

TEST_F(AlienSelection, DeletingTheManagerUnbindsAndDeletesEverySelection) {
  Selectable zA("a"), zB("b");
  const KxmSmartPtr<KxmAlienSelection> pzA = m_pzManager->CreateAlienSelection(&zA);
  const KxmSmartPtr<KxmAlienSelection> pzB = m_pzManager->CreateAlienSelection(&zB);
  m_pzManager->CreateAlienSelection(nullptr);

  // One selection alone first: it leaves the list.
  pzB->DeleteElement();
  EXPECT_EQ(zB.m_vecLog, std::vector<std::string>{"unbind"});
  EXPECT_EQ(m_pzManager->GetAlienSelectionCount(), 2u);
  EXPECT_TRUE(pzB->GetManager().IsNull());

  m_pzManager->DeleteElement();
  EXPECT_EQ(zA.m_vecLog, std::vector<std::string>{"unbind"});
  EXPECT_EQ(zA.m_pzSelection, nullptr);
  EXPECT_EQ(m_pzManager->GetAlienSelectionCount(), 0u);
  EXPECT_TRUE(pzA->GetManager().IsNull());
  EXPECT_EQ(m_pzOwner->m_pzScope->GetExtraElementCount(), 0u) << "the manager left its scope";
}

// The key travels as UTF-8; the binding never travels.
TEST_F(AlienSelection, AnArchivedManagerComesBackWithItsKeysAndNoSelectable) {
  const std::string strWide = "face \xC3\x84 \xE6\x97\xA5\xE6\x9C\xAC";  // "face Ä 日本" in UTF-8
  Selectable zHost("bound");
  const KxmSmartPtr<KxmAlienSelection> pzBound = m_pzManager->CreateAlienSelection(&zHost);
  const KxmSmartPtr<KxmAlienSelection> pzWide = m_pzManager->CreateAlienSelection(nullptr);
  Selectable zWide(strWide);
  pzWide->Bind(&zWide);
  pzWide->Unbind();

  kfc::KxuMemFile zFile(1024);
  {
    kfc::KxmDocArchiveMapper zMapper;
    KxmArchive ar(&zFile, KxmArchive::kModeStoring, &zMapper, Family(), 2, {}, 4096, true);
    ar << m_pzManager;
  }
  EXPECT_EQ(zHost.m_vecLog, std::vector<std::string>{"serialize"});
  zFile.OnSeek(0, 0);
  KxmSmartPtr<KxmAlienSelectionManager> pzRead;
  {
    kfc::KxmDocArchiveMapper zMapper;
    KxmArchive ar(&zFile, KxmArchive::kModeLoading, &zMapper, Family(), 2, {}, 4096, false);
    ar >> pzRead;
  }
  ASSERT_FALSE(pzRead.IsNull());
  ASSERT_NE(pzRead, m_pzManager);
  ASSERT_EQ(Keys(*pzRead), (std::vector<std::string>{"bound", strWide}));
  auto& zList = pzRead->GetSelectionRUH();
  for (auto it = zList.Begin(); !(it == zList.End()); ++it) {
    EXPECT_EQ((*it)->GetSelectable(), nullptr);
    EXPECT_EQ((*it)->GetManager(), pzRead);
  }
  EXPECT_TRUE((*++zList.Begin())->GetAlienKey() == KxuString(strWide, kfc::kKxuEncodingUTF8));
  EXPECT_EQ(zHost.m_vecLog, std::vector<std::string>{"serialize"}) << "reading calls no selectable";

  // Writing the read manager again calls nobody either.
  kfc::KxuMemFile zAgain(1024);
  {
    kfc::KxmDocArchiveMapper zMapper;
    KxmArchive ar(&zAgain, KxmArchive::kModeStoring, &zMapper, Family(), 2, {}, 4096, true);
    ar << pzRead;
  }
  EXPECT_EQ(kxm_test::FileBytes(zAgain), kxm_test::FileBytes(zFile));
  pzBound->Unbind();
}

}  // namespace KxmAlienSelection_test
