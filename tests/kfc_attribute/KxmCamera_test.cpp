// Cameras, captures and camera folders: their records and named properties,
// the type checks of the handles, folder trees, display settings and sections.
#include "kfc_attribute/KxmCamera.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kfc_attribute/KfxAttributeWorld.h"
#include "kfc_attribute/KxmCameraFolder.h"
#include "kfc_attribute/KxmCameraWorld.h"
#include "kfc_model/KxmMaterialColor.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_utility/KxuAutoPtr.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmCamera_test {

using kfc::KxmAttribute;
using kfc::KxmCamera;
using kfc::KxmCameraBase;
using kfc::KxmCameraFolder;
using kfc::KxmCapture;
using kfc::KxmElement;
using kfc::KxmSmartPtr;
using kxu_test::RaisedCondition;

class Camera : public ::testing::Test {
 protected:
  KxmSmartPtr<KxmAttribute> PlainAttribute(int32_t iType) const {
    const KxmSmartPtr<KxmAttribute> pzAttr = m_zWorld.m_pzModelComp->CreateAttribute();
    pzAttr->SetAttributeType(iType);
    return pzAttr;
  }
  kxm_camera_test::CameraWorld m_zWorld;
};

// ---- cameras and captures ------------------------------------------------------------

TEST_F(Camera, RecordsHoldNormalisedFlagsRotationAndVector) {
  const double adRotation[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  const double adVector[3] = {10.5, -2.25, 1e-3};
  const KxmSmartPtr<KxmAttribute> pzAttr =
      KxmCamera::CreateCamera3(m_zWorld.m_pzModelComp, -3, 5, adRotation, adVector);
  EXPECT_EQ(pzAttr->GetAttributeType(), kfc::AX_CAMERA);
  EXPECT_TRUE(pzAttr->GetElementOwner() == m_zWorld.m_pzModelComp);
  ASSERT_EQ(pzAttr->GetYrf2DataLength(), 5);
  EXPECT_EQ(pzAttr->GetYrf2DataAt(0), "       1       1");
  EXPECT_EQ(pzAttr->GetYrf2DataAt(4), "   1.0500000000000000E+01  -2.2500000000000000E+00   1.0000000000000000E-03");

  KxmCamera zCamera(pzAttr);
  int32_t iType = -1;
  zCamera.GetCameraType(&iType);
  EXPECT_EQ(iType, 1);
  zCamera.SetActiveFlag(0);
  int32_t iActive = -1;
  zCamera.GetActiveFlag(&iActive);
  zCamera.GetCameraType(&iType);
  EXPECT_EQ(iActive, 0);
  EXPECT_EQ(iType, 1);

  double adRead[9] = {};
  zCamera.GetRotationMatrix(adRead);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(adRead[i], adRotation[i]) << i;
  const double adNewVector[3] = {0.1, 0.2, 0.3};
  zCamera.SetTransformationVector(adNewVector);
  zCamera.GetTransformationVector(adRead);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(adRead[i], adNewVector[i]) << i;
}

TEST_F(Camera, BrokenRecordThrowsAndNullOwnerIsRefused) {
  const KxmSmartPtr<KxmAttribute> pzAttr = m_zWorld.ModelCamera();
  pzAttr->SetYrf2DataAt(0, "       1");
  pzAttr->SetYrf2DataAt(2, "1.0 2.0");
  int32_t iValue = 7;
  double adRotation[9] = {};
  EXPECT_EQ(RaisedCondition([&] { KxmCamera(pzAttr).GetActiveFlag(&iValue); }), "iRcF == 2");
  EXPECT_EQ(iValue, 7);
  EXPECT_EQ(RaisedCondition([&] { KxmCamera(pzAttr).GetRotationMatrix(adRotation); }), "iRcF == 3");
  const double adZero[9] = {};
  EXPECT_EQ(RaisedCondition([&] { KxmCamera::CreateCamera3(nullptr, 1, 0, adZero, adZero); }), "!pzOwner3.IsNull()");
}

TEST_F(Camera, NamedPropertiesDefaultReplaceAndStayUnique) {
  KxmCameraBase zCamera(m_zWorld.ModelCamera());
  double dAngle = 0.0, dH = 0.0, dV = 0.0;
  double adTarget[3] = {7, 7, 7};
  std::string strName = "untouched";
  zCamera.GetViewField(&dAngle);
  zCamera.GetZoom(&dH, &dV);
  EXPECT_EQ(dAngle, -1.0);
  EXPECT_EQ(dH, -1.0);
  EXPECT_EQ(dV, -1.0);
  EXPECT_FALSE(zCamera.GetTarget(adTarget));
  EXPECT_EQ(adTarget[0], 7.0);
  EXPECT_FALSE(zCamera.GetName(&strName));
  EXPECT_EQ(strName, "untouched");

  zCamera.SetName("front");
  zCamera.SetName("back view");
  zCamera.SetZoom2Dir(3.0, 4.0);
  zCamera.SetZoomHorizontal(2.0);
  const double adSet[3] = {1.5, -2.0, 0.125};
  zCamera.SetTarget(adSet);
  zCamera.SetViewField(0.5);

  ASSERT_TRUE(zCamera.GetName(&strName));
  EXPECT_EQ(strName, "back view");
  zCamera.GetZoom(&dH, &dV);
  EXPECT_EQ(dH, 2.0);
  EXPECT_EQ(dV, -1.0);
  ASSERT_TRUE(zCamera.GetTarget(adTarget));
  EXPECT_EQ(adTarget[2], 0.125);
  zCamera.GetViewField(&dAngle);
  EXPECT_EQ(dAngle, 0.5);
  int nId = 0;
  for (const auto& [strKey, strContent] : kfx_test::Properties(*zCamera.GetAttribute())) nId += strKey == "ID";
  EXPECT_EQ(nId, 1);
}

TEST_F(Camera, HandlesCheckTheirAttribute) {
  const KxmSmartPtr<KxmAttribute> pzCapture = KxmCapture::CreateCapture(m_zWorld.m_pzSession, 1);
  const KxmSmartPtr<KxmAttribute> pzNote = PlainAttribute(kfc::AX_NOTE);
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* raised;
  };
  const Case cases[] = {
      {"camera over capture", [&] { KxmCamera zC(pzCapture); }, "m_pzAttribute->GetAttributeType() == AX_CAMERA"},
      {"capture over null", [&] { KxmCapture zC{KxmSmartPtr<KxmAttribute>()}; }, "!m_pzAttribute.IsNull()"},
      {"name of a note", [&] { KxmCameraBase(pzNote).GetName(nullptr); }, "invalid type"},
      {"name set on a note", [&] { KxmCameraBase(pzNote).SetName("x"); }, "invalid type"},
      {"folder over camera", [&] { KxmCameraFolder zF(m_zWorld.ModelCamera()); },
       "m_pzAttribute->GetAttributeType() == AX_CAMERA_FOLDER"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(RaisedCondition(k.call), k.raised);
  }
  // The base handle serves captures with the camera's named properties.
  KxmCameraBase zBase(pzCapture);
  zBase.SetName("capture");
  std::string strName;
  EXPECT_TRUE(zBase.GetName(&strName));
  EXPECT_EQ(strName, "capture");
}

TEST_F(Camera, CaptureFlagCategoryAndValidPosition) {
  const KxmSmartPtr<KxmAttribute> pzAttr = KxmCapture::CreateCapture3(m_zWorld.m_zPartA.pzRep, 7);
  EXPECT_EQ(pzAttr->GetYrf2DataLength(), 0);
  KxmCapture zCapture(pzAttr);
  int32_t iActive = -1;
  ASSERT_TRUE(zCapture.GetActiveFlag(&iActive));
  EXPECT_EQ(iActive, 1);
  std::string strCategory;
  EXPECT_FALSE(zCapture.GetCameraCategory(&strCategory));
  zCapture.SetCameraCategory("inspection");
  EXPECT_TRUE(zCapture.GetCameraCategory(&strCategory));
  EXPECT_EQ(strCategory, "inspection");

  KxmCamera zCamera(m_zWorld.ModelCamera());
  int32_t iFlag = 0;
  EXPECT_FALSE(zCamera.GetValidPositionFlag(&iFlag));
  zCamera.SetValidPositionFlag(-4);
  EXPECT_TRUE(zCamera.GetValidPositionFlag(&iFlag));
  EXPECT_EQ(iFlag, -4);
}

// ---- folders ----------------------------------------------------------------------------

TEST_F(Camera, FoldersKeepNameRootFlagAndRootList) {
  const KxmSmartPtr<KxmAttribute> pzRoot = KxmCameraFolder::CreateCameraFolder(m_zWorld.m_pzSession, "views", true);
  const KxmSmartPtr<KxmAttribute> pzSub = KxmCameraFolder::CreateCameraFolder(m_zWorld.m_pzSession, "", false);
  std::string strName;
  EXPECT_TRUE(KxmCameraFolder(pzRoot).GetName(&strName));
  EXPECT_EQ(strName, "views");
  EXPECT_FALSE(KxmCameraFolder(pzSub).GetName(&strName));
  EXPECT_TRUE(KxmCameraFolder(pzRoot).IsRootFolder());
  EXPECT_FALSE(KxmCameraFolder(pzSub).IsRootFolder());

  std::vector<KxmSmartPtr<KxmAttribute>> vecRoots{pzSub};
  KxmCameraFolder::GetAllRootCameraFolderInModel(m_zWorld.m_pzSession, &vecRoots);
  ASSERT_EQ(vecRoots.size(), 2u);  // appended, not replaced
  EXPECT_TRUE(vecRoots[1] == pzRoot);

  PlainAttribute(kfc::AX_CAMERA_FOLDER);  // a folder attribute without "$IsRoot"
  EXPECT_EQ(RaisedCondition([&] { KxmCameraFolder::GetAllRootCameraFolderInModel(m_zWorld.m_pzSession, &vecRoots); }),
            "bOk");
}

TEST_F(Camera, FolderChildrenAreFilteredByKindAndOwner) {
  const KxmSmartPtr<KxmAttribute> pzFolder = KxmCameraFolder::CreateCameraFolder(m_zWorld.m_pzSession, "f", true);
  const KxmSmartPtr<KxmAttribute> pzSub = KxmCameraFolder::CreateCameraFolder(m_zWorld.m_pzSession, "s", false);
  const KxmSmartPtr<KxmAttribute> pzCam1 = m_zWorld.ModelCamera();
  const KxmSmartPtr<KxmAttribute> pzCam2 = m_zWorld.ModelCamera();
  const double adZero[9] = {};
  const KxmSmartPtr<KxmAttribute> pzForeign = KxmCamera::CreateCamera3(m_zWorld.m_zPartA.pzRep, 0, 0, adZero, adZero);
  KxmCameraFolder zFolder(pzFolder);
  zFolder.AddChild(pzCam1);
  zFolder.AddChild(pzSub);
  zFolder.AddChild(pzCam2);
  EXPECT_EQ(RaisedCondition([&] { zFolder.AddChild(pzForeign); }), "pzChild is not allowed as child.");
  EXPECT_EQ(RaisedCondition([&] { zFolder.AddChild(PlainAttribute(kfc::AX_NOTE)); }),
            "pzChild is not allowed as child.");
  // A relation made by other means to a camera of another owner is not a child.
  pzFolder->AddSlaveGruhPair(pzForeign, pzFolder->PrepareGruhMeaningCodeFromText("$Children"), false, true);

  std::vector<KxmSmartPtr<KxmAttribute>> vecCameras, vecFolders, vecAll;
  zFolder.GetChildCamera(&vecCameras);
  zFolder.GetChildFolder(&vecFolders);
  zFolder.GetChildren(&vecAll);
  ASSERT_EQ(vecCameras.size(), 2u);
  EXPECT_TRUE(vecCameras[0] == pzCam1 && vecCameras[1] == pzCam2);
  ASSERT_EQ(vecFolders.size(), 1u);
  EXPECT_EQ(vecAll.size(), 3u);
  EXPECT_TRUE(KxmCameraFolder(pzSub).GetParentFolder() == pzFolder);
  EXPECT_TRUE(KxmCamera(pzCam1).GetParentFolder() == pzFolder);

  zFolder.RemoveChild(pzCam1);
  vecCameras.clear();
  zFolder.GetChildCamera(&vecCameras);
  ASSERT_EQ(vecCameras.size(), 1u);
  EXPECT_FALSE(KxmCamera(pzCam1).IsSetParentFolder());
}

TEST_F(Camera, ChildOfTwoFoldersHasNoParent) {
  const KxmSmartPtr<KxmAttribute> pzF1 = KxmCameraFolder::CreateCameraFolder(m_zWorld.m_pzSession, "1", true);
  const KxmSmartPtr<KxmAttribute> pzF2 = KxmCameraFolder::CreateCameraFolder(m_zWorld.m_pzSession, "2", true);
  const KxmSmartPtr<KxmAttribute> pzSub = KxmCameraFolder::CreateCameraFolder(m_zWorld.m_pzSession, "s", false);
  const KxmSmartPtr<KxmAttribute> pzCam = m_zWorld.ModelCamera();
  for (const auto& pzParent : {pzF1, pzF2}) {
    KxmCameraFolder(pzParent).AddChild(pzSub);
    KxmCameraFolder(pzParent).AddChild(pzCam);
  }
  EXPECT_TRUE(KxmCameraFolder(pzSub).GetParentFolder().IsNull());
  EXPECT_FALSE(KxmCameraFolder(pzSub).IsSetParentFolder());
  EXPECT_TRUE(KxmCamera(pzCam).GetParentFolder().IsNull());
  EXPECT_FALSE(KxmCamera(pzCam).IsSetParentFolder());
}

// ---- display settings -------------------------------------------------------------------

TEST_F(Camera, VisibilityListsAndDefaults) {
  KxmCameraBase zCamera(m_zWorld.ModelCamera());
  const KxmSmartPtr<KxmElement> pzFace = m_zWorld.m_zPartA.vecFaces[0];
  bool bFound = true;
  EXPECT_EQ(zCamera.GetElementVisibility(pzFace, &bFound), kfc::KXM_CAMERA_VISIBILITY_AS_IS);
  EXPECT_FALSE(bFound);

  zCamera.SetElementVisibility(pzFace, kfc::KXM_CAMERA_VISIBILITY_VISIBLE);
  zCamera.SetElementVisibility(pzFace, kfc::KXM_CAMERA_VISIBILITY_INVISIBLE);
  EXPECT_EQ(zCamera.GetElementVisibility(pzFace, &bFound), kfc::KXM_CAMERA_VISIBILITY_VISIBLE);
  EXPECT_TRUE(bFound);
  zCamera.RemoveElementVisibility(pzFace);
  zCamera.SetElementVisibility(pzFace, kfc::KXM_CAMERA_VISIBILITY_INVISIBLE);
  EXPECT_EQ(zCamera.GetElementVisibility(pzFace, &bFound), kfc::KXM_CAMERA_VISIBILITY_INVISIBLE);

  // The face lies in another owner: the list holds an imported element.
  int32_t nElement = 0;
  KxmElement** ppzElements = nullptr;
  zCamera.GetVisibilitySpecifiedElement(kfc::KXM_CAMERA_VISIBILITY_INVISIBLE, &nElement, &ppzElements);
  ASSERT_EQ(nElement, 1);
  EXPECT_NE(ppzElements[0], pzFace.GetPointer());
  kfc::KfxFreeMemory(&ppzElements);
  zCamera.GetVisibilitySpecifiedElement(kfc::KXM_CAMERA_VISIBILITY_VISIBLE, &nElement, &ppzElements);
  EXPECT_EQ(nElement, 0);
  EXPECT_EQ(ppzElements, nullptr);

  kfc::KxmCameraVisibility eDefault = kfc::KXM_CAMERA_VISIBILITY_INVISIBLE;
  zCamera.GetDefaultElementVisibility(&eDefault);
  EXPECT_EQ(eDefault, kfc::KXM_CAMERA_VISIBILITY_AS_IS);
  zCamera.SetDefaultPmiVisibility(kfc::KXM_CAMERA_VISIBILITY_INVISIBLE);
  zCamera.GetDefaultPmiVisibility(&eDefault);
  EXPECT_EQ(eDefault, kfc::KXM_CAMERA_VISIBILITY_INVISIBLE);
  zCamera.GetAttribute()->SetTextProperty("$DefaultPmiVisibility", "visible");
  zCamera.GetDefaultPmiVisibility(&eDefault);
  EXPECT_EQ(eDefault, kfc::KXM_CAMERA_VISIBILITY_INVISIBLE);
  EXPECT_EQ(RaisedCondition([&] { zCamera.SetDefaultElementVisibility(static_cast<kfc::KxmCameraVisibility>(3)); }),
            "Invalid eVisibility");
}

TEST_F(Camera, PmiAndOrdinaryElementsAreKeptApart) {
  KxmCameraBase zCamera(m_zWorld.ModelCamera());
  const KxmSmartPtr<KxmAttribute> pzNote = PlainAttribute(kfc::AX_NOTE);
  EXPECT_EQ(RaisedCondition([&] { zCamera.SetElementVisibility(pzNote, kfc::KXM_CAMERA_VISIBILITY_VISIBLE); }),
            "!st_IsAllowedAsPmi( pzElement, false )");
  EXPECT_EQ(RaisedCondition([&] {
              zCamera.SetPmiVisibility(m_zWorld.m_zPartA.vecFaces[0], kfc::KXM_CAMERA_VISIBILITY_VISIBLE);
            }),
            "st_IsAllowedAsPmi( pzPmi, true)");
  zCamera.SetPmiVisibility(pzNote, kfc::KXM_CAMERA_VISIBILITY_INVISIBLE);
  bool bFound = false;
  EXPECT_EQ(zCamera.GetPmiVisibility(pzNote, &bFound), kfc::KXM_CAMERA_VISIBILITY_INVISIBLE);
  EXPECT_TRUE(bFound);
  zCamera.RemovePmiVisibility(pzNote);
  zCamera.GetPmiVisibility(pzNote, &bFound);
  EXPECT_FALSE(bFound);
}

TEST_F(Camera, ColourEntriesAppendAndAGapHidesLaterEntries) {
  KxmCameraBase zCamera(m_zWorld.ModelCamera());
  const auto& vecFaces = m_zWorld.m_zPartA.vecFaces;
  const kfc::KxmMaterialColor zRed({1, {1, 0, 0}});
  const kfc::KxmMaterialColor* const pzRed = &zRed;
  zCamera.SetElementColor(vecFaces[0], pzRed);
  zCamera.SetElementColor(vecFaces[1], nullptr);
  zCamera.SetElementColor(vecFaces[0], pzRed);

  int32_t nRow = 0;
  const kfc::KxmMaterialColor** ppzColors = nullptr;
  KxmElement** ppzElements = nullptr;
  zCamera.GetAllElementColor(&nRow, &ppzColors, &ppzElements);
  ASSERT_EQ(nRow, 3);
  EXPECT_EQ(ppzColors[0], pzRed);
  EXPECT_EQ(ppzColors[1], nullptr);
  EXPECT_EQ(ppzElements[0], vecFaces[0].GetPointer());  // imported elements resolved
  EXPECT_EQ(ppzElements[2], vecFaces[0].GetPointer());
  kfc::KfxFreeMemory(&ppzColors);
  kfc::KfxFreeMemory(&ppzElements);

  // Without the value of entry 1, entries 1 and 2 are hidden and the next
  // entry takes index 1: its old element (face 1) now has the new colour, and
  // entry 2 shows again.
  zCamera.GetAttribute()->OnRemovePropertyForZukInternalUse("$ElementColorImpl/1");
  zCamera.GetAllElementColor(&nRow, nullptr, nullptr);
  EXPECT_EQ(nRow, 1);
  zCamera.SetElementColor(vecFaces[0], pzRed);
  zCamera.GetAllElementColor(&nRow, &ppzColors, &ppzElements);
  ASSERT_EQ(nRow, 4);
  EXPECT_EQ(ppzElements[1], vecFaces[1].GetPointer());
  EXPECT_EQ(ppzColors[1], pzRed);
  kfc::KfxFreeMemory(&ppzColors);
  kfc::KfxFreeMemory(&ppzElements);

  zCamera.RemoveAllElementColor();
  zCamera.GetAllElementColor(&nRow, nullptr, nullptr);
  EXPECT_EQ(nRow, 0);
}

TEST_F(Camera, TransformEntriesNeedOccurrences) {
  KxmCameraBase zCamera(m_zWorld.ModelCamera());
  const double adShift[16] = {1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 1, 7, 0, 0, 0, 1};
  EXPECT_EQ(RaisedCondition([&] { zCamera.SetElementTransform(m_zWorld.m_zPartA.vecFaces[0], adShift); }),
            "pzElement->IsKindOf(KXM_RUNTIME_CLASS(KxmOccurrence))");
  const KxmSmartPtr<kfc::KxmOccurrence> pzOcc = m_zWorld.m_zPartA.pzComp->GetCurrentOccTree()->GetRootOccurrence();
  int32_t nRow = 0;
  double* pdTransforms = nullptr;
  zCamera.GetAllElementTransform(&nRow, &pdTransforms, nullptr);
  EXPECT_EQ(nRow, 0);
  EXPECT_EQ(pdTransforms, nullptr);
  zCamera.SetElementTransform(pzOcc, adShift);
  zCamera.GetAllElementTransform(&nRow, &pdTransforms, nullptr);
  ASSERT_EQ(nRow, 1);
  EXPECT_EQ(pdTransforms[3], 5.0);
  EXPECT_EQ(pdTransforms[11], 7.0);
  kfc::KfxFreeMemory(&pdTransforms);
}

// ---- sections, hatching, layer filter -----------------------------------------------------

TEST_F(Camera, ClippingPlaneCountFollowsTheHighestPlane) {
  KxmCameraBase zCamera(m_zWorld.ModelCamera());
  const double adO[3] = {0, 0, 1}, adU[3] = {1, 0, 0}, adV[3] = {0, 1, 0};
  EXPECT_EQ(zCamera.GetClippingPlaneNum(), 0);
  EXPECT_FALSE(zCamera.GetClippingPlane(nullptr, nullptr, nullptr));
  zCamera.SetClippingPlane(adO, adU, adV);
  EXPECT_EQ(zCamera.GetClippingPlaneNum(), 1);
  EXPECT_EQ(zCamera.GetAttribute()->GetPropertyType("$ClippingPlane/Num").GetValue(), kfc::KXM_PROPTYPE_UNKNOWN);
  zCamera.SetClippingPlaneAt(3, adO, adU, adV);
  EXPECT_EQ(zCamera.GetClippingPlaneNum(), 4);
  double adRead[3] = {};
  EXPECT_FALSE(zCamera.GetClippingPlaneAt(2, adRead, nullptr, nullptr));
  EXPECT_TRUE(zCamera.GetClippingPlaneAt(3, nullptr, nullptr, adRead));
  EXPECT_EQ(adRead[1], 1.0);
  EXPECT_EQ(RaisedCondition([&] { zCamera.SetClippingPlaneAt(-1, adO, adU, adV); }), "iIndex >= 0");
  zCamera.RemoveClippingPlane();
  EXPECT_EQ(zCamera.GetClippingPlaneNum(), 0);
  EXPECT_FALSE(zCamera.GetClippingPlaneAt(3, nullptr, nullptr, nullptr));
}

TEST_F(Camera, SectionSettingsReadBack) {
  KxmCameraBase zCamera(m_zWorld.ModelCamera());
  int32_t eType = 42;
  EXPECT_FALSE(zCamera.GetSectionRelationType(-1, &eType));
  EXPECT_EQ(eType, 42);
  zCamera.SetSectionRelationType(-1, 3);
  zCamera.SetSectionType(2);
  zCamera.SetSectionCapExistence(true);
  EXPECT_TRUE(zCamera.GetSectionRelationType(-1, &eType));
  EXPECT_EQ(eType, 3);
  EXPECT_TRUE(zCamera.GetSectionType(&eType));
  EXPECT_EQ(eType, 2);
  bool bCap = false;
  EXPECT_TRUE(zCamera.GetSectionCapExistence(&bCap));
  EXPECT_TRUE(bCap);
  EXPECT_FALSE(zCamera.GetSectionCurveExistence(&bCap));
}

TEST_F(Camera, LayerFilterMustShareTheOwnerAndIsReplaced) {
  KxmCameraBase zCamera(m_zWorld.ModelCamera());
  KxmSmartPtr<KxmAttribute> pzRead = PlainAttribute(1);
  EXPECT_FALSE(zCamera.GetLayerFilter(&pzRead));
  EXPECT_TRUE(pzRead.IsNull());
  const KxmSmartPtr<KxmAttribute> pzFilter1 = PlainAttribute(1);
  const KxmSmartPtr<KxmAttribute> pzFilter2 = PlainAttribute(1);
  const KxmSmartPtr<KxmAttribute> pzForeign = m_zWorld.m_zPartA.pzRep->CreateAttribute();
  zCamera.SetLayerFilter(pzFilter1);
  EXPECT_EQ(RaisedCondition([&] { zCamera.SetLayerFilter(pzForeign); }),
            "m_pzAttribute->GetElementOwner() == pzFilter->GetElementOwner()");
  ASSERT_TRUE(zCamera.GetLayerFilter(&pzRead));
  EXPECT_TRUE(pzRead == pzFilter1);
  zCamera.SetLayerFilter(pzFilter2);
  ASSERT_TRUE(zCamera.GetLayerFilter(&pzRead));
  EXPECT_TRUE(pzRead == pzFilter2);
  zCamera.GetAttribute()->InsertElementProperty("$LayerFilter", pzFilter1);
  EXPECT_EQ(RaisedCondition([&] { zCamera.GetLayerFilter(nullptr); }), "nFilter == 1");
  EXPECT_EQ(RaisedCondition([&] { zCamera.SetLayerFilter(nullptr); }), "nFilter == 1");
}

TEST_F(Camera, HatchingIsReplacedInOrder) {
  KxmCameraBase zCamera(m_zWorld.ModelCamera());
  const auto& vecFaces = m_zWorld.m_zPartA.vecFaces;
  zCamera.SetHatching({vecFaces[1], vecFaces[0]});
  std::vector<KxmSmartPtr<KxmElement>> vecRead;
  zCamera.GetHatching(&vecRead);
  ASSERT_EQ(vecRead.size(), 2u);
  EXPECT_TRUE(vecRead[0] == vecFaces[1]);
  zCamera.GetHatchingAsElementOrImportedElement(&vecRead);
  ASSERT_EQ(vecRead.size(), 2u);
  EXPECT_FALSE(vecRead[0] == vecFaces[1]);  // the imported element that stands for it
  zCamera.SetHatching({});
  zCamera.GetHatching(&vecRead);
  EXPECT_TRUE(vecRead.empty());
}

}  // namespace KxmCamera_test
