// The counted references that relations hold on the elements they link, and a
// scope guard that keeps a referenced object alive while a relation changes.
#pragma once

namespace kfc {

class KxmObject;
class KxmObjectHeader;

/// Takes one counted reference for a relation: one step of the object's header
/// count, the header made when the object has none. Throws "pzObject != NULL";
/// KxuMemoryException when no header can be made.
void KfxAddRelationReference(KxmObject* pzObject);

/// Gives up a reference that a relation holds; the last reference deletes the
/// object through KxmObjectHeader::ReleaseObject. Throws "pzObject != NULL" and,
/// for an object that was never referenced, "pzHeader != NULL".
void KfxReleaseRelationReference(KxmObject* pzObject);

/// The same from the destructor of a handler inside pzObject: the reference is
/// given up only while others remain. An object is destroyed with a relation
/// still holding it only when someone deleted it directly; releasing the last
/// reference then would delete it a second time.
void KfxReleaseRelationReferenceOfDyingObject(KxmObject* pzObject);

/// Holds an object while it lives, so that a relation change that releases the
/// object cannot delete it half way through. An object that nothing references
/// yet, or any more, is left alone: taking and dropping a reference would delete
/// it. A copy holds the same object once more.
///
///   const KxmRelationKeepAlive zKeep(pElement);   // pElement survives the block
///   DeleteRelationsOf(pElement);                   // may release pElement
class KxmRelationKeepAlive {
 public:
  KxmRelationKeepAlive() = default;
  explicit KxmRelationKeepAlive(KxmObject* pzObject);
  KxmRelationKeepAlive(const KxmRelationKeepAlive& other);
  KxmRelationKeepAlive& operator=(const KxmRelationKeepAlive& other);
  /// Drops the reference, which deletes the object when it was the last.
  ~KxmRelationKeepAlive();

 private:
  KxmObjectHeader* m_pzHeader = nullptr;
};

}  // namespace kfc
