// Archive form of geometry-core records inside property values: exact bytes in
// compact file and raw archives, analytic forms, and cut or forged streams.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <vector>

#include "geometry_core/ac_AnalyticParam.h"
#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/nw_AnalyticForm.h"
#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveException.h"
#include "kfc_model/KxmArchiveTestObjects.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmPropertyValue.h"
#include "kfc_utility/KxuMemFile.h"

namespace KxmGeometryRecordArchive_test {

using kfc::KxmArchive;
using kfc::KxmArchiveException;
using kfc::KxmPropertyValue;
using kxm_test::ArchiveSession;
using kxm_test::Bytes;

enum class Kind { kCompactFile, kRaw };

// What an archive of the kind writes after its head (a raw archive has none).
Bytes Store(const ArchiveSession& s, Kind eKind, const std::function<void(KxmArchive&)>& write) {
  auto run = [&](const std::function<void(KxmArchive&)>& step) {
    kfc::KxuMemFile zFile(1024);
    {
      kfc::KxmDocArchiveMapper zMapper;
      const uint32_t nMode = eKind == Kind::kRaw ? KxmArchive::kModeStoring | KxmArchive::kModeRaw
                                                 : KxmArchive::kModeStoring;
      KxmArchive ar(&zFile, nMode, &zMapper, s.Family(), 2, {}, 4096, eKind == Kind::kCompactFile);
      step(ar);
    }
    return kxm_test::FileBytes(zFile);
  };
  const std::size_t nHead = run([](KxmArchive&) {}).size();
  const Bytes vecAll = run(write);
  return Bytes(vecAll.begin() + static_cast<std::ptrdiff_t>(nHead), vecAll.end());
}

// Reads the body after the head of the same kind of archive.
void Load(const ArchiveSession& s, Kind eKind, const Bytes& vecBody, const std::function<void(KxmArchive&)>& read) {
  Bytes vecAll;
  if (eKind != Kind::kRaw) {
    kfc::KxuMemFile zHeadFile(1024);
    {
      kfc::KxmDocArchiveMapper zMapper;
      KxmArchive ar(&zHeadFile, KxmArchive::kModeStoring, &zMapper, s.Family(), 2, {}, 4096, true);
    }
    vecAll = kxm_test::FileBytes(zHeadFile);
  }
  vecAll.insert(vecAll.end(), vecBody.begin(), vecBody.end());
  kfc::KxuMemFile zFile(1024);
  kxm_test::FillFile(zFile, vecAll);
  kfc::KxmDocArchiveMapper zMapper;
  const uint32_t nMode =
      eKind == Kind::kRaw ? KxmArchive::kModeLoading | KxmArchive::kModeRaw : KxmArchive::kModeLoading;
  KxmArchive ar(&zFile, nMode, &zMapper, s.Family(), 2, {}, 4096, false);
  read(ar);
}

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Little-endian bytes of a double.
Bytes Le(double d) {
  const auto nBits = std::bit_cast<uint64_t>(d);
  Bytes vec;
  for (int i = 0; i < 8; ++i) vec.push_back(static_cast<uint8_t>(nBits >> (8 * i)));
  return vec;
}
Bytes Le(std::initializer_list<double> ad) {
  Bytes vec;
  for (const double d : ad) vec = vec + Le(d);
  return vec;
}

void Ok(int iStatus) { ASSERT_EQ(iStatus, 0); }

// Order 2, two points with weights 1 and 2, open, general, planar.
NwCurvePtr MakeRationalCurve() {
  const double adPoints[8] = {0, 0, 0, 1, 2, 0, 0, 2};
  const double adKnots[4] = {0, 0, 1, 1};
  NW_CURVE* pzRaw = nullptr;
  EXPECT_EQ(nwStNURB2(2, 2, adPoints, adKnots, 3, 1, &pzRaw), 0);
  NwCurvePtr pzNbs(pzRaw);
  Ok(ac_SetNbcOpnCls(pzNbs.get(), 0));
  Ok(ax_SetNbcType(pzNbs.get(), 0));
  Ok(ac_SetNbcPlnflg(pzNbs.get(), 1));
  return pzNbs;
}

// Bilinear 2 x 2 patch, weights 1, every flag 0.
NfSurfacePtr MakeSurface() {
  const double adPoints[16] = {0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1};
  const double adKnots[4] = {0, 0, 1, 1};
  NF_SURFACE* pzRaw = nullptr;
  EXPECT_EQ(nfStNURB(2, 2, 2, 2, adPoints, adKnots, adKnots, &pzRaw), 0);
  NfSurfacePtr pzNbf(pzRaw);
  Ok(ac_SetNbfType(pzNbf.get(), 0));
  for (int32_t iUV = 0; iUV < 2; ++iUV) {
    Ok(ac_SetNbfRationalFlag(pzNbf.get(), iUV, 0));
    Ok(ac_SetNbfCloseFlag(pzNbf.get(), iUV, 0));
    Ok(ac_SetNbfPoleFlag(pzNbf.get(), iUV, 0));
  }
  Ok(ac_SetNbfRotationParam(pzNbf.get(), 0));
  Ok(ac_SetNbfNormalDirection(pzNbf.get(), 0));
  return pzNbf;
}

const Bytes kCurveKnots = Le({0, 0, 1, 1});
const Bytes kCurvePoints = Le({0, 0, 0, 1, 2, 0, 0, 2});
const Bytes kSurfaceData = Le({0, 0, 1, 1, 0, 0, 1, 1}) + Le({0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1});

// Curve value: type 12, version 5, NURBS block (m, n, dimension 3, rational 1,
// open 0, type 0, planar 1, knots, x y z w per point), analytic block (type 0).
const Bytes kCurveCompact = Bytes{12, 5, 103, 2, 2, 3, 1, 0, 0, 1} + kCurveKnots + kCurvePoints + Bytes{1, 0};
const Bytes kCurveRaw = Bytes{12, 0, 0, 0, 5, 0, 2, 0, 0, 0, 2, 0, 0, 0, 3, 0, 1, 0, 0, 0, 0, 0, 1, 0} + kCurveKnots +
                        kCurvePoints + Bytes{0, 0};

void ExpectSameCurve(const NW_CURVE* pzA, const NW_CURVE* pzB) {
  int32_t anA[3], anB[3];
  Ok(nwGetInt(pzA, &anA[0], &anA[1], &anA[2]));
  Ok(nwGetInt(pzB, &anB[0], &anB[1], &anB[2]));
  ASSERT_EQ(std::vector<int32_t>(anA, anA + 3), std::vector<int32_t>(anB, anB + 3));
  std::vector<double> vecPointsA(4 * anA[1]), vecPointsB(4 * anA[1]), vecKnotsA(anA[2]), vecKnotsB(anA[2]);
  Ok(nwGetDbl(pzA, vecPointsA.data(), vecKnotsA.data()));
  Ok(nwGetDbl(pzB, vecPointsB.data(), vecKnotsB.data()));
  EXPECT_EQ(vecPointsA, vecPointsB);
  EXPECT_EQ(vecKnotsA, vecKnotsB);
  int32_t iA = 0, iB = 0;
  Ok(ac_GetNbcRational(pzA, &iA));
  Ok(ac_GetNbcRational(pzB, &iB));
  EXPECT_EQ(iA, iB);
  Ok(ax_GetNbcType(pzA, &iA));
  Ok(ax_GetNbcType(pzB, &iB));
  EXPECT_EQ(iA, iB);
  Ok(ac_GetNbcPlnflg(pzA, &iA));
  Ok(ac_GetNbcPlnflg(pzB, &iB));
  EXPECT_EQ(iA, iB);
}

TEST(KxmGeometryRecordArchive, CurveAndSurfaceValuesHaveExactBytesAndRoundTrip) {
  const ArchiveSession s;
  const NwCurvePtr pzCurve = MakeRationalCurve();
  const NfSurfacePtr pzSurface = MakeSurface();
  const KxmPropertyValue zCurve(pzCurve.get(), kfc::KXM_PROPTYPE_CURVE);
  const KxmPropertyValue zSurface(pzSurface.get());
  // Surface value: counts ou ov nu nv; rational, open/closed, pole (u, v), type;
  // knots u, v; points u outer; rotation and normal flags; analytic type 0.
  const Bytes vecSurfaceCompact =
      Bytes{13, 5, 205, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0} + kSurfaceData + Bytes{0, 0, 1, 0};
  const Bytes vecSurfaceRaw = Bytes{13, 0, 0, 0, 5, 0, 2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0} +
                              Bytes(14, 0) + kSurfaceData + Bytes{0, 0, 0, 0, 0, 0};
  for (const Kind eKind : {Kind::kCompactFile, Kind::kRaw}) {
    SCOPED_TRACE(eKind == Kind::kRaw ? "raw" : "compact file");
    const Bytes vecCurve = Store(s, eKind, [&](KxmArchive& ar) { ar << zCurve; });
    EXPECT_EQ(vecCurve, eKind == Kind::kRaw ? kCurveRaw : kCurveCompact);
    KxmPropertyValue zCurveRead;
    Load(s, eKind, vecCurve, [&](KxmArchive& ar) { ar >> zCurveRead; });
    ASSERT_NE(zCurveRead.GetCurve(), nullptr);
    ExpectSameCurve(pzCurve.get(), zCurveRead.GetCurve());

    const Bytes vecSurface = Store(s, eKind, [&](KxmArchive& ar) { ar << zSurface; });
    EXPECT_EQ(vecSurface, eKind == Kind::kRaw ? vecSurfaceRaw : vecSurfaceCompact);
    KxmPropertyValue zSurfaceRead;
    Load(s, eKind, vecSurface, [&](KxmArchive& ar) { ar >> zSurfaceRead; });
    ASSERT_NE(zSurfaceRead.GetSurface(), nullptr);
    std::vector<double> vecPoints(16), vecU(4), vecV(4);
    Ok(nfGetDbl(zSurfaceRead.GetSurface(), vecPoints.data(), vecU.data(), vecV.data()));
    EXPECT_EQ(vecPoints, std::vector<double>({0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(vecU, std::vector<double>({0, 0, 1, 1}));
    EXPECT_EQ(vecV, vecU);
  }
}

TEST(KxmGeometryRecordArchive, LineFormTravelsWithItsCurve) {
  const ArchiveSession s;
  const NwCurvePtr pzNbs = MakeRationalCurve();
  Ok(ax_SetNbcType(pzNbs.get(), NW_TYPE_LINE));
  // Not a unit direction: the reader must keep it as stored.
  const double adOrigin[3] = {0, 0, 0}, adDirection[3] = {2, 0, 0};
  NW_LINE* pzLine = nullptr;
  Ok(nwSetLin(adOrigin, adDirection, 0.0, 1.0, &pzLine));
  Ok(ac_SetNbcLine(pzNbs.get(), pzLine));
  for (const Kind eKind : {Kind::kCompactFile, Kind::kRaw}) {
    SCOPED_TRACE(eKind == Kind::kRaw ? "raw" : "compact file");
    const Bytes vecBytes = Store(s, eKind, [&](KxmArchive& ar) { kfc::KfxSerializeNwCurve(ar, pzNbs.get()); });
    NwCurvePtr pzRead;
    Load(s, eKind, vecBytes, [&](KxmArchive& ar) { pzRead = kfc::KfxDeserializeNwCurve(ar, false); });
    ASSERT_NE(pzRead, nullptr);
    ExpectSameCurve(pzNbs.get(), pzRead.get());
    const NW_LINE* pzReadLine = nullptr;
    Ok(ac_GetNbcConstLine(pzRead.get(), &pzReadLine));
    double adReadOrigin[3], adReadDirection[3], dStart = -1, dEnd = -1;
    Ok(ac_GetLineParam(pzReadLine, adReadOrigin, adReadDirection, &dStart, &dEnd));
    EXPECT_EQ(std::vector<double>(adReadDirection, adReadDirection + 3), std::vector<double>({2, 0, 0}));
    EXPECT_EQ(dStart, 0.0);
    EXPECT_EQ(dEnd, 1.0);
    if (eKind == Kind::kCompactFile) {
      // Skipping consumes exactly the record: a byte placed after it is next.
      Load(s, eKind, vecBytes + Bytes{0x5A}, [&](KxmArchive& ar) {
        EXPECT_EQ(kfc::KfxDeserializeNwCurve(ar, true), nullptr);
        EXPECT_EQ(ar.ReadByte(), 0x5A);
      });
    }
  }
}

TEST(KxmGeometryRecordArchive, EveryCutEndsWithTheArchiveException) {
  const ArchiveSession s;
  for (const Kind eKind : {Kind::kCompactFile, Kind::kRaw}) {
    const Bytes& vecBytes = eKind == Kind::kRaw ? kCurveRaw : kCurveCompact;
    for (std::size_t nCut = 0; nCut < vecBytes.size(); ++nCut) {
      SCOPED_TRACE(nCut);
      const Bytes vecCut(vecBytes.begin(), vecBytes.begin() + static_cast<std::ptrdiff_t>(nCut));
      KxmPropertyValue zRead;
      EXPECT_THROW(Load(s, eKind, vecCut, [&](KxmArchive& ar) { ar >> zRead; }), KxmArchiveException);
      EXPECT_EQ(zRead.GetPropertyMajorType(), kfc::KXM_PROPTYPE_UNKNOWN);
    }
  }
}

TEST(KxmGeometryRecordArchive, ForgedCountsKnotsAndWeightsEndWithTheArchiveException) {
  const ArchiveSession s;
  // Raw curve records (no block lengths): m, n, then the five codes.
  const Bytes vecHead = Bytes{12, 0, 0, 0, 5, 0};
  const Bytes vecCodes = Bytes{3, 0, 1, 0, 0, 0, 0, 0, 1, 0};
  struct Case {
    const char* what;
    Bytes bytes;
  };
  const Case cases[] = {
      {"count above 32 bits signed", vecHead + Bytes{2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF} + vecCodes},
      {"huge count, few values", vecHead + Bytes{2, 0, 0, 0, 0xF0, 0xFF, 0xFF, 0x7F} + vecCodes + Le({0, 1})},
      {"huge order", vecHead + Bytes{0xFE, 0xFF, 0xFF, 0x7F, 2, 0, 0, 0} + vecCodes + Le(0.0)},
      {"decreasing knots", vecHead + Bytes{2, 0, 0, 0, 2, 0, 0, 0} + vecCodes + Le({0, 1, 0, 1}) + kCurvePoints +
                               Bytes{0, 0}},
      {"zero weight",
       vecHead + Bytes{2, 0, 0, 0, 2, 0, 0, 0} + vecCodes + kCurveKnots + Le({0, 0, 0, 0, 2, 0, 0, 2}) + Bytes{0, 0}},
      {"huge surface net", Bytes{13, 0, 0, 0, 5, 0} + Bytes{2, 0, 0, 0, 2, 0, 0, 0} +
                               Bytes{0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F} + Bytes(14, 0) + Le({0, 0, 1})},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    KxmPropertyValue zRead;
    EXPECT_THROW(Load(s, Kind::kRaw, k.bytes, [&](KxmArchive& ar) { ar >> zRead; }), KxmArchiveException);
    EXPECT_EQ(zRead.GetPropertyMajorType(), kfc::KXM_PROPTYPE_UNKNOWN);
  }
}

}  // namespace KxmGeometryRecordArchive_test
