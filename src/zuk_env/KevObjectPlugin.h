// The kernel's object plug-in: keeps the kernel side in step with the data model
// at the fixed points where the data-model library asks its plug-in.
#pragma once

#include "kfc_model/KxmObjectPlugin.h"

namespace kfc {
class KxmCompRep;
}  // namespace kfc

namespace zuk {

/// One instance serves every element class of a model session except the
/// attribute class (see KevAttributePlugin).
class KevObjectPlugin : public kfc::KxmObjectPlugin {
 public:
  KevObjectPlugin() = default;
  ~KevObjectPlugin() override = default;

  /// Frees the kernel mesh data (an _AX_MESH). Throws "ax_FreeMeshData" on failure.
  void OnFreeMeshData(void* pMeshData) override;

  /// Links may cross element owners, except between two different component
  /// representations. Throws like the base for null elements.
  bool OnCanLinkToGenericRUHList(kfc::KxmSmartPtr<kfc::KxmElement> pzMasterElement,
                                 kfc::KxmSmartPtr<kfc::KxmElement> pzSlaveElement) override;

  // Back-net events: a B-rep element entering the element set of its B-rep
  // representation's scope enters its body's index table of its kind, and
  // leaves it on the way out. A failure of the table work is reported only:
  // the data-model change goes ahead.
  void OnPostAttachVolumeToCompRep(kfc::KxmSmartPtr<kfc::KxmElement> pzElement) override;
  void OnPreDetachVolumeFromCompRep(kfc::KxmSmartPtr<kfc::KxmElement> pzElement) override;
  void OnPostAttachShellToCompRep(kfc::KxmSmartPtr<kfc::KxmElement> pzElement) override;
  void OnPreDetachShellFromCompRep(kfc::KxmSmartPtr<kfc::KxmElement> pzElement) override;
  void OnPostAttachFaceToCompRep(kfc::KxmSmartPtr<kfc::KxmElement> pzElement) override;
  void OnPreDetachFaceFromCompRep(kfc::KxmSmartPtr<kfc::KxmElement> pzElement) override;
  void OnPostAttachTSurfaceToCompRep(kfc::KxmSmartPtr<kfc::KxmElement> pzElement) override;
  void OnPreDetachTSurfaceFromCompRep(kfc::KxmSmartPtr<kfc::KxmElement> pzElement) override;
  void OnPostAttachLoopToCompRep(kfc::KxmSmartPtr<kfc::KxmElement> pzElement) override;
  void OnPreDetachLoopFromCompRep(kfc::KxmSmartPtr<kfc::KxmElement> pzElement) override;
  void OnPostAttachEdgeToCompRep(kfc::KxmSmartPtr<kfc::KxmElement> pzElement) override;
  void OnPreDetachEdgeFromCompRep(kfc::KxmSmartPtr<kfc::KxmElement> pzElement) override;
  void OnPostAttachVertexToCompRep(kfc::KxmSmartPtr<kfc::KxmElement> pzElement) override;
  void OnPreDetachVertexFromCompRep(kfc::KxmSmartPtr<kfc::KxmElement> pzElement) override;

  /// A standalone body keeps its occurrence tree in the model; when its first
  /// assembly instance arrives the tree leaves the model, and it comes back
  /// before the last instance lets go. Nothing while the plug-in is disabled.
  void OnPostAttachBodyToAsmInst(kfc::KxmSmartPtr<kfc::KxmBody> pzBody,
                                 kfc::KxmSmartPtr<kfc::KxmAsmInst> pzAsmInst) override;
  void OnPreDetachBodyFromAsmInst(kfc::KxmSmartPtr<kfc::KxmBody> pzBody,
                                  kfc::KxmSmartPtr<kfc::KxmAsmInst> pzAsmInst) override;
};

/// Adds the element (a handle's header) to its body's index table of its kind,
/// under its id. Nothing for a null or non-B-rep representation or a body
/// without an available table. Status: 0; 99 a failure, logged.
int st_OnPostAttachElementToCompRep(kfc::KxmSmartPtr<kfc::KxmElement> pzElement,
                                    kfc::KxmSmartPtr<kfc::KxmCompRep> pzCompRep);
/// The removal; an element not in the table is no failure. Status: 0; 99.
int st_OnPreDetachElementFromCompRep(kfc::KxmSmartPtr<kfc::KxmElement> pzElement,
                                     kfc::KxmSmartPtr<kfc::KxmCompRep> pzCompRep);

}  // namespace zuk
