-- A small sample of the design database "BalanceUltimate.db", enough for the content loaders to
-- copy a real file. The full design tables come with design-schema.sql; every statement here is
-- safe to run after it (tables are created only when missing).
create table if not exists "UltimateData"(
"Id" integer,
"PropertyName" varchar,
"Value" varchar);

insert into "UltimateData"("Id", "PropertyName", "Value") values
(11010001, 'Name', 'Stone'),
(11010001, 'StackCount', '30'),
(11010002, 'Name', 'Wood'),
(11010002, 'StackCount', '30');
