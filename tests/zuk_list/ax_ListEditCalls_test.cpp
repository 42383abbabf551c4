#include "zuk_list/ax_ListEditCalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_assembly/KxmBody.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "support/ListMembers.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetBodyName.h"
#include "zuk_access/ax_GetVxeNext.h"
#include "zuk_access/ax_ListShorthands.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_LockElement.h"
#include "zuk_list/ax_RemoveFromList.h"
#include "zuk_utility/ax_free.h"

namespace ax_ListEditCalls_test {

using test::BrepWorld;
constexpr int kVertexUses = 0;
constexpr int kLoopUvcs = 3;
constexpr int kFaceLoops = 4;
constexpr int kFaceTFaces = 5;

template <class T>
void* H(const BrepWorld::Ptr<T>& p) {
  return BrepWorld::Handle(p);
}

bool IsLocked(void* pHandle) { return static_cast<kfc::KxmObjectHeader*>(pHandle)->IsLocked(); }

class ListEditCalls : public ::testing::Test {
 protected:
  void SetUp() override { erSetLogMode(1); }
  void TearDown() override { erSetLogMode(0); }

  // The use of vertex k of the square at the start of edge k and at the end of edge k - 1.
  void* StartUse(int k) const { return H(sq.aEdges[k]->GetStartTVertex()); }
  void* EndUse(int k) const { return H(sq.aEdges[(k + 3) % 4]->GetEndTVertex()); }

  test::ScopedErrorRecord errors;
  BrepWorld w;
  BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
};

TEST_F(ListEditCalls, AVertexUseMovesToAnotherVertexsRingInTheOrderAsked) {
  void* const pCorner = H(sq.aVertices[1]);
  void* const pOther = H(w.AddVertex({1, 0, 0}));
  void* const pStart = StartUse(1);
  void* const pEnd = EndUse(1);
  ASSERT_EQ(test::ListMembers(pCorner, kVertexUses), (std::vector<void*>{pEnd, pStart}));

  int bEmpty = -1;
  ASSERT_EQ(ax_RemoveFromList(pStart, kVertexUses, &bEmpty), 0);
  EXPECT_EQ(bEmpty, 0);
  EXPECT_FALSE(IsLocked(pCorner)) << "the corner keeps a use";
  ASSERT_EQ(ax_PushBack(pStart, pOther, kVertexUses), 0);
  EXPECT_EQ(test::ListMembers(pOther, kVertexUses), std::vector<void*>{pStart});

  // The corner's last use leaves: the corner is locked until a use comes back.
  ASSERT_EQ(ax_RemoveFromList(pEnd, kVertexUses, &bEmpty), 0);
  EXPECT_EQ(bEmpty, 1);
  EXPECT_TRUE(IsLocked(pCorner));
  ASSERT_EQ(ax_InsertBefore(pEnd, pStart, kVertexUses), 0);  // before the first: at the end
  EXPECT_EQ(test::ListMembers(pOther, kVertexUses), (std::vector<void*>{pStart, pEnd}));
  EXPECT_TRUE(IsLocked(pCorner)) << "nothing went back into the corner's ring";

  void* pParent = nullptr;
  ASSERT_EQ(ax_GetParentElement(pEnd, kVertexUses, &pParent), 0);
  EXPECT_EQ(pParent, pOther);
  _AX_VTXEDG* pzStep = nullptr;
  ASSERT_EQ(ax_GetVxeNext(static_cast<_AX_VTXEDG*>(pEnd), &pzStep), 0);
  EXPECT_EQ(pzStep, pStart) << "the ring closes";
  ASSERT_EQ(ax_GetVxePrev(static_cast<_AX_VTXEDG*>(pStart), &pzStep), 0);
  EXPECT_EQ(pzStep, pEnd);

  // Back into the corner: the first use in unlocks it.
  ASSERT_EQ(ax_RemoveFromList(pEnd, kVertexUses, &bEmpty), 0);
  ASSERT_EQ(ax_PushFront(pEnd, pCorner, kVertexUses), 0);
  EXPECT_FALSE(IsLocked(pCorner));
  ASSERT_EQ(ax_RemoveFromList(pStart, kVertexUses, &bEmpty), 0);
  EXPECT_EQ(bEmpty, 1);
  EXPECT_TRUE(IsLocked(pOther));
  ASSERT_EQ(ax_InsertAfter(pStart, pEnd, kVertexUses), 0);
  EXPECT_EQ(test::ListMembers(pCorner, kVertexUses), (std::vector<void*>{pEnd, pStart}));
  EXPECT_TRUE(IsLocked(pOther)) << "stays locked: nothing was put into its ring";
  EXPECT_EQ(ax_UnlockElement(kfc::KxmSmartPtr<kfc::KxmObject>(static_cast<kfc::KxmObjectHeader*>(pOther)->GetObject())),
            0);
}

TEST_F(ListEditCalls, TheLockFollowsTheListType) {
  // The only face use of a face: the face is locked while its ring is empty.
  void* const pFace = H(sq.pzFace);
  const std::vector<void*> vecTFaces = test::ListMembers(pFace, kFaceTFaces);
  ASSERT_EQ(vecTFaces.size(), 1u);
  int bEmpty = -1;
  ASSERT_EQ(ax_RemoveFromList(vecTFaces[0], kFaceTFaces, &bEmpty), 0);
  EXPECT_EQ(bEmpty, 1);
  EXPECT_TRUE(IsLocked(pFace));
  EXPECT_FALSE(IsLocked(vecTFaces[0]));
  ASSERT_EQ(ax_PushBack(vecTFaces[0], pFace, kFaceTFaces), 0);
  EXPECT_FALSE(IsLocked(pFace));

  // A loop's parameter curve is itself locked while out, in whatever place it comes back.
  void* const pLoop = H(sq.pzLoop);
  void* const pUvc = H(sq.aUvcs[2]);
  ASSERT_EQ(ax_RemoveFromList(pUvc, kLoopUvcs, &bEmpty), 0);
  EXPECT_EQ(bEmpty, 0);
  EXPECT_TRUE(IsLocked(pUvc));
  EXPECT_FALSE(IsLocked(pLoop));
  ASSERT_EQ(ax_InsertBefore(pUvc, H(sq.aUvcs[3]), kLoopUvcs), 0);
  EXPECT_FALSE(IsLocked(pUvc));
  EXPECT_EQ(test::ListMembers(pLoop, kLoopUvcs),
            (std::vector<void*>{H(sq.aUvcs[0]), H(sq.aUvcs[1]), pUvc, H(sq.aUvcs[3])}));
}

TEST_F(ListEditCalls, ReorderingCallsKeepTheRing) {
  void* const pLoop = H(sq.pzLoop);
  std::vector<void*> vecRing = test::ListMembers(pLoop, kLoopUvcs);
  ASSERT_EQ(ax_SetFirstElement(pLoop, kLoopUvcs, vecRing[2]), 0);
  EXPECT_EQ(test::ListMembers(pLoop, kLoopUvcs), (std::vector<void*>{vecRing[2], vecRing[3], vecRing[0], vecRing[1]}));
  ASSERT_EQ(ax_Swap(vecRing[0], vecRing[3], kLoopUvcs), 0);
  EXPECT_EQ(test::ListMembers(pLoop, kLoopUvcs), (std::vector<void*>{vecRing[2], vecRing[0], vecRing[3], vecRing[1]}));

  const BrepWorld::Ptr<kfc::KxmBrepLoop> pzInner = w.AddLoop(sq.pzFace, kfc::KxmBrepLoop::kInnerLoop);
  ASSERT_EQ(ax_SetFaceFirstLoop(sq.pzFace.GetHeader(), pzInner.GetHeader()), 0);
  EXPECT_EQ(test::ListMembers(H(sq.pzFace), kFaceLoops), (std::vector<void*>{H(pzInner), pLoop}));
}

TEST_F(ListEditCalls, RefusalsChangeNothing) {
  void* const pLoop = H(sq.pzLoop);
  const std::vector<void*> vecRing = test::ListMembers(pLoop, kLoopUvcs);
  void* const pOtherUse = StartUse(0);

  EXPECT_EQ(ax_SetFirstElement(pLoop, kVertexUses, pOtherUse), 1);
  EXPECT_TRUE(test::PopFor("ax_SetFirstElement", "Parents of elements are different"));
  EXPECT_EQ(ax_SetFirstElement(nullptr, kLoopUvcs, vecRing[1]), 1);
  EXPECT_TRUE(test::PopFor("ax_SetFirstElement", "NULL pointer"));
  EXPECT_EQ(test::ListMembers(pLoop, kLoopUvcs), vecRing);

  struct Case {
    const char* acName;
    int iStatus;
  };
  // A list type outside 0..41 has no list object.
  for (const int iType : {-1, 42, 255}) {
    SCOPED_TRACE(iType);
    EXPECT_EQ(ax_PushBack(vecRing[0], pLoop, iType), 99);
    EXPECT_TRUE(test::PopFor("ax_PushBack", "ax_GetListInterface"));
    const Case cases[] = {
        {"ax_PushBack", ax_PushBack(vecRing[0], pLoop, iType)},
        {"ax_PushFront", ax_PushFront(vecRing[0], pLoop, iType)},
        {"ax_InsertAfter", ax_InsertAfter(vecRing[0], vecRing[1], iType)},
        {"ax_InsertBefore", ax_InsertBefore(vecRing[0], vecRing[1], iType)},
        {"ax_Swap", ax_Swap(vecRing[0], vecRing[1], iType)},
        {"ax_SetFirstElement", ax_SetFirstElement(pLoop, iType, vecRing[1])},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.acName);
      EXPECT_EQ(c.iStatus, 99);
    }
  }
  EXPECT_EQ(test::ListMembers(pLoop, kLoopUvcs), vecRing);

  // The list object refuses a null member or owner; nothing is linked.
  EXPECT_EQ(ax_PushBack(nullptr, pLoop, kLoopUvcs), 99);
  EXPECT_EQ(ax_InsertAfter(nullptr, vecRing[0], kLoopUvcs), 99);
  EXPECT_EQ(ax_PushBack(H(w.Make<kfc::KxmBrepTEdge>()), nullptr, kLoopUvcs), 99);
  EXPECT_EQ(test::ListMembers(pLoop, kLoopUvcs), vecRing);

  // Removal of an element in no list, and without a flag.
  int bEmpty = -1;
  void* const pLoose = H(w.Make<kfc::KxmBrepTEdge>());
  EXPECT_EQ(ax_RemoveFromList(pLoose, kLoopUvcs, &bEmpty), 0);
  EXPECT_EQ(bEmpty, 0);
  EXPECT_FALSE(IsLocked(pLoose));
  EXPECT_EQ(ax_RemoveFromList(vecRing[0], kLoopUvcs, nullptr), 99);
  EXPECT_EQ(test::ListMembers(pLoop, kLoopUvcs), vecRing);

  int nCount = -1;
  void** apElement = reinterpret_cast<void**>(&nCount);
  EXPECT_EQ(ax_GetAllElement(nullptr, kLoopUvcs, &nCount, &apElement), 2);
  EXPECT_EQ(nCount, 0);
  EXPECT_EQ(apElement, nullptr);
  uint8_t eType = 77;
  EXPECT_EQ(ax_GetElementType(nullptr, &eType), 1);
  EXPECT_EQ(eType, 77);
}

TEST_F(ListEditCalls, ShorthandsNameTheirLists) {
  _AX_BODY* pzBody = nullptr;
  EXPECT_EQ(ax_GetVertexBody(sq.aVertices[2].GetHeader(), &pzBody), 0);
  EXPECT_EQ(pzBody, w.pzBody);
  int nFace = -1;
  int nLoop = -1;
  EXPECT_EQ(ax_GetBodyFaceNum(w.pzBody, &nFace), 0);
  EXPECT_EQ(ax_GetBodyLoopNum(w.pzBody, &nLoop), 0);
  EXPECT_EQ(nFace, 1);
  EXPECT_EQ(nLoop, 1);
  _AX_SHELL* pzShell = nullptr;
  _AX_VOLUME* pzVolume = nullptr;
  EXPECT_EQ(ax_GetBodyFirstShell(w.pzBody, &pzShell), 0);
  EXPECT_EQ(ax_GetBodyFirstVolume(w.pzBody, &pzVolume), 0);
  EXPECT_EQ(pzShell, H(w.pzShell));
  EXPECT_EQ(pzVolume, H(w.pzVolume));
  // A ring of one: the neighbour of the only member is itself.
  _AX_LOOP* pzLoop = nullptr;
  EXPECT_EQ(ax_GetLoopPrevInFace(sq.pzLoop.GetHeader(), &pzLoop), 0);
  EXPECT_EQ(pzLoop, H(sq.pzLoop));

  // The vertices of the body go round: four steps forward are back at the start.
  _AX_VERTEX* pzVertex = nullptr;
  ASSERT_EQ(ax_GetBodyFirstVertex(w.pzBody, &pzVertex), 0);
  _AX_VERTEX* pzWalk = pzVertex;
  for (int i = 0; i < 4; ++i) pzWalk = st_GetVertexNextInBody(pzWalk);
  EXPECT_EQ(pzWalk, pzVertex);
  EXPECT_EQ(st_GetVertexPrevInBody(st_GetVertexNextInBody(pzVertex)), pzVertex);

  // Failures give null outputs.
  EXPECT_EQ(st_GetVertexNextInBody(nullptr), nullptr);
  pzBody = w.pzBody;
  EXPECT_EQ(ax_GetVertexBody(nullptr, &pzBody), 1);
  EXPECT_EQ(pzBody, nullptr);
  EXPECT_EQ(ax_GetVxePrev(nullptr, nullptr), 1);
  _AX_VTXEDG* pzVxe = nullptr;
  EXPECT_EQ(ax_GetVxeNext(nullptr, &pzVxe), 1);
  EXPECT_EQ(pzVxe, nullptr);
}

TEST_F(ListEditCalls, BodyNameIsCutAtACharacterAndNeverOverruns) {
  char acName[kAxBodyNameSize] = "untouched";
  int32_t nLength = -1;
  ASSERT_EQ(ax_GetBodyName2(w.pzBody, sizeof(acName), &nLength, acName), 0);
  EXPECT_EQ(nLength, 0);
  EXPECT_STREQ(acName, "");

  kfc::KxmSmartPtr<kfc::KxmBody> pzKxmBody;
  ASSERT_EQ(ax_GetBodyKxmBody(w.pzBody, &pzKxmBody), 0);
  pzKxmBody->SetBodyName("K\xC3\xB6rper");  // "Körper": 7 bytes
  struct Case {
    int32_t nBuffer;
    const char* acExpected;
  };
  const Case cases[] = {{80, "K\xC3\xB6rper"}, {3, "K"}, {4, "K\xC3\xB6"}, {1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nBuffer);
    char acOut[96];
    std::fill(std::begin(acOut), std::end(acOut), 'x');
    nLength = -1;
    ASSERT_EQ(ax_GetBodyName2(w.pzBody, c.nBuffer, &nLength, acOut), 0);
    EXPECT_EQ(nLength, 7);
    EXPECT_STREQ(acOut, c.acExpected);
    EXPECT_EQ(acOut[c.nBuffer], 'x') << "nothing written past the buffer";
  }
  char cUntouched = 'x';
  EXPECT_EQ(ax_GetBodyName2(w.pzBody, 0, &nLength, &cUntouched), 0);
  EXPECT_EQ(nLength, 7);
  EXPECT_EQ(cUntouched, 'x');
  ASSERT_EQ(ax_GetBodyName(w.pzBody, acName), 0);
  EXPECT_STREQ(acName, "K\xC3\xB6rper");

  EXPECT_EQ(ax_GetBodyName2(nullptr, 80, &nLength, acName), 1);
  EXPECT_EQ(ax_GetBodyName(w.pzBody, nullptr), 99);
  EXPECT_EQ(ax_GetBodyName(nullptr, acName), 99);
}

}  // namespace ax_ListEditCalls_test
