// The small shared utilities of the check module: element ids and their order,
// the mesh array releases and the command-line escaping.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kfc_model/KxmYrf2ElementHeadInfo.h"
#include "support/ErTestSupport.h"
#include "zuk_check/ax_EscapeCommandLineText.h"
#include "zuk_check/ax_FreeMesh.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_calloc.h"

namespace ck_SmallUtilities_test {

kfc::KxmYrf2ElementHeadInfo Head(int iId) {
  kfc::KxmYrf2ElementHeadInfo z;
  z.m_eTypeSelf = 6;
  z.m_iElementId = iId;
  return z;
}

TEST(ax_getidx, ReadsTheIdAfterTheTypeByte) {
  const kfc::KxmYrf2ElementHeadInfo zFace = Head(42);
  int iId = -1;
  EXPECT_EQ(ax_getidx(&zFace, &iId), 0);
  EXPECT_EQ(iId, 42);
  EXPECT_EQ(ax_getidx(nullptr, &iId), 1);
  EXPECT_EQ(ax_getidx(&zFace, nullptr), 1);
}

TEST(st_CompareElementId, SortsHandlesByIdWithNullAsZero) {
  kfc::KxmYrf2ElementHeadInfo azHead[] = {Head(3), Head(1), Head(2), Head(-4)};
  const void* apElement[] = {&azHead[0], &azHead[1], nullptr, &azHead[2], &azHead[3]};
  std::qsort(apElement, std::size(apElement), sizeof(void*), &st_CompareElementId);
  int aiId[5] = {};
  for (int i = 0; i < 5; ++i) {
    aiId[i] = 0;
    if (apElement[i] != nullptr) ax_getidx(apElement[i], &aiId[i]);
  }
  EXPECT_THAT(aiId, ::testing::ElementsAre(-4, 0, 1, 2, 3));
  EXPECT_EQ(apElement[1], nullptr);
}

TEST(ax_FreeMesh, FreesOneArrayAndRefusesANullRecord) {
  _AX_MESH zMesh{};
  zMesh.nPoint = 2;
  ASSERT_EQ(ax_calloc(6, sizeof(double), &zMesh.adPoint), 0);
  ASSERT_EQ(ax_calloc(6, sizeof(double), &zMesh.adNormal), 0);
  ASSERT_EQ(ax_calloc(4, sizeof(double), &zMesh.adUV), 0);
  ASSERT_EQ(ax_calloc(3, sizeof(int32_t), &zMesh.aiTriangle), 0);
  EXPECT_EQ(ax_FreeMeshNormal(&zMesh), 0);
  EXPECT_EQ(zMesh.adNormal, nullptr);
  EXPECT_NE(zMesh.adPoint, nullptr) << "only the named array goes";
  EXPECT_EQ(ax_FreeMeshNormal(&zMesh), 0) << "a freed array is nothing to do";
  EXPECT_EQ(ax_FreeMeshPoint(&zMesh), 0);
  EXPECT_EQ(ax_FreeMeshUV(&zMesh), 0);
  EXPECT_EQ(ax_FreeMeshPolygon(&zMesh), 0);
  EXPECT_EQ(zMesh.aiTriangle, nullptr);
  EXPECT_EQ(zMesh.nPoint, 2);

  test::ScopedErrorRecord record;
  EXPECT_EQ(ax_FreeMeshUV(nullptr), 1);
  ASSERT_EQ(record.Get().nNumEntry, 1);
  EXPECT_STREQ(record.Get().azEntry[0].szFuncName, "ax_FreeMeshUV");
  EXPECT_EQ(record.Get().azEntry[0].iCode, 1);
  EXPECT_STREQ(record.Get().azEntry[0].szComment, "NULL pointer");
}

TEST(ax_EscapeCommandLineText, QuotesSpecialCharacters) {
  const struct {
    const char* acIn;
    const char* acOut;
  } kCases[] = {
      {"", ""},
      {"50%", "50\"%\""},
      {"a\"b", "a\\\"b"},
      {"$HOME `id`", "\\$HOME \\`id\\`"},
      {"%%", "\"%\"\"%\""},
      {"plain/path.txt", "plain/path.txt"},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.acIn);
    std::string strOut(3 * std::string(k.acIn).size() + 1, 'x');
    ASSERT_EQ(ax_EscapeCommandLineText(k.acIn, strOut.data()), 0);
    EXPECT_STREQ(strOut.c_str(), k.acOut);
  }
  char acOut[4];
  EXPECT_EQ(ax_EscapeCommandLineText(nullptr, acOut), 1);
  EXPECT_EQ(ax_EscapeCommandLineText("a", nullptr), 1);
}

}  // namespace ck_SmallUtilities_test
