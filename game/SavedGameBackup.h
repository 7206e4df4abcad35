// SetAsideSavedGame: keeps the game file and floor folders of a game that failed to load.
#pragma once

#include "platform/afx/CString.h"

// When "data\base.dat" exists, moves it and every floor folder of "data" (the folders
// named by digits only) into the first free "data\backup<n>" (n from 1), keeping their
// layout, so that a new game saved next overwrites nothing; copying them back restores
// the old game. Returns the backup folder, or empty when there was nothing to keep or
// base.dat could not be moved (then nothing else is moved either). Never shows a message.
CString SetAsideSavedGame();
