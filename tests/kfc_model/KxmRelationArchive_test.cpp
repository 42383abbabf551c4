// Relations through file archives: a one-to-many ring, a one-to-one pair and
// generic relations read back in their stored order; symbols of another
// relation's handlers refused; cut streams end with the archive exception.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveException.h"
#include "kfc_model/KxmArchiveTestObjects.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmRUH1To1.h"
#include "kfc_model/KxmRUH1ToN.h"
#include "kfc_model/KxmReadableGruhList.h"
#include "kfc_model/KxmRuntimeClassTable.h"
#include "kfc_model/KxmTestElements.h"
#include "kfc_utility/KxuMemFile.h"

namespace KxmRelationArchive_test {

using kfc::KxmArchive;
using kfc::KxmArchiveException;
using kfc::KxmElement;
using kfc::KxmRUHPolicy;
using kfc::KxmSmartPtr;
using kfc::KxuMemFile;
using kxm_test::Bytes;
using kxm_test::TestElement;

class Box;
class Item;

// A box owns its items (like a volume its shells) ...
struct OwnedRelation {
  using Owner = Box;
  using Member = Item;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kOwnerHoldsMember;
  using Observer = kfc::KxmRUHNTo1DefaultObserver;
};
// ... lists some of them without holding anything ...
struct ListedRelation {
  using Owner = Box;
  using Member = Item;
  static constexpr KxmRUHPolicy kPolicy = KxmRUHPolicy::kNoReference;
  using Observer = kfc::KxmRUHNTo1DefaultObserver;
};
// ... and holds one label item by a one-to-one link.
struct LabelRelation {
  using First = Box;
  using Second = Item;
  static constexpr bool kReferenced = true;
  using Observer = kfc::KxmRUH1To1DefaultObserver;
};

// The element's own byte in front of its generic relations is not this test's
// business: these elements hand the archive straight to their list.
class Archived : public TestElement {
 public:
  int32_t m_iValue = 0;

  void SerializeContents(KxmArchive& ar) override {
    if (ar.IsStoring())
      ar << m_iValue;
    else
      ar >> m_iValue;
  }
  void SerializeGenericRelations(KxmArchive& ar) override { GetGenericRUHList()->Serialize(ar); }
  /// These elements sit in no scope; value 98 stands for one deleted from its scope.
  bool IsDeletedObject() const override { return m_iValue == 98; }
};

class Box : public Archived {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  kfc::KxmRUH1ToN<OwnedRelation> m_zOwned{this};
  kfc::KxmRUH1ToN<ListedRelation> m_zListed{this};
  kfc::KxmRUH1To1<LabelRelation, kfc::KxmRUH1To1End::kFirst> m_zLabel{this};

  void SerializeRelations(KxmArchive& ar) override {
    m_zOwned.DelaySerialize(ar);
    m_zListed.DelaySerialize(ar);
    m_zLabel.DelaySerialize(ar);
  }
};

// When set, items register their two ring handlers the other way round, as a
// reader whose classes disagree with the writer's would.
bool& SwapItemRelations() {
  static bool s_bSwap = false;
  return s_bSwap;
}

class Item : public Archived {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  kfc::KxmRUHNTo1<OwnedRelation> m_zOwner{this};
  kfc::KxmRUHNTo1<ListedRelation> m_zLister{this};
  kfc::KxmRUH1To1<LabelRelation, kfc::KxmRUH1To1End::kSecond> m_zLabelOf{this};

  void SerializeRelations(KxmArchive& ar) override {
    if (SwapItemRelations()) {
      m_zLister.DelaySerialize(ar);
      m_zOwner.DelaySerialize(ar);
    } else {
      m_zOwner.DelaySerialize(ar);
      m_zLister.DelaySerialize(ar);
    }
    m_zLabelOf.DelaySerialize(ar);
  }
};

}  // namespace KxmRelationArchive_test

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmRelationArchive_test::Box, kfc::KxmElement,
                                &kfc::KfxNewObjectOfClass<KxmRelationArchive_test::Box>)
KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmRelationArchive_test::Item, kfc::KxmElement,
                                &kfc::KfxNewObjectOfClass<KxmRelationArchive_test::Item>)

namespace KxmRelationArchive_test {

const kfc::KxmRuntimeClassRegistration g_zRegisterBox(&Box::StaticRuntimeClass);
const kfc::KxmRuntimeClassRegistration g_zRegisterItem(&Item::StaticRuntimeClass);

// Lets every generic relation be stored except those whose slave has value 99.
class LinkPlugin : public kfc::KxmObjectPlugin {
 public:
  bool IsModelClass(const kfc::KxmRuntimeClass*) const override { return false; }
  bool OnCanLinkToGenericRUHList(KxmSmartPtr<KxmElement>, KxmSmartPtr<KxmElement> pzSlave) override {
    return static_cast<Archived*>(pzSlave.GetPointer())->m_iValue != 99;
  }
};

constexpr int32_t kCode = 5;

class RelationArchive : public ::testing::Test {
 protected:
  RelationArchive() : m_pzTable(new kfc::KxmRuntimeClassTable()) {
    kfc::KxmRuntimeClassTable::RegisterRuntimeClassOfKfcClass(m_pzTable);
    m_pzTable->AddRuntimeClass(Box::StaticRuntimeClass());
    m_pzTable->AddRuntimeClass(Item::StaticRuntimeClass());
    m_pzSession = kfc::KxmModelSession::CreateModel(m_pzTable);
    m_pzSession->GetObjectFamily()->SetDefaultObjectPlugin(new LinkPlugin());
  }
  void SetUp() override { m_nLive = TestElement::Live(); }
  void TearDown() override {
    SwapItemRelations() = false;
    EXPECT_EQ(TestElement::Live(), m_nLive) << "elements leaked";
  }

  template <class T>
  KxmSmartPtr<T> Make(int32_t iValue) const {
    T* const p = new T();
    p->SetObjectFamily(m_pzSession->GetObjectFamily());
    p->m_iValue = iValue;
    return KxmSmartPtr<T>(p);
  }

  // A box owning items 1, 2, 3 (ring rotated so that the order is 2, 3, 1),
  // listing 3 and 1, labelled by item 4; generic relations: the box is master
  // of 3 then 1 (holding them), item 2 master of the box (holding nothing: the
  // box owns item 2), item 99, which the plug-in refuses, and item 98, which is
  // deleted, slaves of the box.
  Bytes StoreSample(bool bCompact) const {
    const KxmSmartPtr<Box> pBox = Make<Box>(10);
    std::vector<KxmSmartPtr<Item>> vecItems;
    for (int32_t i = 1; i <= 3; ++i) {
      vecItems.push_back(Make<Item>(i));
      pBox->m_zOwned.Add(&vecItems.back()->m_zOwner);
    }
    pBox->m_zOwned.SetFirstAsRing(&vecItems[1]->m_zOwner);
    pBox->m_zListed.Add(&vecItems[2]->m_zLister);
    pBox->m_zListed.Add(&vecItems[0]->m_zLister);
    const KxmSmartPtr<Item> pLabel = Make<Item>(4);
    pBox->m_zLabel.Attach(&pLabel->m_zLabelOf);
    kfc::KxmGenericRUHList& zList = *pBox->GetGenericRUHList();
    zList.MakeRelation(KxmSmartPtr<KxmElement>(vecItems[2]), kCode, false, true, nullptr, nullptr, false, false);
    zList.MakeRelation(KxmSmartPtr<KxmElement>(vecItems[0]), kCode, false, true, nullptr, nullptr, false, false);
    vecItems[1]->GetGenericRUHList()->MakeRelation(KxmSmartPtr<KxmElement>(pBox), kCode, false, false, nullptr,
                                                   nullptr, false, false);
    const KxmSmartPtr<Item> pRefused = Make<Item>(99);
    zList.MakeRelation(KxmSmartPtr<KxmElement>(pRefused), kCode, false, false, nullptr, nullptr, false, false);
    const KxmSmartPtr<Item> pDeleted = Make<Item>(98);
    zList.MakeRelation(KxmSmartPtr<KxmElement>(pDeleted), kCode, false, false, nullptr, nullptr, false, false);
    return Store([&](KxmArchive& ar) { ar << pBox; }, bCompact);
  }

  Bytes Store(const std::function<void(KxmArchive&)>& write, bool bCompact) const {
    KxuMemFile zFile(1024);
    {
      kfc::KxmDocArchiveMapper zMapper;
      KxmArchive ar(&zFile, KxmArchive::kModeStoring, &zMapper, m_pzSession->GetObjectFamily(), 2, {}, 4096,
                    bCompact);
      write(ar);
    }
    return kxm_test::FileBytes(zFile);
  }

  KxmSmartPtr<Box> Load(const Bytes& vecBytes) const {
    KxuMemFile zFile(1024);
    kxm_test::FillFile(zFile, vecBytes);
    kfc::KxmDocArchiveMapper zMapper;
    KxmArchive ar(&zFile, KxmArchive::kModeLoading, &zMapper, m_pzSession->GetObjectFamily(), 2, {}, 4096, false);
    KxmSmartPtr<Box> pBox;
    ar >> pBox;
    return pBox;
  }

  template <class Relation>
  static std::vector<int32_t> Ring(kfc::KxmRUH1ToN<Relation>& zRing) {
    std::vector<int32_t> vecValues;
    for (auto it = zRing.Begin(); !(it == zRing.End()); ++it) vecValues.push_back((*it)->m_iValue);
    return vecValues;
  }
  static Item* pLastOf(const KxmSmartPtr<Box>& pBox) { return pBox->m_zOwned.GetLastRUH()->GetObject(); }
  // Relations of the element's only code; a code read gets the reading
  // session's own number, so it is not kCode.
  static int32_t OnlyCode(const KxmElement* pzElement) {
    std::vector<int32_t> vecCodes;
    kfc::KxmGenericRUHList::GetAllMeaningCodes(pzElement, vecCodes);
    EXPECT_EQ(vecCodes.size(), 1u);
    return vecCodes.empty() ? kCode : vecCodes.front();
  }
  static std::vector<int32_t> Generic(KxmElement* pzElement, bool bMasterSide) {
    std::vector<int32_t> vecValues;
    const kfc::KxmReadableGruhList zView =
        pzElement->GetGenericRUHList()->GetReadableGruhList(OnlyCode(pzElement), bMasterSide);
    for (auto it = zView.begin(); !(it == zView.end()); ++it)
      vecValues.push_back(static_cast<Archived*>((*it).GetPointer())->m_iValue);
    return vecValues;
  }

  kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> m_pzTable;
  kfc::KxuRefCountPtr<kfc::KxmModelSession> m_pzSession;
  int m_nLive = 0;
};

TEST_F(RelationArchive, RingsPairsAndGenericRelationsComeBackInTheirStoredOrder) {
  for (const bool bCompact : {true, false}) {
    SCOPED_TRACE(bCompact ? "compact" : "plain");
    const KxmSmartPtr<Box> pBox = Load(StoreSample(bCompact));
    ASSERT_FALSE(pBox.IsNull());
    EXPECT_EQ(pBox->m_iValue, 10);
    EXPECT_EQ(Ring(pBox->m_zOwned), (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(Ring(pBox->m_zListed), (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(pBox->m_zOwned.GetSize(), 3u);

    KxmSmartPtr<Item> pLabel;
    pBox->m_zLabel.GetPairElement(pLabel);
    ASSERT_FALSE(pLabel.IsNull());
    EXPECT_EQ(pLabel->m_iValue, 4);
    EXPECT_EQ(pLabel->m_zLabelOf.GetPair(), &pBox->m_zLabel);

    // The refused and the deleted relation are stored as omitted entries and
    // not made again.
    EXPECT_EQ(Generic(pBox.GetPointer(), true), (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(Generic(pBox.GetPointer(), false), (std::vector<int32_t>{2}));
    const KxmSmartPtr<Item> pFirst = *pBox->m_zOwned.Begin();
    EXPECT_EQ(Generic(pFirst.GetPointer(), true), (std::vector<int32_t>{10}));
    const kfc::KxmGenericRUHListRelation* const pzHeld =
        pBox->GetGenericRUHList()->FindMasterRelation(KxmSmartPtr<KxmElement>(pLastOf(pBox)),
                                                      OnlyCode(pBox.GetPointer()));
    ASSERT_NE(pzHeld, nullptr);
    EXPECT_FALSE(pzHeld->m_bHoldMaster);
    EXPECT_TRUE(pzHeld->m_bHoldSlave);

    // Each item is held once by its ring, and no more: dropping the box frees
    // them all, which TearDown checks.
    EXPECT_EQ(pFirst->References(), 2u) << "the ring's reference and this test's";
  }
}

TEST_F(RelationArchive, ALinkToAnElementOutsideTheArchiveIsLeftOut) {
  const KxmSmartPtr<Box> pBox = Make<Box>(10);
  const KxmSmartPtr<Box> pOtherBox = Make<Box>(20);
  const KxmSmartPtr<Item> pItem = Make<Item>(1);
  const KxmSmartPtr<Item> pStranger = Make<Item>(2);
  pBox->m_zListed.Add(&pStranger->m_zLister);  // not owned, so not written
  pOtherBox->m_zOwned.Add(&pStranger->m_zOwner);
  pBox->m_zOwned.Add(&pItem->m_zOwner);
  const Bytes vecBytes = Store([&](KxmArchive& ar) { ar << pBox; }, true);
  const KxmSmartPtr<Box> pRead = Load(vecBytes);
  ASSERT_FALSE(pRead.IsNull());
  EXPECT_EQ(Ring(pRead->m_zOwned), (std::vector<int32_t>{1}));
  EXPECT_TRUE(pRead->m_zListed.IsEmpty());
  EXPECT_FALSE(pRead->m_zLabel.IsSet());
}

TEST_F(RelationArchive, ASymbolOfAnotherRelationsHandlerIsRefused) {
  const Bytes vecBytes = StoreSample(true);
  SwapItemRelations() = true;
  int iCause = -1;
  try {
    Load(vecBytes);
  } catch (const KxmArchiveException& e) {
    iCause = e.GetCause();
  }
  EXPECT_EQ(iCause, KxmArchiveException::badClass);
}

TEST_F(RelationArchive, AStreamCutAnywhereEndsWithTheArchiveException) {
  const Bytes vecBytes = StoreSample(true);
  for (std::size_t nLength = 0; nLength < vecBytes.size(); ++nLength) {
    SCOPED_TRACE(nLength);
    int iCause = -1;
    try {
      Load(Bytes(vecBytes.begin(), vecBytes.begin() + static_cast<std::ptrdiff_t>(nLength)));
    } catch (const KxmArchiveException& e) {
      iCause = e.GetCause();
    } catch (...) {
      iCause = -2;
    }
    ASSERT_EQ(iCause, KxmArchiveException::endOfFile);
    ASSERT_EQ(TestElement::Live(), m_nLive) << "what was read before the cut is freed";
  }
}

}  // namespace KxmRelationArchive_test
