// The model's link to its session, its properties, index tables, histories
// and the element allocators that work on the global model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_assembly/KxmAssembly.h"
#include "kfc_assembly/KxmBody.h"
#include "kfc_model/KxmBrepCurve.h"
#include "kfc_model/KxmBrepEdge.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmBrepLoop.h"
#include "kfc_model/KxmBrepShell.h"
#include "kfc_model/KxmBrepTEdge.h"
#include "kfc_model/KxmBrepTFace.h"
#include "kfc_model/KxmBrepTSurface.h"
#include "kfc_model/KxmBrepTVertex.h"
#include "kfc_model/KxmBrepVertex.h"
#include "kfc_model/KxmBrepVolume.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmRuntimeClassTable.h"
#include "support/ModelRecordFixture.h"
#include "zuk_access/AxIndexMap.h"
#include "zuk_access/AxModelYrf3Entity.h"
#include "zuk_access/ax_AllocateBody.h"
#include "zuk_access/ax_AssemblyRecord.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_access/ax_HistoryData.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_access/ax_ModelProperty.h"
#include "zuk_access/ax_ModelYrf3Link.h"
#include "zuk_env/ax_AllocateElement.h"
#include "zuk_list/ax_getidx.h"

namespace ax_ModelLink_test {

// A model record that is the global model, with a session attached.
struct SessionModel : test::ModelRecordFixture {
  void SetUp() override {
    ModelRecordFixture::SetUp();
    kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> table(new kfc::KxmRuntimeClassTable());
    kfc::KxmRuntimeClassTable::RegisterRuntimeClassOfKfcClass(table);
    // The start-up adds the kernel's assembly-form classes the same way.
    table->AddRuntimeClass(kfc::KxmBody::StaticRuntimeClass());
    table->AddRuntimeClass(kfc::KxmAssembly::StaticRuntimeClass());
    table->AddRuntimeClass(kfc::KxmAsmInst::StaticRuntimeClass());
    session = kfc::KxmModelSession::CreateModel(table);
    ASSERT_EQ(ax_SetModelYrf3Model(model, session), 0);
  }
  void TearDown() override {
    session.Reset();
    ModelRecordFixture::TearDown();
  }
  kfc::KxuRefCountPtr<kfc::KxmModelSession> session;
};

// A plain record with an element head, as the index tables see elements.
struct Element {
  kfc::KxmYrf2ElementHeadInfo head;
};
Element MakeElement(int32_t id, uint8_t type = AX_ATTRIBUTE_TYPE) {
  Element e;
  e.head.m_eTypeSelf = type;
  e.head.m_iElementId = id;
  return e;
}

TEST(IndexTable, EntriesLookupsAndLargestIndex) {
  _AX_INDEX_TABLE table{};
  ASSERT_EQ(ax_InitializeIndexTable(&table), 0);
  Element a = MakeElement(7), b = MakeElement(7), c = MakeElement(3), d = MakeElement(9), u = MakeElement(-1);
  EXPECT_EQ(ax_AddElementToIndexTable2(&table, -1, &a), 0);
  EXPECT_EQ(ax_AddElementToIndexTable2(&table, -1, &a), 0);  // the same element once
  EXPECT_EQ(table.pzIndexMap->Size(), 1u);
  EXPECT_EQ(ax_AddElementToIndexTable2(&table, -1, &b), 0);
  void* found = nullptr;
  EXPECT_EQ(ax_CheckIndexTable2(&table, 7, &found), 0);
  EXPECT_EQ(found, &b) << "the element added last under an index is found";
  for (Element* e : {&c, &d, &u}) EXPECT_EQ(ax_AddElementToIndexTable2(&table, -1, e), 0);
  EXPECT_EQ(table.iMaxIndex, 9);
  EXPECT_EQ(table.pzUnindexedSet->count(&u), 1u);
  found = nullptr;
  EXPECT_EQ(ax_CheckIndexTable2(&table, -1, &found), -1);
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(ax_DeleteElementFromIndexTable2(&table, 9, &d), 0);
  EXPECT_EQ(ax_DeleteElementFromIndexTable2(&table, 9, &d), -1);
  EXPECT_EQ(table.iMaxIndex, 9) << "a deletion never lowers the largest index";
  EXPECT_EQ(ax_DeleteElementFromIndexTable2(&table, -1, &u), 0);
  EXPECT_EQ(ax_DeleteElementFromIndexTable2(&table, 7, &b), 0);
  EXPECT_EQ(ax_CheckIndexTable2(&table, 7, &found), 0);
  EXPECT_EQ(found, &a);

  int available = -1;
  EXPECT_EQ(ax_TerminateIndexTable(&table), 0);
  EXPECT_EQ(ax_IsIndexTableAvailable(&table, &available), 0);
  EXPECT_EQ(available, 0);
  EXPECT_EQ(table.iMaxIndex, 0);
}

TEST_F(SessionModel, UninitialisedTablesAndNullArgumentsFailWith99) {
  _AX_INDEX_TABLE table{};
  Element a = MakeElement(1);
  void* found = nullptr;
  PopAll();
  EXPECT_EQ(ax_AddElementToIndexTable2(&table, 1, &a), 99);
  EXPECT_TRUE(HasEntry(PopAll(), "NULL pointer(map)"));
  EXPECT_EQ(ax_CheckIndexTable2(&table, 1, &found), 99);
  EXPECT_EQ(ax_AddElementToIndexTable2(nullptr, 1, &a), 99);
  ASSERT_EQ(ax_InitializeIndexTable(&table), 0);
  EXPECT_EQ(ax_AddElementToIndexTable2(&table, 1, nullptr), 99);
  int available = 0;
  EXPECT_EQ(ax_IsIndexTableAvailable(nullptr, &available), 99);
  EXPECT_TRUE(HasEntry(PopAll(), "pzIndex != 0"));
  EXPECT_EQ(ax_IsIndexTableAvailable(&table, nullptr), 99);
  EXPECT_EQ(ax_ResetIndexTable(&table), 0);
  EXPECT_EQ(ax_TerminateIndexTable(&table), 0);
}

TEST_F(SessionModel, ModelAttributeTableAndReindexing) {
  _AX_INDEX_TABLE* table = nullptr;
  EXPECT_EQ(ax_GetModelElementIndexTable(model, AX_EDGE_TYPE, &table), -1);
  EXPECT_TRUE(HasEntry(PopAll(), "Invalid type"));
  EXPECT_EQ(ax_GetModelElementIndexTable(model, AX_ATTRIBUTE_TYPE, nullptr), 8);
  EXPECT_EQ(ax_GetModelAttrIndex(nullptr, &table), 1);
  ASSERT_EQ(ax_GetModelElementIndexTable(model, AX_ATTRIBUTE_TYPE, &table), 0);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(ax_InitializeIndexTable(table), 0);  // freed with the model

  Element attr = MakeElement(4);
  EXPECT_EQ(ax_AddElementToIndexTable(model, &attr), 0);
  void* found = nullptr;
  EXPECT_EQ(ax_CheckIndexTable(model, AX_ATTRIBUTE_TYPE, 4, &found, nullptr), 0);
  EXPECT_EQ(found, &attr);
  EXPECT_EQ(ax_DeleteElementFromIndexTable(model, &attr), 0);
  EXPECT_EQ(ax_DeleteElementFromIndexTable(model, &attr), -1);

  Element face = MakeElement(5, AX_FACE_TYPE);
  EXPECT_EQ(ax_AddElementToIndexTable(model, &face), 99) << "the model holds attributes only";
  Element loose = MakeElement(5, AX_PRIMITIVE_TYPE);  // a kind without a table owner
  EXPECT_EQ(ax_setidx(&loose, 12), 0);
  EXPECT_EQ(loose.head.m_iElementId, 12);
  EXPECT_EQ(ax_setidx(nullptr, 1), 1);
}

TEST_F(SessionModel, ElementPropertyOwnerAndModelProperties) {
  kfc::KxmSmartPtr<kfc::KxmElement> owner;
  ASSERT_EQ(ax_GetElementPropertyOwner(model, &owner), 0);
  EXPECT_FALSE(owner.IsNull());
  Element face = MakeElement(1, AX_FACE_TYPE);
  PopAll();
  EXPECT_EQ(ax_GetElementPropertyOwner(&face, &owner), 99);
  EXPECT_TRUE(HasEntry(PopAll(), "Not implemented, yet"));
  EXPECT_TRUE(owner.IsNull());

  int32_t num = -5;
  EXPECT_EQ(ax_GetModelNumExecution(model, &num), 0);
  EXPECT_EQ(num, 0);
  EXPECT_TRUE(PopAll().empty()) << "an absent property read silently leaves no report";
  EXPECT_EQ(ax_SetModelNumExecution(model, 3), 0);
  EXPECT_EQ(ax_GetModelNumExecution(model, &num), 0);
  EXPECT_EQ(num, 3);

  double unit = 0.0;
  EXPECT_EQ(ax_GetModelOrgUnit(model, &unit), -1);
  EXPECT_EQ(unit, -1.0);
  EXPECT_TRUE(HasEntry(PopAll(), "st_GetModelFloatingPointProperty|-1|GetFloatingPointProperty"));
  EXPECT_EQ(ax_SetModelOrgUnit(model, 25.4), 0);
  EXPECT_EQ(ax_GetModelOrgUnit(model, &unit), 0);
  EXPECT_EQ(unit, 25.4);

  double shortest = 0.0;
  EXPECT_EQ(ax_SetModelShortestCurve(model, 5.0), 0);
  EXPECT_EQ(ax_GetModelShortestCurve(model, &shortest), 0);
  EXPECT_EQ(shortest, 5.0);
  EXPECT_EQ(ax_SetModelShortestCurve(model, 1e20), 0);
  EXPECT_EQ(ax_GetModelShortestCurve(model, &shortest), 0);
  EXPECT_EQ(shortest, 1e20);

  // Slot 0 and the key "$OrgCoincTol" are the same property.
  EXPECT_EQ(ax_GetModelTolCoincOrg2(model), 0.0);
  EXPECT_EQ(st_SetModelFloatingPointPropertyByCachedIndex(model, AX_MODEL_CACHED_ORG_COINC_TOL, 0.02), 0);
  double tol = 0.0;
  EXPECT_EQ(ax_GetModelTolCoincOrg(model, &tol), 0);
  EXPECT_EQ(tol, 0.02);
  EXPECT_EQ(ax_GetModelTolCoincOrg2(model), 0.02);
  EXPECT_EQ(st_GetModelFloatingPointProperty(model, "$OrgCoincTol", 5, 0.0, &tol), 0);
  EXPECT_EQ(tol, 0.02);
  EXPECT_EQ(ax_GetModelNumExecution(model, nullptr), 99);
}

TEST_F(SessionModel, OrgFileVersionIsParsedFromItsText) {
  struct Case {
    const char* text;
    int32_t expected[4];
  };
  const Case cases[] = {
      {nullptr, {0, 0, 0, 0}}, {"12.5", {12, 5, 0, 0}}, {"1.2.3.4", {1, 2, 3, 4}}, {"7", {7, 0, 0, 0}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text ? k.text : "absent");
    if (k.text != nullptr) {
      ASSERT_EQ(st_SetModelTextProperty(model, "$OrgFileVersion", k.text), 0);
    }
    int32_t v[4] = {-1, -1, -1, -1};
    EXPECT_EQ(ax_GetModelOrgFileVer(model, &v[0], &v[1], &v[2], &v[3]), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(v[i], k.expected[i]);
  }
}

using NoSessionModel = test::ModelRecordFixture;

TEST_F(NoSessionModel, PropertiesFailAndOwnerIsEmpty) {
  kfc::KxmSmartPtr<kfc::KxmElement> owner;
  EXPECT_EQ(ax_GetElementPropertyOwner(model, &owner), 0);
  EXPECT_TRUE(owner.IsNull());
  int32_t num = 0;
  EXPECT_EQ(ax_GetModelNumExecution(model, &num), 99);
  double tol = 1.0;
  EXPECT_EQ(ax_GetModelTolCoincOrg(model, &tol), 99);
  kfc::KxuRefCountPtr<kfc::KxmModelSession> session;
  EXPECT_EQ(ax_GetModelYrf3Model(model, &session), 0);
  EXPECT_TRUE(session.IsNull());
  EXPECT_EQ(ax_GetModelYrf3Model(nullptr, &session), 99);
  kfc::KxmSmartPtr<kfc::KxmBrepFace> face;
  EXPECT_EQ(ax_AllocateFace(&face), 99);
  EXPECT_TRUE(face.IsNull());
}

TEST_F(SessionModel, SessionReferenceAndReaderOptions) {
  const int32_t before = session->GetRefCount();
  ASSERT_EQ(ax_SetModelYrf3Model(model, session), 0);
  EXPECT_EQ(session->GetRefCount(), before) << "setting the same session again takes no second reference";
  zuk::KevYrf3ReaderOption option;
  ASSERT_EQ(ax_GetModelYrf3ReaderOption(model, &option), 0);
  EXPECT_EQ(option.iFirst, 1);
  EXPECT_EQ(option.iThird, 1);
  option.nWord = 42;
  ASSERT_EQ(ax_SetModelYrf3ReaderOption(model, &option), 0);
  zuk::KevYrf3ReaderOption back;
  ASSERT_EQ(ax_GetModelYrf3ReaderOption(model, &back), 0);
  EXPECT_EQ(back.nWord, 42u);
  EXPECT_EQ(ax_SetModelYrf3ReaderOption(model, nullptr), 99);
  zuk::KevEventListener* listener = nullptr;
  EXPECT_EQ(ax_GetModelYrf3XmlReaderEventListener(model, &listener), 0);
  EXPECT_EQ(listener, &model->pzYrf3Entity->zEventListener);
}

TEST(HistoryData, SettersAndAllocation) {
  _AX_HISTORY* history = nullptr;
  ASSERT_EQ(ax_AllocateHistory(&history), 0);
  EXPECT_EQ(history->zHead.m_eTypeSelf, AX_HISTORY_TYPE);
  EXPECT_EQ(history->zHead.m_iElementId, 0);
  EXPECT_EQ(history->apOperand[0], nullptr);
  _AX_HISTORY* operand = nullptr;
  ASSERT_EQ(ax_AllocateHistory(&operand), 0);
  Element body = MakeElement(1, AX_BODY_TYPE);
  EXPECT_EQ(ax_SetHistoryOperand(history, 1, operand), 0);
  EXPECT_EQ(ax_SetHistoryOperand(history, 1, &body), 5);
  EXPECT_EQ(history->apOperand[1], operand) << "a refused operand leaves the slot";
  EXPECT_EQ(ax_SetHistoryOperand(history, 1, nullptr), 0);
  EXPECT_EQ(history->apOperand[1], nullptr);
  EXPECT_EQ(ax_SetHistoryOperand(history, 2, nullptr), 3);
  EXPECT_EQ(ax_SetHistoryDummy2(history, 2, 1), 3);
  EXPECT_EQ(ax_SetHistoryDummy2(history, -1, 1), 3);
  EXPECT_EQ(ax_SetHistoryDummy2(history, 1, 8), 0);
  EXPECT_EQ(history->aiDummy2[1], 8);
  EXPECT_EQ(ax_SetHistoryType(nullptr, 1), 1);
  EXPECT_EQ(ax_SetHistoryYrf3Element(nullptr, nullptr), 99);
  EXPECT_EQ(ax_AllocateHistory(nullptr), 1);
  EXPECT_EQ(ax_FreeHistory(&history), 0);
  EXPECT_EQ(history, nullptr);
  EXPECT_EQ(ax_FreeHistory(&operand), 0);
  EXPECT_EQ(ax_FreeHistory(&operand), 0);
  EXPECT_EQ(ax_FreeHistory(nullptr), 99);
}

TEST_F(SessionModel, BodyAllocationTiesRecordAndDataModelBody) {
  _AX_BODY* body = nullptr;
  ASSERT_EQ(ax_AllocateBody(&body), 0);
  EXPECT_EQ(body->zHead.m_eTypeSelf, AX_BODY_TYPE);
  ASSERT_NE(body->pzYrf3Link, nullptr);
  const kfc::KxmSmartPtr<kfc::KxmBody> kxmBody = body->pzYrf3Link->pzKxmBody;
  ASSERT_FALSE(kxmBody.IsNull());
  EXPECT_EQ(kxmBody.GetHeader()->GetElementTypeCode(), AX_BODY_TYPE);
  EXPECT_EQ(kxmBody->GetYrf2Record(), body);
  EXPECT_EQ(ax_FreeBody(&body), 0);
  EXPECT_EQ(body, nullptr);
  EXPECT_EQ(ax_FreeBody(&body), 0);
  EXPECT_EQ(ax_AllocateBody(nullptr), 1);
}

TEST_F(SessionModel, ElementAllocatorsGiveBareElementsOfTheirKind) {
  kfc::KxmSmartPtr<kfc::KxmBrepFace> face;
  ASSERT_EQ(ax_AllocateFace(&face), 0);
  uint8_t type = 0;
  EXPECT_EQ(face.GetHeader()->GetElementTypeCode(), AX_FACE_TYPE);
  int id = -1;
  EXPECT_EQ(ax_getidx(face.GetHeader(), &id), 0);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(face.GetHeader()->GetReferenceWord(), 2u) << "the output holds the only reference";
  kfc::KxmSmartPtr<kfc::KxmBrepCurve> curve;
  ASSERT_EQ(ax_AllocateCurve(&curve), 0);
  type = curve.GetHeader()->GetElementTypeCode();
  EXPECT_EQ(type, 255);
  EXPECT_EQ(ax_AllocateFace(nullptr), 99);

  _AX_INSTANCE* instance = nullptr;
  ASSERT_EQ(ax_AllocateInstance(&instance), 0);
  EXPECT_EQ(instance->GetElementTypeCode(), AX_INSTANCE_TYPE);
  EXPECT_TRUE(instance->IsLocked());
  EXPECT_EQ(instance->GetReferenceCount(), 1u);
  EXPECT_EQ(ax_FreeInstance(&instance), 0);
  EXPECT_EQ(instance, nullptr);
  EXPECT_EQ(ax_FreeInstance(&instance), 99);

  _AX_ASSEMBLY* assembly = nullptr;
  ASSERT_EQ(ax_AllocateAssembly(&assembly), 0);
  EXPECT_EQ(assembly->zHead.m_eTypeSelf, AX_ASSEMBLY_TYPE);
  ASSERT_FALSE(assembly->pzKxmAssembly.IsNull());
  EXPECT_EQ(assembly->pzKxmAssembly.GetHeader()->GetElementTypeCode(), AX_ASSEMBLY_TYPE);
  EXPECT_EQ(assembly->pzKxmAssembly->GetYrf2Record(), assembly);
  EXPECT_EQ(ax_FreeAssembly(&assembly), 0);
  EXPECT_EQ(assembly, nullptr);
  EXPECT_EQ(ax_FreeAssembly(&assembly), 0);
  EXPECT_EQ(ax_FreeAssembly(nullptr), 99);
}

}  // namespace ax_ModelLink_test
