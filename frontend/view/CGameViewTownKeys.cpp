// The town keys: the menu, the shops, the rest facility, the sale lists and what their answers do.
#include "frontend/view/CGameView.h"
#include "frontend/view/KeyDigit.h"
#include "frontend/view/TownFacility.h"
#include "game/ZQV_Data.h"

namespace {

// Handles the keys of the town screens and carries out purchases and sales. TownKey sends each key
// to the handler of the screen in m_townFacility; the shops and the rest facility leave a price in
// m_pendingPrice, and the shops an item in m_pendingPurchase. TownKey then checks that price
// against the money and either cancels or asks. Purchase and SellSelection do the exchange itself.
// The sale screens page through m_workItems, filled from the owned collection, with m_saleLines as
// its printed rows in the same order.
struct ShopOffer {
  int kind;
  int index;
};

// Digits 1 to 9 of each shop.
constexpr ShopOffer kFoodShop[9] = {
    {ZQV_ItemSupply, SupplyFood},    {ZQV_ItemSupply, SupplyHerb},         {ZQV_ItemSupply, SupplyLanternFuel},
    {ZQV_ItemSupply, SupplyPickaxe}, {ZQV_ItemSupply, SupplyMachineFuel},  {ZQV_ItemSupply, SupplyAcid},
    {ZQV_ItemSupply, SupplyBomb},    {ZQV_ItemSupply, SupplyBirdLime},     {ZQV_ItemSupply, SupplyGrenade},
};
// The digit minus 1 is the index, so 1 to 3 are weapons, 4 to 6 bows, 7 armour, 8 the repair kit
// and 9 arrows.
constexpr ShopOffer kWeaponShop[9] = {
    {ZQV_ItemWeapon, 1}, {ZQV_ItemWeapon, 2}, {ZQV_ItemWeapon, 4},
    {ZQV_ItemBow, 1},    {ZQV_ItemBow, 2},    {ZQV_ItemBow, 4},
    {ZQV_ItemArmour, 0}, {ZQV_ItemSupply, SupplyRepairKit}, {ZQV_ItemSupply, SupplyArrows},
};

// Nine, so that the digits 1 to 9 can pick any row of a page while 0 stays free for leaving.
constexpr int kSaleRowsPerPage = 9;

}  // namespace

void CGameView::TownKey(UINT key) {
  const int digit = KeyDigit(key);
  switch (m_townFacility) {
    case TownMenu:
      if (digit == 0) {
        EnterMaze();
      } else if (digit == 1) {
        m_townFacility = TownRest;
      } else if (digit == 2) {
        m_townFacility = TownFoodShop;
      } else if (digit == 3) {
        m_townFacility = TownWeaponShop;
      } else if (digit == 4) {
        OpenSaleList(TownJewelSale);
      } else if (digit == 5) {
        OpenSaleList(TownAntiqueSale);
      } else if (digit == 6) {
        m_townFacility = TownAddFloor;
        m_prompt = PromptAddFloor;
      }
      if (digit >= 1 && digit <= 6) m_dirty = 1;
      break;
    case TownFoodShop:
    case TownWeaponShop:
      ShopKey(digit);
      break;
    case TownJewelSale:
    case TownAntiqueSale:
      SaleListKey(key);
      break;
    case TownRest:
      RestKey(digit);
      break;
    default:
      break;
  }

  // Runs after every town key, so the handlers needn't check the money themselves. With 150 in
  // hand a meal at 200 is called off here: the question RestKey has just queued last is removed,
  // the prompt is cleared and the shortage is reported instead.
  if (m_pendingPrice > m_data.m_money) {
    m_prompt = PromptNone;
    m_pendingPrice = 0;
    delete m_pendingPurchase;
    m_pendingPurchase = nullptr;
    if (m_messageQueue.GetSize() > 0) m_messageQueue.RemoveAt(m_messageQueue.GetSize() - 1);
    m_messageQueue.Add("所持金が足りません。");
    m_dirty = 1;
  } else if (m_pendingPurchase) {
    CString question;
    question.Format("$%dで%sを購入します。よろしいですか？ [ Y / N ]", m_pendingPrice,
                    static_cast<LPCTSTR>(m_pendingPurchase->GetName()));
    m_messageQueue.Add(question);
    m_prompt = PromptPurchase;
    m_dirty = 1;
  }
}

void CGameView::ShopKey(int digit) {
  if (digit == 0) {
    m_townFacility = TownMenu;
    m_dirty = 1;
    return;
  }
  // KeyDigit gives -1 for other keys, which would index before the table.
  if (digit < 1) return;
  const ShopOffer& offer = (m_townFacility == TownFoodShop ? kFoodShop : kWeaponShop)[digit - 1];
  // m_pendingPurchase owns its item, so an earlier choice is freed before it is replaced.
  delete m_pendingPurchase;
  m_pendingPurchase = new ZQV_Item(offer.kind, offer.index);
  m_pendingPrice = m_pendingPurchase->GetValue();
}

void CGameView::RestKey(int digit) {
  switch (digit) {
    case 0:
      m_townFacility = TownMenu;
      break;
    case 1:
      m_messageQueue.Add("未サポートです…");
      break;
    case 2:
      // After a meal on turn 1000 another is refused up to turn 1249 and offered from 1250.
      if (m_data.m_turn < m_data.m_lastMealTurn + 250) {
        m_messageQueue.Add("まだお腹が空いていません。");
      } else {
        m_pendingPrice = 200;
        m_messageQueue.Add("レストランで食事します。宜しいですか？[ Y / N ]");
        m_prompt = PromptMeal;
      }
      break;
    case 3:
      if (m_data.m_hitPoints >= 30) {
        m_messageQueue.Add("治療の必要はありません。");
      } else {
        m_pendingPrice = 2000;
        m_messageQueue.Add("病院で治療を行います。宜しいですか？[ Y / N ]");
        m_prompt = PromptHospital;
      }
      break;
    case 4:
      // An m_urgeTurn of 0 means no urge is due. With 500 the offer starts at turn 450.
      if (m_data.m_urgeTurn != 0 && m_data.m_turn >= m_data.m_urgeTurn - 50) {
        m_pendingPrice = 0;
        m_messageQueue.Add("トイレを済ませておきますか？[ Y / N ]");
        m_prompt = PromptToilet;
      } else {
        m_messageQueue.Add("今は、トイレに行きたくありません。");
      }
      break;
    default:
      // Other keys leave before m_dirty is set, so they cause no repaint.
      return;
  }
  m_dirty = 1;
}

void CGameView::OpenSaleList(int facility) {
  const bool jewels = facility == TownJewelSale;
  const ZQV_ItemArray& collection = jewels ? m_data.m_ownedJewels : m_data.m_ownedAntiques;
  if (collection.GetSize() == 0) {
    m_messageQueue.Add(jewels ? "売却できる宝石がありません。" : "売却できる骨董品がありません。");
    return;
  }
  // Must be set before RebuildSaleLines, which picks the collection by m_townFacility. An empty
  // collection has returned above, leaving the town menu in place.
  m_townFacility = facility;
  m_workItems.RemoveAll();
  m_workItems.Append(collection);
  RebuildSaleLines();
  m_saleTitle = jewels ? "宝石売却" : "骨董品売却";
  m_salePage = 0;
  m_saleRowsPerPage = kSaleRowsPerPage;
}

void CGameView::RebuildSaleLines() {
  const ZQV_ItemArray& collection =
      m_townFacility == TownJewelSale ? m_data.m_ownedJewels : m_data.m_ownedAntiques;
  m_saleLines.RemoveAll();
  for (INT_PTR i = 0; i < collection.GetSize(); ++i) {
    CString line;
    // The number restarts on each page, so the tenth item is shown as [1], the digit that selects
    // it on the second page.
    line.Format("[%d] %s", static_cast<int>(i % kSaleRowsPerPage + 1),
                static_cast<LPCTSTR>(collection.GetItem(i)->FormatListRow(FALSE)));
    m_saleLines.Add(line);
  }
}

void CGameView::SaleListKey(UINT key) {
  const INT_PTR rows = m_workItems.GetSize();
  // Rounds up: 10 rows make 2 pages.
  const int pages = static_cast<int>((rows + kSaleRowsPerPage - 1) / kSaleRowsPerPage);
  const int digit = KeyDigit(key);
  if (key == VK_ESCAPE || digit == 0) {
    m_salePage = -1;
    m_workItems.RemoveAll();
    m_saleLines.RemoveAll();
    m_saleSelection = nullptr;
    m_townFacility = TownMenu;
    m_dirty = 1;
  } else if ((key == VK_PRIOR || key == VK_UP) && m_salePage > 0) {
    --m_salePage;
    m_dirty = 1;
  } else if ((key == VK_NEXT || key == VK_DOWN) && m_salePage + 1 < pages) {
    ++m_salePage;
    m_dirty = 1;
  } else if (digit >= 1) {
    // On the second page (m_salePage 1) digit 3 gives 9 + 3 - 1 = row 11. A digit beyond the last
    // row is ignored.
    const INT_PTR row = static_cast<INT_PTR>(kSaleRowsPerPage) * m_salePage + digit - 1;
    if (row >= rows) return;
    m_saleSelection = m_workItems.GetItem(row);
    m_message.Format("%sを $%d で売却しますか？ ( Y/N )", static_cast<LPCTSTR>(m_saleSelection->GetName()),
                     m_saleSelection->GetValue());
    m_prompt = PromptSale;
    m_dirty = 1;
  }
}

void CGameView::Purchase() {
  ZQV_Item* item = m_pendingPurchase;
  // Both pending fields are cleared before anything else, so a second call finds no item and buys
  // nothing.
  m_pendingPurchase = nullptr;
  const int price = m_pendingPrice;
  m_pendingPrice = 0;
  if (!item) return;
  // Name and kind are copied first, so item needn't be read again once AddItem has been given it.
  // The money is taken only if AddItem accepts.
  const CString name = item->GetName();
  const int kind = item->m_kind;
  if (m_data.AddItem(item)) {
    m_messageQueue.Add(name + "を購入しました。");
    m_data.m_money -= price;
  } else if (kind == ZQV_ItemWeapon || kind == ZQV_ItemBow) {
    m_messageQueue.Add("未使用品を既に持っています。購入を中止します。");
  } else if (kind == ZQV_ItemArmour) {
    m_messageQueue.Add("より強力な品か未使用品を持っています。購入を中止します。");
  } else {
    m_messageQueue.Add("これ以上持てません。購入を中止します。");
  }
}

void CGameView::SellSelection() {
  ZQV_Item* sold = m_saleSelection;
  if (!sold) return;
  // Value and fame are read before the loop, which may delete the object.
  m_data.m_money += sold->GetValue();
  m_data.m_fame -= sold->GetFame();
  ZQV_ItemArray& collection = m_townFacility == TownJewelSale ? m_data.m_ownedJewels : m_data.m_ownedAntiques;
  INT_PTR removedRow = -1;
  for (INT_PTR i = 0; i < collection.GetSize(); ++i) {
    // The search compares pointers, so it relies on m_workItems handing out the very object held
    // in the collection.
    if (collection.GetItem(i) != sold) continue;
    // One piece is sold at a time. A count of 3 drops to 2 and the row stays; a count of 1 drops
    // to 0, and the item is deleted and its row removed.
    if (--sold->m_count < 1) {
      delete sold;
      m_saleSelection = nullptr;
      collection.RemoveAt(i);
      removedRow = i;
    }
    break;
  }
  // Comes after the removal, because the lines are formatted from the objects still in the
  // collection.
  RebuildSaleLines();
  m_salePage = 0;
  m_messageQueue.Add("売却しました。");
  // Drops the same row from the working list, which would otherwise keep a pointer to the deleted
  // item.
  if (removedRow >= 0 && removedRow < m_workItems.GetSize()) m_workItems.RemoveAt(removedRow);
  if (m_saleLines.GetSize() == 0) {
    m_messageQueue.Add("売却可能な宝物がなくなりました。");
    m_townFacility = TownMenu;
  }
}
