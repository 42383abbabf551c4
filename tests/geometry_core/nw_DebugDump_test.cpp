#include "geometry_core/nw_DebugDump.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "geometry_core/ac_CreateAnalytic.h"
#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/nf_AnalyticForm.h"
#include "geometry_core/nw_AnalyticForm.h"
#include "support/CommaCLocale.h"
#include "support/ErTestSupport.h"
#include "support/RecordTestSupport.h"

namespace nw_DebugDump_test {

/// What write puts into a scratch file, split into lines.
std::vector<std::string> Capture(const std::function<void(FILE*)>& write) {
  FILE* fp = std::tmpfile();
  EXPECT_NE(fp, nullptr);
  write(fp);
  std::rewind(fp);
  std::string text;
  for (int c = std::fgetc(fp); c != EOF; c = std::fgetc(fp)) text.push_back(static_cast<char>(c));
  std::fclose(fp);
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

/// The line (1, 2, 3)-(4, 5, 6) as an order-2 spatial curve, nothing attached.
test::CurvePtr Segment() {
  const double cpnt[] = {1, 2, 3, 1, 4, 5, 6, 1};
  const double knot[] = {0, 0, 1, 1};
  NW_CURVE* c = nullptr;
  EXPECT_EQ(nwStNURB2(2, 2, cpnt, knot, 3, 0, &c), 0);
  return test::CurvePtr(c);
}

const std::vector<std::string> kSegmentLines = {
    " # NW_CURVE -------------------------------------- ",
    " # type = -1",
    " # clsflg = -1 plnflg = -1",
    " # dim = 3 ratflg = 0",
    " # mord = 2 ncpnt = 2",
    " # KnotVector ----------",
    " # No.  0 0.000000000000000e+00",
    " # No.  1 0.000000000000000e+00",
    " # No.  2 1.000000000000000e+00",
    " # No.  3 1.000000000000000e+00",
    " # ControlPoints&Weight ----------",
    " # No.  0 (1.000000000000000e+00 2.000000000000000e+00 3.000000000000000e+00) "
    "(1.000000000000000e+00)",
    " # No.  1 (4.000000000000000e+00 5.000000000000000e+00 6.000000000000000e+00) "
    "(1.000000000000000e+00)",
};

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(nwDbNbFp, BareCurveGivesHeaderKnotsPointsAndFourEmptySections) {
  const test::CurvePtr c = Segment();
  const std::vector<std::string> want = Concat(
      kSegmentLines, {" # deBoorCox : 0 ", " # plcurv : 0 ", " # mmbox :  0 ", " # cvgeom : 0 "});
  EXPECT_EQ(Capture([&](FILE* fp) { EXPECT_EQ(nwDbNbFp(fp, c.get()), 0); }), want);
}

TEST(nwDbNbFp, NumbersIgnoreACommaLocale) {
  ZUK_COMMA_C_LOCALE_OR_SKIP(comma);
  const test::CurvePtr c = Segment();
  const std::vector<std::string> lines = Capture([&](FILE* fp) { nwDbNbFp(fp, c.get()); });
  ASSERT_GT(lines.size(), 7u);
  EXPECT_EQ(lines[7], " # No.  1 0.000000000000000e+00");
}

TEST(nwDbNbFp, AttachedPartsFollowTheirAnnouncement) {
  const test::CurvePtr c = Segment();
  int32_t attached = 0;
  ASSERT_EQ(nwAtcDBR(c.get(), &attached), 0);
  c->deBoorCox->bxfunc[1 + 0 * 2] = 0.5;  // element (i 1, j 0)
  ASSERT_EQ(nwAlcMMB(1, &c->mmbox), 0);
  c->mmbox->max[2] = 6.0;
  const double o[3] = {1, 2, 3}, d[3] = {3, 3, 3};
  NW_LINE* line = nullptr;
  ASSERT_EQ(nwSetLin(o, d, 0.0, 1.0, &line), 0);
  ASSERT_EQ(ax_SetNbcType(c.get(), NW_TYPE_LINE), 0);
  ASSERT_EQ(ac_SetNbcLine(c.get(), line), 0);

  const std::string z = "0.000000000000000e+00";
  const std::string row0 = " # ( " + z + " " + z + "  )";
  std::vector<std::string> head = kSegmentLines;
  head[1] = " # type = 1";
  const std::vector<std::string> want = Concat(
      head, {" # deBoorCox : 1 ",
             " # deBoorCox ----------",
             " # mord = 2 ncpnt = 2",
             " # bxfunc ----------",
             row0,
             " # ( 5.000000000000000e-01 " + z + "  )",
             " # bdfunc ----------",
             row0,
             row0,
             " # pt ----------",
             " # ( " + z + " " + z + " " + z + " ) ",
             " # ( " + z + " " + z + " " + z + " ) ",
             " # qt ----------",
             " # ( " + z + " " + z + " " + z + " ) ",
             " # ( " + z + " " + z + " " + z + " ) ",
             " # plcurv : 0 ",
             " # mmbox :  1 ",
             " # MMBOX ----------",
             " # nseg = 1",
             " # No.0 segment ",
             " # min = (" + z + " " + z + " " + z + ")",
             " # max = (" + z + " " + z + " 6.000000000000000e+00)",
             " # cvgeom : 1 ",
             " # curvegeometry ---------- # Line ----------",
             " # type = 1 ",
             " # origin = (1.000000000000000e+00 2.000000000000000e+00 3.000000000000000e+00) ",
             " # dirvec = (3.000000000000000e+00 3.000000000000000e+00 3.000000000000000e+00) ",
             " # tbgn = " + z + " tend = 1.000000000000000e+00"});
  test::ScopedErrorRecord record;
  EXPECT_EQ(Capture([&](FILE* fp) { EXPECT_EQ(nwDbNbFp(fp, c.get()), 0); }), want);
  int32_t n = -1;
  erGetNumEntry(&n);
  EXPECT_EQ(n, 0);
}

TEST(nwDbgCGm, MissingOrMismatchedFormsAndUnknownTypes) {
  test::ScopedErrorRecord record;
  const test::CurvePtr c = Segment();
  EXPECT_EQ(Capture([&](FILE* fp) { EXPECT_EQ(nwDbgCGm(c.get(), fp, NW_TYPE_CIRCLE), 3); }),
            (std::vector<std::string>{" # curvegeometry ----------"}));
  EXPECT_EQ(test::DrainEntries(),
            (std::vector<test::ErEntryCopy>{{"nwDbgCir", 1, "illegal inputs ( circlep )       "},
                                            {"nwDbgCGm", 3, "err in nwDbgCir()           "}}));

  // A line form is never read as a circle.
  const double o[3] = {0, 0, 0};
  NW_LINE* line = nullptr;
  ASSERT_EQ(nwSetLin(o, o, 0.0, 1.0, &line), 0);
  ASSERT_EQ(ac_UpdateNbcAnalytic(c.get(), line), 0);
  Capture([&](FILE* fp) { EXPECT_EQ(nwDbgCGm(c.get(), fp, NW_TYPE_CIRCLE), 3); });
  test::DrainEntries();

  Capture([&](FILE* fp) { EXPECT_EQ(nwDbgCGm(c.get(), fp, 7), 0); });
  EXPECT_EQ(test::PopEntry(),
            (test::ErEntryCopy{"nwDbgCGm", 0, "unknown error                    "}));
  EXPECT_EQ(nwDbgCGm(c.get(), nullptr, 1), 1);
  EXPECT_EQ(test::PopEntry(),
            (test::ErEntryCopy{"nwDbgCGm", 1, "illegal inputs ( fp )            "}));
}

TEST(nwDbgNbs, AppendsToTheFileAndLeavesStandardOutputOpen) {
  const test::CurvePtr c = Segment();
  const std::string path = test::TempPath("nwDbgNbs");
  std::remove(path.c_str());
  ASSERT_EQ(nwDbgNbs(path.c_str(), c.get()), 0);
  ASSERT_EQ(nwDbgNbs(path.c_str(), c.get()), 0);
  const std::vector<std::string> once = Capture([&](FILE* fp) { nwDbNbFp(fp, c.get()); });
  EXPECT_EQ(test::ReadLines(path), Concat(once, once));
  std::remove(path.c_str());

  testing::internal::CaptureStdout();
  EXPECT_EQ(nwDbgNbs("", c.get()), 0);
  std::printf("after\n");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.rfind(kSegmentLines[0], 0), 0u);
  EXPECT_NE(out.find("after\n"), std::string::npos);

  test::ScopedErrorRecord record;
  EXPECT_EQ(nwDbgNbs("/nonexistent-dir/x/y.txt", c.get()), 1);
  EXPECT_EQ(test::PopEntry(),
            (test::ErEntryCopy{"nwDbgNbs", 1, "can not open specified file      "}));
  EXPECT_EQ(nwDbgNbs(path.c_str(), nullptr), 2);
  EXPECT_EQ(test::DrainEntries(),
            (std::vector<test::ErEntryCopy>{{"nwDbNbFp", 2, "illegal inputs ( crvp )          "},
                                            {"nwDbgNbs", 2, "err in nwDbNbFp()                "}}));
  std::remove(path.c_str());
}

TEST(nfDbNbFp, SurfaceDumpLaysOutFlagsKnotsPointsAndForms) {
  const test::SurfacePtr s = test::MakeSurface(2, 2);
  const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
  NF_INFPLANE* plane = nullptr;
  ASSERT_EQ(ac_CreateInfinitePlane(o, u, v, n, &plane), 0);
  s->type = NF_TYPE_INFPLANE;
  ASSERT_EQ(ac_UpdateNbfAnalytic(s.get(), plane), 0);
  const std::vector<std::string> lines =
      Capture([&](FILE* fp) { EXPECT_EQ(nfDbNbFp(fp, s.get()), 0); });
  const std::string z = "0.000000000000000e+00";
  const std::string one = "1.000000000000000e+00";
  const std::vector<std::string> head(lines.begin(), lines.begin() + 13);
  EXPECT_EQ(head, (std::vector<std::string>{
                      " # NF_SURFACE -------------------------------------- ",
                      " # type = 8",
                      " # uclsflg = -1 vclsflg = -1",
                      " # upolflg = -1 vpolflg = -1",
                      " # uratflg = -1 vratflg = -1",
                      " # uord = 2 vord = 2",
                      " # ucpnt = 2 vcpnt = 2",
                      " # UKnot Vector ----------",
                      " # No.  0 " + z + " ",
                      " # No.  1 " + z + " ",
                      " # No.  2 " + one + " ",
                      " # No.  3 " + one + " ",
                      " # VKnot Vector ----------",
                  }));
  // v outer, u inner: the second point is (u 1, v 0).
  EXPECT_EQ(lines[17], " # Control Points & Weight ----------");
  EXPECT_EQ(lines[19], " # (u:1 v:0) (" + one + " " + z + " " + one + ") (" + one + ")");
  const std::vector<std::string> tail(lines.end() - 14, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{
                      " # deBoorCox : 0 ",
                      " # plsurf : 0 ",
                      " # mmbox :  0 ",
                      " # sfgeom : 1 ",
                      " # surfacegeometry ---------- # InfinitePlane ---------- ",
                      " # type = 8",
                      " # origin = (" + z + " " + z + " " + z + ")",
                      " # u_vec = (" + one + " " + z + " " + z + ")",
                      " # v_vec = (" + z + " " + one + " " + z + ")",
                      " # n_vec = (" + z + " " + z + " " + one + ")",
                      " # u0bndcv : 0 ",
                      " # u1bndcv : 0 ",
                      " # v0bndcv : 0 ",
                      " # v1bndcv : 0 ",
                  }));
}

TEST(nfDbgSGm, CylinderHeaderComesBeforeTheFormIsLookedAt) {
  test::ScopedErrorRecord record;
  const test::SurfacePtr s = test::MakeSurface(2, 2);
  s->type = NF_TYPE_CYLINDER;
  EXPECT_EQ(Capture([&](FILE* fp) { EXPECT_EQ(nfDbgSGm(s.get(), fp, NF_TYPE_CYLINDER), 3); }),
            (std::vector<std::string>{" # surfacegeometry ---------- # Cylinder ----------"}));
  EXPECT_EQ(test::DrainEntries(),
            (std::vector<test::ErEntryCopy>{{"nfDbgCyl", 1, "illegal inputs ( cylinderp==NULL )"},
                                            {"nfDbgSGm", 3, "err in nfDbgCyl()"}}));

  // A revolution whose profile is gone reports the profile dump.
  const test::CurvePtr profile = test::MakeCubic();
  const double o[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
  NF_REVSRF* rev = nullptr;
  ASSERT_EQ(nfSetRev(o, u, v, n, profile.get(), 0, 1, 0, 1, &rev), 0);
  NW_CURVE* own = rev->curve;
  rev->curve = nullptr;
  nwFreNbs(&own);
  s->type = NF_TYPE_REVOLUTION;
  ASSERT_EQ(ac_UpdateNbfAnalytic(s.get(), rev), 0);
  Capture([&](FILE* fp) { EXPECT_EQ(nfDbgSGm(s.get(), fp, NF_TYPE_REVOLUTION), 7); });
  EXPECT_EQ(test::DrainEntries(),
            (std::vector<test::ErEntryCopy>{{"nwDbNbFp", 2, "illegal inputs ( crvp )          "},
                                            {"nfDbgRvf", 4, "err in nwDbNbFp()"},
                                            {"nfDbgSGm", 7, "err in nfDbgRvf()"}}));
  Capture([&](FILE* fp) { EXPECT_EQ(nfDbgSGm(s.get(), fp, 12), 0); });
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nfDbgSGm", 0, "unknown error"}));
}

}  // namespace nw_DebugDump_test
