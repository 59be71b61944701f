-- Missions are welcome gifts: their progress already meets the target, so each
-- can be claimed once. CONTENT must stay unique (the claim matches on it).
INSERT INTO MISSION VALUES
  ('Welcome chef',      'Open your first restaurant',        200,  20, 1, 1, 0),
  ('Bright start',      'Say hello to the lunch rush',       300,  30, 1, 1, 0),
  ('Kitchen helper',    'Try an upgrade in the shop',        400,  40, 1, 1, 0),
  ('Regular guest',     'Come back to the kitchen',          500,  50, 1, 1, 0),
  ('Rising star',       'Collect your first stars',          600,  60, 1, 1, 0);

-- Achievements 1-33: Name, three tier texts, thresholds, gem rewards.
INSERT INTO Achivement VALUES
  (1,  'Fireproof',        'Win 1 level with the no-burn booster;Win 5 levels with the no-burn booster;Win 20 levels with the no-burn booster', 1, 5, 20, 2, 4, 8),
  (2,  'Money maker',      'Win 1 level with double coins;Win 5 levels with double coins;Win 20 levels with double coins', 1, 5, 20, 2, 4, 8),
  (3,  'Speed cook',       'Win 1 level with fast cooking;Win 5 levels with fast cooking;Win 20 levels with fast cooking', 1, 5, 20, 2, 4, 8),
  (4,  'Assembly line',    'Complete 100 dishes;Complete 1000 dishes;Complete 5000 dishes', 100, 1000, 5000, 2, 5, 10),
  (5,  'Nothing burnt',    'Win 3 levels in a row without burning;Win 10 levels in a row without burning;Win 25 levels in a row without burning', 3, 10, 25, 2, 5, 10),
  (6,  'Hard worker',      'Win 10 levels;Win 50 levels;Win 150 levels', 10, 50, 150, 2, 5, 10),
  (7,  'Star of the day',  'Earn 10 stars in a day;Earn 25 stars in a day;Earn 50 stars in a day', 10, 25, 50, 2, 4, 8),
  (8,  'Big earner',       'Earn 5000 coins;Earn 50000 coins;Earn 250000 coins', 5000, 50000, 250000, 2, 5, 10),
  (9,  'Movie fan',        'Watch 5 videos;Watch 25 videos;Watch 100 videos', 5, 25, 100, 2, 4, 8),
  (10, 'Big spender',      'Spend 2000 coins;Spend 20000 coins;Spend 100000 coins', 2000, 20000, 100000, 2, 5, 10),
  (11, 'Fully equipped',   'Fully upgrade 1 restaurant;Fully upgrade 3 restaurants;Fully upgrade 7 restaurants', 1, 3, 7, 5, 10, 20),
  (12, 'Nobody waits',     'Win 3 levels in a row without losing a customer;Win 10 in a row without losing a customer;Win 25 in a row without losing a customer', 3, 10, 25, 2, 5, 10),
  (13, 'Burger stars',     'Earn 30 stars in the burger restaurant;Earn 60 stars in the burger restaurant;Earn 90 stars in the burger restaurant', 30, 60, 90, 3, 6, 12),
  (14, 'Burger master',    'Serve 50 burgers;Serve 300 burgers;Serve 1000 burgers', 50, 300, 1000, 2, 4, 8),
  (15, 'Side order',       'Serve 50 sides;Serve 300 sides;Serve 1000 sides', 50, 300, 1000, 2, 4, 8),
  (16, 'Burrito stars',    'Earn 40 stars in the burrito restaurant;Earn 80 stars in the burrito restaurant;Earn 120 stars in the burrito restaurant', 40, 80, 120, 3, 6, 12),
  (17, 'Taco master',      'Serve 50 tacos;Serve 300 tacos;Serve 1000 tacos', 50, 300, 1000, 2, 4, 8),
  (18, 'Nacho fan',        'Serve 50 sides;Serve 300 sides;Serve 1000 sides', 50, 300, 1000, 2, 4, 8),
  (19, 'Donut stars',      'Earn 40 stars in the donut shop;Earn 80 stars in the donut shop;Earn 120 stars in the donut shop', 40, 80, 120, 3, 6, 12),
  (20, 'Donut master',     'Serve 50 donuts;Serve 300 donuts;Serve 1000 donuts', 50, 300, 1000, 2, 4, 8),
  (21, 'Coffee break',     'Serve 50 drinks;Serve 300 drinks;Serve 1000 drinks', 50, 300, 1000, 2, 4, 8),
  (22, 'Sushi stars',      'Earn 50 stars in the sushi bar;Earn 100 stars in the sushi bar;Earn 150 stars in the sushi bar', 50, 100, 150, 3, 6, 12),
  (23, 'Sushi master',     'Serve 50 sushi;Serve 300 sushi;Serve 1000 sushi', 50, 300, 1000, 2, 4, 8),
  (24, 'Tea time',         'Serve 50 drinks;Serve 300 drinks;Serve 1000 drinks', 50, 300, 1000, 2, 4, 8),
  (25, 'Seafood stars',    'Earn 60 stars in the seafood restaurant;Earn 120 stars in the seafood restaurant;Earn 180 stars in the seafood restaurant', 60, 120, 180, 3, 6, 12),
  (26, 'Fish master',      'Serve 50 fish;Serve 300 fish;Serve 1000 fish', 50, 300, 1000, 2, 4, 8),
  (27, 'Soup kitchen',     'Serve 50 sides;Serve 300 sides;Serve 1000 sides', 50, 300, 1000, 2, 4, 8),
  (28, 'Pizza stars',      'Earn 60 stars in the pizzeria;Earn 120 stars in the pizzeria;Earn 180 stars in the pizzeria', 60, 120, 180, 3, 6, 12),
  (29, 'Pizza master',     'Serve 50 pizzas;Serve 300 pizzas;Serve 1000 pizzas', 50, 300, 1000, 2, 4, 8),
  (30, 'Chicken fan',      'Serve 50 sides;Serve 300 sides;Serve 1000 sides', 50, 300, 1000, 2, 4, 8),
  (31, 'Sandwich stars',   'Earn 20 stars in the sandwich shop;Earn 40 stars in the sandwich shop;Earn 60 stars in the sandwich shop', 20, 40, 60, 3, 6, 12),
  (32, 'Sandwich master',  'Serve 50 items;Serve 300 items;Serve 1000 items', 50, 300, 1000, 2, 4, 8),
  (33, 'Lunch rush',       'Serve 50 items;Serve 300 items;Serve 1000 items', 50, 300, 1000, 2, 4, 8);

-- Daily tasks: kinds 1-6 as easy (1-6), normal (7-12) and hard (13-18).
-- Columns: text, target, gems, coins, boosters (the first positive of coins,
-- gems, boosters is paid).
INSERT INTO DailyTask VALUES
  (1,  'Use 1 booster',          1,  0, 150, 0),
  (2,  'Complete 20 dishes',    20,  0, 150, 0),
  (3,  'Buy 1 upgrade',          1,  0, 200, 0),
  (4,  'Serve 15 customers',    15,  0, 150, 0),
  (5,  'Earn 5 stars',           5,  0, 200, 0),
  (6,  'Earn 500 coins',       500,  0, 150, 0),
  (7,  'Use 3 boosters',         3,  2,   0, 0),
  (8,  'Complete 60 dishes',    60,  2,   0, 0),
  (9,  'Buy 3 upgrades',         3,  3,   0, 0),
  (10, 'Serve 40 customers',    40,  2,   0, 0),
  (11, 'Earn 12 stars',         12,  3,   0, 0),
  (12, 'Earn 1500 coins',     1500,  2,   0, 0),
  (13, 'Use 5 boosters',         5,  0,   0, 2),
  (14, 'Complete 120 dishes',  120,  5,   0, 0),
  (15, 'Buy 5 upgrades',         5,  0,   0, 2),
  (16, 'Serve 80 customers',    80,  5,   0, 0),
  (17, 'Earn 24 stars',         24,  0,   0, 2),
  (18, 'Earn 4000 coins',     4000,  5,   0, 0);
