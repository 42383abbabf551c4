// Intrusive doubly linked ring with a sentinel: the data model's ordered
// collections, kept without allocating list cells.
#pragma once

#include <cstdint>

#include "kfc_model/KxuNonCopyable.h"
#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"

// A listed object derives from KxmLinkedListNode; the collection's owner embeds
// (or derives from) KxmLinkedList. The list never allocates and never deletes
// what it links. Index (0 or 1) tells apart two node bases of one class, so that
// one object can sit in two lists at once.
//
//   class Item : public KxmLinkedListNode<Holder, Item, KxmLinkedListNullObserver, 0> {};
//   class Holder { KxmLinkedList<Holder, Item, KxmLinkedListNullObserver, 0> m_zItems; };
//   m_zItems.Insert(nullptr, &item);   // appends
//
// Observer supplies six static hooks, called with the list and the node base:
// OnPreInsert, OnPostInsert, OnPreErase, OnPostErase (list, node) and
// OnPreMove, OnPostMove (position node or null, moved node).

namespace KxmLinkedList_h {
constexpr const char* kSrc = "src/kfc_model/KxmLinkedList";
}  // namespace KxmLinkedList_h

namespace kfc {

/// Observer whose hooks do nothing.
class KxmLinkedListNullObserver {
 public:
  template <class List, class NodeBase>
  static void OnPreInsert(List*, NodeBase*) {}
  template <class List, class NodeBase>
  static void OnPostInsert(List*, NodeBase*) {}
  template <class List, class NodeBase>
  static void OnPreErase(List*, NodeBase*) {}
  template <class List, class NodeBase>
  static void OnPostErase(List*, NodeBase*) {}
  template <class NodeBase>
  static void OnPreMove(NodeBase*, NodeBase*) {}
  template <class NodeBase>
  static void OnPostMove(NodeBase*, NodeBase*) {}
};

template <class Owner, class Node, class Observer, int Index>
class KxmLinkedList;

template <class Owner, class Node, class Observer, int Index>
class KxmLinkedListNode : public KxuNonCopyable {
 public:
  using List = KxmLinkedList<Owner, Node, Observer, Index>;

  KxmLinkedListNode() = default;
  /// A linked node leaves its list (erase hooks run); a failure there is
  /// reported, never thrown.
  ~KxmLinkedListNode() override;

  /// Null while the node is not linked.
  List* GetLinkedList() const { return m_pList; }
  bool IsDummyNode() const;

  /// Neighbours along the ring, skipping the sentinel: the last node's next is
  /// the first. The node must be linked and not the sentinel.
  Node* GetNextAsRing() const { return StepAsRing(true); }
  Node* GetPrevAsRing() const { return StepAsRing(false); }

 private:
  friend List;
  template <class, class, class, int>
  friend class KxmLinkedListIterator;

  Node* StepAsRing(bool bForward) const;

  List* m_pList = nullptr;
  KxmLinkedListNode* m_pPrevNode = nullptr;
  KxmLinkedListNode* m_pNextNode = nullptr;
};

template <class Owner, class Node, class Observer, int Index>
class KxmLinkedList : public KxuNonCopyable {
 public:
  using NodeBase = KxmLinkedListNode<Owner, Node, Observer, Index>;

  KxmLinkedList();
  /// Unlinks every node, first to last; the objects stay alive.
  ~KxmLinkedList() override;

  /// Null when the list is empty.
  Node* GetFirst() const { return EndNode(true); }
  Node* GetLast() const { return EndNode(false); }
  uint64_t GetCount() const { return m_nCount; }

  /// Links pInserted just before pPos; a null pPos appends.
  void Insert(NodeBase* pPos, NodeBase* pInserted);
  /// Unlinks pNode; returns the node that followed it, the sentinel when pNode
  /// was the last (callers treat it as the end position).
  NodeBase* Remove(NodeBase* pNode);
  /// Moves a node of this list just before pPos (null: to the end). The erase
  /// and insert hooks do not run; the move hooks do.
  void Move(NodeBase* pPos, NodeBase* pTarget);
  void Clear();

  /// The listed object behind a node, which must not be the sentinel.
  static Node* ToNode(NodeBase* pNode);

 private:
  friend NodeBase;
  template <class, class, class, int>
  friend class KxmLinkedListIterator;

  Node* EndNode(bool bFirst) const;
  // Links a node that is in no list before pPos (the sentinel for the end).
  void Link(NodeBase* pPos, NodeBase* pInserted);
  void Unlink(NodeBase* pNode);

  NodeBase m_DummyNode;
  uint64_t m_nCount = 0;
};

/// Forward iteration over one list; the end position is the sentinel.
template <class Owner, class Node, class Observer, int Index>
class KxmLinkedListIterator {
 public:
  using List = KxmLinkedList<Owner, Node, Observer, Index>;
  using NodeBase = typename List::NodeBase;

  /// At the first node, or at the end when the list is empty.
  explicit KxmLinkedListIterator(const List& zList) : m_pCurrentNode(zList.m_DummyNode.m_pNextNode) {}

  bool IsEnd() const;
  Node& operator*() const;
  Node* operator->() const { return &**this; }
  KxmLinkedListIterator& operator++();

 private:
  NodeBase* m_pCurrentNode;
};

// ---------------------------------------------------------------------------

template <class Owner, class Node, class Observer, int Index>
KxmLinkedListNode<Owner, Node, Observer, Index>::~KxmLinkedListNode() {
  using namespace KxmLinkedList_h;
  constexpr const char* kName = "KxmLinkedListNode::~KxmLinkedListNode";
  if (m_pList == nullptr) return;
  try {
    m_pList->Remove(this);
  }
  KXU_CATCH_LOG_FLUSH(kName, kSrc, "unexpected exception")
}

template <class Owner, class Node, class Observer, int Index>
bool KxmLinkedListNode<Owner, Node, Observer, Index>::IsDummyNode() const {
  return m_pList != nullptr && &m_pList->m_DummyNode == this;
}

template <class Owner, class Node, class Observer, int Index>
Node* KxmLinkedListNode<Owner, Node, Observer, Index>::StepAsRing(bool bForward) const {
  using namespace KxmLinkedList_h;
  if (m_pList == nullptr) throw KxuRuntimeError("m_pList != NULL", kSrc, __LINE__);
  if (IsDummyNode()) throw KxuRuntimeError("!IsDummyNode()", kSrc, __LINE__);
  KxmLinkedListNode* pNode = bForward ? m_pNextNode : m_pPrevNode;
  if (pNode->m_pList == nullptr) throw KxuRuntimeError("m_pList != NULL", kSrc, __LINE__);
  if (pNode->IsDummyNode()) pNode = bForward ? pNode->m_pNextNode : pNode->m_pPrevNode;
  return List::ToNode(pNode);
}

template <class Owner, class Node, class Observer, int Index>
KxmLinkedList<Owner, Node, Observer, Index>::KxmLinkedList() {
  m_DummyNode.m_pList = this;
  m_DummyNode.m_pPrevNode = &m_DummyNode;
  m_DummyNode.m_pNextNode = &m_DummyNode;
}

template <class Owner, class Node, class Observer, int Index>
KxmLinkedList<Owner, Node, Observer, Index>::~KxmLinkedList() {
  using namespace KxmLinkedList_h;
  try {
    Clear();
  }
  KXU_CATCH_LOG_FLUSH("KxmLinkedList::~KxmLinkedList", kSrc, "unexpected exception")
  m_DummyNode.m_pList = nullptr;
  m_DummyNode.m_pPrevNode = nullptr;
  m_DummyNode.m_pNextNode = nullptr;
}

template <class Owner, class Node, class Observer, int Index>
Node* KxmLinkedList<Owner, Node, Observer, Index>::ToNode(NodeBase* pNode) {
  using namespace KxmLinkedList_h;
  if (pNode == nullptr) return nullptr;
  if (pNode->IsDummyNode()) throw KxuRuntimeError("!pNode->IsDummyNode()", kSrc, __LINE__);
  return static_cast<Node*>(pNode);
}

template <class Owner, class Node, class Observer, int Index>
Node* KxmLinkedList<Owner, Node, Observer, Index>::EndNode(bool bFirst) const {
  using namespace KxmLinkedList_h;
  NodeBase* const pNode = bFirst ? m_DummyNode.m_pNextNode : m_DummyNode.m_pPrevNode;
  if (pNode->m_pList == nullptr) throw KxuRuntimeError("m_pList != NULL", kSrc, __LINE__);
  if (pNode == &m_DummyNode) return nullptr;
  return static_cast<Node*>(pNode);
}

template <class Owner, class Node, class Observer, int Index>
void KxmLinkedList<Owner, Node, Observer, Index>::Link(NodeBase* pPos, NodeBase* pInserted) {
  using namespace KxmLinkedList_h;
  NodeBase* const pPrev = pPos->m_pPrevNode;
  if (pPrev == nullptr) throw KxuRuntimeError("pPrev != NULL", kSrc, __LINE__);
  pPos->m_pPrevNode = pInserted;
  pPrev->m_pNextNode = pInserted;
  pInserted->m_pList = this;
  pInserted->m_pPrevNode = pPrev;
  pInserted->m_pNextNode = pPos;
  ++m_nCount;
}

template <class Owner, class Node, class Observer, int Index>
void KxmLinkedList<Owner, Node, Observer, Index>::Unlink(NodeBase* pNode) {
  using namespace KxmLinkedList_h;
  if (pNode->m_pPrevNode == nullptr) throw KxuRuntimeError("m_pPrevNode != NULL", kSrc, __LINE__);
  if (pNode->m_pNextNode == nullptr) throw KxuRuntimeError("m_pNextNode != NULL", kSrc, __LINE__);
  --m_nCount;
  pNode->m_pPrevNode->m_pNextNode = pNode->m_pNextNode;
  pNode->m_pNextNode->m_pPrevNode = pNode->m_pPrevNode;
  pNode->m_pPrevNode = nullptr;
  pNode->m_pNextNode = nullptr;
  pNode->m_pList = nullptr;
}

template <class Owner, class Node, class Observer, int Index>
void KxmLinkedList<Owner, Node, Observer, Index>::Insert(NodeBase* pPos, NodeBase* pInserted) {
  using namespace KxmLinkedList_h;
  if (pInserted == nullptr) throw KxuRuntimeError("pInserted != NULL", kSrc, __LINE__);
  if (pInserted->GetLinkedList() != nullptr)
    throw KxuRuntimeError("pInserted->GetLinkedList() == NULL", kSrc, __LINE__);
  if (pPos != nullptr && pPos->GetLinkedList() != this)
    throw KxuRuntimeError("pPos == NULL || pPos->GetLinkedList() == this", kSrc, __LINE__);
  Observer::OnPreInsert(this, pInserted);
  Link(pPos != nullptr ? pPos : &m_DummyNode, pInserted);
  Observer::OnPostInsert(this, pInserted);
}

template <class Owner, class Node, class Observer, int Index>
typename KxmLinkedList<Owner, Node, Observer, Index>::NodeBase*
KxmLinkedList<Owner, Node, Observer, Index>::Remove(NodeBase* pNode) {
  using namespace KxmLinkedList_h;
  if (pNode == nullptr) throw KxuRuntimeError("pNode != NULL", kSrc, __LINE__);
  if (pNode->m_pList != this) throw KxuRuntimeError("pNode->m_pList == this", kSrc, __LINE__);
  Observer::OnPreErase(this, pNode);
  NodeBase* const pNext = pNode->m_pNextNode;
  Unlink(pNode);
  Observer::OnPostErase(this, pNode);
  return pNext;
}

template <class Owner, class Node, class Observer, int Index>
void KxmLinkedList<Owner, Node, Observer, Index>::Move(NodeBase* pPos, NodeBase* pTarget) {
  using namespace KxmLinkedList_h;
  if (pTarget == nullptr) throw KxuRuntimeError("pTarget != NULL", kSrc, __LINE__);
  if (pTarget == pPos) throw KxuRuntimeError("pTarget != pPos", kSrc, __LINE__);
  if (pTarget->GetLinkedList() != this)
    throw KxuRuntimeError("pTarget->GetLinkedList() == this", kSrc, __LINE__);
  if (pPos != nullptr && pPos->GetLinkedList() != this)
    throw KxuRuntimeError("pPos == NULL || pPos->GetLinkedList() == this", kSrc, __LINE__);
  Observer::OnPreMove(pPos, pTarget);
  Unlink(pTarget);
  Link(pPos != nullptr ? pPos : &m_DummyNode, pTarget);
  Observer::OnPostMove(pPos, pTarget);
}

template <class Owner, class Node, class Observer, int Index>
void KxmLinkedList<Owner, Node, Observer, Index>::Clear() {
  using namespace KxmLinkedList_h;
  try {
    while (m_DummyNode.m_pNextNode != &m_DummyNode) Remove(m_DummyNode.m_pNextNode);
  }
  KXU_CATCH_RETHROW("Clear", kSrc)
}

template <class Owner, class Node, class Observer, int Index>
bool KxmLinkedListIterator<Owner, Node, Observer, Index>::IsEnd() const {
  using namespace KxmLinkedList_h;
  if (m_pCurrentNode == nullptr) throw KxuRuntimeError("m_pCurrentNode != NULL", kSrc, __LINE__);
  return m_pCurrentNode->IsDummyNode();
}

template <class Owner, class Node, class Observer, int Index>
Node& KxmLinkedListIterator<Owner, Node, Observer, Index>::operator*() const {
  using namespace KxmLinkedList_h;
  if (m_pCurrentNode == nullptr) throw KxuRuntimeError("m_pCurrentNode != NULL", kSrc, __LINE__);
  if (m_pCurrentNode->IsDummyNode())
    throw KxuRuntimeError("!m_pCurrentNode->IsDummyNode()", kSrc, __LINE__);
  return *static_cast<Node*>(m_pCurrentNode);
}

template <class Owner, class Node, class Observer, int Index>
KxmLinkedListIterator<Owner, Node, Observer, Index>&
KxmLinkedListIterator<Owner, Node, Observer, Index>::operator++() {
  using namespace KxmLinkedList_h;
  if (m_pCurrentNode == nullptr) throw KxuRuntimeError("m_pCurrentNode != NULL", kSrc, __LINE__);
  m_pCurrentNode = m_pCurrentNode->m_pNextNode;
  return *this;
}

}  // namespace kfc
