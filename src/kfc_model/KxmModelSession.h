// The root of one data model: it owns the model, the object family through
// which every object of the model is created, the undo manager and the dispatchers.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kfc_model/KxmAttachedFileMap.h"
#include "kfc_model/KxmMaterialColor.h"
#include "kfc_model/KxmModelEvent.h"
#include "kfc_model/KxmObjectFamily.h"
#include "kfc_model/KxmRuntimeClassTable.h"
#include "kfc_model/KxmSingleton.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_model/KxmZukElementOwnerEvent.h"
#include "kfc_utility/KxuRefCountPointeeBase.h"
#include "kfc_utility/KxuRefCountPtr.h"
#include "kfc_utility/KxuString.h"

namespace kfc {

class KxmArchive;
class KxmCompRep;
class KxmComponent;
class KxmElement;
class KxmHatchingPatternContainer;
class KxmModel;
class KxmOccInst;
class KxmOccTree;
class KxmSymbolTableProxy;
class KxmUndoManager;
class KxuFile;
class KxuTemporaryDirectory;

/// Counted in steps of 1; made only through CreateModel, and from then on it
/// always has a model. Holds a reference to the library singleton for its whole
/// life, so that meaning codes persist. Every live session is in one
/// process-wide set. One thread changes a session at a time.
class KxmModelSession : public KxuRefCountPointeeBase {
 public:
  /// Called for each object whose persistent id the header manager changes:
  /// (object, old persistent-id text, new persistent-id text, user data).
  using DuplicatedPersistIdCallback = void (*)(KxmObject* pObject, const char* pcOldPersistId,
                                               const char* pcNewPersistId, void* pUserData);

  /// A new session whose family knows the classes of pzTable, has a plain
  /// KxmObjectPlugin as its default plug-in and has created the empty model.
  static KxuRefCountPtr<KxmModelSession> CreateModel(const KxuRefCountPtr<KxmRuntimeClassTable>& pzTable);
  /// Releases the model first, while the family and dispatchers still exist.
  ~KxmModelSession() override;

  /// A new reference to the model; never fails.
  KxmSmartPtr<KxmModel> GetModel() const;
  /// The model's hatching patterns. Throws "!m_pzModel.IsNull()".
  const KxmHatchingPatternContainer& GetHatchingPatternContainer() const;
  /// The changing form: the model is told of a change first. A name of its own,
  /// so that a lookup through a non-const session never marks the model changed.
  KxmHatchingPatternContainer& GetHatchingPatternContainerForChange();
  /// Replaces the model while undo is off. Throws "m_pzModel != pzModel",
  /// "!m_pzModel.IsNull()", "!pzModel.IsNull()", "!GetUndoManager()->IsEnable()"
  /// before any change.
  void SetModelForKfcInternalUse(const KxmSmartPtr<KxmModel>& pzModel);
  /// The model component (created when missing) as an element.
  KxmSmartPtr<KxmElement> GetModelComponentForAttrUse() const;
  /// Whether the component is the model's own component (id 0).
  bool IsModelComponentForKfcInternalUse(const KxmSmartPtr<KxmComponent>& pzComponent) const;
  /// The model's top occurrence instance of the tree, or null.
  KxmSmartPtr<KxmOccInst> GetModelTopOccInstFor(const KxmSmartPtr<KxmOccTree>& pzOccTree) const;

  KxmObjectFamily* GetObjectFamily() const { return m_pObjectFamily.get(); }
  KxmUndoManager* GetUndoManager() const { return m_pUndoManager.get(); }
  KxmModelEventDispatcher& GetModelEventDispatcher() { return m_zModelEventDispatcher; }
  KxmAttachedFileMap& GetAttachedFileMap() { return m_zAttachedFileMap; }
  /// Carries the events element owners raise after copying or transforming all their attributes.
  KxmZukElementOwnerEventDispatcher& GetZukElementOwnerEventDispatcher() { return m_zZukElementOwnerEventDispatcher; }
  /// While set, model-event listeners drop this session's events (the undo
  /// manager takes them all the same). Clear in a new session.
  bool IsModelEventFiltered() const { return m_bModelEventFiltered; }
  void SetModelEventFiltered(bool bFiltered) { m_bModelEventFiltered = bFiltered; }

  // ---- material colours -------------------------------------------------------
  // Each getter asks the process's colour table for the shared instance and
  // registers it in this session; the table owns it.

  const KxmMaterialColor* GetMaterialColorInstanceFor(const KxmMaterialColorDefinition* pzDefinition);
  const KxmMaterialColor* GetMaterialColorInstanceForRGB(double dRed, double dGreen, double dBlue);
  const KxmMaterialColor* GetMaterialColorInstanceForAlpha(double dAlpha);
  const KxmMaterialColor* GetMaterialColorInstanceForRGBA(double dRed, double dGreen, double dBlue, double dAlpha);
  /// Base RGBA, four strengths, exponent.
  const KxmMaterialColor* GetMaterialColorInstanceForMaterialStrength(const double adValue[9]);
  /// Four RGBA groups, exponent.
  const KxmMaterialColor* GetMaterialColorInstanceForMaterialRGBA(const double adValue[17]);
  const KxmMaterialColor* GetMaterialColorInstanceByText(const std::string& strValue);
  /// The colour's id in this session, 0 when it was never registered here.
  int32_t GetMaterialColorId(const KxmMaterialColor* pzColor) const;
  /// The number of registered colours; with a vector, it is refilled with them
  /// by hash key, equal keys in id order.
  int32_t GetAllMaterialColorInstance(std::vector<const KxmMaterialColor*>* pvecColors) const;
  /// Gives a new colour the next id (ids start at 1 and are never reused);
  /// null and registered colours change nothing.
  void RegisterMaterialColor(const KxmMaterialColor* pzColor);

  // ---- attached files of the model (kept in memory) --------------------------------

  /// Copies the source from its position under the id; an id held keeps its
  /// first bytes. Throws "pzSource != NULL" and the map's id checks.
  void AddModelAttachedFile(const std::string& strFileId, KxuFile* pzSource);
  /// Copies the id's file into the destination; false (destination untouched)
  /// when the id is absent. Throws "pzDestination != NULL".
  bool GetModelAttachedFile(const std::string& strFileId, KxuFile* pzDestination) const;
  bool IsAttachedFileId(const std::string& strFileId) const;
  bool IsModelAttachedFileEmpty() const;
  /// Appends the ids in id order.
  void CollectAllAttachedFileId(std::vector<KxuString>& vecIds) const;

  /// Whether an imported element whose alias is not in memory may load the
  /// unloaded representation that holds it. Off in a new session.
  bool IsOnDemandLoadingEnabled() const { return m_bOnDemandLoading; }
  void SetOnDemandLoadingEnabled(bool bEnabled) { m_bOnDemandLoading = bEnabled; }

  /// Whether any live session has its undo manager switched on.
  static bool IsUndoEnabledInAnySession();

  // ---- meaning codes: prepared on first call, then cached; a failure caches nothing.

  int32_t GetPickMeaningCode();
  int32_t GetDisplayMeaningCode();
  int32_t GetLayerMeaningCode();
  int32_t GetColorMeaningCode();
  int32_t GetSymbolMeaningCode();
  int32_t GetLineTypeMeaningCode();
  int32_t GetLineWidthMeaningCode();
  int32_t GetNameMeaningCode();
  int32_t GetXformMeaningCode();
  int32_t GetPersistIdMeaningCode();
  int32_t GetConnectOccinstAsminstMeaningCode();
  int32_t GetConnectOccurrenceAssemblyMeaningCode();
  int32_t GetConnectComprepBodyMeaningCode();
  int32_t GetConnectOcctreeBodyMeaningCode();

  /// Forwarders to the library singleton (category 0 relation keys, 1 property keys).
  int32_t PrepareMeaningCode(int32_t eCategory, const KxuString& strKey);
  KxuString& GetKeyFromMeaningCode(KxuString& strKey, int32_t eCategory, int32_t iCode);
  int32_t MakeNewMeaningCode(int32_t eCategory);

  // ---- persistent ids --------------------------------------------------------

  /// Bit 0: duplicated persistent ids are tolerated for now. Clearing the bit
  /// resolves the duplicates of this session first.
  void SetPersistIdDuplicationCheckFlags(uint32_t nFlags);
  uint32_t GetPersistIdDuplicationCheckFlags() const { return m_nPersistIdDuplicationCheckFlags; }
  void SetDuplicatedPersistIdCallback(DuplicatedPersistIdCallback pfnCallback, void* pUserData) {
    m_pfnDuplicatedPersistIdCallback = pfnCallback;
    m_pDuplicatedPersistIdUserData = pUserData;
  }
  /// Whether copying properties between elements copies "$PersistId" too
  /// (the copy then receives a fresh id unless duplicates are allowed). Off in
  /// a new session.
  bool IsPersistIdCopyAllowed() const { return m_bPersistIdCopyAllowed; }
  void SetPersistIdCopyAllowed(bool bAllowed) { m_bPersistIdCopyAllowed = bAllowed; }
  /// The representation whose temporary file is being loaded (pzObject: the
  /// same object as a KxmObject), or null; the header manager reads it.
  void SetCompRepBeingLoaded(KxmCompRep* pzCompRep, KxmObject* pzObject) {
    m_pCompRepBeingLoaded = pzCompRep;
    m_pCompRepBeingLoadedObject = pzObject;
  }
  KxmCompRep* GetCompRepBeingLoaded() const { return m_pCompRepBeingLoaded; }

  // ---- temporary directory -----------------------------------------------------

  /// The session's temporary directory, made on first use; only the first
  /// call's name counts. Reopened when its path has gone.
  std::string GetTemporaryDirectoryPath(const char* pcDirectoryName);

  // ---- archive -------------------------------------------------------------------

  /// Storing writes the model as an object reference; loading reads one and
  /// moves its contents into this session's model (the model object stays).
  void Serialize(KxmArchive& ar);
  /// The singleton's relation meaning codes, the session's material colours,
  /// then, with bWithHatching, the model's hatching patterns
  /// (SerializeHatchingPatterns with bHatching).
  void SerializeModelContents(KxmArchive& ar, bool bWithHatching, bool bHatching);
  /// The form of representation member files: singletons, material colours,
  /// then the hatching patterns as symbols of pzSymbolTable.
  void SerializeModelContentsForYrf3_3(KxmArchive& ar, const KxuRefCountPtr<KxmSymbolTableProxy>& pzSymbolTable);
  static void SerializeSingletons(KxmArchive& ar);
  /// Storing: the number of registered colours, then each colour (address
  /// order), announced to the archive so that colour values written later refer
  /// to it. Loading registers each colour read, numbered after those held.
  void SerializeMaterialColors(KxmArchive& ar);
  /// The model's KxmModel::SerializeHatchingPatterns.
  void SerializeHatchingPatterns(KxmArchive& ar, bool bSkip);
  /// The model's KxmModel::SerializeHatchingPatternsAsSymbol.
  void SerializeHatchingPatternsAsSymbol(KxmArchive& ar, const KxuRefCountPtr<KxmSymbolTableProxy>& pzSymbolTable);

 private:
  friend struct KxmModelSessionQueries;  // the header manager's answers
  KxmModelSession();
  int32_t GetCachedMeaningCode(std::size_t nSlot);
  // Asks the process's colour table through fnAsk and registers the answer.
  template <class Ask>
  const KxmMaterialColor* GetSharedMaterialColor(const Ask& fnAsk);

  KxmModelEventDispatcher m_zModelEventDispatcher;
  KxmSmartPtr<KxmModel> m_pzModel;
  KxuRefCountPtr<KxmSingleton> m_pzSingleton;
  std::unique_ptr<KxmObjectFamily> m_pObjectFamily;
  std::unique_ptr<KxmUndoManager> m_pUndoManager;
  std::unique_ptr<KxuTemporaryDirectory> m_pTemporaryDirectory;
  KxmZukElementOwnerEventDispatcher m_zZukElementOwnerEventDispatcher;
  KxmAttachedFileMap m_zAttachedFileMap;
  std::map<const KxmMaterialColor*, int32_t> m_mapMaterialColorId;
  int32_t m_nLastMaterialColorId = 0;
  std::vector<int32_t> m_vecMeaningCodeCache;  // 0: not prepared yet
  uint32_t m_nPersistIdDuplicationCheckFlags = 0;
  DuplicatedPersistIdCallback m_pfnDuplicatedPersistIdCallback = nullptr;
  void* m_pDuplicatedPersistIdUserData = nullptr;
  KxmCompRep* m_pCompRepBeingLoaded = nullptr;
  KxmObject* m_pCompRepBeingLoadedObject = nullptr;
  bool m_bPersistIdCopyAllowed = false;
  bool m_bOnDemandLoading = false;
  bool m_bModelEventFiltered = false;
};

}  // namespace kfc
