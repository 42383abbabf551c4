// Test helper: a session whose model component holds cameras, with two part
// components (brep representations holding faces) and an assembly whose tree
// holds an instance of the first part.
#pragma once

#include <string>
#include <vector>

#include "kfc_attribute/KxmCamera.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmRuntimeClassTable.h"
#include "kfc_utility/KxuRefCountPtr.h"

namespace kxm_camera_test {

/// Lets every relation be made; components are named directly, as the kernel's
/// attributes name them, while other elements of another owner go through
/// imported elements.
class CameraPlugin : public kfc::KxmObjectPlugin {
 public:
  bool OnCanLinkToGenericRUHList(kfc::KxmSmartPtr<kfc::KxmElement>, kfc::KxmSmartPtr<kfc::KxmElement>) override {
    return true;
  }
  bool OnUseElementReference(kfc::KxmSmartPtr<kfc::KxmElement> pzMaster,
                             kfc::KxmSmartPtr<kfc::KxmElement> pzSlave) override;
};

struct Part {
  kfc::KxmSmartPtr<kfc::KxmComponent> pzComp;
  kfc::KxmSmartPtr<kfc::KxmCompRep> pzRep;
  std::vector<kfc::KxmSmartPtr<kfc::KxmBrepFace>> vecFaces;
};

struct CameraWorld {
  CameraWorld();
  ~CameraWorld();
  CameraWorld(const CameraWorld&) = delete;
  CameraWorld& operator=(const CameraWorld&) = delete;

  kfc::KxmObjectFamily* Family() const { return m_pzSession->GetObjectFamily(); }
  /// A camera in the model component (identity rotation, zero vector).
  kfc::KxmSmartPtr<kfc::KxmAttribute> ModelCamera() const;
  /// The same, naming the components in "$RelElem".
  kfc::KxmSmartPtr<kfc::KxmAttribute> ModelCamera(
      const std::vector<kfc::KxmSmartPtr<kfc::KxmComponent>>& vecComponents) const;
  /// A part component of the given type with a brep representation and a tree.
  Part MakePart(int32_t iType, int iFaces) const;

  kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> m_pzTable;
  kfc::KxuRefCountPtr<kfc::KxmModelSession> m_pzSession;
  kfc::KxmSmartPtr<kfc::KxmComponent> m_pzModelComp;
  Part m_zPartA;
  Part m_zPartB;
  kfc::KxmSmartPtr<kfc::KxmComponent> m_pzAssembly;
  kfc::KxmSmartPtr<kfc::KxmOccTree> m_pzAssemblyTree;
};

}  // namespace kxm_camera_test
