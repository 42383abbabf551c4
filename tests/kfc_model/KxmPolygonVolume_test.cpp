// Polygon volumes in a component representation: creation and listing, faces
// on polygon groups, transform, deletion, and the volume archived and loaded
// back with its set and faces.
#include "kfc_model/KxmPolygonVolume.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kfc_model/KfxHandleCompRep.h"
#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveTestObjects.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmDefaultPolygonSet.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmPolygonFace.h"
#include "kfc_model/KxmPropertyTestSupport.h"
#include "kfc_model/KxmTriangleSetSection.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmPolygonVolume_test {

using kfc::KxmArchive;
using kfc::KxmCompRep;
using kfc::KxmDefaultPolygonSet;
using kfc::KxmPolygonFace;
using kfc::KxmPolygonVolume;
using kfc::KxmSmartPtr;
using kxu_test::RaisedCondition;

class PolygonVolume : public ::testing::Test {
 protected:
  KxmSmartPtr<KxmCompRep> MakeRep() const { return kfc::KfxCreateObject<KxmCompRep>(m_zSession.Family()); }

  // Two triangles over four vertices, in one group each.
  static void FillTwoTriangles(KxmDefaultPolygonSet& zSet) {
    for (int i = 0; i < 4; ++i) zSet.AddVertex({double(i & 1), double(i >> 1), 0});
    const int64_t aiA[3] = {1, 2, 3}, aiB[3] = {2, 4, 3};
    zSet.AddPolygonGroup({zSet.AddPolygon(3, aiA, nullptr, nullptr)});
    zSet.AddPolygonGroup({zSet.AddPolygon(3, aiB, nullptr, nullptr)});
  }

  // The object through an archive: a file archive carries the whole graph
  // below it, a memory (memento) archive the object's own record.
  template <class T>
  KxmSmartPtr<T> RoundTrip(const KxmSmartPtr<T>& pzObject, bool bRaw) const {
    const uint32_t nRaw = bRaw ? uint32_t{KxmArchive::kModeRaw} : 0u;
    kfc::KxuMemFile zFile(1024);
    {
      kfc::KxmDocArchiveMapper zMapper;
      KxmArchive ar(&zFile, KxmArchive::kModeStoring | nRaw, &zMapper, m_zSession.Family(), 2, {}, 4096, !bRaw);
      ar << pzObject;
    }
    zFile.OnSeek(0, 0);
    kfc::KxmDocArchiveMapper zMapper;
    KxmArchive ar(&zFile, KxmArchive::kModeLoading | nRaw, &zMapper, m_zSession.Family(), 2, {}, 4096, false);
    KxmSmartPtr<T> pzRead;
    ar >> pzRead;
    return pzRead;
  }

  static std::vector<int64_t> FaceGroups(KxmPolygonVolume& zVolume) {
    std::vector<int64_t> vec;
    for (auto it = zVolume.GetFaceRing().Begin(); it != zVolume.GetFaceRing().End(); ++it)
      vec.push_back((*it)->GetGroupIndex());
    return vec;
  }

  kxm_test::ArchiveSession m_zSession;
};

TEST_F(PolygonVolume, CreatedVolumesAreListedInScopeOrder) {
  const KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
  std::vector<KxmSmartPtr<KxmPolygonVolume>> vecVolumes(1);
  EXPECT_EQ(kfc::KfxGetCompRepAllPolygonVolume(pzRep, &vecVolumes), 0);
  EXPECT_TRUE(vecVolumes.empty());
  const KxmSmartPtr<KxmPolygonVolume> pzFirst = kfc::KfxCreatePolygonVolume(pzRep);
  const KxmSmartPtr<KxmPolygonVolume> pzSecond = kfc::KfxCreatePolygonVolume(pzRep);
  EXPECT_EQ(pzFirst->GetPolygonSetType(), KxmPolygonVolume::NULL_TYPE);
  EXPECT_EQ(pzFirst->GetPolygonSet(), nullptr);
  EXPECT_EQ(kfc::KfxGetCompRepAllPolygonVolume(pzRep, nullptr), 2);
  EXPECT_EQ(kfc::KfxGetCompRepAllPolygonVolume(pzRep, &vecVolumes), 2);
  EXPECT_EQ(vecVolumes, (std::vector<KxmSmartPtr<KxmPolygonVolume>>{pzFirst, pzSecond}));
  EXPECT_EQ(pzFirst->GetOwnerCompRep(), pzRep);
  EXPECT_EQ(RaisedCondition([] { kfc::KfxCreatePolygonVolume(KxmSmartPtr<KxmCompRep>()); }), "!pzOwner.IsNull()");
  EXPECT_EQ(RaisedCondition([] { kfc::KfxGetCompRepAllPolygonVolume(KxmSmartPtr<KxmCompRep>(), nullptr); }),
            "!pzOwner.IsNull()");
}

TEST_F(PolygonVolume, FacesNeedAKnownGroupUnlessTheCheckIsOff) {
  const KxmSmartPtr<KxmPolygonVolume> pzVolume = kfc::KfxCreatePolygonVolume(MakeRep());
  EXPECT_EQ(RaisedCondition([&] { pzVolume->CreateFace(1); }), "pzSet != NULL");
  FillTwoTriangles(*pzVolume->InitializePolygonSetByDefaultPolygonSet(kfc::KXM_NORM_VEC_MODE_NO_NORMAL,
                                                                      kfc::KXM_UV_PARAM_MODE_NO_PARAM));
  EXPECT_EQ(pzVolume->GetPolygonSetType(), KxmPolygonVolume::DEFAULT_TYPE);
  const KxmSmartPtr<KxmPolygonFace> pzFace = pzVolume->CreateFace(2);
  EXPECT_EQ(pzFace->GetPolygonVolume(), pzVolume);
  EXPECT_EQ(pzFace->GetElementOwnerScope(), pzVolume->GetElementOwnerScope());
  EXPECT_EQ(RaisedCondition([&] { pzVolume->CreateFace(3); }), "invalid vector<T> subscript");
  pzVolume->SetNoFaceGroupCheck(true);
  pzVolume->CreateFace(7);
  EXPECT_EQ(FaceGroups(*pzVolume), (std::vector<int64_t>{2, 7}));

  // Deleting a face takes it out of the list; deleting the set unlinks the rest.
  pzFace->DeleteElement();
  EXPECT_EQ(FaceGroups(*pzVolume), (std::vector<int64_t>{7}));
  EXPECT_TRUE(pzFace->GetPolygonVolume().IsNull());
  pzVolume->DeletePolygonSet();
  EXPECT_EQ(pzVolume->GetFaceCount(), 0u);
  EXPECT_EQ(pzVolume->GetPolygonSetType(), KxmPolygonVolume::NULL_TYPE);
}

TEST_F(PolygonVolume, ReplacingTheSetKeepsTheFaces) {
  const KxmSmartPtr<KxmPolygonVolume> pzVolume = kfc::KfxCreatePolygonVolume(MakeRep());
  FillTwoTriangles(*pzVolume->InitializePolygonSetByDefaultPolygonSet(kfc::KXM_NORM_VEC_MODE_NO_NORMAL,
                                                                      kfc::KXM_UV_PARAM_MODE_NO_PARAM));
  pzVolume->CreateFace(1);
  auto pzOther =
      std::make_unique<KxmDefaultPolygonSet>(kfc::KXM_NORM_VEC_MODE_NO_NORMAL, kfc::KXM_UV_PARAM_MODE_NO_PARAM);
  KxmDefaultPolygonSet* const pzRaw = pzOther.get();
  pzVolume->ReplacePolygonSetByDefaultPolygonSet(std::move(pzOther));
  EXPECT_EQ(pzVolume->GetDefaultPolygonSet(), pzRaw);
  EXPECT_EQ(pzVolume->GetFaceCount(), 1u);
}

TEST_F(PolygonVolume, TransformMovesTheSetAndTheFaceProperties) {
  const KxmSmartPtr<KxmPolygonVolume> pzVolume = kfc::KfxCreatePolygonVolume(MakeRep());
  FillTwoTriangles(*pzVolume->InitializePolygonSetByDefaultPolygonSet(kfc::KXM_NORM_VEC_MODE_NO_NORMAL,
                                                                      kfc::KXM_UV_PARAM_MODE_NO_PARAM));
  const KxmSmartPtr<KxmPolygonFace> pzFace = pzVolume->CreateFace(1);
  const double adPoint[3] = {1, 0, 0};
  pzFace->SetFloatingPoint3Property("$At", adPoint, kfc::KXM_PROPTYPE_3D_COORD);
  const kxm_test::Matrix zMove = kxm_test::Translation(0, 0, 5);
  pzVolume->Transform(1e-9, zMove.data());
  EXPECT_EQ(pzVolume->GetPolygonSet()->GetVertexCoord(4).z, 5.0);
  double adRead[3] = {};
  ASSERT_TRUE(pzFace->GetFloatingPoint3Property("$At", adRead));
  EXPECT_EQ(adRead[2], 5.0);
  EXPECT_EQ(pzFace->GetGroupIndex(), 1);
}

TEST_F(PolygonVolume, VolumeWithSetAndFacesComesBackFromAFileArchive) {
  const KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
  const KxmSmartPtr<KxmPolygonVolume> pzVolume = kfc::KfxCreatePolygonVolume(pzRep);
  FillTwoTriangles(*pzVolume->InitializePolygonSetByDefaultPolygonSet(kfc::KXM_NORM_VEC_MODE_NO_NORMAL,
                                                                      kfc::KXM_UV_PARAM_MODE_NO_PARAM));
  pzVolume->CreateFace(2)->SetIntegerProperty("$Colour", 9);
  pzVolume->CreateFace(1);
  kfc::KfxCreatePolygonVolume(pzRep);  // one without a set

  const KxmSmartPtr<KxmCompRep> pzRead = RoundTrip(pzRep, false);
  ASSERT_FALSE(pzRead.IsNull());
  std::vector<KxmSmartPtr<KxmPolygonVolume>> vecVolumes;
  ASSERT_EQ(kfc::KfxGetCompRepAllPolygonVolume(pzRead, &vecVolumes), 2);
  KxmPolygonVolume& zRead = *vecVolumes[0];
  ASSERT_EQ(zRead.GetPolygonSetType(), KxmPolygonVolume::DEFAULT_TYPE);
  const kfc::KxmPolygonSet* const pzSet = zRead.GetPolygonSet();
  ASSERT_NE(pzSet, nullptr);
  EXPECT_EQ(pzSet->GetAllPolygonIndex(0, nullptr), 2u);
  EXPECT_EQ(pzSet->GetAllPolygonGroupIndex(0, nullptr), 2u);
  EXPECT_EQ(pzSet->GetVertexCoord(4).y, 1.0);
  EXPECT_EQ(pzSet->GetTVertexVertexIndex(2, 2, 5), 4);
  EXPECT_EQ(FaceGroups(zRead), (std::vector<int64_t>{2, 1}));
  int32_t iColour = 0;
  EXPECT_TRUE(zRead.GetFaceRing().Begin().GetCurrent()->GetIntegerProperty("$Colour", &iColour));
  EXPECT_EQ(iColour, 9);
  EXPECT_EQ(zRead.GetFaceRing().Begin().GetCurrent()->GetPolygonVolume().GetPointer(), &zRead);
  EXPECT_EQ(vecVolumes[1]->GetPolygonSetType(), KxmPolygonVolume::NULL_TYPE);
  EXPECT_EQ(vecVolumes[1]->GetPolygonSet(), nullptr);
}

TEST_F(PolygonVolume, VolumeRecordKeepsItsSetInAMemoryArchive) {
  const KxmSmartPtr<KxmPolygonVolume> pzVolume = kfc::KfxCreatePolygonVolume(MakeRep());
  FillTwoTriangles(*pzVolume->InitializePolygonSetByDefaultPolygonSet(kfc::KXM_NORM_VEC_MODE_NO_NORMAL,
                                                                      kfc::KXM_UV_PARAM_MODE_NO_PARAM));
  pzVolume->SetNoFaceGroupCheck(true);
  const KxmSmartPtr<KxmPolygonVolume> pzRead = RoundTrip(pzVolume, true);
  ASSERT_FALSE(pzRead.IsNull());
  ASSERT_NE(pzRead->GetPolygonSet(), nullptr);
  EXPECT_EQ(pzRead->GetPolygonSet()->GetAllPolygonIndex(0, nullptr), 2u);
  EXPECT_TRUE(pzRead->IsNoFaceGroupCheck());
}

TEST_F(PolygonVolume, DeletingTheVolumeDeletesItsFaces) {
  const KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
  KxmSmartPtr<KxmPolygonVolume> pzVolume = kfc::KfxCreatePolygonVolume(pzRep);
  pzVolume->SetNoFaceGroupCheck(true);
  const KxmSmartPtr<KxmPolygonFace> pzFace = pzVolume->CreateFace(1);
  pzVolume->DeleteElement();
  EXPECT_TRUE(pzFace->GetPolygonVolume().IsNull());
  EXPECT_EQ(kfc::KfxGetCompRepAllPolygonVolume(pzRep, nullptr), 0);
}

TEST_F(PolygonVolume, TriangleSetSectionKeepsItsVolumeThroughAnArchive) {
  const KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
  const KxmSmartPtr<KxmPolygonVolume> pzVolume = kfc::KfxCreatePolygonVolume(pzRep);
  const KxmSmartPtr<kfc::KxmTriangleSetSection> pzSection =
      kfc::KfxCreateObject<kfc::KxmTriangleSetSection>(m_zSession.Family());
  pzSection->SetPolygonVolume(pzVolume.GetPointer());
  EXPECT_TRUE(pzSection->GetElementOwner().IsNull());
  // The volume travels with its representation; the section refers to it.
  kfc::KxuMemFile zFile(1024);
  {
    kfc::KxmDocArchiveMapper zMapper;
    KxmArchive ar(&zFile, KxmArchive::kModeStoring, &zMapper, m_zSession.Family(), 2, {}, 4096, true);
    ar << pzRep << pzSection;
  }
  zFile.OnSeek(0, 0);
  kfc::KxmDocArchiveMapper zMapper;
  KxmArchive ar(&zFile, KxmArchive::kModeLoading, &zMapper, m_zSession.Family(), 2, {}, 4096, false);
  KxmSmartPtr<KxmCompRep> pzReadRep;
  KxmSmartPtr<kfc::KxmTriangleSetSection> pzRead;
  ar >> pzReadRep >> pzRead;
  ASSERT_FALSE(pzRead.IsNull());
  std::vector<KxmSmartPtr<KxmPolygonVolume>> vecVolumes;
  ASSERT_EQ(kfc::KfxGetCompRepAllPolygonVolume(pzReadRep, &vecVolumes), 1);
  EXPECT_EQ(pzRead->GetPolygonVolume(), vecVolumes[0].GetPointer());
  EXPECT_EQ(pzRead->GetSectionIndex(), -1) << "never combined with a storage section";
}

}  // namespace KxmPolygonVolume_test
