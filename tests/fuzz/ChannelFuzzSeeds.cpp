// Writes the seed corpus of the channel fuzz target: whole sessions of every message type.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "game/ZQV_ChannelReader.h"
#include "game/ZQV_Enemy.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CMemFile.h"
#include "tests/fuzz/SeedFile.h"
#include "tests/fuzz/ChannelStream.h"

namespace {

// Writes three seed files, each a piece-size byte followed by one session. Write puts the version
// check and login first, since the reader's state advances on those, then the name, the token
// messages and two floors from Occupants. All of it goes through one archive into memory before it
// reaches the disk.
void Occupants(CArchive& ar, DWORD floor, int every) {
  int width = 0, height = 0;
  FuzzFloorShape(floor, width, height);
  ar << static_cast<WORD>(ChannelFloorOccupants) << floor;
  std::vector<std::unique_ptr<ZQV_Enemy>> cells(static_cast<std::size_t>(width * height));
  for (int i = 0; i < width * height; i += every) {
    cells[i] = std::make_unique<ZQV_Enemy>();
    cells[i]->m_position.Set(i % width, i / width, HeadingEast);
    cells[i]->m_monsterKind = i % 28;
  }
  for (const auto& cell : cells) ar.WriteObject(cell.get());
  ar.Flush();
  // The enemies die on return, and a later one may get the same address, which an archive that
  // remembers objects by address would take for one already stored.
  ar.ForgetStoredObjects();
}

void Write(const std::string& path, BYTE piece, int floor, int every) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar << piece;
    ar << static_cast<WORD>(ChannelVersionCheck) << ChannelCheckValueA << ChannelCheckValueB;
    ar << static_cast<WORD>(ChannelLogin) << CString("鍵word");
    ar << static_cast<WORD>(ChannelSetName) << CString("たろうtaro");
    ar << static_cast<WORD>(ChannelTokenRequest) << static_cast<WORD>(ChannelTokenRelease);
    Occupants(ar, static_cast<DWORD>(floor), every);
    // A second spacing varies the pattern: on the six-cell floor, 2 fills cells 0, 2 and 4, while
    // 3 fills 0 and 3.
    Occupants(ar, static_cast<DWORD>(floor), every + 1);
    ar.Close();
  }
  WriteSeedFile(path, file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: channel_fuzz_seeds <folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  Write(folder + "/small-floor", 255, 0, 2);
  Write(folder + "/large-floor-bytewise", 0, 1, 7);
  Write(folder + "/large-floor-pieces", 15, 1, 1);
  return 0;
}
