// TRV_FormulaRule: how the formula resolvers read the objects of one class family (capacities,
// conditions, statuses, items, harnesses, containers, party members). Each such class
// registers its rule with the class that defines it; an object without one answers the
// resolvers' defaults.
#pragma once

#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

class TRV_GenerateObject;
class TRV_Random;

class TRV_FormulaRule {
 public:
  virtual ~TRV_FormulaRule() = default;

  // The object's value where a formula names it: a condition its current value, another
  // capacity its value rolled with random (null: no generator), a status or a harness 1.
  // Answers false when the object has no value of its own.
  virtual bool GetValue(CObject* object, TRV_Random* random, int& value) const = 0;

  // The answer to an attribute keyword (compared without regard to case), a decimal or a
  // reference text. For an object with the object protocol it is asked only after its
  // capacity, status and equipment names, "COUNT" and "PARENT". Answers false when the
  // keyword means nothing here; the attribute is then 0.
  virtual bool GetAttribute(CObject* object, const CString& keyword, CString& answer) const = 0;
};

// Registers rule (not owned; it must outlive every calculation) for runtimeClass and the
// classes derived from it that have no rule of their own; a later registration for the same
// class replaces the earlier one.
void RegisterFormulaRule(const CRuntimeClass* runtimeClass, const TRV_FormulaRule* rule);

// The rule of the object's nearest registered class, or null.
const TRV_FormulaRule* FindFormulaRule(const CObject* object);

// The holder's capacity, else status, else equipment of that name (the holder's maps
// ignore case), or null.
CObject* FindNamedPart(TRV_GenerateObject* holder, const CString& name);
