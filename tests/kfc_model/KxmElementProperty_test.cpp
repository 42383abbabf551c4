// Typed properties on elements: every kind written and read back, absent keys,
// null arguments, wrong stored types, the events, the persistent id in step
// with the object header, and copies between elements.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nv_Volume.h"
#include "kfc_model/KxmDefaultPolygonSet.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmHatchingPattern.h"
#include "kfc_model/KxmMaterialColor.h"
#include "kfc_model/KxmObjectHeader.h"
#include "kfc_model/KxmPropertyTestSupport.h"
#include "kfc_model/KxmTestElements.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuAutoPtr.h"
#include "kfc_utility/KxuLogCapture.h"
#include "kfc_utility/KxuRaisedCondition.h"
#include "support/RecordTestSupport.h"

namespace KxmElementProperty_test {

using kfc::KxmElement;
using kfc::KxmSmartPtr;
using kxu_test::RaisedCondition;

/// An element of a class with persistent ids; one key may be made to fail.
class PersistentElement : public kxm_test::TestElement {
 public:
  bool IsPersistIdSupported() const override { return true; }
  void OnPreModifyProperty(int32_t iMeaningCode) override {
    if (iMeaningCode == m_iFailingCode) throw kfc::KxuRuntimeError("refused", "test", 1);
  }
  int32_t m_iFailingCode = 0;
};

/// The arguments of the property and persist-id events.
class ArgumentRecorder : public kfc::KxuEventListener<kfc::KxmModelEvent> {
 public:
  void OnEvent(const kfc::KxmModelEvent* pEvent) override {
    if (pEvent->m_iKind == 6)
      m_vecCodes.push_back(static_cast<const kfc::KxmPropertyModifiedEvent*>(pEvent)->m_iMeaningCode);
    if (pEvent->m_iKind != 10) return;
    const auto* const pzChange = static_cast<const kfc::KxmPersistIdChangedEvent*>(pEvent);
    m_vecIdChanges.push_back(pzChange->m_pzOldPersistId->GetUTF8String() + " -> " +
                             pzChange->m_pzNewPersistId->GetUTF8String());
  }
  std::vector<int32_t> m_vecCodes;
  std::vector<std::string> m_vecIdChanges;
};

class Properties : public ::testing::Test {
 protected:
  void SetUp() override { m_zSession.m_pzSession->GetModelEventDispatcher().AddListener(&m_zArguments); }

  KxmSmartPtr<PersistentElement> NewElement() {
    return KxmSmartPtr<PersistentElement>(m_zSession.Make<PersistentElement>());
  }
  static std::string Text(const KxmSmartPtr<PersistentElement>& p, const char* acKey) {
    std::string strValue;
    EXPECT_TRUE(p->GetTextProperty(acKey, &strValue)) << acKey;
    return strValue;
  }
  static std::string PersistId(const KxmSmartPtr<PersistentElement>& p) {
    std::string strId;
    EXPECT_TRUE(p->GetPersistIdProperty(&strId));
    return strId;
  }

  kxm_test::SessionFixture m_zSession;
  ArgumentRecorder m_zArguments;  // after the session, whose dispatcher it leaves
};

const double kMatrix[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

TEST_F(Properties, EveryKindIsWrittenAndReadBack) {
  const KxmSmartPtr<PersistentElement> p = NewElement();
  const kfc::KxmMaterialColor zColor({1, {1, 0.5, 0}});
  const kfc::KxuRefCountPtr<kfc::KxmHatchingPattern> pzPattern(
      new kfc::KxmHatchingPattern(m_zSession.m_pzSession.Get()));
  const test::CurvePtr pzLine = kxm_test::MakeLine();
  const test::SurfacePtr pzPatch = kxm_test::MakePatch();
  const test::VolumePtr pzCube = kxm_test::MakeCube();
  const std::unique_ptr<kfc::KxmDefaultPolygonSet> pzSet = kxm_test::MakePolygonSet();
  const double adPoint2[2] = {1.5, -2};
  const double adVector[3] = {0, 0, 1};
  const double adArray[6] = {1, 2, 3, 4, 5, 6};

  p->SetBoolProperty("$Bool", true);
  p->SetIntegerProperty("$Int", -7);
  p->SetInteger64Property("$Int64", int64_t{1} << 40);
  p->SetFloatingPointProperty("$Double", 2.5);
  p->SetFloatingPoint2Property("$Point2", adPoint2, kfc::KXM_PROPTYPE_2D_COORD);
  p->SetFloatingPoint3Property("$Vector", adVector, kfc::KXM_PROPTYPE_3D_VECTOR);
  p->SetTransformationProperty("$Xform", kMatrix);
  p->SetTextProperty("$Name", "na\xC3\xAFve");
  p->SetMaterialColorProperty("$Color", &zColor);
  p->SetHatchingPatternProperty("$Hatch", pzPattern);
  p->SetCurveProperty("$Curve", pzLine.get(), kfc::KXM_PROPTYPE_3D_CURVE);
  p->SetSurfaceProperty("$Surface", pzPatch.get());
  p->SetVolumeNurbsProperty("$Volume", pzCube.get());
  p->SetPolygonSetProperty("$Mesh", pzSet.get(), kfc::KXM_PROPTYPE_POLYGON_SET);
  p->SetFloatingPointArrayProperty("$Points", adArray, 6, kfc::KXM_PROPTYPE_3D_COORD_ARRAY);

  bool bValue = false;
  ASSERT_TRUE(p->GetBoolProperty("$Bool", &bValue));
  EXPECT_TRUE(bValue);
  int32_t iValue = 0;
  ASSERT_TRUE(p->GetIntegerProperty("$Int", &iValue));
  EXPECT_EQ(iValue, -7);
  int64_t iValue64 = 0;
  ASSERT_TRUE(p->GetInteger64Property("$Int64", &iValue64));
  EXPECT_EQ(iValue64, int64_t{1} << 40);
  double dValue = 0;
  ASSERT_TRUE(p->GetFloatingPointProperty("$Double", &dValue));
  EXPECT_EQ(dValue, 2.5);
  EXPECT_EQ(p->GetPropertyType("$Double").GetValue(), kfc::KXM_PROPTYPE_FLOATING_POINT) << "never the length type";
  double adRead[16] = {};
  ASSERT_TRUE(p->GetFloatingPoint2Property("$Point2", adRead));
  EXPECT_EQ(std::vector<double>(adRead, adRead + 2), std::vector<double>(adPoint2, adPoint2 + 2));
  ASSERT_TRUE(p->GetFloatingPoint3Property("$Vector", adRead));
  EXPECT_EQ(std::vector<double>(adRead, adRead + 3), std::vector<double>(adVector, adVector + 3));
  EXPECT_EQ(p->OnGetPropertyTypeForZukInternalUse("$Vector").GetValue(), kfc::KXM_PROPTYPE_3D_VECTOR);
  ASSERT_TRUE(p->GetTransformationProperty("$Xform", adRead));
  EXPECT_EQ(std::vector<double>(adRead, adRead + 16), std::vector<double>(kMatrix, kMatrix + 16));
  EXPECT_EQ(Text(p, "$Name"), "na\xC3\xAFve");
  const kfc::KxmMaterialColor* pzReadColor = nullptr;
  ASSERT_TRUE(p->GetMaterialColorProperty("$Color", &pzReadColor));
  EXPECT_EQ(pzReadColor, &zColor) << "the shared instance itself";
  EXPECT_EQ(p->GetPropertyType("$Hatch").GetValue(), kfc::KXM_PROPTYPE_HATCHING_PATTERN);

  NW_CURVE* pzReadCurve = nullptr;
  ASSERT_TRUE(p->GetCurveProperty("$Curve", &pzReadCurve));
  const test::CurvePtr pzCurveCopy(pzReadCurve);
  EXPECT_EQ(kxm_test::CurvePoint(pzCurveCopy.get(), 1), (std::array<double, 3>{4, 5, 6}));
  EXPECT_EQ(p->GetPropertyType("$Curve").GetValue(), kfc::KXM_PROPTYPE_3D_CURVE);
  NF_SURFACE* pzReadSurface = nullptr;
  ASSERT_TRUE(p->GetSurfaceProperty("$Surface", &pzReadSurface));
  const test::SurfacePtr pzSurfaceCopy(pzReadSurface);
  EXPECT_NE(pzSurfaceCopy.get(), pzPatch.get());
  NV_VOLUME* pzReadVolume = nullptr;
  ASSERT_TRUE(p->GetVolumeNurbsProperty("$Volume", &pzReadVolume));
  const test::VolumePtr pzVolumeCopy(pzReadVolume);
  int32_t nUOrder = 0;
  nvGetInt(pzVolumeCopy.get(), &nUOrder, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(nUOrder, 2);
  kfc::KxmDefaultPolygonSet* pzReadSet = nullptr;
  ASSERT_TRUE(p->GetPolygonSetProperty("$Mesh", &pzReadSet));
  const std::unique_ptr<kfc::KxmDefaultPolygonSet> pzSetCopy(pzReadSet);
  EXPECT_EQ(pzSetCopy->GetVertexCoord(1).x, 1.0);
  EXPECT_NE(pzSetCopy.get(), pzSet.get());

  double* adPoints = nullptr;
  int32_t nLength = 0;
  kfc::KxmEnumPropertyType eType;
  ASSERT_TRUE(p->GetFloatingPointArrayProperty("$Points", &adPoints, &nLength, &eType));
  const kfc::KxuAutoPtr<double> zFree(adPoints);
  EXPECT_EQ(std::vector<double>(adPoints, adPoints + nLength), std::vector<double>(adArray, adArray + 6));
  EXPECT_EQ(eType.GetValue(), kfc::KXM_PROPTYPE_3D_COORD_ARRAY);

  EXPECT_TRUE(p->OnRemovePropertyForZukInternalUse("$Int"));
  EXPECT_FALSE(p->OnRemovePropertyForZukInternalUse("$Int"));
  EXPECT_EQ(p->OnGetPropertyTypeForZukInternalUse("$Int").GetValue(), kfc::KXM_PROPTYPE_UNKNOWN);
}

TEST_F(Properties, AnAbsentKeyGivesFalseAndLeavesTheOutputsAlone) {
  const KxmSmartPtr<PersistentElement> p = NewElement();
  bool bValue = true;
  int32_t iValue = 42;
  int64_t iValue64 = 42;
  double adValues[16] = {42};
  std::string strValue = "kept";
  const kfc::KxmMaterialColor* pzColor = nullptr;
  NW_CURVE* pzCurve = nullptr;
  NF_SURFACE* pzSurface = nullptr;
  NV_VOLUME* pzVolume = nullptr;
  kfc::KxmDefaultPolygonSet* pzSet = nullptr;
  double* adPoints = nullptr;
  int32_t nLength = 42;
  kfc::KxmEnumPropertyType eType(kfc::KXM_PROPTYPE_LENGTH);
  const char* const acKey = "$Absent";
  EXPECT_FALSE(p->GetBoolProperty(acKey, &bValue));
  EXPECT_FALSE(p->GetIntegerProperty(acKey, &iValue));
  EXPECT_FALSE(p->GetInteger64Property(acKey, &iValue64));
  EXPECT_FALSE(p->GetFloatingPointProperty(acKey, adValues));
  EXPECT_FALSE(p->GetFloatingPoint2Property(acKey, adValues));
  EXPECT_FALSE(p->GetFloatingPoint3Property(acKey, adValues));
  EXPECT_FALSE(p->GetTransformationProperty(acKey, adValues));
  EXPECT_FALSE(p->GetTextProperty(acKey, &strValue));
  EXPECT_FALSE(p->GetTextProperty(acKey, nullptr));
  EXPECT_FALSE(p->GetMaterialColorProperty(acKey, &pzColor));
  EXPECT_FALSE(p->GetCurveProperty(acKey, &pzCurve));
  EXPECT_FALSE(p->GetSurfaceProperty(acKey, &pzSurface));
  EXPECT_FALSE(p->GetVolumeNurbsProperty(acKey, &pzVolume));
  EXPECT_FALSE(p->GetPolygonSetProperty(acKey, &pzSet));
  EXPECT_FALSE(p->GetFloatingPointArrayProperty(acKey, &adPoints, &nLength, &eType));
  EXPECT_TRUE(bValue);
  EXPECT_EQ(iValue, 42);
  EXPECT_EQ(iValue64, 42);
  EXPECT_EQ(adValues[0], 42);
  EXPECT_EQ(strValue, "kept");
  EXPECT_TRUE(pzColor == nullptr && pzCurve == nullptr && pzSurface == nullptr && pzVolume == nullptr &&
              pzSet == nullptr && adPoints == nullptr);
  EXPECT_EQ(nLength, 42);
  EXPECT_EQ(eType.GetValue(), kfc::KXM_PROPTYPE_LENGTH);
}

TEST_F(Properties, NullArgumentsFailWithTheirConditions) {
  const KxmSmartPtr<PersistentElement> p = NewElement();
  p->SetIntegerProperty("$Int", 1);
  double* adPoints = nullptr;
  int32_t nLength = 0;
  const double adArray[1] = {1};
  struct Case {
    const char* acCondition;
    std::function<void()> call;
  };
  const Case cases[] = {
      {"pbValue", [&] { p->GetBoolProperty("$Int", nullptr); }},
      {"piValue", [&] { p->GetIntegerProperty("$Int", nullptr); }},
      {"piValue", [&] { p->GetInteger64Property("$Int", nullptr); }},
      {"pdValue", [&] { p->GetFloatingPointProperty("$Int", nullptr); }},
      {"adValue", [&] { p->GetFloatingPoint2Property("$Int", nullptr); }},
      {"adValue", [&] { p->GetFloatingPoint3Property("$Int", nullptr); }},
      {"adValue", [&] { p->GetTransformationProperty("$Int", nullptr); }},
      {"ppzColor", [&] { p->GetMaterialColorProperty("$Int", nullptr); }},
      {"ppzCurve", [&] { p->GetCurveProperty("$Int", nullptr); }},
      {"ppzSurface", [&] { p->GetSurfaceProperty("$Int", nullptr); }},
      {"ppzVolume", [&] { p->GetVolumeNurbsProperty("$Int", nullptr); }},
      {"ppzPolygonSet", [&] { p->GetPolygonSetProperty("$Int", nullptr); }},
      {"ppdPoints != NULL", [&] { p->GetFloatingPointArrayProperty("$Int", nullptr, &nLength, nullptr); }},
      {"pnLength != NULL", [&] { p->GetFloatingPointArrayProperty("$Int", &adPoints, nullptr, nullptr); }},
      {"adValue", [&] { p->SetFloatingPoint2Property("$Int", nullptr, kfc::KXM_PROPTYPE_2D_COORD); }},
      {"adValue", [&] { p->SetFloatingPoint3Property("$Int", nullptr, kfc::KXM_PROPTYPE_3D_COORD); }},
      {"adValue", [&] { p->SetTransformationProperty("$Int", nullptr); }},
      {"pzColor", [&] { p->SetMaterialColorProperty("$Int", nullptr); }},
      {"!pzPattern.IsNull()", [&] { p->SetHatchingPatternProperty("$Int", nullptr); }},
      {"pzCurve", [&] { p->SetCurveProperty("$Int", nullptr, kfc::KXM_PROPTYPE_CURVE); }},
      {"pzSurface", [&] { p->SetSurfaceProperty("$Int", nullptr); }},
      {"pzVolume", [&] { p->SetVolumeNurbsProperty("$Int", nullptr); }},
      {"pzPolygonSet", [&] { p->SetPolygonSetProperty("$Int", nullptr, kfc::KXM_PROPTYPE_POLYGON_SET); }},
      // A negative length would otherwise be read as some four billion doubles.
      {"nLength >= 0", [&] { p->SetFloatingPointArrayProperty("$Int", adArray, -1, kfc::KXM_PROPTYPE_FLOATING_ARRAY); }},
      {"!pzSourceElement.IsNull()", [&] { p->CopyPropertiesFrom(nullptr); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.acCondition);
    EXPECT_EQ(RaisedCondition(k.call), k.acCondition);
  }
  int32_t iValue = 0;
  ASSERT_TRUE(p->GetIntegerProperty("$Int", &iValue));
  EXPECT_EQ(iValue, 1) << "no failed setter changed the property";
  EXPECT_EQ(adPoints, nullptr);
}

TEST_F(Properties, AValueOfAnotherKindFailsWithItsTypeTestAndHandsNothingOut) {
  const KxmSmartPtr<PersistentElement> p = NewElement();
  p->SetTextProperty("$Key", "text");
  bool bValue = false;
  int32_t iValue = 0;
  int64_t iValue64 = 0;
  double adValues[16] = {};
  const kfc::KxmMaterialColor* pzColor = nullptr;
  NW_CURVE* pzCurve = nullptr;
  NF_SURFACE* pzSurface = nullptr;
  NV_VOLUME* pzVolume = nullptr;
  kfc::KxmDefaultPolygonSet* pzSet = nullptr;
  double* adPoints = nullptr;
  int32_t nLength = 0;
  kfc::KxmEnumPropertyType eType;
  struct Case {
    const char* acType;
    std::function<void()> call;
  };
  // The geometry and polygon-set getters test the type too before they use the
  // stored payload as a record.
  const Case cases[] = {
      {"KXM_PROPTYPE_BOOL", [&] { p->GetBoolProperty("$Key", &bValue); }},
      {"KXM_PROPTYPE_INTEGER", [&] { p->GetIntegerProperty("$Key", &iValue); }},
      {"KXM_PROPTYPE_INTEGER_64", [&] { p->GetInteger64Property("$Key", &iValue64); }},
      {"KXM_PROPTYPE_FLOATING_POINT", [&] { p->GetFloatingPointProperty("$Key", adValues); }},
      {"KXM_PROPTYPE_FLOATING_POINT_2", [&] { p->GetFloatingPoint2Property("$Key", adValues); }},
      {"KXM_PROPTYPE_FLOATING_POINT_3", [&] { p->GetFloatingPoint3Property("$Key", adValues); }},
      {"KXM_PROPTYPE_TRANSFORMATION", [&] { p->GetTransformationProperty("$Key", adValues); }},
      {"KXM_PROPTYPE_COLOR", [&] { p->GetMaterialColorProperty("$Key", &pzColor); }},
      {"KXM_PROPTYPE_CURVE", [&] { p->GetCurveProperty("$Key", &pzCurve); }},
      {"KXM_PROPTYPE_SURFACE", [&] { p->GetSurfaceProperty("$Key", &pzSurface); }},
      {"KXM_PROPTYPE_VOLUME_NURBS", [&] { p->GetVolumeNurbsProperty("$Key", &pzVolume); }},
      {"KXM_PROPTYPE_POLYGON_SET", [&] { p->GetPolygonSetProperty("$Key", &pzSet); }},
      {"KXM_PROPTYPE_FLOATING_ARRAY", [&] { p->GetFloatingPointArrayProperty("$Key", &adPoints, &nLength, &eType); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.acType);
    EXPECT_EQ(RaisedCondition(k.call), std::string("GetPropertyMajorType() == ") + k.acType);
  }
  EXPECT_TRUE(!bValue && iValue == 0 && iValue64 == 0 && adValues[0] == 0 && nLength == 0);
  EXPECT_TRUE(pzColor == nullptr && pzCurve == nullptr && pzSurface == nullptr && pzVolume == nullptr &&
              pzSet == nullptr && adPoints == nullptr);
  EXPECT_EQ(eType.GetValue(), kfc::KXM_PROPTYPE_TEXT) << "the array getter reports the type before its test";
  EXPECT_TRUE(p->GetTextProperty("$Key", nullptr));
  p->SetIntegerProperty("$Key", 5);
  EXPECT_TRUE(p->GetTextProperty("$Key", nullptr)) << "a null output only asks for presence";
  ASSERT_TRUE(p->GetIntegerProperty("$Key", &iValue)) << "a setter replaces any type";
  EXPECT_EQ(iValue, 5);
}

TEST_F(Properties, SettersRefuseAFullTypeOfAnotherMajorType) {
  const KxmSmartPtr<PersistentElement> p = NewElement();
  const double adValues[3] = {1, 2, 3};
  const test::CurvePtr pzLine = kxm_test::MakeLine();
  EXPECT_EQ(RaisedCondition([&] { p->SetFloatingPoint3Property("$P", adValues, kfc::KXM_PROPTYPE_2D_COORD); }),
            "eType.GetMajorType() == KXM_PROPTYPE_FLOATING_POINT_3");
  EXPECT_EQ(RaisedCondition([&] { p->SetFloatingPoint2Property("$P", adValues, kfc::KXM_PROPTYPE_3D_COORD); }),
            "eType.GetMajorType() == KXM_PROPTYPE_FLOATING_POINT_2");
  EXPECT_EQ(RaisedCondition([&] { p->SetCurveProperty("$P", pzLine.get(), kfc::KXM_PROPTYPE_SURFACE); }),
            "eType.GetMajorType() == KXM_PROPTYPE_CURVE");
  EXPECT_EQ(p->GetPropertyType("$P").GetValue(), kfc::KXM_PROPTYPE_UNKNOWN);
}

TEST_F(Properties, AnEmptyArrayReadsAsAbsentButReportsItsType) {
  const KxmSmartPtr<PersistentElement> p = NewElement();
  p->SetFloatingPointArrayProperty("$Empty", nullptr, 0, kfc::KXM_PROPTYPE_2D_VECTOR_ARRAY);
  double* adPoints = nullptr;
  int32_t nLength = 7;
  kfc::KxmEnumPropertyType eType;
  EXPECT_FALSE(p->GetFloatingPointArrayProperty("$Empty", &adPoints, &nLength, &eType));
  EXPECT_EQ(eType.GetValue(), kfc::KXM_PROPTYPE_2D_VECTOR_ARRAY);
  EXPECT_EQ(adPoints, nullptr);
  EXPECT_EQ(nLength, 7);
}

TEST_F(Properties, AReadCurveIsTheCallersOwnCopy) {
  const KxmSmartPtr<PersistentElement> p = NewElement();
  {
    const test::CurvePtr pzLine = kxm_test::MakeLine();
    p->SetCurveProperty("$Curve", pzLine.get(), kfc::KXM_PROPTYPE_CURVE);
  }
  NW_CURVE* pzFirst = nullptr;
  ASSERT_TRUE(p->GetCurveProperty("$Curve", &pzFirst));
  test::CurvePtr pzChanged(pzFirst);
  int32_t n = 0;
  nwGetInt(pzChanged.get(), nullptr, &n, nullptr);
  const std::vector<double> vecPoints(static_cast<std::size_t>(n) * 4, 1.0);
  ASSERT_EQ(nwSetDbl(pzChanged.get(), vecPoints.data(), nullptr), 0);  // the caller changes its copy
  pzChanged.reset();                                                     // and frees it
  NW_CURVE* pzSecond = nullptr;
  ASSERT_TRUE(p->GetCurveProperty("$Curve", &pzSecond));
  const test::CurvePtr pzAgain(pzSecond);
  EXPECT_EQ(kxm_test::CurvePoint(pzAgain.get(), 0), (std::array<double, 3>{1, 2, 3}));
}

TEST_F(Properties, ChangesSendEvent6WithTheMeaningCode) {
  const KxmSmartPtr<PersistentElement> p = NewElement();
  m_zArguments.m_vecCodes.clear();
  p->SetIntegerProperty("$Layer", 2);
  p->SetTextProperty("$Layer", "top");
  p->RemoveProperty("$Layer");
  const int32_t iLayer = p->GetMeaningCode("$Layer");
  EXPECT_EQ(m_zArguments.m_vecCodes, (std::vector<int32_t>{iLayer, iLayer, iLayer}));
}

// ---- the persistent id ----------------------------------------------------

constexpr const char* kGivenId = "0123ABCD-4567-89ab-cdef-0123456789AB";
constexpr const char* kCanonicalId = "0123abcd-4567-89ab-cdef-0123456789ab";

TEST_F(Properties, ThePersistIdPropertyAndTheHeaderUuidStayInStep) {
  const KxmSmartPtr<PersistentElement> p = NewElement();
  const std::string strDrawn = PersistId(p);
  EXPECT_EQ(strDrawn.size(), 36u);
  EXPECT_EQ(strDrawn, p->GetPersistIdText()) << "the new header's id went into the property";

  // Property to header: any UUID form is taken; the header holds the bytes.
  m_zArguments.m_vecIdChanges.clear();
  p->SetPersistIdProperty(kGivenId, false);
  EXPECT_EQ(PersistId(p), kGivenId);
  EXPECT_EQ(p->GetPersistIdText(), kCanonicalId);
  EXPECT_EQ(m_zArguments.m_vecIdChanges, std::vector<std::string>{strDrawn + " -> " + kGivenId});
  bool bMultiple = false;
  EXPECT_EQ(kfc::KxmObjectHeader::FindObjectByPersistId(m_zSession.m_pzSession.Get(), kCanonicalId, &bMultiple),
            p.GetPointer());

  // Header to property: a new UUID in the header is written back as text.
  const std::vector<uint8_t> vecUuid(16, 0x5A);
  p->SetPersistIdBinary(vecUuid.data(), nullptr);
  EXPECT_EQ(PersistId(p), "5a5a5a5a-5a5a-5a5a-5a5a-5a5a5a5a5a5a");
  EXPECT_EQ(p->GetPersistIdText(), PersistId(p));
}

TEST_F(Properties, AMalformedPersistIdIsRefusedAndChangesNothing) {
  const KxmSmartPtr<PersistentElement> p = NewElement();
  const std::string strBefore = PersistId(p);
  for (const char* acText : {"0123abcd-456789ab-cdef-0123456789ab", "{0123abcd-4567-89ab-cdef-0123456789ab",
                             "not an id"}) {
    SCOPED_TRACE(acText);
    EXPECT_EQ(RaisedCondition([&] { p->SetPersistIdProperty(acText, false); }), "invalid uuid string");
    EXPECT_EQ(RaisedCondition([&] { p->SetTextProperty("$PersistId", acText); }), "invalid uuid string");
    // The container's own entry point stores first; the refused id is taken back.
    EXPECT_EQ(RaisedCondition([&] {
                p->SetProperty(kfc::KxmPropertyKey("$PersistId"), kfc::KxmPropertyValue(kfc::KxuString(acText, kfc::KxuString::GetDefaultEncoding())));
              }),
              "invalid uuid string");
    EXPECT_EQ(PersistId(p), strBefore);
    EXPECT_EQ(p->GetPersistIdText(), strBefore);
  }
}

TEST_F(Properties, TheIdOfAnotherElementOfTheSessionIsReplacedByAFreshOne) {
  const KxmSmartPtr<PersistentElement> pFirst = NewElement();
  const KxmSmartPtr<PersistentElement> pSecond = NewElement();
  const std::string strTaken = PersistId(pFirst);
  pSecond->SetPersistIdProperty(strTaken, false);
  EXPECT_NE(pSecond->GetPersistIdText(), strTaken);
  EXPECT_EQ(PersistId(pSecond), pSecond->GetPersistIdText()) << "the property shows the header's id";
  EXPECT_EQ(PersistId(pFirst), strTaken);
  bool bMultiple = true;
  EXPECT_EQ(kfc::KxmObjectHeader::FindObjectByPersistId(m_zSession.m_pzSession.Get(), strTaken, &bMultiple),
            pFirst.GetPointer());
  EXPECT_FALSE(bMultiple);
}

TEST_F(Properties, AClassWithoutPersistentIdsCarriesNone) {
  const KxmSmartPtr<KxmElement> p(m_zSession.Make<kxm_test::TestElement>());
  EXPECT_FALSE(p->GetPersistIdProperty(nullptr));
  p->StorePersistIdFromObjHeaderToProperty(false);
  EXPECT_FALSE(p->GetPersistIdProperty(nullptr));
}

// ---- copies ---------------------------------------------------------------

TEST_F(Properties, CopiesOverwriteOrKeepAndLeaveThePersistIdUnlessTheSessionAllowsIt) {
  const KxmSmartPtr<PersistentElement> pSource = NewElement();
  pSource->SetTextProperty("$Name", "source");
  pSource->SetIntegerProperty("$Layer", 3);
  const KxmSmartPtr<PersistentElement> pTarget = NewElement();
  pTarget->SetTextProperty("$Name", "target");
  const std::string strTargetId = PersistId(pTarget);

  EXPECT_EQ(pTarget->CopyPropertiesWithoutOverwritingFrom(pSource), 1);
  EXPECT_EQ(Text(pTarget, "$Name"), "target");
  int32_t iLayer = 0;
  EXPECT_TRUE(pTarget->GetIntegerProperty("$Layer", &iLayer));
  EXPECT_EQ(iLayer, 3);

  EXPECT_EQ(pTarget->CopyPropertiesFrom(pSource), 2) << "$Name and $Layer, not the persist id";
  EXPECT_EQ(Text(pTarget, "$Name"), "source");
  EXPECT_EQ(PersistId(pTarget), strTargetId);

  // Allowed, the id is copied; being taken in the session, it is then renewed.
  m_zSession.m_pzSession->SetPersistIdCopyAllowed(true);
  EXPECT_EQ(pTarget->CopyPropertiesFrom(pSource), 3);
  const std::string strNewId = PersistId(pTarget);
  EXPECT_NE(strNewId, strTargetId);
  EXPECT_NE(strNewId, PersistId(pSource));
  EXPECT_EQ(strNewId, pTarget->GetPersistIdText());

  EXPECT_EQ(pTarget->CopyPropertiesFrom(pTarget), 0) << "copying from itself copies nothing";
}

TEST_F(Properties, AKeyThatFailsIsReportedAndTheCopyGoesOn) {
  const KxmSmartPtr<PersistentElement> pSource = NewElement();
  pSource->SetIntegerProperty("$A", 1);
  pSource->SetIntegerProperty("$B", 2);
  pSource->SetIntegerProperty("$C", 3);
  const KxmSmartPtr<PersistentElement> pTarget = NewElement();
  pTarget->m_iFailingCode = pTarget->GetMeaningCode("$B");

  const kxu_test::LogCapture zLog;
  EXPECT_EQ(pTarget->CopyPropertiesFrom(pSource), 2);
  int32_t iValue = 0;
  EXPECT_TRUE(pTarget->GetIntegerProperty("$C", &iValue)) << "the key after the failed one is copied";
  EXPECT_FALSE(pTarget->GetIntegerProperty("$B", &iValue));
  bool bReported = false;
  for (const kxu_test::LogEntry& e : kxu_test::LogCapture::Take())
    bReported |= e.name == "KxmElement::CopyPropertiesFrom" &&
                 e.comment == kxu_test::Comment("unexpected KxmException", "src/kfc_model/KxmElement", 781);
  EXPECT_TRUE(bReported);
}

}  // namespace KxmElementProperty_test
