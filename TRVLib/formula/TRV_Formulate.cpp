// TRV_Formulate: translation of a formula text into postfix tokens, and its calculation.
#include "TRVLib/formula/TRV_Formulate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TRVLib/formula/TRV_FormulaOperators.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/object/TRV_Random.h"
#include "TRVLib/object/TRV_RandomArray.h"
#include "TRVLib/object/TRV_Reference.h"
#include "platform/afx/CrtRand.h"

// Turns an infix formula into postfix tokens and evaluates them on a stack of texts. SetFormula
// strips white space and hands the buffer to Translate; Calculate walks the tokens, pushing
// operands unresolved and sending operators through the operator table to member functions, while
// ResolveOperand turns a text into a number on demand. Locals, generator, random values and
// current object are globals, so a nested calculation saves and restores them. Nesting depth and a
// shared step budget bound the work; exceeding either gives 0.
TRV_FormulaContext theFormulaContext;
TRV_GenerateObject* FormulaCurrentObject = nullptr;

IMPLEMENT_SERIAL(TRV_Formulate, CObject, 1)

namespace {

// Longest work buffer and operand that translation accepts, in characters.
constexpr std::size_t kMaxFormulaLength = 2046;
constexpr std::size_t kMaxOperandLength = 254;

bool IsSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsNameStart(unsigned char c) { return IsLetter(c) || c == '_'; }

// Reads a decimal number the way the MSVC run-time's atoi does: leading white space, an
// optional sign, then digits up to the first other character, wrapping at 32 bits.
int ReadDecimal(const char* text) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (IsSpace(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  std::uint32_t value = 0;
  while (IsDigit(*p)) value = value * 10u + static_cast<std::uint32_t>(*p++ - '0');
  return static_cast<int>(negative ? 0u - value : value);
}

// The operator whose text starts at p, by table order.
const TRV_OperatorEntry* MatchOperator(const char* p) {
  for (const TRV_OperatorEntry& entry : theOperatorTable) {
    // The second character is read only after the first has matched, so at the end of the text it
    // is the terminator: a final "-" fails against "->" and goes on to "-".
    if (p[0] == entry.m_text[0] && (entry.m_length == 1 || p[1] == entry.m_text[1])) return &entry;
  }
  return nullptr;
}

// Gives a sign its own token, since postfix order alone would not show how many operands it takes:
// "-3" becomes 3 @- while "5-3" becomes 5 3 -. Both "@" texts must stay in theOperatorTable,
// because the result is dereferenced unchecked.
const TRV_OperatorEntry& PrefixForm(const TRV_OperatorEntry& sign) {
  return *FindOperatorToken(sign.m_text[0] == '-' ? "@-" : "@+");
}

// Calculations under way: nested ones keep the outer context and put it back.
int theCalculationDepth = 0;

// The context of the calculation under way, put back when this goes out of scope.
class SavedContext {
 public:
  // The random values are copied because an inner Calculate resets them to -1; without the copy, a
  // RND0 already used by the outer formula could change halfway through it.
  SavedContext()
      : m_context(theFormulaContext),
        m_current(FormulaCurrentObject),
        m_random(theRandomArray.GetData(), theRandomArray.GetData() + theRandomArray.GetSize()) {}
  ~SavedContext() {
    theFormulaContext = m_context;
    FormulaCurrentObject = m_current;
    for (std::size_t i = 0; i < m_random.size() && i < static_cast<std::size_t>(theRandomArray.GetSize()); ++i)
      theRandomArray[static_cast<INT_PTR>(i)] = m_random[i];
  }
  SavedContext(const SavedContext&) = delete;
  SavedContext& operator=(const SavedContext&) = delete;

 private:
  TRV_FormulaContext m_context;
  TRV_GenerateObject* m_current;
  std::vector<int> m_random;
};

// The budget of the outermost TRV_FormulaWork alive.
int theWorkScopes = 0;
int theStepsLeft = 0;
// Set by a refused step, not by taking the last one, so a calculation that needs exactly kSteps
// steps still counts.
bool theWorkSpent = false;

class CalculationDepth {
 public:
  CalculationDepth() { ++theCalculationDepth; }
  ~CalculationDepth() { --theCalculationDepth; }
  CalculationDepth(const CalculationDepth&) = delete;
  CalculationDepth& operator=(const CalculationDepth&) = delete;
};

// One fresh draw, 0..32767, from the context's generator or else the C run-time one.
int FormulaDraw() {
  if (theFormulaContext.m_random != nullptr) return theFormulaContext.m_random->Next();
  return afx::CrtRand();
}

// What was read just before the current position, which decides whether "-" is a sign or a
// subtraction. A closing bracket counts as Operand, so "(a)-b" subtracts, while "a*-b" negates b.
enum class Previous { Start, Operand, Prefix, InfixOrOpen };

struct StackEntry {
  std::string m_text;
  int m_precedence;
  bool m_open;
};

// Shunting-yard over the white-space-free buffer; false on any error.
bool Translate(const std::string& buffer, std::vector<std::string>& output) {
  std::vector<StackEntry> stack;
  std::string operand;
  Previous previous = Previous::Start;

  auto flushOperand = [&] {
    if (!operand.empty()) {
      stack.push_back({operand, kOperandPrecedence, false});
      operand.clear();
    }
  };

  const char* p = buffer.c_str();
  while (*p != '\0') {
    const TRV_OperatorEntry* entry = MatchOperator(p);
    if (entry == nullptr) {
      const unsigned char c = static_cast<unsigned char>(*p);
      if (!IsNameStart(c) && !IsDigit(c)) return false;
      if (operand.size() >= kMaxOperandLength) return false;
      if (!operand.empty() && IsDigit(static_cast<unsigned char>(operand[0])) && !IsDigit(c)) return false;
      operand.push_back(static_cast<char>(c));
      previous = Previous::Operand;
      ++p;
      continue;
    }
    flushOperand();
    p += entry->m_length;

    const TRV_OperatorEntry* op = entry;
    switch (entry->m_kind) {
      case TRV_OperatorKind::Prefix:
        if (previous == Previous::Operand) return false;
        break;
      case TRV_OperatorKind::PrefixOrInfix:
        if (previous != Previous::Operand) op = &PrefixForm(*entry);
        break;
      case TRV_OperatorKind::Open:
        break;
      case TRV_OperatorKind::Infix:
      case TRV_OperatorKind::Close:
        if (previous == Previous::Start || previous == Previous::InfixOrOpen) return false;
        break;
    }

    // Equal precedence pops too, so operators group from the left: "8-3-2" comes out as 8 3 - 2 -
    // and gives 3. An open bracket stops the loop, which keeps operators outside it waiting.
    while (!stack.empty() && !stack.back().m_open && stack.back().m_precedence >= op->m_precedence) {
      output.push_back(std::move(stack.back().m_text));
      stack.pop_back();
    }

    if (op->m_kind == TRV_OperatorKind::Close) {
      const char opening = op->m_text[0] == ')' ? '(' : '[';
      if (stack.empty() || !stack.back().m_open || stack.back().m_text[0] != opening) return false;
      stack.pop_back();
      previous = Previous::Operand;
      continue;
    }
    const bool open = op->m_kind == TRV_OperatorKind::Open;
    stack.push_back({op->m_text, op->m_precedence, open});
    previous = op->m_kind == TRV_OperatorKind::Prefix ? Previous::Prefix : Previous::InfixOrOpen;
  }

  // A text ending in an operator, such as "3+", is refused here; an opening bracket without its
  // partner is found while the stack is emptied below.
  if (previous != Previous::Operand) return false;
  flushOperand();
  while (!stack.empty()) {
    if (stack.back().m_open) return false;
    output.push_back(std::move(stack.back().m_text));
    stack.pop_back();
  }
  return true;
}

}  // namespace

void SetFormulaCurrentObject(CObject* object) {
  FormulaCurrentObject = object != nullptr && object->IsKindOf(RUNTIME_CLASS(TRV_GenerateObject))
                             ? static_cast<TRV_GenerateObject*>(object)
                             : nullptr;
}

TRV_FormulaWork::TRV_FormulaWork() {
  if (theWorkScopes++ > 0) return;
  theStepsLeft = kSteps;
  theWorkSpent = false;
}

TRV_FormulaWork::~TRV_FormulaWork() { --theWorkScopes; }

bool TRV_FormulaWork::Spend() {
  if (theStepsLeft == 0) theWorkSpent = true;
  if (theWorkSpent) return false;
  --theStepsLeft;
  return true;
}

bool TRV_FormulaWork::Spent() { return theWorkSpent; }

TRV_Formulate::TRV_Formulate() = default;

TRV_Formulate::~TRV_Formulate() = default;

void TRV_Formulate::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_text;
  } else {
    CString text;
    ar >> text;
    // ReplaceName changes only m_tokens, so its replacements are not stored; after loading, the
    // tokens hold the original names again.
    SetFormula(text);
  }
}

int TRV_Formulate::SetFormula(const CString& text) {
  m_text = text;
  // Cleared before any return, so a refused text cannot leave the tokens of the previous formula
  // behind.
  m_tokens.RemoveAll();

  std::string buffer;
  for (const char* p = static_cast<const char*>(text); *p != '\0'; ++p) {
    // White space does not separate operands: "1 2" is translated as 12.
    if (IsSpace(static_cast<unsigned char>(*p))) continue;
    if (buffer.size() >= kMaxFormulaLength) return 0;
    buffer.push_back(*p);
  }
  if (buffer.empty()) return 1;

  std::vector<std::string> output;
  if (!Translate(buffer, output)) return 0;
  m_tokens.SetSize(static_cast<int>(output.size()));
  for (std::size_t i = 0; i < output.size(); ++i) m_tokens[static_cast<int>(i)] = output[i].c_str();
  return 1;
}

int TRV_Formulate::ReplaceName(const CString& name, int value, int exact) {
  const int count = static_cast<int>(m_tokens.GetSize());
  for (int i = 0; i < count; ++i) {
    const bool same = exact != 0 ? m_tokens[i].Compare(name) == 0 : m_tokens[i].CompareNoCase(name) == 0;
    // A negative value becomes a single token such as "-5". It equals no operator text, so
    // Calculate pushes it as an operand and ResolveOperand reads it by its sign and digit.
    if (same) m_tokens[i] = FormatInt(value);
  }
  return count;
}

int TRV_Formulate::CalculateFor(CObject* current, CMapStringToString* locals, TRV_Random* random) {
  std::optional<SavedContext> outer;
  // Saves before the current object changes; the save inside Calculate comes too late for that and
  // would put back the new object.
  if (theCalculationDepth > 0) outer.emplace();
  SetFormulaCurrentObject(current);
  return Calculate(locals, random);
}

int TRV_Formulate::Calculate(CMapStringToString* locals, TRV_Random* random) {
  if (theCalculationDepth >= kMaxNesting) return 0;
  const TRV_FormulaWork work;
  if (!TRV_FormulaWork::Spend()) return 0;
  std::optional<SavedContext> outer;
  // Tested before CalculationDepth raises the count; afterwards the outermost calculation too
  // would look nested and have its context put back.
  if (theCalculationDepth > 0) outer.emplace();
  const CalculationDepth depth;
  theFormulaContext.m_locals = locals;
  theFormulaContext.m_random = random;
  // -1 marks a value not drawn yet; draws start at 0, so the two cannot be confused.
  for (int i = 0; i < static_cast<int>(theRandomArray.GetSize()); ++i) theRandomArray[i] = -1;

  // An operator short of operands takes the empty text (value 0) for each missing one.
  std::vector<CString> stack;
  const int count = static_cast<int>(m_tokens.GetSize());
  for (int i = 0; i < count; ++i) {
    if (!TRV_FormulaWork::Spend()) return 0;
    const CString& token = m_tokens[i];
    const TRV_OperatorEntry* entry = FindOperatorToken(token);
    if (entry == nullptr || (entry->m_binary == nullptr && entry->m_unary == nullptr)) {
      // Pushed as text, not as a number, because an operator such as "." needs the name itself.
      stack.push_back(token);
      continue;
    }
    auto pop = [&stack] {
      if (stack.empty()) return CString();
      CString top = std::move(stack.back());
      stack.pop_back();
      return top;
    };
    CString result;
    if (entry->m_unary != nullptr) {
      const CString operand = pop();
      (this->*entry->m_unary)(result, operand);
    } else {
      const CString right = pop();
      const CString left = pop();
      (this->*entry->m_binary)(result, left, right);
    }
    stack.push_back(std::move(result));
  }
  const int value = stack.empty() ? 0 : ValueOf(stack.front());
  // Tested after ValueOf, because resolving the last operand may run nested calculations that use
  // up the shared budget; a result built on their default 0 is dropped.
  return TRV_FormulaWork::Spent() ? 0 : value;
}

int TRV_Formulate::ResolveOperand(int& out, const CString& text) {
  out = 0;
  if (text.IsEmpty()) return 0;
  const char* p = text;
  const unsigned char first = static_cast<unsigned char>(p[0]);
  if (IsDigit(first) || (first == '-' && IsDigit(static_cast<unsigned char>(p[1])))) {
    out = ReadDecimal(p);
    return 1;
  }
  if (first == '#') return 0;
  if (!IsNameStart(first)) return 1;

  CString name = text;
  name.MakeUpper();
  if (name == "RND") {
    out = FormulaDraw();
    return 1;
  }
  const bool maybeNumbered = name.Left(3) == "RND";
  for (int i = 0; maybeNumbered && i < static_cast<int>(theRandomArray.GetSize()); ++i) {
    if (name == CString("RND") + FormatInt(i)) {
      // Drawn on first use and then kept for this calculation, so "RND0-RND0" is 0, whereas
      // "RND-RND" draws twice. Both forms are matched before the locals and hide a local of the
      // same name.
      if (theRandomArray[i] < 0) theRandomArray[i] = FormulaDraw();
      out = theRandomArray[i];
      return 1;
    }
  }
  CString value;
  // The lookup uses the upper-cased name, so "hp" in a formula finds the local stored as "HP".
  if (theFormulaContext.m_locals != nullptr && theFormulaContext.m_locals->Lookup(name, value)) {
    if (!value.IsEmpty() && value[0] == '#') return 0;
    out = ReadDecimal(value);
    return 1;
  }
  return 0;
}

int TRV_Formulate::ValueOf(const CString& text) {
  int value = 0;
  ResolveOperand(value, text);
  return value;
}

CString& TRV_Formulate::GetAttribute(CString& out, const CString& object, const CString& attribute) {
  out.Empty();
  return out;
}

CString& TRV_Formulate::GetElement(CString& out, const CString& object, const CString& index) {
  out.Empty();
  return out;
}

CString& TRV_Formulate::CallAttribute(CString& out, const CString& left, const CString& right) {
  // ResolveOperand reads an empty text as 0, so in this class "a.b" counts as 0 whatever its sides
  // are.
  out.Empty();
  return out;
}
