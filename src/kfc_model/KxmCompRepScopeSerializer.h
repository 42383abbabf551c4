// Stores the scope of one component representation into a file of its own
// through the binary object archive, and loads it back into the representation.
#pragma once

#include <cstdint>

#include "kfc_model/KxmPointerSymbolTable.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_model/KxmVersion.h"
#include "kfc_utility/KxuRefCountPtr.h"

namespace kfc {

class KxmArchive;
class KxmCompRep;
class KxmCompRepScope;
class KxuFile;

/// One serializer may store and load several times; each call makes its own
/// mapper and archive, and the caller keeps the file open.
class KxmCompRepScopeSerializer {
 public:
  /// zTargetLibInfoTable: the libraries a stored file may use (copied);
  /// iExtensionKind: passed on to the archive.
  KxmCompRepScopeSerializer(const KxmLibInfoTable& zTargetLibInfoTable, int32_t iExtensionKind);
  KxmCompRepScopeSerializer(const KxmCompRepScopeSerializer&) = delete;
  KxmCompRepScopeSerializer& operator=(const KxmCompRepScopeSerializer&) = delete;
  virtual ~KxmCompRepScopeSerializer();

  /// Writes the representation's scope; iForm 1: the full session contents,
  /// 0: hatching patterns as symbols. Returns the symbol table the mapper built.
  /// Throws "!pzRep.IsNull()" and "pzFile != NULL".
  KxuRefCountPtr<KxmPointerSymbolMapper> Store(const KxmSmartPtr<KxmCompRep>& pzRep, KxuFile* pzFile,
                                               int32_t iForm);
  /// Reads a scope from the file into the representation; pzSymbolTable stands
  /// behind the mapper's own symbols. Same preconditions as Store.
  void Load(const KxmSmartPtr<KxmCompRep>& pzRep, KxuFile* pzFile,
            const KxuRefCountPtr<KxmSymbolTableProxy>& pzSymbolTable, int32_t iForm);
  /// The body of both directions; rpScope in: the scope to store, out: the scope read.
  void SerializeImpl(KxmArchive& ar, const KxmSmartPtr<KxmCompRep>& pzRep, KxmSmartPtr<KxmCompRepScope>& rpScope);

  /// Written inside a sized block before the scope; nothing here.
  virtual void OnPreSerializeScope(KxmArchive& ar, const KxmSmartPtr<KxmCompRep>& pzRep);

  /// Completion of scopes read from archives older than schema 50.
  static void SetElementIdToAllDescendentElements(const KxmSmartPtr<KxmCompRepScope>& pzScope);
  static void RegisterShellAndLoopToBackNet(const KxmSmartPtr<KxmCompRepScope>& pzScope);

  int32_t GetModelContentsForm() const { return m_iModelContentsForm; }

 private:
  int32_t m_iModelContentsForm = 0;
  KxuRefCountPtr<KxmSymbolTableProxy> m_pzSymbolTable;
  KxmLibInfoTable m_zTargetLibInfoTable;
  int32_t m_iExtensionKind;
};

}  // namespace kfc
