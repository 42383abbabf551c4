// Parameter curves leaving and entering loops: the marks of a clean
// self-intersection test go (unless told otherwise), the face counts each change;
// and the face's loops described by signed edge ids.
#include "zuk_element/ax_ModifyUvcListInLoop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "kfc_model/KfxElementProperty.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_element/ax_AttachAttribute.h"
#include "zuk_element/ax_CreateAttribute.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_element/ax_HandleLoopCheckedInfo.h"
#include "zuk_element/ax_eginfc.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_LockElement.h"
#include "zuk_utility/ax_free.h"

namespace ax_ModifyUvcListInLoop_test {

using test::BrepWorld;

class UvcListInLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    erSetLogMode(1);
  }
  void TearDown() override { erSetLogMode(0); }

  /// Marks the loop and the face (through the face and one of its edges) as
  /// found free of self-intersection.
  void Mark() {
    kfc::KfxSetElementIntegerProperty(sq.pzLoop, kLoopKey, 1);
    _AX_ATTRIBUTE* pzAttr = nullptr;
    ASSERT_EQ(ax_CreateAttribute(900, kAxFaceNoSelfIntAttrType, w.pzBody, &pzAttr), 0);
    ASSERT_EQ(ax_AttachAttribute(sq.pzFace.GetHeader(), pzAttr), 0);
    ASSERT_EQ(ax_AttachAttribute(sq.aEdges[0].GetHeader(), pzAttr), 0);
  }
  bool LoopMarked() const {
    int32_t i = 0;
    return kfc::KfxGetElementIntegerProperty(sq.pzLoop, kLoopKey, &i);
  }
  int FaceMarks() const {
    int n = 0;
    EXPECT_EQ(ax_GetElmRelatedAttribute(sq.pzFace.GetHeader(), kAxFaceNoSelfIntAttrType, &n, nullptr), 0);
    return n;
  }

  static constexpr const char* kLoopKey = "$LoopCheckedNoSelfInt";
  test::ScopedErrorRecord errors;
  BrepWorld w;
  BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
};

TEST_F(UvcListInLoop, RemovalDropsMarksOnlyWhenAskedButAlwaysCounts) {
  Mark();
  const int32_t iBefore = sq.pzFace->GetModifyNumber();
  int bEmpty = -1;
  EXPECT_EQ(ax_RemoveFromListUvc2(sq.aUvcs[0].GetHeader(), 0, &bEmpty), 0);
  EXPECT_EQ(bEmpty, 0);
  EXPECT_TRUE(sq.aUvcs[0]->GetLoop().IsNull());
  EXPECT_TRUE(LoopMarked());
  EXPECT_EQ(FaceMarks(), 1);
  EXPECT_EQ(sq.pzFace->GetModifyNumber(), iBefore + 1);
  EXPECT_EQ(sq.pzFace->GetAllModifyNumber(), iBefore + 1);

  EXPECT_EQ(ax_RemoveFromListUvc(sq.aUvcs[1].GetHeader(), &bEmpty), 0);
  EXPECT_FALSE(LoopMarked());
  EXPECT_EQ(FaceMarks(), 0);
  EXPECT_EQ(sq.pzFace->GetModifyNumber(), iBefore + 2);
  int n = 0;
  EXPECT_EQ(ax_GetElmRelatedAttribute(sq.aEdges[0].GetHeader(), kAxFaceNoSelfIntAttrType, &n, nullptr), 0);
  EXPECT_EQ(n, 0);

  for (const int k : {2, 3}) EXPECT_EQ(ax_RemoveFromListUvc(sq.aUvcs[k].GetHeader(), &bEmpty), 0);
  EXPECT_EQ(bEmpty, 1);
  // A curve taken out of its loop is held for its caller until it is placed
  // again or deleted; this test does neither.
  for (const auto& pzUvc : sq.aUvcs) EXPECT_EQ(ax_UnlockAllElement(kfc::KxmSmartPtr<kfc::KxmObject>(pzUvc)), 0);
}

TEST_F(UvcListInLoop, InsertionsPlaceTheCurveAndDropTheMarks) {
  int bEmpty = 0;
  ASSERT_EQ(ax_RemoveFromListUvc(sq.aUvcs[0].GetHeader(), &bEmpty), 0);
  ASSERT_EQ(ax_RemoveFromListUvc(sq.aUvcs[3].GetHeader(), &bEmpty), 0);
  Mark();
  EXPECT_EQ(ax_InsertBeforeUvc(sq.aUvcs[0].GetHeader(), sq.aUvcs[1].GetHeader()), 0);
  EXPECT_FALSE(LoopMarked());
  EXPECT_EQ(FaceMarks(), 0);
  Mark();
  EXPECT_EQ(ax_PushBackUvc2(sq.aUvcs[3].GetHeader(), sq.pzLoop.GetHeader(), 0), 0);
  EXPECT_TRUE(LoopMarked());
  int n = 0;
  void** ap = nullptr;
  ASSERT_EQ(ax_GetAllElement(sq.pzLoop.GetHeader(), 3, &n, &ap), 0);
  // Before the ring's first member is at the ring's end; the push comes after it.
  EXPECT_EQ(std::vector<void*>(ap, ap + n),
            (std::vector<void*>{sq.aUvcs[1].GetHeader(), sq.aUvcs[2].GetHeader(), sq.aUvcs[0].GetHeader(),
                                sq.aUvcs[3].GetHeader()}));
  ax_free(&ap);
}

TEST_F(UvcListInLoop, FaceDescribedBySignedEdgeIds) {
  sq.aUvcs[2]->SetDirectionFlag(-1);
  sq.aUvcs[3]->SetDirectionFlag(0);
  const auto pzHole = w.AddLoop(sq.pzFace, kfc::KxmBrepLoop::kInnerLoop);
  w.AddUvc(pzHole, w.AddEdge(w.AddVertex({0.5, 0.5, 0}), w.AddVertex({0.6, 0.5, 0})), -1);
  int32_t nLoop = 0;
  int32_t* aiCount = nullptr;
  int32_t* aiId = nullptr;
  ASSERT_EQ(ax_eginfc2(sq.pzFace.GetHeader(), &nLoop, &aiCount, &aiId), 0);
  ASSERT_EQ(nLoop, 2);
  EXPECT_EQ(std::vector<int32_t>(aiCount, aiCount + 2), (std::vector<int32_t>{4, 1}));
  EXPECT_EQ(std::vector<int32_t>(aiId, aiId + 5), (std::vector<int32_t>{1, 2, -3, 4, -5}));
  ax_free(&aiCount);
  ax_free(&aiId);

  // The all-ones pointer value asks for no array, as null does.
  auto* const pNotWanted = reinterpret_cast<int32_t**>(~std::uintptr_t{0});
  ASSERT_EQ(ax_eginfc2(sq.pzFace.GetHeader(), &nLoop, pNotWanted, nullptr), 0);
  EXPECT_EQ(nLoop, 2);

  const auto pzBare = w.AddFace(w.AddTSur());
  aiCount = aiId = reinterpret_cast<int32_t*>(&nLoop);
  ASSERT_EQ(ax_eginfc2(pzBare.GetHeader(), &nLoop, &aiCount, &aiId), 0);
  EXPECT_EQ(nLoop, 0);
  EXPECT_EQ(aiCount, nullptr);
  EXPECT_EQ(aiId, nullptr);
}
}  // namespace ax_ModifyUvcListInLoop_test
