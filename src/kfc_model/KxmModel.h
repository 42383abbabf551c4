// The one model of a session: it owns and numbers the components, keeps the
// temporary components per root key and the attach data of occurrence trees.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmHatchingPatternContainer.h"
#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmRUH1ToN.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmOccInst;
class KxmOccTree;
class KxmSymbolTableProxy;

/// The component id of the model component, the component that stands for the
/// model as a whole.
constexpr int32_t MODEL_COMPONENT_ID = 0;

/// Registered as "KxmModel" under KxmObject, creatable by name. An object, not
/// an element. Component ids come from one counter (m_nLastComponentID) that
/// only grows, so that no two permanent components share an id; the model
/// component has id 0 and does not take part in the count. Temporary
/// components are not numbered (id 1, or 0 for a temporary model component).
class KxmModel : public KxmObject {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using ComponentRUH = KxmRUH1ToN<KxmModelComponentRelation>;
  using ComponentVector = std::vector<KxmSmartPtr<KxmComponent>>;

  KxmModel();

  // ---- hooks of the object -------------------------------------------------

  /// The object's contents, the last component id as a compact count, then
  /// the hatching-pattern container.
  void SerializeContents(KxmArchive& ar) override;
  /// The permanent component list; temporary lists and attach maps are not stored.
  void SerializeRelations(KxmArchive& ar) override;
  /// Rebuilds the attach maps from the current occurrence tree.
  void OnPostSerialize(KxmArchive& ar) override;
  /// True when the model has no permanent component.
  bool IsDeletedObject() const override;

  /// Appends every permanent component, in model order, to the list.
  virtual void CollectAllComponentToList(ComponentVector& vecComponents);
  /// Detaches every permanent component, first to last.
  virtual void RemoveAllComponent();

  // ---- permanent components ---------------------------------------------------

  /// A new component with the next id, appended. Throws
  /// "eType != KXM_COMPONENT_TYPE_UNKNOWN".
  KxmSmartPtr<KxmComponent> CreateComponent(int32_t eType);
  /// Appends the component (moving it from any list it is in). It is renumbered
  /// when another permanent component has its id; an id above the counter
  /// raises the counter, so that CreateComponent never gives it again.
  /// Throws "!pzAttachedComp.IsNull()".
  void AttachComponent(const KxmSmartPtr<KxmComponent>& pzAttachedComp);
  /// The model component, created first (with a representation and an
  /// occurrence tree) when missing; it leads the component list.
  KxmSmartPtr<KxmComponent> GetModelComponentForZukInternalUse();
  /// Its component id is 0. Throws "!pzComponent.IsNull()".
  static bool IsModelComponent(const KxmSmartPtr<KxmComponent>& pzComponent);
  /// The first permanent component with the id, or null.
  KxmSmartPtr<KxmComponent> LookupComponentByID(int32_t nComponentID);
  /// Number of permanent components without the model component; with a
  /// vector, it is cleared and receives them in model order.
  int64_t CollectAllComponentInModel(ComponentVector* pvecComponents);
  /// Throws "setKnownId.insert( (*itComp)->GetComponentID() ).second" at the
  /// first id that two permanent components share.
  void VerifyComponentID();
  /// Gives each mapped component its wanted id and numbers the others around
  /// them; all entries are checked before anything changes.
  void RestoreComponentID(const std::map<int32_t, KxmSmartPtr<KxmComponent>>& mapIdToComponent);
  int32_t GetLastComponentID() const { return m_nLastComponentID; }
  ComponentRUH& GetComponentRuhList() { return m_zComponentRUH; }

  // ---- temporary components -------------------------------------------------

  /// A new temporary component under the key; for the model type the key's
  /// existing temporary model component when it has one.
  KxmSmartPtr<KxmComponent> CreateTemporaryComponent(const char* pcRootKey, int32_t eType);
  /// The key's list, created empty when missing. Throws "pcRootKey != NULL".
  ComponentRUH* GetTempCompRuhList(const char* pcRootKey);
  /// The key's temporary model component, created (with a representation and
  /// an occurrence tree) when missing.
  KxmSmartPtr<KxmComponent> GetModelTemporaryComponent(const char* pcRootKey);
  /// Number of the key's temporary components that are not of model type;
  /// with a vector, it is cleared and receives them.
  int64_t CollectAllTemporaryComponent(const char* pcRootKey, ComponentVector* pvecComponents);
  /// Number of root keys; with a vector, it is cleared and receives them in key order.
  int64_t CollectAllTemporaryComponentRootKey(std::vector<std::string>* pvecRootKeys);
  /// The handler is one of this model's temporary lists.
  bool IsTemporaryComponentList(const ComponentRUH* pzList) const;
  /// Moves the component to the permanent list (AttachComponent). Throws
  /// "pzComponent->IsTemporaryComponentForKfcInternalUse()".
  void ChangeTemporaryComponentToPermanent(const KxmSmartPtr<KxmComponent>& pzComponent);
  /// Throws "pzComponent->GetType() != KXM_COMPONENT_TYPE_MODEL".
  void DeleteTemporaryComponent(const KxmSmartPtr<KxmComponent>& pzComponent);
  /// Deletes the key's components, last first, and forgets the key. Throws
  /// "pcRootKey != NULL" and "itMap != m_mpzTemporaryComponentList.end()".
  void DeleteTemporaryComponentByRootKey(const char* pcRootKey);
  void DeleteAllTemporaryComponent();

  // ---- whole model -------------------------------------------------------------

  /// Empties the model (the model object stays): attach maps, components last
  /// first, counter, temporary components.
  void DeleteElement();
  /// Moves every permanent component but the model component into the target,
  /// renumbering those whose id the target has; the model component's
  /// attributes, properties and element-owner scope contents go to the
  /// target's model component.
  void MoveComponentForKfcInternalUse(const KxmSmartPtr<KxmModel>& pzTargetModel);
  /// Replaces this model's permanent components by the source's (which keep
  /// their ids), with the counter and the attach data. Throws
  /// "GetModelSession() == pzModel->GetModelSession()" before any change.
  void CopyModelContentsFromForInternalUse(const KxmSmartPtr<KxmModel>& pzModel);

  // ---- hatching patterns ------------------------------------------------------

  const KxmHatchingPatternContainer& GetHatchingPatternContainer() const { return m_zHatchingPatternContainer; }
  /// The changing form: the model is told of a change first.
  KxmHatchingPatternContainer& GetHatchingPatternContainerForChange();
  /// Reads the container without keeping it when the archive's mode has the bit
  /// of value 2 and bSkip is set; otherwise writes or reads it.
  void SerializeHatchingPatterns(KxmArchive& ar, bool bSkip);
  /// The patterns as symbols of pzSymbolTable, or, without one, of a table the
  /// container makes now.
  void SerializeHatchingPatternsAsSymbol(KxmArchive& ar, const KxuRefCountPtr<KxmSymbolTableProxy>& pzSymbolTable);

  // ---- occurrence trees ---------------------------------------------------

  /// The model component's current occurrence tree.
  KxmSmartPtr<KxmOccTree> GetCurrentOccTree();
  /// Throws "pzOccTree.IsNull() || pzOccTree->GetOwnerComponent() ==
  /// GetModelComponentForZukInternalUse()".
  void SetCurrentOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree);
  /// Brings the tree under the current tree's root, once. Throws "!pzOccTree.IsNull()".
  void AttachOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree);
  /// Deletes the instance that brings the tree in, when there is one. Throws
  /// "!pzOccTree.IsNull()" and "!itFound->second.IsNull()".
  void DetachOccTree(const KxmSmartPtr<KxmOccTree>& pzOccTree);
  /// The instance that attaches the tree, or null. Throws "!pzOccTree.IsNull()".
  KxmSmartPtr<KxmOccInst> GetModelTopOccInstFor(const KxmSmartPtr<KxmOccTree>& pzOccTree);
  /// Without a vector the number of attached trees; with one, the trees of the
  /// root's child instances, one per instance.
  int64_t CollectTopComponentOccTree(std::vector<KxmSmartPtr<KxmOccTree>>* pvecOccTrees);
  int64_t CollectTopTemporaryComponentOccTree(const char* pcRootKey,
                                              std::vector<KxmSmartPtr<KxmOccTree>>* pvecOccTrees);
  /// Rebuilds both attach maps from the current tree's root.
  void RecreateAttachOccTreeDataForZukInternalUse();
  void AddAttachOccTreeData(const KxmSmartPtr<KxmOccTree>& pzOccTree, const KxmSmartPtr<KxmOccInst>& pzOccInst);
  void RemoveAttachOccTreeData(const KxmSmartPtr<KxmOccInst>& pzOccInst);
  void ClearAttachOccTreeData();

 protected:
  /// Detaches every component, permanent and temporary.
  ~KxmModel() override;

 private:
  using TempListMap = std::map<std::string, std::unique_ptr<ComponentRUH>>;

  /// A new component of the model's family.
  KxmSmartPtr<KxmComponent> NewComponent();
  /// The component's first representation and occurrence tree.
  void GiveRepresentationAndOccTree(const KxmSmartPtr<KxmComponent>& pzComponent);
  void SetLastComponentID(int32_t nLastComponentID);
  std::vector<int32_t> CollectPermanentIdsWithoutModel();

  ComponentRUH m_zComponentRUH{this};
  TempListMap m_mpzTemporaryComponentList;
  int32_t m_nLastComponentID = 0;
  std::map<KxmSmartPtr<KxmOccTree>, KxmSmartPtr<KxmOccInst>> m_mapAttachedOccTreeToOccInst;
  std::map<KxmSmartPtr<KxmOccInst>, KxmSmartPtr<KxmOccTree>> m_mapOccInstToAttachedOccTree;
  KxmHatchingPatternContainer m_zHatchingPatternContainer{this};
};

}  // namespace kfc
