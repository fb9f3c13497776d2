-- The level curve (row class Game::Player::LevelDot): the experience Value at which Level is reached.
-- Levels one apart, so the whole level is the last row not above the experience.
create table if not exists "LevelDot"(
"Level" integer,
"Value" float);

insert into "LevelDot" ("Level", "Value") values
(1, 0), (2, 100), (3, 250), (4, 450), (5, 700), (6, 1000), (7, 1400), (8, 1900), (9, 2500), (10, 3200);
