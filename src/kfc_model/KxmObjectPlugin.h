// The per-class hooks that the data-model classes call at fixed points, through
// which the layer above (the kernel) follows model changes.
#pragma once

#include <cstdint>

#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuRefCountPointeeBase.h"

namespace kfc {

class KxmArchive;
class KxmAsmInst;
class KxmAssembly;
class KxmAttribute;
class KxmBody;
class KxmCompRep;
class KxmElement;
class KxmElementOwnerScope;
class KxmOccInst;
class KxmOccurrence;
class KxmRuntimeClass;

/// Registered per class in an object family (KxmObjectFamily); counted in steps
/// of 1. Every hook does nothing unless its comment says otherwise.
class KxmObjectPlugin : public KxuRefCountPointeeBase {
 public:
  KxmObjectPlugin() = default;
  ~KxmObjectPlugin() override = default;

  /// From the destructor of a trimmed surface that holds mesh data.
  virtual void OnFreeMeshData(void* pMeshData);
  /// Asked before a generic relation is made: true when both elements have the
  /// same element owner. Throws "!pzMasterElement.IsNull()", "!pzSlaveElement.IsNull()".
  virtual bool OnCanLinkToGenericRUHList(KxmSmartPtr<KxmElement> pzMasterElement,
                                         KxmSmartPtr<KxmElement> pzSlaveElement);
  /// Whether the relation must go through an element reference: the owners
  /// differ and the slave is no kernel element wrapper. Same null checks.
  virtual bool OnUseElementReference(KxmSmartPtr<KxmElement> pzMasterElement,
                                     KxmSmartPtr<KxmElement> pzSlaveElement);
  // An element of the kind was linked into, or is about to leave, the B-rep of a
  // component representation.
  virtual void OnPostAttachVolumeToCompRep(KxmSmartPtr<KxmElement> pzElement);
  virtual void OnPreDetachVolumeFromCompRep(KxmSmartPtr<KxmElement> pzElement);
  virtual void OnPostAttachShellToCompRep(KxmSmartPtr<KxmElement> pzElement);
  virtual void OnPreDetachShellFromCompRep(KxmSmartPtr<KxmElement> pzElement);
  virtual void OnPostAttachFaceToCompRep(KxmSmartPtr<KxmElement> pzElement);
  virtual void OnPreDetachFaceFromCompRep(KxmSmartPtr<KxmElement> pzElement);
  virtual void OnPostAttachTSurfaceToCompRep(KxmSmartPtr<KxmElement> pzElement);
  virtual void OnPreDetachTSurfaceFromCompRep(KxmSmartPtr<KxmElement> pzElement);
  virtual void OnPostAttachLoopToCompRep(KxmSmartPtr<KxmElement> pzElement);
  virtual void OnPreDetachLoopFromCompRep(KxmSmartPtr<KxmElement> pzElement);
  virtual void OnPostAttachEdgeToCompRep(KxmSmartPtr<KxmElement> pzElement);
  virtual void OnPreDetachEdgeFromCompRep(KxmSmartPtr<KxmElement> pzElement);
  virtual void OnPostAttachVertexToCompRep(KxmSmartPtr<KxmElement> pzElement);
  virtual void OnPreDetachVertexFromCompRep(KxmSmartPtr<KxmElement> pzElement);
  virtual void OnPostSerializeCompRep(KxmSmartPtr<KxmCompRep> pzCompRep);
  virtual void OnPostSerializeOccInst(KxmSmartPtr<KxmOccInst> pzOccInst);
  virtual void OnPostSerializeOccurrence(KxmSmartPtr<KxmOccurrence> pzOccurrence);
  virtual void OnPostAttachBodyToAsmInst(KxmSmartPtr<KxmBody> pzBody, KxmSmartPtr<KxmAsmInst> pzAsmInst);
  virtual void OnPreDetachBodyFromAsmInst(KxmSmartPtr<KxmBody> pzBody, KxmSmartPtr<KxmAsmInst> pzAsmInst);
  virtual void OnPostAddChildAsmInst(KxmSmartPtr<KxmAsmInst> pzAsmInst, KxmSmartPtr<KxmAssembly> pzAssembly);
  virtual void OnPreRemoveChildAsmInst(KxmSmartPtr<KxmAssembly> pzAssembly, KxmSmartPtr<KxmAsmInst> pzAsmInst);
  virtual void OnPostAddParentAsmInst(KxmSmartPtr<KxmAssembly> pzAssembly, KxmSmartPtr<KxmAsmInst> pzAsmInst);
  virtual void OnPreRemoveParentAsmInst(KxmSmartPtr<KxmAssembly> pzAssembly, KxmSmartPtr<KxmAsmInst> pzAsmInst);
  // The three pairing hooks only release the references they were given.
  virtual void OnPostSetPairCompRep(KxmSmartPtr<KxmCompRep> pzCompRep, KxmSmartPtr<KxmBody> pzBody);
  virtual void OnPostSetPairOccInst(KxmSmartPtr<KxmElement> pzOccInst, KxmSmartPtr<KxmAsmInst> pzAsmInst);
  virtual void OnPostSetPairOccurrence(KxmSmartPtr<KxmOccurrence> pzOccurrence,
                                       KxmSmartPtr<KxmAssembly> pzAssembly);
  /// Whether adding an instance to a body or assembly also creates the
  /// matching occurrence instance: the low byte of the plug-in's flag.
  virtual bool IsAutoCreateOccInst() const;
  /// Offered an object's undo snapshot first; true when the plug-in wrote it
  /// (and may change the memento type). False here.
  virtual bool OnSerializeMementoContents(KxmArchive& ar, KxmObject* pObject, int32_t& iMementoType);
  /// False here: the undo memento asks the element for its owner scope itself.
  virtual bool OnGetMementoOwnerScope(KxmObject* pObject, KxmSmartPtr<KxmElementOwnerScope>& rpOwnerScope);
  /// Whether the class derives from KxmModel. Throws "pzRuntimeClass != NULL";
  /// past it KxuNotSupportedException, as the model class is not in this library.
  virtual bool IsModelClass(const KxmRuntimeClass* pzRuntimeClass) const;
  /// From an attribute that serialises its contents or changes its type.
  virtual void OnChangeAttribute(KxmSmartPtr<KxmAttribute> pzAttribute);

  /// Whether the plug-in acts on body-to-instance events; true after construction.
  bool IsEnabled() const { return m_bEnabled; }
  void SetEnabled(bool bEnabled) { m_bEnabled = bEnabled; }

 protected:
  /// 1 after construction; only its low byte counts.
  int32_t m_iAutoCreateOccInst = 1;

 private:
  bool m_bEnabled = true;
};

}  // namespace kfc
