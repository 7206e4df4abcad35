// TRV_Formulate: an integer formula kept as its text and as postfix tokens, and the context
// that one calculation reads (locals, generator, RND0..RND9, the current object).
#pragma once

#include "platform/afx/CArchive.h"
#include "platform/afx/CMapStringToString.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"
#include "platform/afx/CStringArray.h"

class TRV_Random;
class TRV_GenerateObject;

// Set by the running TRV_Formulate::Calculate and left set after it returns (so the locals
// pointer outlives its table unless the caller clears it). A calculation started from
// inside another one (a resolver that calculates a formula of its own) puts the outer
// context back when it returns: locals, generator and RND0..RND9 through Calculate, the
// current object too through CalculateFor. GUI thread only.
struct TRV_FormulaContext {
  CMapStringToString* m_locals = nullptr;  // not owned; null = no local variables
  TRV_Random* m_random = nullptr;          // not owned; null = the C run-time generator
};
extern TRV_FormulaContext theFormulaContext;

// The object that "THIS" and bare names of a TRV_StatusObForm refer to; not owned.
// The caller sets it before calculating; it is cleared when that object is destroyed.
extern TRV_GenerateObject* FormulaCurrentObject;

// Sets FormulaCurrentObject from an object of any kind: one without the object protocol
// leaves it null.
void SetFormulaCurrentObject(CObject* object);

// The work budget shared by the calculations run while a TRV_FormulaWork is alive; the
// outermost one alive grants kSteps afresh.  Nesting alone is bounded, but a formula that
// names a nested sum several times multiplies the work at each level, so a stored file
// could make one sum run for ages; the budget ends it with the default 0.  The longest
// formula text is about two thousand steps, legitimate sums a few thousand.  GUI thread
// only.
class TRV_FormulaWork {
 public:
  static constexpr int kSteps = 1 << 20;

  TRV_FormulaWork();
  ~TRV_FormulaWork();
  TRV_FormulaWork(const TRV_FormulaWork&) = delete;
  TRV_FormulaWork& operator=(const TRV_FormulaWork&) = delete;

  // Takes one step; false, and spent from then on, when none is left.
  static bool Spend();
  // Whether a step was refused since the outermost TRV_FormulaWork began.
  static bool Spent();
};

class TRV_Formulate : public CObject {
  DECLARE_SERIAL(TRV_Formulate)

 public:
  TRV_Formulate();
  ~TRV_Formulate() override;

  // The text only; loading translates it again and ignores the outcome.
  void Serialize(CArchive& ar) override;

  // Stores the text whatever the outcome; 1 translated, 0 refused (the token list is then
  // empty and every calculation gives 0).
  virtual int SetFormula(const CString& text);
  // Replaces each token equal to name (exact != 0: case-sensitive) by the value in decimal;
  // answers the number of tokens, not the number replaced.
  virtual int ReplaceName(const CString& name, int value, int exact);
  // Records locals and random as the context, resets RND0..RND9, and answers the value of
  // the bottom entry of the operand stack (0 for an empty token list).  Started while
  // kMaxNesting calculations are under way it answers 0 at once and changes no context:
  // formulas that ask for sums which calculate formulas again nest, and a stored file
  // could make that chain as deep as the stack.  It spends its work from the budget of the
  // TRV_FormulaWork around it (its own when none is): one step, and one per token.  Once
  // that budget is spent it answers 0, and so does every calculation still running.
  virtual int Calculate(CMapStringToString* locals, TRV_Random* random);
  static constexpr int kMaxNesting = 64;
  // Calculate with FormulaCurrentObject set from current (see SetFormulaCurrentObject);
  // inside another calculation the outer current object is put back afterwards.
  int CalculateFor(CObject* current, CMapStringToString* locals, TRV_Random* random);
  // Sets out to the operand's value; answers 1 when the text was resolved here, 0 when it
  // names nothing (an unknown name, a "#" object reference).
  virtual int ResolveOperand(int& out, const CString& text);

  // The operators: each resolves left, then right, and writes its result into out.
  virtual CString& OperatorPower(CString& out, const CString& left, const CString& right);
  virtual CString& OperatorZero(CString& out, const CString& left, const CString& right);
  virtual CString& OperatorShiftLeft(CString& out, const CString& left, const CString& right);
  virtual CString& OperatorShiftRight(CString& out, const CString& left, const CString& right);
  virtual CString& OperatorNegate(CString& out, const CString& operand);
  virtual CString& OperatorPlus(CString& out, const CString& operand);
  virtual CString& OperatorAnd(CString& out, const CString& left, const CString& right);
  virtual CString& OperatorOr(CString& out, const CString& left, const CString& right);
  virtual CString& OperatorEqual(CString& out, const CString& left, const CString& right);
  virtual CString& OperatorNotEqual(CString& out, const CString& left, const CString& right);
  virtual CString& OperatorCompare2(CString& out, const CString& left, const CString& right);
  virtual CString& OperatorCompare1(CString& out, const CString& left, const CString& right);
  virtual CString& OperatorCompare3(CString& out, const CString& left, const CString& right);
  virtual CString& OperatorCompare4(CString& out, const CString& left, const CString& right);
  virtual CString& OperatorAdd(CString& out, const CString& left, const CString& right);
  virtual CString& OperatorSub(CString& out, const CString& left, const CString& right);
  virtual CString& OperatorMul(CString& out, const CString& left, const CString& right);
  virtual CString& OperatorDiv(CString& out, const CString& left, const CString& right);
  virtual CString& OperatorMod(CString& out, const CString& left, const CString& right);
  virtual CString& OperatorXor(CString& out, const CString& left, const CString& right);
  virtual CString& OperatorBitAnd(CString& out, const CString& left, const CString& right);
  virtual CString& OperatorBitOr(CString& out, const CString& left, const CString& right);
  virtual CString& OperatorNot(CString& out, const CString& operand);
  virtual CString& OperatorComplement(CString& out, const CString& operand);

  // Object access; this class knows no objects and answers an empty text.
  virtual CString& GetAttribute(CString& out, const CString& object, const CString& attribute);
  virtual CString& GetElement(CString& out, const CString& object, const CString& index);
  // The "." operator.
  virtual CString& CallAttribute(CString& out, const CString& left, const CString& right);

  const CString& GetFormula() const { return m_text; }
  const CStringArray& GetTokens() const { return m_tokens; }

 protected:
  // The value of an operand through the virtual ResolveOperand, resolved or not.
  int ValueOf(const CString& text);

 private:
  template <class Op>
  CString& Binary(CString& out, const CString& left, const CString& right, Op op);

  CString m_text;
  CStringArray m_tokens;
};
