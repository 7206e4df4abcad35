// Services, the creature stock and the character-making records: defaults, ownership, archive
// forms derived by hand, round trips and every truncation.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/TRVLib/TrvArchiveBytes.h"
#include "platform/afx/CException.h"
#include "TRVLib/rules/TRV_Creature.h"
#include "TRVLib/script/TRV_EventPoint.h"
#include "TRVLib/frame/TRV_PCMakingScenario.h"
#include "TRVLib/frame/TRV_Service.h"
#include "TRVLib/object/TRV_SharedObjects.h"

int g_stockedDeleted = 0;

// A creature stand-in, created by name when loaded, whose archive form is its name alone
// and which counts its destruction.
class StockedCreature : public TRV_Creature {
  // Gives the class a runtime class the archive can look up by name, without which loading could
  // not create it.
  DECLARE_SERIAL(StockedCreature)

 public:
  ~StockedCreature() override { ++g_stockedDeleted; }
  // Goes straight to TRV_Object and passes over the creature's own fields, which keeps the
  // expected bytes short enough to derive by hand.
  void Serialize(CArchive& ar) override { TRV_Object::Serialize(ar); }
};
IMPLEMENT_SERIAL(StockedCreature, TRV_Creature, 1)

// A factor that counts its destruction.
class CountedFactor : public TRV_PCMakingFactor {
 public:
  ~CountedFactor() override { ++g_stockedDeleted; }
};

namespace {

using namespace HandBytes;

// The caller gets a bare pointer and must hand it to a stock or a smart pointer, since nothing
// owns it yet.
StockedCreature* NewCreature(const char* name) {
  auto* creature = new StockedCreature;
  creature->SetName(name);
  return creature;
}

// Two creatures: the first with its class tag, the second naming the class by index 1.
const Bytes kTwoCreatures = Cat({{2, 0}, NewClass("StockedCreature"), Text("a"), {0x01, 0x80}, Text("b")});

class ServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { g_stockedDeleted = 0; }
};

TEST_F(ServiceTest, NewRecordsHoldTheirDefaults) {
  TRV_PCMakingFactor factor;
  EXPECT_EQ(factor.m_firstFormula.GetFormula(), CString("1"));
  EXPECT_TRUE(factor.m_secondFormula.GetFormula().IsEmpty());
  EXPECT_EQ(factor.m_pEventPoint, nullptr);
  EXPECT_EQ(factor.m_nValue, 0);
  EXPECT_EQ(factor.GetSize(), 0);
  TRV_PCMakingScenario scenario;
  EXPECT_EQ(scenario.m_nValue, 1);
  EXPECT_TRUE(scenario.m_name.IsEmpty());
  TRV_PCMakingService service;
  EXPECT_EQ(service.m_pStock, nullptr);
  EXPECT_EQ(service.m_scenario.GetSize(), 0);
}

TEST_F(ServiceTest, StockFormsWithAndWithoutTheName) {
  TRV_StockCreService stock;
  stock.SetName("S");
  stock.AddCreature(NewCreature("a"));
  stock.AddCreature(NewCreature("b"));
  // After the name comes the count as a 16-bit little-endian number, {2, 0}. The second creature's
  // tag {0x01, 0x80} reads as 0x8001: the high bit marks a known class and the rest is its index,
  // 1.
  EXPECT_EQ(SerializedBytes(stock), Cat({Text("S"), kTwoCreatures}));
  CMemFile file;
  {
    // The archive buffers its output, so it is closed before the file's bytes are compared.
    CArchive ar(&file, CArchive::store);
    stock.SerializeContents(ar);
    ar.Close();
  }
  EXPECT_EQ(file.GetData(), kTwoCreatures) << "the contents alone leave the name out";
  TRV_Service plain;
  plain.SetName("S");
  EXPECT_EQ(SerializedBytes(plain), Text("S"));
}

TEST_F(ServiceTest, StockReadBackKeepsItsCreaturesInOrderAndOwnsThem) {
  {
    TRV_StockCreService loaded;
    // Put in before loading to show that the load replaces the creatures rather than appending:
    // the count is 2, not 3. The total of 3 deletions below is this one plus the two loaded.
    loaded.AddCreature(NewCreature("old"));
    LoadSerialized(loaded, Cat({Text("S"), kTwoCreatures}));
    EXPECT_EQ(g_stockedDeleted, 1) << "the creature held before is deleted";
    EXPECT_EQ(loaded.GetName(), CString("S"));
    ASSERT_EQ(loaded.GetCreatureCount(), 2);
    EXPECT_EQ(static_cast<TRV_Object*>(loaded.m_creatures[0])->GetName(), CString("a"));
    EXPECT_EQ(static_cast<TRV_Object*>(loaded.m_creatures[1])->GetName(), CString("b"));
  }
  EXPECT_EQ(g_stockedDeleted, 3) << "the loaded creatures go with the stock";
}

TEST_F(ServiceTest, StockHoldsEachCreatureOnceAndHandsItOverWhenRemoved) {
  TRV_StockCreService stock;
  StockedCreature* a = NewCreature("a");
  EXPECT_EQ(stock.AddCreature(a), 0);
  // A repeat, a null and a creature owned by another stock are all refused with -1, and the
  // refusing stock does not delete them.
  EXPECT_EQ(stock.AddCreature(a), -1);
  EXPECT_EQ(stock.AddCreature(nullptr), -1);
  {
    TRV_StockCreService other;
    EXPECT_EQ(other.AddCreature(a), -1) << "one stock already owns it";
  }
  // Goes past AddCreature's check to get a double entry. RemoveCreature answers how many entries
  // it took out, 2, and leaves the creature alive.
  stock.m_creatures.Add(a);  // put in twice by hand
  EXPECT_EQ(stock.RemoveCreature(a), 2);
  EXPECT_EQ(stock.GetCreatureCount(), 0);
  EXPECT_EQ(g_stockedDeleted, 0) << "removed, not deleted";
  // The creature is still alive after its removal, so the same pointer can be listed twice again.
  // Deleting it once per entry would be a double deletion.
  stock.m_creatures.Add(a);
  stock.m_creatures.Add(a);
  stock.DeleteCreatures();
  EXPECT_EQ(g_stockedDeleted, 1) << "deleted once however often it is listed";
}

TEST_F(ServiceTest, StockRefusesWhatItCannotOwn) {
  // The first row is a count of 1 followed by the null tag. In the last, the class takes index 1
  // and the creature index 2, so the tag {0x02, 0x00} names the same creature again, which the
  // stock cannot own twice.
  const struct {
    const char* what;
    Bytes contents;
  } rows[] = {
      {"null creature", {1, 0, 0, 0}},
      {"not a creature", Cat({{1, 0}, NewClass("TRV_Object"), Text("x")})},
      {"one creature twice", Cat({{2, 0}, NewClass("StockedCreature"), Text("a"), {0x02, 0x00}})},
  };
  for (const auto& row : rows) {
    TRV_StockCreService loaded;
    EXPECT_THROW(LoadSerialized(loaded, Cat({Text("S"), row.contents})), CArchiveException) << row.what;
  }
}

// A factor named f whose list refers to nothing.
const Bytes kFactorBody = Cat({{0, 0}, Text("f"), {0, 0}, {4, 0, 0, 0}, Text("1"), Text("x>2")});

// Builds the record that kFactorBody describes. The first formula is left at its default "1" and
// the event point at null, as those bytes expect.
TRV_PCMakingFactor* NewFactor() {
  auto* factor = new TRV_PCMakingFactor;
  factor->m_name = "f";
  factor->m_nValue = 4;
  factor->m_secondFormula.SetFormula("x>2");
  return factor;
}

TEST_F(ServiceTest, MakingRecordsWriteTheirFieldsInOrder) {
  std::unique_ptr<TRV_PCMakingFactor> factor(NewFactor());
  EXPECT_EQ(SerializedBytes(*factor), kFactorBody);

  TRV_PCMakingService service;
  service.SetName("M");
  service.m_scenario.Add(NewFactor());
  service.m_scenario.Add(NewFactor());
  service.m_scenario.m_name = "sc";
  service.m_scenario.m_nValue = 9;
  TRV_StockCreService stock;
  stock.SetName("S");
  // Only borrowed: the stock is a local of this test, and a service does not delete a stock that
  // was set by code.
  service.m_pStock = &stock;
  // Classes and objects share one numbering: stock class 1, stock 2, factor class 3, first factor
  // 4. That is why the second factor's tag is {0x03, 0x80}. The scenario's name and number follow
  // its factors.
  EXPECT_EQ(SerializedBytes(service),
            Cat({Text("M"), NewClass("TRV_StockCreService"), Text("S"), {0, 0},  // class index 1, object 2
                 {2, 0}, NewClass("TRV_PCMakingFactor"), kFactorBody, {0x03, 0x80}, kFactorBody,
                 Text("sc"), {9, 0, 0, 0}}));
}

TEST_F(ServiceTest, MakingServiceReadsBackItsStockScenarioAndTheFactorsReferences) {
  auto* stock = new TRV_StockCreService;
  stock->SetName("S");
  StockedCreature* a = NewCreature("a");
  stock->AddCreature(a);
  TRV_PCMakingService service;
  service.SetName("M");
  service.m_pStock = stock;
  TRV_PCMakingFactor* factor = NewFactor();
  // The stock is written before the scenario, so the factor's list stores the creature as a
  // reference to an object already in the archive, not as a second copy.
  factor->Add(a);  // refers to the stock's creature
  service.m_scenario.Add(factor);
  const Bytes bytes = SerializedBytes(service);

  {
    TRV_PCMakingService loaded;
    LoadSerialized(loaded, bytes);
    TRV_StockCreService* loadedStock = loaded.m_pStock;
    ASSERT_NE(loadedStock, nullptr);
    EXPECT_EQ(TRV_SharedCount(loadedStock), 1) << "the stock that loading made has one keeper";
    ASSERT_EQ(loadedStock->GetCreatureCount(), 1);
    ASSERT_EQ(loaded.m_scenario.GetSize(), 1);
    auto* loadedFactor = static_cast<TRV_PCMakingFactor*>(loaded.m_scenario[0]);
    ASSERT_EQ(loadedFactor->GetSize(), 1);
    // Comparing addresses, not names, proves that the reference led back to the stock's creature.
    EXPECT_EQ(loadedFactor->GetAt(0), loadedStock->m_creatures[0]) << "one creature, referred to twice";
    EXPECT_EQ(TRV_SharedCount(loadedStock->m_creatures[0]), 0) << "the stock alone owns it";
    EXPECT_EQ(loadedFactor->m_name, CString("f"));
    EXPECT_EQ(loadedFactor->m_nValue, 4);
    // The archive holds only the text "x>2"; its three tokens x, > and 2 are made anew on loading.
    EXPECT_EQ(loadedFactor->m_secondFormula.GetTokens().GetSize(), 3) << "translated again";
    EXPECT_EQ(SerializedBytes(loaded), bytes);
  }
  // The creature made at the start is still alive here, so the single deletion is that of the
  // loaded copy.
  EXPECT_EQ(g_stockedDeleted, 1) << "the loaded stock and its creature went with the service";
  delete stock;  // made here, so neither the service nor the factor deleted it
}

TEST_F(ServiceTest, AnObjectThatOnlyTheFactorsListReadIsDeletedWithTheFactor) {
  std::unique_ptr<StockedCreature> listed(NewCreature("x"));
  std::unique_ptr<TRV_PCMakingFactor> stored(NewFactor());
  stored->Add(listed.get());
  const Bytes bytes = SerializedBytes(*stored);
  // Destroying the storing factor leaves the listed creature alone, because it was made by code
  // and belongs to the smart pointer above.
  stored.reset();
  EXPECT_EQ(g_stockedDeleted, 0) << "the factor does not own what it lists";
  {
    TRV_PCMakingFactor loaded;
    LoadSerialized(loaded, bytes);
    ASSERT_EQ(loaded.GetSize(), 1);
    // Nothing else in this archive owns the object, so the list that read it is its one keeper.
    // Without that count the loaded copy would leak.
    EXPECT_EQ(TRV_SharedCount(loaded.GetAt(0)), 1);
  }
  EXPECT_EQ(g_stockedDeleted, 1) << "the object loading made is not left behind";
}

TEST_F(ServiceTest, TheMakingServiceDeletesItsFactorsOnce) {
  {
    TRV_PCMakingService service;
    // The factors are reachable both as entries of the scenario and through the service that holds
    // it, and must still be deleted exactly once each.
    service.m_scenario.Add(new CountedFactor);
    service.m_scenario.Add(new CountedFactor);
  }
  EXPECT_EQ(g_stockedDeleted, 2) << "the sanitizer reports a second deletion";
}

TEST_F(ServiceTest, AFactorsEventPointBelongsElsewhere) {
  auto point = std::make_unique<TRV_EventPoint>();
  point->SetName("event");
  {
    TRV_PCMakingFactor factor;
    factor.m_pEventPoint = point.get();
  }
  // Asked after the factor is gone: a pointer set by code is not counted, so the factor had
  // nothing to give up.
  EXPECT_EQ(TRV_SharedCount(point.get()), 0) << "an event point made elsewhere is not the factor's";
  TRV_PCMakingFactor stored;
  stored.m_pEventPoint = point.get();
  {
    TRV_PCMakingFactor loaded;
    LoadSerialized(loaded, SerializedBytes(stored));
    ASSERT_NE(loaded.m_pEventPoint, nullptr);
    EXPECT_EQ(loaded.m_pEventPoint->GetName(), "event");
    EXPECT_EQ(TRV_SharedCount(loaded.m_pEventPoint), 1) << "the loaded one goes with the factor";
  }
  stored.m_pEventPoint = nullptr;
  // A stored object of another class fails the load without leaking it.
  std::unique_ptr<StockedCreature> creature(NewCreature("event"));
  // Built by hand up to the event point, with an empty list and an empty name first, and then a
  // creature where an event point is expected.
  const Bytes bytes = ArchiveBytes().Count(0).Text("").Append(WrittenObjectBytes(creature.get()));
  TRV_PCMakingFactor loaded;
  EXPECT_THROW(LoadSerialized(loaded, bytes), CArchiveException);
  EXPECT_EQ(loaded.m_pEventPoint, nullptr);
  // The stored creature is still alive at this point, so 0 means that no loaded copy was destroyed
  // either.
  EXPECT_EQ(g_stockedDeleted, 0);
}

TEST_F(ServiceTest, EveryTruncationRaises) {
  TRV_StockCreService stock;
  stock.SetName("S");
  stock.AddCreature(NewCreature("a"));
  stock.AddCreature(NewCreature("b"));
  TRV_PCMakingService making;
  making.SetName("M");
  making.m_pStock = &stock;
  making.m_scenario.Add(NewFactor());
  making.m_scenario.m_name = "sc";
  const struct {
    const char* what;
    Bytes bytes;
    // Each row loads into an object of its own type that is new for every cut, so one failed load
    // cannot affect the next.
    std::function<void(const Bytes&)> load;
  } rows[] = {
      {"stock", SerializedBytes(stock),
       [](const Bytes& cut) {
         TRV_StockCreService loaded;
         LoadSerialized(loaded, cut);
       }},
      {"making service", SerializedBytes(making),
       [](const Bytes& cut) {
         TRV_PCMakingService loaded;
         LoadSerialized(loaded, cut);
       }},
  };
  for (const auto& row : rows) {
    // Stops one byte short of the full length, since the whole archive loads without an error.
    for (size_t n = 0; n < row.bytes.size(); ++n) {
      EXPECT_THROW(row.load(Bytes(row.bytes.begin(), row.bytes.begin() + n)), CArchiveException)
          << row.what << ", " << n << " of " << row.bytes.size();
    }
  }
}

TEST_F(ServiceTest, TypedReadsTakeTheirServiceOnly) {
  TRV_StockCreService stock;
  TRV_PCMakingService making;
  // The second argument is a null pointer whose type picks the reading operator. It is taken by
  // value, so the object read lands in the lambda's own copy and is deleted there; after a throw
  // the delete is not reached.
  auto read = [](const CObject* stored, auto* typed) {
    const Bytes bytes = WrittenObjectBytes(stored);
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    ar >> typed;
    delete typed;
  };
  EXPECT_NO_THROW(read(&stock, static_cast<TRV_StockCreService*>(nullptr)));
  EXPECT_NO_THROW(read(&making, static_cast<TRV_PCMakingService*>(nullptr)));
  // Both services are well formed and differ only in class, so the exception comes from the type
  // check and not from damaged bytes.
  EXPECT_THROW(read(&making, static_cast<TRV_StockCreService*>(nullptr)), CArchiveException);
  EXPECT_THROW(read(&stock, static_cast<TRV_PCMakingService*>(nullptr)), CArchiveException);
}

}  // namespace
