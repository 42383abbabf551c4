// The body and volume check-error records and their lines.
#include <gtest/gtest.h>

#include <string>

#include "CheckErrorTestSupport.h"
#include "CheckTestSupport.h"
#include "zuk_check/ck_GetErrorInfoBodyMultiVolume.h"
#include "zuk_check/ck_GetErrorInfoVolumeEntirelyNarrow.h"
#include "zuk_check/ck_GetErrorInfoVolumeVoid.h"
#include "zuk_check/ck_SetErrorBodyMultiVolume.h"
#include "zuk_check/ck_SetErrorVolumeEntirelyNarrow.h"
#include "zuk_check/ck_SetErrorVolumeVoid.h"
#include "zuk_check/ck_WriteLogBodyMultiVolume.h"
#include "zuk_check/ck_WriteLogVolumeEntirelyNarrow.h"
#include "zuk_check/ck_WriteLogVolumeVoid.h"
#include "zuk_list/ax_getidx.h"

namespace ck_BodyErrors_test {

class BodyErrors : public test::CheckErrorFixture {};

TEST_F(BodyErrors, MultiVolumeBodyIsTheRecordsOwner) {
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorBodyMultiVolume(w.pzBody, &pzAttr), 0);
  _AX_BODY* pzBody = nullptr;
  ASSERT_EQ(ck_GetErrorInfoBodyMultiVolume(pzAttr, &pzBody), 0);
  EXPECT_EQ(pzBody, w.pzBody);
  int iBodyId = 0;
  ASSERT_EQ(ax_getidx(w.pzBody, &iBodyId), 0);
  int iStatus = -1;
  EXPECT_EQ(Log(ck_WriteLogBodyMultiVolume, pzAttr, &iStatus), "    Body ID[" + std::to_string(iBodyId) + "]\n");
  EXPECT_EQ(iStatus, 0);

  test::ScopedReports reports;
  EXPECT_EQ(ck_GetErrorInfoBodyMultiVolume(pzAttr, nullptr), 1);
  ASSERT_EQ(ax_AttachAttribute(H(sq.pzFace), pzAttr), 0);
  EXPECT_EQ(ck_GetErrorInfoBodyMultiVolume(pzAttr, &pzBody), 22);
}

TEST_F(BodyErrors, VolumeCategories) {
  w.pzVolume->SetTextProperty("$Name", "Housing");
  const std::string v = Id(w.pzVolume);
  _AX_ATTRIBUTE* pzNarrow = reinterpret_cast<_AX_ATTRIBUTE*>(1);
  ASSERT_EQ(ck_SetErrorVolumeEntirelyNarrow(H(w.pzVolume), &pzNarrow), 0);
  _AX_ATTRIBUTE* pzVoid = nullptr;
  ASSERT_EQ(ck_SetErrorVolumeVoid(H(w.pzVolume), &pzVoid), 0);
  _AX_VOLUME* pzVolume = nullptr;
  ASSERT_EQ(ck_GetErrorInfoVolumeEntirelyNarrow(pzNarrow, &pzVolume), 0);
  EXPECT_EQ(pzVolume, H(w.pzVolume));
  ASSERT_EQ(ck_GetErrorInfoVolumeVoid(pzVoid, &pzVolume), 0);
  EXPECT_EQ(pzVolume, H(w.pzVolume));
  for (int iMode = 0; iMode < 3; ++iMode) {
    SCOPED_TRACE(iMode);
    ASSERT_EQ(ch_SetFlagWriteIdentification(iMode), 0);
    int iStatus = -1;
    EXPECT_EQ(Log(ck_WriteLogVolumeEntirelyNarrow, pzNarrow, &iStatus), ",," + v + "\n");
    const std::string astrVoid[3] = {",," + v + "\n", ",," + v + ",Housing\n", ",,<*>,<->,<->,\n"};
    EXPECT_EQ(Log(ck_WriteLogVolumeVoid, pzVoid, &iStatus), astrVoid[iMode]);
    EXPECT_EQ(iStatus, 0);
  }
  test::ScopedReports reports;
  pzVolume = H(w.pzVolume);
  EXPECT_EQ(ck_GetErrorInfoVolumeEntirelyNarrow(Record(214, {H(sq.pzFace)}, {}), &pzVolume), 24);
  EXPECT_EQ(pzVolume, nullptr) << "cleared first";
  EXPECT_EQ(ck_WriteLogVolumeEntirelyNarrow(nullptr, stdout), 1);
}

TEST_F(BodyErrors, VoidLineNamesAFaceOfTheInnerShell) {
  const auto pzInner = w.Make<kfc::KxmBrepShell>();
  w.pzVolume->AddShell(pzInner);
  const auto pzFace = w.Make<kfc::KxmBrepFace>();
  const auto pzTFace = w.Make<kfc::KxmBrepTFace>();
  pzInner->AddTFace(pzTFace);
  pzFace->AddTFace(pzTFace);
  w.AddTSur()->AddFace(pzFace);
  Name(H(pzFace), "INNER");
  Name(H(w.pzVolume), "V");
  _AX_ATTRIBUTE* pzVoid = nullptr;
  ASSERT_EQ(ck_SetErrorVolumeVoid(H(w.pzVolume), &pzVoid), 0);
  ASSERT_EQ(ch_SetFlagWriteIdentification(2), 0);
  int iStatus = -1;
  EXPECT_EQ(Log(ck_WriteLogVolumeVoid, pzVoid, &iStatus), ",,<*V>,<*INNER>,<->,\n");
  EXPECT_EQ(iStatus, 0);
}

}  // namespace ck_BodyErrors_test
