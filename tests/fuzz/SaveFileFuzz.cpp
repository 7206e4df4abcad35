// libFuzzer target: one input is a whole game file (GRAVELORN_FUZZ_GAME_FILE) or floor file.
#include <cstddef>
#include <cstdint>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "tests/fuzz/FuzzIdentity.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_Data.h"
#include "platform/afx/CMemFile.h"
#include "platform/afx/MessageBox.h"

namespace {

class SilentRouter : public IMessageBoxRouter {
 public:
  int Show(void*, const CString&, const CString&, UINT type) override { return AfxDefaultButtonAnswer(type); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static SilentRouter router;
  static IMessageBoxRouter* installed = AfxSetMessageBoxRouter(&router);
  (void)installed;
  if (size > 0x7FFFFFFF) return 0;
  CMemFile file(data, static_cast<UINT>(size));
  ZQV_Data game;
#ifdef GRAVELORN_FUZZ_GAME_FILE
  game.ReadGameFile(&file);
#else
  game.m_gameId = kFuzzGameId;
  TRV_RecordField* map = nullptr;
  TRV_FieldFloor* floor = game.ReadFloorFile(&file, &map);
  if (!floor && map) __builtin_trap();  // a refused floor leaves no map memory behind
  delete floor;
  delete map;
#endif
  return 0;
}
