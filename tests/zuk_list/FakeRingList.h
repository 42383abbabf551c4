// Test helper: a ring list over plain records that begin with the element head,
// enough to drive the operations the list interface implements itself.
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "kfc_model/KxmYrf2ElementHeadInfo.h"
#include "zuk_list/KliListInterface.h"

namespace test {

struct FakeRecord {
  kfc::KxmYrf2ElementHeadInfo zHead;
  FakeRecord* pNext = nullptr;
  FakeRecord* pPrev = nullptr;
  FakeRecord* pOwner = nullptr;  // members: their owner; owners: their first member
};

class FakeRingList : public zuk::KliListInterface {
 public:
  explicit FakeRingList(int iType) : m_iType(iType) {}
  int GetListType() const override { return m_iType; }
  void* GetParentElement(void* p) const override { return Rec(p)->pOwner; }
  void* GetNextElement(void* p) const override { return Rec(p)->pNext; }
  void* GetPrevElement(void* p) const override { return Rec(p)->pPrev; }
  void* GetFirstElement(void* pOwner) const override { return Rec(pOwner)->pOwner; }
  int GetElementNumber(void* pOwner) const override {
    FakeRecord* const pFirst = Rec(pOwner)->pOwner;
    if (pFirst == nullptr) return 0;
    int n = 1;
    for (FakeRecord* p = pFirst->pNext; p != pFirst; p = p->pNext) ++n;
    return n;
  }
  void PushFront(void* pElement, void* pOwner) const override {
    PushBack(pElement, pOwner);
    Rec(pOwner)->pOwner = Rec(pElement);
  }
  void PushBack(void* pElement, void* pOwner) const override {
    FakeRecord* const e = Rec(pElement);
    FakeRecord* const o = Rec(pOwner);
    e->pOwner = o;
    if (o->pOwner == nullptr) {
      o->pOwner = e->pNext = e->pPrev = e;
      return;
    }
    Link(e, o->pOwner->pPrev);
  }
  void InsertBefore(void* pElement, void* pReference) const override {
    FakeRecord* const r = Rec(pReference);
    InsertAfter(pElement, r->pPrev);
    if (r->pOwner->pOwner == r) r->pOwner->pOwner = Rec(pElement);
  }
  void InsertAfter(void* pElement, void* pReference) const override {
    Rec(pElement)->pOwner = Rec(pReference)->pOwner;
    Link(Rec(pElement), Rec(pReference));
  }
  void SetFirstElement(void* pElement) const override { Rec(pElement)->pOwner->pOwner = Rec(pElement); }
  bool RemoveFromList(void* pElement) const override {
    FakeRecord* const e = Rec(pElement);
    FakeRecord* const o = e->pOwner;
    const bool bLast = e->pNext == e;
    if (o->pOwner == e) o->pOwner = bLast ? nullptr : e->pNext;
    e->pPrev->pNext = e->pNext;
    e->pNext->pPrev = e->pPrev;
    e->pNext = e->pPrev = e->pOwner = nullptr;
    return bLast;
  }
  int DoForAllWithDataPB(void*, int, zuk::KliElementFunc, int, void*, int, int) const override { return 0; }
  int DoForAllWithDataByTablePB(void*, int, zuk::KliElementFunc, int, void*, int, int) const override { return 0; }
  int DoForAllWithDataByTableCheckPB(void*, int, zuk::KliElementFunc, int, void*, int, int) const override {
    return 0;
  }

 private:
  static FakeRecord* Rec(void* p) {
    if (p == nullptr) throw std::invalid_argument("null record");
    return static_cast<FakeRecord*>(p);
  }
  static void Link(FakeRecord* e, FakeRecord* after) {
    e->pPrev = after;
    e->pNext = after->pNext;
    after->pNext->pPrev = e;
    after->pNext = e;
  }
  int m_iType;
};

/// An owner and its members with the given ids, pushed back in order.
struct FakeRing {
  FakeRing(const FakeRingList& zList, std::vector<int> aiId) {
    for (const int iId : aiId) {
      auto p = std::make_unique<FakeRecord>();
      p->zHead.m_iElementId = iId;
      zList.PushBack(p.get(), &zOwner);
      vecMember.push_back(std::move(p));
    }
  }
  void* Member(size_t i) { return vecMember[i].get(); }
  /// The ids in list order from the first member.
  std::vector<int> Ids() const {
    std::vector<int> aiId;
    if (zOwner.pOwner == nullptr) return aiId;
    const FakeRecord* p = zOwner.pOwner;
    do {
      aiId.push_back(p->zHead.m_iElementId);
      p = p->pNext;
    } while (p != zOwner.pOwner);
    return aiId;
  }
  FakeRecord zOwner;
  std::vector<std::unique_ptr<FakeRecord>> vecMember;
};

}  // namespace test
