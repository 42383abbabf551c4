// A face's display attributes, layer, name, colour, counters, dummies and mesh
// written through the setters and read back through the getters.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmBrepFace.h"
#include "support/BrepWorld.h"
#include "zuk_access/ax_GetDisplayData.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_SetFaceData.h"
#include "zuk_utility/ax_calloc.h"

namespace ax_SetFaceDisplay_test {

using test::BrepWorld;

struct FaceSetters : ::testing::Test {
  void SetUp() override { erClear(); }
  void TearDown() override { erClear(); }
  BrepWorld w;
  BrepWorld::Ptr<kfc::KxmBrepFace> pzKfcFace = w.AddFace(w.AddTSur());
  _AX_FACE* Face() const { return BrepWorld::Handle(pzKfcFace); }
  int32_t Disp(int32_t iIndex) const {
    int32_t iValue = -99;
    EXPECT_EQ(ax_GetFaceDispAttr(Face(), iIndex, &iValue), 0);
    return iValue;
  }
};

TEST_F(FaceSetters, DisplayAttributesStoreRefuseAndKeepTheColourPair) {
  struct Case {
    const char* what;
    int32_t iIndex, iValue, iStatus;
    int32_t aiExpected[6];  // indexes 0 to 5 read back after the call
  };
  // Without properties: layer 0 (none), display 1, pick 1, line type 0, no colour.
  const Case aCases[] = {
      {"layer", 0, 12, 0, {12, 1, 1, 0, -1, 0}},
      {"display", 1, 0, 0, {12, 0, 1, 0, -1, 0}},
      {"pick", 2, 3, 0, {12, 0, 3, 0, -1, 0}},
      {"line type", 3, 4, 0, {12, 0, 3, 4, -1, 0}},
      {"refused display", 1, -1, 99, {12, 0, 3, 4, -1, 0}},
      {"refused pick", 2, -1, 99, {12, 0, 3, 4, -1, 0}},
      {"refused font", 3, -2, 99, {12, 0, 3, 4, -1, 0}},
      {"both halves negative: no colour made", 5, -1, 0, {12, 0, 3, 4, -1, 0}},
      {"colour id", 4, 515250, 0, {12, 0, 3, 4, 515250, 0}},
      {"transparency keeps the id", 5, 30, 0, {12, 0, 3, 4, 515250, 30}},
      {"id keeps the transparency", 4, 1020200, 0, {12, 0, 3, 4, 1020200, 30}},
      {"ignored slot", 6, 5, 0, {12, 0, 3, 4, 1020200, 30}},
      {"bad index", 8, 1, 99, {12, 0, 3, 4, 1020200, 30}},
      {"layer removed", 0, -1, 0, {0, 0, 3, 4, 1020200, 30}},
  };
  for (const Case& c : aCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ax_SetFaceDispAttr(Face(), c.iIndex, c.iValue), c.iStatus);
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(Disp(i), c.aiExpected[i]) << "index " << i;
  }
  int32_t iLayer = 0;
  ASSERT_EQ(ax_GetFaceLayer(Face(), &iLayer), 0);
  EXPECT_EQ(iLayer, -1);
  EXPECT_EQ(ax_SetFaceDispAttr(nullptr, 1, 1), 99);
}

TEST_F(FaceSetters, NameLayerTextAndColour) {
  int32_t bOk = 0;
  char acName[16] = {};
  ASSERT_EQ(ax_SetFaceName(Face(), "Top"), 0);
  EXPECT_EQ(ax_SetFaceName(Face(), nullptr), 99);
  ASSERT_EQ(ax_GetFaceName(Face(), sizeof acName, nullptr, acName, &bOk), 0);
  EXPECT_EQ(bOk, 1);
  EXPECT_STREQ(acName, "Top");

  std::string strText = "x";
  ASSERT_EQ(ax_SetFaceLayerText(Face(), ""), 0);
  ASSERT_TRUE(pzKfcFace->GetTextProperty("$LayerText", &strText));
  EXPECT_EQ(strText, "");
  ASSERT_EQ(ax_SetFaceLayerText(Face(), nullptr), 0);
  EXPECT_FALSE(pzKfcFace->GetTextProperty("$LayerText", &strText));

  kfc::KxmMaterialColorDefinition zColor{};
  zColor.iType = 3;
  zColor.adValue[0] = 0.25, zColor.adValue[1] = 0.5, zColor.adValue[2] = 0.75, zColor.adValue[3] = 1.0;
  EXPECT_EQ(ax_SetFaceMaterialColor(Face(), nullptr), 99);
  ASSERT_EQ(ax_SetFaceMaterialColor(Face(), &zColor), 0);
  double adRgb[3] = {};
  ASSERT_EQ(ax_GetFaceMaterialColorRgb(Face(), adRgb, &bOk), 0);
  EXPECT_EQ(bOk, 1);
  EXPECT_DOUBLE_EQ(adRgb[1], 0.5);
  ASSERT_EQ(ax_RemoveFaceMaterialColor(Face()), 0);
  ASSERT_EQ(ax_GetFaceMaterialColorRgb(Face(), adRgb, &bOk), 0);
  EXPECT_EQ(bOk, 0);
}

TEST_F(FaceSetters, CountersDummiesAndMesh) {
  ASSERT_EQ(ax_IncrementFaceModification(Face()), 0);
  ASSERT_EQ(ax_IncrementFaceModification(Face()), 0);
  ASSERT_EQ(ax_ResetFaceModification(Face()), 0);
  EXPECT_EQ(pzKfcFace->GetModifyNumber(), 0);
  EXPECT_EQ(pzKfcFace->GetAllModifyNumber(), 2);
  ASSERT_EQ(ax_ResetFaceAllModification(Face()), 0);
  EXPECT_EQ(pzKfcFace->GetAllModifyNumber(), 0);
  EXPECT_EQ(ax_ResetFaceModification(nullptr), 1);

  ASSERT_EQ(ax_SetFaceDummy(Face(), 1, 7), 0);
  EXPECT_EQ(pzKfcFace->GetReservedValue(1), 7);
  EXPECT_EQ(ax_SetFaceDummy(Face(), 2, 7), 99);
  EXPECT_EQ(ax_SetFaceDummy(Face(), -1, 7), 99);

  // The face has no mesh: the update only stores the new one, which the face
  // then owns and the remove frees.
  _AX_MESH* pzMesh = nullptr;
  ASSERT_EQ(ax_calloc(1, sizeof(_AX_MESH), &pzMesh), 0);
  ASSERT_NE(pzMesh, nullptr);
  ASSERT_EQ(ax_UpdateFaceMesh(Face(), pzMesh), 0);
  _AX_MESH* pzHeld = nullptr;
  ASSERT_EQ(ax_GetFaceMesh(Face(), &pzHeld), 0);
  EXPECT_EQ(pzHeld, pzMesh);
  ASSERT_EQ(ax_RemoveFaceMesh(Face()), 0);
  EXPECT_EQ(ax_UpdateFaceMesh(nullptr, nullptr), 1);
}

}  // namespace ax_SetFaceDisplay_test
