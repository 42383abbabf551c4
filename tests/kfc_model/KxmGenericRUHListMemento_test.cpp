// Generic relations in undo mementos: stored in full even where the plug-in
// refuses the link, and read back in place of the relations in memory.
#include "kfc_model/KxmGenericRUHList.h"

#include <gtest/gtest.h>

#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveTestObjects.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmTestElements.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_model/KxmUndoArchiveMapper.h"
#include "kfc_utility/KxuMemFile.h"

namespace KxmGenericRUHListMemento_test {

using kfc::KxmArchive;
using kfc::KxmElement;
using kfc::KxmGenericRUHList;
using kfc::KxmSmartPtr;
using kxm_test::TestElement;

constexpr int32_t kCode = 7;

class RefuseAllPlugin : public kfc::KxmObjectPlugin {
 public:
  bool OnCanLinkToGenericRUHList(KxmSmartPtr<KxmElement>, KxmSmartPtr<KxmElement>) override { return false; }
};

class GenericRelationMemento : public ::testing::Test {
 protected:
  GenericRelationMemento() { m_zSession.Family()->SetDefaultObjectPlugin(new RefuseAllPlugin()); }
  void SetUp() override { m_nLive = TestElement::Live(); }

  KxmSmartPtr<KxmElement> Make() { return KxmSmartPtr<KxmElement>(m_zSession.Make<TestElement>()); }
  static std::vector<KxmElement*> Side(const KxmSmartPtr<KxmElement>& p, bool bMaster) {
    std::vector<KxmElement*> vec;
    const kfc::KxmReadableGruhList zView = p->GetGenericRUHList()->GetReadableGruhList(kCode, bMaster);
    for (auto it = zView.begin(); !(it == zView.end()); ++it) vec.push_back((*it).GetPointer());
    return vec;
  }
  kxm_test::Bytes Store(const KxmSmartPtr<KxmElement>& p) const {
    kfc::KxuMemFile zFile(1024);
    {
      kfc::KxmUndoArchiveMapper zMapper;
      KxmArchive ar(&zFile, KxmArchive::kModeStoring | KxmArchive::kModeRaw, &zMapper, m_zSession.Family(), 2, {},
                    4096, false);
      p->GetGenericRUHList()->Serialize(ar);
    }
    return kxm_test::FileBytes(zFile);
  }
  void Load(const KxmSmartPtr<KxmElement>& p, const kxm_test::Bytes& vecBytes) const {
    kfc::KxuMemFile zFile(1024);
    kxm_test::FillFile(zFile, vecBytes);
    kfc::KxmUndoArchiveMapper zMapper;
    KxmArchive ar(&zFile, KxmArchive::kModeLoading | KxmArchive::kModeRaw, &zMapper, m_zSession.Family(), 2, {}, 4096,
                  false);
    p->GetGenericRUHList()->Serialize(ar);
  }

  kxm_test::SessionFixture m_zSession;
  int m_nLive = 0;
};

// M is master of A, B, C (holding them). The memento of M, read after M lost B
// and its relations were reordered, brings back the stored order at M; at A the
// relation from M keeps the place it has in memory (before X).
TEST_F(GenericRelationMemento, ReadingReplacesTheRelationsAndKeepsTheirPlaceAtTheOtherEnd) {
  {
    const KxmSmartPtr<KxmElement> pM = Make(), pA = Make(), pB = Make(), pC = Make(), pX = Make();
    pX->GetGenericRUHList()->MakeRelation(pA, kCode, false, false, nullptr, nullptr, false, false);
    for (const KxmSmartPtr<KxmElement>& p : {pA, pB, pC})
      pM->GetGenericRUHList()->MakeRelation(p, kCode, false, true, nullptr, nullptr, false, false);
    const kxm_test::Bytes vecMemento = Store(pM);

    KxmGenericRUHList& zM = *pM->GetGenericRUHList();
    EXPECT_TRUE(zM.RemoveRelation(pB, kCode));
    zM.MakeRelation(pA, kCode, false, true, nullptr, nullptr, true, false);  // now C, A
    pX->GetGenericRUHList()->MakeRelation(pA, kCode, false, false, nullptr, nullptr, false, true);  // A: M, X

    Load(pM, vecMemento);
    EXPECT_EQ(Side(pM, true), (std::vector<KxmElement*>{pA.GetPointer(), pB.GetPointer(), pC.GetPointer()}));
    EXPECT_EQ(Side(pA, false), (std::vector<KxmElement*>{pM.GetPointer(), pX.GetPointer()}));
    EXPECT_EQ(zM.GetListSize(kCode, true, false), 3u);
    EXPECT_EQ(pA->GetGenericRUHList()->GetListSize(kCode, false, true), 2u);
    // The hold flags come from the memento: B is held by M again.
    EXPECT_EQ(static_cast<TestElement*>(pB.GetPointer())->References(), 2u);
  }
  EXPECT_EQ(TestElement::Live(), m_nLive) << "elements leaked";
}

}  // namespace KxmGenericRUHListMemento_test
