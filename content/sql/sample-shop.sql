-- The shop catalogue. Tabs: 1 popular, 2 coins, 3 consumable, 4 exchange. A store product id makes an
-- entry a store purchase; Cost 0 without one is free for a rewarded ad; MultipleBuy -1 is unlimited.
insert into "ShopPivot" ("ShopId", "InAppIndificator", "Tab", "ShopName", "Description", "IconName", "Cost", "SaleCost", "MultipleBuy", "Timer", "IsActive") values
(1001, 'premium_account', 1, 'PremiumAccount', 'PremiumAccountDescription', 'PremiumAccount', 0, 0, 1, 0, 1),
(1006, 'starter_pack', 1, 'StarterPack', 'StarterPackDescription', 'StarterPack', 0, 0, 1, 0, 1),
(1009, 'explorer_pack', 1, 'ExplorerPack', 'ExplorerPackDescription', 'ExplorerPack', 0, 0, 1, 0, 1),
(2001, 'coins_small', 2, 'CoinsSmall', 'CoinsSmallDescription', 'CoinsSmall', 0, 0, -1, 0, 1),
(2002, 'coins_big', 2, 'CoinsBig', 'CoinsBigDescription', 'CoinsBig', 0, 0, -1, 0, 1),
(3001, '', 3, 'FreeCoins', 'FreeCoinsDescription', 'CoinsSmall', 0, 0, -1, 600, 1),
(3002, '', 3, 'BronzeFoodCrate', 'BronzeFoodCrateDescription', 'BronzeFoodCrate', 20, 15, -1, 0, 1),
(3003, '', 3, 'SilverToolCrate', 'SilverToolCrateDescription', 'SilverToolCrate', 60, 45, -1, 0, 1),
(3004, '', 4, 'CoinExchange', 'CoinExchangeDescription', 'CoinExchange', 100, 0, -1, 0, 1),
(3005, '', 3, 'InventorySlot', 'InventorySlotDescription', 'InventorySlot', 50, 40, 10, 0, 1),
(3006, '', 1, 'GoldWeaponCrate', 'GoldWeaponCrateDescription', 'GoldWeaponCrate', 150, 120, -1, 86400, 1),
-- The daily bonus's seven days (not listed: tab 0, inactive).
(9000, '', 0, 'DailyBonus1', 'DailyBonusDescription', 'DailyBonus', 0, 0, -1, 0, 0),
(9001, '', 0, 'DailyBonus2', 'DailyBonusDescription', 'DailyBonus', 0, 0, -1, 0, 0),
(9002, '', 0, 'DailyBonus3', 'DailyBonusDescription', 'DailyBonus', 0, 0, -1, 0, 0),
(9003, '', 0, 'DailyBonus4', 'DailyBonusDescription', 'DailyBonus', 0, 0, -1, 0, 0),
(9004, '', 0, 'DailyBonus5', 'DailyBonusDescription', 'DailyBonus', 0, 0, -1, 0, 0),
(9005, '', 0, 'DailyBonus6', 'DailyBonusDescription', 'DailyBonus', 0, 0, -1, 0, 0),
(9006, '', 0, 'DailyBonus7', 'DailyBonusDescription', 'DailyBonus', 0, 0, -1, 0, 0);

-- The shop's tabs.
insert into "ShopCategoryBalance" ("Id", "IsActive", "Icon", "Name") values
(1, 1, 'TabPopular', 'Popular'),
(2, 1, 'TabCoins', 'Coins'),
(3, 1, 'TabConsumable', 'Consumable'),
(4, 1, 'TabExchange', 'Exchange');

-- What each shop item grants, in order. Keys: ADD_ITEM (items into the inbox), LOOTBOX (a box into the
-- inbox), BUY_GOLD and ADS_HARD (coins), NO_ADS (ads off), PREM_ACC (premium account, ads off),
-- INVENTORY_SLOT (one more inventory slot). A first row with Chance 0 makes a pack.
insert into "ShopBalance" ("ShopId", "ItemName", "ItemCount", "Chance", "ShopKey") values
(1001, 'PremiumAccount', 1, 1, 'PREM_ACC'),
(1006, 'StoneAxe', 1, 0, 'ADD_ITEM'),
(1006, 'CookedMeat', 5, 1, 'ADD_ITEM'),
(1006, 'NoAds', 1, 1, 'NO_ADS'),
(1009, 'FishingRod', 1, 0, 'ADD_ITEM'),
(1009, 'Rope', 10, 1, 'ADD_ITEM'),
(1009, 'Coins', 200, 1, 'BUY_GOLD'),
(1009, 'NoAds', 1, 1, 'NO_ADS'),
(2001, 'Coins', 100, 1, 'BUY_GOLD'),
(2002, 'Coins', 600, 1, 'BUY_GOLD'),
(3001, 'Coins', 10, 1, 'ADS_HARD'),
(3002, 'BronzeFoodCrate', 1, 1, 'LOOTBOX'),
(3003, 'SilverToolCrate', 1, 1, 'LOOTBOX'),
(3004, 'Ruby', 1, 1, 'ADD_ITEM'),
(3005, 'InventorySlot', 1, 1, 'INVENTORY_SLOT'),
(3006, 'GoldWeaponCrate', 1, 1, 'LOOTBOX'),
(9000, 'Berry', 5, 1, 'ADD_ITEM'),
(9001, 'CleanWater', 3, 1, 'ADD_ITEM'),
(9002, 'Coins', 20, 1, 'BUY_GOLD'),
(9003, 'Rope', 5, 1, 'ADD_ITEM'),
(9004, 'BronzeFoodCrate', 1, 1, 'LOOTBOX'),
(9005, 'Bandage', 3, 1, 'ADD_ITEM'),
(9006, 'Coins', 100, 1, 'BUY_GOLD');

-- The shop boxes' results (one row per possible result; weights are relative).
insert into "ShopLootbox" ("ItemId", "Name", "ResultId", "ItemCount", "Weight") values
(21000001, 'BronzeFoodCrate', 10000001, 3, 0.5),
(21000001, 'BronzeFoodCrate', 10000004, 2, 0.3),
(21000001, 'BronzeFoodCrate', 14000001, 1, 0.2),
(21000002, 'BronzeToolCrate', 13000008, 1, 0.6),
(21000002, 'BronzeToolCrate', 13000005, 1, 0.4),
(21000003, 'BronzeWeaponCrate', 13000001, 1, 0.5),
(21000003, 'BronzeWeaponCrate', 13000003, 1, 0.3),
(21000003, 'BronzeWeaponCrate', 17000001, 10, 0.2),
(21010002, 'SilverToolCrate', 13010001, 1, 0.7),
(21010002, 'SilverToolCrate', 13000006, 1, 0.3),
(21020003, 'GoldWeaponCrate', 13020003, 1, 0.5),
(21020003, 'GoldWeaponCrate', 13030001, 1, 0.3),
(21020003, 'GoldWeaponCrate', 13030004, 1, 0.2);
