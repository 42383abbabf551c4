// Thin body check errors: records the body owns, related to no element.
#include <gtest/gtest.h>

#include "CheckErrorModeSupport.h"
#include "zuk_check/ck_GetErrorInfoBodyThin.h"
#include "zuk_check/ck_GetErrorInfoThinPart.h"
#include "zuk_check/ck_SetErrorBodyThin.h"
#include "zuk_check/ck_SetErrorThinPart.h"
#include "zuk_check/ck_WriteLogBodyThin.h"
#include "zuk_check/ck_WriteLogThinPart.h"

namespace ck_ThinBodyErrors_test {

class ThinBodyErrors : public test::CheckErrorModes {
 protected:
  std::string BodyId() const { return std::to_string(w.pzBody->zHead.m_iElementId); }
};

TEST_F(ThinBodyErrors, BodyThin) {
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorBodyThin(w.pzBody, 0.1 / 3.0, &pzAttr), 0);
  _AX_BODY* pzBody = nullptr;
  double dThickness = 0.0;
  ASSERT_EQ(ck_GetErrorInfoBodyThin(pzAttr, &pzBody, &dThickness), 0);
  EXPECT_EQ(pzBody, w.pzBody);
  EXPECT_EQ(dThickness, 0.1 / 3.0);
  for (int iMode = 0; iMode <= 2; ++iMode) {
    int iStatus = -1;
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogBodyThin, pzAttr, &iStatus), ",," + BodyId() + ",0.033333\n");
    EXPECT_EQ(iStatus, 0);
  }
  _AX_ATTRIBUTE* const pzOnFace = Record(kCkBodyThin, {H(sq.pzFace)}, {"1.0"});
  EXPECT_EQ(ck_GetErrorInfoBodyThin(pzOnFace, &pzBody, nullptr), 22);
  EXPECT_EQ(pzBody, nullptr);
  int iStatus = -1;
  EXPECT_EQ(Log(&ck_WriteLogBodyThin, pzOnFace, &iStatus), "");
  EXPECT_EQ(iStatus, 11);
}

TEST_F(ThinBodyErrors, ThinPart) {
  const double adDirection[3] = {0, 0, 1};
  const double adPosition[3] = {1, 2, 3};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorThinPart(w.pzBody, 0.5, adDirection, adPosition, &pzAttr), 0);
  _AX_BODY* pzBody = nullptr;
  double adOut[3] = {-1, -1, -1};
  ASSERT_EQ(ck_GetErrorInfoThinPart(pzAttr, &pzBody, nullptr, adOut, nullptr), 0) << "the direction only";
  EXPECT_EQ(adOut[2], 1.0);
  for (int iMode = 0; iMode <= 2; ++iMode) {
    int iStatus = -1;
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogThinPart, pzAttr, &iStatus),
              "    BodyID(" + BodyId() +
                  "), Thickness = 0.500000, Direction = (0.000000,0.000000,1.000000), Position= "
                  "(1.000000,2.000000,3.000000)\n");
    EXPECT_EQ(iStatus, 0);
  }
  _AX_ATTRIBUTE* const pzTwo = Record(kCkThinPart, {}, {"0.5", "0 0 1"});
  double dThickness = 0.0;
  EXPECT_EQ(ck_GetErrorInfoThinPart(pzTwo, &pzBody, &dThickness, nullptr, nullptr), 7);
  EXPECT_EQ(ck_GetErrorInfoThinPart(pzTwo, &pzBody, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(pzBody, w.pzBody);
  EXPECT_EQ(ck_SetErrorThinPart(w.pzBody, 0.5, nullptr, adPosition, nullptr), 1);
  EXPECT_EQ(CountOfType(kCkThinPart), 2);
}

}  // namespace ck_ThinBodyErrors_test
