// SetAsideSavedGame and SetAsideDamagedFile: keep the files of a game or a floor that failed to load.
#pragma once

#include "platform/afx/CString.h"

// When "data\base.dat" exists, moves it and every floor folder of "data" (the folders
// named by digits only) into the first free "data\backup<n>" (n from 1), keeping their
// layout, so that a new game saved next overwrites nothing; copying them back restores
// the old game. Returns the backup folder, or empty when there was nothing to keep or
// base.dat could not be moved (then nothing else is moved either). Never shows a message.
CString SetAsideSavedGame();

// Moves the file lpszName (a name under "data\\", '\\' allowed) into the first free
// "data\\backup<n>", under the same path it had below "data", so that a file written
// in its place next overwrites nothing. Returns the name it has now ("data\\backup<n>\\..."),
// or empty when it could not be moved (it then stays where it was). Never shows a message.
CString SetAsideDamagedFile(LPCTSTR lpszName);
