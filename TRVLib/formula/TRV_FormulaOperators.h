// The operator table of the formula language, shared by translation and calculation.
#pragma once

#include <cstddef>

class CString;
class TRV_Formulate;

enum class TRV_OperatorKind { Infix, Prefix, PrefixOrInfix, Open, Close };

struct TRV_OperatorEntry {
  const char* m_text;
  int m_length;
  int m_precedence;
  TRV_OperatorKind m_kind;
  // Evaluation; both null for "->" and the brackets, which calculation pushes as texts.
  CString& (TRV_Formulate::*m_binary)(CString&, const CString&, const CString&);
  CString& (TRV_Formulate::*m_unary)(CString&, const CString&);
};

// In order of recognition: the first entry whose text matches at a position wins, so
// "**" is found before "*" and "->" before "-".
constexpr std::size_t kOperatorCount = 30;
extern const TRV_OperatorEntry theOperatorTable[kOperatorCount];

// Precedence of an operand on the translation stack.
constexpr int kOperandPrecedence = 100;

// The entry whose text equals token exactly, or null.
const TRV_OperatorEntry* FindOperatorToken(const char* token);
