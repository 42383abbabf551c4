#include "zuk_element/ax_delvlm.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "support/ListMembers.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_element/ax_DeleteEmptyVolumeAndShellInBody.h"
#include "zuk_element/ax_delshl.h"
#include "zuk_element/ax_deltfc.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_ListEditCalls.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_delvlm_test {

using test::BrepWorld;
template <class T>
using Ptr = kfc::KxmSmartPtr<T>;

/// Whether the body's index table still holds the element under its id.
bool InTable(_AX_BODY* pzBody, kfc::KxmObjectHeader* pzElement) {
  void* pFound = nullptr;
  return ax_CheckIndexTable(pzBody, pzElement->GetElementTypeCode(), pzElement->GetElementId(), &pFound, nullptr) == 0 &&
         pFound == pzElement;
}

class DeleteTopology : public ::testing::Test {
 protected:
  void SetUp() override {
    erSetLogMode(1);
    Register(w.pzVolume.GetHeader());
    Register(w.pzShell.GetHeader());
  }
  void TearDown() override { erSetLogMode(0); }

  void Register(kfc::KxmObjectHeader* pzElement) { ASSERT_EQ(ax_AddElementToIndexTable(w.pzBody, pzElement), 0); }

  /// A face on its own TSur used once by pzShell, with one loop.
  Ptr<kfc::KxmBrepFace> AddFaceTo(const Ptr<kfc::KxmBrepShell>& pzShell) {
    const Ptr<kfc::KxmBrepFace> pzFace = w.Make<kfc::KxmBrepFace>();
    const Ptr<kfc::KxmBrepTFace> pzTFace = w.Make<kfc::KxmBrepTFace>();
    pzShell->AddTFace(pzTFace);
    pzFace->AddTFace(pzTFace);
    w.AddTSur()->AddFace(pzFace);
    w.AddLoop(pzFace, kfc::KxmBrepLoop::kOuterLoop);
    return pzFace;
  }

  /// A second volume of the body with one shell, both in the index table.
  std::pair<Ptr<kfc::KxmBrepVolume>, Ptr<kfc::KxmBrepShell>> AddVolumeWithShell() {
    const Ptr<kfc::KxmBrepVolume> pzVolume = w.Make<kfc::KxmBrepVolume>();
    w.pzScope->AddChildElement(pzVolume);
    const Ptr<kfc::KxmBrepShell> pzShell = w.Make<kfc::KxmBrepShell>();
    pzVolume->AddShell(pzShell);
    Register(pzVolume.GetHeader());
    Register(pzShell.GetHeader());
    return {pzVolume, pzShell};
  }

  static void* FirstTFace(const Ptr<kfc::KxmBrepFace>& pzFace) {
    void* pTFace = nullptr;
    EXPECT_EQ(ax_GetFirstElement(pzFace.GetHeader(), 5, &pTFace), 0);
    return pTFace;
  }

  test::ScopedErrorRecord errors;
  BrepWorld w;
};

TEST_F(DeleteTopology, VolumeGoesWithShellsAndFaceUsesButFacesStay) {
  const BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  const Ptr<kfc::KxmBrepFace> pzOther = AddFaceTo(w.pzShell);
  const Ptr<kfc::KxmBrepShell> pzInner = w.Make<kfc::KxmBrepShell>();
  w.pzVolume->AddShell(pzInner);
  Register(pzInner.GetHeader());
  const Ptr<kfc::KxmBrepFace> pzInnerFace = AddFaceTo(pzInner);
  ASSERT_EQ(test::ListCount(w.pzVolume.GetHeader(), 7), 2);
  ASSERT_EQ(test::ListCount(w.pzBody, 13), 2);

  EXPECT_EQ(ax_delvlm(w.pzVolume.GetHeader()), 0);

  EXPECT_EQ(test::ListCount(w.pzBody, 14), 0);
  EXPECT_EQ(test::ListCount(w.pzBody, 13), 0);
  EXPECT_EQ(test::ListCount(w.pzShell.GetHeader(), 6), 0);
  EXPECT_EQ(test::ListCount(pzInner.GetHeader(), 6), 0);
  // Freed: out of the index table and without the lock their removals took.
  for (kfc::KxmObjectHeader* pzGone : {w.pzVolume.GetHeader(), w.pzShell.GetHeader(), pzInner.GetHeader()}) {
    EXPECT_FALSE(InTable(w.pzBody, pzGone));
    EXPECT_FALSE(pzGone->IsLocked());
  }
  for (const Ptr<kfc::KxmBrepFace>& pzFace : {sq.pzFace, pzOther, pzInnerFace}) {
    SCOPED_TRACE(pzFace->GetElementId());
    EXPECT_EQ(test::ListCount(pzFace.GetHeader(), 5), 0);
    EXPECT_EQ(test::ListCount(pzFace.GetHeader(), 4), 1);
    EXPECT_TRUE(test::ListHolds(w.pzBody, 12, pzFace.GetHeader()));
    EXPECT_FALSE(pzFace.GetHeader()->IsLocked());
  }
  EXPECT_TRUE(test::ListHolds(sq.pzTSur.GetHeader(), 2, sq.pzFace.GetHeader()));
  EXPECT_EQ(test::ListCount(sq.pzLoop.GetHeader(), 3), 4);
}

TEST_F(DeleteTopology, FaceUseLeavesFaceAndShell) {
  const BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  const Ptr<kfc::KxmBrepFace> pzOther = AddFaceTo(w.pzShell);
  void* const pTFace = FirstTFace(sq.pzFace);
  ASSERT_NE(pTFace, nullptr);

  EXPECT_EQ(ax_deltfc(static_cast<_AX_TFACE*>(pTFace)), 0);

  EXPECT_EQ(test::ListCount(sq.pzFace.GetHeader(), 5), 0);
  EXPECT_FALSE(sq.pzFace.GetHeader()->IsLocked());
  EXPECT_FALSE(static_cast<kfc::KxmObjectHeader*>(pTFace)->IsLocked());
  EXPECT_FALSE(test::ListHolds(w.pzShell.GetHeader(), 6, pTFace));
  EXPECT_EQ(test::ListCount(w.pzShell.GetHeader(), 6), 1);
  EXPECT_EQ(test::ListCount(sq.pzFace.GetHeader(), 4), 1);
  EXPECT_TRUE(test::ListHolds(w.pzBody, 12, sq.pzFace.GetHeader()));
  EXPECT_TRUE(test::ListHolds(sq.pzTSur.GetHeader(), 2, sq.pzFace.GetHeader()));
  EXPECT_EQ(test::ListCount(pzOther.GetHeader(), 5), 1);
}

TEST_F(DeleteTopology, ShellOfNoVolumeLeavesTheBody) {
  const Ptr<kfc::KxmBrepShell> pzLoose = w.Make<kfc::KxmBrepShell>();
  ASSERT_EQ(ax_PushBack(pzLoose.GetHeader(), w.pzBody, 13), 0);
  Register(pzLoose.GetHeader());
  const Ptr<kfc::KxmBrepFace> pzFace = AddFaceTo(pzLoose);
  ASSERT_TRUE(test::ListHolds(w.pzBody, 13, pzLoose.GetHeader()));

  EXPECT_EQ(ax_delshl(pzLoose.GetHeader()), 0);

  EXPECT_FALSE(test::ListHolds(w.pzBody, 13, pzLoose.GetHeader()));
  EXPECT_FALSE(InTable(w.pzBody, pzLoose.GetHeader()));
  EXPECT_EQ(test::ListCount(pzFace.GetHeader(), 5), 0);
  // The body's own volume and shell are untouched.
  EXPECT_TRUE(test::ListHolds(w.pzBody, 13, w.pzShell.GetHeader()));
  EXPECT_TRUE(test::ListHolds(w.pzVolume.GetHeader(), 7, w.pzShell.GetHeader()));
}

TEST_F(DeleteTopology, ShellLeavesItsVolumeWhichStays) {
  const auto [pzVolume, pzShell] = AddVolumeWithShell();
  AddFaceTo(pzShell);
  EXPECT_EQ(ax_delshl(pzShell.GetHeader()), 0);
  EXPECT_EQ(test::ListCount(pzVolume.GetHeader(), 7), 0);
  EXPECT_TRUE(test::ListHolds(w.pzBody, 14, pzVolume.GetHeader()));
  EXPECT_FALSE(test::ListHolds(w.pzBody, 13, pzShell.GetHeader()));
}

TEST_F(DeleteTopology, CleanUpTakesEmptyShellsThenVolumesLeftEmpty) {
  // The world's volume has one shell without face uses; a second volume keeps
  // a used shell beside an empty one; a third has no shell at all.
  const auto [pzKeptVolume, pzUsedShell] = AddVolumeWithShell();
  const Ptr<kfc::KxmBrepFace> pzFace = AddFaceTo(pzUsedShell);
  const Ptr<kfc::KxmBrepShell> pzEmptyShell = w.Make<kfc::KxmBrepShell>();
  pzKeptVolume->AddShell(pzEmptyShell);
  Register(pzEmptyShell.GetHeader());
  const Ptr<kfc::KxmBrepVolume> pzBareVolume = w.Make<kfc::KxmBrepVolume>();
  w.pzScope->AddChildElement(pzBareVolume);
  Register(pzBareVolume.GetHeader());
  ASSERT_EQ(test::ListCount(w.pzBody, 14), 3);

  EXPECT_EQ(ax_DeleteEmptyVolumeAndShellInBody(w.pzBody), 0);

  EXPECT_EQ(test::ListCount(w.pzBody, 14), 1);
  EXPECT_TRUE(test::ListHolds(w.pzBody, 14, pzKeptVolume.GetHeader()));
  EXPECT_EQ(test::ListCount(w.pzBody, 13), 1);
  EXPECT_TRUE(test::ListHolds(pzKeptVolume.GetHeader(), 7, pzUsedShell.GetHeader()));
  EXPECT_EQ(test::ListCount(pzFace.GetHeader(), 5), 1);
  for (kfc::KxmObjectHeader* pzGone : {w.pzVolume.GetHeader(), w.pzShell.GetHeader(), pzEmptyShell.GetHeader(),
                                       pzBareVolume.GetHeader()})
    EXPECT_FALSE(InTable(w.pzBody, pzGone));
  // Nothing left to clean: a second run changes nothing.
  EXPECT_EQ(ax_DeleteEmptyVolumeAndShellInBody(w.pzBody), 0);
  EXPECT_EQ(test::ListCount(w.pzBody, 14), 1);
}

TEST_F(DeleteTopology, NullElementsAreRefused) {
  struct Case {
    const char* acName;
    int (*pfDelete)();
  };
  const Case cases[] = {
      {"ax_delvlm", [] { return ax_delvlm(nullptr); }},
      {"ax_delshl", [] { return ax_delshl(nullptr); }},
      {"ax_deltfc", [] { return ax_deltfc(nullptr); }},
      {"ax_DeleteEmptyVolumeAndShellInBody", [] { return ax_DeleteEmptyVolumeAndShellInBody(nullptr); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.acName);
    EXPECT_EQ(k.pfDelete(), 1);
    EXPECT_TRUE(test::PopFor(k.acName, "NULL pointer"));
  }
  EXPECT_EQ(test::ListCount(w.pzBody, 14), 1);
  EXPECT_EQ(test::ListCount(w.pzBody, 13), 1);
}

TEST_F(DeleteTopology, ShellOfNoBodyIsRefusedUntouched) {
  const Ptr<kfc::KxmBrepShell> pzStray = w.Make<kfc::KxmBrepShell>();
  const Ptr<kfc::KxmBrepFace> pzFace = AddFaceTo(pzStray);
  EXPECT_NE(ax_delshl(pzStray.GetHeader()), 0);
  EXPECT_TRUE(test::PopFor("ax_delshl", "ax_GetElementBody"));
  EXPECT_EQ(test::ListCount(pzStray.GetHeader(), 6), 1);
  EXPECT_EQ(test::ListCount(pzFace.GetHeader(), 5), 1);
}

}  // namespace ax_delvlm_test
