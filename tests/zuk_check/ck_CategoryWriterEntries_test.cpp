// The check control table hands out each category's log writer.
#include <gtest/gtest.h>

#include "zuk_check/ck_ControlEnvironment.h"
#include "zuk_check/ck_WriteLogCurveInflection.h"
#include "zuk_check/ck_WriteLogCurvesDuplicateExactly.h"
#include "zuk_check/ck_WriteLogEdgeUv3dTerminalGap.h"
#include "zuk_check/ck_WriteLogShellsInterfere.h"
#include "zuk_check/ck_WriteLogSurfacePatchSmallBnd.h"
#include "zuk_check/ck_WriteLogUv3dSelfInt.h"

namespace ck_CategoryWriterEntries_test {

TEST(CategoryWriterEntries, EveryRecordedCategoryHasItsWriter) {
  ASSERT_EQ(ck_InitControlData2(1), 0);
  // Categories of the shape, duplicate, continuity, knot-gap, small, count,
  // topology, group, parameter-curve, thin and image families.
  const int aiId[] = {135, 136, 143, 144, 145, 148, 149, 150, 151, 152, 153, 162, 163, 164, 165, 166, 167,
                      168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 195,
                      196, 197, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 209, 212, 216, 217};
  for (const int iId : aiId) {
    fpWriteLog pfWrite = nullptr;
    EXPECT_EQ(ck_GetFuncToWriteLog(iId, &pfWrite), 0);
    EXPECT_NE(pfWrite, nullptr) << iId;
  }
  // A few by name: shared writers are entered through their own category entries.
  const struct {
    int iId;
    fpWriteLog pfWrite;
  } aCase[] = {{135, &ck_WriteLogCurveInflection},       {168, &ck_WriteLogSurfacePatchSmallBnd},
               {177, &ck_WriteLogShellsInterfereInVolume}, {183, &ck_WriteLogShellsInBodyInterfere},
               {182, &ck_WriteLogCurvesDuplicateExactly},  {205, &ck_WriteLogEdgeUv3dTerminalGap},
               {203, &ck_WriteLogUv3dSelfInt}};
  for (const auto& k : aCase) {
    fpWriteLog pfWrite = nullptr;
    ASSERT_EQ(ck_GetFuncToWriteLog(k.iId, &pfWrite), 0);
    EXPECT_EQ(pfWrite, k.pfWrite) << k.iId;
  }
}

}  // namespace ck_CategoryWriterEntries_test
