// Property values: every kind made, copied, read with its type check, released,
// transformed and scaled by its full type.
#include "kfc_model/KxmPropertyValue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kfc_model/KxmHatchingPattern.h"
#include "kfc_model/KxmMaterialColor.h"
#include "kfc_model/KxmPropertyTestSupport.h"
#include "kfc_model/KxmTestObjects.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmPropertyValue_test {

using kfc::KxmPropertyType;
using kfc::KxmPropertyValue;
using kfc::KxuString;
using kxm_test::Matrix;
using kxu_test::RaisedCondition;

KxuString Text(const char* acText) { return KxuString(acText, kfc::kKxuEncodingUTF8); }

std::vector<double> Doubles(const double* adValues, std::size_t n) { return {adValues, adValues + n}; }

std::vector<double> ArrayOf(const KxmPropertyValue& zValue) {
  return Doubles(zValue.GetFloatingArray(), zValue.GetFloatingArraySize());
}

TEST(KxmPropertyValue, DefaultValueIsEmptyAndOutsideAnyContainer) {
  KxmPropertyValue zValue;
  EXPECT_EQ(zValue.GetEnumPropertyType().GetValue(), kfc::KXM_PROPTYPE_UNKNOWN);
  EXPECT_EQ(zValue.GetMeaningCode(), -1);
  zValue.CleanUp();
  EXPECT_EQ(zValue.GetPropertyMajorType(), kfc::KXM_PROPTYPE_UNKNOWN);

  const KxmPropertyValue zCancelled = KxmPropertyValue::MakeCancelled();
  const KxmPropertyValue zCopy(zCancelled);
  EXPECT_EQ(zCopy.GetEnumPropertyType().GetValue(), kfc::KXM_PROPTYPE_CANCELLED);
  EXPECT_EQ(zCopy.GetMeaningCode(), -1);
}

TEST(KxmPropertyValue, FullTypeSplitsIntoMajorAndSubType) {
  const kfc::KxmEnumPropertyType zType(kfc::KXM_PROPTYPE_3D_VECTOR_ARRAY);
  EXPECT_EQ(zType.GetValue(), 0x50008u);
  EXPECT_EQ(zType.GetMajorType(), kfc::KXM_PROPTYPE_FLOATING_ARRAY);
  EXPECT_EQ(kfc::GetPropertyMajorType(kfc::KXM_PROPTYPE_2D_COORD), kfc::KXM_PROPTYPE_FLOATING_POINT_2);
}

TEST(KxmPropertyValue, InlineKindsKeepTheirNumbersThroughACopy) {
  const KxmPropertyValue zInteger(int32_t{-7});
  const KxmPropertyValue zInteger64(int64_t{1} << 40);
  const KxmPropertyValue zTrue(true);
  const KxmPropertyValue zLength(2.5, kfc::KXM_PROPTYPE_LENGTH);
  const KxmPropertyValue zCopies[] = {zInteger, zInteger64, zTrue, zLength};
  EXPECT_EQ(zCopies[0].GetInteger(), -7);
  EXPECT_EQ(zCopies[1].GetInteger64(), int64_t{1} << 40);
  EXPECT_TRUE(zCopies[2].GetBool());
  EXPECT_EQ(zCopies[3].GetFloatingPoint(), 2.5);
  EXPECT_EQ(zCopies[3].GetEnumPropertyType().GetValue(), kfc::KXM_PROPTYPE_LENGTH);
}

TEST(KxmPropertyValue, ReadersRefuseAnotherType) {
  const KxmPropertyValue zText(Text("abc"));
  const KxmPropertyValue zInteger(int32_t{3});
  const double adArray[2] = {1, 2};
  const KxmPropertyValue zArray(adArray, 2, kfc::KXM_PROPTYPE_FLOATING_ARRAY);
  struct Case {
    const char* what;
    std::function<void()> read;
    const char* condition;
  };
  const Case cases[] = {
      {"integer of a text", [&] { zText.GetInteger(); }, "GetPropertyMajorType() == KXM_PROPTYPE_INTEGER"},
      {"text of an integer", [&] { zInteger.GetText(); }, "GetPropertyMajorType() == KXM_PROPTYPE_TEXT"},
      {"bool of a text", [&] { zText.GetBool(); }, "GetPropertyMajorType() == KXM_PROPTYPE_BOOL"},
      {"array size of an integer", [&] { zInteger.GetFloatingArraySize(); },
       "GetPropertyMajorType() == KXM_PROPTYPE_FLOATING_ARRAY"},
      // The record getters check too: an integer must never be read as a pointer.
      {"curve of an integer", [&] { zInteger.GetCurve(); }, "GetPropertyMajorType() == KXM_PROPTYPE_CURVE"},
      {"surface of an array", [&] { zArray.GetSurface(); }, "GetPropertyMajorType() == KXM_PROPTYPE_SURFACE"},
      {"polygon set of a text", [&] { zText.GetDefaultPolygonSet(); },
       "GetPropertyMajorType() == KXM_PROPTYPE_POLYGON_SET"},
      {"volume of an integer", [&] { zInteger.GetVolumeNurbs(); },
       "GetPropertyMajorType() == KXM_PROPTYPE_VOLUME_NURBS"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(RaisedCondition(k.read), k.condition);
  }
}

TEST(KxmPropertyValue, ConstructorsRefuseTypeAndPayloadThatDoNotMatch) {
  const double adValues[16] = {};
  const test::CurvePtr pzLine = kxm_test::MakeLine();
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* condition;
  };
  const Case cases[] = {
      {"double as text", [&] { KxmPropertyValue(1.0, kfc::KXM_PROPTYPE_TEXT); },
       "GetPropertyMajorType(eType) == KXM_PROPTYPE_FLOATING_POINT"},
      {"doubles as integer", [&] { KxmPropertyValue(adValues, kfc::KXM_PROPTYPE_INTEGER); },
       "eMajorType == KXM_PROPTYPE_FLOATING_POINT_2 || eMajorType == KXM_PROPTYPE_FLOATING_POINT_3 || "
       "eMajorType == KXM_PROPTYPE_TRANSFORMATION"},
      {"null doubles", [&] { KxmPropertyValue(static_cast<const double*>(nullptr), kfc::KXM_PROPTYPE_3D_COORD); },
       "adValues != NULL"},
      {"array as curve", [&] { KxmPropertyValue(adValues, 3, kfc::KXM_PROPTYPE_CURVE); },
       "GetPropertyMajorType(eType) == KXM_PROPTYPE_FLOATING_ARRAY"},
      {"null array with a count", [&] { KxmPropertyValue(nullptr, 3, kfc::KXM_PROPTYPE_FLOATING_ARRAY); },
       "adValues != NULL || nCount == 0"},
      {"curve as surface", [&] { KxmPropertyValue(pzLine.get(), kfc::KXM_PROPTYPE_SURFACE); },
       "GetPropertyMajorType(eType) == KXM_PROPTYPE_CURVE"},
      {"null curve", [&] { KxmPropertyValue(static_cast<const NW_CURVE*>(nullptr), kfc::KXM_PROPTYPE_CURVE); },
       "pzNbs"},
      {"null surface", [&] { KxmPropertyValue(static_cast<const NF_SURFACE*>(nullptr)); }, "pzNbf"},
      {"null colour", [&] { KxmPropertyValue(static_cast<const kfc::KxmMaterialColor*>(nullptr)); },
       "pColor != NULL"},
      {"null pattern", [&] { KxmPropertyValue(kfc::KxuRefCountPtr<kfc::KxmHatchingPattern>()); },
       "!pHatchingPattern.IsNull() && pHatchingPattern->IsValid()"},
      {"detached pattern", [&] { KxmPropertyValue(kfc::KxuRefCountPtr<kfc::KxmHatchingPattern>(
                                     new kfc::KxmHatchingPattern(nullptr))); },
       "!pHatchingPattern.IsNull() && pHatchingPattern->IsValid()"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(RaisedCondition(k.make), k.condition);
  }
}

TEST(KxmPropertyValue, OwnedPayloadsAreCopiedDeeply) {
  const double adPoint[3] = {1, 2, 3};
  KxmPropertyValue zPoint(adPoint, kfc::KXM_PROPTYPE_3D_COORD);
  const KxmPropertyValue zPointCopy(zPoint);
  const double adMoved[3] = {7, 8, 9};
  zPoint.SetFloatingPoint3(adMoved);
  EXPECT_EQ(Doubles(zPointCopy.GetFloatingPoint3(), 3), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(zPointCopy.GetEnumPropertyType().GetValue(), kfc::KXM_PROPTYPE_3D_COORD);

  KxmPropertyValue zText(Text("first"));
  KxmPropertyValue zTextCopy;
  zTextCopy = zText;
  zText = KxmPropertyValue(Text("second"));
  EXPECT_EQ(zTextCopy.GetText(), Text("first"));
  EXPECT_NE(&zTextCopy.GetText(), &zText.GetText());

  KxmPropertyValue zSelf(Text("self"));
  const KxmPropertyValue& zSame = zSelf;
  zSelf = zSame;
  EXPECT_EQ(zSelf.GetText(), Text("self"));
}

TEST(KxmPropertyValue, InPlaceWritersRequireTheirType) {
  KxmPropertyValue zInteger(int32_t{1});
  const double adValues[16] = {};
  EXPECT_EQ(RaisedCondition([&] { zInteger.SetTransformation(adValues); }),
            "GetPropertyMajorType() == KXM_PROPTYPE_TRANSFORMATION");
  EXPECT_EQ(RaisedCondition([&] { zInteger.SetFloatingPoint2(adValues); }),
            "GetPropertyMajorType() == KXM_PROPTYPE_FLOATING_POINT_2");
  EXPECT_EQ(zInteger.GetInteger(), 1);
}

// Each shared kind: a copy shares the record, releasing one copy leaves it to
// the other, and the value never holds the caller's own record.
TEST(KxmPropertyValue, SharedPayloadsAreSharedAndFreedWithTheLastValue) {
  const test::CurvePtr pzLine = kxm_test::MakeLine();
  const test::SurfacePtr pzPatch = kxm_test::MakePatch();
  const test::VolumePtr pzCube = kxm_test::MakeCube();
  const auto pzSet = kxm_test::MakePolygonSet();
  const double adArray[3] = {1, 2, 3};
  struct Case {
    const char* what;
    KxmPropertyValue value;
    std::function<const void*(const KxmPropertyValue&)> record;
    const void* callers;
  };
  const Case cases[] = {
      {"curve", KxmPropertyValue(pzLine.get(), kfc::KXM_PROPTYPE_CURVE),
       [](const KxmPropertyValue& v) -> const void* { return v.GetCurve(); }, pzLine.get()},
      {"surface", KxmPropertyValue(pzPatch.get()),
       [](const KxmPropertyValue& v) -> const void* { return v.GetSurface(); }, pzPatch.get()},
      {"volume", KxmPropertyValue(pzCube.get()),
       [](const KxmPropertyValue& v) -> const void* { return v.GetVolumeNurbs(); }, pzCube.get()},
      {"polygon set", KxmPropertyValue(pzSet.get(), kfc::KXM_PROPTYPE_POLYGON_SET),
       [](const KxmPropertyValue& v) -> const void* { return v.GetDefaultPolygonSet(); }, pzSet.get()},
      {"array", KxmPropertyValue(adArray, 3, kfc::KXM_PROPTYPE_FLOATING_ARRAY),
       [](const KxmPropertyValue& v) -> const void* { return v.GetFloatingArray(); }, adArray},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    KxmPropertyValue zFirst(k.value);
    EXPECT_EQ(k.value.GetShareCountForKfcInternalUse(), 2);
    EXPECT_NE(k.record(zFirst), nullptr);
    EXPECT_NE(k.record(zFirst), k.callers);
    KxmPropertyValue zSecond;
    zSecond = zFirst;
    EXPECT_EQ(k.record(zSecond), k.record(zFirst));
    EXPECT_EQ(zSecond.GetShareCountForKfcInternalUse(), 3);
    zFirst.CleanUp();
    EXPECT_EQ(zSecond.GetShareCountForKfcInternalUse(), 2);
    EXPECT_EQ(zSecond.GetEnumPropertyType(), k.value.GetEnumPropertyType());
  }
  // The sanitizer build sees any record freed twice or left behind.
}

TEST(KxmPropertyValue, RecordWritersKeepTheFullTypeAndLeaveSharersAlone) {
  const test::CurvePtr pzLine = kxm_test::MakeLine();
  const test::CurvePtr pzOther = test::MakeCurve(2, {0, 0, 0, 1, 9, 9, 9, 1}, {0, 0, 1, 1}, 3, 0);
  KxmPropertyValue zCurve(pzLine.get(), kfc::KXM_PROPTYPE_3D_CURVE);
  const KxmPropertyValue zSharer(zCurve);
  zCurve.SetCurve(pzOther.get());
  EXPECT_EQ(zCurve.GetEnumPropertyType().GetValue(), kfc::KXM_PROPTYPE_3D_CURVE);
  EXPECT_EQ(kxm_test::CurvePoint(zCurve.GetCurve(), 1)[0], 9.0);
  EXPECT_EQ(kxm_test::CurvePoint(zSharer.GetCurve(), 1)[0], 4.0);
  EXPECT_EQ(zSharer.GetShareCountForKfcInternalUse(), 1);

  // A failed replacement keeps the old record.
  EXPECT_EQ(RaisedCondition([&] { zCurve.SetCurve(nullptr); }), "pzNbs");
  EXPECT_EQ(kxm_test::CurvePoint(zCurve.GetCurve(), 1)[0], 9.0);

  // Replacing with the value's own record is safe: the copy is made first.
  zCurve.SetCurve(zCurve.GetCurve());
  EXPECT_EQ(kxm_test::CurvePoint(zCurve.GetCurve(), 1)[0], 9.0);

  const double adArray[2] = {1, 2};
  KxmPropertyValue zArray(adArray, 2, kfc::KXM_PROPTYPE_INERTIA_ARRAY);
  const double adLonger[3] = {4, 5, 6};
  zArray.SetFloatingPointArray(adLonger, 3);
  EXPECT_EQ(zArray.GetEnumPropertyType().GetValue(), kfc::KXM_PROPTYPE_INERTIA_ARRAY);
  EXPECT_EQ(ArrayOf(zArray), (std::vector<double>{4, 5, 6}));

  // A value of another kind takes the plain type of the new payload.
  KxmPropertyValue zWasInteger(int32_t{5});
  zWasInteger.SetCurve(pzLine.get());
  EXPECT_EQ(zWasInteger.GetEnumPropertyType().GetValue(), kfc::KXM_PROPTYPE_CURVE);
  KxmPropertyValue zSurface(int32_t{5});
  zSurface.SetSurface(kxm_test::MakePatch().get());
  EXPECT_EQ(zSurface.GetEnumPropertyType().GetValue(), kfc::KXM_PROPTYPE_SURFACE);
}

TEST(KxmPropertyValue, ColourAndHatchingPatternRefer) {
  kfc::KxmMaterialColorDefinition zDefinition{1, {0.5, 0.25, 1}};
  const kfc::KxmMaterialColor zColor(zDefinition);
  const KxmPropertyValue zColorValue(&zColor);
  EXPECT_EQ(KxmPropertyValue(zColorValue).GetColor(), &zColor);

  kxm_test::SessionFixture zFixture;
  kfc::KxuRefCountPtr<kfc::KxmHatchingPattern> pzPattern(new kfc::KxmHatchingPattern(zFixture.m_pzSession.Get()));
  pzPattern->Init(4, "cross");
  KxmPropertyValue zPatternValue(pzPattern);
  const KxmPropertyValue zCopy(zPatternValue);
  EXPECT_EQ(zCopy.GetHatchingPatternId(), 4);
  EXPECT_EQ(zCopy.GetHatchingPatternModelSession(), zFixture.m_pzSession.Get());

  kfc::KxuRefCountPtr<kfc::KxmHatchingPattern> pzOther(new kfc::KxmHatchingPattern(zFixture.m_pzSession.Get()));
  pzOther->Init(9, "dots");
  zPatternValue.SetHatchingPattern(pzOther);
  EXPECT_EQ(zPatternValue.GetHatchingPatternId(), 9);
  EXPECT_EQ(zCopy.GetHatchingPatternId(), 4);

  kfc::KxuRefCountPtr<kfc::KxmHatchingPattern> pzDetached(new kfc::KxmHatchingPattern(nullptr));
  EXPECT_EQ(RaisedCondition([&] { zPatternValue.SetHatchingPattern(pzDetached); }),
            "!pzHatchingPattern.IsNull() && pzHatchingPattern->IsValid()");
  KxmPropertyValue zInteger(int32_t{1});
  EXPECT_EQ(RaisedCondition([&] { zInteger.SetHatchingPattern(pzOther); }),
            "GetPropertyMajorType() == KXM_PROPTYPE_HATCHING_PATTERN");
}

// ---- transform and scale ----------------------------------------------------

KxmPropertyValue Fixed(std::vector<double> vecValues, KxmPropertyType eType) {
  return KxmPropertyValue(vecValues.data(), eType);
}

KxmPropertyValue Array(std::vector<double> vecValues, KxmPropertyType eType) {
  return KxmPropertyValue(vecValues.data(), static_cast<uint32_t>(vecValues.size()), eType);
}

// The numbers a value holds, whatever its number kind.
std::vector<double> Numbers(const KxmPropertyValue& zValue) {
  switch (zValue.GetPropertyMajorType()) {
    case kfc::KXM_PROPTYPE_FLOATING_POINT: return {zValue.GetFloatingPoint()};
    case kfc::KXM_PROPTYPE_FLOATING_POINT_2: return Doubles(zValue.GetFloatingPoint2(), 2);
    case kfc::KXM_PROPTYPE_FLOATING_POINT_3: return Doubles(zValue.GetFloatingPoint3(), 3);
    case kfc::KXM_PROPTYPE_TRANSFORMATION: return Doubles(zValue.GetTransformation(), 16);
    case kfc::KXM_PROPTYPE_FLOATING_ARRAY: return ArrayOf(zValue);
    default: return {};
  }
}

TEST(KxmPropertyValue, TransformActsByFullType) {
  const Matrix zMove = kxm_test::Translation(10, 20, 30);
  const Matrix zTurn = kxm_test::QuarterTurnZ();
  struct Case {
    const char* what;
    KxmPropertyValue value;
    const Matrix* matrix;
    std::vector<double> expected;
  };
  const Case cases[] = {
      {"plain three doubles stay", Fixed({1, 2, 3}, kfc::KXM_PROPTYPE_FLOATING_POINT_3), &zMove, {1, 2, 3}},
      {"3D point moves", Fixed({1, 2, 3}, kfc::KXM_PROPTYPE_3D_COORD), &zMove, {11, 22, 33}},
      {"3D vector ignores translation", Fixed({1, 2, 3}, kfc::KXM_PROPTYPE_3D_VECTOR), &zMove, {1, 2, 3}},
      {"3D vector turns", Fixed({1, 0, 5}, kfc::KXM_PROPTYPE_3D_VECTOR), &zTurn, {0, 1, 5}},
      {"2D point moves in its plane", Fixed({1, 2}, kfc::KXM_PROPTYPE_2D_COORD), &zMove, {11, 22}},
      {"2D vector turns", Fixed({1, 0}, kfc::KXM_PROPTYPE_2D_VECTOR), &zTurn, {0, 1}},
      {"length stays", KxmPropertyValue(5.0, kfc::KXM_PROPTYPE_LENGTH), &zMove, {5}},
      {"transformation is premultiplied",
       Fixed({1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1}, kfc::KXM_PROPTYPE_TRANSFORMATION), &zMove,
       {1, 0, 0, 11, 0, 1, 0, 22, 0, 0, 1, 33, 0, 0, 0, 1}},
      {"point array moves, partial tuple kept", Array({1, 2, 3, 4, 5, 6, 7}, kfc::KXM_PROPTYPE_3D_COORD_ARRAY),
       &zMove, {11, 22, 33, 14, 25, 36, 7}},
      {"3D vector array turns", Array({1, 0, 0, 0, 1, 0}, kfc::KXM_PROPTYPE_3D_VECTOR_ARRAY), &zTurn,
       {0, 1, 0, -1, 0, 0}},
      {"2D vector array turns", Array({1, 0, 0, 1}, kfc::KXM_PROPTYPE_2D_VECTOR_ARRAY), &zTurn, {0, 1, -1, 0}},
      {"offset array stays", Array({1, 2}, kfc::KXM_PROPTYPE_2D_COORD_WITH_OFFSET_ARRAY), &zMove, {1, 2}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    KxmPropertyValue zValue(k.value);
    zValue.TransformProperties(1e-12, k.matrix->data());
    EXPECT_EQ(Numbers(zValue), k.expected);
    EXPECT_EQ(zValue.GetEnumPropertyType(), k.value.GetEnumPropertyType());
  }
}

TEST(KxmPropertyValue, PointsAtInfinityAndBadWeights) {
  // The last row makes w = 1e-13 for every point.
  const Matrix zFlat = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1e-13};
  KxmPropertyValue zPoint = Fixed({1, 2, 3}, kfc::KXM_PROPTYPE_3D_COORD);
  zPoint.TransformProperties(1e-12, zFlat.data());
  EXPECT_EQ(Numbers(zPoint), (std::vector<double>{1, 2, 3}));

  // One bad triple fails the whole array; it and its sharer keep every number.
  const Matrix zTilt = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1};  // w = z + 1
  KxmPropertyValue zArray = Array({1, 1, 1, 2, 2, -1}, kfc::KXM_PROPTYPE_3D_COORD_ARRAY);
  const KxmPropertyValue zSharer(zArray);
  EXPECT_EQ(RaisedCondition([&] { zArray.TransformProperties(1e-6, zTilt.data()); }), "adNewPoint[3] >= dZeroTol");
  EXPECT_EQ(Numbers(zArray), (std::vector<double>{1, 1, 1, 2, 2, -1}));
  EXPECT_EQ(zArray.GetFloatingArray(), zSharer.GetFloatingArray());

  KxmPropertyValue zEmptyVectors = Array({}, kfc::KXM_PROPTYPE_2D_VECTOR_ARRAY);
  EXPECT_EQ(RaisedCondition([&] { zEmptyVectors.TransformProperties(1e-12, zTilt.data()); }), "!zNewArray.empty()");
}

TEST(KxmPropertyValue, GeometryIsTransformedOnACopy) {
  const Matrix zMove = kxm_test::Translation(10, 0, 0);
  const test::CurvePtr pzLine = kxm_test::MakeLine();

  KxmPropertyValue zCurve3D(pzLine.get(), kfc::KXM_PROPTYPE_3D_CURVE);
  const KxmPropertyValue zSharer(zCurve3D);
  zCurve3D.TransformProperties(1e-12, zMove.data());
  EXPECT_EQ(kxm_test::CurvePoint(zCurve3D.GetCurve(), 0)[0], 11.0);
  EXPECT_EQ(kxm_test::CurvePoint(zSharer.GetCurve(), 0)[0], 1.0);
  EXPECT_EQ(kxm_test::CurvePoint(pzLine.get(), 0)[0], 1.0);
  EXPECT_EQ(zCurve3D.GetEnumPropertyType().GetValue(), kfc::KXM_PROPTYPE_3D_CURVE);

  KxmPropertyValue zPlainCurve(pzLine.get(), kfc::KXM_PROPTYPE_CURVE);
  zPlainCurve.TransformProperties(1e-12, zMove.data());
  EXPECT_EQ(kxm_test::CurvePoint(zPlainCurve.GetCurve(), 0)[0], 1.0);

  const test::CurvePtr pzFlatLine = kxm_test::MakeLine(2);
  KxmPropertyValue zFlat(pzFlatLine.get(), kfc::KXM_PROPTYPE_3D_CURVE);
  const NW_CURVE* const pzBefore = zFlat.GetCurve();
  EXPECT_EQ(RaisedCondition([&] { zFlat.TransformProperties(1e-12, zMove.data()); }), "st_Is3DCurve( pzNbs )");
  EXPECT_EQ(zFlat.GetCurve(), pzBefore);

  KxmPropertyValue zSurface(kxm_test::MakePatch().get());
  zSurface.TransformProperties(1e-12, zMove.data());
  EXPECT_EQ(zSurface.GetSurface()->cpnt[0], 10.0);

  KxmPropertyValue zVolume(kxm_test::MakeCube().get());
  zVolume.TransformProperties(1e-12, zMove.data());
  EXPECT_EQ(zVolume.GetVolumeNurbs()->cpnt[0], 10.0);

  KxmPropertyValue zSet(kxm_test::MakePolygonSet().get(), kfc::KXM_PROPTYPE_POLYGON_SET);
  zSet.TransformProperties(1e-12, zMove.data());
  EXPECT_EQ(zSet.GetDefaultPolygonSet()->GetVertexCoord(1).x, 11.0);
  EXPECT_EQ(zSet.GetDefaultPolygonSet()->GetVector(1).x, 1.0);
}

TEST(KxmPropertyValue, ScaleConvertsLengthsOnly) {
  struct Case {
    const char* what;
    KxmPropertyValue value;
    std::vector<double> expected;
  };
  const Case cases[] = {
      {"length doubles", KxmPropertyValue(1.5, kfc::KXM_PROPTYPE_LENGTH), {3}},
      {"plain number stays", KxmPropertyValue(1.5, kfc::KXM_PROPTYPE_FLOATING_POINT), {1.5}},
      {"3D point", Fixed({1, 2, 3}, kfc::KXM_PROPTYPE_3D_COORD), {2, 4, 6}},
      {"2D point", Fixed({1, 2}, kfc::KXM_PROPTYPE_2D_COORD), {2, 4}},
      {"3D vector stays", Fixed({1, 2, 3}, kfc::KXM_PROPTYPE_3D_VECTOR), {1, 2, 3}},
      {"point array", Array({1, 2, 3}, kfc::KXM_PROPTYPE_3D_COORD_ARRAY), {2, 4, 6}},
      {"offset array", Array({1, 2}, kfc::KXM_PROPTYPE_2D_COORD_WITH_OFFSET_ARRAY), {2, 4}},
      {"inertia by the fifth power", Array({1, 0.5}, kfc::KXM_PROPTYPE_INERTIA_ARRAY), {32, 16}},
      {"empty array stays", Array({}, kfc::KXM_PROPTYPE_3D_COORD_ARRAY), {}},
      {"transformation stays", Fixed({1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1}, kfc::KXM_PROPTYPE_TRANSFORMATION),
       {1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    KxmPropertyValue zValue(k.value);
    zValue.ScaleToConvertLengthUnitForVizInternalUse(1e-12, 2.0);
    EXPECT_EQ(Numbers(zValue), k.expected);
  }

  const test::CurvePtr pzLine = kxm_test::MakeLine();
  KxmPropertyValue zCurve3D(pzLine.get(), kfc::KXM_PROPTYPE_3D_CURVE);
  KxmPropertyValue zPlainCurve(pzLine.get(), kfc::KXM_PROPTYPE_CURVE);
  zCurve3D.ScaleToConvertLengthUnitForVizInternalUse(1e-12, 2.0);
  zPlainCurve.ScaleToConvertLengthUnitForVizInternalUse(1e-12, 2.0);
  EXPECT_EQ(kxm_test::CurvePoint(zCurve3D.GetCurve(), 1)[2], 12.0);
  EXPECT_EQ(kxm_test::CurvePoint(zPlainCurve.GetCurve(), 1)[2], 6.0);

  KxmPropertyValue zVolume(kxm_test::MakeCube().get());
  zVolume.ScaleToConvertLengthUnitForVizInternalUse(1e-12, 2.0);
  EXPECT_EQ(zVolume.GetVolumeNurbs()->cpnt[4], 1.0);  // volumes are not scaled
}

}  // namespace KxmPropertyValue_test
