// Shell pair check errors: interference within a volume (177) and within a
// body (183), and embedded shells (178).
#include <gtest/gtest.h>

#include "CheckErrorModeSupport.h"
#include "zuk_check/ck_GetErrorInfoShellsDuplicate.h"
#include "zuk_check/ck_GetErrorInfoShellsInterfere.h"
#include "zuk_check/ck_SetErrorShellsDuplicate.h"
#include "zuk_check/ck_SetErrorShellsInterfere.h"
#include "zuk_check/ck_WriteLogShellsDuplicate.h"
#include "zuk_check/ck_WriteLogShellsInterfere.h"

namespace ck_ShellPairErrors_test {

class ShellPairErrors : public test::CheckErrorModes {
 protected:
  void SetUp() override {
    CheckErrorModes::SetUp();
    pzShell2 = w.Make<kfc::KxmBrepShell>();
    w.pzVolume->AddShell(pzShell2);
  }
  _AX_SHELL* Shell(int i) const { return static_cast<_AX_SHELL*>(i == 0 ? H(w.pzShell) : H(pzShell2)); }
  _AX_FACE* Face(int i) const { return static_cast<_AX_FACE*>(i == 0 ? H(sq.pzFace) : H(pzFace2)); }
  test::BrepWorld::Ptr<kfc::KxmBrepShell> pzShell2;
  test::BrepWorld::Ptr<kfc::KxmBrepFace> pzFace2 = w.AddFace(w.AddTSur());
};

TEST_F(ShellPairErrors, InterferenceInVolumeAndBody) {
  _AX_FACE* const apFace[2] = {Face(0), Face(1)};
  const double adValue[5] = {0.001, 0.1, 0.2, 0.3, 1.0 / 3.0};
  _AX_ATTRIBUTE *pzInVolume = nullptr, *pzInBody = nullptr;
  ASSERT_EQ(ck_SetErrorShellsInterfereInVolume(Shell(0), Shell(1), apFace, adValue, &pzInVolume), 0);
  ASSERT_EQ(ck_SetErrorShellsInBodyInterfere(Shell(0), Shell(1), apFace, adValue, &pzInBody), 0);
  _AX_SHELL *pzS1 = nullptr, *pzS2 = nullptr;
  _AX_FACE* apOut[2] = {nullptr, nullptr};
  double adOut[5] = {};
  ASSERT_EQ(ck_GetErrorInfoShellsInterfere(pzInBody, &pzS1, &pzS2, apOut, adOut), 0);
  EXPECT_EQ(pzS2, Shell(1));
  EXPECT_EQ(apOut[1], Face(1));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(adOut[i], adValue[i]);

  const std::string s1 = Id(w.pzShell), s2 = Id(pzShell2), v = Id(w.pzVolume),
                    b = std::to_string(w.pzBody->zHead.m_iElementId);
  const std::string strFaces = "    Face ID[" + Id(sq.pzFace) + "](U 0.100000, V 0.200000) - Face ID[" + Id(pzFace2) +
                               "](U 0.300000, V 0.333333): Distance[0.001000]\n";
  for (int iMode = 0; iMode <= 2; ++iMode) {
    SCOPED_TRACE(iMode);
    int iStatus = -1;
    EXPECT_EQ(
        LogIn(iMode, &ck_WriteLogShellsInterfereInVolume, pzInVolume, &iStatus),
        "    Shell ID[" + s1 + "] in Volume ID[" + v + "] - Shell ID[" + s2 + "] in Volume ID[" + v + "]\n" + strFaces);
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogShellsInBodyInterfere, pzInBody, &iStatus),
              "    Shell ID[" + s1 + "] in Volume ID[" + v + "] - Shell ID[" + s2 + "] in Volume ID[" + v +
                  "] in Body ID[" + b + "]\n" + strFaces);
    EXPECT_EQ(iStatus, 0);
  }
}

TEST_F(ShellPairErrors, FacePairsOfTwoOneAndNone) {
  const double adValue[5] = {1, 2, 3, 4, 5};
  _AX_FACE* const apSame[2] = {Face(0), Face(0)};
  _AX_ATTRIBUTE *pzSame = nullptr, *pzNone = nullptr;
  ASSERT_EQ(ck_SetErrorShellsInterfereInVolume(Shell(0), Shell(1), apSame, adValue, &pzSame), 0);
  ASSERT_EQ(ck_SetErrorShellsInterfereInVolume(Shell(0), Shell(1), nullptr, adValue, &pzNone), 0);
  _AX_SHELL *pzS1 = nullptr, *pzS2 = nullptr;
  _AX_FACE* apOut[2] = {nullptr, nullptr};
  ASSERT_EQ(ck_GetErrorInfoShellsInterfere(pzSame, &pzS1, &pzS2, apOut, nullptr), 0);
  EXPECT_EQ(pzS2, Shell(1));
  EXPECT_EQ(apOut[0], Face(0));
  EXPECT_EQ(apOut[1], Face(0));
  int iStatus = -1;
  const std::string strLog = Log(&ck_WriteLogShellsInterfere, pzSame, &iStatus);
  EXPECT_NE(strLog.find("Face ID[" + Id(sq.pzFace) + "](U 2.000000, V 3.000000) - Face ID[" + Id(sq.pzFace) + "]"),
            std::string::npos)
      << strLog;
  apOut[0] = apOut[1] = nullptr;
  ASSERT_EQ(ck_GetErrorInfoShellsInterfere(pzNone, &pzS1, &pzS2, apOut, nullptr), 0);
  EXPECT_EQ(apOut[0], nullptr) << "no faces: the pair is not written";
  EXPECT_EQ(Log(&ck_WriteLogShellsInterfere, pzNone, &iStatus), "") << "the writer needs both faces";
  EXPECT_EQ(iStatus, 14);
  EXPECT_EQ(ck_SetErrorShellsInterfereInVolume(Shell(0), Shell(1), nullptr, nullptr, nullptr), 1);
}

TEST_F(ShellPairErrors, EmbeddedShells) {
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorShellsDuplicate(Shell(0), Shell(1), &pzAttr), 0);
  const std::string s1 = Id(w.pzShell), s2 = Id(pzShell2), v = Id(w.pzVolume);
  for (int iMode = 0; iMode <= 2; ++iMode) {
    int iStatus = -1;
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogShellsDuplicate, pzAttr, &iStatus),
              "        Shell ID[" + s1 + "] in Volume[" + v + "]\n");
    EXPECT_EQ(iStatus, 0);
  }
  OpenFormats("7901,%ld/%ld = %ld/%ld\n");
  int iStatus = -1;
  EXPECT_EQ(Log(&ck_WriteLogShellsDuplicate, pzAttr, &iStatus), s1 + "/" + v + " = " + s2 + "/" + v + "\n")
      << "a format file may show both shells";

  const auto pzShell3 = w.Make<kfc::KxmBrepShell>();
  w.pzVolume->AddShell(pzShell3);
  _AX_ATTRIBUTE* const pzThree = Record(kCkShellsDuplicate, {Shell(0), Shell(1), H(pzShell3)}, {});
  EXPECT_EQ(Log(&ck_WriteLogShellsDuplicate, pzThree, &iStatus), "");
  EXPECT_EQ(iStatus, 0);
  int nCount = -1;
  EXPECT_EQ(ck_GetErrorInfoShellsDuplicate(pzThree, &nCount, nullptr), 0);
  EXPECT_EQ(nCount, 3);
  _AX_SHELL *pzS1 = nullptr, *pzS2 = nullptr;
  EXPECT_EQ(ck_GetErrorInfoShellsInterfere(pzThree, &pzS1, &pzS2, nullptr, nullptr), 12);
}

}  // namespace ck_ShellPairErrors_test
