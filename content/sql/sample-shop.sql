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
(3006, '', 1, 'GoldWeaponCrate', 'GoldWeaponCrateDescription', 'GoldWeaponCrate', 150, 120, -1, 86400, 1);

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
(21010002, 'SilverToolCrate', 13000006, 1, 0.3);
