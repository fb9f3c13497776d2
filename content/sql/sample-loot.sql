-- Loot of world containers (crates and chests whose SourceBalance row has LootGenerations above 0).
insert into "LootboxBalance" ("Item", "Weight", "Limit", "MinLevel", "Durability") values
('Rope', 4, -1, 0, 0),
('Cloth', 3, -1, 0, 0),
('Nails', 2, 20, 0, 0),
('Bandage', 1, 5, 2, 0),
('StoneAxe', 0.5, 1, 3, 60);
