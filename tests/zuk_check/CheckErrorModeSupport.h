// Test helper for the check-error categories: the shared fixture, plus the log
// text under a given write-identification flag (or the same under each) and
// edges with knotted curves.
#pragma once

#include <string>
#include <vector>

#include "CheckErrorTestSupport.h"
#include "geometry_core/nw_Curve.h"

namespace test {

class CheckErrorModes : public CheckErrorFixture {
 protected:
  /// What the writer wrote under the write-identification flag iMode (the
  /// flag goes back to 0 afterwards); its status into *piStatus.
  template <class Writer>
  static std::string LogIn(int iMode, Writer pfWrite, _AX_ATTRIBUTE* pzAttr, int* piStatus) {
    EXPECT_EQ(ch_SetFlagWriteIdentification(iMode), 0);
    std::string str = Log(pfWrite, pzAttr, piStatus);
    ch_SetFlagWriteIdentification(0);
    return str;
  }
  /// The writer writes strLog, with status 0, under each flag value.
  template <class Writer>
  void ExpectAllModes(Writer pfWrite, _AX_ATTRIBUTE* pzAttr, const std::string& strLog) {
    for (int iMode = 0; iMode <= 2; ++iMode) {
      SCOPED_TRACE(iMode);
      int iStatus = -1;
      EXPECT_EQ(LogIn(iMode, pfWrite, pzAttr, &iStatus), strLog);
      EXPECT_EQ(iStatus, 0);
    }
  }
  /// Replaces the edge's curve by one of order iOrder with the knots given
  /// (control points along the x axis).
  static void SetEdgeKnots(const BrepWorld::Ptr<kfc::KxmBrepEdge>& pzEdge, int iOrder,
                           const std::vector<double>& vecKnot) {
    const int nCpnt = static_cast<int>(vecKnot.size()) - iOrder;
    std::vector<double> vecCpnt;
    for (int i = 0; i < nCpnt; ++i) vecCpnt.insert(vecCpnt.end(), {double(i), 0.0, 0.0, 1.0});
    NW_CURVE* pzCurve = nullptr;
    ASSERT_EQ(nwStNURB2(iOrder, nCpnt, vecCpnt.data(), vecKnot.data(), 3, 0, &pzCurve), 0);
    pzEdge->GetCurve()->ModifyCurve().Attach(pzCurve);
  }
};

}  // namespace test
