// The record ring shared by the model content and body child lists, shown on
// the model's body list: edits keep the ring closed, the first member and the
// count right, and refuse what would break a ring.
#include <gtest/gtest.h>

#include <vector>

#include "kfc_utility/KxuException.h"
#include "support/AssemblyWorld.h"
#include "zuk_access/ax_GetBodyData.h"

namespace KliZukListOldImpl_test {

constexpr int kModelBodyList = 31;

struct ModelBodyRing : ::testing::Test {
  test::AssemblyWorld world;
  const zuk::KliListInterface& zList = *test::AssemblyWorld::List(kModelBodyList);

  std::vector<_AX_BODY*> Bodies(int n) {
    std::vector<_AX_BODY*> vec;
    for (int i = 0; i < n; ++i) vec.push_back(world.NewBody(false));
    return vec;
  }

  /// The members from the first, forward; the ring must close after the count
  /// and walk back the same way.
  std::vector<void*> Ring() const {
    std::vector<void*> vec;
    void* const pFirst = zList.GetFirstElement(world.pzModel);
    const int n = zList.GetElementNumber(world.pzModel);
    void* p = pFirst;
    for (int i = 0; i < n; ++i, p = zList.GetNextElement(p)) {
      EXPECT_EQ(zList.GetParentElement(p), world.pzModel);
      EXPECT_EQ(zList.GetNextElement(zList.GetPrevElement(p)), p);
      vec.push_back(p);
    }
    EXPECT_EQ(p, pFirst) << "the ring closes after the count";
    return vec;
  }
};

TEST_F(ModelBodyRing, PushesKeepTheRingClosed) {
  const std::vector<_AX_BODY*> b = Bodies(3);
  zList.PushBack(b[0], world.pzModel);
  EXPECT_EQ(zList.GetNextElement(b[0]), b[0]);
  EXPECT_EQ(zList.GetPrevElement(b[0]), b[0]);
  EXPECT_EQ(Ring(), (std::vector<void*>{b[0]}));
  zList.PushBack(b[1], world.pzModel);
  EXPECT_EQ(zList.GetPrevElement(b[0]), b[1]) << "the new last is the first's prev";
  zList.PushFront(b[2], world.pzModel);
  EXPECT_EQ(Ring(), (std::vector<void*>{b[2], b[0], b[1]}));
  EXPECT_EQ(zList.GetNextElement(b[1]), b[2]);
}

TEST_F(ModelBodyRing, InsertsBeforeAndAfter) {
  const std::vector<_AX_BODY*> b = Bodies(4);
  zList.PushBack(b[0], world.pzModel);
  zList.PushBack(b[1], world.pzModel);
  zList.InsertAfter(b[2], b[0]);
  // Before the first is the end of the ring; the first stays first.
  zList.InsertBefore(b[3], b[0]);
  EXPECT_EQ(Ring(), (std::vector<void*>{b[0], b[2], b[1], b[3]}));
}

TEST_F(ModelBodyRing, RemovalsAndTheirResults) {
  const std::vector<_AX_BODY*> b = Bodies(3);
  for (_AX_BODY* p : b) zList.PushBack(p, world.pzModel);
  EXPECT_FALSE(zList.RemoveFromList(b[0]));
  EXPECT_EQ(Ring(), (std::vector<void*>{b[1], b[2]}));
  EXPECT_EQ(b[0]->zModelLink.pParent, nullptr);
  EXPECT_EQ(b[0]->zModelLink.pNext, nullptr);
  EXPECT_FALSE(zList.RemoveFromList(b[0])) << "a member of no list";
  EXPECT_EQ(Ring(), (std::vector<void*>{b[1], b[2]}));
  EXPECT_FALSE(zList.RemoveFromList(b[2]));
  EXPECT_TRUE(zList.RemoveFromList(b[1]));
  EXPECT_EQ(zList.GetFirstElement(world.pzModel), nullptr);
  EXPECT_EQ(zList.GetElementNumber(world.pzModel), 0);
  EXPECT_EQ(b[1]->zModelLink.pPrev, nullptr);
}

TEST_F(ModelBodyRing, SetFirstRotatesWithoutReordering) {
  const std::vector<_AX_BODY*> b = Bodies(4);
  for (_AX_BODY* p : b) zList.PushBack(p, world.pzModel);
  zList.SetFirstElement(b[2]);
  EXPECT_EQ(Ring(), (std::vector<void*>{b[2], b[3], b[0], b[1]}));
  // The body neighbours still end at the ring's start.
  EXPECT_EQ(ax_GetBodyNext(b[1]), nullptr);
  EXPECT_EQ(ax_GetBodyPrev(b[2]), nullptr);
  EXPECT_EQ(ax_GetBodyNext(b[0]), b[1]);
}

TEST_F(ModelBodyRing, RefusesWhatWouldBreakARing) {
  const std::vector<_AX_BODY*> b = Bodies(3);
  zList.PushBack(b[0], world.pzModel);
  zList.PushBack(b[1], world.pzModel);
  // Linking a member a second time would cut it out of its first place.
  EXPECT_THROW(zList.PushBack(b[0], world.pzModel), kfc::KxuException);
  EXPECT_THROW(zList.InsertAfter(b[1], b[0]), kfc::KxuException);
  // A reference in no list has no ring; a wrong record kind has no link.
  EXPECT_THROW(zList.InsertBefore(b[2], b[2]), kfc::KxuException);
  EXPECT_THROW(zList.PushBack(world.NewAssembly(false), world.pzModel), kfc::KxuException);
  EXPECT_THROW(zList.GetFirstElement(b[2]), kfc::KxuException);
  EXPECT_EQ(Ring(), (std::vector<void*>{b[0], b[1]}));
}

TEST_F(ModelBodyRing, SwapExchangesMembers) {
  const std::vector<_AX_BODY*> b = Bodies(3);
  for (_AX_BODY* p : b) zList.PushBack(p, world.pzModel);
  zList.Swap(b[0], b[2]);
  EXPECT_EQ(Ring(), (std::vector<void*>{b[2], b[1], b[0]}));
  zList.Swap(b[1], b[0]);
  EXPECT_EQ(Ring(), (std::vector<void*>{b[2], b[0], b[1]}));
}

}  // namespace KliZukListOldImpl_test
