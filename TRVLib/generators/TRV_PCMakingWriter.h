// TRV_PCMakingWriter: a battle creature generator that rolls a fresh template into an existing character.
#pragma once

#include "TRVLib/formula/TRV_StatusObForm.h"
#include "TRVLib/generators/TRV_BattleCreGenerator.h"

class TRV_PCMakingWriter : public TRV_BattleCreGenerator {
  DECLARE_SERIAL(TRV_PCMakingWriter)

 public:
  // Both numbers 1, both formulas "1", the acceptance formula empty.
  TRV_PCMakingWriter();
  ~TRV_PCMakingWriter() override = default;
  // The battle creature generator's form, the two numbers (32-bit each), the two
  // formulas and the acceptance formula (each its text).
  void Serialize(CArchive& ar) override;

  // Generates a template (a new TRV_BattleCreature) and moves what it holds into the
  // character: each capacity and status in place of the character's of the same name
  // (which is deleted); its inventory, if it has one, in place of the character's, which
  // is deleted together with what lies in it (slots that held any of it are emptied
  // first); each of its slots in place of the character's slot of that name, whose item
  // is deleted when the character owned it (TRV_DiscardEquipment) and else only dropped.
  // The template is then deleted.  Answers the acceptance formula with the character as
  // its current object (no names, the default random source); 0 for a null character.
  virtual int MakeCharacter(TRV_BattleCreature* pCharacter, TRV_Random* pRandom);

  // Saved and loaded; nothing reads them.
  int m_nFirstNumber = 1;
  int m_nSecondNumber = 1;
  TRV_StatusObForm m_firstFormula;
  TRV_StatusObForm m_secondFormula;

  TRV_StatusObForm m_acceptanceFormula;
};
