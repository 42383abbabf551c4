// Test helper for the surface, gap, shape and segment categories: the face's
// surface a grid plane with several knot spans, and the log of a writer in each
// identification mode.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CheckErrorTestSupport.h"
#include "geometry_core/nf_Surface.h"
#include "zuk_check/ch_CheckOptionFlags.h"

namespace test {

/// S(u, v) = (u, v, 0) over [0, nU] x [0, nV], bilinear, with the knots 0, 0,
/// 1, ..., n, n in each direction (span k runs from knot k to knot k + 1).
inline NF_SURFACE* GridPlaneSurface(int nU, int nV) {
  std::vector<double> vecCpnt;
  for (int i = 0; i <= nU; ++i)
    for (int j = 0; j <= nV; ++j) vecCpnt.insert(vecCpnt.end(), {double(i), double(j), 0.0, 1.0});
  auto knots = [](int n) {
    std::vector<double> vec{0.0};
    for (int i = 0; i <= n; ++i) vec.push_back(i);
    vec.push_back(n);
    return vec;
  };
  const std::vector<double> vecU = knots(nU);
  const std::vector<double> vecV = knots(nV);
  NF_SURFACE* pzSurface = nullptr;
  EXPECT_EQ(nfStNURB(2, 2, nU + 1, nV + 1, vecCpnt.data(), vecU.data(), vecV.data(), &pzSurface), 0);
  return pzSurface;
}

class CategoryErrors : public CheckErrorFixture {
 protected:
  void SetUp() override {
    CheckErrorFixture::SetUp();
    sq.pzTSur->GetSurface()->ModifySurface().Attach(GridPlaneSurface(4, 3));
  }
  /// What the writer wrote under write-identification flag iFlag, and its status.
  template <class Writer>
  static std::string LogIn(Writer pfWrite, _AX_ATTRIBUTE* pzAttr, int iFlag, int* piStatus) {
    EXPECT_EQ(ch_SetFlagWriteIdentification(iFlag), 0);
    return Log(pfWrite, pzAttr, piStatus);
  }
  /// The log of each mode 0, 1, 2 must be the expected text, with status 0.
  template <class Writer>
  static void ExpectLogs(Writer pfWrite, _AX_ATTRIBUTE* pzAttr, const std::string (&astrExpected)[3]) {
    for (int iFlag = 0; iFlag < 3; ++iFlag) {
      SCOPED_TRACE("mode " + std::to_string(iFlag));
      int iStatus = -1;
      EXPECT_EQ(LogIn(pfWrite, pzAttr, iFlag, &iStatus), astrExpected[iFlag]);
      EXPECT_EQ(iStatus, 0);
    }
  }
  static std::string IdOf(const void* pElement) {
    return std::to_string(static_cast<const kfc::KxmObjectHeader*>(pElement)->GetElementId());
  }
  _AX_TSUR* TSur() const { return sq.pzTSur.GetHeader(); }
  _AX_FACE* Face() const { return sq.pzFace.GetHeader(); }
};

}  // namespace test
