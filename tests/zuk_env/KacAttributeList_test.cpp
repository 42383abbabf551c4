// The attribute lists of a body (30), the model (29) and an assembly (41) over
// the data-model owners' attribute order: walking, editing, counting, walks.
#include "zuk_env/KacAttributeList.h"

#include <gtest/gtest.h>

#include <vector>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetAttrOwner.h"
#include "zuk_list/BrepBodyWorld.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_ListEditCalls.h"
#include "zuk_list/ax_RemoveFromList.h"
#include "zuk_utility/ax_free.h"

namespace KacAttributeList_test {

using test::Ptr;
using Attr = Ptr<kfc::KxmAttribute>;

/// The cube body with attributes made in its representation's scope.
struct BodyAttributes : ::testing::Test {
  test::BrepBodyWorld w;
  const zuk::KliListInterface* pzList = test::AssemblyWorld::List(30);

  Attr NewInBody() const { return w.pzRep->CreateAttribute(); }
  /// An attribute in no owner; the returned pointer is its only holder.
  Attr NewLoose() const {
    Attr pzAttr = NewInBody();
    pzAttr->DetachFromElementOwner();
    return pzAttr;
  }
  static void* H(const Attr& p) { return p.GetHeader(); }
  std::vector<void*> Order() const {
    std::vector<void*> vec;
    for (const Attr& p : w.pzScope->GetAllAttribute()) vec.push_back(H(p));
    return vec;
  }
};

TEST_F(BodyAttributes, WalkingWrapsAroundAndNamesTheBody) {
  ASSERT_NE(pzList, nullptr);
  EXPECT_EQ(pzList->GetListType(), 30);
  EXPECT_EQ(pzList->GetFirstElement(w.pzBody), nullptr) << "no attributes yet";
  EXPECT_EQ(pzList->GetElementNumber(w.pzBody), 0);

  const Attr a = NewInBody(), b = NewInBody(), c = NewInBody();
  EXPECT_EQ(pzList->GetElementNumber(w.pzBody), 3);
  EXPECT_EQ(pzList->GetFirstElement(w.pzBody), H(a));
  EXPECT_EQ(pzList->GetNextElement(H(a)), H(b));
  EXPECT_EQ(pzList->GetNextElement(H(c)), H(a)) << "the next of the last is the first";
  EXPECT_EQ(pzList->GetPrevElement(H(a)), H(c)) << "the previous of the first is the last";
  EXPECT_EQ(pzList->GetParentElement(H(b)), w.pzBody);

  // The public calls and the owner query over the same object.
  void* pNext = nullptr;
  EXPECT_EQ(ax_GetNextElement(H(b), 30, &pNext), 0);
  EXPECT_EQ(pNext, H(c));
  int nCount = 0;
  void** apAll = nullptr;
  ASSERT_EQ(ax_GetAllElement(w.pzBody, 30, &nCount, &apAll), 0);
  EXPECT_EQ(std::vector<void*>(apAll, apAll + nCount), Order());
  ax_free(&apAll);
  char eType = 0;
  void* pOwner = nullptr;
  EXPECT_EQ(ax_GetAttrOwner(H(a), &eType, &pOwner), 0) << "the owner query reads list 29";
  EXPECT_EQ(pOwner, w.pzBody);
  EXPECT_EQ(eType, 10);

  const Attr pzLoose = NewLoose();
  EXPECT_EQ(pzList->GetParentElement(H(pzLoose)), nullptr);
  EXPECT_EQ(pzList->GetNextElement(H(pzLoose)), nullptr);
}

TEST_F(BodyAttributes, InsertsPlaceAttributesAsTheDataModelOrderAllows) {
  const Attr a = NewInBody(), b = NewInBody();
  const Attr front = NewLoose(), back = NewLoose(), before = NewLoose(), after = NewLoose();
  pzList->PushFront(H(front), w.pzBody);
  pzList->PushBack(H(back), w.pzBody);
  EXPECT_EQ(Order(), (std::vector<void*>{H(front), H(a), H(b), H(back)}));
  pzList->InsertBefore(H(before), H(b));
  EXPECT_EQ(Order(), (std::vector<void*>{H(front), H(a), H(before), H(b), H(back)}));
  // The data-model order is linear: after the last is before the first.
  pzList->InsertAfter(H(after), H(back));
  EXPECT_EQ(Order(), (std::vector<void*>{H(after), H(front), H(a), H(before), H(b), H(back)}));
  pzList->SetFirstElement(H(b));
  EXPECT_EQ(Order().front(), H(after)) << "the owner keeps its own order";
  EXPECT_EQ(pzList->GetElementNumber(w.pzBody), 6);

  EXPECT_THROW(pzList->PushFront(H(a), w.pzBody), kfc::KxuException) << "a has an owner";
  EXPECT_EQ(ax_PushFront(H(a), w.pzBody, 30), 99);
  EXPECT_THROW(pzList->InsertBefore(H(a), H(b)), kfc::KxuException);
  EXPECT_EQ(pzList->GetElementNumber(w.pzBody), 6) << "refusals change nothing";
}

TEST_F(BodyAttributes, RemovalTellsTheLastOneAndTheLockKeepsTheAttribute) {
  const Attr a = NewInBody();
  const Attr b = NewInBody();
  EXPECT_FALSE(pzList->RemoveFromList(H(b))) << "one of several";
  EXPECT_TRUE(pzList->RemoveFromList(H(a))) << "the only one";
  EXPECT_FALSE(pzList->RemoveFromList(H(a))) << "in no list";
  EXPECT_EQ(pzList->GetElementNumber(w.pzBody), 0);

  // Held by the list alone, the attribute survives its removal through the
  // kernel's lock and is held by the owner again once back in a list.
  kfc::KxmObjectHeader* pzHeader = nullptr;
  {
    const Attr pzOnly = NewInBody();
    pzHeader = pzOnly.GetHeader();
  }
  int bEmpty = -1;
  ASSERT_EQ(ax_RemoveFromList(pzHeader, 30, &bEmpty), 0);
  EXPECT_EQ(bEmpty, 1);
  ASSERT_NE(pzHeader->GetObject(), nullptr);
  EXPECT_TRUE(pzHeader->IsLocked());
  ASSERT_EQ(ax_PushBack(pzHeader, w.pzBody, 30), 0);
  EXPECT_FALSE(pzHeader->IsLocked());
  EXPECT_EQ(Order(), std::vector<void*>{pzHeader});
  EXPECT_EQ(pzList->GetParentElement(pzHeader), w.pzBody);
}

TEST_F(BodyAttributes, SwapExchangesPlacesAndKeepsBoth) {
  const Attr a = NewInBody(), b = NewInBody(), c = NewInBody();
  ASSERT_EQ(ax_Swap(H(a), H(b), 30), 0);
  EXPECT_EQ(Order(), (std::vector<void*>{H(b), H(a), H(c)}));
  // Moved after the last, an attribute comes first: the ring b, c, a is kept.
  ASSERT_EQ(ax_Swap(H(a), H(c), 30), 0);
  EXPECT_EQ(Order(), (std::vector<void*>{H(a), H(b), H(c)}));
  EXPECT_EQ(pzList->GetNextElement(H(b)), H(c));
  EXPECT_EQ(pzList->GetNextElement(H(c)), H(a));
  EXPECT_EQ(pzList->GetElementNumber(w.pzBody), 3);
}

/// Records each visit; detaches the attribute named in the data, returns the
/// result set for one attribute.
struct Visit {
  std::vector<void*> vecSeen;
  void* pDetach = nullptr;
  void* pStopAt = nullptr;
  static int Step(void* pElement, void* pData) {
    Visit& zVisit = *static_cast<Visit*>(pData);
    zVisit.vecSeen.push_back(pElement);
    if (zVisit.pDetach != nullptr) {
      static_cast<kfc::KxmAttribute*>(static_cast<kfc::KxmObjectHeader*>(zVisit.pDetach)->GetObject())
          ->DetachFromElementOwner();
      zVisit.pDetach = nullptr;
    }
    return pElement == zVisit.pStopAt ? -5 : 0;
  }
};

TEST_F(BodyAttributes, WalksVisitInOrderSkipDetachedAndStopOnAResult) {
  const Attr a = NewInBody(), b = NewInBody(), c = NewInBody();
  Visit zLive;
  zLive.pStopAt = H(b);
  EXPECT_EQ(pzList->DoForAllWithDataPB(w.pzBody, 0, Visit::Step, 1, &zLive, -1, -1), -5);
  EXPECT_EQ(zLive.vecSeen, (std::vector<void*>{H(a), H(b)}));

  Visit zSnapshot;
  zSnapshot.pDetach = H(b);
  EXPECT_EQ(pzList->DoForAllWithDataByTablePB(w.pzBody, 0, Visit::Step, 1, &zSnapshot, -1, -1), 0);
  EXPECT_EQ(zSnapshot.vecSeen, (std::vector<void*>{H(a), H(c)})) << "the detached attribute is skipped";
  Visit zCheck;
  EXPECT_EQ(pzList->DoForAllWithDataByTableCheckPB(w.pzBody, 0, Visit::Step, 1, &zCheck, 0, 100), 0);
  EXPECT_EQ(zCheck.vecSeen, (std::vector<void*>{H(a), H(c)}));

  // An owner without attribute owner has no attributes to walk.
  _AX_BODY* const pzBare = w.zWorld.NewBody(false);
  pzBare->pzYrf3Link->pzKxmBody->SetPairCompRep(nullptr);
  Visit zNone;
  EXPECT_EQ(pzList->DoForAllWithDataPB(pzBare, 0, Visit::Step, 1, &zNone, 0, 100), 0);
  EXPECT_EQ(pzList->GetFirstElement(pzBare), nullptr);
  EXPECT_EQ(pzList->GetElementNumber(pzBare), 0);
  EXPECT_TRUE(zNone.vecSeen.empty());
}

TEST_F(BodyAttributes, ModelAndAssemblyListsNameTheirOwners) {
  const zuk::KliListInterface* const pzModelList = test::AssemblyWorld::List(29);
  const zuk::KliListInterface* const pzAssemblyList = test::AssemblyWorld::List(41);
  ASSERT_NE(pzModelList, nullptr);
  ASSERT_NE(pzAssemblyList, nullptr);
  const Attr pzModelAttr = w.zWorld.pzSession->GetModel()->GetModelComponentForZukInternalUse()->CreateAttribute();
  EXPECT_EQ(pzModelList->GetFirstElement(w.zWorld.pzModel), H(pzModelAttr));
  EXPECT_EQ(pzModelList->GetParentElement(H(pzModelAttr)), w.zWorld.pzModel);

  _AX_ASSEMBLY* const pzAssembly = w.zWorld.NewAssembly();
  kfc::KxmSmartPtr<kfc::KxmElementOwner> pzTree;
  ASSERT_EQ(ax_GetAttrOwnerYrf3AttributeOwner(pzAssembly, &pzTree), 0);
  const Attr pzAsmAttr = NewLoose();
  pzAssemblyList->PushBack(H(pzAsmAttr), pzAssembly);
  EXPECT_EQ(pzAsmAttr->GetElementOwner(), pzTree);
  EXPECT_EQ(pzAssemblyList->GetElementNumber(pzAssembly), 1);
  EXPECT_EQ(pzAssemblyList->GetParentElement(H(pzAsmAttr)), pzAssembly);
  char eType = 0;
  EXPECT_EQ(ax_GetAttrOwner(H(pzAsmAttr), &eType, nullptr), 0);
  EXPECT_EQ(eType, 16);
}

}  // namespace KacAttributeList_test
