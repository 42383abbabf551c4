#include "geometry_core/nw_CachedData.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "geometry_core/nf_CachedData.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "support/ErTestSupport.h"
#include "support/RecordTestSupport.h"

namespace nw_CachedData_test {

using test::ErEntryCopy;

struct nw_CachedDataTest : ::testing::Test {
  test::ScopedErrorRecord record;
};

TEST_F(nw_CachedDataTest, AllocationsCheckTheirCounts) {
  struct Case {
    const char* what;
    int (*alloc)();
    int code;
    ErEntryCopy entry;
  };
  const Case cases[] = {
      {"de Boor, one point", [] { NW_DEBOOR* d = nullptr; return nwAlcDBR(2, 1, &d); }, 1,
       {"nwAlcDBR", 1, "illegal inputs ( mord or ncpnt ) "}},
      {"de Boor, order 0", [] { NW_DEBOOR* d = nullptr; return nwAlcDBR(0, 4, &d); }, 1,
       {"nwAlcDBR", 1, "illegal inputs ( mord or ncpnt ) "}},
      {"poly curve, no segment", [] { NW_PLCURV* p = nullptr; return nwAlcCvP(0, 3, &p); }, 1,
       {"nwAlcCvP", 1, "illegal inputs ( nseg or deg )"}},
      {"poly curve, huge", [] { NW_PLCURV* p = nullptr; return nwAlcCvP(INT32_MAX, INT32_MAX, &p); },
       2, {"nwAlcCvP", 2, "can't alloc poly curve data area"}},
      {"curve boxes", [] { NW_MMBOX* b = nullptr; return nwAlcMMB(-1, &b); }, 1,
       {"nwAlcMMB", 1, "illegal inputs ( nseg )"}},
      {"surface de Boor, v counts", [] { NF_DEBOOR* d = nullptr; return nfAlcDBR(2, 3, 2, 2, &d); }, 2,
       {"nfAlcDBR", 2, "illegal inputs ( vord or vcpnt )"}},
      {"surface de Boor, huge",
       [] { NF_DEBOOR* d = nullptr; return nfAlcDBR(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, &d); }, 3,
       {"nfAlcDBR", 3, "can't alloc deboor data area"}},
      {"poly surface, v degree", [] { NF_PLSURF* p = nullptr; return nfAlcSfP(1, 1, 0, -1, &p); }, 2,
       {"nfAlcSfP", 2, "illegal inputs ( vseg or vdeg )"}},
      {"poly surface, huge",
       [] { NF_PLSURF* p = nullptr; return nfAlcSfP(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, &p); }, 3,
       {"nfAlcSfP", 3, "can't alloc poly surf data area"}},
      {"surface boxes, huge", [] { NF_MMBOX* b = nullptr; return nfAlcMMB(INT32_MAX, INT32_MAX, &b); },
       2, {"nfAlcMMB", 2, "can't alloc mmbox data area"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(k.alloc(), k.code);
    EXPECT_EQ(test::DrainEntries(), std::vector<ErEntryCopy>{k.entry});
  }
}

TEST_F(nw_CachedDataTest, LayoutsPointIntoOneZeroBlock) {
  NW_PLCURV* p = nullptr;
  ASSERT_EQ(nwAlcCvP(1, 0, &p), 0);  // one segment of one coefficient
  EXPECT_EQ(p->ratflg, -1);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(p->plseg[0].coef[c], 0.0);
  EXPECT_EQ(nwFreCvP(&p), 0);
  EXPECT_EQ(p, nullptr);

  NF_PLSURF* s = nullptr;
  ASSERT_EQ(nfAlcSfP(2, 3, 1, 2, &s), 0);
  EXPECT_EQ(s->uratflg, -1);
  EXPECT_EQ(s->vratflg, -1);
  // Patches follow each other without overlap: 2 × 3 coefficients of 4.
  EXPECT_EQ(s->patch[5].coef - s->patch[4].coef, 24);
  s->patch[5].coef[23] = 1.0;  // the last double of the block
  NF_PLSURF* copy = nullptr;
  ASSERT_EQ(nfCpySfP(s, &copy), 0);
  EXPECT_EQ(copy->patch[5].coef[23], 1.0);
  EXPECT_EQ(copy->uratflg, -1);
  nfFreSfP(&copy);
  s->patch = nullptr;
  EXPECT_EQ(nfCpySfP(s, &copy), 2);
  EXPECT_EQ(nfCpySfP(nullptr, &copy), 1);
  EXPECT_EQ(copy, nullptr);
  EXPECT_EQ(test::DrainEntries(),
            (std::vector<ErEntryCopy>{{"nfCpySfP", 2, "poly surf without patches"},
                                      {"nfCpySfP", 1, "illegal inputs ( orgplsurfp )"}}));
  nfFreSfP(&s);

  NF_MMBOX* b = nullptr;
  ASSERT_EQ(nfAlcMMB(2, 3, &b), 0);
  b->max[17] = 5.0;
  NF_MMBOX* bc = nullptr;
  ASSERT_EQ(nfCpyMMB(b, &bc), 0);
  EXPECT_EQ(bc->max[17], 5.0);
  nfFreMMB(&b);
  nfFreMMB(&bc);
  EXPECT_EQ(nfCpyMMB(nullptr, &bc), 1);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nfCpyMMB", 1, "illegal inputs ( orgmmboxp )"}));
  EXPECT_EQ(nfFreMMB(nullptr), 0);
}

TEST_F(nw_CachedDataTest, AttachOnlyWhenMissing) {
  const test::CurvePtr c = test::MakeCubic();
  int32_t attached = 7;
  ASSERT_EQ(nwAtcDBR(c.get(), &attached), 0);
  EXPECT_EQ(attached, 1);
  NW_DEBOOR* const first = c->deBoorCox;
  EXPECT_EQ(first->mord, 4);
  EXPECT_EQ(first->ncpnt, 5);
  EXPECT_EQ(nwAtcDBR(c.get(), &attached), 0);
  EXPECT_EQ(attached, 0);
  EXPECT_EQ(c->deBoorCox, first);
  EXPECT_EQ(nwAtcDBR(nullptr, &attached), 1);
  EXPECT_EQ(attached, -1);

  const test::SurfacePtr s = test::MakeSurface(5, 4);
  s->uord = 4;  // orders 4 × 2 over 5 × 4 points: 2 × 3 Bezier patches
  ASSERT_EQ(nfAtcMMB(s.get(), &attached), 0);
  EXPECT_EQ(attached, 1);
  EXPECT_EQ(s->mmbox->useg, 2);
  EXPECT_EQ(s->mmbox->vseg, 3);
  for (int k = 0; k < 18; ++k) EXPECT_EQ(s->mmbox->min[k] + s->mmbox->max[k], 0.0);
  s->uord = 2;
  EXPECT_EQ(nfAtcMMB(s.get(), &attached), 0);
  EXPECT_EQ(attached, 0);
  ASSERT_EQ(nfAtcDBR(s.get(), &attached), 0);
  EXPECT_EQ(attached, 1);
  EXPECT_EQ(s->deBoorCox->vcpnt, 4);
  s->vcpnt = 1;
  NF_DEBOOR* const keep = s->deBoorCox;
  s->deBoorCox = nullptr;
  EXPECT_EQ(nfAtcDBR(s.get(), &attached), 3);
  EXPECT_EQ(attached, -1);
  s->deBoorCox = keep;
  s->vcpnt = 4;
  EXPECT_EQ(test::DrainEntries(),
            (std::vector<ErEntryCopy>{{"nwAtcDBR", 1, "illegal inputs ( curvp )         "},
                                      {"nfAtcDBR", 3, "illegal inputs ( vord or vcpnt )"}}));
}

TEST_F(nw_CachedDataTest, ThreadLocalDeBoorAreas) {
  NhThreadLocalBuffer buffer{};
  NW_DEBOOR* d = nullptr;
  ASSERT_EQ(nwAlcDBRByThreadLocalBuffer(&buffer, 4, 6, &d), 0);
  EXPECT_EQ(static_cast<void*>(d), buffer.pData);
  EXPECT_EQ(d->qt + 4 * 4, reinterpret_cast<double*>(d + 1) + 2 * 24 + 4 * 7);  // block end
  NF_DEBOOR* f = nullptr;
  EXPECT_EQ(nfAlcDBRByThreadLocalBuffer(&buffer, 2, 2, 3, 3, &f), 3) << "buffer held";
  EXPECT_EQ(nwAlcDBRByThreadLocalBuffer(&buffer, 2, 2, nullptr), 2);
  EXPECT_EQ(test::DrainEntries(),
            (std::vector<ErEntryCopy>{
                {"nhAllocThreadLocalBufferMemory", 0, "nhFreeThreadLocalBufferMemory has not been called."},
                {"nfAlcDBRByThreadLocalBuffer", 3, "nhAllocThreadLocalBufferMemory"},
                {"nhAllocThreadLocalBufferMemory", 0, "nhFreeThreadLocalBufferMemory has not been called."},
                {"nwAlcDBRByThreadLocalBuffer", 2, "nhAllocThreadLocalBufferMemory"}}));
  void* mem = d;
  nhFreeThreadLocalBufferMemory(&buffer, &mem);

  // Without an output the block is taken and given back at once.
  EXPECT_EQ(nfAlcDBRByThreadLocalBuffer(&buffer, 2, 2, 3, 3, nullptr), 0);
  EXPECT_EQ(buffer.bInUse, 0);
  EXPECT_EQ(nfAlcDBRByThreadLocalBuffer(&buffer, 2, 3, 3, 2, &f), 2);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nfAlcDBRByThreadLocalBuffer", 2, "invalid input"}));
  ASSERT_EQ(nfAlcDBRByThreadLocalBuffer(&buffer, 2, 3, 3, 4, &f), 0);
  EXPECT_EQ(f->vbdfunc - f->ubxfunc, 6 + 12 + 6);
  mem = f;
  nhFreeThreadLocalBufferMemory(&buffer, &mem);
  std::free(buffer.pData);
}

TEST_F(nw_CachedDataTest, CurveCacheCopies) {
  NW_PLCURV* p = nullptr;
  ASSERT_EQ(nwAlcCvP(3, 2, &p), 0);
  p->ratflg = 1;
  p->plseg[2].tbgn = 0.5;
  p->plseg[2].coef[11] = 8.0;
  NW_PLCURV* pc = nullptr;
  ASSERT_EQ(nwCpyCvp(p, &pc), 0);
  EXPECT_EQ(pc->ratflg, 1);
  EXPECT_EQ(pc->plseg[2].tbgn, 0.5);
  EXPECT_EQ(pc->plseg[2].coef[11], 8.0);
  EXPECT_NE(pc->plseg[2].coef, p->plseg[2].coef);
  NW_MMBOX* b = nullptr;
  ASSERT_EQ(nwAlcMMB(3, &b), 0);
  b->min[8] = -1.0;
  NW_MMBOX* bc = nullptr;
  ASSERT_EQ(nwCpyMMB(b, &bc), 0);
  EXPECT_EQ(bc->min[8], -1.0);
  nwFreCrP(&p);
  nwFreCrP(&pc);
  nwFreMMB(&b);
  nwFreMMB(&bc);
  NW_DEBOOR* none = nullptr;
  EXPECT_EQ(nwFreDBR(&none), 0);
  EXPECT_EQ(nwFreDBR(nullptr), 0);
}

}  // namespace nw_CachedData_test
