// The default polygon set's construction, building, listing, strips and
// fans, clone and transform.
#include "kfc_model/KxmDefaultPolygonSet.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "kfc_model/KxmPropertyTestSupport.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuRaisedCondition.h"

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

using kfc::KxmDefaultPolygonSet;
using kxu_test::RaisedCondition;

std::vector<int64_t> List(const std::function<uint64_t(uint64_t, int64_t*)>& list) {
  std::vector<int64_t> v(list(0, nullptr));
  if (!v.empty()) list(v.size(), v.data());
  return v;
}

// A set without normals holding six vertices.
struct SixVertices : KxmDefaultPolygonSet {
  SixVertices() : KxmDefaultPolygonSet(kfc::KXM_NORM_VEC_MODE_NO_NORMAL, kfc::KXM_UV_PARAM_MODE_NO_PARAM) {
    for (int i = 0; i < 6; ++i) AddVertex({double(i), 0, 0});
  }
};

TEST(KxmDefaultPolygonSet, DataTypeMovesDownAsPolygonsAreAdded) {
  SixVertices zSet;
  EXPECT_EQ(zSet.GetRequiredIndexSize(), 3u);
  const int64_t aiQuad[4] = {1, 2, 3, 4}, aiTri[3] = {1, 2, 3};
  zSet.AddPolygon(3, aiTri, nullptr, nullptr);
  EXPECT_EQ(zSet.GetDataType(), kfc::KXM_POLYGON_SET_TYPE_TRIANGULATED);
  zSet.AddPolygon(4, aiQuad, nullptr, nullptr);
  zSet.AddPolygon(3, aiTri, nullptr, nullptr);
  EXPECT_EQ(zSet.GetDataType(), kfc::KXM_POLYGON_SET_TYPE_SINGLE_LOOP);
  zSet.AddInnerLoopToLastPolygon(3, aiTri, nullptr, nullptr);
  EXPECT_EQ(zSet.GetDataType(), kfc::KXM_POLYGON_SET_TYPE_GENERAL);
  EXPECT_EQ(List([&](uint64_t n, int64_t* a) { return zSet.GetAllLoopIndexInPolygon(3, n, a); }),
            (std::vector<int64_t>{3, 4}));
  EXPECT_EQ(List([&](uint64_t n, int64_t* a) { return zSet.GetAllTVertexIndexInLoop(2, 2, n, a); }),
            (std::vector<int64_t>{4, 5, 6, 7}));
}

TEST(KxmDefaultPolygonSet, RefusedAddsLeaveTheSetAsItWas) {
  SixVertices zSet;
  const int64_t aiBad[3] = {1, 2, 7};
  struct Case {
    const char* what;
    std::function<void()> add;
    const char* condition;
  };
  const Case cases[] = {
      {"vertex beyond the set", [&] { zSet.AddPolygon(3, aiBad, nullptr, nullptr); },
       "IsValidVertexIndex( aiVertex[i] )"},
      {"null corners", [&] { zSet.AddPolygon(3, nullptr, nullptr, nullptr); }, "aiVertex != NULL"},
      {"inner loop without polygon", [&] { zSet.AddInnerLoopToLastPolygon(3, aiBad, nullptr, nullptr); },
       "GetPolygonIndexBegin() < GetPolygonIndexEnd()"},
      {"group of no polygon", [&] { zSet.AddPolygonGroup({1}); }, "IsValidPolygonIndex( aiPolygon[i] )"},
      {"strip of no triangle", [&] { zSet.AddTriStrip(0, aiBad, nullptr); }, "nTriangle > 0"},
      {"strip over a bad vertex", [&] { zSet.AddTriStrip(1, aiBad, nullptr); }, "IsValidVertexIndex( aiVertex[i] )"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(RaisedCondition(k.add), k.condition);
    EXPECT_EQ(zSet.GetAllPolygonIndex(0, nullptr), 0u);
    EXPECT_EQ(zSet.GetRequiredIndexSize(), 3u);
  }
  KxmDefaultPolygonSet zPerVertex(kfc::KXM_NORM_VEC_MODE_PER_VERTEX, kfc::KXM_UV_PARAM_MODE_NO_PARAM);
  zPerVertex.AddVertex({0, 0, 0});
  const int64_t aiOne[1] = {1};
  EXPECT_EQ(RaisedCondition([&] { zPerVertex.AddPolygon(1, aiOne, nullptr, nullptr); }),
            "m_zCoordinates.size() == m_zVectors.size()");
}

TEST(KxmDefaultPolygonSet, StripsAndFansDecodeBackIntoTheirSequences) {
  SixVertices zSet;
  const int64_t aiRun[5] = {1, 2, 3, 4, 5};
  const int64_t iStrip = zSet.AddTriStrip(3, aiRun, nullptr);
  EXPECT_EQ(iStrip, 1);
  EXPECT_EQ(List([&](uint64_t n, int64_t* a) { return zSet.GetAllTVertexIndexInLoop(2, 2, n, a); }).size(), 3u);
  EXPECT_EQ(zSet.GetTVertexVertexIndex(2, 2, 4), 3) << "odd triangles swap their first two corners";
  EXPECT_EQ(List([&](uint64_t n, int64_t* a) { return zSet.GetTriStrip(iStrip, n, a, nullptr); }),
            (std::vector<int64_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(zSet.GetTriStrip(iStrip + 1, 0, nullptr, nullptr), 0u);
  int64_t aiTwo[2] = {0, 0};
  EXPECT_EQ(zSet.GetTriStripPolygon(iStrip, 2, aiTwo), 3u);
  EXPECT_EQ(std::vector<int64_t>(aiTwo, aiTwo + 2), (std::vector<int64_t>{1, 2}));
  EXPECT_EQ(RaisedCondition([&] { zSet.GetTriStrip(0, 0, nullptr, nullptr); }), "GetPolygonIndexBegin() <= iTriStrip");

  const int64_t iFan = zSet.AddTriFan(2, aiRun, nullptr);
  EXPECT_EQ(List([&](uint64_t n, int64_t* a) { return zSet.GetTriFan(iFan, n, a, nullptr); }),
            (std::vector<int64_t>{1, 2, 3, 4}));
  const int64_t aiTri[3] = {4, 5, 6};
  zSet.AddPolygon(3, aiTri, nullptr, nullptr);
  // Exclusive listing: 2 leaves the strip out, 4 the fan, other bits nothing.
  EXPECT_EQ(List([&](uint64_t n, int64_t* a) { return zSet.GetAllExclusivePolygonIndex(2, n, a); }),
            (std::vector<int64_t>{4, 5, 6}));
  EXPECT_EQ(List([&](uint64_t n, int64_t* a) { return zSet.GetAllExclusivePolygonIndex(6, n, a); }),
            (std::vector<int64_t>{6}));
  EXPECT_EQ(zSet.GetAllExclusivePolygonIndex(1, 0, nullptr), 6u);

  // A hole in the fan's last triangle ends the fan; its triangles stay.
  zSet.AddTriFan(1, aiRun, nullptr);
  zSet.AddInnerLoopToLastPolygon(3, aiTri, nullptr, nullptr);
  EXPECT_EQ(List([&](uint64_t n, int64_t* a) { return zSet.GetAllTriFanIndex(n, a); }), (std::vector<int64_t>{iFan}));
  EXPECT_EQ(zSet.GetAllPolygonIndex(0, nullptr), 7u);
}

TEST(KxmDefaultPolygonSet, MirrorTurnsLoopsAndDropsStripsAssignmentKeepsTheTargetsStrips) {
  SixVertices zSet;
  const int64_t aiQuad[4] = {1, 2, 3, 4}, aiRun[4] = {1, 2, 3, 4};
  zSet.AddPolygon(4, aiQuad, nullptr, nullptr);
  zSet.AddTriStrip(2, aiRun, nullptr);

  SixVertices zCopy;
  zCopy.AddTriFan(1, aiRun, nullptr);
  zCopy = zSet;
  EXPECT_EQ(zCopy.GetAllPolygonIndex(0, nullptr), 3u);
  EXPECT_EQ(zCopy.GetAllTriStripIndex(0, nullptr), 0u);
  EXPECT_EQ(zCopy.GetAllTriFanIndex(0, nullptr), 1u) << "the target's own fan stays";

  const kxm_test::Matrix zMirror = {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  zSet.Transform(0.0, zMirror.data());
  std::vector<int64_t> vecCorners;
  for (int64_t t = 1; t <= 4; ++t) vecCorners.push_back(zSet.GetTVertexVertexIndex(1, 1, t));
  EXPECT_EQ(vecCorners, (std::vector<int64_t>{4, 3, 2, 1}));
  EXPECT_EQ(zSet.GetAllTriStripIndex(0, nullptr), 0u);
  EXPECT_EQ(zSet.GetVertexCoord(2).x, -1.0);
}

}  // namespace KxmDefaultPolygonSet_test
