// Test helper: a session with the model component, two part components each
// with a representation holding faces (one face with a loop), for the
// attribute function tests.
#pragma once

#include <string>
#include <vector>

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmBrepFace.h"
#include "kfc_model/KxmBrepLoop.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmRuntimeClassTable.h"
#include "kfc_utility/KxuRefCountPtr.h"

namespace kfx_test {

/// A component of the kernel's part type (any type but 0 and 4 will do).
constexpr int32_t kPartType = 3;

/// Like the kernel's plug-in, lets attributes relate to elements of other owners.
class LinkingPlugin : public kfc::KxmObjectPlugin {
 public:
  bool OnCanLinkToGenericRUHList(kfc::KxmSmartPtr<kfc::KxmElement>, kfc::KxmSmartPtr<kfc::KxmElement>) override {
    return m_bLink;
  }
  /// Cleared: every link is refused.
  bool m_bLink = true;
};

/// The kernel's plug-in answers which class is the model; archives ask it.
class ModelPlugin : public LinkingPlugin {
 public:
  bool IsModelClass(const kfc::KxmRuntimeClass* pzRuntimeClass) const override;
};

/// One part: its component, its first representation and faces in it.
struct Part {
  kfc::KxmSmartPtr<kfc::KxmComponent> pzComp;
  kfc::KxmSmartPtr<kfc::KxmCompRep> pzRep;
  std::vector<kfc::KxmSmartPtr<kfc::KxmBrepFace>> vecFaces;
};

struct World {
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  kfc::KxmObjectFamily* Family() const { return m_pzSession->GetObjectFamily(); }
  /// A new face in the part's representation.
  kfc::KxmSmartPtr<kfc::KxmBrepFace> AddFace(Part& zPart) const;
  /// A new loop of the face (in the face's representation).
  kfc::KxmSmartPtr<kfc::KxmBrepLoop> AddLoop(const kfc::KxmSmartPtr<kfc::KxmBrepFace>& pzFace) const;

  kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> m_pzTable;
  kfc::KxuRefCountPtr<kfc::KxmModelSession> m_pzSession;
  kfc::KxmSmartPtr<kfc::KxmComponent> m_pzModelComp;
  /// The family's plug-in until a test installs another; owned by the family.
  LinkingPlugin* m_pzPlugin = nullptr;
  Part m_zPartA;
  Part m_zPartB;
};

/// The attribute's version-2 properties as (key, raw content) pairs.
std::vector<std::pair<std::string, std::string>> Properties(const kfc::KxmAttribute& zAttr);

}  // namespace kfx_test
