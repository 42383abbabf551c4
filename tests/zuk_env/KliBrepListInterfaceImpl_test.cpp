#include "zuk_env/KliBrepListInterfaceImpl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_utility/KxuException.h"
#include "support/ErTestSupport.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_env/KliBodyListInterfaceImpl.h"
#include "zuk_list/BrepBodyWorld.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_LockElement.h"
#include "zuk_list/ax_RemoveFromList.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace KliBrepListInterfaceImpl_test {

using test::H;
using test::Ptr;

const zuk::KliListInterface* List(int iType) {
  const zuk::KliListInterface* pzList = nullptr;
  EXPECT_EQ(ax_GetListInterface(iType, &pzList), 0) << iType;
  return pzList;
}

/// The members from the first going forward, and going backward from the first.
struct Walk {
  std::vector<void*> vecForward;
  std::vector<void*> vecBackward;
};

Walk WalkRing(const zuk::KliListInterface& zList, void* pOwner) {
  Walk zWalk;
  void* const pFirst = zList.GetFirstElement(pOwner);
  const int nCount = zList.GetElementNumber(pOwner);
  void* p = pFirst;
  for (int i = 0; i < nCount && p != nullptr; ++i, p = zList.GetNextElement(p)) zWalk.vecForward.push_back(p);
  EXPECT_EQ(p, pFirst) << "the ring closes after the count";
  p = pFirst;
  for (int i = 0; i < nCount && p != nullptr; ++i, p = zList.GetPrevElement(p)) zWalk.vecBackward.push_back(p);
  EXPECT_EQ(p, pFirst);
  return zWalk;
}

/// Forward from the first and backward from the first visit the same ring in
/// opposite directions, and every member names the owner as its parent.
void ExpectRing(const zuk::KliListInterface& zList, void* pOwner, const std::vector<void*>& vecExpected) {
  const Walk zWalk = WalkRing(zList, pOwner);
  EXPECT_EQ(zWalk.vecForward, vecExpected);
  std::vector<void*> vecBack = zWalk.vecBackward;
  if (!vecBack.empty()) std::reverse(vecBack.begin() + 1, vecBack.end());
  EXPECT_EQ(vecBack, vecExpected);
  for (void* pMember : vecExpected) EXPECT_EQ(zList.GetParentElement(pMember), pOwner);
  int nElement = -1;
  void** apElement = nullptr;
  ASSERT_EQ(ax_GetAllElement(pOwner, zList.GetListType(), &nElement, &apElement), 0);
  EXPECT_EQ(std::vector<void*>(apElement, apElement + nElement), vecExpected);
  ax_free(&apElement);
}

template <class T>
std::vector<void*> Handles(const std::vector<Ptr<T>>& vec) {
  std::vector<void*> vecHandles;
  for (const auto& p : vec) vecHandles.push_back(H(p));
  return vecHandles;
}

/// Pops the whole error stack; true when one entry's comment begins with acText.
bool HasErrorComment(const std::string& strText) {
  bool bFound = false;
  int32_t nEntry = 0;
  erGetNumEntry(&nEntry);
  for (; nEntry > 0; --nEntry) {
    const char* comment = nullptr;
    erPop(nullptr, nullptr, &comment);
    if (comment != nullptr && std::string(comment).rfind(strText, 0) == 0) bFound = true;
  }
  return bFound;
}

class BrepLists : public ::testing::Test {
 protected:
  test::BrepBodyWorld w;
};

TEST_F(BrepLists, EveryUseListOfTheCubeIsARingUnderItsOwner) {
  const Ptr<kfc::KxmBrepEdge>& pzEdge = w.vecEdges[0];
  const Ptr<kfc::KxmBrepFace>& pzFace = w.vecFaces[2];
  struct Case {
    int iType;
    void* pOwner;
    std::vector<void*> vecMembers;
  };
  // The rings keep the order in which the uses were made.
  std::vector<void*> vecVertexUses;
  for (const auto& pzE : w.vecEdges) {
    if (pzE->GetStartVertex() == w.vecVertices[0]) vecVertexUses.push_back(H(pzE->GetStartTVertex()));
    if (pzE->GetEndVertex() == w.vecVertices[0]) vecVertexUses.push_back(H(pzE->GetEndTVertex()));
  }
  ASSERT_EQ(vecVertexUses.size(), 3u);
  std::vector<void*> vecEdgeUses;
  for (const auto& pzUse : w.vecTEdges)
    if (pzUse->GetEdge() == pzEdge) vecEdgeUses.push_back(H(pzUse));
  ASSERT_EQ(vecEdgeUses.size(), 2u);
  const Case cases[] = {
      {0, H(w.vecVertices[0]), vecVertexUses},
      {1, H(pzEdge), vecEdgeUses},
      {2, H(w.vecTSurfaces[1]), {H(w.vecFaces[1])}},
      {3, H(w.vecLoops[0]), Handles(std::vector(w.vecTEdges.begin(), w.vecTEdges.begin() + 4))},
      {4, H(pzFace), {H(w.vecLoops[2])}},
      {5, H(pzFace), {H(w.vecTFaces[2])}},
      {6, H(w.pzShell), Handles(w.vecTFaces)},
      {7, H(w.pzVolume), {H(w.pzShell)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iType);
    ExpectRing(*List(c.iType), c.pOwner, c.vecMembers);
  }
}

TEST_F(BrepLists, EveryBodyListHoldsAllElementsOfItsKind) {
  struct Case {
    int iType;
    std::vector<void*> vecMembers;
  };
  const Case cases[] = {
      {9, Handles(w.vecEdges)}, {10, Handles(w.vecTSurfaces)}, {11, Handles(w.vecLoops)}, {12, Handles(w.vecFaces)},
      {13, {H(w.pzShell)}},     {14, {H(w.pzVolume)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iType);
    const Walk zWalk = WalkRing(*List(c.iType), w.pzBody);
    std::vector<void*> vecSorted = zWalk.vecForward;
    std::vector<void*> vecExpected = c.vecMembers;
    std::sort(vecSorted.begin(), vecSorted.end());
    std::sort(vecExpected.begin(), vecExpected.end());
    EXPECT_EQ(vecSorted, vecExpected);
    ExpectRing(*List(c.iType), w.pzBody, zWalk.vecForward);
  }
  EXPECT_EQ(List(8)->GetElementNumber(w.pzBody), 8);
}

TEST_F(BrepLists, ALinkOfAnotherTypeOrNullIsRefusedByTheTypeAssertion) {
  // A face handed to the loop list of a face as a member.
  void* pNext = &w;
  EXPECT_EQ(ax_GetNextElement(H(w.vecFaces[0]), 4, &pNext), 99);
  EXPECT_EQ(pNext, nullptr);
  // The condition text reaches the error record.
  {
    test::ScopedErrorRecord zRecord;
    erSetLogMode(1);
    EXPECT_THROW(List(4)->GetParentElement(H(w.vecFaces[0])), kfc::KxuException);
    erSetLogMode(0);
    EXPECT_TRUE(HasErrorComment(
        "reinterpret_cast<kfc::KxmYrf2ElementHeadInfo*>( pzLinkType )->m_eTypeSelf == LinkEnumType"));
  }
  EXPECT_THROW(List(7)->GetFirstElement(H(w.pzShell)), kfc::KxuException);  // owner of another type
  EXPECT_THROW(List(3)->GetNextElement(nullptr), kfc::KxuException);
  EXPECT_THROW(List(9)->GetFirstElement(H(w.pzVolume)), kfc::KxuException);  // not a body record
  EXPECT_THROW(List(12)->RemoveFromList(H(w.vecLoops[0])), kfc::KxuException);
  EXPECT_EQ(List(12)->GetElementNumber(w.pzBody), 6);
}

TEST_F(BrepLists, AMemberWithoutOwnerHasNoParentAndNoNeighbours) {
  const Ptr<kfc::KxmBrepTEdge> pzLoose = w.Make<kfc::KxmBrepTEdge>();
  for (const int iType : {1, 3}) {
    SCOPED_TRACE(iType);
    EXPECT_EQ(List(iType)->GetParentElement(H(pzLoose)), nullptr);
    EXPECT_EQ(List(iType)->GetNextElement(H(pzLoose)), nullptr);
    EXPECT_EQ(List(iType)->GetPrevElement(H(pzLoose)), nullptr);
    EXPECT_FALSE(List(iType)->RemoveFromList(H(pzLoose)));
  }
  const Ptr<kfc::KxmBrepEdge> pzEdge = w.Make<kfc::KxmBrepEdge>();
  EXPECT_EQ(List(9)->GetParentElement(H(pzEdge)), nullptr);
  EXPECT_EQ(List(9)->GetNextElement(H(pzEdge)), nullptr);
  EXPECT_FALSE(List(9)->RemoveFromList(H(pzEdge)));
  // An insert after a member in no list is refused before anything changes.
  EXPECT_THROW(List(3)->InsertAfter(H(w.Make<kfc::KxmBrepTEdge>()), H(pzLoose)), kfc::KxuException);
  EXPECT_THROW(List(3)->InsertBefore(H(w.Make<kfc::KxmBrepTEdge>()), H(pzLoose)), kfc::KxuException);
  EXPECT_THROW(List(3)->SetFirstElement(H(pzLoose)), kfc::KxuException);
}

TEST_F(BrepLists, EditsOfALoopKeepTheFirstMemberFirstExceptWhereAsked) {
  const zuk::KliListInterface& zLoop = *List(3);
  void* const pLoop = H(w.vecLoops[0]);
  std::vector<void*> vecRing = Handles(std::vector(w.vecTEdges.begin(), w.vecTEdges.begin() + 4));
  const void* const P = vecRing[0];
  std::vector<Ptr<kfc::KxmBrepTEdge>> vecKept;
  auto fresh = [&] { return H(vecKept.emplace_back(w.Make<kfc::KxmBrepTEdge>())); };

  void* const X = fresh();
  zLoop.InsertBefore(X, vecRing[0]);  // before the first: at the end
  vecRing.push_back(X);
  ExpectRing(zLoop, pLoop, vecRing);
  void* const Y = fresh();
  zLoop.InsertBefore(Y, vecRing[1]);
  vecRing.insert(vecRing.begin() + 1, Y);
  ExpectRing(zLoop, pLoop, vecRing);
  void* const Z = fresh();
  zLoop.InsertAfter(Z, vecRing.back());  // after the last: at the end
  vecRing.push_back(Z);
  ExpectRing(zLoop, pLoop, vecRing);
  void* const F = fresh();
  zLoop.PushFront(F, pLoop);
  vecRing.insert(vecRing.begin(), F);
  ExpectRing(zLoop, pLoop, vecRing);

  zLoop.SetFirstElement(const_cast<void*>(P));
  std::rotate(vecRing.begin(), vecRing.begin() + 1, vecRing.end());
  ExpectRing(zLoop, pLoop, vecRing);
  EXPECT_EQ(zLoop.GetFirstElement(pLoop), P);

  // The loop holds its edge uses: a use taken out survives while locked.
  int bEmpty = -1;
  ASSERT_EQ(ax_RemoveFromList(Y, 3, &bEmpty), 0);
  EXPECT_EQ(bEmpty, 0);
  EXPECT_EQ(zLoop.GetParentElement(Y), nullptr);
  vecRing.erase(std::find(vecRing.begin(), vecRing.end(), Y));
  ExpectRing(zLoop, pLoop, vecRing);
  EXPECT_EQ(ax_UnlockAllElement(Ptr<kfc::KxmObject>(static_cast<kfc::KxmObjectHeader*>(Y)->GetObject())), 0);
}

TEST_F(BrepLists, SwapKeepsBothMembersAlive) {
  const zuk::KliListInterface& zLoop = *List(3);
  void* const pLoop = H(w.vecLoops[1]);
  // Only the loop holds these two uses; the swap takes both out in turn.
  const Ptr<kfc::KxmBrepLoop> pzLoop = w.Make<kfc::KxmBrepLoop>();
  Ptr<kfc::KxmBrepTEdge> pzA = w.Make<kfc::KxmBrepTEdge>();
  Ptr<kfc::KxmBrepTEdge> pzB = w.Make<kfc::KxmBrepTEdge>();
  void* const A = H(pzA);
  void* const B = H(pzB);
  zLoop.PushBack(A, H(pzLoop));
  zLoop.PushBack(B, H(pzLoop));
  pzA = nullptr;
  pzB = nullptr;
  zLoop.Swap(A, B);
  ExpectRing(zLoop, H(pzLoop), {B, A});
  EXPECT_EQ(zLoop.GetElementNumber(pLoop), 4);
}

TEST_F(BrepLists, TheLastUseTakenOutReturnsTheEdgeToTheScope) {
  const zuk::KliListInterface& zUses = *List(1);
  // A new edge joins the body through the scope; its first use takes it out.
  const Ptr<kfc::KxmBrepEdge> pzEdge = w.Make<kfc::KxmBrepEdge>(13);
  w.pzScope->AddChildElement(pzEdge);
  EXPECT_TRUE(pzEdge->IsIsolatedEdge());
  const Ptr<kfc::KxmBrepTEdge> pzUse = w.Make<kfc::KxmBrepTEdge>();
  zUses.PushBack(H(pzUse), H(pzEdge));
  EXPECT_FALSE(pzEdge->IsIsolatedEdge());
  EXPECT_EQ(List(9)->GetParentElement(H(pzEdge)), w.pzBody);
  ExpectRing(zUses, H(pzEdge), {H(pzUse)});

  EXPECT_TRUE(zUses.RemoveFromList(H(pzUse)));
  EXPECT_TRUE(pzEdge->IsIsolatedEdge());
  EXPECT_EQ(zUses.GetElementNumber(H(pzEdge)), 0);
  EXPECT_EQ(zUses.GetFirstElement(H(pzEdge)), nullptr);
  EXPECT_EQ(List(9)->GetElementNumber(w.pzBody), 13);

  // One of two uses taken out leaves the edge with its other use.
  const Ptr<kfc::KxmBrepEdge>& pzCubeEdge = w.vecEdges[0];
  EXPECT_FALSE(zUses.RemoveFromList(H(w.vecTEdges[0])));
  EXPECT_FALSE(pzCubeEdge->IsIsolatedEdge());
  EXPECT_EQ(zUses.GetElementNumber(H(pzCubeEdge)), 1);
}

TEST_F(BrepLists, RemovingFromABodyListTakesTheElementOutOfTheBody) {
  const Ptr<kfc::KxmBrepEdge> pzEdge = w.vecEdges[5];
  int bEmpty = -1;
  ASSERT_EQ(ax_RemoveFromList(H(pzEdge), 9, &bEmpty), 0);
  EXPECT_EQ(bEmpty, 0);
  EXPECT_EQ(List(9)->GetElementNumber(w.pzBody), 11);
  EXPECT_EQ(List(9)->GetParentElement(H(pzEdge)), nullptr);
  EXPECT_EQ(pzEdge->GetCompRepBackNet(), nullptr);
  EXPECT_FALSE(pzEdge->IsIsolatedEdge());
  EXPECT_EQ(pzEdge->GetTEdgeRing().GetSize(), 2u);  // its uses stay
  // Again: it is in no back net now.
  ASSERT_EQ(ax_RemoveFromList(H(pzEdge), 9, &bEmpty), 0);
  EXPECT_EQ(bEmpty, 0);

  // A loop keeps its face; the only volume leaves the list empty.
  const Ptr<kfc::KxmBrepLoop>& pzLoop = w.vecLoops[3];
  EXPECT_FALSE(List(11)->RemoveFromList(H(pzLoop)));
  EXPECT_EQ(pzLoop->GetFace().GetPointer(), w.vecFaces[3].GetPointer());
  EXPECT_EQ(List(11)->GetElementNumber(w.pzBody), 5);
  EXPECT_TRUE(List(14)->RemoveFromList(H(w.pzVolume)));
  EXPECT_EQ(List(14)->GetFirstElement(w.pzBody), nullptr);
}

TEST_F(BrepLists, RemovingAVertexWithoutUsesTakesItOutOfTheScope) {
  const Ptr<kfc::KxmBrepVertex> pzKept = w.Make<kfc::KxmBrepVertex>();
  w.pzScope->AddChildElement(pzKept);
  const int nBefore = List(8)->GetElementNumber(w.pzBody);
  EXPECT_FALSE(List(8)->RemoveFromList(H(pzKept)));
  EXPECT_EQ(List(8)->GetElementNumber(w.pzBody), nBefore - 1);
  EXPECT_FALSE(pzKept->IsIsolatedVertex());
  EXPECT_EQ(pzKept->GetCompRepBackNet(), nullptr);

  // Held by the scope alone, the vertex goes with the removal; the call still
  // answers for the list (a sanitizer build sees any later touch).
  Ptr<kfc::KxmBrepVertex> pzOnlyScope = w.Make<kfc::KxmBrepVertex>();
  w.pzScope->AddChildElement(pzOnlyScope);
  void* const pHandle = H(pzOnlyScope);
  pzOnlyScope = nullptr;
  EXPECT_FALSE(List(8)->RemoveFromList(pHandle));
  EXPECT_EQ(List(8)->GetElementNumber(w.pzBody), nBefore - 1);
}

TEST_F(BrepLists, BodyListEditsPlaceElementsInTheBody) {
  const zuk::KliListInterface& zLoops = *List(11);
  std::vector<void*> vecRing = WalkRing(zLoops, w.pzBody).vecForward;
  const Ptr<kfc::KxmBrepLoop> pzNew = w.Make<kfc::KxmBrepLoop>();
  zLoops.PushBack(H(pzNew), w.pzBody);
  vecRing.push_back(H(pzNew));
  ExpectRing(zLoops, w.pzBody, vecRing);
  const Ptr<kfc::KxmBrepLoop> pzFront = w.Make<kfc::KxmBrepLoop>();
  zLoops.PushFront(H(pzFront), w.pzBody);
  vecRing.insert(vecRing.begin(), H(pzFront));
  ExpectRing(zLoops, w.pzBody, vecRing);
  const Ptr<kfc::KxmBrepLoop> pzMiddle = w.Make<kfc::KxmBrepLoop>();
  zLoops.InsertAfter(H(pzMiddle), vecRing[2]);
  vecRing.insert(vecRing.begin() + 3, H(pzMiddle));
  ExpectRing(zLoops, w.pzBody, vecRing);
  zLoops.SetFirstElement(vecRing[1]);
  std::rotate(vecRing.begin(), vecRing.begin() + 1, vecRing.end());
  ExpectRing(zLoops, w.pzBody, vecRing);

  // A volume always joins as a scope child, an edge without uses too.
  const Ptr<kfc::KxmBrepVolume> pzVolume = w.Make<kfc::KxmBrepVolume>();
  List(14)->PushBack(H(pzVolume), w.pzBody);
  EXPECT_TRUE(pzVolume->GetOwnerScopeRUH().IsPairSet());
  EXPECT_EQ(List(14)->GetElementNumber(w.pzBody), 2);
  const Ptr<kfc::KxmBrepEdge> pzEdge = w.Make<kfc::KxmBrepEdge>();
  List(9)->InsertBefore(H(pzEdge), H(w.vecEdges[3]));
  EXPECT_TRUE(pzEdge->IsIsolatedEdge());
  EXPECT_EQ(List(9)->GetNextElement(H(pzEdge)), H(w.vecEdges[3]));
}

}  // namespace KliBrepListInterfaceImpl_test
