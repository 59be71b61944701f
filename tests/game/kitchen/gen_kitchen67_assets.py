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

def write_all():
    kitchen6()
