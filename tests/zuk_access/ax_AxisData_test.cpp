// Axis attributes: the exact record layout both ways, layer and colour kept in
// step with their properties, and records from files that do not scan.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "kfc_model/KxmAttribute.h"
#include "support/AssemblyWorld.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_GetAxisData.h"
#include "zuk_access/ax_SetAxisData.h"
#include "zuk_utility/ax_free.h"

namespace ax_AxisData_test {

using kfc::KxmSmartPtr;

// An axis as ax_CreateAxis leaves it: six records on an attribute of type 1.
struct Axis : ::testing::Test {
  test::AssemblyWorld world;
  KxmSmartPtr<kfc::KxmAttribute> pzAttr;

  void SetUp() override {
    _AX_BODY* const pzBody = world.NewBody();
    pzAttr = pzBody->pzYrf3Link->pzKxmBody->GetPairCompRep()->CreateAttribute();
    pzAttr->SetAttributeType(1);
    const std::string strPoint = "  0.0000000000000000E+00  0.0000000000000000E+00  0.0000000000000000E+00";
    pzAttr->AddYrf2Data({"       0       0       0       0       0      -1       0", "AXIS1", strPoint, strPoint,
                         strPoint, strPoint});
  }
  _AX_ATTRIBUTE* A() const { return pzAttr.GetHeader(); }
  std::string Record(int i) const {
    char ac[89] = {};
    EXPECT_EQ(ax_CopyAttrData(A(), i, ac), 0);
    return ac;
  }
};

TEST_F(Axis, SetAxisDataWritesTheExactRecordsAndReadsBack) {
  const double adOrigin[3] = {1.5, -2.0, 0.125};
  const double adX[3] = {1, 0, 0}, adY[3] = {0, 1, 0}, adZ[3] = {0, 0, 1};
  ASSERT_EQ(ax_SetAxisData(A(), 1, 7, 0, 1, 5, 1020200, 6, "datum A", adOrigin, adX, adY, adZ), 0);
  EXPECT_EQ(Record(0), "       1       7       0       1       5 1020200       6");
  EXPECT_EQ(Record(1), "datum A");
  EXPECT_EQ(Record(2), "   1.5000000000000000E+00  -2.0000000000000000E+00   1.2500000000000000E-01");

  int32_t ai[7] = {};
  char acName[89] = {};
  double adO[3] = {}, adV2[3] = {};
  ASSERT_EQ(ax_GetAxisData(A(), &ai[0], &ai[1], &ai[2], &ai[3], &ai[4], &ai[5], &ai[6], acName, adO, nullptr, nullptr,
                           adV2),
            0);
  EXPECT_EQ(ai[1], 7);
  EXPECT_EQ(ai[5], 1020200);
  EXPECT_STREQ(acName, "datum A");
  EXPECT_EQ(adO[2], 0.125);
  EXPECT_EQ(adV2[2], 1.0);

  kfc::KxmMaterialColorDefinition zColor{};
  int32_t bFound = 0;
  ASSERT_EQ(ax_GetAxisMaterialColor(A(), &zColor, &bFound), 0);
  EXPECT_EQ(bFound, 1);
  EXPECT_EQ(zColor.adValue[0], 1.0);
}

TEST_F(Axis, LayerBeyondTheSlotLivesInTheProperty) {
  int32_t iLayer = 0, iSlot = -5;
  ASSERT_EQ(ax_SetAxisLayer(A(), 300), 0);
  EXPECT_EQ(ax_GetAxisLayer(A(), &iLayer), 0);
  EXPECT_EQ(iLayer, 300);
  EXPECT_EQ(ax_GetAxisData(A(), nullptr, &iSlot, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr),
            0);
  EXPECT_EQ(iSlot, 0);
  ASSERT_EQ(ax_SetAxisLayer(A(), -1), 0);
  EXPECT_EQ(ax_GetAxisLayer(A(), &iLayer), 0);
  EXPECT_EQ(iLayer, -1);
}

TEST_F(Axis, SlotSetterAcceptsOnlyItsRanges) {
  struct Case {
    const char* what;
    int32_t iSlot, iValue;
    int status;
  };
  const Case cases[] = {
      {"code 4 takes 0..5", 4, 6, 5}, {"no slot 7", 7, 0, 4},    {"negative slot", -1, 0, 4},
      {"colour -1", 5, -1, 0},        {"flag -1", 0, -1, 5},     {"code 6 takes 6", 6, 6, 0},
      {"layer any", 1, 4000, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(st_SetAxisAttribute(A(), k.iSlot, k.iValue), k.status);
  }
  EXPECT_EQ(Record(0), "       0       0       0       0       0      -1       6");
}

TEST_F(Axis, ColourPropertyWinsOverSlotFive) {
  int32_t iId = 0;
  ASSERT_EQ(ax_SetAxisAttribute(A(), 5, 515250), 0);
  ASSERT_EQ(st_SetAxisAttribute(A(), 5, 100), 0);  // the record alone now disagrees
  EXPECT_EQ(ax_GetAxisAttribute(A(), 5, &iId), 0);
  EXPECT_EQ(iId, 515250);
  double adRgb[3] = {};
  int32_t bFound = 0;
  EXPECT_EQ(ax_GetAxisMaterialColorRgb(A(), adRgb, &bFound), 0);
  EXPECT_EQ(bFound, 1);
  EXPECT_DOUBLE_EQ(adRgb[1], 0.5);

  ASSERT_EQ(ax_SetAxisAttribute(A(), 5, -1), 0);
  kfc::KxmMaterialColorDefinition zColor{};
  EXPECT_EQ(ax_GetAxisMaterialColor(A(), &zColor, &bFound), 0);
  EXPECT_EQ(bFound, 0);
  EXPECT_EQ(ax_GetAxisAttribute(A(), 5, &iId), 0);
  EXPECT_EQ(iId, -1);
}

TEST_F(Axis, NameIsCutTo88AndCopiedWithItsLength) {
  ASSERT_EQ(ax_SetAxisName(A(), std::string(100, 'n').c_str()), 0);
  EXPECT_EQ(Record(1), std::string(88, 'n'));
  char acShort[10];
  std::memset(acShort, 'x', sizeof acShort);
  int32_t nLength = 0;
  ASSERT_EQ(ax_GetAxisName2(A(), 10, &nLength, acShort), 0);
  EXPECT_EQ(nLength, 88);
  EXPECT_STREQ(acShort, "nnnnnnnnn");

  char* acText = nullptr;
  EXPECT_EQ(ax_GetAxisLayerText(A(), &acText), -1);
  ASSERT_EQ(ax_SetAxisLayerText(A(), "Datums"), 0);
  ASSERT_EQ(ax_GetAxisLayerText(A(), &acText), 0);
  EXPECT_STREQ(acText, "Datums");
  ax_free(&acText);
}

// Records come from model files: a short or unreadable record gives the
// failure code with zeroed outputs, and subscripts never reach beyond the axis.
TEST_F(Axis, RecordsThatDoNotScanAreRefused) {
  pzAttr->SetYrf2DataAt(0, "       1       2");
  pzAttr->SetYrf2DataAt(3, "1.0 2.0");
  int32_t iValue = 77;
  EXPECT_EQ(st_GetAxisAttribute(A(), 0, &iValue), 5);
  EXPECT_EQ(iValue, 0);
  int32_t ai[7] = {9, 9, 9, 9, 9, 9, 9};
  EXPECT_EQ(ax_GetAxisData(A(), &ai[0], &ai[1], &ai[2], &ai[3], &ai[4], &ai[5], &ai[6], nullptr, nullptr, nullptr,
                           nullptr, nullptr),
            5);
  EXPECT_EQ(ai[0] + ai[1] + ai[6], 0);
  EXPECT_EQ(st_SetAxisAttribute(A(), 2, 1), 11);
  EXPECT_EQ(ax_SetAxisLayer(A(), 3), 99);
  double adVector[3] = {5, 5, 5};
  EXPECT_EQ(ax_GetAxisVector(A(), 0, adVector), 5);
  EXPECT_EQ(adVector[0] + adVector[1] + adVector[2], 0.0);

  EXPECT_EQ(st_GetAxisAttribute(A(), 7, &iValue), 4);
  EXPECT_EQ(ax_GetAxisVector(A(), 3, adVector), 4);
  EXPECT_EQ(ax_SetAxisVector(A(), 3, adVector), 4);

  pzAttr->SetAttributeType(2);
  EXPECT_EQ(ax_GetAxisOrigin(A(), adVector), 3);
  EXPECT_EQ(ax_GetAxisName2(A(), 0, nullptr, nullptr), 12);
}

}  // namespace ax_AxisData_test
