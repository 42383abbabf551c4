#include "geometry_core/nf_Tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

#include "geometry_core/nf_TolerancePair.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "support/ErTestSupport.h"
#include "support/RecordTestSupport.h"

namespace nf_Tolerance_test {

struct Tolerances {
  double coincident, underflow, fit, param, knot, pole, seam;
};

Tolerances Fields() {
  const NhThreadPrivate* b = nhGetThreadPrivateBlock();
  return {b->dCoincidentTol, b->dUnderflowTol, b->dFitTol, b->dParamTol,
          b->dKnotTol,       b->dPoleTol,      b->dSeamTol};
}

// Every test starts from the thread's tolerances cleared and an empty error
// stack, and gives the thread its previous values back.
struct nf_ToleranceTest : ::testing::Test {
  test::ScopedErrorRecord record;
  NhThreadPrivate saved = *nhGetThreadPrivateBlock();
  nf_ToleranceTest() {
    NhThreadPrivate* b = nhGetThreadPrivateBlock();
    b->dCoincidentTol = b->dUnderflowTol = b->dFitTol = b->dParamTol = 0.0;
    b->dKnotTol = b->dPoleTol = b->dSeamTol = 0.0;
  }
  ~nf_ToleranceTest() override {
    NhThreadPrivate* b = nhGetThreadPrivateBlock();
    b->dCoincidentTol = saved.dCoincidentTol;
    b->dUnderflowTol = saved.dUnderflowTol;
    b->dFitTol = saved.dFitTol;
    b->dParamTol = saved.dParamTol;
    b->dKnotTol = saved.dKnotTol;
    b->dPoleTol = saved.dPoleTol;
    b->dSeamTol = saved.dSeamTol;
  }
};

TEST_F(nf_ToleranceTest, SetTolDerivesTheOtherFour) {
  struct Case {
    const char* what;
    double coincident, underflow, fit;
    double param;  // the capped normalised-parameter tolerance
  };
  const Case cases[] = {
      {"kernel start-up values", 1e-4, 1e-12, 0.005, 1e-7},
      {"cap applies", 1e-4, 1e-11, 0.005, 1e-7},
      {"below the cap, fit equal to coincident", 1e-6, 1e-13, 1e-6, 1e-8},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const double tol[2] = {k.coincident, k.underflow};
    ASSERT_EQ(nfSetTol(tol, k.fit), 0);
    const Tolerances t = Fields();
    EXPECT_EQ(t.coincident, k.coincident);
    EXPECT_EQ(t.underflow, k.underflow);
    EXPECT_EQ(t.fit, k.fit);
    EXPECT_DOUBLE_EQ(t.param, k.param);
    EXPECT_EQ(t.knot, k.underflow);
    EXPECT_EQ(t.pole, k.fit);
    EXPECT_EQ(t.seam, k.fit);
    // The getters of the algorithms: parameters at the underflow scale, knots
    // at the capped scale.
    EXPECT_EQ(nhGetCoincidentTol(), k.coincident);
    EXPECT_EQ(nhGetUnderflowTol(), k.underflow);
    EXPECT_EQ(nhGetFitTol(), k.fit);
    EXPECT_EQ(nhGetParamTol(), k.underflow);
    EXPECT_DOUBLE_EQ(nhGetKnotTol(), k.param);
    EXPECT_EQ(nhGetPoleTol(), k.fit);
    EXPECT_EQ(nhGetSeamTol(), k.fit);
  }
}

TEST_F(nf_ToleranceTest, RefusedSettingChangesNothing) {
  const double good[2] = {1e-4, 1e-12};
  ASSERT_EQ(nfSetTol(good, 0.005), 0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    double coincident, underflow, fit;
    int code;
    const char* message;
  };
  const Case cases[] = {
      {"coincident too small", 5e-8, 1e-20, 0.01, 1, "too small point coincident"},
      {"underflow above coincident squared", 1e-4, 1e-7, 0.01, 2,
       "underflow tol >(coincident tol )^2"},
      {"fit below coincident", 1e-4, 1e-12, 5e-5, 3, "too small fitting tolerance"},
      {"NaN coincident", nan, 1e-12, 0.01, 1, "too small point coincident"},
      {"NaN fit", 1e-4, 1e-12, nan, 3, "too small fitting tolerance"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const double tol[2] = {k.coincident, k.underflow};
    EXPECT_EQ(nfSetTol(tol, k.fit), k.code);
    EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nfSetTol", k.code, k.message}));
    EXPECT_EQ(nhGetCoincidentTol(), 1e-4);
    EXPECT_EQ(nhGetUnderflowTol(), 1e-12);
    EXPECT_EQ(nhGetFitTol(), 0.005);
    EXPECT_EQ(nhGetPoleTol(), 0.005);
  }
  EXPECT_EQ(nfSetTol(nullptr, 0.005), 1);
}

TEST_F(nf_ToleranceTest, PoleAndSeamNeverBelowFit) {
  const double tol[2] = {1e-4, 1e-12};
  ASSERT_EQ(nfSetTol(tol, 0.005), 0);
  struct Case {
    const char* what;
    int (*set)(double);
    int (*get)(double*);
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {"pole", nfSetPoleTol, nfGetPoleTol, "nfSetPoleTol",
       "Pole tol. must be larger than nhGetFitTol()."},
      {"seam", nfSetSeamTol, nfGetSeamTol, "nfSetSeamTol",
       "Seam tol. must be larger than nhGetFitTol()."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(k.set(0.005), 0);
    EXPECT_EQ(k.set(0.02), 0);
    EXPECT_EQ(k.set(0.005 * (1.0 - 1e-6)), 1);
    EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{k.name, 1, k.message}));
    double value = 0.0;
    EXPECT_EQ(k.get(&value), 0);
    EXPECT_EQ(value, 0.02);
  }
  // nfSetTol puts both back to the fitting tolerance.
  ASSERT_EQ(nfSetTol(tol, 0.006), 0);
  EXPECT_EQ(nhGetPoleTol(), 0.006);
  EXPECT_EQ(nhGetSeamTol(), 0.006);
}

// The guard gives back all seven values, also pole and seam tolerances above
// the fitting one and a saved state nfSetTol itself would refuse.
TEST_F(nf_ToleranceTest, RestoreGuardKeepsAllSeven) {
  const double tol[2] = {1e-4, 1e-12};
  for (const bool bBelowFloors : {false, true}) {
    SCOPED_TRACE(bBelowFloors ? "below the floors" : "set state");
    if (!bBelowFloors) {
      ASSERT_EQ(nfSetTol(tol, 0.005), 0);
      ASSERT_EQ(nfSetPoleTol(0.02), 0);
      ASSERT_EQ(nfSetSeamTol(0.03), 0);
    } else {
      nhGetThreadPrivateBlock()->dCoincidentTol = 1e-9;  // below nfSetTol's least
    }
    const Tolerances before = Fields();
    {
      const NfTolRestore zRestore;
      const double work[2] = {1e-3, 1e-10};
      ASSERT_EQ(nfSetTol(work, 0.1), 0);
    }
    const Tolerances after = Fields();
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
  }
}

TEST_F(nf_ToleranceTest, GetWithNullAddressIsRefused) {
  EXPECT_EQ(nfGetSeamTol(nullptr), 1);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nfGetSeamTol", 1, "NULL pointer"}));
  EXPECT_EQ(nfGetPoleTol(nullptr), 1);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nfGetPoleTol", 1, "NULL pointer"}));
}

TEST_F(nf_ToleranceTest, TolerancesArePerThread) {
  const double tol[2] = {1e-4, 1e-12};
  ASSERT_EQ(nfSetTol(tol, 0.005), 0);
  double seen[7] = {-1, -1, -1, -1, -1, -1, -1};
  std::thread([&seen] {
    seen[0] = nhGetCoincidentTol();
    seen[1] = nhGetUnderflowTol();
    seen[2] = nhGetFitTol();
    seen[3] = nhGetParamTol();
    seen[4] = nhGetKnotTol();
    seen[5] = nhGetPoleTol();
    seen[6] = nhGetSeamTol();
  }).join();
  for (double v : seen) EXPECT_EQ(v, 0.0);
  EXPECT_EQ(nhGetCoincidentTol(), 1e-4);
}

}  // namespace nf_Tolerance_test
