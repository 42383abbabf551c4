// The N-gon polygon set: its interface over handed-over arrays, attribute
// groups, mirroring, the clone and bounds that distrust the counts.
#include "kfc_model/KxmMeshNPolygonSet.h"

#include <gtest/gtest.h>

#include <vector>

#include "kfc_utility/KxuAutoPtr.h"
#include "kfc_utility/KxuException.h"

namespace KxmMeshNPolygonSet_test {

using kfc::KxmMeshNLoopRecord;
using kfc::KxmMeshNPolygonRecord;
using kfc::KxmMeshNPolygonSet;

template <class T>
T* NewArray(std::size_t n) {
  return static_cast<T*>(kfc::KfxCallocMemory(n, sizeof(T)));
}

// One loop per polygon with the given positions and attributes 0 to 4.
void AddPolygons(KxmMeshNPolygonSet& zSet, const std::vector<std::vector<int32_t>>& vecLoops,
                 const std::vector<std::vector<int32_t>>& vecAttr) {
  zSet.SetPolygonData(NewArray<KxmMeshNPolygonRecord>(vecLoops.size()));
  zSet.SetPolygonCount(static_cast<int32_t>(vecLoops.size()));
  for (std::size_t p = 0; p < vecLoops.size(); ++p) {
    const auto i = static_cast<int32_t>(p);
    zSet.SetLoopData(i, NewArray<KxmMeshNLoopRecord>(1));
    zSet.GetPolygonArray()[p].nLoop = 1;
    auto* piIndex = NewArray<int32_t>(vecLoops[p].size());
    std::copy(vecLoops[p].begin(), vecLoops[p].end(), piIndex);
    zSet.SetVertexIndexArrayInLoop(i, 0, piIndex);
    zSet.GetPolygonArray()[p].pzLoop[0].nVertex = static_cast<int32_t>(vecLoops[p].size());
    for (std::size_t k = 0; k < vecAttr[p].size(); ++k) zSet.SetPolygonAttrData(i, static_cast<int32_t>(k), vecAttr[p][k]);
  }
}

std::vector<int64_t> Group(const KxmMeshNPolygonSet& zSet, int64_t iGroup) {
  std::vector<int64_t> vec(zSet.GetAllPolygonIndexInPolygonGroup(iGroup, 0, nullptr));
  zSet.GetAllPolygonIndexInPolygonGroup(iGroup, vec.size(), vec.data());
  return vec;
}

TEST(KxmMeshNPolygonSet, InterfaceOverTheArrays) {
  KxmMeshNPolygonSet zSet(kfc::KXM_NORM_VEC_MODE_NO_NORMAL);
  EXPECT_EQ(zSet.GetAllPolygonIndex(0, nullptr), 0u);
  EXPECT_EQ(zSet.GetAllPolygonGroupIndex(0, nullptr), 0u);
  AddPolygons(zSet, {{0, 1, 2, 3}}, {{}});
  EXPECT_EQ(zSet.GetDataType(), kfc::KXM_POLYGON_SET_TYPE_TRIANGULATED) << "never derived from the polygons";
  EXPECT_EQ(zSet.GetUvParameterMode(), kfc::KXM_UV_PARAM_MODE_NO_PARAM);
  EXPECT_EQ(zSet.GetAllTVertexIndexInLoop(1, 1, 0, nullptr), 4u);
  EXPECT_EQ(zSet.GetTVertexVertexIndex(1, 1, 1), 1);
  EXPECT_EQ(zSet.GetTVertexVertexIndex(1, 1, 4), 4);
  EXPECT_THROW(zSet.GetTVertexVertexIndex(1, 1, 5), kfc::KxuException);
  EXPECT_THROW(zSet.GetAllParameterIndex(0, nullptr), kfc::KxuException);
  EXPECT_THROW(zSet.GetTVertexNormalVectorIndex(1, 1, 1), kfc::KxuException);
  EXPECT_EQ(zSet.GetTriStrip(1, 0, nullptr, nullptr), 0u);
  EXPECT_EQ(zSet.GetAllExclusivePolygonIndex(6, 0, nullptr), 1u);

  zSet.SetNormalVectorData(NewArray<kfc::_fw_vec>(4));
  zSet.SetNormalVectorData(NewArray<kfc::_fw_vec>(4));
  EXPECT_EQ(zSet.GetNormalVectorMode(), kfc::KXM_NORM_VEC_MODE_PER_VERTEX);
  zSet.ClearNormalVectorData();
  EXPECT_EQ(zSet.GetNormalVectorMode(), kfc::KXM_NORM_VEC_MODE_NO_NORMAL);
}

TEST(KxmMeshNPolygonSet, PointCountGoesWithTheLastPointArray) {
  KxmMeshNPolygonSet zSet(kfc::KXM_NORM_VEC_MODE_NO_NORMAL);
  zSet.SetVertexData(NewArray<kfc::_fw_vec>(3));
  zSet.SetNormalVectorData(NewArray<kfc::_fw_vec>(3));
  zSet.SetVertexCount(3);
  zSet.ClearVertexData();
  EXPECT_EQ(zSet.GetVertexCount(), 3);
  zSet.ClearNormalVectorData();
  EXPECT_EQ(zSet.GetVertexCount(), 0);
}

TEST(KxmMeshNPolygonSet, GroupsFollowAttributeBytesAndAreRebuilt) {
  KxmMeshNPolygonSet zSet(kfc::KXM_NORM_VEC_MODE_NO_NORMAL);
  // Attribute 4 decides first, by its lowest byte: 256 sorts before 1.
  AddPolygons(zSet, {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}},
              {{0, 0, 0, 0, 1}, {0, 0, 0, 0, 256}, {0, 0, 0, 0, 1, 9, 9, 9}});
  ASSERT_EQ(zSet.GetAllPolygonGroupIndex(0, nullptr), 2u);
  EXPECT_EQ(Group(zSet, 1), (std::vector<int64_t>{2}));
  EXPECT_EQ(Group(zSet, 2), (std::vector<int64_t>{1, 3})) << "attributes 5 to 7 play no part";
  zSet.SetPolygonAttrData(2, 0, 5);
  EXPECT_EQ(zSet.GetAllPolygonGroupIndex(0, nullptr), 3u);
}

TEST(KxmMeshNPolygonSet, MirrorReversesLoopsAndCloneIsDeep) {
  KxmMeshNPolygonSet zSet(kfc::KXM_NORM_VEC_MODE_NO_NORMAL);
  AddPolygons(zSet, {{0, 1, 2, 3}}, {{}});
  const double adRotate[16] = {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  zSet.Transform(0.0, adRotate);
  EXPECT_EQ(zSet.GetTVertexVertexIndex(1, 1, 1), 1);
  const double adMirror[16] = {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  const std::unique_ptr<KxmMeshNPolygonSet> pzClone = zSet.CreateClone();
  zSet.Transform(0.0, adMirror);
  EXPECT_EQ(zSet.GetTVertexVertexIndex(1, 1, 1), 4);
  EXPECT_EQ(pzClone->GetTVertexVertexIndex(1, 1, 1), 1) << "the clone owns its own index arrays";
}

// A count read from a file may exceed the array it counts; the set's own walks
// (destruction, transform, clone) stop at the array.
TEST(KxmMeshNPolygonSet, CountsBeyondTheArraysAreBounded) {
  KxmMeshNPolygonSet zSet(kfc::KXM_NORM_VEC_MODE_NO_NORMAL);
  AddPolygons(zSet, {{0, 1, 2}}, {{}});
  zSet.SetPolygonCount(100000);
  zSet.GetPolygonArray()[0].nLoop = 100000;
  zSet.GetPolygonArray()[0].pzLoop[0].nVertex = 100000;
  zSet.SetVertexData(NewArray<kfc::_fw_vec>(2));
  zSet.SetVertexCount(100000);
  EXPECT_EQ(zSet.GetAllPolygonIndex(0, nullptr), 1u);
  EXPECT_THROW(zSet.GetVertexCoord(50000), kfc::KxuException);
  const double adMirror[16] = {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  zSet.Transform(0.0, adMirror);
  EXPECT_EQ(zSet.CreateClone()->GetPolygonCount(), 1);
}

}  // namespace KxmMeshNPolygonSet_test
