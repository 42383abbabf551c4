// The default polygon set's construction, clone and transform.
#include "kfc_model/KxmDefaultPolygonSet.h"

#include <gtest/gtest.h>

#include "kfc_model/KxmPropertyTestSupport.h"
#include "kfc_utility/KxuException.h"

namespace KxmDefaultPolygonSet_test {

TEST(KxmDefaultPolygonSet, StartsWithTheReservedEntries) {
  const kfc::KxmDefaultPolygonSet zSet(kfc::KXM_NORM_VEC_MODE_NO_NORMAL, kfc::KXM_UV_PARAM_MODE_NO_PARAM);
  EXPECT_EQ(zSet.GetDataType(), kfc::KXM_POLYGON_SET_TYPE_TRIANGULATED);
  EXPECT_EQ(zSet.GetVertexCoord(0).x, 0.0);
  EXPECT_THROW(zSet.GetVertexCoord(1), kfc::KxuException);
  EXPECT_EQ(kxm_test::MakePolygonSet()->AddVertex({0, 0, 0}), 2);
}

TEST(KxmDefaultPolygonSet, CloneIsIndependentAndTransformMovesPointsNotVectors) {
  const auto pzSet = kxm_test::MakePolygonSet();
  const auto pzClone = pzSet->CreateClone();
  EXPECT_EQ(pzClone->GetNormalVectorMode(), kfc::KXM_NORM_VEC_MODE_NO_NORMAL);
  EXPECT_EQ(pzClone->GetUvParameterMode(), kfc::KXM_UV_PARAM_MODE_NO_PARAM);
  const kxm_test::Matrix zMove = kxm_test::Translation(1, 1, 1);
  pzClone->Transform(0.0, zMove.data());
  EXPECT_EQ(pzClone->GetVertexCoord(1).z, 4.0);
  EXPECT_EQ(pzClone->GetVector(1).x, 1.0);
  EXPECT_EQ(pzSet->GetVertexCoord(1).z, 3.0);
  const kxm_test::Matrix zTurn = kxm_test::QuarterTurnZ();
  pzClone->Transform(0.0, zTurn.data());
  EXPECT_EQ(pzClone->GetVector(1).y, 1.0);
}

}  // namespace KxmDefaultPolygonSet_test
