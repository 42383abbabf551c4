// Symbol texts and the chain of symbol tables that resolves them.
#include "kfc_model/KxmPointerSymbolTable.h"

#include <gtest/gtest.h>

#include "kfc_model/KxmSymbolDefinable.h"
#include "kfc_utility/KxuRaisedCondition.h"

namespace KxmPointerSymbolTable_test {

using kfc::KxmPointerSymbolMapper;
using kfc::KxmSymbolDefinable;
using kfc::KxmSymbolTableProxy;
using kfc::KxuRefCountPtr;
using kfc::KxuString;
using kxu_test::RaisedCondition;

class Definable : public KxmSymbolDefinable {
 public:
  Definable(int32_t iType, int32_t iNumber) : m_iType(iType), m_iNumber(iNumber) {}
  int32_t GetSymbolType() const override { return m_iType; }
  KxuString OnGetSymbolPostfix() const override { return MakeSymbolPostfix(m_iNumber); }

 private:
  int32_t m_iType;
  int32_t m_iNumber;
};

KxuString Text(const char* acText) { return KxuString(acText, kfc::kKxuEncodingUTF8); }

TEST(KxmSymbolDefinable, SymbolsAreTheKindsWordAColonAndTheNumber) {
  const Definable zPattern(KxmSymbolDefinable::HatchingPattern, 12);
  const Definable zComponent(KxmSymbolDefinable::Component, 7);
  EXPECT_EQ(zPattern.MakeSymbol().GetUTF8String(), "HatchingPattern:12");
  EXPECT_EQ(zComponent.MakeSymbol().GetUTF8String(), "Component:7");
  EXPECT_EQ(zPattern.MakeHatchingPatternSymbol(-3).GetUTF8String(), "HatchingPattern:-3");
  const Definable zOdd(5, 1);
  EXPECT_EQ(zOdd.MakeSymbol().GetUTF8String(), ":1");
  EXPECT_EQ(RaisedCondition([&] { zOdd.MakeHatchingPatternSymbol(1); }),
            "GetSymbolType() == KxmSymbolDefinable::HatchingPattern || GetSymbolType() == "
            "KxmSymbolDefinable::Component");
}

TEST(KxmPointerSymbolTable, TheFirstMappingStaysAndMissesGoDownTheChain) {
  Definable zFirst(KxmSymbolDefinable::HatchingPattern, 1);
  Definable zSecond(KxmSymbolDefinable::HatchingPattern, 1);
  Definable zComponent(KxmSymbolDefinable::Component, 4);
  KxuRefCountPtr<KxmPointerSymbolMapper> pzHead(new KxmPointerSymbolMapper());
  KxuRefCountPtr<KxmPointerSymbolMapper> pzBehind(new KxmPointerSymbolMapper());
  pzHead->MapPointerSymbol(Text("HatchingPattern:1"), &zFirst);
  pzHead->MapPointerSymbol(Text("HatchingPattern:1"), &zSecond);
  pzBehind->MapPointerSymbol(Text("Component:4"), &zComponent);
  pzBehind->MapPointerSymbol(Text("HatchingPattern:1"), &zSecond);

  EXPECT_EQ(pzHead->GetPointerFromSymbol(Text("Component:4")), nullptr) << "a chain that misses gives null";
  pzHead->SetNextTable(pzBehind.Get());
  EXPECT_EQ(pzBehind->GetRefCount(), 2) << "the chain holds the table behind";
  EXPECT_EQ(pzHead->GetPointerFromSymbol(Text("HatchingPattern:1")), &zFirst) << "own symbols first";
  EXPECT_EQ(pzHead->GetPointerFromSymbol(Text("Component:4")), &zComponent);
  EXPECT_EQ(pzHead->OnGetHatchingPatternSymbolSize(), 1u) << "only the head's own patterns";
  EXPECT_EQ(RaisedCondition([&] { pzHead->GetPointerFromSymbol(Text("")); }), "!strSymbol.empty()");
  EXPECT_EQ(RaisedCondition([&] { pzHead->MapPointerSymbol(Text(""), &zFirst); }), "!strSymbol.empty()");
  EXPECT_EQ(RaisedCondition([&] { pzHead->OnHasRecentStatus(); }), "not implemented");

  KxuRefCountPtr<KxmSymbolTableProxy> pzProxy(new KxmSymbolTableProxy());
  EXPECT_EQ(pzProxy->OnGetHatchingPatternSymbolSize(), 0u);
  EXPECT_TRUE(pzProxy->OnHasRecentStatus());
  EXPECT_EQ(pzProxy->OnFindPointer(Text("Component:4")), nullptr);
  pzProxy->SetNextTable(pzBehind.Get());
  EXPECT_EQ(pzProxy->OnGetHatchingPatternSymbolSize(), 1u);
}

}  // namespace KxmPointerSymbolTable_test
