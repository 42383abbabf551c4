// The log writers of the check categories by id. One row per category, kept in
// id order so that rows added by different categories' work stay apart.
#include "zuk_check/ck_CategoryLogWriters.h"

#include <iterator>

#include "zuk_check/ck_WriteLogSurfaceRelativelyNarrowPatch.h"
#include "zuk_check/ck_WriteLogSurfaceReversedNormal.h"
#include "zuk_check/ck_WriteLogSurfaceSelfIntersect.h"
#include "zuk_check/ck_WriteLogSurfaceUnusedPatch.h"

namespace ck_CategoryLogWriters_cpp {
struct WriterRow {
  int iId;
  fpWriteLog pfWrite;
};

constexpr WriterRow kRows[] = {
    {113, &ck_WriteLogSurfaceSelfIntersect},
    {160, &ck_WriteLogSurfaceRelativelyNarrowPatch},
    {161, &ck_WriteLogSurfaceUnusedPatch},
    {210, &ck_WriteLogSurfaceReversedNormal},
};

constexpr bool RowsAreInIdOrder() {
  for (std::size_t i = 1; i < std::size(kRows); ++i)
    if (kRows[i - 1].iId >= kRows[i].iId) return false;
  return true;
}
static_assert(RowsAreInIdOrder(), "one row per id, in id order");
}  // namespace ck_CategoryLogWriters_cpp

fpWriteLog ck_GetCategoryLogWriter(int iId) {
  using namespace ck_CategoryLogWriters_cpp;
  for (const WriterRow& zRow : kRows)
    if (zRow.iId == iId) return zRow.pfWrite;
  return nullptr;
}
