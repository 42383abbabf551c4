// Records that relate several elements: clusters of close vertices merged
// pair by pair, and edges whose curves meet, with their log lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CheckErrorTestSupport.h"
#include "CheckTestSupport.h"
#include "zuk_check/ck_GetElementError.h"
#include "zuk_check/ck_GetErrorInfoEdgesCoincidentPoint.h"
#include "zuk_check/ck_GetErrorInfoVerticesConcentrated.h"
#include "zuk_check/ck_SetErrorEdgesCoincidentPoint.h"
#include "zuk_check/ck_SetErrorVerticesConcentrated.h"
#include "zuk_check/ck_WriteLogEdgesCoincidentPoint.h"
#include "zuk_check/ck_WriteLogVerticesConcentrated.h"
#include "zuk_utility/ax_free.h"

namespace ck_ClusterErrors_test {

class ClusterErrors : public test::CheckErrorFixture {
 protected:
  _AX_VERTEX* V(int k) const { return H(sq.aVertices[k]); }
  /// The cluster's vertices in attachment order.
  std::vector<void*> Members(_AX_ATTRIBUTE* pzAttr) {
    int n = 0;
    _AX_VERTEX** ap = nullptr;
    EXPECT_EQ(ck_GetErrorInfoVerticesConcentrated(pzAttr, &n, &ap), 0);
    std::vector<void*> vec(ap, ap + n);
    ax_free(&ap);
    return vec;
  }
};

TEST_F(ClusterErrors, PairsMergeIntoOneClusterPerVertex) {
  _AX_ATTRIBUTE* pzFirst = nullptr;
  ASSERT_EQ(ck_SetErrorVertocesConcentrated(V(0), V(1), &pzFirst), 0);
  EXPECT_EQ(Members(pzFirst), (std::vector<void*>{V(0), V(1)}));
  _AX_ATTRIBUTE* pzMerged = nullptr;
  ASSERT_EQ(ck_SetErrorVertocesConcentrated(V(2), V(1), &pzMerged), 0);
  EXPECT_EQ(Members(pzMerged), (std::vector<void*>{V(2), V(0), V(1)})) << "the new vertex first, then V1's cluster";
  EXPECT_EQ(CountOfType(126), 1) << "the former attribute is gone";

  // Two vertices of one cluster are merged already: the record stays.
  _AX_ATTRIBUTE* pzAgain = nullptr;
  ASSERT_EQ(ck_SetErrorVertocesConcentrated(V(0), V(2), &pzAgain), 0);
  EXPECT_EQ(pzAgain, pzMerged);
  EXPECT_EQ(Members(pzMerged).size(), 3u);

  // Two clusters merge: the first's members, then the second's.
  _AX_ATTRIBUTE* pzOther = Record(126, {V(3)}, {});
  ASSERT_EQ(ck_SetErrorVertocesConcentrated(V(3), V(0), &pzMerged), 0);
  EXPECT_EQ(Members(pzMerged), (std::vector<void*>{V(3), V(2), V(0), V(1)}));
  EXPECT_EQ(CountOfType(126), 1);
  (void)pzOther;

  int iStatus = -1;
  const std::string strLine = ",,4," + Id(sq.aVertices[3]) + "," + Id(sq.aVertices[2]) + "," +
                              Id(sq.aVertices[0]) + "," + Id(sq.aVertices[1]) + "\n";
  EXPECT_EQ(Log(ck_WriteLogVerticesConcentrated, pzMerged, &iStatus), strLine);
  EXPECT_EQ(iStatus, 0);
}

TEST_F(ClusterErrors, AVertexWithTwoClustersIsRefused) {
  Record(126, {V(0)}, {});
  Record(126, {V(0)}, {});
  test::ScopedReports reports;
  _AX_ATTRIBUTE* pzAttr = nullptr;
  EXPECT_EQ(ck_SetErrorVertocesConcentrated(V(1), V(0), &pzAttr), 12);
  EXPECT_EQ(pzAttr, nullptr);
  EXPECT_EQ(CountOfType(126), 2) << "nothing made, nothing deleted";
}

TEST_F(ClusterErrors, ElementErrorQueryChecksTheTypeRange) {
  Record(126, {V(0)}, {});
  for (const auto& [iType, iStatus, bHas] : {std::tuple{99, 2, 0}, std::tuple{221, 2, 0}, std::tuple{100, 0, 0},
                                             std::tuple{220, 0, 0}, std::tuple{126, 0, 1}}) {
    SCOPED_TRACE(iType);
    test::ScopedReports reports;
    int b = -1;
    int n = -1;
    EXPECT_EQ(ck_GetElementError(V(0), iType, &b, &n, nullptr), iStatus);
    EXPECT_EQ(b, bHas);
  }
}

TEST_F(ClusterErrors, MeetingEdgesWithTheirParameters) {
  const double adParam[6] = {0.1, 0.9, 1.0 / 3.0, 2.0 / 3.0, 0.5, 0.25};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorEdgesCoincidentPoint(H(sq.aEdges[0]), H(sq.aEdges[2]), 3, adParam, &pzAttr), 0);
  _AX_EDGE* pzFirst = nullptr;
  _AX_EDGE* pzSecond = nullptr;
  int n = 0;
  double* adFirst = nullptr;
  double* adSecond = nullptr;
  ASSERT_EQ(ck_GetErrorInfoEdgesCoincidentPoint(pzAttr, &pzFirst, &pzSecond, &n, &adFirst, &adSecond), 0);
  EXPECT_EQ(pzFirst, H(sq.aEdges[0]));
  EXPECT_EQ(pzSecond, H(sq.aEdges[2]));
  ASSERT_EQ(n, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(adFirst[i], adParam[2 * i]) << "bit for bit";
    EXPECT_EQ(adSecond[i], adParam[2 * i + 1]);
  }
  ax_free(&adFirst);
  ax_free(&adSecond);
  const std::string e0 = Id(sq.aEdges[0]), e2 = Id(sq.aEdges[2]);
  int iStatus = -1;
  EXPECT_EQ(Log(ck_WriteLogEdgesCoincidentPoint, pzAttr, &iStatus),
            ",," + e0 + "," + e2 + ",3,0.100000,0.900000\n,,,,,0.333333,0.666667\n,,,,,0.500000,0.250000\n");
  EXPECT_EQ(iStatus, 0);

  _AX_ATTRIBUTE* pzSame = nullptr;
  ASSERT_EQ(ck_SetErrorEdgesCoincidentPoint(H(sq.aEdges[1]), H(sq.aEdges[3]), 0, nullptr, &pzSame), 0);
  EXPECT_EQ(Log(ck_WriteLogEdgesCoincidentPoint, pzSame, &iStatus),
            ",," + Id(sq.aEdges[1]) + "," + Id(sq.aEdges[3]) + ",Duplicated curves\n");
}

TEST_F(ClusterErrors, MeetingEdgesRefuseBadInputAndBadRecords) {
  test::ScopedReports reports;
  const int nBefore = CountOfType(127);
  EXPECT_EQ(ck_SetErrorEdgesCoincidentPoint(H(sq.aEdges[0]), H(sq.aEdges[0]), 0, nullptr, nullptr), 1);
  EXPECT_EQ(ck_SetErrorEdgesCoincidentPoint(H(sq.aEdges[0]), H(sq.aEdges[1]), 2, nullptr, nullptr), 11);
  EXPECT_EQ(CountOfType(127), nBefore) << "nothing made";
  const struct {
    const char* what;
    std::vector<void*> vecElement;
    std::vector<std::string> vecItem;
    int iStatus;
  } cases[] = {
      {"one edge", {H(sq.aEdges[0])}, {}, 22},
      {"a face", {H(sq.aEdges[0]), H(sq.pzFace)}, {}, 26},
      {"item with one real", {H(sq.aEdges[0]), H(sq.aEdges[1])}, {"  1.0E+00"}, 33},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    _AX_ATTRIBUTE* pzAttr = Record(127, k.vecElement, k.vecItem);
    int n = -1;
    double* adFirst = nullptr;
    EXPECT_EQ(ck_GetErrorInfoEdgesCoincidentPoint(pzAttr, nullptr, nullptr, &n, &adFirst, nullptr), k.iStatus);
    EXPECT_EQ(adFirst, nullptr) << "nothing handed out on failure";
  }
}

}  // namespace ck_ClusterErrors_test
