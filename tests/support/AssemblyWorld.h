// Test helper: a model record made the global model, with a session whose
// family creates the assembly-form classes, the list objects registered, and
// builders of components, bodies, assemblies and instances in both forms.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmComponentScope.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmOccInst.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmRuntimeClassTable.h"
#include "zuk_access/ax_AllocateBody.h"
#include "zuk_access/ax_AssemblyRecord.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_ModelYrf3Link.h"
#include "zuk_access/st_InitializeZukList.h"
#include "zuk_element/ax_clrall.h"
#include "zuk_env/ax_AllocateElement.h"
#include "zuk_list/KliListInterface.h"
#include "zuk_list/ax_GetListInterface.h"

namespace test {

/// Lets every generic relation be made, and counts the pairing hooks.
class PermissivePlugin : public kfc::KxmObjectPlugin {
 public:
  explicit PermissivePlugin(bool bAutoCreateOccInst) { m_iAutoCreateOccInst = bAutoCreateOccInst ? 1 : 0; }
  bool OnCanLinkToGenericRUHList(kfc::KxmSmartPtr<kfc::KxmElement>, kfc::KxmSmartPtr<kfc::KxmElement>) override {
    return m_bAllowLink;
  }
  void OnPostSetPairCompRep(kfc::KxmSmartPtr<kfc::KxmCompRep> pzCompRep, kfc::KxmSmartPtr<kfc::KxmBody>) override {
    m_vecCompRepHook.push_back(pzCompRep.GetPointer());
  }
  bool m_bAllowLink = true;
  std::vector<kfc::KxmCompRep*> m_vecCompRepHook;
};

/// A data-model body or assembly with the component, representation and tree
/// of its occurrence form.
struct FormPair {
  kfc::KxmSmartPtr<kfc::KxmComponent> pzComponent;
  kfc::KxmSmartPtr<kfc::KxmCompRep> pzCompRep;
  kfc::KxmSmartPtr<kfc::KxmOccTree> pzOccTree;
  kfc::KxmSmartPtr<kfc::KxmOccurrence> Root() const { return pzOccTree->GetRootOccurrence(); }
};

struct AssemblyWorld {
  explicit AssemblyWorld(bool bAutoCreateOccInst = true) {
    kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> pzTable(new kfc::KxmRuntimeClassTable());
    kfc::KxmRuntimeClassTable::RegisterRuntimeClassOfKfcClass(pzTable);
    pzTable->AddRuntimeClass(kfc::KxmBody::StaticRuntimeClass());
    pzTable->AddRuntimeClass(kfc::KxmAssembly::StaticRuntimeClass());
    pzTable->AddRuntimeClass(kfc::KxmAsmInst::StaticRuntimeClass());
    pzSession = kfc::KxmModelSession::CreateModel(pzTable);
    pzPlugin = new PermissivePlugin(bAutoCreateOccInst);
    pzSession->GetObjectFamily()->SetDefaultObjectPlugin(pzPlugin.Get());
    EXPECT_EQ(ax_AllocateModel(&pzModel), 0);
    EXPECT_EQ(ax_SetModelYrf3Model(pzModel, pzSession), 0);
    pzPrevious = ax_GetModel();
    ax_SetModel(pzModel);
    st_InitializeZukList();
  }
  ~AssemblyWorld() {
    for (_AX_BODY*& pzBody : vecBodies) {
      const zuk::KliListInterface* pzList = nullptr;
      if (ax_GetListInterface(31, &pzList) == 0) pzList->RemoveFromList(pzBody);
      // A body that a test initialised keeps its id tables until freed here.
      ax_FreeIndexInBody(pzBody);
      ax_FreeBody(&pzBody);
    }
    for (_AX_ASSEMBLY*& pzAssembly : vecAssemblies) {
      const zuk::KliListInterface* pzList = nullptr;
      if (ax_GetListInterface(35, &pzList) == 0) pzList->RemoveFromList(pzAssembly);
      ax_FreeAssembly(&pzAssembly);
    }
    vecKeep.clear();
    ax_SetModel(pzPrevious);
    ax_FreeModel(&pzModel);
  }
  kfc::KxmObjectFamily* Family() const { return pzSession->GetObjectFamily(); }

  FormPair NewForm() const {
    FormPair zForm;
    zForm.pzComponent = pzSession->GetModel()->CreateComponent(1);
    const kfc::KxmSmartPtr<kfc::KxmComponentScope> pzScope = zForm.pzComponent->GetComponentScope();
    zForm.pzCompRep = kfc::KfxCreateObject<kfc::KxmCompRep>(Family());
    pzScope->AddRepresentation(zForm.pzCompRep);
    zForm.pzOccTree = pzScope->CreateOccTree(zForm.pzCompRep);
    return zForm;
  }

  /// A kernel body record paired with a new occurrence form; in the model's
  /// body list when bTop.
  _AX_BODY* NewBody(bool bTop = true) {
    const kfc::KxmSmartPtr<kfc::KxmBody> pzKxmBody = kfc::KfxCreateObject<kfc::KxmBody>(Family());
    _AX_BODY* pzBody = nullptr;
    EXPECT_EQ(ax_AllocateBody(pzKxmBody, &pzBody), 0);
    const FormPair zForm = NewForm();
    pzKxmBody->SetPairCompRep(zForm.pzCompRep);
    pzKxmBody->SetPairOccurrence(zForm.Root());
    vecKeep.push_back(zForm.pzComponent);
    vecBodies.push_back(pzBody);
    if (bTop) List(31)->PushBack(pzBody, pzModel);
    return pzBody;
  }

  /// A kernel assembly record paired with a new occurrence; top when bTop.
  _AX_ASSEMBLY* NewAssembly(bool bTop = true) {
    const kfc::KxmSmartPtr<kfc::KxmAssembly> pzKxmAssembly = kfc::KfxCreateObject<kfc::KxmAssembly>(Family());
    _AX_ASSEMBLY* pzAssembly = nullptr;
    EXPECT_EQ(ax_AllocateAssembly2(pzKxmAssembly, &pzAssembly), 0);
    const FormPair zForm = NewForm();
    pzKxmAssembly->SetPairOccurrence(zForm.Root());
    vecKeep.push_back(zForm.pzComponent);
    vecAssemblies.push_back(pzAssembly);
    if (bTop) List(35)->PushBack(pzAssembly, pzModel);
    return pzAssembly;
  }

  /// An instance placing the content (an assembly or body record, or null)
  /// inside the parent assembly; its handle.
  _AX_INSTANCE* Place(_AX_ASSEMBLY* pzParent, void* pContent) const {
    const kfc::KxmSmartPtr<kfc::KxmAsmInst> pzInst = kfc::KfxCreateObject<kfc::KxmAsmInst>(Family());
    pzParent->pzKxmAssembly->AddChildAsmInst(pzInst);
    if (pContent != nullptr) {
      const auto eType = static_cast<const kfc::KxmYrf2ElementHeadInfo*>(pContent)->m_eTypeSelf;
      if (eType == AX_ASSEMBLY_TYPE)
        static_cast<_AX_ASSEMBLY*>(pContent)->pzKxmAssembly->AddParentAsmInst(pzInst);
      else
        static_cast<_AX_BODY*>(pContent)->pzYrf3Link->pzKxmBody->AddAsmInst(pzInst);
    }
    return pzInst->GetObjectHeader();
  }

  static const zuk::KliListInterface* List(int iType) {
    const zuk::KliListInterface* pzList = nullptr;
    EXPECT_EQ(ax_GetListInterface(iType, &pzList), 0);
    return pzList;
  }

  kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession;
  kfc::KxuRefCountPtr<PermissivePlugin> pzPlugin;
  _AX_MODEL* pzModel = nullptr;
  _AX_MODEL* pzPrevious = nullptr;
  std::vector<_AX_BODY*> vecBodies;
  std::vector<_AX_ASSEMBLY*> vecAssemblies;
  std::vector<kfc::KxmSmartPtr<kfc::KxmComponent>> vecKeep;
};

}  // namespace test
