// SetAsideSavedGame and SetAsideDamagedFile: keep the files of a game or a floor that failed to load.
#pragma once

#include "platform/afx/CString.h"

// When the folder "data" holds anything besides earlier backups, moves all of it (the game
// file, the floor folders, a save journal and its temporary files, whatever else lies there)
// into the first free "data\backup<n>" (n from 1), keeping its layout, so that a new game
// saved next overwrites nothing; copying it back restores the old game. The backup is one
// step: "data\aside.jnl" names the folder before anything moves, and a start that finds it
// (RecoverSetAside) finishes the moves, so a kill midway never leaves floors without their
// game file. Returns the backup folder, or empty when there was nothing to keep or the
// folder could not be made (then nothing moved). Never shows a message.
CString SetAsideSavedGame();

// Finishes a set-aside that a kill interrupted; returns its backup folder, empty when there
// was none. Run before anything in "data" is read. A journal that cannot be read still
// moves everything, itself included, into a new backup folder.
CString RecoverSetAside();

// Called once the set-aside's journal is written (with 0) and after each entry it moves,
// with how many it has moved; a test stops there to stand for a kill. Null (the default)
// calls nothing.
using SetAsideHook = void (*)(int nMoved);
void SetSetAsideHook(SetAsideHook hook);

// Moves the file lpszName (a name under "data\\", '\\' allowed) into the first free
// "data\\backup<n>", under the same path it had below "data", so that a file written
// in its place next overwrites nothing. Returns the name it has now ("data\\backup<n>\\..."),
// or empty when it could not be moved (it then stays where it was). Never shows a message.
CString SetAsideDamagedFile(LPCTSTR lpszName);
