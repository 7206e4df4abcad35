// ZQV_Hint: archive form and the hint sentences with their remark tables.
#include "game/ZQV_Hint.h"

#include <cstdint>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "game/ZQV_Item.h"
#include "platform/afx/CArchive.h"

// Stores one clue about a find and turns it into a sentence on demand. GetText picks a sentence
// pattern by hint kind, fills it from the stored numbers and closes it with a remark chosen by
// arithmetic rather than by chance, so the same hint reads the same each time, also after loading.
// Pick guards the tables indexed by stored values, and Remark reduces its sum to the table size.
// The small map is owned, and SetSmallMap is the way to replace it, in loading too.
IMPLEMENT_SERIAL(ZQV_Hint, CObject, 1)

namespace {

const LPCSTR kRemarksA[12] = {
    "ゆめゆめ疑うことなかれ。",
    "とにかく掘っとけ。",
    "どれだけ深くにあるかは、神のみぞ知る。",
    "何があるかはお楽しみ。くっくっく。",
    "ゴミが出ても、恨むなよ。",
    "そこから辿り着けるか？",
    "当たるも八卦、当たらぬも八卦、だな。",
    "当然掘りに行くよな？",
    "これで見つからなきゃ、人類の恥だな。",
    "無理はするな。お前の命を付け狙う強敵が潜んでいるかもしれん。",
    "これを拾ったあなたに、場所をお知らせすることが出来てよかった…。",
    "さあ行け！まだ見ぬ地面の下に、栄光が眠っているかもしれないのだから！",
};

const LPCSTR kRemarksB[7] = {
    "健闘を祈る。",
    "まずは、周囲の風景から確認した方がいいだろう。",
    "似たような地形に騙されるなよ。",
    "まずは、近くまで行ってみることだ。",
    "ふふふ、迷っていてそれどころではないかもしれんな。",
    "手がかりはこれだけなのだが、ご理解いただけるだろうか。",
    "せいぜいよく観察するんだな。",
};

const LPCSTR kRemarksC[14] = {
    "この情報で栄光を掴むことが出来るかどうかは、お前次第だ。",
    "探せ。とにかく探すべし。",
    "他にも似たようなヒントを見かけたか？",
    "少しでもお役に立てたかな？",
    "この情報だけではきつかろう。無理しなくてもよいぞ。",
    "はっはっは！お前には見つかるまい！",
    "わずかな情報だが…、私も陰ながら応援している。",
    "これだけで分かるか？分からんだろう。せいぜいもがくがいい。",
    "ひょっとしたら、邪魔者を排除しないと辿り着けないかもしれん。",
    "人類みな兄弟、私に掘れたのだからお前にも掘れる。",
    "さあ、張り切って探そうぜ！お宝が眠っているといいなぁ…。",
    "そら、とっとと歩け！探せ！掘れ！",
    "くっくくく。ゴミだったらウケるぜ。",
    "これ以上、私には祈ることしかできません。",
};

const LPCSTR kRemarksD[14] = {
    "気長に歩いていれば、きっと見つかりますよ。",
    "こんなもの、ヒントでも何でもないか？そうか……",
    "見つけた者勝ちって奴だな。",
    "見かけたら拾っておけよ！",
    "忘れずに持って帰りな。",
    "持ってけドロボー！",
    "頑張って探してください。…と、励ますほどのものでもないですね。",
    "貰える物は何でも貰え。",
    "どうせたいしたものは入ってないだろ。無視してくれて結構。",
    "もう少し、手ごたえのある探し物の方が良かったのう。",
    "あなたの旅費の足しになればと思います。",
    "＄１を笑うものは＄１に泣く。心して探しなさい。",
    "君にとって、こんな探し物は探し物ではないだろうけどな。",
    "貴様には、この程度の探し物する知恵もあるまい。くっくっく。",
};

// Clockwise from the north-west; the order must match the quadrant value that MakeHints computes.
const LPCSTR kQuadrantWords[4] = {"北西", "北東", "南東", "南西"};

// Indexed by the door count. The phrases bring their own particle, so the sentence pattern puts
// them straight after the noun.
const LPCSTR kDoorPhrases[5] = {
    "の周囲には、扉が一つも無い",
    "の前には、扉がある",
    "は、２つの扉で囲まれている",
    "は、３つの扉で囲まれている",
    "は、扉で囲まれた密閉空間にある",
};

// Entries 0 to 4 follow the number of open sides; 5 is the straight road that RoadShape separates
// from the corner at 2.
const LPCSTR kRoadPhrases[7] = {
    "の周囲には、道が無い",
    "は、袋小路にある",
    "は、曲がり角にある",
    "は、三叉路にある",
    "の周囲は、完全に開けている",
    "は、前後を壁に囲まれている",
    "は、部屋の中の壁の脇にある",
};

template <std::size_t N>
LPCSTR Pick(const LPCSTR (&table)[N], int index) {
  // A value read from an archive can be out of range; it then gives an empty phrase. The sign is
  // tested before the cast, which would turn a negative index into a huge one.
  return index >= 0 && static_cast<std::size_t>(index) < N ? table[index] : "";
}

// Remark indices are taken on unsigned 64-bit sums, so no number or floor leaves the table.
template <std::size_t N>
LPCSTR Remark(const LPCSTR (&table)[N], std::uint64_t sum) {
  return table[sum % N];
}

CString CategoryWord(int itemKind, int itemIndex, int grade) {
  switch (itemKind) {
    case ZQV_ItemJewel: {
      int form = GradeForm(grade);
      return form == ZQV_FormRing ? "指輪" : form == ZQV_FormNecklace ? "首飾り" : "宝石";
    }
    // The mask repeats the four categories through the antique rows, row 6 giving category 2, and
    // keeps the index within 0 to 3 for any row, even a negative one.
    case ZQV_ItemAntique: return AntiqueCategoryNames[itemIndex & 3];
    case ZQV_ItemUnique: return "希少品";
    case ZQV_ItemWeapon: return "武器";
    case ZQV_ItemBow: return "飛び道具";
    case ZQV_ItemDigger: return "掘る道具";
    case ZQV_ItemSupply: return "何かの道具";
    case ZQV_ItemArmour: return "鎧";
    default: return CString();
  }
}

}  // namespace

ZQV_Hint::~ZQV_Hint() { delete m_smallMap; }

void ZQV_Hint::SetSmallMap(TRV_FieldFloor* pMap) {
  // Without this test, setting the current map again would delete it and keep a dangling pointer.
  if (pMap == m_smallMap) return;
  delete m_smallMap;
  m_smallMap = pMap;
}

// Floors and find numbers are stored from 0 and shown from 1. The done mark is stripped first, so
// marking a hint leaves its text unchanged.
CString ZQV_Hint::GetText() const {
  // f wraps like the unsigned sums below, so floor INT_MAX cannot overflow.
  const int f = static_cast<int>(static_cast<DWORD>(m_floor) + 1u);
  const DWORD n = static_cast<DWORD>(GetNumber());
  const std::uint64_t k = static_cast<std::uint64_t>(static_cast<std::int64_t>(m_hintKind));
  const std::uint64_t fu = static_cast<std::uint64_t>(static_cast<std::int64_t>(f));
  // Adding the kind gives the partial clues of one find different remarks. Floor index 2, number 3
  // and kind 4 give 4 + 3 + 3 = 10, entry 10 of the 14.
  const std::uint64_t remarkC = k + n + fu;
  // Unsigned, because the largest number, 2147483647, plus 1 no longer fits an int; hence %u in
  // the patterns.
  const unsigned shown = n + 1u;

  CString text;
  switch (m_hintKind) {
    case ZQV_HintPosition:
      text.Format("地下 %d 階の %u 番目の埋蔵品は、東西 %d ブロック、南北 %d ブロックの位置にある。%s", f, shown,
                  m_x, m_y, Remark(kRemarksA, n));
      break;
    case ZQV_HintCategory:
      // Format takes variable arguments, so the CString is cast to a plain string pointer. The
      // temporary lives until the call ends.
      text.Format("地下 %d 階の %u 番目の埋蔵品は、%sらしい。%s", f, shown,
                  static_cast<LPCSTR>(CategoryWord(m_itemKind, m_itemIndex, m_grade)), Remark(kRemarksC, remarkC));
      break;
    case ZQV_HintQuadrant:
      text.Format("地下 %d 階の %u 番目の埋蔵品は、%sのどこかにあるらしい。%s", f, shown, Pick(kQuadrantWords, m_value),
                  Remark(kRemarksC, remarkC));
      break;
    case ZQV_HintParity: {
      CString line = CString("東西") + ((m_x & 1) ? "奇数" : "偶数") + "ブロック、南北" + ((m_y & 1) ? "奇数" : "偶数") +
                     "ブロック";
      text.Format("地下 %d 階の %u 番目の埋蔵品は、%sのラインにあるらしい。%s", f, shown, static_cast<LPCSTR>(line),
                  Remark(kRemarksC, remarkC));
      break;
    }
    case ZQV_HintDepth: {
      CString depth;
      depth.Format(" %d の深さ", m_value);
      text.Format("地下 %d 階の %u 番目の埋蔵品は、%sにあるらしい。%s", f, shown, static_cast<LPCSTR>(depth),
                  Remark(kRemarksC, remarkC));
      break;
    }
    case ZQV_HintDoors:
      text.Format("地下 %d 階の %u 番目の埋蔵品%sらしい。%s", f, shown, Pick(kDoorPhrases, m_value),
                  Remark(kRemarksC, remarkC));
      break;
    case ZQV_HintRoads:
      text.Format("地下 %d 階の %u 番目の埋蔵品%sらしい。%s", f, shown, Pick(kRoadPhrases, m_value),
                  Remark(kRemarksC, remarkC));
      break;
    case ZQV_HintPlace:
      text.Format("地下 %d 階の %u 番目の埋蔵品は、この位置にあるらしい。%s", f, shown, Remark(kRemarksB, n + fu));
      break;
    case ZQV_HintGround:
      // The 8 is the value of ZQV_HintGround, so this equals remarkC.
      text.Format("地下 %d 階の %u 番目の埋蔵品は、この色の地面にあるらしい。%s", f, shown,
                  Remark(kRemarksC, n + fu + 8u));
      break;
    case ZQV_HintBox:
      text.Format("地下 %d 階の %u 番目の埋蔵品は、宝箱に入っているらしい。%s", f, shown, Remark(kRemarksD, n + fu));
      break;
    default:
      break;
  }
  return text;
}

// Both branches must list the fields in the same order, which is not the order of declaration. The
// number is saved with its done mark.
void ZQV_Hint::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_number << m_hintKind << m_itemKind << m_itemIndex << m_grade << m_x << m_y << m_floor << m_value;
    ar.WriteObject(m_smallMap);
  } else {
    ar >> m_number >> m_hintKind >> m_itemKind >> m_itemIndex >> m_grade >> m_x >> m_y >> m_floor >> m_value;
    // Going through SetSmallMap frees a map the hint already held before the loaded one takes its
    // place.
    SetSmallMap(ar.ReadOwned<TRV_FieldFloor>());
  }
}
