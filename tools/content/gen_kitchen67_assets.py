#!/usr/bin/env python3
"""Writes the pizza and chicken kitchen (levels 221-280) and the sandwich, donut and soup
kitchen (levels 281-300): their templates, their tutorial panels and the level controller's
references into them. Imported by gen_play_assets.py after gen_kitchen_assets.py, whose
writer and node helpers it uses."""

from gen_kitchen_assets import (node, img, text, rect, station, clock, not_fire, write, at, hand, ok_button,
                                panel, bubble, TOP, BOTTOM)

# ---- the pizza and chicken kitchen
R6 = 'Restaurant6/'
R6UP = 'Restaurant6/Up1/'
(P_CHICKEN, P_CHICKEN_MACHINE, P_DOUGH, P_SAUCE, P_MOZARELLA, P_PEPPERONI, P_MUSHROOMS, P_SODA, P_SODA_MACHINE,
 P_PEPPERS, P_OVEN, P_TABLE) = range(12)
LAYERS = ['Sauce', 'Mozarella', 'Peppers', 'Pepperoni', 'Mushrooms']
RAW = {'Sauce': R6 + 'sauce-pizza', 'Mozarella': R6UP + 'mozarella-pizza', 'Peppers': R6UP + 'peppers-pizza',
       'Pepperoni': R6UP + 'pepperoni-pizza', 'Mushrooms': R6UP + 'mushroom-pizza'}
LAYER_COLOR = {'Sauce': '#c0392b', 'Mozarella': '#fff3c4', 'Peppers': '#27ae60', 'Pepperoni': '#8e1b1b',
               'Mushrooms': '#a1887f'}
OVEN_X = [-240, -40, 160]
HOLD_X = [340, 440, 540]
TRAYS = [('Sauce', P_SAUCE, -860), ('Mozarella', P_MOZARELLA, -760), ('Peppers', P_PEPPERS, -660),
         ('Mushrooms', P_MUSHROOMS, -560), ('Pepperoni', P_PEPPERONI, -460)]

def station6(name, pos, size, kind, sprite, color, active=True, extra=None, children=()):
    return station(name, pos, size, kind, sprite, color, active, extra, children, 'DragButton6')

def layers(size, pictures, base, base_color):
    """A pizza: its base, then the five topping layers, all hidden but the base."""
    kids = [node('Pizza', (0, 0), size, [img(base, base_color, raycastTarget=False)])]
    for l in LAYERS:
        kids.append(node(l, (0, 0), (size[0] * 0.86, size[1] * 0.86),
                         [img(pictures[l], LAYER_COLOR[l], raycastTarget=False)], active=False))
    return kids

def oven(i, x):
    name = 'Oven%d' % i
    pizza = name + '/PizzaCook/'
    cook = node('PizzaCook', (0, -6), (110, 80), [img(None, '#00000000', raycastTarget=False),
        dict({'type': 'PizzaCook', 'Pizza': pizza + 'Pizza'}, **{l: pizza + l for l in LAYERS})],
        layers((100, 74), RAW, R6 + 'bun-pizza', '#f0c27b'), active=False)
    burn = [R6 + 'mozarella-burn', R6 + 'peppers-burn', R6 + 'mushroom-burn', R6 + 'sauce-burn',
            R6 + 'pepperoni-burn', R6 + 'mozarella-done']
    c = clock(name, 1, pizza + 'Pizza', 'TimeCooking6', {
        'mozarella': pizza + 'Mozarella', 'peppers': pizza + 'Peppers', 'mushroom': pizza + 'Mushrooms',
        'sauce': pizza + 'Sauce', 'pepperoni': pizza + 'Pepperoni', 'listItemBurn': burn})
    c['rect'] = rect((0, 78), (60, 60))
    n = station6(name, (x, 10), (180, 150), P_OVEN, R6UP + 'oven', '#5d4037', False, {'PanSucsageID': i},
                 [not_fire(), cook, c])
    n['components'].append({'type': 'DragOrderFood6', '_listFoodOrder': 1, 'PanSucsageID': i})
    return n

def hold_dish(i, x):
    base = 'Pizza/'
    order = dict({'type': 'PizzaOrder', 'Pizza': 'HoldDish%d/Pizza' % i},
                 **{l: 'HoldDish%d/Pizza/%s' % (i, l) for l in LAYERS})
    pizza = node('Pizza', (0, 4), (80, 62), [img(R6 + 'bun-pizza-done', '#e8a95b', raycastTarget=False), order],
                 [node(l, (0, 0), (68, 52), [img(None, LAYER_COLOR[l], raycastTarget=False)], active=False)
                  for l in LAYERS], active=False)
    return node('HoldDish%d' % i, (x, BOTTOM + 10), (96, 80),
                [img(R6UP + 'dish', '#eeeeee'), {'type': 'DragOrderFood6', '_listFoodOrder': 1, 'PanSucsageID': i}],
                [node('Badge', (34, 30), (32, 32), [img('Icon/double-coin', '#ffd700')], active=False), pizza],
                active=False)

def table():
    on = 'PizzaTable/OnTable/'
    t = dict({'type': 'TablePizza', 'Pizza': on + 'Pizza'}, **{l: on + l for l in LAYERS})
    top = node('OnTable', (0, 0), (150, 110), [img(None, '#00000000', raycastTarget=False)],
               layers((140, 100), RAW, R6 + 'bun-pizza', '#f0c27b'), active=False)
    top['children'][0]['active'] = False
    return node('PizzaTable', (-560, TOP - 10), (230, 150), [img(R6UP + 'table', '#a1887f'), t,
                {'type': 'DragButton6', 'FoodID': P_TABLE}], [top], active=False)

def chicken_corner():
    plates = []
    for i in range(3):
        chicken = node('Chicken', (0, 6), (70, 54), [img(R6UP + 'chicken', '#d35400'),
                       {'type': 'DragOrderFood6', '_listFoodOrder': 3}, {'type': 'Fried', 'index': i}], active=False)
        plates.append(node('ChickenPlate%d' % i, (-80 + 80 * i, 0), (76, 64), [img(R6UP + 'plate-chicken', '#eeeeee')],
                           [node('Badge', (28, 24), (30, 30), [img('Icon/double-coin', '#ffd700')], active=False),
                            chicken], active=False))
    locks = [node('ChickenLock%d' % i, (-80 + 80 * i, 0), (56, 56), [img('Icon/lock', '#37474f', raycastTarget=False)])
             for i in range(3)]
    locks[0]['active'] = False
    return node('ChickenTray', (720, BOTTOM + 20), (260, 90), [img(R6UP + 'ChickenTray', '#8d6e63')],
                plates + locks, active=False)

def glasses6(name, n, active):
    xs = {1: [0], 2: [-32, 32], 3: [-60, 0, 60]}[n]
    path = 'SodaMachine/' + name
    out = []
    for i, x in enumerate(xs):
        g = 'Glass%d' % i
        out.append(node(g, (x, -40), (54, 80), [img(None, '#ffffff00'), {'type': 'DragOrderFood6', '_listFoodOrder': 2}], [
            node('Glass', (0, 0), (50, 74), [img(R6UP + 'glass0', '#bde4f4', raycastTarget=False),
                                             {'type': 'GlassControl', 'imageGlass': '.'}], [
                dict(clock(path + '/' + g + '/Glass', 2, path + '/' + g + '/Glass', 'TimeCooking6'),
                     rect=rect((0, 60), (48, 48)))])]))
    return node(name, (0, 0), (180, 160), [img(None, '#00000000', raycastTarget=False)], out, active)

def kitchen6():
    children = [
        node('Shelf', (0, 0), (1920, 360), [img(R6 + 'kitchen', '#7b3f2b', raycastTarget=False)]),
        station6('DoughBox', (-860, TOP), (110, 90), P_DOUGH, R6UP + 'crust', '#f3d9a4'),
    ]
    for name, kind, x in TRAYS:
        children.append(station6(name, (x, BOTTOM), (90, 80), kind, R6UP + name, LAYER_COLOR[name], False))
    children += [node('TrayLock%d' % i, (x, BOTTOM), (60, 60), [img('Icon/lock', '#37474f', raycastTarget=False)])
                 for i, (_, _, x) in enumerate(TRAYS[1:])]
    children.append(table())
    children += [oven(i, x) for i, x in enumerate(OVEN_X)]
    locks = [node('OvenLock%d' % i, (x, 10), (70, 70), [img('Icon/lock', '#37474f', raycastTarget=False)])
             for i, x in enumerate(OVEN_X)]
    locks[0]['active'] = False
    children += locks
    children += [hold_dish(i, x) for i, x in enumerate(HOLD_X)]
    children += [
        station6('ChickenBox', (620, TOP), (100, 80), P_CHICKEN, R6UP + 'chicken-raw', '#e59866', False),
        station6('ChickenMachine', (760, TOP), (140, 110), P_CHICKEN_MACHINE, R6UP + 'Machine0', '#7f8c8d', False, children=[
            node('Machine', (0, 0), (10, 10), [], [
                node('cookingSmoke', (0, 60), (120, 60), [img('Effect/smoke', '#ffffff60', raycastTarget=False)],
                     active=False)]),
            dict(clock('ChickenMachine', 3, 'ChickenMachine', 'TimeCooking6'), rect=rect((0, 80), (60, 60)))]),
        chicken_corner(),
        station6('SodaMachine', (380, TOP + 20), (200, 160), P_SODA, R6UP + 'soda-machine', '#2c3e50',
                 children=[glasses6('Coke1', 1, False), glasses6('Coke2', 2, False), glasses6('Coke3', 3, False)]),
        node('RecycleBin', (905, -120), (100, 120), [img(R6 + 'bin', '#27ae60'), {'type': 'Animator', 'defaultState': 'Idle'}]),
    ]
    root = {'name': 'Restaurant6', 'rect': {'stretch': True}, 'components': [
        {'type': 'FoodManager6', 'Sauce': 'Sauce', 'Mozarella': 'Mozarella', 'Peppers': 'Peppers',
         'Pepperoni': 'Pepperoni', 'Mushrooms': 'Mushrooms', 'ChickenTray': 'ChickenTray', 'Chicken': 'ChickenBox',
         'ChickenMachine': 'ChickenMachine', 'List_Dish_Chicken': ['ChickenTray/ChickenPlate%d' % i for i in range(3)],
         'LockDishChicken': ['ChickenTray/ChickenLock%d' % i for i in range(3)],
         'LockOven': ['OvenLock%d' % i for i in range(3)], 'LockItemPizza': ['TrayLock%d' % i for i in range(4)]}],
        'children': children}
    write('Prefab/Kitchen/Restaurant6', root)

def game_manage_refs6():
    k = 'Canvas/Kitchen/Restaurant6/'
    s = k + 'SodaMachine/'
    glass_clock = lambda g, i: s + '%s/Glass%d/Glass/Clock' % (g, i)
    up1 = [glass_clock('Coke2', i) for i in range(2)]
    up2 = [glass_clock('Coke3', i) for i in range(3)]
    clocks = [k + 'Oven%d/Clock' % i for i in range(3)]
    return {
        'Square_Pan': [k + 'Oven%d' % i for i in range(3)], 'Clock_Square': clocks,
        'Sausage': [k + 'Oven%d/PizzaCook' % i for i in range(3)],
        'ListDish_Bugger': [k + 'PizzaTable'], 'Bugger': [k + 'PizzaTable/OnTable'],
        'ListDish_Hotdog': [k + 'HoldDish%d' % i for i in range(3)],
        'Hotdog': [k + 'HoldDish%d/Pizza' % i for i in range(3)],
        'Fried': [k + 'ChickenTray/ChickenPlate%d/Chicken' % i for i in range(3)],
        'RecycleBin': k + 'RecycleBin', 'ClockMachine': k + 'ChickenMachine/Clock',
        'Soda': s + 'Coke1/Glass0', 'ClockCoke': glass_clock('Coke1', 0),
        'Coke1': s + 'Coke1', 'Coke2': s + 'Coke2', 'Coke3': s + 'Coke3',
        'ClockCokeUp1': up1, 'ClockCokeUp2': up2,
        'AllClockCook': clocks + [k + 'ChickenMachine/Clock', glass_clock('Coke1', 0)] + up1 + up2,
        'Item1': k + 'ChickenTray', 'Item2': k + 'Mozarella', 'Item3': k + 'Mushrooms', 'Item4': k + 'Pepperoni',
        'Item5': k + 'Peppers', 'Item6': k + 'Sauce', 'Item8': k + 'ChickenMachine', 'Item9': k + 'DoughBox',
    }

KITCHENS = {6: (game_manage_refs6, 'Restaurant6')}

# ---- the sandwich, donut and soup kitchen
R7 = 'Restaurant7/'
(W_SOUP, W_SOUP_MACHINE, W_BUN, W_BUN_PAN, W_SALAD, W_CHEESE, W_TOMATO, W_MEAT, W_DONUT, W_DONUT_PAN, W_SODA,
 W_SODA_MACHINE) = range(12)
OVEN7_X = [-700, -590, -700, -590]
OVEN7_Y = [TOP, TOP, BOTTOM, BOTTOM]
BOARD_X = [-420, -290, -420, -290]
BOARD_Y = [TOP, TOP, BOTTOM, BOTTOM]
FRYER_X = [80, 180, 280]
SW_LAYERS = ['meat1', 'meat2', 'salad', 'cheese', 'tomato', 'topSW']
SW_COLOR = {'meat1': '#8a4a2a', 'meat2': '#8a4a2a', 'salad': '#5fb548', 'cheese': '#f4d03f', 'tomato': '#e74c3c',
            'topSW': '#e0b070'}

def station7(name, pos, size, kind, sprite, color, active=True, extra=None, children=()):
    return station(name, pos, size, kind, sprite, color, active, extra, children, 'DragButton7')

def oven_slot(i):
    name = 'OvenSlot%d' % i
    c = clock(name, 0, name + '/Bun', 'TimeCooking7', {'IDClock': i})
    c['rect'] = rect((0, 50), (48, 48))
    n = station7(name, (OVEN7_X[i], OVEN7_Y[i]), (100, 80), W_BUN_PAN, None, '#00000000', False, {'PanBunID': i}, [
        not_fire(), node('Bun', (0, 0), (90, 50), [img(R7 + 'bunCooking1', '#e0a85a', raycastTarget=False)],
                         active=False), c])
    n['components'][0]['raycastTarget'] = False  # a slot takes taps only while its bun is done
    return n

def board(i):
    sub = 'Board%d/Subway/' % i
    layers = [node(l, (0, -14 + 6 * k), (96, 24), [img(None, SW_COLOR[l], raycastTarget=False)],
                   active=l == 'topSW') for k, l in enumerate(SW_LAYERS)]
    picture = node('Subway', (0, 0), (110, 50), [img(R7 + 'bun1', '#d9a35b', raycastTarget=False),
        dict({'type': 'ImageSW', 'subway': sub[:-1]}, **{l: sub + l for l in SW_LAYERS})], layers, active=False)
    return node('Board%d' % i, (BOARD_X[i], BOARD_Y[i]), (120, 80),
                [img(R7 + 'board', '#c8a27a'), {'type': 'DragOrderFood7', '_listFoodOrder': 3, 'PanBunID': i}],
                [node('Badge', (40, 30), (32, 32), [img('Icon/double-coin', '#ffd700')], active=False), picture],
                active=False)

def fryer(i):
    name = 'Fryer%d' % i
    n = station7(name, (FRYER_X[i], BOTTOM), (96, 80), W_DONUT_PAN, None, '#00000000', False, {'PanDonutID': i}, [
        not_fire(), node('DonutCook', (0, 0), (70, 56), [img(R7 + 'donutCooking1', '#e0a060', raycastTarget=False)],
                         active=False), clock(name, 1, name + '/DonutCook', 'TimeCooking7')])
    n['components'][0]['raycastTarget'] = False
    return n

def donut_dish(i):
    return node('DonutDish%d' % i, (FRYER_X[i], TOP), (90, 70),
                [img(None, '#00000000'), {'type': 'DragOrderFood7', '_listFoodOrder': 2, 'PanDonutID': i}],
                [node('Badge', (32, 26), (30, 30), [img('Icon/double-coin', '#ffd700')], active=False),
                 node('Donut', (0, 0), (76, 60), [img(R7 + 'donutDone1', '#f8bbd0', raycastTarget=False)], active=False)],
                active=False)

def soup_corner():
    machine = station7('SoupMachine', (0, 40), (140, 120), W_SOUP_MACHINE, R7 + 'soupMachine1', '#7f8c8d', children=[
        node('Machine', (0, 0), (10, 10), [], [
            node('cookingSmoke', (0, 60), (120, 60), [img('Effect/smoke', '#ffffff60', raycastTarget=False)],
                 active=False)]),
        node('SoupSpine', (0, 0), (120, 100), [img(None, '#ffffff00', raycastTarget=False),
             {'type': 'SkeletonAnimation', 'skeletonPath': R7 + 'soupSpine', 'startingAnimation': 'cook',
              'animations': {'cook': 1.0}}], active=False),
        dict(clock('SoupCorner/SoupMachine', 3, 'SoupCorner/SoupMachine', 'TimeCooking7'), rect=rect((0, 80), (56, 56)))])
    bowls = [node('Fried%d' % i, (-70 + 70 * i, -70), (60, 56), [img(R7 + 'soup1', '#e67e22'),
                  {'type': 'DragOrderFood7', '_listFoodOrder': 1}, {'type': 'Fried', 'index': i}], active=False)
             for i in range(3)]
    return node('SoupCorner', (560, 0), (240, 300), [img(None, '#00000000', raycastTarget=False)], [
        station7('SoupBox', (-100, 90), (80, 70), W_SOUP, R7 + 'soupBox', '#d35400'), machine] + bowls, active=False)

def glasses7(name, n, active):
    xs = {1: [0], 2: [-32, 32], 3: [-60, 0, 60]}[n]
    path = 'SodaMachine/' + name
    out = []
    for i, x in enumerate(xs):
        g = 'Glass%d' % i
        out.append(node(g, (x, -40), (54, 80), [img(None, '#ffffff00'), {'type': 'DragOrderFood7', '_listFoodOrder': 0}], [
            node('Glass', (0, 0), (50, 74), [img(R7 + 'sodaEmpty1', '#bde4f4', raycastTarget=False),
                                             {'type': 'GlassControl', 'imageGlass': '.'}], [
                dict(clock(path + '/' + g + '/Glass', 2, path + '/' + g + '/Glass', 'TimeCooking7'),
                     rect=rect((0, 60), (48, 48)))])]))
    return node(name, (0, 0), (180, 160), [img(R7 + 'sodaMachine1', '#2c3e50', raycastTarget=False)], out, active)

def kitchen7():
    sw = ['Board%d/Subway' % i for i in range(4)]
    fill = lambda name, kind, x, y, color: station7(name, (x, y), (90, 80), kind, R7 + 'btn' + name + '1', color,
                                                     False, {'sw': sw})
    children = [
        node('Shelf', (0, 0), (1920, 360), [img(R7 + 'bg', '#5b6d2e', raycastTarget=False)]),
        node('Table', (-200, -150), (1400, 60), [img(R7 + 'table', '#8d6e63', raycastTarget=False)]),
        station7('BunBox', (-860, 0), (110, 110), W_BUN, R7 + 'btnBun1', '#e0a85a'),
        node('BreadOven', (-645, 0), (250, 320), [img(R7 + 'bread-oven-1', '#6d4c41', raycastTarget=False)], [
            node('Bar', (0, 150), (240, 20), [img(R7 + 'bar1', '#3e2723', raycastTarget=False)]),
            node('Lo', (0, -150), (240, 20), [img(R7 + 'lo1', '#3e2723', raycastTarget=False)]),
            node('BreadSpine', (0, 0), (200, 260), [img(None, '#ffffff00', raycastTarget=False),
                 {'type': 'SkeletonAnimation', 'skeletonPath': R7 + 'breadSpine', 'startingAnimation': 'bake',
                  'animations': {'bake': 1.0}}], active=False)]),
    ]
    children += [oven_slot(i) for i in range(4)]
    children += [node('OvenLock%d' % i, (OVEN7_X[i], OVEN7_Y[i]), (60, 60),
                      [img('Icon/lock', '#37474f', raycastTarget=False)]) for i in (2, 3)]
    children += [board(i) for i in range(4)]
    children += [node('BoardLock%d' % i, (BOARD_X[i], BOARD_Y[i]), (60, 60),
                      [img('Icon/lock', '#37474f', raycastTarget=False)]) for i in (2, 3)]
    children += [
        fill('Meat', W_MEAT, -150, TOP, '#8a4a2a'), fill('Salad', W_SALAD, -50, TOP, '#5fb548'),
        fill('Cheese', W_CHEESE, -150, BOTTOM, '#f4d03f'), fill('Tomato', W_TOMATO, -50, BOTTOM, '#e74c3c'),
        station7('DonutBox', (390, TOP), (90, 80), W_DONUT, R7 + 'btnDonut1', '#e6b87a', False),
        node('DonutFryer', (180, BOTTOM), (320, 100), [img(R7 + 'panDonut1', '#4e342e', raycastTarget=False)],
             active=False),
    ]
    children += [fryer(i) for i in range(3)]
    children += [donut_dish(i) for i in range(3)]
    children += [
        soup_corner(),
        station7('SodaMachine', (780, 20), (200, 220), W_SODA, None, '#00000000',
                 children=[glasses7('Coke1', 1, False), glasses7('Coke2', 2, False), glasses7('Coke3', 3, False)]),
        node('RecycleBin', (905, -120), (100, 120), [img(R7 + 'bin', '#27ae60'), {'type': 'Animator', 'defaultState': 'Idle'}]),
    ]
    root = {'name': 'Restaurant7', 'rect': {'stretch': True}, 'components': [
        {'type': 'FoodManager7', 'btnBun': 'BunBox', 'btnMeat': 'Meat', 'btnSalad': 'Salad', 'btnCheese': 'Cheese',
         'btnTomato': 'Tomato', 'btnDonut': 'DonutBox', 'btnPanDonut': 'DonutFryer', 'btnSoup': 'SoupCorner/SoupMachine',
         'bg': 'Shelf', 'table': 'Table', 'btnOven': 'BreadOven', 'barOven': 'BreadOven/Bar', 'barOven2': 'BreadOven/Lo',
         'btnSoupMachine': 'SoupCorner', 'lock1': 'BoardLock2', 'lock2': 'BoardLock3', 'lock3': 'OvenLock2',
         'lock4': 'OvenLock3', 'soupSpine': 'SoupCorner/SoupMachine/SoupSpine', 'timeBreadSpine': 'BreadOven/BreadSpine'}],
        'children': children}
    write('Prefab/Kitchen/Restaurant7', root)

def game_manage_refs7():
    k = 'Canvas/Kitchen/Restaurant7/'
    s = k + 'SodaMachine/'
    glass_clock = lambda g, i: s + '%s/Glass%d/Glass/Clock' % (g, i)
    up1 = [glass_clock('Coke2', i) for i in range(2)]
    up2 = [glass_clock('Coke3', i) for i in range(3)]
    round_clocks = [k + 'OvenSlot%d/Clock' % i for i in range(4)]
    square_clocks = [k + 'Fryer%d/Clock' % i for i in range(3)]
    machine = k + 'SoupCorner/SoupMachine/Clock'
    return {
        'Round_Pan': [k + 'OvenSlot%d' % i for i in range(4)], 'Clock_Round': round_clocks,
        'Meat': [k + 'OvenSlot%d/Bun' % i for i in range(4)],
        'ListDish_Bugger': [k + 'Board%d' % i for i in range(4)], 'Bugger': [k + 'Board%d/Subway' % i for i in range(4)],
        'Square_Pan': [k + 'Fryer%d' % i for i in range(3)], 'Clock_Square': square_clocks,
        'Sausage': [k + 'Fryer%d/DonutCook' % i for i in range(3)],
        'ListDish_Hotdog': [k + 'DonutDish%d' % i for i in range(3)],
        'Hotdog': [k + 'DonutDish%d/Donut' % i for i in range(3)],
        'Fried': [k + 'SoupCorner/Fried%d' % i for i in range(3)],
        'RecycleBin': k + 'RecycleBin', 'ClockMachine': machine,
        'Soda': s + 'Coke1/Glass0', 'ClockCoke': glass_clock('Coke1', 0),
        'Coke1': s + 'Coke1', 'Coke2': s + 'Coke2', 'Coke3': s + 'Coke3',
        'ClockCokeUp1': up1, 'ClockCokeUp2': up2,
        'AllClockCook': round_clocks + square_clocks + [machine, glass_clock('Coke1', 0)] + up1 + up2,
    }

KITCHENS[7] = (game_manage_refs7, 'Restaurant7')

# ---- the two restaurants' tutorials (localised bubbles; English as the configured text)
import gen_kitchen_assets as base

RES67_TEXTS = {
    'TutRes6_0': 'Welcome to the pizzeria! Tap the dough to lay a base on the table.',
    'TutRes6_1': 'Tap the sauce to spread it on the dough.',
    'TutRes6_2': 'Tap the table to put the pizza in the oven.',
    'TutRes6_3': 'The pizza is baking. Wait until it is done.',
    'TutRes6_4': 'Tap the oven to serve the pizza.',
    'TutRes6_5': 'A pizza nobody ordered waits on a dish. Tap the table twice to throw one away.',
    'TutRes6_7': 'Great! Fried chicken is on the menu too: tap the chicken tray and serve the chicken.',
    'TutRes6_8': 'New: mozzarella! It goes on the dough like the sauce.',
    'TutRes6_9': 'New: peppers! Add them before the pizza goes in the oven.',
    'TutRes6_10': 'New: mushrooms! Each topping goes on a pizza once.',
    'TutRes6_11': 'New: pepperoni! It needs mozzarella on the pizza.',
    'TutRes7_0': 'Welcome to the sandwich shop! Tap the buns to bake one.',
    'TutRes7_1': 'The bun is baking. Wait until it is done.',
    'TutRes7_2': 'Tap the baked bun to put it on a board.',
    'TutRes7_3': 'Tap the meat to put it in the sandwich.',
    'TutRes7_4': 'Tap the sandwich to serve it.',
    'TutRes7_5': 'New: donuts! Fry them, then tap the fryer to put them on a dish.',
    'TutRes7_6': 'New: cheese! It goes on a sandwich with meat.',
    'TutRes7_7': 'New: tomato! It goes on a sandwich with meat.',
    'TutRes7_8': 'Keep your customers happy!',
    'TutRes7_9': 'New: soup! Tap the soup box and the machine fills the bowls.',
    'TutRes7_10': 'Now tap the salad.',
}
base.TEXTS.update(RES67_TEXTS)

def copy6(name, x, y, kind, sprite, color, size=(110, 90)):
    return [station6(name, at(x, y), size, kind, sprite, color), hand(at(x + 30, y - 40))]

def copy7(name, x, y, kind, sprite, color, size=(110, 90)):
    return [station7(name, at(x, y), size, kind, sprite, color), hand(at(x + 30, y - 40))]

def tutorial_res6():
    ok = lambda method, *args: [ok_button(method, list(args))]
    hand_b5 = hand(at(OVEN_X[0] + 40, -30), [{'type': 'DragButton6', 'FoodID': P_OVEN, 'PanSucsageID': 0}], active=False)
    p = [
        base.panel_keyed(0, ['TutRes6_0'], copy6('DoughBox', -860, TOP, P_DOUGH, R6UP + 'crust', '#f3d9a4')),
        base.panel_keyed(1, ['TutRes6_1'], copy6('Sauce', -860, BOTTOM, P_SAUCE, R6UP + 'Sauce', '#c0392b', (90, 80))),
        base.panel_keyed(2, ['TutRes6_2'], copy6('PizzaTable', -560, TOP - 10, P_TABLE, R6UP + 'table', '#a1887f', (230, 150))),
        base.panel_keyed(3, ['TutRes6_3'], blocking=False),
        base.panel_keyed(4, ['TutRes6_4'], [hand(at(OVEN_X[0] + 40, -30))], blocking=False),
        base.panel_keyed(5, ['TutRes6_5'], ok('FinishTutorialDay1')),
        base.panel_keyed(6, ['TutRes6_5'], ok('FinishTutorialDay1')),
        base.panel_keyed(7, ['TutRes6_7'], ok('FinishTutorialDay1') + [hand_b5]),
    ]
    for i, key in zip(range(8, 12), ['TutorialMozarella', 'TutorialPeppers', 'TutorialMushroom', 'TutorialPepperoni']):
        p.append(base.panel_keyed(i, ['TutRes6_%d' % i], ok('FinishTutorial', key)))
    write('Prefab/Tutorial/TutorialRes6', {'name': 'TutorialRes6', 'rect': {'stretch': True}, 'components': [
        {'type': 'TutorialRes6', 'Tutorial': ['Step%d' % i for i in range(12)], 'handB5': 'Step7/hand'}], 'children': p})

def tutorial_res7():
    ok = lambda method, *args: [ok_button(method, list(args))]
    def station_hand(x, y, kind):
        return hand(at(x, y), [{'type': 'DragButton7', 'FoodID': kind}])
    p = [
        base.panel_keyed(0, ['TutRes7_0'], copy7('BunBox', -860, 0, W_BUN, R7 + 'btnBun1', '#e0a85a', (110, 110))),
        base.panel_keyed(1, ['TutRes7_1'], blocking=False),
        base.panel_keyed(2, ['TutRes7_2'], [hand(at(OVEN7_X[0] + 30, OVEN7_Y[0] - 40))], blocking=False),
        base.panel_keyed(3, ['TutRes7_3'], [station_hand(-150, TOP, W_MEAT)], blocking=False),
        base.panel_keyed(4, ['TutRes7_4'], [hand(at(BOARD_X[0] + 30, BOARD_Y[0] - 40))], blocking=False),
        base.panel_keyed(5, ['TutRes7_5'], ok('FinishTutorial', 'TutorialDonut7')),
        base.panel_keyed(6, ['TutRes7_6'], ok('FinishTutorial', 'TutorialCheese7')),
        base.panel_keyed(7, ['TutRes7_7'], ok('FinishTutorial', 'TutorialTomato7')),
        base.panel_keyed(8, ['TutRes7_8'], ok('FinishTutorialDay1')),
        base.panel_keyed(9, ['TutRes7_9'], ok('FinishTutorial', 'TutorialSoup7')),
        base.panel_keyed(10, ['TutRes7_10'], [station_hand(-50, TOP, W_SALAD)], blocking=False),
    ]
    write('Prefab/Tutorial/TutorialRes7', {'name': 'TutorialRes7', 'rect': {'stretch': True}, 'components': [
        {'type': 'TutorialRes7', 'Tutorial': ['Step%d' % i for i in range(11)], 'handB3': 'Step3/hand',
         'handB10': 'Step10/hand'}], 'children': p})

def write_all():
    # The kitchens' pictures are drawn by tools/art; this script writes no SVG any more.
    kitchen6()
    kitchen7()
    tutorial_res6()
    tutorial_res7()
