// The operator table and the operator operations of TRV_Formulate. Arithmetic wraps as 32-bit
// two's complement: it is done on unsigned values and converted back.
#include "TRVLib/formula/TRV_FormulaOperators.h"

#include <cstdint>
#include <cstring>

#include "TRVLib/formula/TRV_Formulate.h"
#include "TRVLib/object/TRV_Reference.h"

namespace {

using K = TRV_OperatorKind;
using F = TRV_Formulate;

int Wrap(std::uint32_t value) { return static_cast<int>(value); }
std::uint32_t U(int value) { return static_cast<std::uint32_t>(value); }
// The result is written as text and the same string is returned, which lets each operation end in
// a single return.
CString& Put(CString& out, int value) { return out = FormatInt(value); }

}  // namespace

// Each row holds the text, its length, a rank, the kind, and the functions for two operands and
// for one. Longer texts stand before the single characters they begin with, such as ** before *,
// so a scan taking the first match finds the longer one. Plus and minus have only two-operand
// functions here; their one-operand forms are the rows @+ and @-. Brackets and -> have no function
// at all, so a caller must check for null.
const TRV_OperatorEntry theOperatorTable[kOperatorCount] = {
    {"**", 2, 10, K::Infix, &F::OperatorPower, nullptr},
    {"//", 2, 10, K::Infix, &F::OperatorZero, nullptr},
    {"<<", 2, 8, K::Infix, &F::OperatorShiftLeft, nullptr},
    {">>", 2, 8, K::Infix, &F::OperatorShiftRight, nullptr},
    {"@-", 2, 11, K::Prefix, nullptr, &F::OperatorNegate},
    {"@+", 2, 11, K::Prefix, nullptr, &F::OperatorPlus},
    {"->", 2, 12, K::Infix, nullptr, nullptr},
    {".", 1, 12, K::Infix, &F::CallAttribute, nullptr},
    {"&&", 2, 3, K::Infix, &F::OperatorAnd, nullptr},
    {"||", 2, 2, K::Infix, &F::OperatorOr, nullptr},
    {"==", 2, 6, K::Infix, &F::OperatorEqual, nullptr},
    {"!=", 2, 6, K::Infix, &F::OperatorNotEqual, nullptr},
    {">=", 2, 7, K::Infix, &F::OperatorCompare2, nullptr},
    {"<=", 2, 7, K::Infix, &F::OperatorCompare1, nullptr},
    {">", 1, 7, K::Infix, &F::OperatorCompare3, nullptr},
    {"<", 1, 7, K::Infix, &F::OperatorCompare4, nullptr},
    {"+", 1, 9, K::PrefixOrInfix, &F::OperatorAdd, nullptr},
    {"-", 1, 9, K::PrefixOrInfix, &F::OperatorSub, nullptr},
    {"*", 1, 10, K::Infix, &F::OperatorMul, nullptr},
    {"/", 1, 10, K::Infix, &F::OperatorDiv, nullptr},
    {"%", 1, 10, K::Infix, &F::OperatorMod, nullptr},
    {"^", 1, 11, K::Infix, &F::OperatorXor, nullptr},
    {"(", 1, 200, K::Open, nullptr, nullptr},
    {")", 1, 0, K::Close, nullptr, nullptr},
    {"[", 1, 200, K::Open, nullptr, nullptr},
    {"]", 1, 0, K::Close, nullptr, nullptr},
    {"&", 1, 5, K::Infix, &F::OperatorBitAnd, nullptr},
    {"|", 1, 4, K::Infix, &F::OperatorBitOr, nullptr},
    {"!", 1, 12, K::Prefix, nullptr, &F::OperatorNot},
    {"~", 1, 12, K::Prefix, nullptr, &F::OperatorComplement},
};

// Finds the row whose text equals the whole token, or returns null. The token must not be null; an
// empty one or one of three or more characters is turned away before the search, and token[2] is
// read only when token[1] is not the terminator.
const TRV_OperatorEntry* FindOperatorToken(const char* token) {
  // Every operator text is one or two characters long.
  if (token[0] == '\0' || (token[1] != '\0' && token[2] != '\0')) return nullptr;
  for (const TRV_OperatorEntry& entry : theOperatorTable) {
    if (std::strcmp(entry.m_text, token) == 0) return &entry;
  }
  return nullptr;
}

// Resolves left, then right (both always, in that order), and writes op of the two values.
template <class Op>
CString& TRV_Formulate::Binary(CString& out, const CString& left, const CString& right, Op op) {
  // Separate statements fix the order, which would be unspecified if both calls were arguments of
  // op. The output is written only after both values are read, so it may be the same string as an
  // operand.
  const int l = ValueOf(left);
  const int r = ValueOf(right);
  return Put(out, op(l, r));
}

// r = right mod 32 (sign of right); r of 2 or more gives left to the power r, else left.
CString& TRV_Formulate::OperatorPower(CString& out, const CString& left, const CString& right) {
  return Binary(out, left, right, [](int base, int exponent) {
    // Zero is tested before the reduction, so 5 ** 0 is 1 but 5 ** 32 is 5: 32 % 32 is 0 and the
    // loop does not run. Likewise 3 ** 35 is 27, and a negative exponent returns the base.
    if (exponent == 0) return 1;
    std::uint32_t result = U(base);
    for (int i = 1; i < exponent % 32; ++i) result *= U(base);
    return Wrap(result);
  });
}

CString& TRV_Formulate::OperatorZero(CString& out, const CString& left, const CString& right) {
  // The operands do not affect the result, but Binary still resolves both.
  return Binary(out, left, right, [](int, int) { return 0; });
}

CString& TRV_Formulate::OperatorShiftLeft(CString& out, const CString& left, const CString& right) {
  // Only the low five bits of the count are used, so 1 << 33 is 2 and a count of -1 shifts by 31.
  // Shifting as unsigned lets bits fall off the top without signed overflow.
  return Binary(out, left, right, [](int l, int r) { return Wrap(U(l) << (r & 31)); });
}

CString& TRV_Formulate::OperatorShiftRight(CString& out, const CString& left, const CString& right) {
  // The value stays signed here so that the sign is kept: -8 >> 1 is -4.
  return Binary(out, left, right, [](int l, int r) { return l >> (r & 31); });
}

CString& TRV_Formulate::OperatorNegate(CString& out, const CString& operand) {
  // INT_MIN has no positive counterpart and comes back unchanged.
  return Put(out, Wrap(0u - U(ValueOf(operand))));
}

CString& TRV_Formulate::OperatorPlus(CString& out, const CString& operand) {
  return Put(out, ValueOf(operand));
}

CString& TRV_Formulate::OperatorAnd(CString& out, const CString& left, const CString& right) {
  // There is no short circuit: the right operand has been resolved even when the left is 0. The
  // result is 1 or 0, so 5 && 3 gives 1.
  return Binary(out, left, right, [](int l, int r) { return l != 0 && r != 0 ? 1 : 0; });
}

CString& TRV_Formulate::OperatorOr(CString& out, const CString& left, const CString& right) {
  return Binary(out, left, right, [](int l, int r) { return l != 0 || r != 0 ? 1 : 0; });
}

CString& TRV_Formulate::OperatorEqual(CString& out, const CString& left, const CString& right) {
  // The comparison is between resolved numbers, not between the operand texts.
  return Binary(out, left, right, [](int l, int r) { return l == r ? 1 : 0; });
}

CString& TRV_Formulate::OperatorNotEqual(CString& out, const CString& left, const CString& right) {
  return Binary(out, left, right, [](int l, int r) { return l != r ? 1 : 0; });
}

// The digits in the Compare names follow no order of the signs: 1 is <=, 2 is >=, 3 is > and 4 is
// <.
CString& TRV_Formulate::OperatorCompare2(CString& out, const CString& left, const CString& right) {
  return Binary(out, left, right, [](int l, int r) { return l >= r ? 1 : 0; });
}

CString& TRV_Formulate::OperatorCompare1(CString& out, const CString& left, const CString& right) {
  return Binary(out, left, right, [](int l, int r) { return l <= r ? 1 : 0; });
}

CString& TRV_Formulate::OperatorCompare3(CString& out, const CString& left, const CString& right) {
  return Binary(out, left, right, [](int l, int r) { return l > r ? 1 : 0; });
}

CString& TRV_Formulate::OperatorCompare4(CString& out, const CString& left, const CString& right) {
  return Binary(out, left, right, [](int l, int r) { return l < r ? 1 : 0; });
}

CString& TRV_Formulate::OperatorAdd(CString& out, const CString& left, const CString& right) {
  // 2147483647 + 1 gives -2147483648.
  return Binary(out, left, right, [](int l, int r) { return Wrap(U(l) + U(r)); });
}

CString& TRV_Formulate::OperatorSub(CString& out, const CString& left, const CString& right) {
  return Binary(out, left, right, [](int l, int r) { return Wrap(U(l) - U(r)); });
}

CString& TRV_Formulate::OperatorMul(CString& out, const CString& left, const CString& right) {
  // Only the low 32 bits remain, so 65536 * 65536 gives 0.
  return Binary(out, left, right, [](int l, int r) { return Wrap(U(l) * U(r)); });
}

// Truncating toward zero; 0 for a zero divisor. The one overflowing quotient, INT_MIN / -1,
// wraps to INT_MIN.
CString& TRV_Formulate::OperatorDiv(CString& out, const CString& left, const CString& right) {
  return Binary(out, left, right, [](int l, int r) {
    if (r == 0) return 0;
    // Negating as unsigned keeps INT_MIN / -1 away from the signed division below, where it would
    // be undefined. Ordinary quotients drop the fraction: -7 / 2 is -3.
    if (r == -1) return Wrap(0u - U(l));
    return l / r;
  });
}

// The remainder takes the sign of the left operand; 0 for a zero divisor (and for -1).
CString& TRV_Formulate::OperatorMod(CString& out, const CString& left, const CString& right) {
  // -7 % 3 gives -1. The divisor -1 is caught because INT_MIN % -1 is undefined, while the true
  // remainder is 0 anyway.
  return Binary(out, left, right, [](int l, int r) { return r == 0 || r == -1 ? 0 : l % r; });
}

CString& TRV_Formulate::OperatorXor(CString& out, const CString& left, const CString& right) {
  // The sign ^ is a bitwise exclusive or, not a power: 6 ^ 3 gives 5.
  return Binary(out, left, right, [](int l, int r) { return l ^ r; });
}

CString& TRV_Formulate::OperatorBitAnd(CString& out, const CString& left, const CString& right) {
  return Binary(out, left, right, [](int l, int r) { return l & r; });
}

CString& TRV_Formulate::OperatorBitOr(CString& out, const CString& left, const CString& right) {
  return Binary(out, left, right, [](int l, int r) { return l | r; });
}

CString& TRV_Formulate::OperatorNot(CString& out, const CString& operand) {
  // The result is only 0 or 1, so applying it twice turns any nonzero value into 1.
  return Put(out, ValueOf(operand) == 0 ? 1 : 0);
}

CString& TRV_Formulate::OperatorComplement(CString& out, const CString& operand) {
  // Flipping all bits equals negating and subtracting 1: ~5 is -6.
  return Put(out, ~ValueOf(operand));
}
