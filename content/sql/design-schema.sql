-- Tables of the design database "BalanceUltimate.db" (read-only in the game). Column names and
-- types follow the row classes: "integer" for 32-bit integers, "float" for single precision,
-- "varchar" for text; base-class columns come after a class's own.

-- Item data as entity-attribute-value rows: one row per property of one item; no primary key.
create table if not exists "UltimateData"(
"Id" integer,
"PropertyName" varchar,
"Value" varchar);

-- One row per result of a recipe.
create table if not exists "CraftPivot"(
"RecepieId" integer,
"PlayerLevel" integer,
"WorkbenchType" integer,
"WorkbenchLevel" integer,
"Time" float,
"ResultId" integer,
"ResultCount" integer,
"ResultChance" float);

-- One row per ingredient of a recipe (row class CraftRecord).
create table if not exists "CraftTable"(
"RecepieId" integer,
"ResourceId" integer,
"ResourceCount" integer);

-- Drops of world objects and creatures (row class DropBalance).
create table if not exists "SourceDrop"(
"SourceName" varchar,
"DropName" varchar,
"Count" integer,
"DropChance" float);

-- Defence values (row class ArmourData).
create table if not exists "ArmourBalance"(
"Source" varchar,
"PierceDefence" float,
"SlashDefence" float,
"CrushDefence" float,
"DamageAbsorption" float);

create table if not exists "AttackBalance"(
"AttackDistance" float,
"AttackSource" varchar,
"AttackId" integer,
"AttackCooldown" float,
"StaminaValue" float,
"StaminaDamage" float,
"DamageScores" float,
"Pierce" float,
"Slash" float,
"Crush" float,
"AttackLock" float,
"Chance" float default 0);

create table if not exists "SourceBalance"(
"Id" integer,
"SourceName" varchar,
"DisplayName" varchar,
"MaxHealth" integer,
"DropPeriod" float,
"RespawnTime" float,
"InteractTime" float,
"FoodChain" integer,
"Aggression" integer,
"Experience" float,
"LootGenerations" integer);

-- Creature behaviour numbers, one row per creature kind (row class AIBehaviourBalance; the table is
-- spelled so).
create table if not exists "AIBehavourBalance"(
"Id" integer,
"Name" varchar,
"Hunger" integer,
"TameHealth" float,
"ReactionRadius" float,
"PatrolRadius" float,
"GroupPatrolRadius" float,
"StalkingRadius" float,
"StalkingDelay" float,
"MinimalDistance" float,
"RunSpeed" float,
"WalkSpeed" float,
"TauntChanceOnTargetHit" float,
"TauntChanceOnTargetBlock" float,
"BlockChanceOnDamageReceived" float,
"BlockChanceOnDamageBlocked" float,
"HealthThreshold" float);

-- The shop catalogue (row class ShopPivot).
create table if not exists "ShopPivot"(
"ShopId" integer,
"InAppIndificator" varchar,
"Tab" integer,
"ShopName" varchar,
"Description" varchar,
"IconName" varchar,
"Cost" integer,
"SaleCost" integer,
"MultipleBuy" integer,
"Timer" float,
"IsActive" integer);

-- The grant rows of the shop items (row class ShopBalance), applied in table order: ShopKey names what
-- a row grants (ItemName x ItemCount); a first row with Chance 0 marks a pack. The daily-bonus days use
-- ShopId 9000 + day.
create table if not exists "ShopBalance"(
"ShopId" integer,
"ItemName" varchar,
"ItemCount" integer,
"Chance" float,
"ShopKey" varchar);

-- The shop's tabs (row class ShopCategoryBalance): Id is compared with ShopPivot.Tab; Name is a
-- localization key of the category "ShopTab.".
create table if not exists "ShopCategoryBalance"(
"Id" integer,
"IsActive" integer,
"Icon" varchar,
"Name" varchar);

-- Construction upgrades (row class UpgradeBalance): the recipe that turns one part into another.
create table if not exists "UpgradeBalance"(
"RecepieId" integer,
"SourceObjectId" integer,
"TargetObjectId" integer);

-- Workbench kinds: an entity whose design name is ObjectId crafts the recipes of WorkbenchType up to
-- Level (TimeDiscard is carried, not read).
create table if not exists "WorkbenchBalance"(
"ObjectId" varchar,
"WorkbenchType" integer,
"Level" integer,
"TimeDiscard" varchar);

-- Results of the shop boxes (item type ShopLootbox): every row of one ItemId is one possible result
-- of that box (ResultId, ItemCount units, relative chance Weight); the box's name is its first row's.
create table if not exists "ShopLootbox"(
"ItemId" integer,
"Name" varchar,
"ResultId" integer,
"ItemCount" integer,
"Weight" float);

-- Loot of world containers (row class LootboxBalance): an item drawn with the relative chance Weight
-- from the player's level MinLevel on; Limit caps the generated units counted across the save (-1 no
-- cap, 0 never); Durability goes into the generated record.
create table if not exists "LootboxBalance"(
"Item" varchar,
"Weight" float,
"Limit" integer,
"MinLevel" integer,
"Durability" integer);

-- Island scenes of the world (row class SeamlessWorld): Root is the island's corner in segments of
-- 100 m, Size its size in metres ("x, y, z" texts); IsBundle is carried, not read.
create table if not exists "SeamlessWorld"(
"SceneName" varchar,
"Root" varchar,
"Size" varchar,
"IsBundle" integer);

-- Islands on the global map (row class IslandData): Name is the island's map object, DisplayName a
-- key of the localization category "Map.", Danger a member name (Safe, Low, Medium, Hard),
-- Resources an item id shown as an icon (0 for none); one row per icon, the first row leads.
create table if not exists "IslandData"(
"Name" varchar,
"DisplayName" varchar,
"Danger" varchar,
"PvpEnabled" integer,
"Resources" integer);
