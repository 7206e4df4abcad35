// The holding rules of the game state: taking an item into the belongings, and lantern sight.
#pragma once

#include "game/ZQV_Data.h"

// Takes pItem into data's belongings by its kind; 1 when it is held, 0 when refused.
// The item is handed over in every case: a held treasure, weapon or bow is stored, and
// anything else (a refused item, a counted supply, replaced armour, a unique find that
// nothing holds) is deleted here.
int AddItem(ZQV_Data& data, ZQV_Item* pItem);

// How far the lantern lets the player see from data.m_lanternFuel: nDepth cells ahead
// (0 to 6, also the bow's reach) and nSide cells to each side (1 to 3).
void GetLanternLevel(const ZQV_Data& data, int& nDepth, int& nSide);
