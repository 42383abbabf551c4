// The kernel's library identity in an archive's lib-info table: the table a
// YRF3 file version is archived with and the schema lookup in a table.
#include "zuk_yrf3/KutLibInfoUtil.h"

#include <gtest/gtest.h>

#include "kfc_utility/KxuRaisedCondition.h"

namespace KutLibInfoUtil_test {

using zuk::KutLibInfoUtil;
using zuk::KutVersionInfo;
using kxu_test::RaisedCondition;

TEST(KutLibInfoUtil, TableForYrfVersion) {
  struct Case {
    KutVersionInfo zVersion;
    uint32_t uKfc;
  };
  for (const Case& c : {Case{{3, 3, 0, 0}, 1}, Case{{3, 3, 0, 1}, 2}, Case{{3, 4, 0, 0}, 2}}) {
    SCOPED_TRACE(c.zVersion.ToString());
    const kfc::KxmLibInfoTable zTable = KutLibInfoUtil::GetLibInfoTableForYrf(c.zVersion);
    EXPECT_EQ(zTable, (kfc::KxmLibInfoTable{{"KFC", c.uKfc}, {"ZUK", 1}}));
    EXPECT_EQ(KutLibInfoUtil::GetSchemaFromLibInfoTable(zTable), 0x80000014u);
  }
  EXPECT_EQ(RaisedCondition([] { KutLibInfoUtil::GetLibInfoTableForYrf(KutVersionInfo(3, 2, 9, 9)); }),
            "KutVersionInfo(3, 3) <= zFileVersion");
}

TEST(KutLibInfoUtil, SchemaNeedsTheKernelEntry) {
  EXPECT_EQ(KutLibInfoUtil::GetSchemaFromLibInfoTable({{"ZUK", 7}}), 0x80000014u);
  EXPECT_EQ(RaisedCondition([] { KutLibInfoUtil::GetSchemaFromLibInfoTable({{"KFC", 1}}); }),
            "cit != zLibInfoTable.end()");
}

}  // namespace KutLibInfoUtil_test
