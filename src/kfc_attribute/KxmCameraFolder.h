// Camera folders: attributes of type AX_CAMERA_FOLDER that arrange the cameras of
// one element owner in a tree, and the thin handle that reads and changes them.
#pragma once

#include <string>
#include <vector>

#include "kfc_attribute/KfxAttributeType.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuRefCountPtr.h"

namespace kfc {

class KxmModelSession;

/// Key of the relations from a folder (master) to its children (slaves).
constexpr const char* KXM_CAMERA_FOLDER_CHILDREN_KEY = "$Children";

/// Properties: "$IsRoot" (bool), "$Name" (text, absent for an empty name) and
/// the children under "$Children", in insertion order. A child is a camera or a
/// folder of the folder's own element owner; a folder's parent is the master
/// of its one "$Children" relation.
///
/// Failed checks throw KxuRuntimeError with the failed expression; every
/// operation reports under "KxmCameraFolder::<name>" and rethrows.
class KxmCameraFolder {
 public:
  /// Throws "!m_pzAttribute.IsNull()" and
  /// "m_pzAttribute->GetAttributeType() == AX_CAMERA_FOLDER".
  explicit KxmCameraFolder(KxmElement* pzElement);
  explicit KxmCameraFolder(const KxmSmartPtr<KxmAttribute>& pzAttribute);
  virtual ~KxmCameraFolder();

  const KxmSmartPtr<KxmAttribute>& GetAttribute() const { return m_pzAttribute; }

  /// In the model component of the session's model. Throws "!pzModel.IsNull()".
  static KxmSmartPtr<KxmAttribute> CreateCameraFolder(const KxuRefCountPtr<KxmModelSession>& pzModel,
                                                      const std::string& strName, bool bRoot);
  /// In the owner. Throws "!pzOwner3.IsNull()".
  static KxmSmartPtr<KxmAttribute> CreateCameraFolder(const KxmSmartPtr<KxmElementOwner>& pzOwner3,
                                                      const std::string& strName, bool bRoot);

  /// Appends the child. Throws "!pzChild.IsNull()" and, for a child of another
  /// owner or kind, "pzChild is not allowed as child.".
  void AddChild(const KxmSmartPtr<KxmElement>& pzChild);
  void RemoveChild(const KxmSmartPtr<KxmElement>& pzChild);

  /// Appends the model's root folders in attribute order; the vector is not
  /// emptied first. A folder without "$IsRoot" throws "bOk".
  static void GetAllRootCameraFolderInModel(const KxuRefCountPtr<KxmModelSession>& pzModel,
                                            std::vector<KxmSmartPtr<KxmAttribute>>* pzAllRootCameraFolder);
  /// These append the allowed children (all, cameras only, folders only).
  void GetChildren(std::vector<KxmSmartPtr<KxmAttribute>>* pvecChildren) const;
  void GetChildCamera(std::vector<KxmSmartPtr<KxmAttribute>>* pvecChildren) const;
  void GetChildFolder(std::vector<KxmSmartPtr<KxmAttribute>>* pvecChildren) const;
  static void GetCameraFolderChildren(const KxmSmartPtr<KxmAttribute>& pzFolder,
                                      std::vector<KxmSmartPtr<KxmAttribute>>* pzChildren, bool bCamera,
                                      bool bFolder);

  /// The one folder holding this one; null with none or several.
  KxmSmartPtr<KxmAttribute> GetParentFolder() const;
  bool IsSetParentFolder() const;
  bool GetName(std::string* pstrName) const;
  void SetName(const std::string& strName);
  /// False when "$IsRoot" is absent.
  bool IsRootFolder() const;
  void SetRootFolder(bool bRoot);

 private:
  KxmSmartPtr<KxmAttribute> m_pzAttribute;
};

}  // namespace kfc
