// TownFacility: the town screen shown, as kept in CGameView::m_townFacility.
#pragma once

enum TownFacility : int {
  TownMenu = 0,
  TownFoodShop = 1,
  TownWeaponShop = 2,
  TownJewelSale = 3,
  TownAntiqueSale = 4,
  TownRest = 5,
  TownAddFloor = 6,  // answered by the add-floor question alone
};
