// The game identity of the fuzz corpus: floor seeds carry it, the floor-file target expects it.
#pragma once

inline constexpr int kFuzzGameId = 555;
