// Version-2 annotation attributes: the fixed-column records read field by
// field, records from files that hold too few fields, and the collectors of
// what a tolerance frame, zone or datum is attached to.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kfc_attribute/KfxAttachAttribute.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmRUHObserverForBackNet.h"
#include "support/AssemblyWorld.h"
#include "zuk_access/ax_GetAnnotationData.h"
#include "zuk_utility/ax_free.h"

namespace ax_AnnotationData_test {

using kfc::KxmSmartPtr;

struct Annotation : ::testing::Test {
  test::AssemblyWorld world;
  KxmSmartPtr<kfc::KxmCompRep> pzRep;

  void SetUp() override { pzRep = world.NewBody()->pzYrf3Link->pzKxmBody->GetPairCompRep(); }
  _AX_ATTRIBUTE* Make(int32_t iType, const std::vector<std::string>& vecRecords) {
    const KxmSmartPtr<kfc::KxmAttribute> pzAttr = pzRep->CreateAttribute();
    pzAttr->SetAttributeType(iType);
    pzAttr->AddYrf2Data(vecRecords);
    vecKeep.push_back(pzAttr);
    return pzAttr.GetHeader();
  }
  KxmSmartPtr<kfc::KxmBrepFace> Face() {
    KxmSmartPtr<kfc::KxmBrepFace> pzFace = kfc::KfxCreateObject<kfc::KxmBrepFace>(world.Family());
    kfc::KxmRUHObserverForBackNet::SetBackNetUpToDown(pzFace.GetPointer(), pzRep->GetCompRepScope().GetPointer());
    return pzFace;
  }
  static void Attach(_AX_ATTRIBUTE* pzTo, _AX_ATTRIBUTE* pzAnnotation) {
    kfc::KfxAttachAttribute(KxmSmartPtr<kfc::KxmElement>(static_cast<kfc::KxmElement*>(pzTo->GetObject())),
                            KxmSmartPtr<kfc::KxmAttribute>(static_cast<kfc::KxmAttribute*>(pzAnnotation->GetObject())),
                            nullptr, nullptr);
  }
  std::vector<KxmSmartPtr<kfc::KxmAttribute>> vecKeep;
};

TEST_F(Annotation, FieldsComeFromTheirColumns) {
  _AX_ATTRIBUTE* const pzWeld =
      Make(22, {"       3       1       0  515250", "       1       2       3       4       5",
                "       7       8   1.5000000000000000E+00  -2.5000000000000000E-01"});
  int32_t aiDisplay[4] = {};
  ASSERT_EQ(ax_GetLineWeldDispAttr(pzWeld, &aiDisplay[0], nullptr, nullptr, &aiDisplay[3]), 0);
  EXPECT_EQ(aiDisplay[0], 3);
  EXPECT_EQ(aiDisplay[3], 515250);
  int32_t aiLine[5] = {};
  ASSERT_EQ(ax_GetLineWeldLineDispAttr(pzWeld, aiLine), 0);
  EXPECT_EQ(aiLine[4], 5);
  int32_t i1 = 0, i2 = 0;
  double d1 = 0, d2 = 0;
  ASSERT_EQ(ax_GetLineWeldSymbol(pzWeld, 0, &i1, &i2, &d1, &d2), 0);
  EXPECT_EQ(i2, 8);
  EXPECT_EQ(d2, -0.25);
  EXPECT_EQ(ax_GetLineWeldSymbol(pzWeld, 2, &i1, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(ax_GetLineWeldSymbol(pzWeld, -1, &i1, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(ax_GetSpotWeldSymbol(pzWeld, &i1, &i2), 0) << "weld getters read any attribute's records";
  EXPECT_EQ(i2, 2);

  _AX_ATTRIBUTE* const pzDimension =
      Make(7, {"       4       0       0       0", "       9       1       0      -1", "  2.5000000000000000E+01",
               "       2       0       0"});
  int32_t iValue = -1;
  ASSERT_EQ(ax_GetDimensionFlag(pzDimension, 17, &iValue), 0);
  EXPECT_EQ(iValue, 1) << "record 1, field 1 counted from 0";
  ASSERT_EQ(ax_GetDimensionFlag(pzDimension, 48, &iValue), 0);
  EXPECT_EQ(iValue, 2);
  double dValue = 0;
  ASSERT_EQ(ax_GetDimensionData(pzDimension, &dValue), 0);
  EXPECT_EQ(dValue, 25.0);
  EXPECT_EQ(ax_GetDimensionData(pzWeld, &dValue), 3);

  _AX_ATTRIBUTE* const pzPolyline = Make(25, {"       2       5       1       1     100"});
  ASSERT_EQ(ax_GetPolylineType(pzPolyline, &iValue), 0);
  EXPECT_EQ(iValue, 2);
  ASSERT_EQ(ax_GetPolylineDispAttr(pzPolyline, &iValue, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(iValue, 5);
  EXPECT_EQ(ax_GetPolylineType(pzPolyline, nullptr), 1);
  EXPECT_EQ(ax_GetPolylineType2(pzDimension, &iValue), 3);
}

TEST_F(Annotation, LocatorFlagsAndItsShortRecord) {
  _AX_ATTRIBUTE* const pzLocator =
      Make(35, {"       1       1       1       7", "       2       3       4       5   0S0x1"});
  int32_t iReference = 0, iColor = 0;
  AxLocatorFlags zFlags{};
  ASSERT_EQ(ax_GetLocatorData(pzLocator, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &iColor, &iReference,
                              &zFlags),
            0);
  EXPECT_EQ(iColor, 7);
  EXPECT_EQ(iReference, 5);
  EXPECT_EQ(zFlags.iO + 2 * zFlags.iS + 4 * zFlags.iK + 8 * zFlags.iC + 16 * zFlags.iF, 2 + 8 + 16);

  _AX_ATTRIBUTE* const pzShort = Make(35, {"       1       1       1       7", "       2       3       4       5   0S0x"});
  iColor = -9;
  EXPECT_EQ(ax_GetLocatorData(pzShort, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &iColor, nullptr, nullptr),
            7);
  EXPECT_EQ(iColor, -9) << "a failed locator read writes nothing";
}

// Records from model files: a record with too few fields fails with zeroed
// outputs, and the dimension flag refuses a field its record does not hold.
TEST_F(Annotation, ShortRecordsFailWithZeroedOutputs) {
  _AX_ATTRIBUTE* const pzWeld = Make(21, {"       3       1", "       1"});
  int32_t aiOut[4] = {9, 9, 9, 9};
  EXPECT_EQ(ax_GetSpotWeldDispAttr(pzWeld, &aiOut[0], &aiOut[1], &aiOut[2], &aiOut[3]), 2);
  EXPECT_EQ(aiOut[0] + aiOut[1] + aiOut[2] + aiOut[3], 0);
  EXPECT_EQ(ax_GetSpotWeldLineDispAttr(pzWeld, &aiOut[0], nullptr), 2);

  _AX_ATTRIBUTE* const pzDimension = Make(7, {"       4       0       0       0", "       9       1", "abc"});
  int32_t iValue = 9;
  struct Case {
    const char* what;
    int32_t iSelector;
    int status;
  };
  const Case cases[] = {
      {"record 0, field 3", 3, 0},   {"record 0, field 4 absent", 4, 2}, {"record 1, field 2 absent", 18, 2},
      {"field 15", 15, 2},           {"record 5 absent", 80, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(ax_GetDimensionFlag(pzDimension, k.iSelector, &iValue), k.status);
    if (k.status == 2) EXPECT_EQ(iValue, 0);
  }
  double dValue = 7.0;
  EXPECT_EQ(ax_GetDimensionData(pzDimension, &dValue), 4);
  EXPECT_EQ(dValue, 0.0);

  _AX_ATTRIBUTE* const pzDatum = Make(10, {std::string(81, 'd'), "       3"});
  char acName[81];
  EXPECT_EQ(ax_GetDatumName(pzDatum, acName), 5);
  int32_t aiFlag[3] = {9, 9, 9};
  EXPECT_EQ(ax_GetDatumFlag(pzDatum, &aiFlag[0], &aiFlag[1], &aiFlag[2]), 5);
  EXPECT_EQ(aiFlag[0], 0);
  _AX_ATTRIBUTE* const pzDatum80 = Make(10, {std::string(80, 'd')});
  EXPECT_EQ(ax_GetDatumName(pzDatum80, acName), 0);
  EXPECT_EQ(std::strlen(acName), 80u);
}

TEST_F(Annotation, CollectorsOfFramesZonesAndDatums) {
  _AX_ATTRIBUTE* const pzFrame = Make(8, {"       1", "       0       1       1      -1", "FRAME"});
  _AX_ATTRIBUTE* const pzZone = Make(9, {"  1.0000000000000000E-01", "       1"});
  _AX_ATTRIBUTE* const pzDatum = Make(10, {"A", "       3       0      -1"});
  int32_t n = -1;
  void** apZone = reinterpret_cast<void**>(this);
  ASSERT_EQ(ax_GetGDTFrameAllZone(pzFrame, &n, &apZone), 0);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(apZone, nullptr);

  const KxmSmartPtr<kfc::KxmBrepFace> pzFace = Face();
  kfc::KfxAttachAttribute(KxmSmartPtr<kfc::KxmElement>(pzFace),
                          KxmSmartPtr<kfc::KxmAttribute>(static_cast<kfc::KxmAttribute*>(pzFrame->GetObject())),
                          nullptr, nullptr);
  Attach(pzZone, pzFrame);
  Attach(pzDatum, pzZone);
  Attach(pzFrame, pzDatum);

  ASSERT_EQ(ax_GetGDTFrameAllZone(pzFrame, &n, &apZone), 0);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(apZone[0], pzZone);
  ax_free(&apZone);
  void** apDatum = nullptr;
  ASSERT_EQ(ax_GetGDTZoneAllDatum(pzZone, &n, &apDatum), 0);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(apDatum[0], pzDatum);
  ax_free(&apDatum);
  EXPECT_EQ(ax_GetGDTZoneAllDatum(pzFrame, &n, &apDatum), 3);

  uint8_t* aeType = nullptr;
  void** apElement = nullptr;
  ASSERT_EQ(ax_GetGDTAllAssociates(pzFrame, &n, &aeType, &apElement), 0);
  ASSERT_EQ(n, 1) << "the frame's zone is passed over";
  EXPECT_EQ(aeType[0], 6);
  ax_free(&aeType);
  ax_free(&apElement);

  char acName[81] = {};
  ASSERT_EQ(ax_GetDatumAllReference(pzDatum, acName, &n, nullptr, &apElement), 0);
  EXPECT_STREQ(acName, "A");
  ASSERT_EQ(n, 1) << "a datum accepts every attribute";
  EXPECT_EQ(apElement[0], pzFrame);
  ax_free(&apElement);
}

}  // namespace ax_AnnotationData_test
