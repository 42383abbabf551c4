// The owning holders of geometry-core records: attach, detach, copies and
// their archive form.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveTestObjects.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmNfSurfaceValue.h"
#include "kfc_model/KxmNwCurveValue.h"
#include "kfc_model/KxmPropertyTestSupport.h"
#include "kfc_utility/KxuMemFile.h"

namespace KxmNwCurveValue_test {

using kfc::KxmArchive;
using kfc::KxmNfSurfaceValue;
using kfc::KxmNwCurveValue;
using kxm_test::Bytes;

Bytes Store(const kxm_test::ArchiveSession& s, const std::function<void(KxmArchive&)>& write) {
  kfc::KxuMemFile zFile(1024);
  {
    kfc::KxmDocArchiveMapper zMapper;
    KxmArchive ar(&zFile, KxmArchive::kModeStoring, &zMapper, s.Family(), 2, {}, 4096, false);
    write(ar);
  }
  return kxm_test::FileBytes(zFile);
}

void Load(const kxm_test::ArchiveSession& s, const Bytes& vecBytes, const std::function<void(KxmArchive&)>& read) {
  kfc::KxuMemFile zFile(1024);
  kxm_test::FillFile(zFile, vecBytes);
  kfc::KxmDocArchiveMapper zMapper;
  KxmArchive ar(&zFile, KxmArchive::kModeLoading, &zMapper, s.Family(), 2, {}, 4096, false);
  read(ar);
}

TEST(KxmNwCurveValue, AttachAssignAndDetachKeepOneOwner) {
  KxmNwCurveValue zValue;
  EXPECT_EQ(zValue.Detach(), nullptr);
  EXPECT_EQ(zValue.MakeCopy(), nullptr);

  NW_CURVE* const pzLine = kxm_test::MakeLine().release();
  zValue.Attach(pzLine);
  zValue.Attach(pzLine);  // the record held: not freed (the sanitizer build would see it)
  EXPECT_EQ(zValue.Get(), pzLine);
  zValue = zValue;
  EXPECT_EQ(zValue.Get(), pzLine);
  zValue = pzLine;
  EXPECT_EQ(zValue.Get(), pzLine);

  const KxmNwCurveValue zCopy(zValue);
  ASSERT_NE(zCopy.Get(), nullptr);
  EXPECT_NE(zCopy.Get(), pzLine);
  EXPECT_EQ(zCopy.Get()->ncpnt, pzLine->ncpnt);

  zValue.SetOwner(reinterpret_cast<kfc::KxmElement*>(&zValue));
  zValue.SetDirty(false);
  NwCurvePtr pzOut(zValue.Detach());
  EXPECT_EQ(pzOut.get(), pzLine);
  EXPECT_EQ(pzOut->tracker.owner, nullptr);
  EXPECT_EQ(pzOut->tracker.notified, 1);
  EXPECT_TRUE(zValue.IsEmpty());

  KxmNwCurveValue zTarget(zCopy);
  zTarget = KxmNwCurveValue();  // an empty holder empties the target
  EXPECT_TRUE(zTarget.IsEmpty());
}

TEST(KxmNwCurveValue, OwnerAndDirtyFlagGoToTheHeldRecordOnly) {
  KxmNwCurveValue zEmpty;
  KxmNfSurfaceValue zEmptySurface;
  EXPECT_NO_THROW(zEmpty.SetDirty(true));
  EXPECT_NO_THROW(zEmpty.SetOwner(nullptr));
  EXPECT_NO_THROW(zEmptySurface.SetDirty(false));
  EXPECT_TRUE(zEmpty.IsEmpty());

  auto* const pzOwner = reinterpret_cast<kfc::KxmElement*>(&zEmpty);  // only stored
  KxmNwCurveValue zCurve;
  zCurve.Attach(kxm_test::MakeLine().release());
  KxmNfSurfaceValue zSurface;
  zSurface.Attach(kxm_test::MakePatch().release());
  for (const bool bDirty : {false, true}) {
    SCOPED_TRACE(bDirty);
    zCurve.SetDirty(bDirty);
    zSurface.SetDirty(bDirty);
    EXPECT_EQ(zCurve.Get()->tracker.notified, bDirty ? 1 : 0);
    EXPECT_EQ(zSurface.Get()->tracker.notified, bDirty ? 1 : 0);
  }
  zCurve.SetOwner(pzOwner);
  zSurface.SetOwner(pzOwner);
  EXPECT_EQ(zCurve.Get()->tracker.owner, pzOwner);
  EXPECT_EQ(zSurface.Get()->tracker.owner, pzOwner);
}

TEST(KxmNwCurveValue, ArchiveFormIsAByteThenTheRecord) {
  const kxm_test::ArchiveSession zSession;
  const Bytes vecNothing = Store(zSession, [](KxmArchive&) {});
  KxmNwCurveValue zEmpty;
  const Bytes vecEmpty = Store(zSession, [&](KxmArchive& ar) { zEmpty.Serialize(ar); });
  ASSERT_EQ(vecEmpty.size(), vecNothing.size() + 1);
  EXPECT_EQ(vecEmpty.back(), 0);

  KxmNwCurveValue zFull;
  zFull.Attach(kxm_test::MakeLine().release());
  const Bytes vecFull = Store(zSession, [&](KxmArchive& ar) { zFull.Serialize(ar); });
  EXPECT_EQ(vecFull[vecNothing.size()], 1);

  KxmNwCurveValue zRead;
  Load(zSession, vecFull, [&](KxmArchive& ar) { zRead.Serialize(ar); });
  ASSERT_NE(zRead.Get(), nullptr);
  EXPECT_EQ(zRead.Get()->ncpnt, 2);
  double adRead[8], adWritten[8];
  ASSERT_EQ(nwGetDbl(zRead.Get(), adRead, nullptr), 0);
  ASSERT_EQ(nwGetDbl(zFull.Get(), adWritten, nullptr), 0);
  EXPECT_EQ(std::vector<double>(adRead, adRead + 8), std::vector<double>(adWritten, adWritten + 8));
  Load(zSession, vecEmpty, [&](KxmArchive& ar) { zRead.Serialize(ar); });
  EXPECT_EQ(zRead.Get()->ncpnt, 2);  // an empty record leaves the holder as it is

  KxmNfSurfaceValue zSurface;
  zSurface.Attach(kxm_test::MakePatch().release());
  KxmNfSurfaceValue zSurfaceRead;
  Load(zSession, Store(zSession, [&](KxmArchive& ar) { zSurface.Serialize(ar); }),
       [&](KxmArchive& ar) { zSurfaceRead.Serialize(ar); });
  ASSERT_NE(zSurfaceRead.Get(), nullptr);
  EXPECT_EQ(zSurfaceRead.Get()->ucpnt, 2);
}

}  // namespace KxmNwCurveValue_test
