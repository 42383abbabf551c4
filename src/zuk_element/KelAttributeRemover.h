// Removal of the attributes of one owner that a selection picks, and the calls
// that clear one attribute type from an owner, the model, bodies or an element.
#pragma once

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmSmartPtr.h"

namespace zuk {

/// Selects attributes of one owner (IsDelete) and deletes them with ax_delatr.
class KelAttributeRemover {
 public:
  KelAttributeRemover() = default;
  KelAttributeRemover(const KelAttributeRemover&) = delete;
  KelAttributeRemover& operator=(const KelAttributeRemover&) = delete;
  virtual ~KelAttributeRemover();
  /// Whether the attribute is to go.
  virtual bool IsDelete(const kfc::KxmSmartPtr<kfc::KxmAttribute>& pzAttr) const = 0;
  /// IsDelete; a raised error is reported under
  /// "KelAttributeRemover::IsDeleteNoThrow" and counts as false.
  bool IsDeleteNoThrow(const kfc::KxmSmartPtr<kfc::KxmAttribute>& pzAttr) const;
  /// Selects in the owner's list order first, then deletes each selected
  /// attribute; a failed deletion is reported and the others still go. The
  /// number selected. Raised errors are reported under
  /// "KelAttributeRemover::RemoveAllFrom" and passed on.
  int RemoveAllFrom(const kfc::KxmSmartPtr<kfc::KxmElementOwner>& pzOwner) const;
  /// The same for a kernel owner record (model, body or assembly); throws
  /// "ax_GetAttrOwnerYrf3AttributeOwner" when its data-model owner is not read.
  int RemoveAllFrom(void* pOwner) const;
};

}  // namespace zuk

/// Deletes the owner's (model, body or assembly) attributes of the type.
/// Status: 0; 99 (also for an owner without data-model owner).
int ax_RemoveAttributeOwnerAll(void* pOwner, int iType);
/// Deletes the attributes of the type of the whole model: model, bodies and
/// assemblies. Status: 0; 1 "ax_GetAllAttribute"; 2 "ax_GetAttrType"; 3 "ax_delatr".
int ax_RemoveModelAttributeAll(int iType);
/// ax_RemoveAttributeOwnerAll (body, type) on every loaded body of the model;
/// the result of the walk over the bodies.
int ax_RemoveLoadedBodyAttributeAll(int iType);
/// Deletes the body's gap attributes (types 1000003, then 1000004).
/// Status: 0; 11, 12 "ax_RemoveAttributeOwnerAll" for the first or second type.
int ax_RemoveGapAttributeInBody(void* pBody);
/// ax_RemoveGapAttributeInBody on every loaded body; the walk's result.
int ax_RemoveGapAttributeInModel();
/// Deletes every attribute of the type (-1: every type) related to the element.
/// Status: 0; 11 "ax_GetElmRelatedAttribute" or "ax_delatr".
int ax_RemoveRelatedAttribute(void* pElement, int iType);
