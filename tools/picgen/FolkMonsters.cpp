#include "tools/picgen/Picture.h"
std::vector<Sprite> FolkMonsters() { return {}; }
