// The N-gon mesh access: index checks, flattened copies, hand-over and release
// of arrays, counts that run past their arrays, and the triangle mesh record.
#include <gtest/gtest.h>

#include <vector>

#include "kfc_model/KxmDefaultPolygonSet.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "support/AssemblyWorld.h"
#include "zuk_access/ax_FreeMeshData.h"
#include "zuk_access/ax_GetMeshData.h"
#include "zuk_access/ax_SetMeshData.h"
#include "zuk_list/ax_LockElement.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_MeshNData_test {

using kfc::KxmPolygonVolume;
using kfc::KxmSmartPtr;
using Loops = std::vector<std::vector<int32_t>>;

template <class T>
T* NewArray(std::size_t n) {
  T* p = nullptr;
  EXPECT_EQ(ax_calloc(n, sizeof(T), &p), 0);
  return p;
}

int32_t* NewIndices(const std::vector<int32_t>& vec) {
  int32_t* pi = NewArray<int32_t>(vec.size());
  std::copy(vec.begin(), vec.end(), pi);
  return pi;
}

// A locked polygon volume with a mesh-N set, filled through the setters as a
// producer fills it: points 0..nPoint-1 at (i, 2i, 3i), then the polygons.
struct MeshN {
  explicit MeshN(const std::vector<Loops>& vecPolygons = {}, int32_t nPoint = 0) {
    pzVolume = kfc::KfxCreateObject<KxmPolygonVolume>(zWorld.Family());
    pzVolume->InitializePolygonSetByMeshNPolygonSet(kfc::KXM_NORM_VEC_MODE_NO_NORMAL);
    EXPECT_EQ(ax_LockElement(KxmSmartPtr<kfc::KxmObject>(pzVolume.GetPointer())), 0);
    if (nPoint > 0) {
      double* adPoint = NewArray<double>(3 * static_cast<std::size_t>(nPoint));
      for (int32_t i = 0; i < nPoint; ++i)
        for (int k = 0; k < 3; ++k) adPoint[3 * i + k] = (k + 1) * i;
      EXPECT_EQ(ax_SetMeshNPointArray(Get(), adPoint, nullptr, nullptr), 0);
      EXPECT_EQ(ax_SetMeshNNumPnt(Get(), nPoint), 0);
    }
    if (vecPolygons.empty()) return;
    const auto nPolygon = static_cast<int32_t>(vecPolygons.size());
    EXPECT_EQ(ax_SetMeshNPolygon(Get(), NewArray<_AX_MESHN_POLYGON>(vecPolygons.size())), 0);
    EXPECT_EQ(ax_SetMeshNNumPoly(Get(), nPolygon), 0);
    for (int32_t p = 0; p < nPolygon; ++p) {
      const Loops& vecLoops = vecPolygons[p];
      EXPECT_EQ(ax_SetMeshNLoop(Get(), p, NewArray<_AX_MESHN_LOOP>(vecLoops.size())), 0);
      EXPECT_EQ(ax_SetMeshNNumLoop(Get(), p, static_cast<int32_t>(vecLoops.size())), 0);
      for (std::size_t l = 0; l < vecLoops.size(); ++l)
        EXPECT_EQ(ax_SetMeshNPolyVertex(Get(), p, static_cast<int32_t>(l), static_cast<int32_t>(vecLoops[l].size()),
                                        NewIndices(vecLoops[l])),
                  0);
    }
  }
  ~MeshN() {
    KxmPolygonVolume* pzHandle = Get();
    EXPECT_EQ(ax_FreeMeshNData(&pzHandle), 0);
  }
  KxmPolygonVolume* Get() const { return pzVolume.GetPointer(); }
  kfc::KxmMeshNPolygonSet& Set() const { return *static_cast<kfc::KxmMeshNPolygonSet*>(pzVolume->GetPolygonSet()); }

  test::AssemblyWorld zWorld;
  KxmSmartPtr<KxmPolygonVolume> pzVolume;
};

// Two polygons: one loop of 3, then loops of 4 and 5.
const std::vector<Loops> kTwoPolygons = {{{0, 1, 2}}, {{0, 1, 2, 3}, {4, 5, 6, 7, 8}}};

TEST(ax_MeshNData, PolygonArrayFlattensLoopsInOrder) {
  MeshN m(kTwoPolygons, 9);
  int32_t nPolygon = -1, nLoop = -1, nVertex = -1;
  int32_t *piLoop = nullptr, *piVertexCount = nullptr, *piVertex = nullptr;
  ASSERT_EQ(ax_GetMeshNPolygonArray(m.Get(), &nPolygon, &nLoop, &nVertex, &piLoop, &piVertexCount, &piVertex), 0);
  EXPECT_EQ(nPolygon, 2);
  EXPECT_EQ(nLoop, 3);
  EXPECT_EQ(nVertex, 12);
  EXPECT_EQ(std::vector<int32_t>(piLoop, piLoop + 2), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(std::vector<int32_t>(piVertexCount, piVertexCount + 3), (std::vector<int32_t>{3, 4, 5}));
  EXPECT_EQ(std::vector<int32_t>(piVertex, piVertex + 12),
            (std::vector<int32_t>{0, 1, 2, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
  ax_free(&piLoop);
  ax_free(&piVertexCount);
  ax_free(&piVertex);

  // Counts alone: the arrays are freed inside (a leak shows in the sanitizer build).
  EXPECT_EQ(ax_GetMeshNPolygonArray(m.Get(), &nPolygon, &nLoop, &nVertex, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(nVertex, 12);
  EXPECT_EQ(ax_GetMeshNPolygonArray(m.Get(), nullptr, &nLoop, &nVertex, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(ax_GetMeshNPolygonArray(nullptr, &nPolygon, &nLoop, &nVertex, nullptr, nullptr, nullptr), 1);

  MeshN empty;
  piLoop = reinterpret_cast<int32_t*>(&m);
  ASSERT_EQ(ax_GetMeshNPolygonArray(empty.Get(), &nPolygon, &nLoop, &nVertex, &piLoop, nullptr, nullptr), 0);
  EXPECT_EQ(nPolygon + nLoop + nVertex, 0);
  EXPECT_EQ(piLoop, nullptr);
}

TEST(ax_MeshNData, IndexChecksOfTheGetters) {
  MeshN m(kTwoPolygons, 6);  // loop indices up to 8, points only up to 5
  MeshN empty;
  int32_t iValue = 0;
  struct Case {
    const char* what;
    int status;
    int actual;
  };
  const Case cases[] = {
      {"attribute slot 0", 0, ax_GetMeshNPolyAttr(m.Get(), 0, 0, &iValue)},
      {"attribute slot 7", 0, ax_GetMeshNPolyAttr(m.Get(), 1, 7, &iValue)},
      {"attribute slot -1", 5, ax_GetMeshNPolyAttr(m.Get(), 0, -1, &iValue)},
      {"attribute slot 8", 5, ax_GetMeshNPolyAttr(m.Get(), 0, 8, &iValue)},
      {"attribute of polygon 2", 4, ax_GetMeshNPolyAttr(m.Get(), 2, 0, &iValue)},
      {"attribute without polygons", 3, ax_GetMeshNPolyAttr(empty.Get(), 0, 0, &iValue)},
      {"attribute, null output", 2, ax_GetMeshNPolyAttr(m.Get(), 0, 0, nullptr)},
      {"null mesh", 1, ax_GetMeshNPolyAttr(nullptr, 0, 0, &iValue)},
      {"loop count of polygon -1", 4, ax_GetMeshNNumLoop(m.Get(), -1, &iValue)},
      {"loop vertices without polygons", 2, ax_GetMeshNPolyVertex(empty.Get(), 0, 0, &iValue, nullptr)},
      {"loop vertices of polygon 2", 3, ax_GetMeshNPolyVertex(m.Get(), 2, 0, &iValue, nullptr)},
      {"loop 1 of a one-loop polygon", 5, ax_GetMeshNPolyVertex(m.Get(), 0, 1, &iValue, nullptr)},
      {"both outputs null", 0, ax_GetMeshNPolyVertex(m.Get(), 1, 1, nullptr, nullptr)},
      {"vertex position 5 of a loop of 5", 7, ax_GetMeshNVertex(m.Get(), 1, 1, 5, &iValue, nullptr, nullptr, nullptr)},
      {"vertex whose point is beyond the points", 11,
       ax_GetMeshNVertex(m.Get(), 1, 1, 4, &iValue, nullptr, nullptr, nullptr)},
      {"vertex, no output asked", 0, ax_GetMeshNVertex(m.Get(), 1, 1, 4, nullptr, nullptr, nullptr, nullptr)},
      {"point -1", 2, ax_GetMeshNPoint(m.Get(), -1, nullptr, nullptr, nullptr)},
      {"point 6 of 6", 2, ax_GetMeshNPoint(m.Get(), 6, nullptr, nullptr, nullptr)},
      {"face without faces", 2, ax_GetMeshNFacePolygon(m.Get(), 0, &iValue, nullptr)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(k.actual, k.status);
  }
  EXPECT_EQ(ax_GetMeshNVertex(m.Get(), 1, 1, 4, &iValue, nullptr, nullptr, nullptr), 11);
  EXPECT_EQ(iValue, 8) << "the index is out before the point step fails";
  double adPoint[3] = {};
  ASSERT_EQ(ax_GetMeshNVertex(m.Get(), 1, 0, 3, &iValue, adPoint, nullptr, nullptr), 0);
  EXPECT_EQ(adPoint[2], 9.0);
}

TEST(ax_MeshNData, CopiesOfLoopAndFaceIndices) {
  MeshN m(kTwoPolygons, 9);
  int32_t nVertex = 0;
  int32_t* piVertex = nullptr;
  ASSERT_EQ(ax_GetMeshNPolyVertex(m.Get(), 1, 1, &nVertex, &piVertex), 0);
  EXPECT_EQ(std::vector<int32_t>(piVertex, piVertex + nVertex), (std::vector<int32_t>{4, 5, 6, 7, 8}));
  ax_free(&piVertex);

  ASSERT_EQ(ax_SetMeshNFace(m.Get(), NewArray<_AX_MESHN_FACE>(1)), 0);
  EXPECT_EQ(ax_SetMeshNNumFace(m.Get(), 1), 0);
  EXPECT_EQ(ax_SetMeshNFacePolygon(m.Get(), 0, 2, NewIndices({1, 2})), 0);
  EXPECT_EQ(ax_SetMeshNFacePolygon(m.Get(), 0, 1, NewIndices({2})), 0) << "the old index array is freed";
  int32_t nPolygon = 0;
  int32_t* piPolygon = nullptr;
  ASSERT_EQ(ax_GetMeshNFacePolygon(m.Get(), 0, &nPolygon, &piPolygon), 0);
  EXPECT_EQ(nPolygon, 1);
  EXPECT_EQ(piPolygon[0], 2);
  ax_free(&piPolygon);
  EXPECT_EQ(ax_GetMeshNFacePolygon(m.Get(), 1, &nPolygon, &piPolygon), 3);
}

TEST(ax_MeshNData, SettersReplaceArraysAndResetTheirCounts) {
  MeshN m(kTwoPolygons, 9);
  const double adTol[2] = {0.25, 1.5};
  EXPECT_EQ(ax_SetMeshNTol(m.Get(), adTol), 0);
  EXPECT_EQ(ax_SetMeshNTol(m.Get(), nullptr), 0);
  double adOut[2] = {};
  EXPECT_EQ(ax_GetMeshNTol(m.Get(), adOut), 0);
  EXPECT_EQ(adOut[0], 0.25);
  EXPECT_EQ(adOut[1], 1.5);
  EXPECT_EQ(ax_SetMeshNPointArray(m.Get(), nullptr, nullptr, nullptr), 2);

  EXPECT_EQ(ax_SetMeshNPolyVertex(m.Get(), 0, 0, 4, NewIndices({3, 2, 1, 0})), 0);
  int32_t nCount = 0;
  EXPECT_EQ(ax_GetMeshNPolyVertex(m.Get(), 0, 0, &nCount, nullptr), 0);
  EXPECT_EQ(nCount, 4);

  // A new loop array leaves the loop count at 0 until it is set again; the
  // old loops' index arrays are the caller's to free first.
  EXPECT_EQ(ax_FreeMeshNVertexInOneLoop(m.Get(), 0, 0), 0);
  EXPECT_EQ(ax_SetMeshNLoop(m.Get(), 0, NewArray<_AX_MESHN_LOOP>(1)), 0);
  EXPECT_EQ(ax_GetMeshNNumLoop(m.Get(), 0, &nCount), 0);
  EXPECT_EQ(nCount, 0);
  int32_t* piRefused = NewIndices({0, 1, 2});
  EXPECT_EQ(ax_SetMeshNPolyVertex(m.Get(), 0, 0, 3, piRefused), 5) << "loop count 0";
  ax_free(&piRefused);  // a refused array stays the caller's

  EXPECT_EQ(ax_SetMeshNPolyAttr(m.Get(), 1, 8, 1), 4);
  EXPECT_EQ(ax_SetMeshNPolyAttr(m.Get(), 1, 3, 42), 0);
  EXPECT_EQ(ax_GetMeshNPolyAttr(m.Get(), 1, 3, &nCount), 0);
  EXPECT_EQ(nCount, 42);
}

// Counts come from model files and producers apart from their arrays: every
// access stops at the array's allocated length instead of reading past it.
TEST(ax_MeshNData, CountsBeyondTheirArraysAreRefused) {
  MeshN m(kTwoPolygons, 9);
  int32_t iValue = 0;
  int32_t* piCopy = nullptr;
  EXPECT_EQ(ax_SetMeshNNumPoly(m.Get(), 1000), 0);
  EXPECT_EQ(ax_GetMeshNPolyAttr(m.Get(), 500, 0, &iValue), 4);
  EXPECT_EQ(ax_SetMeshNNumLoop(m.Get(), 999, 1), 3);
  int32_t n[3] = {};
  EXPECT_EQ(ax_GetMeshNPolygonArray(m.Get(), &n[0], &n[1], &n[2], nullptr, nullptr, nullptr), 3);
  EXPECT_EQ(ax_SetMeshNNumPoly(m.Get(), 2), 0);

  EXPECT_EQ(ax_SetMeshNNumLoop(m.Get(), 0, 1000), 0);
  EXPECT_EQ(ax_GetMeshNPolyVertex(m.Get(), 0, 700, &iValue, nullptr), 5);
  EXPECT_EQ(ax_GetMeshNPolygonArray(m.Get(), &n[0], &n[1], &n[2], nullptr, nullptr, nullptr), 5);
  EXPECT_EQ(ax_SetMeshNNumLoop(m.Get(), 0, 1), 0);

  EXPECT_EQ(ax_SetMeshNPolyVertex(m.Get(), 1, 0, 1000, NewIndices({0, 1, 2, 3})), 0);
  EXPECT_EQ(ax_GetMeshNPolyVertex(m.Get(), 1, 0, &iValue, &piCopy), 6);
  EXPECT_EQ(iValue, 1000);
  EXPECT_EQ(piCopy, nullptr);
  EXPECT_EQ(ax_GetMeshNVertex(m.Get(), 1, 0, 700, &iValue, nullptr, nullptr, nullptr), 7);
  EXPECT_EQ(ax_GetMeshNPolygonArray(m.Get(), &n[0], &n[1], &n[2], nullptr, nullptr, nullptr), 7);

  EXPECT_EQ(ax_SetMeshNNumPnt(m.Get(), 100000), 0);
  double adPoint[3] = {};
  EXPECT_EQ(ax_GetMeshNPoint(m.Get(), 50000, adPoint, nullptr, nullptr), 2);

  EXPECT_EQ(ax_SetMeshNFace(m.Get(), NewArray<_AX_MESHN_FACE>(1)), 0);
  EXPECT_EQ(ax_SetMeshNNumFace(m.Get(), 1000), 0);
  EXPECT_EQ(ax_GetMeshNFacePolygon(m.Get(), 600, &iValue, nullptr), 3);
  // The walks free what the arrays hold and report the excess.
  EXPECT_EQ(ax_FreeMeshNFacePolygonAll(m.Get()), 11);
  EXPECT_EQ(ax_FreeMeshNVertexAll(m.Get()), 0);
}

TEST(ax_MeshNData, FreesReportTheirChecks) {
  MeshN m(kTwoPolygons, 9);
  EXPECT_EQ(ax_FreeMeshNVertexInOneLoop(m.Get(), 0, 1), 5);
  EXPECT_EQ(ax_FreeMeshNVertexInOneLoop(m.Get(), 2, 0), 3);
  EXPECT_EQ(ax_FreeMeshNLoopInOnePolygon(m.Get(), 2), 2);
  EXPECT_EQ(ax_FreeMeshNPolygonInOneFace(m.Get(), 0), 2);
  EXPECT_EQ(ax_FreeMeshNPoint(nullptr), 1);

  MeshN bare;
  EXPECT_EQ(ax_SetMeshNNumPoly(bare.Get(), 3), 0);
  EXPECT_EQ(ax_FreeMeshNVertexAll(bare.Get()), 12);
  EXPECT_EQ(ax_FreeMeshNLoopAll(bare.Get()), 11);
  EXPECT_EQ(ax_FreeMeshNLoopInOnePolygon(bare.Get(), 0), 2) << "no array: refused, not read";
}

TEST(ax_MeshNData, FreeMeshNDataEmptiesAndUnlocks) {
  KxmPolygonVolume* pzNull = nullptr;
  EXPECT_EQ(ax_FreeMeshNData(&pzNull), 0);

  MeshN m(kTwoPolygons, 9);
  ASSERT_EQ(ax_SetMeshNFace(m.Get(), NewArray<_AX_MESHN_FACE>(1)), 0);
  ASSERT_EQ(ax_SetMeshNNumFace(m.Get(), 1), 0);
  ASSERT_EQ(ax_SetMeshNFacePolygon(m.Get(), 0, 2, NewIndices({1, 2})), 0);
  KxmPolygonVolume* pzHandle = m.Get();
  ASSERT_EQ(ax_FreeMeshNData(&pzHandle), 0);
  EXPECT_EQ(pzHandle, m.Get());
  EXPECT_FALSE(m.Get()->GetObjectHeader()->IsLocked());
  const kfc::KxmMeshNPolygonSet& zSet = m.Set();
  EXPECT_EQ(zSet.GetVertexCount() + zSet.GetPolygonCount() + zSet.GetFaceCount(), 0);
  EXPECT_EQ(zSet.GetVertexArray(), nullptr);
  EXPECT_EQ(zSet.GetPolygonArray(), nullptr);
  EXPECT_EQ(zSet.GetFaceArray(), nullptr);
}

TEST(ax_MeshNData, AnotherKindOfSetIsRefused) {
  MeshN m;
  m.Get()->InitializePolygonSetByDefaultPolygonSet(kfc::KXM_NORM_VEC_MODE_NO_NORMAL, kfc::KXM_UV_PARAM_MODE_NO_PARAM);
  int32_t n = 0;
  EXPECT_EQ(ax_GetMeshNNumPnt(m.Get(), &n), 99);
  EXPECT_EQ(ax_SetMeshNNumPoly(m.Get(), 1), 99);
  EXPECT_EQ(ax_FreeMeshNPolygon(m.Get()), 99);
  KxmPolygonVolume* pzHandle = m.Get();
  EXPECT_EQ(ax_FreeMeshNData(&pzHandle), 0);
  EXPECT_FALSE(m.Get()->GetObjectHeader()->IsLocked());
}

TEST(ax_MeshData, TriangleRecord) {
  _AX_MESH* pzMesh = nullptr;
  ASSERT_EQ(ax_calloc(1, sizeof(_AX_MESH), &pzMesh), 0);
  double* adPoint = NewArray<double>(6);
  adPoint[3] = 7.0;
  int32_t* aiTriangle = NewIndices({0, 1, 1});
  EXPECT_EQ(ax_SetMeshPoint(pzMesh, adPoint, nullptr, nullptr), 0);
  EXPECT_EQ(ax_SetMeshNumPnt(pzMesh, 2), 0);
  EXPECT_EQ(ax_SetMeshPolygon(pzMesh, aiTriangle), 0);
  EXPECT_EQ(ax_SetMeshNumPoly(pzMesh, 1), 0);
  double adXyz[3] = {};
  double adNormal[3] = {-1.0, -1.0, -1.0};
  EXPECT_EQ(ax_GetMeshPoint(pzMesh, 1, adXyz, adNormal, nullptr), 0);
  EXPECT_EQ(adXyz[0], 7.0);
  EXPECT_EQ(adNormal[0], -1.0) << "no normals: the output is left alone";
  EXPECT_EQ(ax_GetMeshPoint(pzMesh, 2, adXyz, nullptr, nullptr), 2);
  int32_t aiOut[3] = {};
  EXPECT_EQ(ax_GetMeshPolygon(pzMesh, 0, aiOut), 0);
  EXPECT_EQ(aiOut[2], 1);
  EXPECT_EQ(ax_GetMeshPolygon(pzMesh, 1, aiOut), 2);
  EXPECT_EQ(ax_SetMeshTol(pzMesh, nullptr), 2);
  EXPECT_EQ(ax_GetMeshTol(nullptr, adXyz), 1);
  EXPECT_EQ(ax_FreeMeshData(&pzMesh), 0);
  EXPECT_EQ(pzMesh, nullptr);
}

}  // namespace ax_MeshNData_test
