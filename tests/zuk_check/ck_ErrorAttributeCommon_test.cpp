// The shared steps of the check-error records: numbering, the guard that
// takes back a half-built record, value items read back exactly, and the
// scans of items from a model file.
#include "zuk_check/ck_ErrorAttributeCommon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "CheckErrorTestSupport.h"
#include "CheckTestSupport.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_element/ax_MarkElementAttribute.h"

namespace ck_ErrorAttributeCommon_test {

constexpr int kType = 184;
constexpr const char* kSrc = "tests/zuk_check/ck_ErrorAttributeCommon_test";

class ErrorAttributeCommon : public test::CheckErrorFixture {};

TEST_F(ErrorAttributeCommon, TwoDefectsTakeTheNextTwoIds) {
  Record(6, {H(sq.pzFace)}, {});  // an attribute of another kind raises the largest id
  int iMax = 0;
  ASSERT_EQ(ax_MaxAttrIdBody(w.pzBody, &iMax), 0);
  _AX_ATTRIBUTE* pzFirst = nullptr;
  _AX_ATTRIBUTE* pzSecond = nullptr;
  ASSERT_EQ(ck_SetErrorOnElement("t", kSrc, H(sq.aEdges[0]), kType, &pzFirst), 0);
  ASSERT_EQ(ck_SetErrorOnElement("t", kSrc, H(sq.aEdges[1]), kType, &pzSecond), 0);
  EXPECT_EQ(pzFirst->GetElementId(), iMax + 1);
  EXPECT_EQ(pzSecond->GetElementId(), iMax + 2);
}

TEST_F(ErrorAttributeCommon, AGuardedRecordIsDeletedUnlessKept) {
  {
    CkNewErrorAttribute zAttr;
    ASSERT_EQ(ck_CreateErrorAttributeInBody("t", kSrc, w.pzBody, kType, 2, zAttr.Ref()), 0);
    ASSERT_EQ(ck_AttachErrorElement("t", kSrc, zAttr.Get(), H(sq.aEdges[0]), 3), 0);
    EXPECT_EQ(CountOfType(kType), 1);
  }
  EXPECT_EQ(CountOfType(kType), 0) << "a setter failing after creation leaves nothing";
  _AX_ATTRIBUTE* pzOut = nullptr;
  {
    CkNewErrorAttribute zAttr;
    ASSERT_EQ(ck_CreateErrorAttributeInBody("t", kSrc, w.pzBody, kType, 2, zAttr.Ref()), 0);
    zAttr.Keep(&pzOut);
  }
  EXPECT_EQ(CountOfType(kType), 1);
  EXPECT_NE(pzOut, nullptr);
}

TEST_F(ErrorAttributeCommon, ItemsReadBackBitIdentical) {
  const double adValue[] = {0.1,
                            -1.0 / 3.0,
                            -0.0,
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::max(),
                            -std::numeric_limits<double>::lowest() * 0.5,
                            1e-300};
  CkErrorItems zItems;
  for (const double d : adValue) zItems.AddRealLong(d, -4);
  zItems.AddReals({adValue[0], adValue[1], adValue[6]});
  zItems.AddLongReals(99999, {adValue[5]});
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorOnElement("t", kSrc, H(sq.aEdges[0]), kType, &pzAttr), 0);
  ASSERT_EQ(ck_AddErrorItems("t", kSrc, pzAttr, zItems, 5), 0);
  int nItem = 0;
  ASSERT_EQ(ck_GetErrorItemCount("t", kSrc, pzAttr, 31, &nItem), 0);
  ASSERT_EQ(nItem, zItems.Count());
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    char acItem[kCkItemSize + 1] = {};
    ASSERT_EQ(ck_ReadErrorItem("t", kSrc, pzAttr, i, 32, acItem), 0);
    CkItemScanner zScan(acItem);
    double d = 1.0;
    int iValue = 0;
    ASSERT_TRUE(zScan.Real(&d));
    ASSERT_TRUE(zScan.Int(&iValue));
    EXPECT_EQ(std::memcmp(&d, &adValue[i], sizeof d), 0) << acItem;
    EXPECT_EQ(iValue, -4);
  }
  double a = 0, b = 0, c = 0;
  ASSERT_EQ(ck_ReadErrorReals("t", kSrc, pzAttr, 7, 32, 33, {&a, &b, &c}), 0);
  EXPECT_EQ(a, adValue[0]);
  EXPECT_EQ(b, adValue[1]);
  EXPECT_EQ(c, adValue[6]);
  char acItem[kCkItemSize + 1] = {};
  ASSERT_EQ(ck_ReadErrorItem("t", kSrc, pzAttr, 8, 32, acItem), 0);
  CkItemScanner zScan(acItem);
  long iLong = 0;
  ASSERT_TRUE(zScan.Long(&iLong));
  EXPECT_EQ(iLong, 99999);
  test::ScopedReports reports;
  EXPECT_EQ(ck_ReadErrorReals("t", kSrc, pzAttr, 9, 32, 33, {&a}), 32) << "no such item";
}

// Items come from model files: an integer that does not fit an int output
// fails instead of being cut, and a scan stops at the first bad field.
TEST_F(ErrorAttributeCommon, ScansOfItemsFromAFile) {
  const struct {
    const char* what;
    const char* acItem;
    bool bReal, bInt;
  } cases[] = {
      {"real and int", "  1.5E+00   12", true, true},
      {"int too large", "  1.5E+00 4294967296", true, false},
      {"int too small", "  1.5E+00 -2147483649", true, false},
      {"int at the limit", "  1.5E+00 2147483647", true, true},
      {"no real", "   x    1", false, false},
      {"empty", "", false, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    CkItemScanner zScan(k.acItem);
    double d = 0.0;
    int i = 0;
    EXPECT_EQ(zScan.Real(&d), k.bReal);
    EXPECT_EQ(zScan.Int(&i), k.bInt);
  }
}

TEST_F(ErrorAttributeCommon, RelatedElementsAreCountedAndTyped) {
  _AX_ATTRIBUTE* pzTwo = Record(kType, {H(sq.aEdges[0]), H(sq.pzFace)}, {});
  std::vector<void*> vec;
  test::ScopedReports reports;
  EXPECT_EQ(ck_GetErrorElements("t", kSrc, pzTwo, kType, 1, 1, &vec), 22);
  EXPECT_EQ(ck_GetErrorElements("t", kSrc, pzTwo, kType + 1, 1, 2, &vec), 12);
  ASSERT_EQ(ck_GetErrorElements("t", kSrc, pzTwo, kType, 1, -1, &vec), 0);
  ASSERT_EQ(vec.size(), 2u);
  EXPECT_EQ(vec[0], H(sq.aEdges[0])) << "attachment order";
  EXPECT_EQ(ck_CheckErrorElementType("t", kSrc, vec[1], AX_FACE_TYPE, 23, 24), 0);
  EXPECT_EQ(ck_CheckErrorElementType("t", kSrc, vec[1], AX_EDGE_TYPE, 23, 24), 24);
  void* pEdge = nullptr;
  EXPECT_EQ(ck_GetErrorOneElement("t", kSrc, pzTwo, kType, AX_EDGE_TYPE, nullptr), 1);
  EXPECT_EQ(ck_GetErrorOneElement("t", kSrc, pzTwo, kType, AX_EDGE_TYPE, &pEdge), 22);
}

TEST_F(ErrorAttributeCommon, OneElementLinePerMode) {
  Name(H(sq.aEdges[2]), "E-3");
  const std::string strId = Id(sq.aEdges[2]);
  const char* const acMode2 = ",,<*%s>,<->,<->,,,,,,\n";
  const std::string astrWanted[] = {",," + strId + "\n", ",," + strId + ",E-3\n", ",,<*E-3>,<->,<->,,,,,,\n"};
  for (int iMode = 0; iMode < 3; ++iMode) {
    SCOPED_TRACE(iMode);
    ASSERT_EQ(ch_SetFlagWriteIdentification(iMode), 0);
    int iStatus = -1;
    const std::string strLog = Log(
        [&](_AX_ATTRIBUTE*, std::FILE* pzFile) {
          return ck_WriteElementLineByMode("t", kSrc, pzFile, H(sq.aEdges[2]), 12, 301, ",,%ld\n", acMode2);
        },
        nullptr, &iStatus);
    EXPECT_EQ(iStatus, 0);
    EXPECT_EQ(strLog, astrWanted[iMode]);
  }
  // A format file line with other conversions is not taken; one with the same is.
  ASSERT_EQ(ch_SetFlagWriteIdentification(0), 0);
  for (const auto& [strFile, strWanted] : {std::pair<std::string, std::string>{"301,edge %s\n", ",," + strId + "\n"},
                                           {"301,edge %5ld\n", "edge " + std::string(5 - strId.size(), ' ') + strId + "\n"}}) {
    SCOPED_TRACE(strFile);
    OpenFormats(strFile);
    int iStatus = -1;
    EXPECT_EQ(Log(
                  [&](_AX_ATTRIBUTE*, std::FILE* pzFile) {
                    return ck_WriteElementLineByMode("t", kSrc, pzFile, H(sq.aEdges[2]), 12, 301, ",,%ld\n", acMode2);
                  },
                  nullptr, &iStatus),
              strWanted);
  }
}

}  // namespace ck_ErrorAttributeCommon_test
