// The intrusive linked list: ring order, the sentinel, the checks with their
// texts, the observer hooks and unlinking on destruction.
#include "kfc_model/KxmLinkedList.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmLinkedList_test {

using kxu_test::RaisedCondition;

class Item;
class Holder;

// Records every hook call as "<hook>:<item id>"; may be told to throw in one hook.
struct Recorder {
  static std::vector<std::string>& Log() {
    static std::vector<std::string> s_vecLog;
    return s_vecLog;
  }
  static std::string& FailIn() {
    static std::string s_strHook;
    return s_strHook;
  }
  // Item id by node address: hooks also run while an item is being destroyed,
  // when it can no longer be seen as an Item.
  static std::map<const void*, int>& IdOfNode() {
    static std::map<const void*, int> s_mapIds;
    return s_mapIds;
  }
};

template <int Index>
class RecordingObserver {
 public:
  template <class List, class NodeBase>
  static void OnPreInsert(List*, NodeBase* p) { Note("PreInsert", p); }
  template <class List, class NodeBase>
  static void OnPostInsert(List*, NodeBase* p) { Note("PostInsert", p); }
  template <class List, class NodeBase>
  static void OnPreErase(List*, NodeBase* p) { Note("PreErase", p); }
  template <class List, class NodeBase>
  static void OnPostErase(List*, NodeBase* p) { Note("PostErase", p); }
  template <class NodeBase>
  static void OnPreMove(NodeBase*, NodeBase* p) { Note("PreMove", p); }
  template <class NodeBase>
  static void OnPostMove(NodeBase*, NodeBase* p) { Note("PostMove", p); }

 private:
  template <class NodeBase>
  static void Note(const std::string& strHook, NodeBase* p);
};

using Node0 = kfc::KxmLinkedListNode<Holder, Item, RecordingObserver<0>, 0>;
using Node1 = kfc::KxmLinkedListNode<Holder, Item, RecordingObserver<1>, 1>;
using List0 = kfc::KxmLinkedList<Holder, Item, RecordingObserver<0>, 0>;
using List1 = kfc::KxmLinkedList<Holder, Item, RecordingObserver<1>, 1>;

// One object that can sit in a list of each index at once.
class Item : public Node0, public Node1 {
 public:
  explicit Item(int iId) : m_iId(iId) {
    Recorder::IdOfNode()[static_cast<Node0*>(this)] = iId;
    Recorder::IdOfNode()[static_cast<Node1*>(this)] = iId;
  }
  int m_iId;
};

template <int Index>
template <class NodeBase>
void RecordingObserver<Index>::Note(const std::string& strHook, NodeBase* p) {
  Recorder::Log().push_back(strHook + ":" + std::to_string(Recorder::IdOfNode()[p]));
  if (Recorder::FailIn() == strHook) throw std::runtime_error("observer refused");
}

std::vector<int> Ids(const List0& zList) {
  std::vector<int> vecIds;
  for (kfc::KxmLinkedListIterator<Holder, Item, RecordingObserver<0>, 0> it(zList); !it.IsEnd(); ++it)
    vecIds.push_back(it->m_iId);
  return vecIds;
}

class KxmLinkedListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Recorder::Log().clear();
    Recorder::FailIn().clear();
  }
  void TearDown() override { Recorder::FailIn().clear(); }
};

TEST_F(KxmLinkedListTest, NewListIsEmptyAndOneNodeIsItsOwnRingNeighbour) {
  List0 zList;
  EXPECT_EQ(zList.GetFirst(), nullptr);
  EXPECT_EQ(zList.GetLast(), nullptr);
  EXPECT_EQ(zList.GetCount(), 0u);

  Item a(1);
  zList.Insert(nullptr, &a);
  EXPECT_EQ(zList.GetFirst(), &a);
  EXPECT_EQ(zList.GetLast(), &a);
  EXPECT_EQ(a.Node0::GetNextAsRing(), &a);
  EXPECT_EQ(a.Node0::GetPrevAsRing(), &a);
  EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"PreInsert:1", "PostInsert:1"}));
}

TEST_F(KxmLinkedListTest, InsertPlacesBeforeThePositionOrAtTheEndAndTheRingWraps) {
  List0 zList;
  Item a(1), b(2), c(3), d(4);
  zList.Insert(nullptr, &a);
  zList.Insert(nullptr, &c);
  zList.Insert(&c, &b);
  zList.Insert(&a, &d);
  EXPECT_EQ(Ids(zList), (std::vector<int>{4, 1, 2, 3}));
  EXPECT_EQ(zList.GetCount(), 4u);
  EXPECT_EQ(c.Node0::GetNextAsRing(), &d);
  EXPECT_EQ(d.Node0::GetPrevAsRing(), &c);
}

TEST_F(KxmLinkedListTest, RemoveReturnsTheFollowerAndTheSentinelAfterTheLast) {
  List0 zList;
  Item a(1), b(2);
  zList.Insert(nullptr, &a);
  zList.Insert(nullptr, &b);
  EXPECT_EQ(zList.Remove(&a), static_cast<Node0*>(&b));
  Recorder::Log().clear();
  List0::NodeBase* const pEnd = zList.Remove(&b);
  EXPECT_TRUE(pEnd->IsDummyNode());
  EXPECT_EQ(b.Node0::GetLinkedList(), nullptr);
  EXPECT_EQ(zList.GetCount(), 0u);
  EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"PreErase:2", "PostErase:2"}));
  EXPECT_EQ(RaisedCondition([&] { List0::ToNode(pEnd); }), "!pNode->IsDummyNode()");
}

TEST_F(KxmLinkedListTest, MoveKeepsTheCountAndCallsOnlyTheMoveHooks) {
  List0 zList;
  Item a(1), b(2), c(3);
  for (Item* p : {&a, &b, &c}) zList.Insert(nullptr, p);
  Recorder::Log().clear();
  zList.Move(&a, &c);
  EXPECT_EQ(Ids(zList), (std::vector<int>{3, 1, 2}));
  zList.Move(nullptr, &c);
  EXPECT_EQ(Ids(zList), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(zList.GetCount(), 3u);
  EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"PreMove:3", "PostMove:3", "PreMove:3", "PostMove:3"}));
}

TEST_F(KxmLinkedListTest, ViolatedChecksThrowTheirTextsAndChangeNothing) {
  List0 zList, zOther;
  Item a(1), b(2), loose(3);
  zList.Insert(nullptr, &a);
  zOther.Insert(nullptr, &b);
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* text;
  };
  const Case cases[] = {
      {"null insert", [&] { zList.Insert(nullptr, nullptr); }, "pInserted != NULL"},
      {"linked elsewhere", [&] { zList.Insert(nullptr, &b); }, "pInserted->GetLinkedList() == NULL"},
      {"position of another list", [&] { zList.Insert(&b, &loose); },
       "pPos == NULL || pPos->GetLinkedList() == this"},
      {"null remove", [&] { zList.Remove(nullptr); }, "pNode != NULL"},
      {"remove from another list", [&] { zList.Remove(&b); }, "pNode->m_pList == this"},
      {"move onto itself", [&] { zList.Move(&a, &a); }, "pTarget != pPos"},
      {"move a stranger", [&] { zList.Move(nullptr, &loose); }, "pTarget->GetLinkedList() == this"},
      {"null move", [&] { zList.Move(nullptr, nullptr); }, "pTarget != NULL"},
      {"ring step of an unlinked node", [&] { loose.Node0::GetNextAsRing(); }, "m_pList != NULL"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Recorder::Log().clear();
    EXPECT_EQ(RaisedCondition(k.call), k.text);
    EXPECT_TRUE(Recorder::Log().empty());
    EXPECT_EQ(Ids(zList), std::vector<int>{1});
    EXPECT_EQ(loose.Node0::GetLinkedList(), nullptr);
  }
}

TEST_F(KxmLinkedListTest, IteratorAndRingStepRefuseTheSentinel) {
  List0 zList;
  kfc::KxmLinkedListIterator<Holder, Item, RecordingObserver<0>, 0> it(zList);
  EXPECT_TRUE(it.IsEnd());
  EXPECT_EQ(RaisedCondition([&] { *it; }), "!m_pCurrentNode->IsDummyNode()");
  Item a(1);
  zList.Insert(nullptr, &a);
  List0::NodeBase* const pSentinel = zList.Remove(&a);
  zList.Insert(nullptr, &a);
  EXPECT_EQ(RaisedCondition([&] { pSentinel->GetNextAsRing(); }), "!IsDummyNode()");
}

TEST_F(KxmLinkedListTest, AFailingHookLeavesTheStateOfTheStepsBeforeIt) {
  List0 zList;
  Item a(1), b(2);
  Recorder::FailIn() = "PreInsert";
  EXPECT_ANY_THROW(zList.Insert(nullptr, &a));
  EXPECT_EQ(a.Node0::GetLinkedList(), nullptr);
  EXPECT_EQ(zList.GetCount(), 0u);
  Recorder::FailIn() = "PostInsert";
  EXPECT_ANY_THROW(zList.Insert(nullptr, &b));
  EXPECT_EQ(b.Node0::GetLinkedList(), &zList);
  EXPECT_EQ(zList.GetCount(), 1u);
}

TEST_F(KxmLinkedListTest, OneObjectSitsInTwoListsThroughItsTwoNodes) {
  List0 zFirst;
  List1 zSecond;
  Item a(1), b(2);
  zFirst.Insert(nullptr, &a);
  zFirst.Insert(nullptr, &b);
  zSecond.Insert(nullptr, &b);
  zSecond.Insert(nullptr, &a);
  EXPECT_EQ(Ids(zFirst), (std::vector<int>{1, 2}));
  EXPECT_EQ(zSecond.GetFirst(), &b);
  EXPECT_EQ(b.Node1::GetNextAsRing(), &a);
  zFirst.Remove(&b);
  EXPECT_EQ(b.Node1::GetLinkedList(), &zSecond);
}

TEST_F(KxmLinkedListTest, DestroyingAListedObjectUnlinksItWithTheEraseHooks) {
  List0 zList;
  Item a(1);
  {
    Item b(2);
    zList.Insert(nullptr, &a);
    zList.Insert(nullptr, &b);
    Recorder::Log().clear();
  }
  EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"PreErase:2", "PostErase:2"}));
  EXPECT_EQ(Ids(zList), std::vector<int>{1});
}

TEST_F(KxmLinkedListTest, DestroyingAListUnlinksEveryNodeAndKeepsTheObjects) {
  Item a(1), b(2);
  {
    List0 zList;
    zList.Insert(nullptr, &a);
    zList.Insert(nullptr, &b);
    Recorder::Log().clear();
  }
  EXPECT_EQ(a.Node0::GetLinkedList(), nullptr);
  EXPECT_EQ(b.Node0::GetLinkedList(), nullptr);
  EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"PreErase:1", "PostErase:1", "PreErase:2", "PostErase:2"}));
  List0 zAgain;
  zAgain.Insert(nullptr, &a);
  EXPECT_EQ(zAgain.GetCount(), 1u);
}

}  // namespace KxmLinkedList_test
