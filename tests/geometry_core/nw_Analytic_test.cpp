#include "geometry_core/nw_Analytic.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry_core/bf_Memory.h"
#include "geometry_core/nf_Analytic.h"
#include "geometry_core/nw_Curve.h"
#include "support/ErTestSupport.h"
#include "support/RecordTestSupport.h"

namespace nw_Analytic_test {

using test::ErEntryCopy;

struct nw_AnalyticTest : ::testing::Test {
  test::ScopedErrorRecord record;
};

/// A zero-filled form of the given kind, as the constructors make them.
template <class Form>
Form* NewForm(int32_t type) {
  Form* f = nullptr;
  EXPECT_EQ(bfCalloc(1, sizeof(Form), &f), 0);
  f->type = type;
  f->tracker.owner = f;  // a copy must not take it
  f->tracker.notified = 0;
  return f;
}

TEST_F(nw_AnalyticTest, CurveFormsCopyByTypeWithFreshTracker) {
  struct Case {
    int32_t type;
    void* form;
  };
  NW_ELLIPSE* ellipse = NewForm<NW_ELLIPSE>(NW_TYPE_ELLIPSE);
  ellipse->v_rad = 2.5;
  ellipse->endang = 3.0;
  const Case cases[] = {
      {NW_TYPE_LINE, NewForm<NW_LINE>(NW_TYPE_LINE)},
      {NW_TYPE_CIRCLE, NewForm<NW_CIRCLE>(NW_TYPE_CIRCLE)},
      {NW_TYPE_ELLIPSE, ellipse},
      {NW_TYPE_PARABOLA, NewForm<NW_PARABOLA>(NW_TYPE_PARABOLA)},
      {NW_TYPE_HYPERBOLA, NewForm<NW_HYPERBOLA>(NW_TYPE_HYPERBOLA)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.type);
    void* copy = nullptr;
    EXPECT_EQ(nwCpyGeo(k.type, k.form, &copy), 0);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, k.form);
    EXPECT_EQ(nwGeoType(copy), k.type);
    nwFreGeo(&copy);
    EXPECT_EQ(copy, nullptr);
  }
  void* copy = nullptr;
  ASSERT_EQ(nwCpyGeo(NW_TYPE_ELLIPSE, ellipse, &copy), 0);
  const NW_ELLIPSE* e = static_cast<NW_ELLIPSE*>(copy);
  EXPECT_EQ(e->v_rad, 2.5);
  EXPECT_EQ(e->endang, 3.0);
  EXPECT_EQ(e->tracker.owner, nullptr);
  EXPECT_EQ(e->tracker.notified, 1);
  nwFreGeo(&copy);
  for (const Case& k : cases) {
    void* form = k.form;
    nwFreGeo(&form);
  }
  EXPECT_EQ(nwFreGeo(nullptr), 0);
}

TEST_F(nw_AnalyticTest, CurveFormRefusals) {
  NW_CIRCLE* circle = NewForm<NW_CIRCLE>(NW_TYPE_ELLIPSE);  // says it is an ellipse
  NW_CIRCLE* out = nullptr;
  EXPECT_EQ(nwCpyCir(circle, &out), 2);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(nwCpyCir(nullptr, &out), 1);
  EXPECT_EQ(test::DrainEntries(),
            (std::vector<ErEntryCopy>{{"nwCpyCir", 2, "illegal inputs ( orgcirclep )    "},
                                      {"nwCpyCir", 1, "illegal inputs ( orgcirclep )    "}}));
  struct Case {
    int32_t type;
    int code;
    const char* message;
  };
  const Case cases[] = {{0, 1, "illegal inputs                   "},
                        {2, 3, "illegal inputs                   "},
                        {3, 4, "err in nwCpyCir()                "},
                        {7, 8, "illegal inputs ( type )          "},
                        {-1, 8, "illegal inputs ( type )          "}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.type);
    void* copy = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(nwCpyGeo(k.type, circle, &copy), k.code);
    EXPECT_EQ(copy, nullptr);
    EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwCpyGeo", k.code, k.message}));
    test::DrainEntries();
    // A missing form copies to nothing, whatever the type.
    EXPECT_EQ(nwCpyGeo(k.type, nullptr, &copy), 0);
    EXPECT_EQ(copy, nullptr);
  }
  void* form = circle;
  nwFreGeo(&form);
}

TEST_F(nw_AnalyticTest, SurfaceFormsCopyByType) {
  for (int32_t type = NF_TYPE_PLANE; type <= NF_TYPE_HELIX; ++type) {
    SCOPED_TRACE(type);
    void* form = nullptr;
    switch (type) {
      case NF_TYPE_PLANE: form = NewForm<NF_PLANE>(type); break;
      case NF_TYPE_CYLINDER: form = NewForm<NF_CYLINDER>(type); break;
      case NF_TYPE_CONE: form = NewForm<NF_CONE>(type); break;
      case NF_TYPE_SPHERE: form = NewForm<NF_SPHERE>(type); break;
      case NF_TYPE_TORUS: form = NewForm<NF_TORUS>(type); break;
      case NF_TYPE_REVOLUTION: form = NewForm<NF_REVSRF>(type); break;
      case NF_TYPE_TABCYL: form = NewForm<NF_TABCYL>(type); break;
      case NF_TYPE_INFPLANE: form = NewForm<NF_INFPLANE>(type); break;
      case NF_TYPE_HELIX: form = NewForm<NF_HELIX>(type); break;
    }
    NW_CURVE* profile = nullptr;
    if (type == NF_TYPE_REVOLUTION) profile = static_cast<NF_REVSRF*>(form)->curve = test::MakeCubic().release();
    if (type == NF_TYPE_TABCYL) profile = static_cast<NF_TABCYL*>(form)->curve = test::MakeCubic().release();
    if (type == NF_TYPE_HELIX) profile = static_cast<NF_HELIX*>(form)->curve = test::MakeCubic().release();
    void* copy = nullptr;
    EXPECT_EQ(nfCpyGeo(type, form, &copy), 0);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(nfGeoType(copy), type);
    if (profile != nullptr) {
      const NW_CURVE* copied = type == NF_TYPE_REVOLUTION ? static_cast<NF_REVSRF*>(copy)->curve
                               : type == NF_TYPE_TABCYL   ? static_cast<NF_TABCYL*>(copy)->curve
                                                          : static_cast<NF_HELIX*>(copy)->curve;
      ASSERT_NE(copied, nullptr);
      EXPECT_NE(copied, profile) << "the copy owns its own profile";
      EXPECT_EQ(copied->ncpnt, profile->ncpnt);
    }
    nfFreGeo(&copy);
    nfFreGeo(&form);
  }
}

TEST_F(nw_AnalyticTest, HelixWithoutProfileReportsAsRevolution) {
  void* helix = NewForm<NF_HELIX>(NF_TYPE_HELIX);
  void* copy = nullptr;
  EXPECT_EQ(nfCpyGeo(NF_TYPE_HELIX, helix, &copy), 7);
  EXPECT_EQ(copy, nullptr);
  EXPECT_EQ(test::DrainEntries(),
            (std::vector<ErEntryCopy>{{"nfCpyHelix", 4, "heilx without NURBS curve"},
                                      {"nfCpyGeo", 7, "err in nfCpyRev()"}}));
  EXPECT_EQ(nfCpyGeo(NF_TYPE_GENERAL, helix, &copy), 1);
  EXPECT_EQ(nfCpyGeo(11, helix, &copy), 10);
  EXPECT_EQ(test::DrainEntries(), (std::vector<ErEntryCopy>{{"nfCpyGeo", 1, "illegal inputs"},
                                                            {"nfCpyGeo", 10, "illegal inputs ( type )"}}));
  // A profile that cannot be copied: the new form goes, nothing is handed out.
  NF_REVSRF* rev = NewForm<NF_REVSRF>(NF_TYPE_REVOLUTION);
  rev->curve = test::MakeCubic().release();
  rev->curve->mord = 9;
  NF_REVSRF* revCopy = nullptr;
  EXPECT_EQ(nfCpyRev(rev, &revCopy), 5);
  EXPECT_EQ(revCopy, nullptr);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nfCpyRev", 5, "err in nwCpyNbs()"}));
  test::DrainEntries();
  void* form = rev;
  nfFreGeo(&form);
  nfFreGeo(&helix);
}

TEST_F(nw_AnalyticTest, FreeingAFormWithProfileReportsOnItsTracker) {
  NF_TABCYL* tab = NewForm<NF_TABCYL>(NF_TYPE_TABCYL);
  tab->curve = test::MakeCubic().release();
  test::ScopedModifyRecorder recorder;
  NH_MODIFY_TRACKER* const tracker = &tab->tracker;
  test::Arm(tracker);
  void* form = tab;
  EXPECT_EQ(nfFreGeo(&form), 0);
  EXPECT_EQ(form, nullptr);
  ASSERT_EQ(recorder.Count(), 1u);
  EXPECT_EQ(test::ScopedModifyRecorder::Calls()[0], tracker);
  EXPECT_EQ(nfFreGeo(nullptr), 0);
}

TEST_F(nw_AnalyticTest, SurfaceFormOfARecord) {
  const test::SurfacePtr s = test::MakeSurface();
  void* copy = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(nfCpyNbfGeo(s.get(), &copy), 0);
  EXPECT_EQ(copy, nullptr);
  EXPECT_EQ(nfCpyNbfGeo(nullptr, &copy), 0);
  s->sfgeom = NewForm<NF_SPHERE>(NF_TYPE_SPHERE);
  s->type = NF_TYPE_SPHERE;
  EXPECT_EQ(nfCpyNbfGeo(s.get(), &copy), 0);
  EXPECT_EQ(nfGeoType(copy), NF_TYPE_SPHERE);
  nfFreGeo(&copy);
}

}  // namespace nw_Analytic_test
