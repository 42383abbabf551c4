// Counted pointers handed to raw arrays (with the overflow status), their
// order in sets, link accessors, the first-insertion collector, the list
// traits' link element and owner representation, and the free-if-set forwarder.
#include "hdr/zuk_yrf3_template_funcs.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmTestElements.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuLogCapture.h"
#include "zuk_utility/ax_calloc.h"

namespace zuk_yrf3_template_funcs_test {

using kfc::KxmSmartPtr;
using kxm_test::TestElement;

class Owner;
class Member;
struct Relation {
  using Owner = zuk_yrf3_template_funcs_test::Owner;
  using Member = zuk_yrf3_template_funcs_test::Member;
  static constexpr kfc::KxmRUHPolicy kPolicy = kfc::KxmRUHPolicy::kOwnerHoldsMember;
  using Observer = kfc::KxmRUHNTo1DefaultObserver;
};
class Owner : public TestElement {
 public:
  kfc::KxmRUH1ToN<Relation> m_zMembers{this};
};
class Member : public TestElement {
 public:
  kfc::KxmRUHNTo1<Relation> m_zOwner{this};
};

class TemplateFuncs : public ::testing::Test {
 protected:
  KxmSmartPtr<TestElement> New() const { return KxmSmartPtr<TestElement>(m_zSession.Make<TestElement>()); }
  kxm_test::SessionFixture m_zSession;
};

TEST_F(TemplateFuncs, CopyIntoARawArrayReportsOverflowWith99) {
  const std::vector<KxmSmartPtr<TestElement>> vec = {New(), nullptr, New()};
  struct Case {
    const char* what;
    int nOut;
    int status;
    int written;
  };
  const Case cases[] = {{"room for all", 3, 0, 3}, {"one short", 2, 99, 2}, {"no room", 0, 99, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::vector<TestElement*> apOut(4, reinterpret_cast<TestElement*>(0x1));
    const kxu_test::LogCapture zCapture;
    EXPECT_EQ(ax_CopySmartPtrToRawPtr(vec.begin(), vec.end(), k.nOut, apOut.data()), k.status);
    for (int i = 0; i < k.written; ++i) EXPECT_EQ(apOut[static_cast<std::size_t>(i)], vec[static_cast<std::size_t>(i)].GetPointer());
    EXPECT_EQ(apOut[static_cast<std::size_t>(k.written)], reinterpret_cast<TestElement*>(0x1)) << "written past nOut";
    bool bRaised = false;
    bool bReported = false;
    for (const kxu_test::LogEntry& e : kxu_test::LogCapture::Take()) {
      bRaised |= e.name == "KxuRuntimeError" && e.comment.rfind("nCopy < nOut,[src/hdr/zuk_yrf3_template_funcs],[14]", 0) == 0;
      bReported |= e.name == "ax_CopySmartPtrToRawPtr" && e.comment.find(",[src/hdr/zuk_yrf3_template_funcs],[20]") != std::string::npos;
    }
    EXPECT_EQ(bRaised, k.status != 0);
    EXPECT_EQ(bReported, k.status != 0);
  }
  EXPECT_EQ(vec[0]->References(), 1u) << "the copy borrows";
  const std::vector<KxmSmartPtr<TestElement>> vecEmpty;
  EXPECT_EQ(ax_CopySmartPtrToRawPtr(vecEmpty.begin(), vecEmpty.end(), 0, static_cast<TestElement**>(nullptr)), 0);
}

TEST_F(TemplateFuncs, OrderedSetsPutNullFirstAndKeepOneEntryPerObject) {
  const KxmSmartPtr<TestElement> pA = New();
  const KxmSmartPtr<TestElement> pB = New();
  std::set<KxmSmartPtr<TestElement>, kfc::KxmSmartPtrLess> set = {pA, pB, nullptr, KxmSmartPtr<TestElement>(pA)};
  ASSERT_EQ(set.size(), 3u);
  EXPECT_TRUE(set.begin()->IsNull());

  kfc::st_OrderedElementSet<TestElement> zCollector;
  for (const KxmSmartPtr<TestElement>& p : {pB, pA, pB}) zCollector.Insert(p);
  ASSERT_EQ(zCollector.GetElements().size(), 2u);
  EXPECT_TRUE(zCollector.GetElements()[0] == pB);
  EXPECT_TRUE(zCollector.GetElements()[1] == pA);
}

TEST_F(TemplateFuncs, LinkAccessorGivesTheOwnerOrNull) {
  const KxmSmartPtr<Owner> pzOwner(m_zSession.Make<Owner>());
  const KxmSmartPtr<Member> pzMember(m_zSession.Make<Member>());
  EXPECT_TRUE(kfc::KfxGetLinkedObjectPtr(pzMember->m_zOwner).IsNull());
  pzOwner->m_zMembers.Add(&pzMember->m_zOwner);
  EXPECT_TRUE(kfc::KfxGetLinkedObjectPtr(pzMember->m_zOwner) == pzOwner);
}

// g++ 12 misreads the inlined header load below as a write into an empty region.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
TEST_F(TemplateFuncs, ListLinkElementIsTheOwnerWhileAttached) {
  const KxmSmartPtr<Owner> pzOwner(m_zSession.Make<Owner>());
  const KxmSmartPtr<Member> pzMember(m_zSession.Make<Member>());
  using Traits = zuk::KliListInterfaceTraits;
  EXPECT_EQ(Traits::GetLinkElement(&pzMember->m_zOwner), nullptr);
  pzOwner->m_zMembers.Add(&pzMember->m_zOwner);
  const uint32_t nBefore = pzOwner->References();
  EXPECT_EQ(Traits::GetLinkElement(&pzMember->m_zOwner), pzOwner.GetPointer());
  EXPECT_EQ(pzOwner->References(), nBefore) << "the raw element is borrowed";
  EXPECT_TRUE(Traits::GetElementPtr(&pzMember->m_zOwner) == pzOwner);
  EXPECT_TRUE(Traits::GetElementPtr(static_cast<const kfc::KxmRUHNTo1<Relation>*>(nullptr)).IsNull());
  EXPECT_THROW(Traits::GetLinkElement(static_cast<const kfc::KxmRUHNTo1<Relation>*>(nullptr)), kfc::KxuException);
}
#pragma GCC diagnostic pop

TEST_F(TemplateFuncs, OwnerCompRepOfABrepElementFollowsItsBackNet) {
  const KxmSmartPtr<kfc::KxmCompRep> pzRep = kfc::KfxCreateObject<kfc::KxmCompRep>(m_zSession.Family());
  const KxmSmartPtr<kfc::KxmBrepVolume> pzVolume = kfc::KfxCreateObject<kfc::KxmBrepVolume>(m_zSession.Family());
  using Traits = zuk::KliListInterfaceTraits;
  EXPECT_EQ(Traits::GetOwnerCompRep(pzVolume.GetPointer()), nullptr) << "in no back net";
  EXPECT_EQ(Traits::GetOwnerCompRep(static_cast<const kfc::KxmBrepVolume*>(nullptr)), nullptr);
  pzRep->GetCompRepScope()->AddChildElement(pzVolume);
  ASSERT_NE(pzVolume->GetCompRepBackNet(), nullptr);
  const uint32_t nBefore = pzRep->GetObjectHeader()->GetReferenceCount();
  EXPECT_EQ(Traits::GetOwnerCompRep(pzVolume.GetPointer()), pzRep.GetPointer());
  EXPECT_EQ(pzRep->GetObjectHeader()->GetReferenceCount(), nBefore) << "the representation is borrowed";
}

TEST(KfxFreeIfSet, FreesAHeldBlockAndLeavesNullAlone) {
  int* pBlock = nullptr;
  kfc::KfxFreeIfSet(&pBlock);  // nothing held
  ASSERT_EQ(ax_calloc(4, sizeof(int), &pBlock), 0);
  ASSERT_NE(pBlock, nullptr);
  kfc::KfxFreeIfSet(&pBlock);
  EXPECT_EQ(pBlock, nullptr);
  kfc::KfxFreeIfSet(static_cast<int**>(nullptr));
}

}  // namespace zuk_yrf3_template_funcs_test
