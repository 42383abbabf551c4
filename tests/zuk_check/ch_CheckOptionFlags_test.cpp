// Check option and restriction flags: legal ranges, the failure report that
// keeps the old value, and the defaults that the control-table fill restores.
#include "zuk_check/ch_CheckOptionFlags.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "zuk_check/CheckTestSupport.h"
#include "zuk_check/ck_ControlEnvironment.h"
#include "zuk_check/ck_ElementMustBeCheckedByRestriction.h"

namespace ch_CheckOptionFlags_test {

using ::testing::StartsWith;

struct Flag {
  const char* acName;
  int (*pfSet)(int);
  int (*pfGet)();
  int iMax;
  int iDefault;  // after the fill; -1: kept
  const char* acMessage;
};

#define FLAG(name, max, def) {#name, &ch_SetFlag##name, &ch_GetFlag##name, max, def, "Illegal "}
const Flag kFlags[] = {
    FLAG(AvoidCreatingUv, 1, -1),
    FLAG(CalcPreciseValue, 1, 0),
    FLAG(CheckCurveSelfIntersectStrictly, 1, 0),
    FLAG(CheckCurvesDuplicateExactly, 1, 0),
    FLAG(CheckCurvesDuplicateInConnectedPart, 1, 0),
    FLAG(CheckCurvesDuplicateOnlyWire, 1, 0),
    FLAG(CheckCurvesDuplicateWithUv3d, 1, 0),
    FLAG(CheckDuplicateFacesEachOther, 1, 0),
    FLAG(CheckFaceSmallAreaGroupingByIDAttr, 1, 0),
    FLAG(CheckFacesDuplicateGroupingByIDAttr, 1, 0),
    FLAG(CheckIn3dForFaceWithoutUv, 1, -1),
    {"CheckIn3dIfUvEmpty", &ch_SetFlagCheckIn3dIfUvEmpty, &ch_GetFlagCheckIn3dIfUvEmpty, 1, -1, "illegal"},
    FLAG(CheckNegativeVolume, 1, 0),
    FLAG(CheckShellsInterfereStrictly, 2, 0),
    FLAG(CheckSurfaceCreaseWithCpt, 1, 0),
    FLAG(CheckSurfaceNarrowPatchWithSmallestDist, 1, 0),
    FLAG(CheckSurfaceSelfIntersectStrictly, 1, 0),
    FLAG(CheckWithExtendedSurf, 2, 2),
    FLAG(CheckWithExtendedSurfToIncludeUv, 1, 0),
    FLAG(CountErrorNumSimplyInDetailLog, 1, 0),
    FLAG(CountShellSelfIntersectByFace, 1, 0),
    FLAG(PDQNPMode, 1, 0),
    FLAG(PreRemoveCheckAttr, 1, 0),
    FLAG(PreRemoveUv, 1, 0),
    FLAG(SkipNearFacesToCheckShellSelfInt, 2, 0),
    FLAG(WriteErrorElmYRF, 2, 0),
    FLAG(WriteErrorLocation, 1, 0),
    FLAG(WriteIdentification, 2, 0),
    FLAG(CheckOnlyShowBody, 1, 0),
    FLAG(CheckOnlyShowElement, 1, 0),
    FLAG(RestrictionForCurve, 2, 0),
    FLAG(RestrictionForSurface, 2, 0),
    {"CheckOnlyElemWithGeomOrigin", &ch_SetFlagCheckOnlyElemWithGeomOrigin,
     &ch_GetFlagCheckOnlyElemWithGeomOrigin, 1, 0, "illegal value"},
};
#undef FLAG

TEST(ch_SetFlag, AcceptsItsRangeAndRefusesTheRest) {
  test::ScopedReports reports;
  for (const Flag& k : kFlags) {
    SCOPED_TRACE(k.acName);
    reports.Clear();
    ASSERT_EQ(k.pfSet(k.iMax), 0);
    EXPECT_EQ(k.pfGet(), k.iMax);
    EXPECT_EQ(k.pfSet(k.iMax + 1), 1);
    EXPECT_THAT(reports.LastMessage(), StartsWith(std::string("1 ") + k.acMessage + ","));
    EXPECT_EQ(k.pfSet(-1), 1) << "negatives are refused";
    EXPECT_EQ(k.pfGet(), k.iMax) << "a refused value keeps the old one";
    ASSERT_EQ(k.pfSet(0), 0);
  }
}

TEST(ch_SetFlag, FillRestoresDefaultsAndKeepsThreeFlags) {
  for (const Flag& k : kFlags) ASSERT_EQ(k.pfSet(1), 0) << k.acName;
  ck_InitControlData2(1);
  for (const Flag& k : kFlags) {
    SCOPED_TRACE(k.acName);
    EXPECT_EQ(k.pfGet(), k.iDefault < 0 ? 1 : k.iDefault);
  }
  for (const Flag& k : kFlags) k.pfSet(0);
}

}  // namespace ch_CheckOptionFlags_test
