// Primitives and histories in a started kernel: their lists in a body, their
// data-model representatives made on demand, dropped when deleted, and the
// shut-down that frees them.
#include "zuk_env/KacYrf2Element.h"

#include <gtest/gtest.h>

#include "kfc_assembly/KxmBody.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmBrepTVertex.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_AllocateBody.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_HistoryData.h"
#include "zuk_access/ax_ModelProperty.h"
#include "zuk_access/ax_ModelYrf3Link.h"
#include "zuk_access/ax_PrimitiveData.h"
#include "zuk_element/ax_clrall.h"
#include "zuk_element/ax_inienv.h"
#include "zuk_env/KacElementCast.h"
#include "zuk_env/ax_AllocateElement.h"
#include "zuk_env/ax_InitializeBody.h"
#include "zuk_list/KliListInterface.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetListInterface.h"
#include "zuk_list/ax_RemoveFromList.h"

namespace KacYrf2Element_test {

using kfc::KxmSmartPtr;
using zuk::KacElementCast;
using zuk::KacYrf2Element;

const zuk::KliListInterface* List(int iType) {
  const zuk::KliListInterface* pzList = nullptr;
  EXPECT_EQ(ax_GetListInterface(iType, &pzList), 0);
  return pzList;
}

int32_t IdOf(const KxmSmartPtr<kfc::KxmElement>& pzElement) { return pzElement->GetElementId(); }

// A started kernel; bodies, primitives and histories built here are handed to
// the kernel, whose shut-down frees them.
class KernelWithBodies : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(ax_inienv(nullptr), 0);
    ASSERT_EQ(ax_GetModelYrf3Model(ax_GetModel(), &m_pzSession), 0);
    ASSERT_FALSE(m_pzSession.IsNull());
  }
  void TearDown() override {
    m_pzSession = nullptr;
    EXPECT_EQ(ax_clrall(), 0);
  }

  _AX_BODY* NewBody(int32_t eRepType = kfc::KxmCompRep::BREP_TYPE) {
    const KxmSmartPtr<kfc::KxmComponent> pzComp = m_pzSession->GetModel()->CreateComponent(1);
    const KxmSmartPtr<kfc::KxmComponentScope> pzScope = pzComp->GetComponentScope();
    const KxmSmartPtr<kfc::KxmCompRep> pzRep = kfc::KfxCreateObject<kfc::KxmCompRep>(m_pzSession->GetObjectFamily());
    pzRep->SetCompRepTypeName(eRepType == kfc::KxmCompRep::BREP_TYPE ? "brep" : "PolygonRep");
    pzScope->AddRepresentation(pzRep);
    _AX_BODY* pzBody = nullptr;
    EXPECT_EQ(ax_AllocateBody(&pzBody), 0);
    pzBody->pzYrf3Link->pzKxmBody->SetPairCompRep(pzRep);
    pzBody->pzYrf3Link->pzKxmBody->SetPairOccurrence(pzScope->CreateOccTree(pzRep)->GetRootOccurrence());
    EXPECT_EQ(ax_InitializeBody(pzBody, 0), 0);
    List(31)->PushBack(pzBody, ax_GetModel());
    return pzBody;
  }

  static _AX_PRIMITIVE* NewPrimitive(_AX_BODY* pzBody) {
    _AX_PRIMITIVE* pzPrimitive = nullptr;
    EXPECT_EQ(ax_AllocatePrimitive(&pzPrimitive), 0);
    if (pzBody != nullptr) List(15)->PushBack(pzPrimitive, pzBody);
    return pzPrimitive;
  }

  static _AX_HISTORY* NewHistory(_AX_BODY* pzBody) {
    _AX_HISTORY* pzHistory = nullptr;
    EXPECT_EQ(ax_AllocateHistory(&pzHistory), 0);
    List(16)->PushBack(pzHistory, pzBody);
    return pzHistory;
  }

  kfc::KxuRefCountPtr<kfc::KxmModelSession> m_pzSession;
};

TEST_F(KernelWithBodies, PrimitivesAreListedInTheirBody) {
  _AX_BODY* const pzBody = NewBody();
  _AX_PRIMITIVE* const pzFirst = NewPrimitive(pzBody);
  _AX_PRIMITIVE* const pzSecond = NewPrimitive(pzBody);
  EXPECT_EQ(List(15)->GetElementNumber(pzBody), 2);
  EXPECT_EQ(List(15)->GetFirstElement(pzBody), pzFirst);
  EXPECT_EQ(List(15)->GetNextElement(pzFirst), pzSecond);
  void* pParent = nullptr;
  EXPECT_EQ(ax_GetParentElement(pzSecond, 15, &pParent), 0);
  EXPECT_EQ(pParent, pzBody);
  // A history is no member of the primitive list.
  _AX_HISTORY* const pzHistory = NewHistory(pzBody);
  EXPECT_THROW(List(15)->GetParentElement(pzHistory), kfc::KxuException);
  EXPECT_EQ(List(16)->GetElementNumber(pzBody), 1);
}

TEST_F(KernelWithBodies, ElementIsMadeOnDemandAndThenReused) {
  _AX_BODY* const pzBody = NewBody();
  _AX_PRIMITIVE* const pzPrimitive = NewPrimitive(pzBody);
  EXPECT_TRUE(KacYrf2Element::CreateForPrimitive(pzPrimitive, false).IsNull());
  EXPECT_TRUE(KacElementCast::GetElementForAttrUse(pzPrimitive, false).IsNull());
  EXPECT_TRUE(pzPrimitive->pzYrf3Element.IsNull());

  const KxmSmartPtr<kfc::KxmElement> pzElement = KacElementCast::GetElementForAttrUse(pzPrimitive, true);
  ASSERT_FALSE(pzElement.IsNull());
  EXPECT_EQ(pzElement.GetHeader()->GetElementTypeCode(), AX_PRIMITIVE_TYPE);
  EXPECT_TRUE(KacYrf2Element::IsYrf2Element(pzElement));
  EXPECT_FALSE(pzElement->IsDeletedObject());
  EXPECT_EQ(KacElementCast::GetYrf2PointerForAttrUse(pzElement), pzPrimitive);
  KxmSmartPtr<kfc::KxmElement> pzStored;
  EXPECT_EQ(ax_GetPrimitiveYrf3Element(pzPrimitive, &pzStored), 0);
  EXPECT_EQ(pzStored, pzElement);

  const int32_t iId = IdOf(pzElement);
  for (const bool bCreate : {false, true}) {
    EXPECT_EQ(KacYrf2Element::CreateForPrimitive(pzPrimitive, bCreate), pzElement);
    EXPECT_EQ(IdOf(pzElement), iId) << "nothing new was numbered";
  }
  // The next element of the representation takes the next number.
  const KxmSmartPtr<kfc::KxmElement> pzOther = KacYrf2Element::CreateForPrimitive(NewPrimitive(pzBody), true);
  EXPECT_EQ(IdOf(pzOther), iId + 1);
}

TEST_F(KernelWithBodies, DeletedElementIsDroppedAndReplacedByANewOne) {
  _AX_BODY* const pzBody = NewBody();
  _AX_HISTORY* const pzHistory = NewHistory(pzBody);
  EXPECT_TRUE(KacYrf2Element::CreateForHistory(pzHistory, false).IsNull());
  EXPECT_TRUE(pzHistory->pzYrf3Element.IsNull());

  KxmSmartPtr<kfc::KxmElement> pzElement = KacYrf2Element::CreateForHistory(pzHistory, true);
  ASSERT_FALSE(pzElement.IsNull());
  EXPECT_EQ(pzElement.GetHeader()->GetElementTypeCode(), AX_HISTORY_TYPE);
  const int32_t iId = IdOf(pzElement);
  pzElement->DeleteElement();
  EXPECT_TRUE(pzElement->IsDeletedObject());

  KxmSmartPtr<kfc::KxmElement> pzRead = pzElement;
  for (int iCall = 0; iCall < 2; ++iCall) {
    EXPECT_EQ(ax_GetHistoryYrf3Element(pzHistory, &pzRead), 0);
    EXPECT_TRUE(pzRead.IsNull());
    EXPECT_TRUE(pzHistory->pzYrf3Element.IsNull());
  }
  const KxmSmartPtr<kfc::KxmElement> pzNew = KacYrf2Element::CreateForHistory(pzHistory, true);
  ASSERT_FALSE(pzNew.IsNull());
  EXPECT_NE(pzNew, pzElement);
  EXPECT_GT(IdOf(pzNew), iId);
  pzElement.Release();  // the deleted one goes with its last reference
}

TEST_F(KernelWithBodies, FreePrimitiveDeletesItsElement) {
  _AX_BODY* const pzBody = NewBody();
  _AX_PRIMITIVE* pzPrimitive = NewPrimitive(pzBody);
  const KxmSmartPtr<kfc::KxmElement> pzElement = KacYrf2Element::CreateForPrimitive(pzPrimitive, true);
  int bEmpty = 0;
  ASSERT_EQ(ax_RemoveFromList(pzPrimitive, 15, &bEmpty), 0);
  EXPECT_EQ(List(15)->GetElementNumber(pzBody), 0);
  EXPECT_EQ(ax_FreePrimitive(&pzPrimitive), 0);
  EXPECT_EQ(pzPrimitive, nullptr);
  EXPECT_TRUE(pzElement->IsDeletedObject());
}

TEST_F(KernelWithBodies, ElementOfAPrimitiveOutsideABodyIsRefused) {
  _AX_PRIMITIVE* pzPrimitive = NewPrimitive(nullptr);
  EXPECT_TRUE(KacYrf2Element::CreateForPrimitive(pzPrimitive, false).IsNull());
  EXPECT_THROW(KacYrf2Element::CreateForPrimitive(pzPrimitive, true), kfc::KxuException);
  EXPECT_TRUE(pzPrimitive->pzYrf3Element.IsNull());
  EXPECT_EQ(ax_FreePrimitive(&pzPrimitive), 0);
}

TEST_F(KernelWithBodies, ElementInAPolygonBodyIsRefused) {
  _AX_PRIMITIVE* const pzPrimitive = NewPrimitive(NewBody(kfc::KxmCompRep::POLYGON_REP_TYPE));
  EXPECT_THROW(KacYrf2Element::CreateForPrimitive(pzPrimitive, true), kfc::KxuException);
  EXPECT_TRUE(pzPrimitive->pzYrf3Element.IsNull());
}

TEST_F(KernelWithBodies, RelinkingIntoAnotherBodyRenumbersTheElement) {
  _AX_BODY* const pzFirst = NewBody();
  _AX_BODY* const pzSecond = NewBody();
  _AX_PRIMITIVE* const pzPrimitive = NewPrimitive(pzFirst);
  const KxmSmartPtr<kfc::KxmElement> pzElement = KacYrf2Element::CreateForPrimitive(pzPrimitive, true);
  // Raise the second body's counter above the first's.
  for (int i = 0; i < 3; ++i) KacYrf2Element::CreateForPrimitive(NewPrimitive(pzSecond), true);
  const int32_t iId = IdOf(pzElement);
  int bEmpty = 0;
  ASSERT_EQ(ax_RemoveFromList(pzPrimitive, 15, &bEmpty), 0);
  EXPECT_EQ(IdOf(pzElement), iId) << "detaching keeps the number";
  List(15)->PushBack(pzPrimitive, pzSecond);
  EXPECT_EQ(IdOf(pzElement), 4);
  EXPECT_EQ(KacYrf2Element::CreateForPrimitive(pzPrimitive, false), pzElement);
}

TEST_F(KernelWithBodies, JoiningAPolygonBodyFailsAfterTheRecordsAreLinked) {
  _AX_BODY* const pzPolygon = NewBody(kfc::KxmCompRep::POLYGON_REP_TYPE);
  _AX_PRIMITIVE* const pzPrimitive = NewPrimitive(NewBody());
  ASSERT_FALSE(KacYrf2Element::CreateForPrimitive(pzPrimitive, true).IsNull());
  int bEmpty = 0;
  ASSERT_EQ(ax_RemoveFromList(pzPrimitive, 15, &bEmpty), 0);
  EXPECT_THROW(List(15)->PushBack(pzPrimitive, pzPolygon), kfc::KxuException);
  EXPECT_EQ(List(15)->GetParentElement(pzPrimitive), pzPolygon);
}

TEST_F(KernelWithBodies, CastsOfOtherKinds) {
  _AX_BODY* const pzBody = NewBody();
  kfc::KxmSmartPtr<kfc::KxmCompRep> pzRep;
  ASSERT_EQ(ax_GetBodyYrf3CompRep(pzBody, &pzRep), 0);
  const KxmSmartPtr<kfc::KxmElement> pzBodyCarrier = KacElementCast::GetElementForAttrUse(pzBody, false);
  EXPECT_EQ(pzBodyCarrier, pzRep->GetOwnerComponent());
  KxmSmartPtr<kfc::KxmElement> pzOwner;
  ASSERT_EQ(ax_GetElementPropertyOwner(pzBody, &pzOwner), 0);
  EXPECT_EQ(KacElementCast::GetElementForProperty(pzBody, false), pzOwner);
  // Bodies have records, but attribute uses never name them.
  EXPECT_EQ(KacElementCast::GetYrf2PointerForAttrUse(pzBody->pzYrf3Link->pzKxmBody), nullptr);
  // Any model handle stands for the current model.
  const KxmSmartPtr<kfc::KxmElement> pzModelComp = m_pzSession->GetModel()->GetModelComponentForZukInternalUse();
  _AX_MODEL zOtherModel{};
  zOtherModel.zHead.m_eTypeSelf = AX_MODEL_TYPE;
  EXPECT_EQ(KacElementCast::GetElementForAttrUse(&zOtherModel, false), pzModelComp);
  // A component names the assembly record it points back at.
  int iRecord = 0;
  static_cast<kfc::KxmComponent*>(pzBodyCarrier.GetPointer())->SetKernelElement(&iRecord);
  EXPECT_EQ(KacElementCast::GetYrf2PointerForAttrUse(pzBodyCarrier), &iRecord);
  static_cast<kfc::KxmComponent*>(pzBodyCarrier.GetPointer())->SetKernelElement(nullptr);

  KxmSmartPtr<kfc::KxmBrepFace> pzFace;
  ASSERT_EQ(ax_AllocateFace(&pzFace), 0);
  EXPECT_EQ(KacElementCast::GetElementForAttrUse(pzFace.GetHeader(), false), pzFace);
  EXPECT_EQ(KacElementCast::GetYrf2PointerForAttrUse(pzFace), pzFace.GetHeader());
  KxmSmartPtr<kfc::KxmBrepTVertex> pzVertexUse;
  ASSERT_EQ(ax_AllocateVtxEdg(&pzVertexUse), 0);
  EXPECT_THROW(KacElementCast::GetElementForAttrUse(pzVertexUse.GetHeader(), false), kfc::KxuException);
  EXPECT_EQ(KacElementCast::GetYrf2PointerForAttrUse(pzVertexUse), nullptr);
  EXPECT_THROW(KacElementCast::GetYrf2PointerForAttrUse(nullptr), kfc::KxuException);
}

TEST_F(KernelWithBodies, UnloadedElementIsNeverDeletedThroughItsMissingRecord) {
  _AX_BODY* const pzBody = NewBody();
  const KxmSmartPtr<KacYrf2Element> pzUnloaded = KacYrf2Element::CreateUnloadedElement(pzBody, "face#17");
  ASSERT_FALSE(pzUnloaded.IsNull());
  EXPECT_TRUE(pzUnloaded->IsUnloadedElement());
  EXPECT_EQ(pzUnloaded->GetYrf2Record(), nullptr);
  EXPECT_FALSE(pzUnloaded->IsDeletedObject());
  EXPECT_THROW(KacYrf2Element::CreateUnloadedElement(pzBody, ""), kfc::KxuException);
}

TEST_F(KernelWithBodies, Yrf2ElementTestByHeaderCodeAndClass) {
  kfc::KxmObjectFamily* const pzFamily = m_pzSession->GetObjectFamily();
  const KxmSmartPtr<kfc::KxmElement> pzFace = kfc::KfxCreateObject<kfc::KxmBrepFace>(pzFamily);
  const KxmSmartPtr<kfc::KxmElement> pzAttribute = kfc::KfxCreateObject<kfc::KxmAttribute>(pzFamily);
  const KxmSmartPtr<kfc::KxmElement> pzWrapper = kfc::KfxCreateObject<KacYrf2Element>(pzFamily);
  EXPECT_TRUE(KacYrf2Element::IsYrf2Element(pzFace));
  EXPECT_FALSE(KacYrf2Element::IsYrf2Element(pzAttribute));
  EXPECT_EQ(pzWrapper.GetHeader()->GetElementTypeCode(), AX_NO_ELEMENT_TYPE);
  EXPECT_TRUE(KacYrf2Element::IsYrf2Element(pzWrapper));
  EXPECT_THROW(KacYrf2Element::IsYrf2Element(nullptr), kfc::KxuException);
  // The start-up registered the wrapper with the plug-in the B-rep classes share.
  EXPECT_EQ(pzWrapper->GetObjectPlugin(), pzFace->GetObjectPlugin());
  EXPECT_TRUE(pzWrapper->IsKernelElementWrapper());
}

// Run under LSan: the primitives and histories of every body, and their
// elements, go with the kernel.
TEST_F(KernelWithBodies, ShutDownFreesPrimitivesHistoriesAndTheirElements) {
  for (const int32_t eType : {kfc::KxmCompRep::BREP_TYPE, kfc::KxmCompRep::POLYGON_REP_TYPE}) {
    _AX_BODY* const pzBody = NewBody(eType);
    NewPrimitive(pzBody);
    NewHistory(pzBody);
  }
  _AX_BODY* const pzBrep = NewBody();
  KacYrf2Element::CreateForPrimitive(NewPrimitive(pzBrep), true);
  KacYrf2Element::CreateForHistory(NewHistory(pzBrep), true);
  m_pzSession = nullptr;
  EXPECT_EQ(ax_clrall(), 0);
  EXPECT_EQ(ax_GetModel(), nullptr);
}

}  // namespace KacYrf2Element_test
