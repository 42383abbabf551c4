// The face's trim and create statuses and the UV curve's boundary flag and
// trimmed-surface link, written and read back on a square face.
#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"
#include "support/BrepWorld.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_SetFaceData.h"
#include "zuk_access/ax_SetUVCrvData.h"

namespace ax_FaceAndUvcSetters_test {

using test::BrepWorld;
using H = kfc::KxmObjectHeader*;

template <class T>
H Of(const kfc::KxmSmartPtr<T>& p) {
  return BrepWorld::Handle(p);
}

TEST(ax_FaceStatus, RoundTripAndRefusals) {
  BrepWorld w;
  const BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  H const pzFace = Of(sq.pzFace);
  int32_t iTrim = -5, iCreate = -5;
  ASSERT_EQ(ax_GetFaceTrimStatus(pzFace, &iTrim), 0);
  EXPECT_EQ(iTrim, 0);
  ASSERT_EQ(ax_SetFaceTrimStatus(pzFace, 2), 0);
  ASSERT_EQ(ax_SetFaceCreateStatus(pzFace, 3), 0);
  ASSERT_EQ(ax_GetFaceTrimStatus(pzFace, &iTrim), 0);
  ASSERT_EQ(ax_GetFaceCreateStatus(pzFace, &iCreate), 0);
  EXPECT_EQ(iTrim, 2);
  EXPECT_EQ(iCreate, 3);

  erClear();
  EXPECT_EQ(ax_GetFaceTrimStatus(nullptr, &iTrim), 1);
  EXPECT_EQ(ax_GetFaceCreateStatus(pzFace, nullptr), 2);
  EXPECT_EQ(ax_SetFaceTrimStatus(nullptr, 1), 1);
  // A handle of another kind is refused, not misread.
  EXPECT_EQ(ax_GetFaceTrimStatus(Of(sq.pzLoop), &iTrim), 99);
  EXPECT_EQ(ax_SetFaceCreateStatus(Of(sq.pzLoop), 1), 99);
  EXPECT_EQ(iTrim, 2);
  erClear();
}

TEST(ax_SetUvcBndFlag, StoresTheFlag) {
  BrepWorld w;
  const BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  for (int32_t iFlag : {-1, 0, 3, 6}) {
    SCOPED_TRACE(iFlag);
    ASSERT_EQ(ax_SetUvcBndFlag(Of(sq.aUvcs[1]), iFlag), 0);
    int iRead = -9;
    ASSERT_EQ(ax_GetUvcBndFlag(Of(sq.aUvcs[1]), &iRead), 0);
    EXPECT_EQ(iRead, iFlag);
  }
  EXPECT_EQ(ax_SetUvcBndFlag(nullptr, 0), 99);
  EXPECT_EQ(ax_SetUvcBndFlag(Of(sq.pzFace), 0), 99);
  erClear();
}

TEST(ax_SetUvcTSur, LinksRelinksAndUnlinks) {
  BrepWorld w;
  const BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  const auto pzOther = w.AddTSur();
  H const pzUvc = Of(sq.aUvcs[0]);
  auto TSurOf = [&] {
    H pzTSur = nullptr;
    EXPECT_EQ(ax_GetUvcTSur(pzUvc, &pzTSur), 0);
    return pzTSur;
  };
  ASSERT_EQ(TSurOf(), Of(sq.pzTSur));
  // The same trimmed surface again changes nothing.
  ASSERT_EQ(ax_SetUvcTSur(pzUvc, Of(sq.pzTSur)), 0);
  EXPECT_EQ(TSurOf(), Of(sq.pzTSur));
  // Another one replaces the link: the old one no longer holds the curve.
  ASSERT_EQ(ax_SetUvcTSur(pzUvc, Of(pzOther)), 0);
  EXPECT_EQ(TSurOf(), Of(pzOther));
  EXPECT_FALSE(sq.pzTSur->IsSetTEdgeForZukInternalUse(sq.aUvcs[0]));
  EXPECT_TRUE(pzOther->IsSetTEdgeForZukInternalUse(sq.aUvcs[0]));
  // Null unlinks; null on an unlinked curve is a no-op.
  ASSERT_EQ(ax_SetUvcTSur(pzUvc, nullptr), 0);
  EXPECT_EQ(TSurOf(), nullptr);
  EXPECT_EQ(ax_SetUvcTSur(pzUvc, nullptr), 0);
  EXPECT_EQ(TSurOf(), nullptr);
  EXPECT_EQ(ax_SetUvcTSur(pzUvc, Of(sq.pzFace)), 99);
  EXPECT_EQ(TSurOf(), nullptr);
  erClear();
}

}  // namespace ax_FaceAndUvcSetters_test
