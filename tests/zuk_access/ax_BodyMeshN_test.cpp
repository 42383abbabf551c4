// The body's mesh: the polygon volume among the children of its B-rep
// representation, found, attached, removed and replaced through the access layer.
#include <gtest/gtest.h>

#include <vector>

#include "kfc_model/KfxHandleCompRep.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmPolygonVolume.h"
#include "support/AssemblyWorld.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_access/ax_SetBodyData.h"
#include "zuk_element/ax_clrall.h"
#include "zuk_env/ax_InitializeBody.h"
#include "zuk_list/ax_LockElement.h"

namespace ax_BodyMeshN_test {

using kfc::KxmPolygonVolume;
using kfc::KxmSmartPtr;

struct MeshBody {
  MeshBody() {
    pzBody = zWorld.NewBody();
    EXPECT_EQ(ax_InitializeBody(pzBody, 1), 0);
    EXPECT_EQ(ax_GetBodyYrf3CompRep(pzBody, &pzRep), 0);
    pzRep->SetCompRepTypeName("brep");
  }
  ~MeshBody() {
    pzRep->ClearScope();
    ax_FreeIndexInBody(pzBody);  // body initialisation made them; shut-down frees them
  }

  // A new volume held by the kernel's lock, as a producer hands it over.
  KxmPolygonVolume* NewLockedVolume() const {
    const KxmSmartPtr<KxmPolygonVolume> pzVolume = kfc::KfxCreateObject<KxmPolygonVolume>(zWorld.Family());
    EXPECT_EQ(ax_LockElement(KxmSmartPtr<kfc::KxmObject>(pzVolume.GetPointer())), 0);
    return pzVolume.GetPointer();
  }
  int VolumeCount() const { return kfc::KfxGetCompRepAllPolygonVolume(pzRep, nullptr); }

  test::AssemblyWorld zWorld;
  _AX_BODY* pzBody = nullptr;
  KxmSmartPtr<kfc::KxmCompRep> pzRep;
};

TEST(ax_BodyMeshN, WithoutMeshReadAndRemoveFindNothing) {
  MeshBody w;
  KxmPolygonVolume* pzMesh = reinterpret_cast<KxmPolygonVolume*>(&w);
  EXPECT_EQ(ax_GetBodyMeshN(w.pzBody, &pzMesh), 0);
  EXPECT_EQ(pzMesh, nullptr);
  EXPECT_EQ(ax_RemoveBodyMeshN(w.pzBody), 0);
  EXPECT_EQ(ax_GetBodyMeshN(nullptr, &pzMesh), 1);
  EXPECT_EQ(ax_GetBodyMeshN(w.pzBody, nullptr), 2);
  EXPECT_EQ(ax_SetBodyMeshN(nullptr, nullptr), 1);
  EXPECT_EQ(ax_RemoveBodyMeshN(nullptr), 1);
}

TEST(ax_BodyMeshN, AttachedMeshIsFoundUnlockedAndRemoved) {
  MeshBody w;
  KxmPolygonVolume* const pzVolume = w.NewLockedVolume();
  EXPECT_EQ(ax_SetBodyMeshN(w.pzBody, pzVolume), 0);
  EXPECT_FALSE(pzVolume->GetObjectHeader()->IsLocked()) << "the scope keeps it alive now";
  KxmPolygonVolume* pzMesh = nullptr;
  EXPECT_EQ(ax_GetBodyMeshN(w.pzBody, &pzMesh), 0);
  EXPECT_EQ(pzMesh, pzVolume);
  EXPECT_EQ(ax_RemoveBodyMeshN(w.pzBody), 0);
  EXPECT_EQ(w.VolumeCount(), 0);
}

TEST(ax_BodyMeshN, OtherRepresentationTypesHaveNoMesh) {
  MeshBody w;
  EXPECT_EQ(ax_SetBodyMeshN(w.pzBody, w.NewLockedVolume()), 0);
  w.pzRep->SetCompRepTypeName("PolygonRep");
  KxmPolygonVolume* pzMesh = nullptr;
  EXPECT_EQ(ax_GetBodyMeshN(w.pzBody, &pzMesh), 0);
  EXPECT_EQ(pzMesh, nullptr);
}

TEST(ax_BodyMeshN, UpdateReplacesAndSeveralMeshesAreRefusedUntouched) {
  MeshBody w;
  KxmPolygonVolume* const pzFirst = w.NewLockedVolume();
  EXPECT_EQ(ax_UpdateBodyMeshN(w.pzBody, pzFirst), 0) << "without a mesh it only attaches";
  KxmPolygonVolume* const pzSecond = w.NewLockedVolume();
  EXPECT_EQ(ax_UpdateBodyMeshN(w.pzBody, pzSecond), 0);
  KxmPolygonVolume* pzMesh = nullptr;
  EXPECT_EQ(ax_GetBodyMeshN(w.pzBody, &pzMesh), 0);
  EXPECT_EQ(pzMesh, pzSecond);
  EXPECT_EQ(w.VolumeCount(), 1);

  // Merging several volumes is not available: the read fails and both stay.
  EXPECT_EQ(ax_SetBodyMeshN(w.pzBody, w.NewLockedVolume()), 0);
  EXPECT_EQ(ax_GetBodyMeshN(w.pzBody, &pzMesh), 99);
  EXPECT_EQ(pzMesh, nullptr);
  EXPECT_EQ(ax_RemoveBodyMeshN(w.pzBody), 1);
  EXPECT_EQ(w.VolumeCount(), 2);
}

}  // namespace ax_BodyMeshN_test
