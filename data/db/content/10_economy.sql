-- Economy tables: wheel, packs, tuning, store amounts, offers, lucky box.

-- Wheel segments by target-angle index (Segment). The wheel's draw gives index
-- 0..7 the weights 4865, 2900, 4690, 870, 870, 870, 232, 4305 out of 19602;
-- Probability is the same rounded to 1/10000. PriceGem of Coins, Gems and
-- TryAgain prices the 2nd, 3rd and later paid spins of a day.
INSERT INTO SpinWheel VALUES
  ('Coins',       4865, 200, 0, 2482, 3),
  ('Gems',        2900,   3, 1, 1479, 5),
  ('TryAgain',    4690,  50, 2, 2393, 8),
  ('Teflon',       870,   1, 3,  444, 0),
  ('EcoBooster',   870,   1, 4,  444, 0),
  ('InstantCook',  870,   1, 5,  444, 0),
  ('Heart',        232,  20, 6,  118, 0),
  ('Get1Gem',     4305,   1, 7, 2196, 0);

-- Booster packs (three uses) and a heart refill, in coins or gems.
INSERT INTO CoinsGems VALUES
  ('NotFire',       600, 5),
  ('DoubleCoin',    600, 5),
  ('FastCook',      600, 5),
  ('TimeCharacter', 800, 6),
  ('FastFood',      800, 6),
  ('Heart',         500, 5);

-- Row 1: combo window 4 s, a heart every 20 min, map videos 30 min apart and
-- 5 a day, combo bonuses 5/10/20 coins, 5 gems to skip a lost level, no snow,
-- special customer from level 13. Row 2: the click-soon count.
INSERT INTO SingleParams VALUES
  (1, 'tuning',     4.0, 20, 30, 5, 5, 10, 20, 0, 5, 0, 0, 0, 13, 1, 1),
  (2, 'click soon', 0.0,  0,  0, 3, 0,  0,  0, 0, 0, 0, 0, 0,  0, 0, 0),
-- Row 3, the endless run: a first continue costs 100 coins (200 past 50 customers) and
-- each further end of the run twice the last; 2 gems per 25 customers from 50, then 4;
-- an order pays 10 coins up to customer 10, 12 to 25, 15 to 50, 18 to 75, 22 to 100, 25 on.
  (3, 'endless',  100, 200, 2, 4, 10, 12, 15, 18, 22, 25, 10, 25, 50, 75, 100);

-- Row 1: what each product grants (the game's built-in amounts). Row 2: the
-- money figure of each product, whole currency units.
INSERT INTO IAP VALUES
  (1, 1500, 4000, 8000, 15, 45, 100, 20000, 100, 30000, 150, 50000, 250,
      10000, 25, 10000, 200, 15000, 300, 25000, 500),
  (2, 1, 3, 5, 0, 0, 0, 10, 0, 20, 0, 50, 0, 3, 0, 0, 0, 0, 0, 0, 0);

-- The starter-pack sale runs on weekends; a first-time offer lasts 48 hours.
INSERT INTO TimeOfferStarterPack VALUES (1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 48.0);

-- Box 1 (early in a restaurant), box 2 (middle), box 3 (late), then the odds of
-- each box's rolls in percent.
INSERT INTO LuckyBox VALUES
  (1, 50, 100, 2, 100, 200, 3, 200, 400, 5, 150, 2, 1,
      71, 25, 4, 61, 30, 9, 26, 20, 20, 20, 14);
