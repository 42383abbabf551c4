// The primitive record and its parameter records: allocation, the field
// family's statuses, and the release of a primitive with the planes it owns.
#include "zuk_access/ax_PrimitiveData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "kfc_model/KxmElement.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_PrimitiveData_test {

struct BlockFree {
  template <class T>
  void operator()(T* p) const {
    ax_free(&p);
  }
};
template <class T>
using BlockPtr = std::unique_ptr<T, BlockFree>;

// A zero-filled parameter record as the neutral-file reader makes it.
template <class T>
T* NewPrm() {
  T* pzPrm = nullptr;
  EXPECT_EQ(ax_calloc(1, sizeof(T), &pzPrm), 0);
  return pzPrm;
}

struct PrimitiveFree {
  void operator()(_AX_PRIMITIVE* p) const { EXPECT_EQ(ax_FreePrimitive(&p), 0); }
};
using PrimitivePtr = std::unique_ptr<_AX_PRIMITIVE, PrimitiveFree>;

// A primitive owning pGen (may be null).
PrimitivePtr NewPrimitive(int32_t iType, void* pGen) {
  _AX_PRIMITIVE* pzPrimitive = nullptr;
  EXPECT_EQ(ax_AllocatePrimitive(&pzPrimitive), 0);
  EXPECT_EQ(ax_SetPrimitiveType(pzPrimitive, iType), 0);
  if (pGen != nullptr) {
    EXPECT_EQ(ax_SetPrimitiveGen(pzPrimitive, pGen), 0);
  }
  return PrimitivePtr(pzPrimitive);
}

TEST(ax_PrimitiveData, AllocationGivesABarePrimitive) {
  const PrimitivePtr pzPrimitive = NewPrimitive(0, nullptr);
  uint8_t eType = 0;
  int32_t iValue = -1;
  EXPECT_EQ(ax_GetPrimitiveOwnType(pzPrimitive.get(), &eType), 0);
  EXPECT_EQ(eType, AX_PRIMITIVE_TYPE);
  EXPECT_EQ(ax_GetPrimitiveIndex(pzPrimitive.get(), &iValue), 0);
  EXPECT_EQ(iValue, 0);
  EXPECT_EQ(ax_GetPrimitiveColor(pzPrimitive.get(), &iValue), 0);
  EXPECT_EQ(iValue, 0);
  void* pGen = &iValue;
  EXPECT_EQ(ax_GetPrimitiveGen(pzPrimitive.get(), &pGen), 0);
  EXPECT_EQ(pGen, nullptr);
  EXPECT_EQ(pzPrimitive->apLink[0], nullptr);
  EXPECT_TRUE(pzPrimitive->pzYrf3Element.IsNull());
  EXPECT_EQ(ax_AllocatePrimitive(nullptr), 1);
}

TEST(ax_PrimitiveData, FieldFamilyStatuses) {
  const PrimitivePtr pzPrimitive = NewPrimitive(AX_PRM_CONE_TYPE, NewPrm<_AX_PRM_CONE>());
  const BlockPtr<_AX_PRM_PLANE> pzPlane(NewPrm<_AX_PRM_PLANE>());
  const BlockPtr<_AX_PRM_PYRAMID> pzPyramid(NewPrm<_AX_PRM_PYRAMID>());
  const BlockPtr<_AX_PRM_PROJECT> pzProject(NewPrm<_AX_PRM_PROJECT>());
  _AX_PRM_CONE* pzCone = nullptr;
  ASSERT_EQ(ax_GetPrimitiveCone(pzPrimitive.get(), &pzCone), 0);
  double d = 0.0;
  double ad[3] = {};
  int32_t i = 0;
  _AX_PRM_PLANE* pzOut = nullptr;
  kfc::KxmSmartPtr<kfc::KxmElement> pzElement;
  struct Case {
    const char* what;
    std::function<int()> call;
    int status;
  };
  const Case cases[] = {
      {"getter, null record", [&] { return ax_GetPrimitiveColor(nullptr, &i); }, 1},
      {"getter, null output", [&] { return ax_GetPrimitiveColor(pzPrimitive.get(), nullptr); }, 2},
      {"setter, null record", [&] { return ax_SetPrmConeHeight(nullptr, 1.0); }, 1},
      {"vector getter, null record first", [&] { return ax_GetPrmPlanePoint(nullptr, nullptr); }, 1},
      {"vector setter, null vector", [&] { return ax_SetPrmPyramidApex(pzPyramid.get(), nullptr); }, 2},
      {"reference setter, null plane", [&] { return ax_SetPrmProjectPlaneP(pzProject.get(), nullptr); }, 2},
      {"reference getter, null record", [&] { return ax_GetPrmPrismStartPlaneP(nullptr, &pzOut); }, 1},
      {"kind getter, null output", [&] { return ax_GetPrimitiveCone(pzPrimitive.get(), nullptr); }, 2},
      {"dummy index 2", [&] { return ax_GetPrimitiveDummy(pzPrimitive.get(), 2, &i); }, 3},
      {"dummy index -1, setter", [&] { return ax_SetPrimitiveDummy(pzPrimitive.get(), -1, 5); }, 3},
      {"dummy, null output before index", [&] { return ax_GetPrimitiveDummy(pzPrimitive.get(), 9, nullptr); }, 2},
      {"matrix setter, null matrix", [&] { return ax_SetPrimitiveMatrix(pzPrimitive.get(), nullptr); }, 2},
      {"parent, null record", [&] { return ax_GetParentPrimitive(nullptr, nullptr); }, 1},
      {"element getter, null record", [&] { return ax_GetPrimitiveYrf3Element(nullptr, &pzElement); }, 99},
      {"element getter, null output", [&] { return ax_GetPrimitiveYrf3Element(pzPrimitive.get(), nullptr); }, 99},
      {"element setter, null record", [&] { return ax_SetPrimitiveYrf3Element(nullptr, pzElement); }, 99},
      {"element getter, none stored", [&] { return ax_GetPrimitiveYrf3Element(pzPrimitive.get(), &pzElement); }, 0},
      {"value getter", [&] { return ax_GetPrmConeHeight(pzCone, &d); }, 0},
      {"vector getter", [&] { return ax_GetPrmPlaneVector2(pzPlane.get(), ad); }, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(k.call(), k.status);
  }
}

TEST(ax_PrimitiveData, TypeSettersRefuseCodesOutOfRangeAndStoreNothing) {
  const BlockPtr<_AX_PRM_CLOSE> pzClose(NewPrm<_AX_PRM_CLOSE>());
  const BlockPtr<_AX_PRM_FACE> pzFace(NewPrm<_AX_PRM_FACE>());
  ASSERT_EQ(ax_SetPrmCloseType(pzClose.get(), 2), 0);
  ASSERT_EQ(ax_SetPrmFaceType(pzFace.get(), 1), 0);
  struct Case {
    int32_t iType;
    int closeStatus;
    int faceStatus;
  };
  for (const Case k : {Case{0, 3, 3}, Case{4, 3, 3}, Case{3, 0, 3}, Case{-1, 3, 3}}) {
    SCOPED_TRACE(k.iType);
    EXPECT_EQ(ax_SetPrmCloseType(pzClose.get(), k.iType), k.closeStatus);
    EXPECT_EQ(ax_SetPrmFaceType(pzFace.get(), k.iType), k.faceStatus);
  }
  int32_t iType = 0;
  EXPECT_EQ(ax_GetPrmCloseType(pzClose.get(), &iType), 0);
  EXPECT_EQ(iType, 3);
  EXPECT_EQ(ax_GetPrmFaceType(pzFace.get(), &iType), 0);
  EXPECT_EQ(iType, 1);
}

TEST(ax_PrimitiveData, ParameterRecordPointsBackAndIsReadAsAnyKind) {
  const PrimitivePtr pzPrimitive = NewPrimitive(AX_PRM_SPHERE_TYPE, NewPrm<_AX_PRM_SPHERE>());
  _AX_PRM_SPHERE* pzSphere = nullptr;
  ASSERT_EQ(ax_GetPrimitiveSphere(pzPrimitive.get(), &pzSphere), 0);
  ASSERT_EQ(ax_SetPrmSphereOuterRadius(pzSphere, 5.0), 0);
  // No test of the type: the cone getter hands out the sphere record.
  _AX_PRM_CONE* pzCone = nullptr;
  EXPECT_EQ(ax_GetPrimitiveCone(pzPrimitive.get(), &pzCone), 0);
  EXPECT_EQ(static_cast<void*>(pzCone), static_cast<void*>(pzSphere));
  _AX_PRIMITIVE* pzParent = nullptr;
  EXPECT_EQ(ax_GetParentPrimitive(pzSphere, &pzParent), 0);
  EXPECT_EQ(pzParent, pzPrimitive.get());
  double dRadius = 0.0;
  EXPECT_EQ(ax_GetPrmSphereOuterRadius(pzSphere, &dRadius), 0);
  EXPECT_EQ(dRadius, 5.0);
}

TEST(ax_PrimitiveData, MatrixAndReservePairRoundTrip) {
  const PrimitivePtr pzPrimitive = NewPrimitive(AX_PRM_DUMMY_TYPE, nullptr);
  double aadIn[4][4] = {};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) aadIn[r][c] = r * 4 + c + 0.5;
  ASSERT_EQ(ax_SetPrimitiveMatrix(pzPrimitive.get(), aadIn), 0);
  double aadOut[4][4] = {};
  ASSERT_EQ(ax_GetPrimitiveMatrix(pzPrimitive.get(), aadOut), 0);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(aadOut[r][c], aadIn[r][c]);
  ASSERT_EQ(ax_SetPrimitiveDummy(pzPrimitive.get(), 0, 7), 0);
  ASSERT_EQ(ax_SetPrimitiveDummy(pzPrimitive.get(), 1, -9), 0);
  int32_t aiValue[2] = {};
  EXPECT_EQ(ax_GetPrimitiveDummy(pzPrimitive.get(), 0, &aiValue[0]), 0);
  EXPECT_EQ(ax_GetPrimitiveDummy(pzPrimitive.get(), 1, &aiValue[1]), 0);
  EXPECT_EQ(aiValue[0], 7);
  EXPECT_EQ(aiValue[1], -9);
}

// Run under LSan: every plane record a primitive owns goes with it.
TEST(ax_PrimitiveData, FreePrimitiveFreesTheOwnedPlanesAndClearsThePointer) {
  auto* const pzPrism = NewPrm<_AX_PRM_PRISM>();
  ASSERT_EQ(ax_SetPrmPrismStartPlaneP(pzPrism, NewPrm<_AX_PRM_PLANE>()), 0);
  ASSERT_EQ(ax_SetPrmPrismEndPlaneP(pzPrism, NewPrm<_AX_PRM_PLANE>()), 0);
  auto* const pzVase = NewPrm<_AX_PRM_VASE>();
  ASSERT_EQ(ax_SetPrmVaseLoopPlaneP(pzVase, NewPrm<_AX_PRM_PLANE>()), 0);
  auto* const pzProject = NewPrm<_AX_PRM_PROJECT>();
  ASSERT_EQ(ax_SetPrmProjectPlaneP(pzProject, NewPrm<_AX_PRM_PLANE>()), 0);
  struct Case {
    const char* what;
    int32_t iType;
    void* pGen;
  };
  const Case cases[] = {
      {"prism", AX_PRM_PRISM_TYPE, pzPrism},
      {"vase", AX_PRM_VASE_TYPE, pzVase},
      {"project", AX_PRM_PROJECT_TYPE, pzProject},
      {"prism without planes", AX_PRM_PRISM_TYPE, NewPrm<_AX_PRM_PRISM>()},
      {"no parameter record", AX_PRM_ASSOCIATED_TYPE, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    _AX_PRIMITIVE* pzPrimitive = NewPrimitive(k.iType, k.pGen).release();
    EXPECT_EQ(ax_FreePrimitive(&pzPrimitive), 0);
    EXPECT_EQ(pzPrimitive, nullptr);
    EXPECT_EQ(ax_FreePrimitive(&pzPrimitive), 2);
  }
  EXPECT_EQ(ax_FreePrimitive(nullptr), 1);
}

TEST(ax_PrimitiveData, FreePrmPlaneStatuses) {
  _AX_PRM_PLANE* pzPlane = NewPrm<_AX_PRM_PLANE>();
  EXPECT_EQ(ax_FreePrmPlane(&pzPlane), 0);
  EXPECT_EQ(pzPlane, nullptr);
  EXPECT_EQ(ax_FreePrmPlane(&pzPlane), 2);
  EXPECT_EQ(ax_FreePrmPlane(nullptr), 1);
}

TEST(ax_PrimitiveData, SetPrimitiveGenWithNullEmptiesTheSlot) {
  const PrimitivePtr pzPrimitive = NewPrimitive(AX_PRM_PIPE_TYPE, nullptr);
  const BlockPtr<_AX_PRM_PIPE> pzPipe(NewPrm<_AX_PRM_PIPE>());
  ASSERT_EQ(ax_SetPrimitiveGen(pzPrimitive.get(), pzPipe.get()), 0);
  EXPECT_EQ(pzPipe->pzPrimitive, pzPrimitive.get());
  EXPECT_EQ(ax_SetPrimitiveGen(pzPrimitive.get(), nullptr), 0);
  void* pGen = pzPipe.get();
  EXPECT_EQ(ax_GetPrimitiveGen(pzPrimitive.get(), &pGen), 0);
  EXPECT_EQ(pGen, nullptr);
}

// The full association walk needs attribute uses on primitives (list 33); here
// only what holds with or without that list.
TEST(ax_PrimitiveData, AssociationQueriesOfAPrimitiveWithoutAttribute) {
  const PrimitivePtr pzPrimitive = NewPrimitive(AX_PRM_ASSOCIATED_TYPE, nullptr);
  EXPECT_EQ(ax_GetPrmAssociatedElement(pzPrimitive.get(), nullptr), 2);
  EXPECT_EQ(ax_GetPrmAllAssociatedElements(pzPrimitive.get(), nullptr, nullptr), 2);
  int iMarker = 0;
  void* pElement = &iMarker;
  EXPECT_NE(ax_GetPrmAssociatedElement(pzPrimitive.get(), &pElement), 0);
  EXPECT_EQ(pElement, &iMarker) << "no element handed out";
  int nElement = 0;
  void** apElement = nullptr;
  EXPECT_NE(ax_GetPrmAllAssociatedElements(pzPrimitive.get(), &nElement, &apElement), 0);
  EXPECT_EQ(apElement, nullptr);
}

}  // namespace ax_PrimitiveData_test
