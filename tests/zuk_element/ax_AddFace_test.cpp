// Creation of faces, loops, shells and face uses in the current body, and the
// skeleton copy of a face.
#include "zuk_element/ax_AddFace.h"

#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmBrepFace.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "support/ListMembers.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetDisplayData.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetShellData.h"
#include "zuk_access/ax_GetTFaceData.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_element/ax_AddUvc.h"
#include "zuk_element/ax_CopySkeleton.h"
#include "zuk_element/ax_CreateEdge.h"
#include "zuk_element/ax_SearchElementById.h"
#include "zuk_env/ax_AllocateElement.h"
#include "zuk_list/ax_ConvertYrf2ColorIdToMaterialColor.h"
#include "zuk_list/ax_getidx.h"

namespace ax_AddFace_test {

using test::BrepWorld;

constexpr int kTSurFaceRing = 2;
constexpr int kFaceLoopList = 4;
constexpr int kFaceTFaceRing = 5;
constexpr int kShellTFaceList = 6;
constexpr int kVolumeShellList = 7;
constexpr int kBodyLoopList = 11;
constexpr int kBodyFaceList = 12;

struct FaceCreation : ::testing::Test {
  void SetUp() override { ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0); }
  void TearDown() override {
    erClear();
    ax_ClearCurrentBody();
  }
  _AX_TSUR* TSur() { return BrepWorld::Handle(pzTSur); }
  _AX_SHELL* Shell() { return BrepWorld::Handle(w.pzShell); }

  static kfc::KxmMaterialColorDefinition Red() {
    kfc::KxmMaterialColorDefinition zColor{};
    EXPECT_EQ(ax_ConvertYrf2ColorIdToMaterialColor(2, 0, &zColor), 0);
    return zColor;
  }

  test::ScopedErrorRecord zErrors;
  BrepWorld w;
  BrepWorld::Ptr<kfc::KxmBrepTSurface> pzTSur = w.AddTSur();
};

TEST_F(FaceCreation, FaceInShellWithDisplayData) {
  const kfc::KxmMaterialColorDefinition zRed = Red();
  _AX_FACE* f = nullptr;
  ASSERT_EQ(ax_addfac3(Shell(), TSur(), 7, 1, 5, 0, 1, 2, &zRed, &f), 0);
  ASSERT_NE(f, nullptr);
  int iId = 0;
  EXPECT_EQ(ax_getidx(f, &iId), 0);
  EXPECT_EQ(iId, 7);
  EXPECT_TRUE(test::ListHolds(TSur(), kTSurFaceRing, f));
  EXPECT_TRUE(test::ListHolds(w.pzBody, kBodyFaceList, f));
  const std::vector<void*> vecTFace = test::ListMembers(f, kFaceTFaceRing);
  ASSERT_EQ(vecTFace.size(), 1u);
  EXPECT_TRUE(test::ListHolds(Shell(), kShellTFaceList, vecTFace[0]));
  int32_t iValue = -9;
  EXPECT_EQ(ax_GetFaceLayer(f, &iValue), 0);
  EXPECT_EQ(iValue, 5);
  const int32_t aiWant[4] = {5, 0, 1, 2};
  for (int32_t k = 1; k <= 3; ++k) {
    EXPECT_EQ(ax_GetFaceDispAttr(f, k, &iValue), 0);
    EXPECT_EQ(iValue, aiWant[k]) << k;
  }
  kfc::KxmMaterialColorDefinition zColor{};
  int32_t bSet = 0;
  EXPECT_EQ(ax_GetFaceMaterialColor(f, &zColor, &bSet), 0);
  EXPECT_EQ(bSet, 1);
  int32_t bEqual = 0;
  EXPECT_EQ(ax_IsEqualMaterialColor(zColor, zRed, &bEqual), 0);
  EXPECT_EQ(bEqual, 1);
  EXPECT_EQ(ax_GetFaceCreateStatus(f, &iValue), 0);
  EXPECT_EQ(iValue, 1);
  EXPECT_EQ(ax_GetFaceTrimStatus(f, &iValue), 0);
  EXPECT_EQ(iValue, 0);
  void* pFound = nullptr;
  EXPECT_EQ(ax_SearchElementById(0, 6, 7, &pFound), 0);
  EXPECT_EQ(pFound, f);
}

TEST_F(FaceCreation, FaceRefusalsAndNoShell) {
  _AX_FACE* f = nullptr;
  EXPECT_EQ(ax_addfac3(Shell(), TSur(), 1, 1, 0, 1, 1, 0, nullptr, nullptr), 3);
  EXPECT_EQ(ax_addfac3(Shell(), nullptr, 1, 1, 0, 1, 1, 0, nullptr, &f), 2);
  EXPECT_EQ(test::ListCount(TSur(), kTSurFaceRing), 0);
  // A negative font is refused after the face is in the body, before it is
  // handed out.
  EXPECT_EQ(ax_addfac3(nullptr, TSur(), 1, 1, 0, 1, 1, -2, nullptr, &f), 14);
  EXPECT_EQ(f, nullptr);
  ASSERT_EQ(ax_addfac3(nullptr, TSur(), 2, 1, 0, 1, 1, 0, nullptr, &f), 0);
  EXPECT_EQ(test::ListCount(f, kFaceTFaceRing), 0);
  EXPECT_TRUE(test::ListHolds(TSur(), kTSurFaceRing, f));
  ax_ClearCurrentBody();
  _AX_FACE* g = nullptr;
  EXPECT_EQ(ax_addfac3(nullptr, TSur(), 3, 1, 0, 1, 1, 0, nullptr, &g), 1);
  EXPECT_EQ(g, nullptr);
}

TEST_F(FaceCreation, LoopsWithAndWithoutFace) {
  _AX_FACE* f = nullptr;
  ASSERT_EQ(ax_addfac3(Shell(), TSur(), 1, 1, 0, 1, 1, 0, nullptr, &f), 0);
  _AX_LOOP* l = nullptr;
  ASSERT_EQ(ax_addlop2(f, 4, &l), 0);
  EXPECT_TRUE(test::ListHolds(f, kFaceLoopList, l));
  EXPECT_TRUE(test::ListHolds(w.pzBody, kBodyLoopList, l));
  int iType = 0;
  EXPECT_EQ(ax_GetLoopType(l, &iType), 0);
  EXPECT_EQ(iType, -1);
  _AX_LOOP* pzFree = nullptr;
  ASSERT_EQ(ax_addlop2(nullptr, 5, &pzFree), 0);
  _AX_FACE* pzOwner = f;
  EXPECT_EQ(ax_GetLoopFace(pzFree, &pzOwner), 0);
  EXPECT_EQ(pzOwner, nullptr);
  EXPECT_TRUE(test::ListHolds(w.pzBody, kBodyLoopList, pzFree));
  // Only the lock holds a loop without face.
  EXPECT_EQ(ax_FreeLoop(&pzFree), 0);
}

TEST_F(FaceCreation, FaceUseAndShells) {
  _AX_FACE* f = nullptr;
  ASSERT_EQ(ax_addfac3(nullptr, TSur(), 1, 1, 0, 1, 1, 0, nullptr, &f), 0);
  _AX_TFACE* t = nullptr;
  ASSERT_EQ(ax_addtfc(f, nullptr, -1, &t), 0);
  ASSERT_NE(t, nullptr);
  int32_t iDirection = 0, iDummy = 7;
  EXPECT_EQ(ax_GetTFaceDirection(t, &iDirection), 0);
  EXPECT_EQ(iDirection, -1);
  EXPECT_EQ(ax_GetTFaceDummy(t, 1, &iDummy), 0);
  EXPECT_EQ(iDummy, 0);
  EXPECT_TRUE(test::ListHolds(f, kFaceTFaceRing, t));
  _AX_SHELL* pzOwner = Shell();
  EXPECT_EQ(ax_GetTFaceShell(t, &pzOwner), 0);
  EXPECT_EQ(pzOwner, nullptr);

  _AX_VOLUME* v = BrepWorld::Handle(w.pzVolume);
  _AX_SHELL* s = nullptr;
  ASSERT_EQ(ax_addshl2(v, 40, 1, &s), 0);
  EXPECT_TRUE(test::ListHolds(v, kVolumeShellList, s));
  // The id names the shell just made: no second one.
  _AX_SHELL* s2 = nullptr;
  ASSERT_EQ(ax_addshl2(v, 40, 0, &s2), 0);
  EXPECT_EQ(s2, s);
  _AX_TFACE* t2 = nullptr;
  ASSERT_EQ(ax_addtfc(f, s, 1, &t2), 0);
  EXPECT_TRUE(test::ListHolds(s, kShellTFaceList, t2));
  EXPECT_EQ(ax_GetTFaceDirection(t2, &iDirection), 0);
  EXPECT_EQ(iDirection, 1);
  EXPECT_EQ(test::ListCount(f, kFaceTFaceRing), 2);
  EXPECT_EQ(ax_FreeTFace(&t), 0);

  // By ids: a volume id that names nothing gives a shell of no volume.
  _AX_SHELL* s3 = nullptr;
  ASSERT_EQ(ax_addshl(777, 41, 0, &s3), 0);
  _AX_VOLUME* pzVolume = v;
  EXPECT_EQ(ax_GetShellVolume(s3, &pzVolume), 0);
  EXPECT_EQ(pzVolume, nullptr);
  _AX_SHELL* pzFound = nullptr;
  EXPECT_EQ(ax_ckshid(41, &pzFound), 0);
  EXPECT_EQ(pzFound, s3);
  EXPECT_EQ(ax_FreeShell(&s3), 0);
}

TEST_F(FaceCreation, FaceSkeletonCopy) {
  const kfc::KxmMaterialColorDefinition zRed = Red();
  _AX_FACE* f = nullptr;
  ASSERT_EQ(ax_addfac3(Shell(), TSur(), 3, 1, 6, 0, 1, 2, &zRed, &f), 0);
  dynamic_cast<kfc::KxmBrepFace&>(*static_cast<kfc::KxmObjectHeader*>(f)->GetObject()).SetTextProperty("$Name", "front");
  _AX_FACE* pzPlain = nullptr;
  ASSERT_EQ(ax_addfac3(Shell(), TSur(), 4, 1, 0, 1, 1, 0, nullptr, &pzPlain), 0);

  _AX_FACE* c1 = nullptr;
  _AX_FACE* c2 = nullptr;
  ASSERT_EQ(ax_CopyFaceSkeleton(f, TSur(), &c1), 0);
  ASSERT_EQ(ax_CopyFaceSkeleton(f, TSur(), &c2), 0);
  int i1 = 0, i2 = 0;
  ax_getidx(c1, &i1);
  ax_getidx(c2, &i2);
  EXPECT_EQ(i1, 5);
  EXPECT_EQ(i2, 6);
  int32_t iValue = 0;
  EXPECT_EQ(ax_GetFaceLayer(c1, &iValue), 0);
  EXPECT_EQ(iValue, 6);
  EXPECT_EQ(ax_GetFaceDispAttr(c1, 1, &iValue), 0);
  EXPECT_EQ(iValue, 0);
  EXPECT_EQ(ax_GetFaceDispAttr(c1, 3, &iValue), 0);
  EXPECT_EQ(iValue, 2);
  EXPECT_EQ(test::ListCount(c1, kFaceTFaceRing), 0);
  EXPECT_EQ(test::ListCount(c1, kFaceLoopList), 0);
  char acName[16] = {};
  int32_t bOk = 0;
  EXPECT_EQ(ax_GetFaceName(c1, sizeof acName, nullptr, acName, &bOk), 0);
  EXPECT_EQ(bOk, 1);
  EXPECT_STREQ(acName, "front");

  // A source without colour gives the default colour, not none.
  _AX_FACE* c3 = nullptr;
  ASSERT_EQ(ax_CopyFaceSkeleton(pzPlain, TSur(), &c3), 0);
  kfc::KxmMaterialColorDefinition zColor{}, zDefault{};
  int32_t bSet = 0, bEqual = 0;
  EXPECT_EQ(ax_GetFaceMaterialColor(c3, &zColor, &bSet), 0);
  EXPECT_EQ(bSet, 1);
  ASSERT_EQ(ax_GetDefaultMaterialColor(&zDefault), 0);
  EXPECT_EQ(ax_IsEqualMaterialColor(zColor, zDefault, &bEqual), 0);
  EXPECT_EQ(bEqual, 1);

  _AX_FACE* pzNone = nullptr;
  EXPECT_EQ(ax_CopyFaceSkeleton(nullptr, TSur(), &pzNone), 1);
  EXPECT_EQ(pzNone, nullptr);
}

/// Parameter curves of an edge of the world, with their 2D curve given by
/// control points or taken from a carrier edge.
struct UvcCreation : FaceCreation {
  _AX_EDGE* Edge() {
    if (pzEdge == nullptr)
      pzEdge = BrepWorld::Handle(w.AddEdge(w.AddVertex({0, 0, 0}), w.AddVertex({1, 0, 0})));
    return pzEdge;
  }
  static std::vector<double> Points(_AX_UVCRV* pzUvc, int32_t* piStatus) {
    NW_CURVE* pzCurve = nullptr;
    EXPECT_EQ(ax_GetUvc2DCurveGeometryPtr(pzUvc, piStatus, &pzCurve), 0);
    if (pzCurve == nullptr) return {};
    int32_t iOrder = 0, nCpnt = 0;
    EXPECT_EQ(nwGetInt(pzCurve, &iOrder, &nCpnt, nullptr), 0);
    std::vector<double> vec(static_cast<size_t>(nCpnt) * 4);
    EXPECT_EQ(nwGetDbl(pzCurve, vec.data(), nullptr), 0);
    return vec;
  }
  _AX_EDGE* pzEdge = nullptr;
};

TEST_F(UvcCreation, ValuesPerControlPoint) {
  const double adKnot[4] = {0, 0, 1, 1};
  struct Case {
    int32_t nValues;
    std::vector<double> vecIn;
    std::vector<double> vecWant;  // x, y, z, w per point as the record keeps them
  };
  const Case aCase[] = {
      {2, {0.1, 0.2, 0.3, 0.4}, {0.1, 0.2, 0, 1, 0.3, 0.4, 0, 1}},
      {4, {0.1, 0.2, 9, 1, 0.3, 0.4, 9, 1}, {0.1, 0.2, 0, 1, 0.3, 0.4, 0, 1}},
  };
  for (const Case& k : aCase) {
    SCOPED_TRACE(k.nValues);
    _AX_UVCRV* pzUvc = nullptr;
    ASSERT_EQ(ax_adduv2(TSur(), Edge(), nullptr, -1, 2, k.nValues, 2, 2, adKnot, k.vecIn.data(), &pzUvc), 0);
    int32_t iStatus = 0;
    const std::vector<double> vec = Points(pzUvc, &iStatus);
    EXPECT_EQ(iStatus, 1);
    ASSERT_EQ(vec.size(), k.vecWant.size());
    for (size_t i = 0; i < vec.size(); ++i) EXPECT_DOUBLE_EQ(vec[i], k.vecWant[i]) << i;
    int iFlag = 0;
    EXPECT_EQ(ax_GetUvcDirectionFlag(pzUvc, &iFlag), 0);
    EXPECT_EQ(iFlag, -1);
    EXPECT_EQ(ax_GetUvcBndFlag(pzUvc, &iFlag), 0);
    EXPECT_EQ(iFlag, 2);
    EXPECT_EQ(ax_FreeUVCrv(&pzUvc), 0);
  }
  _AX_UVCRV* pzBare = nullptr;
  ASSERT_EQ(ax_adduv2(TSur(), Edge(), nullptr, 1, 0, 2, 2, 0, nullptr, nullptr, &pzBare), 0);
  int32_t iStatus = -1;
  EXPECT_TRUE(Points(pzBare, &iStatus).empty());
  EXPECT_EQ(iStatus, 0);
  EXPECT_EQ(ax_FreeUVCrv(&pzBare), 0);
}

TEST_F(UvcCreation, CarrierEdgeGivesItsCurveAndGoes) {
  NW_CURVE* pzLine = BrepWorld::Line({0.25, 0.5, 0}, {0.75, 0.5, 0});
  _AX_EDGE* pzCarrier = nullptr;
  ASSERT_EQ(ax_addedg(90, 0, 1, 1, nullptr, 0, 0, 1, 0, 0, 1, 0, -1, -1, -1, nullptr, nullptr, pzLine, &pzCarrier), 0);
  nwFreNbs(&pzLine);
  _AX_UVCRV* pzUvc = nullptr;
  ASSERT_EQ(ax_adduv2(TSur(), Edge(), pzCarrier, 1, 0, 0, 0, 0, nullptr, nullptr, &pzUvc), 0);
  int32_t iStatus = 0;
  const std::vector<double> vec = Points(pzUvc, &iStatus);
  EXPECT_EQ(iStatus, 1);
  ASSERT_EQ(vec.size(), 8u);
  EXPECT_DOUBLE_EQ(vec[0], 0.25);
  EXPECT_DOUBLE_EQ(vec[5], 0.5);
  _AX_EDGE* pzFound = nullptr;
  EXPECT_NE(ax_ckegid(90, &pzFound), 0);
  EXPECT_EQ(pzFound, nullptr);
  EXPECT_EQ(ax_FreeUVCrv(&pzUvc), 0);
}

}  // namespace ax_AddFace_test
