// The dig command: treasure boxes, the order of the digging tools and their reach, and the
// finds the new depth reaches.
#include "frontend/view/CGameView.h"
#include "game/TRV_DLay.h"
#include "game/ZQV_Data.h"

namespace {

constexpr DWORD kDeepestLevel = 10;

// A digging tool: it digs while the depth is below bonus + reach; uses counts its units
// left, null for the shovel, which never runs out.
struct DigTool {
  DWORD reach;
  int ZQV_Data::*uses;
  const char* text;  // formatted with the new depth
};

constexpr DigTool kTools[] = {
    {2, nullptr, "SE{se\\syaberu.ogg}シャベル：さく…さく……【深さ %u 】"},
    {3, &ZQV_Data::m_pickaxeUses, "SE{se\\pickaxe.ogg}つるはし：ガツン……ざくっ…ざくっ…【深さ %u 】"},
    {5, &ZQV_Data::m_diggerFuel, "SE{se\\digger.ogg}掘削機：ドガガガ……がりがりがり……【深さ %u 】"},
    {9, &ZQV_Data::m_acid, "SE{se\\acid.ogg}剛硫酸：しゅごっ、しゅーっ、しゅわわわ……【深さ %u 】"},
};

const char* FindSound(int kind) {
  switch (kind) {
    case ZQV_ItemJewel: return "se\\get_jewel.ogg";
    case ZQV_ItemAntique: return "se\\get_antique.ogg";
    case ZQV_ItemUnique: return "se\\get_unique.ogg";
    default: return "se\\get_other.ogg";
  }
}

}  // namespace

void CGameView::Dig() {
  TRV_DLay* cell = PlayerCell();
  m_dirty = 1;
  if (!cell) return;

  if (cell->GetCellKind() == CellTreasureBox) {
    m_messageQueue.Add("SE{se\\openbox.ogg}宝箱を開けた！");
    cell->SetCellKind(CellPlain);
  } else {
    if (cell->m_digDepth >= kDeepestLevel) {
      m_message = "これ以上掘れません！";
      return;
    }
    const DigTool* tool = nullptr;
    for (const DigTool& candidate : kTools) {
      // In 64 bits: a loaded bonus may be any 32-bit value.
      const ULONGLONG limit = ULONGLONG{cell->m_looseBonus} + candidate.reach;
      if (cell->m_digDepth < limit && (!candidate.uses || m_data.*candidate.uses > 0)) {
        tool = &candidate;
        break;
      }
    }
    if (!tool) {
      m_message.Format("これより深く掘る手段がありません【現在深さ %u 】", cell->m_digDepth);
      return;
    }
    ++cell->m_digDepth;
    if (tool->uses) --(m_data.*tool->uses);
    CString text;
    text.Format(tool->text, cell->m_digDepth);
    m_messageQueue.Add(text);
  }

  TakeFinds(*cell);
  UpdateMapMemory();
  AdvanceTurn();
}

void CGameView::TakeFinds(TRV_DLay& cell) {
  for (INT_PTR i = cell.m_items.GetSize() - 1; i >= 0; --i) {
    ZQV_Item* item = cell.m_items.GetItem(i);
    if (static_cast<LONGLONG>(item->m_burialDepth) > static_cast<LONGLONG>(cell.m_digDepth)) continue;
    CString text;
    text.Format("SE{%s,s}%s", FindSound(item->m_kind), static_cast<LPCTSTR>(item->GetBaseName()));
    cell.m_items.RemoveAt(i);  // AddItem keeps the item or deletes it
    const int held = m_data.AddItem(item);
    m_messageQueue.Add(text + "を発見した！");
    if (m_data.m_notesShown[NoteFirstFind] == 0 && m_data.m_guidance == 1) {
      m_messageQueue.Add(
          "おめでとうございます！\n無事、宝物の一つを手に入れました\n\nこの階にある宝物をできる限り多く集めて、どこかに"
          "ある精製機に投入して下さい\n\n宝石や骨董品は、一度精製して別の階でその結果を受け取らない限り、あなたのもの"
          "にはなりません");
      m_data.m_notesShown[NoteFirstFind] = 1;
    }
    if (!held) m_messageQueue.Add("しかしこれ以上持てないので捨てた");
  }
}
