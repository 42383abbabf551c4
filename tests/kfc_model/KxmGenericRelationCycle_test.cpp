// Generic relations whose hold flags close a cycle: the elements in it keep
// each other alive, so loading drops the flags that would close one and the
// session's release breaks whatever the API made. Run under LeakSanitizer,
// these tests also fail on any element that outlives its session.
#include <gtest/gtest.h>

#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmTestElements.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuMemFile.h"

namespace KxmGenericRelationCycle_test {

using kfc::KxmBrepVolume;
using kfc::KxmElement;
using kfc::KxmGenericRUHListRelation;
using kfc::KxmSmartPtr;

constexpr const char* kKey = "$CycleTest";

struct Holds {
  bool m_bMaster;
  bool m_bSlave;
  bool operator==(const Holds&) const = default;
};

Holds HoldsOf(const KxmGenericRUHListRelation* pzRelation) {
  return {pzRelation->m_bHoldMaster, pzRelation->m_bHoldSlave};
}

// The volumes of the only representation of component 1, in scope order.
std::vector<KxmSmartPtr<KxmBrepVolume>> Volumes(kfc::KxmModelSession& zSession) {
  std::vector<KxmSmartPtr<KxmBrepVolume>> vecVolumes;
  const KxmSmartPtr<kfc::KxmComponent> pzComp = zSession.GetModel()->LookupComponentByID(1);
  auto& zReps = pzComp->GetComponentScope()->GetCompRepRUH();
  const KxmSmartPtr<kfc::KxmCompRep> pzRep = *zReps.Begin();
  auto& zChildren = pzRep->GetCompRepScope()->GetChildElementRUH();
  for (auto it = zChildren.Begin(); !(it == zChildren.End()); ++it) {
    KxmBrepVolume* const pzVolume = kfc::KfxDynamicCast<KxmBrepVolume>((*it).GetPointer());
    if (pzVolume != nullptr) vecVolumes.emplace_back(pzVolume);
  }
  return vecVolumes;
}

// A model with three volumes: the first holds itself (hold flag 2), the other
// two hold each other in opposite directions. Writing it needs the session's
// release to break those cycles too.
void WriteCyclicModel(kfc::KxuMemFile& zFile) {
  kxm_test::SessionFixture zWriter;
  const KxmSmartPtr<kfc::KxmComponent> pzComp = zWriter.m_pzSession->GetModel()->CreateComponent(1);
  const KxmSmartPtr<kfc::KxmCompRep> pzRep = kfc::KfxCreateObject<kfc::KxmCompRep>(zWriter.Family());
  pzRep->SetCompRepTypeName("brep");
  pzComp->GetComponentScope()->AddRepresentation(pzRep);
  KxmSmartPtr<KxmBrepVolume> apzVolume[3];
  for (auto& pzVolume : apzVolume) {
    pzVolume = kfc::KfxCreateObject<KxmBrepVolume>(zWriter.Family());
    pzRep->GetCompRepScope()->AddChildElement(pzVolume);
  }
  const int32_t iCode = apzVolume[0]->PrepareGruhMeaningCodeFromText(kKey);
  apzVolume[0]->GetGenericRUHList()->MakeRelation(apzVolume[0], iCode, false, true, nullptr, nullptr, false, false);
  apzVolume[1]->GetGenericRUHList()->MakeRelation(apzVolume[2], iCode, false, true, nullptr, nullptr, false, false);
  apzVolume[2]->GetGenericRUHList()->MakeRelation(apzVolume[1], iCode, false, true, nullptr, nullptr, false, false);

  kfc::KxmDocArchiveMapper zMapper;
  kfc::KxmArchive ar(&zFile, kfc::KxmArchive::kModeStoring, &zMapper, zWriter.Family(), 2, {}, 4096, true);
  zWriter.m_pzSession->Serialize(ar);
}

TEST(KxmGenericRelationCycle, LoadingDropsTheHoldsThatWouldCloseACycle) {
  kfc::KxuMemFile zFile(4096);
  WriteCyclicModel(zFile);

  kxm_test::SessionFixture zReader;
  zFile.OnSeek(0, 0);
  {
    kfc::KxmDocArchiveMapper zMapper;
    kfc::KxmArchive ar(&zFile, kfc::KxmArchive::kModeLoading, &zMapper, zReader.Family(), 2, {}, 4096, false);
    zReader.m_pzSession->Serialize(ar);
  }
  const std::vector<KxmSmartPtr<KxmBrepVolume>> vecVolumes = Volumes(*zReader.m_pzSession.Get());
  ASSERT_EQ(vecVolumes.size(), 3u);
  const int32_t iCode = vecVolumes[0]->PrepareGruhMeaningCodeFromText(kKey);
  const auto Relation = [&](int iMaster, int iSlave) {
    return vecVolumes[iMaster]->GetGenericRUHList()->FindMasterRelation(vecVolumes[iSlave], iCode);
  };

  ASSERT_NE(Relation(0, 0), nullptr) << "the relation itself stays";
  EXPECT_EQ(HoldsOf(Relation(0, 0)), (Holds{false, false}));
  ASSERT_NE(Relation(1, 2), nullptr);
  ASSERT_NE(Relation(2, 1), nullptr);
  const Holds zForth = HoldsOf(Relation(1, 2));
  const Holds zBack = HoldsOf(Relation(2, 1));
  EXPECT_FALSE(zForth.m_bMaster || zBack.m_bMaster);
  EXPECT_NE(zForth.m_bSlave, zBack.m_bSlave) << "exactly one of the opposite holds stays";
}

class Linked : public kxm_test::TestElement {};

TEST(KxmGenericRelationCycle, TheSessionsReleaseFreesCyclesMadeThroughTheApi) {
  const int nLiveBefore = kxm_test::TestElement::Live();
  {
    kxm_test::SessionFixture zSession;
    const KxmSmartPtr<KxmElement> pzSelf(zSession.Make<Linked>());
    const KxmSmartPtr<KxmElement> pzA(zSession.Make<Linked>());
    const KxmSmartPtr<KxmElement> pzB(zSession.Make<Linked>());
    const KxmSmartPtr<KxmElement> pzBoth(zSession.Make<Linked>());
    const KxmSmartPtr<KxmElement> pzOther(zSession.Make<Linked>());
    const int32_t iCode = pzSelf->PrepareGruhMeaningCodeFromText(kKey);
    pzSelf->GetGenericRUHList()->MakeRelation(pzSelf, iCode, true, false, nullptr, nullptr, false, false);
    pzA->GetGenericRUHList()->MakeRelation(pzB, iCode, false, true, nullptr, nullptr, false, false);
    pzB->GetGenericRUHList()->MakeRelation(pzA, iCode, false, true, nullptr, nullptr, false, false);
    pzBoth->GetGenericRUHList()->MakeRelation(pzOther, iCode, true, true, nullptr, nullptr, false, false);
    ASSERT_EQ(kxm_test::TestElement::Live(), nLiveBefore + 5);
  }
  EXPECT_EQ(kxm_test::TestElement::Live(), nLiveBefore);
}

}  // namespace KxmGenericRelationCycle_test
