// Writes the seed corpus of the event-point fuzz target: usage event_point_fuzz_seeds <corpus>.
#include <cstdio>
#include <string>

#include "platform/afx/CArchive.h"
#include "platform/afx/CMemFile.h"
#include "tests/TRVLib/ScriptCommandBuild.h"
#include "TRVLib/TRV_ChangeConEvent.h"
#include "TRVLib/TRV_ChangeParamEvent.h"
#include "TRVLib/TRV_ElseEvent.h"
#include "TRVLib/TRV_ElseIfEvent.h"
#include "TRVLib/TRV_EndEvent.h"
#include "TRVLib/TRV_EventPoint.h"
#include "TRVLib/TRV_ExitEvent.h"
#include "TRVLib/TRV_IfEvent.h"
#include "TRVLib/TRV_InitRefEvent.h"
#include "TRVLib/TRV_Random.h"
#include "TRVLib/TRV_SetCharRefEvent.h"
#include "TRVLib/TRV_SetHarRefEvent.h"
#include "TRVLib/TRV_SetItemRefEvent.h"
#include "TRVLib/TRV_SetValueEvent.h"
#include "TRVLib/TRV_StatusAddEvent.h"
#include "TRVLib/TRV_StatusChgPowEvent.h"
#include "TRVLib/TRV_StatusDelEvent.h"

namespace {

void Write(const std::string& path, const TRV_EventPoint& point) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar.WriteObject(&point);
    ar.Close();
  }
  if (FILE* out = std::fopen(path.c_str(), "wb")) {
    std::fwrite(file.GetData().data(), 1, file.GetData().size(), out);
    std::fclose(out);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus>\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];

  TRV_EventPoint blocks;
  blocks.SetName("blocks");
  blocks.AddEvent(FormulaCommand<TRV_SetValueEvent>("N", "RND % 4"));
  blocks.AddEvent(FormulaCommand<TRV_IfEvent>("", "n == 1"));
  blocks.AddEvent(FormulaCommand<TRV_IfEvent>("party", "THIS.COUNT > 0"));
  blocks.AddEvent(new TRV_ExitEvent);
  blocks.AddEvent(new TRV_EndEvent);
  blocks.AddEvent(FormulaCommand<TRV_ElseIfEvent>("", "n == 2"));
  blocks.AddEvent(FormulaCommand<TRV_InitRefEvent>("who", ""));
  blocks.AddEvent(new TRV_ElseEvent);
  blocks.AddEvent(FormulaCommand<TRV_SetValueEvent>("m", "n * 3 - 1", "who"));
  blocks.AddEvent(new TRV_EndEvent);
  Write(dir + "/blocks", blocks);

  TRV_EventPoint rules;
  rules.SetName("rules");
  auto* random = new TRV_Random;
  random->SetSeed(12345);
  rules.SetRandom(random);
  auto* itemRef = FormulaCommand<TRV_SetItemRefEvent>("item", "THIS.WEIGHT > 2", "box");
  itemRef->m_thirdName = "owner";
  rules.AddEvent(itemRef);
  rules.AddEvent(FormulaCommand<TRV_SetHarRefEvent>("worn", "1", "slot"));
  rules.AddEvent(FormulaCommand<TRV_SetCharRefEvent>("best", "STR > 5"));
  rules.AddEvent(NamesCommand<TRV_StatusAddEvent>("SLEEP", "party"));
  rules.AddEvent(NamesCommand<TRV_StatusDelEvent>("毒", "party"));
  rules.AddEvent(FormulaCommand<TRV_StatusChgPowEvent>("POISON", "STR+1", "party"));
  rules.AddEvent(FormulaCommand<TRV_ChangeParamEvent>("STR", "4+3", "party"));
  rules.AddEvent(FormulaCommand<TRV_ChangeConEvent>("HP", "RND0 % 7", "party"));
  rules.AddEvent(FormulaCommand<TRV_SetValueEvent>("GOLD", "STR*2", "party"));
  Write(dir + "/rules", rules);
  return 0;
}
