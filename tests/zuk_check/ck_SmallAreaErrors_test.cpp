// Small area and volume check errors: the setters, getters and the lines of
// the three identification modes, with the located line of mode 2.
#include <gtest/gtest.h>

#include "CheckErrorModeSupport.h"
#include "support/SurfaceFixtures.h"
#include "zuk_check/ck_GetErrorInfoFaceSmallArea.h"
#include "zuk_check/ck_GetErrorInfoSurfacePatchSmallArea.h"
#include "zuk_check/ck_GetErrorInfoSurfaceSmallArea.h"
#include "zuk_check/ck_GetErrorInfoVolumeSmallVolume.h"
#include "zuk_check/ck_SetErrorFaceSmallArea.h"
#include "zuk_check/ck_SetErrorSurfacePatchSmallArea.h"
#include "zuk_check/ck_SetErrorSurfaceSmallArea.h"
#include "zuk_check/ck_SetErrorVolumeSmallVolume.h"
#include "zuk_check/ck_WriteLogFaceSmallArea.h"
#include "zuk_check/ck_WriteLogSurfacePatchSmallArea.h"
#include "zuk_check/ck_WriteLogSurfaceSmallArea.h"
#include "zuk_check/ck_WriteLogVolumeSmallVolume.h"
#include "zuk_utility/ax_free.h"

namespace ck_SmallAreaErrors_test {

class SmallAreaErrors : public test::CheckErrorModes {
 protected:
  void SetUp() override {
    CheckErrorModes::SetUp();
    // U knots 0 0 0.25 0.5 0.75 1 1 round a square prism; V knots 0 0 1 1 up.
    sq.pzTSur->GetSurface()->ModifySurface().Attach(test::ClosedSquarePrism());
    Name(H(sq.pzFace), "F-1");
  }
  _AX_TSUR* TSur() const { return static_cast<_AX_TSUR*>(H(sq.pzTSur)); }
  struct ModeCase {
    int iMode;
    std::string strLog;
  };
  template <class Writer>
  void ExpectModes(Writer pfWrite, _AX_ATTRIBUTE* pzAttr, const std::vector<ModeCase>& vecCase) {
    for (const ModeCase& k : vecCase) {
      SCOPED_TRACE(k.iMode);
      int iStatus = -1;
      EXPECT_EQ(LogIn(k.iMode, pfWrite, pzAttr, &iStatus), k.strLog);
      EXPECT_EQ(iStatus, 0);
    }
  }
};

TEST_F(SmallAreaErrors, SingleValues) {
  _AX_ATTRIBUTE *pzSurface = nullptr, *pzFace = nullptr, *pzVolume = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceSmallArea(TSur(), 1.0 / 3.0, &pzSurface), 0);
  ASSERT_EQ(ck_SetErrorFaceSmallArea(static_cast<_AX_FACE*>(H(sq.pzFace)), 0.25, &pzFace), 0);
  ASSERT_EQ(ck_SetErrorVolumeSmallVolume(static_cast<_AX_VOLUME*>(H(w.pzVolume)), 1e-9, &pzVolume), 0);
  _AX_TSUR* pzTSur = nullptr;
  double dValue = 0.0;
  ASSERT_EQ(ck_GetErrorInfoSurfaceSmallArea(pzSurface, &pzTSur, &dValue), 0);
  EXPECT_EQ(pzTSur, TSur());
  EXPECT_EQ(dValue, 1.0 / 3.0);
  _AX_VOLUME* pzVol = nullptr;
  ASSERT_EQ(ck_GetErrorInfoVolumeSmallVolume(pzVolume, &pzVol, &dValue), 0);
  EXPECT_EQ(dValue, 1e-9);

  Name(H(sq.pzTSur), "S-1");
  Name(H(w.pzVolume), "V-1");
  const std::string s = Id(sq.pzTSur), f = Id(sq.pzFace), v = Id(w.pzVolume);
  ExpectModes(&ck_WriteLogSurfaceSmallArea, pzSurface,
              {{0, "   Surface ID[" + s + "], Area = (0.333333)\n"},
               {1, ",," + s + ",S-1,0.333333\n"},
               {2, ",,<*F-1>,<->,<->,,-1.000000,0.000000,0.500000,,Area: 0.333333 [mm^2]\n"}});
  ExpectModes(&ck_WriteLogFaceSmallArea, pzFace,
              {{0, "    Face ID[" + f + "], Area = (0.250000)\n"},
               {1, ",," + f + ",F-1,0.250000\n"},
               {2, ",,<*F-1>,<->,<->,,x,x,x,,Area: 0.250000 [mm^2]\n"}});
  ExpectModes(&ck_WriteLogVolumeSmallVolume, pzVolume,
              {{0, ",," + v + ",0.000000\n"},
               {1, ",," + v + ",,0.000000\n"},  // a volume's own name, none here
               {2, ",,<*V-1>,<->,<->,,x,x,x,,Volume: 0.000000 [mm^3]\n"}});

  _AX_FACE* pzF = nullptr;
  EXPECT_EQ(ck_GetErrorInfoFaceSmallArea(pzSurface, &pzF, &dValue), 12);
  EXPECT_EQ(ck_GetErrorInfoFaceSmallArea(Record(kCkFaceSmallArea, {H(sq.pzFace)}, {"1", "2"}), &pzF, &dValue), 32);
  EXPECT_EQ(ck_GetErrorInfoFaceSmallArea(Record(kCkFaceSmallArea, {H(sq.pzFace)}, {"1", "2"}), &pzF, nullptr), 0);
  EXPECT_EQ(ck_GetErrorInfoFaceSmallArea(pzFace, nullptr, &dValue), 1);
}

TEST_F(SmallAreaErrors, PatchesByMode) {
  EXPECT_EQ(ck_SetErrorSurfacePatchSmallArea(TSur(), 0, nullptr, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(CountOfType(kCkSurfacePatchSmallArea), 0);
  const int aiU[2] = {2, 4};
  const int aiV[2] = {1, 1};
  const double adArea[2] = {0.01, 0.02};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorSurfacePatchSmallArea(TSur(), 2, aiU, aiV, adArea, &pzAttr), 0);
  _AX_TSUR* pzTSur = nullptr;
  int nCount = 0;
  int* aiVOut = nullptr;
  double* adAreaOut = nullptr;
  ASSERT_EQ(ck_GetErrorInfoSurfacePatchSmallArea(pzAttr, &pzTSur, &nCount, nullptr, &aiVOut, &adAreaOut), 0);
  EXPECT_EQ(nCount, 2);
  EXPECT_EQ(aiVOut[1], 1);
  EXPECT_EQ(adAreaOut[1], 0.02);
  ax_free(&aiVOut);
  ax_free(&adAreaOut);

  const std::string s = Id(sq.pzTSur);
  const std::string strPatches = std::string("        Patch : U (0.250000)-(0.500000), V (0.000000)-(1.000000) \n") +
                                 "        Area  : (0.010000) \n" +
                                 "        Patch : U (0.750000)-(1.000000), V (0.000000)-(1.000000) \n" +
                                 "        Area  : (0.020000) \n";
  ExpectModes(&ck_WriteLogSurfacePatchSmallArea, pzAttr,
              {{0, "    Surface ID[" + s + "], Number of small patch = (2) \n" + strPatches},
               {1, ",," + s + ",,2\n" + strPatches},
               {2,
                ",,<*F-1>,<->,<->,,-0.500000,0.500000,0.500000,,Found 2 small area patch(es) in V ( 0.010000 "
                "[mm^2], ... ). \n"}});
  // The first patch line under 6702, the later ones under 6703.
  OpenFormats("6702,first %lf %lf %lf %lf\n6703,later %lf %lf %lf %lf\n");
  int iStatus = -1;
  EXPECT_EQ(Log(&ck_WriteLogSurfacePatchSmallArea, pzAttr, &iStatus),
            "    Surface ID[" + s + "], Number of small patch = (2) \nfirst 0.250000 0.500000 0.000000 1.000000" +
                "        Area  : (0.010000) \nlater 0.750000 1.000000 0.000000 1.000000        Area  : (0.020000) \n");

  // A stored span the surface does not have: mode 0 stops at its knots, mode 2 before writing.
  _AX_ATTRIBUTE* const pzFar = Record(kCkSurfacePatchSmallArea, {TSur()}, {"    9    0 1.0"});
  EXPECT_EQ(LogIn(0, &ck_WriteLogSurfacePatchSmallArea, pzFar, &iStatus),
            "    Surface ID[" + s + "], Number of small patch = (1) \n");
  EXPECT_EQ(iStatus, 32);
  EXPECT_EQ(LogIn(2, &ck_WriteLogSurfacePatchSmallArea, pzFar, &iStatus), "");
  EXPECT_EQ(iStatus, 23);
  EXPECT_EQ(ck_GetErrorInfoSurfacePatchSmallArea(Record(kCkSurfacePatchSmallArea, {TSur()}, {"    1 2147483648 1.0"}),
                                                 &pzTSur, &nCount, nullptr, nullptr, nullptr),
            41)
      << "an index beyond an int";
}

TEST_F(SmallAreaErrors, ASurfaceWithoutFacesIsStillLocated) {
  const auto pzBare = w.AddTSur();
  pzBare->GetSurface()->ModifySurface().Attach(test::SquarePlaneSurface(10.0));
  _AX_ATTRIBUTE* const pzAttr = Record(kCkSurfaceSmallArea, {H(pzBare)}, {"2.0"});
  int iStatus = -1;
  EXPECT_EQ(LogIn(2, &ck_WriteLogSurfaceSmallArea, pzAttr, &iStatus),
            ",,<*>,<->,<->,,5.000000,5.000000,0.000000,,Area: 2.000000 [mm^2]\n");
  EXPECT_EQ(iStatus, 0);
}

}  // namespace ck_SmallAreaErrors_test
