// TRV_FormulaRule: how the formula resolvers read the objects of one class family, and the
// registry of those rules by run-time class.
//
// Each class family of the rule layer registers its rule from its own source file. Until
// one does, its objects get the resolvers' defaults: value 1 when reached through a
// reference, 0 when named as a part of the current object, and 0 for every keyword. The
// rules they register:
//   TRV_Condition         value: its current value; "MAX" GetValue, "NOW" GetCurrent, "EXIST" 1
//   TRV_Capacity (other)  value: GetValue with the given generator; "VALUE" GetValue, "EXIST" 1
//   TRV_Status            value: 1; "EXIST" 1
//   TRV_LimitTimeStatus   value: 1; "TIME_COUNTER", "LIMIT_TIME"; "EXIST" 0 (and subclasses)
//                         "RESIST" RollResist, "POWER" RollPower (fresh rolls, 0 without dice)
//   TRV_PartyMember       "ROW", "POSITION", "EXIST" 1
//   TRV_Item              no value; "WEIGHT" GetWeight, "SIZE" GetSize
//   TRV_Harness           value: 1; as an item, then "EXIST" and "HARNESS" 1
//   TRV_Container         as an item, then "CONTAINER" 1, "MAXCOUNT", "MAXWEIGHT", "MAXSIZE"
//                         (negative: no limit), "ORGWEIGHT", "ORGSIZE" (without the contents)
#pragma once

#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

class TRV_GenerateObject;
class TRV_Random;

class TRV_FormulaRule {
 public:
  virtual ~TRV_FormulaRule() = default;

  // The object's value where a formula names it; random is the calculation's generator, or
  // null where the object is named as a part of the current object. Answers false when the
  // object has no value of its own.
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
