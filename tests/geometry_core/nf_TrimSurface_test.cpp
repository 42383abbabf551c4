#include "geometry_core/nf_TrimSurface.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/ErTestSupport.h"
#include "support/RecordTestSupport.h"

namespace nf_TrimSurface_test {

using test::ErEntryCopy;

struct nf_TrimSurfaceTest : ::testing::Test {
  test::ScopedErrorRecord record;
};

TEST_F(nf_TrimSurfaceTest, NoLoopsFreesRecordAndOwnedSurface) {
  _nf_trimsf* t = nullptr;
  ASSERT_EQ(nfAllocTrimSf(0, &t), 0);
  EXPECT_EQ(t->nloop, 0);
  EXPECT_EQ(t->loops, nullptr);
  EXPECT_EQ(t->surface, nullptr);
  EXPECT_EQ(t->borrowed, 0);
  t->surface = test::MakeSurface().release();  // the sanitizer build sees a leak if it stays
  EXPECT_EQ(nfFreeTrimSf(&t), 0);
  EXPECT_EQ(t, nullptr);
  EXPECT_EQ(nfFreeTrimSf(&t), 0);
}

TEST_F(nf_TrimSurfaceTest, LoopIndexAndCountsAreChecked) {
  _nf_trimsf* t = nullptr;
  ASSERT_EQ(nfAllocTrimSf(2, &t), 0);
  EXPECT_EQ(nfAllocTrimSfLoop(t, 2, 3), 2);
  EXPECT_EQ(nfAllocTrimSfLoop(t, -1, 3), 2);
  EXPECT_EQ(nfAllocTrimSfLoop(nullptr, 0, 3), 1);
  EXPECT_EQ(nfAllocTrimSfLoop(t, 0, -4), 3);
  ASSERT_EQ(nfAllocTrimSfLoop(t, 1, 3), 0);
  EXPECT_EQ(t->loops[1].ned, 3);
  EXPECT_EQ(t->loops[1].edges[2].crv, nullptr);
  EXPECT_EQ(nfAllocTrimSfLoop(t, 1, 5), 3) << "a filled loop keeps its entries";
  EXPECT_EQ(t->loops[1].ned, 3);
  EXPECT_EQ(t->loops[0].ned, 0);
  EXPECT_EQ(t->loops[0].edges, nullptr);
  EXPECT_EQ(nfAllocTrimSf(1, nullptr), 1);
  EXPECT_EQ(nfFreeTrimSf(nullptr), 1);
  EXPECT_EQ(test::DrainEntries(),
            (std::vector<ErEntryCopy>{{"nfAllocTrimSfLoop", 2, "wrong loop index"},
                                      {"nfAllocTrimSfLoop", 2, "wrong loop index"},
                                      {"nfAllocTrimSfLoop", 1, "pzTrimSf == NULL"},
                                      {"nfAllocTrimSfLoop", 3, "wrong number of edges or loop already allocated"},
                                      {"nfAllocTrimSfLoop", 3, "wrong number of edges or loop already allocated"},
                                      {"nfAllocTrimSf", 1, "ppzTrimSf == NULL"},
                                      {"nfFreeTrimSf", 1, "ppzTrimSf == NULL"}}));
  EXPECT_EQ(nfFreeTrimSf(&t), 0);
}

TEST_F(nf_TrimSurfaceTest, OwnedAndBorrowedGeometry) {
  const test::SurfacePtr surface = test::MakeSurface();
  const test::CurvePtr uv = test::MakeCubic(4);
  const test::CurvePtr crv = test::MakeCubic(5);
  for (int borrowed = 0; borrowed <= 1; ++borrowed) {
    SCOPED_TRACE(borrowed);
    _nf_trimsf* t = nullptr;
    ASSERT_EQ(nfAllocTrimSf(1, &t), 0);
    ASSERT_EQ(nfAllocTrimSfLoop(t, 0, 2), 0);
    t->borrowed = borrowed;
    if (borrowed != 0) {
      t->surface = surface.get();
      t->loops[0].edges[1].uvcrv = uv.get();
      t->loops[0].edges[1].crv = crv.get();
    } else {
      // Owned copies: freed with the record (the sanitizer build checks it).
      ASSERT_EQ(nfCpyNbf(surface.get(), &t->surface), 0);
      ASSERT_EQ(nwCpyNbs(uv.get(), &t->loops[0].edges[0].uvcrv), 0);
      ASSERT_EQ(nwCpyNbs(crv.get(), &t->loops[0].edges[1].crv), 0);
    }
    EXPECT_EQ(nfFreeTrimSf(&t), 0);
    EXPECT_EQ(t, nullptr);
  }
  // The borrowed geometry is intact and still the caller's.
  int32_t ncpnt = 0;
  EXPECT_EQ(nwGetInt(crv.get(), nullptr, &ncpnt, nullptr), 0);
  EXPECT_EQ(ncpnt, 5);
  EXPECT_EQ(nfGetInt(surface.get(), nullptr, nullptr, &ncpnt, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(ncpnt, 3);
}

}  // namespace nf_TrimSurface_test
