#!/usr/bin/env python3
"""Writes the burger kitchen: its template (placed under "Kitchen" of the first gameplay
scene by gen_play_assets.py), the tutorial panels, the smoke effects and the tutorial
hands. Pictures are placeholders (colour blocks) at the paths the game asks for.
Run from the repository root; gen_play_assets.py imports this file."""
import json, os

ROOT = os.path.join(os.path.dirname(__file__), '..', '..', '..', 'assets')
UP = 'restaurant0/up1/'
KITCHEN_Y = -390  # the scene's "Kitchen" object sits here on the 1920x1080 canvas

def write(path, obj):
    full = os.path.join(ROOT, path + '.json')
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w') as f:
        json.dump(obj, f, indent=1)
        f.write('\n')

def rect(pos=(0, 0), size=(100, 100)):
    return {'pos': list(pos), 'size': list(size)}

def img(sprite=None, color=None, **kw):
    c = {'type': 'Image'}
    if sprite: c['sprite'] = sprite
    if color: c['color'] = color
    c.update(kw)
    return c

def text(t, size=40, color='#ffffff'):
    return {'type': 'Text', 'text': t, 'fontSize': size, 'color': color}

def node(name, pos, size, comps=(), children=(), active=True):
    n = {'name': name, 'rect': rect(pos, size), 'components': list(comps)}
    if children: n['children'] = list(children)
    if not active: n['active'] = False
    return n

def station(name, pos, size, kind, sprite, color, active=True, extra=None, children=(), handler='DragButton'):
    c = {'type': handler, 'FoodID': kind}
    if extra: c.update(extra)
    return node(name, pos, size, [img(sprite, color), c], children, active)

def revealed(n, kind='AnimationNewMaterial'):
    """A station that draws the eye the first time a level brings it."""
    n['components'].append({'type': kind})
    return n

# Kinds of the burger station handler.
LETTUCE, TOMATO, KETCHUP, SAUSAGE, CHEESE, MEAT, BUN1, BUN2, ORDER, PAN_SAUSAGE, PAN_MEAT, POTATO, COKE, MACHINE = range(14)

def clock(path, option, item, kind='TimeCooking', extra=None):
    """A gauge: Clock (TimeCooking) / Gauge (pulses) / Empty, Full (radial), Frame."""
    c = {'type': kind, '_foodOption': option}
    if extra: c.update(extra)
    return node('Clock', (0, 62), (64, 64), [
        dict(c, **{'imgClock': path + '/Clock/Gauge/Frame',
         'imgClockEmpty': path + '/Clock/Gauge/Empty', 'imgClockFull': path + '/Clock/Gauge/Full',
         'img': item, 'audio': path + '/Clock', 'sound_cooking': 'Sound/cooking', 'sound_done': 'Sound/done_drink'}),
        {'type': 'AudioSource'}],
        [node('Gauge', (0, 0), (64, 64), [], [
            node('Empty', (0, 0), (64, 64), [img('clock1_empty', '#3a2a20')]),
            node('Full', (0, 0), (56, 56), [img('clock1_full', '#ffffff', imageType=3, fillMethod=4, fillAmount=0)]),
            node('Frame', (0, 0), (64, 64), [img('clock1', '#00000000', raycastTarget=False)])])],
        active=False)

def not_fire():
    return node('NotFire', (38, 38), (40, 40), [img('Icon/not-fire', '#4fc3f7'), {'type': 'NotFireAnimation'}],
                active=False)

ROUND_X = [-590, -450, -310]
PLATE_X = [-150, -20, 110]
TOP, BOTTOM = 70, -80

def pans(prefix, kind, field, child, option, sprite_pan, sprite_item, color_item, y):
    out = []
    for i, x in enumerate(ROUND_X):
        name = '%s%d' % (prefix, i)
        out.append(station(name, (x, y), (130, 100), kind, UP + sprite_pan, '#555555', False, {field: i}, [
            not_fire(),
            node(child, (0, 0), (90, 60), [img(UP + sprite_item, color_item, raycastTarget=False)], active=False),
            clock(name, option, name + '/' + child)]))
    return out

def plates(prefix, kind, field, child, sprite, color, y):
    out = []
    for i, x in enumerate(PLATE_X):
        out.append(node('%s%d' % (prefix, i), (x, y), (120, 90),
                        [img(UP + sprite, '#eeeeee'), {'type': 'DragOderFood', '_listFoodOrder': kind, field: i}],
                        [node('Badge', (40, 34), (36, 36), [img('Icon/double-coin', '#ffd700')], active=False),
                         node(child, (0, 6), (96, 70), [img(None, color, raycastTarget=False)], active=False)],
                        active=False))
    return out

def glass(name, x, path):
    return node(name, (x, -40), (54, 80), [img(None, '#ffffff00'), {'type': 'DragOderFood', '_listFoodOrder': 2}], [
        node('Glass', (0, 0), (50, 74), [img(UP + 'glass0', '#bde4f4', raycastTarget=False),
                                         {'type': 'GlassControl', 'imageGlass': '.'}], [
            dict(clock(path + '/' + name + '/Glass', 2, path + '/' + name + '/Glass'), rect=rect((0, 60), (48, 48)))])])

def coke_group(name, n, active):
    xs = {1: [0], 2: [-32, 32], 3: [-60, 0, 60]}[n]
    path = 'CokeMachine/' + name
    return node(name, (0, 0), (180, 160), [img(None, '#00000000', raycastTarget=False),
                                           {'type': 'DragButton', 'FoodID': COKE}],
                [glass('Glass%d' % i, x, path) for i, x in enumerate(xs)], active)

def kitchen():
    children = [
        node('Shelf', (0, 0), (1920, 360), [img('restaurant0/kitchen', '#6b4a33', raycastTarget=False)]),
        station('Bun1', (-870, TOP), (120, 90), BUN1, UP + 'burgerbun', '#e0a85a'),
        station('Bun2', (-870, BOTTOM), (120, 90), BUN2, UP + 'hotdogbun', '#d9935a', False),
        station('MeatTray', (-730, TOP), (120, 90), MEAT, UP + 'burgers', '#a0522d'),
        revealed(station('SausageTray', (-730, BOTTOM), (120, 90), SAUSAGE, UP + 'hotdogs', '#c0504d', False)),
    ]
    children += pans('RoundPan', PAN_MEAT, 'PanMeatID', 'Meat', 0, 'pan-round', 'meat1', '#8b4513', TOP)
    children += pans('SquarePan', PAN_SAUSAGE, 'PanSucsageID', 'Sausage', 1, 'pan-square', 'sausage1', '#b22222', BOTTOM)
    children += plates('Plate', 0, 'PanMeatID', 'Burger', 'dish-burger', '#d2a15a', TOP)
    children += plates('HotdogPlate', 1, 'PanSucsageID', 'Hotdog', 'dish-hotdog', '#cf6f4a', BOTTOM)
    children += [
        revealed(station('Lettuce', (250, TOP), (100, 90), LETTUCE, UP + 'lettuce', '#5fb548', False)),
        revealed(station('Cheese', (360, TOP), (100, 90), CHEESE, UP + 'cheese', '#f4d03f', False)),
        revealed(station('Ketchup', (250, BOTTOM), (100, 90), KETCHUP, UP + 'ketchup', '#e74c3c', False)),
        station('Tomato', (470, TOP), (80, 60), TOMATO, UP + 'tomato', '#ff6347', False),
        revealed(station('Potato', (360, BOTTOM), (100, 90), POTATO, UP + 'potato', '#deb887', False)),
        station('Fryer', (520, -70), (150, 130), MACHINE, UP + 'Machine0', '#7f8c8d', False, children=[
            node('Machine', (0, 0), (10, 10), [], [
                node('cookingSmoke', (0, 60), (120, 60), [img('Effect/smoke', '#ffffff60', raycastTarget=False)],
                     active=False)]),
            dict(clock('Fryer', 3, 'Fryer'), rect=rect((0, 90), (60, 60)))]),
    ]
    children += [node('Fried%d' % i, (470 + 75 * i, 80), (64, 64),
                      [img(UP + 'fried', '#f1c40f'), {'type': 'DragOderFood', '_listFoodOrder': 3},
                       {'type': 'Fried', 'index': i}], active=False) for i in range(3)]
    children += [
        node('CokeMachine', (720, 10), (200, 220), [img(UP + 'coke', '#2c3e50', raycastTarget=False)],
             [coke_group('Coke1', 1, False), coke_group('Coke2', 2, False), coke_group('Coke3', 3, False)]),
        node('RecycleBin', (880, -110), (110, 130), [img('restaurant0/bin', '#27ae60'),
                                                     {'type': 'Animator', 'defaultState': 'Idle'}]),
    ]
    root = {'name': 'Restaurant1', 'rect': {'stretch': True}, 'components': [
        {'type': 'FoodManage', 'Lectuce': 'Lettuce', 'Chesse': 'Cheese', 'Tuongca': 'Ketchup', '_hotdog1': 'Bun2',
         'hotdog2': 'SausageTray', 'Potato': 'Potato', 'Machine': 'Fryer', 'Tomato': 'Tomato'}],
        'children': children}
    write('Prefab/Kitchen/Restaurant1', root)

def game_manage_refs():
    """Fields of the scene's level controller that name the kitchen's objects."""
    k = 'Canvas/Kitchen/Restaurant1/'
    coke = k + 'CokeMachine/'
    clocks_round = [k + 'RoundPan%d/Clock' % i for i in range(3)]
    clocks_square = [k + 'SquarePan%d/Clock' % i for i in range(3)]
    glass_clock = lambda g, i: coke + '%s/Glass%d/Glass/Clock' % (g, i)
    up1 = [glass_clock('Coke2', i) for i in range(2)]
    up2 = [glass_clock('Coke3', i) for i in range(3)]
    return {
        'Round_Pan': [k + 'RoundPan%d' % i for i in range(3)], 'Clock_Round': clocks_round,
        'Square_Pan': [k + 'SquarePan%d' % i for i in range(3)], 'Clock_Square': clocks_square,
        'ListDish_Bugger': [k + 'Plate%d' % i for i in range(3)],
        'ListDish_Hotdog': [k + 'HotdogPlate%d' % i for i in range(3)],
        'Fried': [k + 'Fried%d' % i for i in range(3)],
        'Meat': [k + 'RoundPan%d/Meat' % i for i in range(3)],
        'Sausage': [k + 'SquarePan%d/Sausage' % i for i in range(3)],
        'Bugger': [k + 'Plate%d/Burger' % i for i in range(3)],
        'Hotdog': [k + 'HotdogPlate%d/Hotdog' % i for i in range(3)],
        'RecycleBin': k + 'RecycleBin', 'ClockMachine': k + 'Fryer/Clock',
        'Soda': coke + 'Coke1/Glass0', 'ClockCoke': glass_clock('Coke1', 0),
        'Coke1': coke + 'Coke1', 'Coke2': coke + 'Coke2', 'Coke3': coke + 'Coke3',
        'ClockCokeUp1': up1, 'ClockCokeUp2': up2,
        'AllClockCook': clocks_round + clocks_square + [k + 'Fryer/Clock', glass_clock('Coke1', 0)] + up1 + up2,
        'Item1': k + 'MeatTray', 'Item2': k + 'SausageTray', 'Item3': k + 'Bun1', 'Item4': k + 'Bun2',
        'Item6': k + 'Lettuce', 'Item7': k + 'Cheese', 'Item8': k + 'Ketchup', 'Item9': k + 'Fryer',
        'Item10': k + 'CokeMachine',
    }

# ---- tutorial panels (canvas positions of the kitchen's objects)
def at(x, y):
    return (x, y + KITCHEN_Y)

def bubble(t):
    return node('ImgChar', (-560, 250), (300, 300), [img('Tutorial/chef', '#f5cba7', raycastTarget=False)], [
        node('bubble', (330, 60), (520, 200), [img('Tutorial/bubble', '#ffffffee', raycastTarget=False)],
             [node('Text', (0, 0), (480, 170), [text(t, 34, '#3e2723')])] +
             [node('Text%d' % i, (0, 0), (480, 170), [text('', 34, '#3e2723')], active=False) for i in (1, 2, 3)])])

def hand(pos, comps=(), active=True):
    # A hand is a tap target only where it stands for a control or a station.
    return node('hand', pos, (80, 90), [img('Tutorial/hand', '#ffe0bd', raycastTarget=bool(comps))] + list(comps),
                [node('ImgArrow', (0, 70), (50, 50), [img('Tutorial/arrow', '#ffeb3b', raycastTarget=False)]),
                 node('Image', (0, 0), (10, 10), [])], active)

def ok_button(method, args):
    return node('Ok', (0, -300), (260, 100), [img('UI/button', '#27ae60'),
        {'type': 'Button', 'onClick': [{'target': '/', 'method': method, 'args': args}]}],
        [node('Label', (0, 0), (240, 90), [text('OK', 44), {'type': 'TranslateUtilities', 'keyTranslate': '925'}])])

def panel(i, t, extra=(), blocking=True):
    return {'name': 'Step%d' % i, 'active': False, 'rect': {'stretch': True},
            'components': [img(None, '#00000070' if blocking else '#00000000', raycastTarget=blocking)],
            'children': [bubble(t)] + list(extra)}

def dish_copy(name, pos, child, color, kind=0, sprite=None):
    return node(name, pos, (120, 90), [img(sprite, '#eeeeee'), {'type': 'DragOderFood', '_listFoodOrder': kind}],
                [node(child, (0, 6), (96, 70), [img(UP + 'burger1', color, raycastTarget=False)])])

# Step panel -> the done key its OK button writes; the bubble's text id is TutRes1_<step>.
EXPLAIN = {14: 'TutorialBooster', 15: 'TutorialHeart', 16: 'TutorialGem', 17: 'TutorialCustomerHungry',
           18: 'TutorialItemBurn', 19: 'TutorialBin', 20: 'TutorialHotdog', 21: 'TutorialKetchup',
           22: 'TutorialCombo', 23: 'TutorialFry', 24: 'TutorialLecture', 25: 'TutorialCheese'}

def tutorial_panels():
    p = []
    p.append(panel_keyed(0, ['TutRes1_0'], [
        station('Bun1', at(-870, TOP), (120, 90), BUN1, UP + 'burgerbun', '#e0a85a'), hand(at(-840, TOP - 40))]))
    p.append(panel_keyed(1, ['TutRes1_1'], [
        station('MeatTray', at(-730, TOP), (120, 90), MEAT, UP + 'burgers', '#a0522d'), hand(at(-700, TOP - 40))]))
    p.append(panel_keyed(2, ['TutRes1_2'], [
        hand(at(ROUND_X[0] + 30, TOP - 40), [{'type': 'TutorialHand', 'roundPan': 0}], active=False)]))
    p.append(panel(3, ''))
    p.append(panel_keyed(4, ['TutRes1_4'], [
        dish_copy('btnDish1', at(PLATE_X[0], TOP), 'Burger', '#d2a15a'), hand(at(PLATE_X[0] + 30, TOP - 40))]))
    p.append(panel_keyed(5, ['TutRes1_5'], [
        hand((-600, -150), [{'type': 'Button', 'onClick': [{'target': '/', 'method': 'CollectTip'}]}])]))
    p.append(panel_keyed(6, ['TutRes1_6'], blocking=False))
    p.append(panel_keyed(7, ['TutRes1_7'], [
        node('Coke', at(720, -30), (60, 90), [img(None, '#ffffff00'), {'type': 'DragOderFood', '_listFoodOrder': 2}],
             [node('Glass', (0, 0), (50, 74), [img(UP + 'soda', '#bde4f4', raycastTarget=False)])]),
        hand(at(750, -70))]))
    p.append(panel_keyed(8, ['TutRes1_8'], blocking=False))
    p.append(panel_keyed(9, ['TutRes1_9'], blocking=False))
    p.append(panel_keyed(10, ['TutRes1_10'], [ok_button('NextStep', [])]))
    p.append(panel_keyed(11, ['TutRes1_11'], [
        station('btnPanT1', at(ROUND_X[0], TOP), (130, 100), PAN_MEAT, UP + 'pan-round', '#555555')]))
    p.append(panel_keyed(12, ['TutRes1_12'], [dish_copy('btnDish1', at(PLATE_X[0], TOP), 'Burger', '#d2a15a')]))
    p.append(panel_keyed(13, ['TutRes1_13'], [ok_button('NextStep', [])]))
    for i in range(14, 26):
        p.append(panel_keyed(i, ['TutRes1_%d' % i], [ok_button('FinishTutorial', [EXPLAIN[i]])]))
    write('Prefab/Tutorial/TutorialRes0', {'name': 'TutorialRes0', 'rect': {'stretch': True}, 'components': [
        {'type': 'TutorialController', 'Tutorial': ['Step%d' % i for i in range(26)], 'handB5': 'Step5/hand'}],
        'children': p})

def effects():
    write('cookingSmoke', node('cookingSmoke', (0, 40), (80, 50), [img('Effect/smoke', '#ffffff50', raycastTarget=False),
        {'type': 'ParticleSystem', 'loop': True, 'playOnAwake': True, 'emissionRate': 6, 'color': '#ffffff80',
         'size': 18}]))
    write('burnSmoke', node('burnSmoke', (0, 40), (110, 80), [img('Effect/burn-smoke', '#202020c0', raycastTarget=False),
        {'type': 'ParticleSystem', 'loop': True, 'emissionRate': 10, 'color': '#303030c0', 'size': 26},
        {'type': 'AudioSource', 'clip': 'Sound/burn', 'loop': True, 'playOnAwake': True}, {'type': 'burnSmoke'}]))
    write('Prefab/Tutorial/hand', node('hand', (0, 0), (80, 90), [img('Tutorial/hand', '#ffe0bd', raycastTarget=False)]))
    write('Prefab/Tutorial/TutorialBurn', {'name': 'TutorialBurn', 'rect': {'stretch': True},
        'components': [img(None, '#00000040', raycastTarget=False), {'type': 'TutorialBurn'}],
        'children': [bubble_keyed('TutBurn')]})

# ---- the burrito and taco kitchen (levels 31-70)
R2 = 'Restaurant2/'
R2UP = 'Restaurant2/Up1/'
(B_ORDER, B_POTATO, B_COKE, B_NACHO_MACHINE, B_BURRITO, B_TACO, B_CHEESE, B_MEAT, B_SODA, B_GUACAMOLE, B_CHILLI,
 B_YOGURT, B_SALAD, B_NACHO, B_PAN_MEAT, B_PAN_BURRITO, B_DISH, B_SALAD_TACO) = range(18)
GRILL_X = [-640, -510, -380]
PLATE2_X = [-140, -10, 120]

def station2(name, pos, size, kind, sprite, color, active=True, extra=None, children=()):
    return station(name, pos, size, kind, sprite, color, active, extra, children, 'DragButton1')

def grills():
    out = []
    for i, x in enumerate(GRILL_X):
        name = 'Grill%d' % i
        melt = {'type': 'Animator', 'defaultState': 'Idle', 'triggers': {'CookBurrito': 'Melt'},
                'states': [{'name': 'Idle'}, {'name': 'Melt', 'fps': 4, 'frames': [R2 + 'burrito_3', R2 + 'burrito_4', R2 + 'burrito_5']}]}
        out.append(station2(name, (x, TOP), (130, 100), B_PAN_BURRITO, R2UP + 'grill', '#4a4a4a', False, {'PanMeatID': i}, [
            not_fire(),
            node('Burrito', (0, 0), (96, 56), [img(R2 + 'burrito_1', '#f3d9a4', raycastTarget=False), melt], active=False),
            clock(name, 0, name + '/Burrito', 'TimeCooking1', {'idClock': i, 'sound_burrito_cheese': 'Sound/burrito_cheese'})]))
    return out

def meat_pans():
    out = []
    for i, x in enumerate(GRILL_X):
        name = 'MeatPan%d' % i
        out.append(station2(name, (x, BOTTOM), (130, 100), B_PAN_MEAT, R2UP + 'pan', '#555555', False, {'PanSucsageID': i}, [
            not_fire(),
            node('Meat', (0, 0), (90, 60), [img(R2 + 'meat_1', '#8b4513', raycastTarget=False)], active=False),
            clock(name, 1, name + '/Meat', 'TimeCooking1')]))
    return out

def plates2(prefix, kind, field, child, color, y):
    out = []
    for i, x in enumerate(PLATE2_X):
        out.append(node('%s%d' % (prefix, i), (x, y), (120, 90),
                        [img(None, '#00000000'), {'type': 'DragOderFood1', '_listFoodOrder': kind, field: i}],
                        [node('Badge', (40, 34), (36, 36), [img('Icon/double-coin', '#ffd700')], active=False),
                         node(child, (0, 0), (110, 80), [img(R2 + 'dish', color, raycastTarget=False)], active=False)],
                        active=False))
    return out

def glasses2():
    path = 'SodaMachine/Glasses/'
    out = []
    for i, x in enumerate([-60, 0, 60]):
        name = 'Glass%d' % i
        out.append(node(name, (x, -40), (54, 80), [img(None, '#ffffff00'), {'type': 'DragOderFood1', '_listFoodOrder': 2}], [
            node('Glass', (0, 0), (50, 74), [img('restaurant0/up1/glass0', '#bde4f4', raycastTarget=False),
                                             {'type': 'GlassControl', 'imageGlass': '.'}], [
                dict(clock(path + name + '/Glass', 2, path + name + '/Glass', 'TimeCooking1'), rect=rect((0, 60), (48, 48)))])],
            active=i == 0))
    return out

def kitchen2():
    children = [
        node('Shelf', (0, 0), (1920, 360), [img(R2 + 'kitchen', '#7a5230', raycastTarget=False)]),
        station2('DishStack', (-880, 0), (110, 220), B_DISH, R2UP + 'dishes', '#f5f5f5'),
        station2('Tortilla', (-760, TOP), (110, 90), B_BURRITO, R2UP + 'burrito', '#f3d9a4'),
        station2('RawMeat', (-760, BOTTOM), (110, 90), B_MEAT, R2UP + 'meat', '#a0522d', False),
    ]
    children += grills() + meat_pans()
    children += [
        station2('Cheese', (-260, TOP), (100, 90), B_CHEESE, R2UP + 'cheese', '#f4d03f'),
        revealed(station2('TacoShells', (-260, BOTTOM), (100, 90), B_TACO, R2UP + 'taco', '#e9b949', False), 'AnimationNewMaterial1'),
    ]
    children += plates2('BurritoPlate', 0, 'PanMeatID', 'Burrito', '#eeeeee', TOP)
    children += plates2('TacoPlate', 1, 'PanSucsageID', 'Taco', '#eeeeee', BOTTOM)
    children += [
        station2('Salad', (240, TOP), (90, 90), B_SALAD, R2UP + 'salad', '#5fb548'),
        revealed(station2('Guacamole', (340, TOP), (90, 90), B_GUACAMOLE, R2UP + 'guacamole', '#8bc34a', False), 'AnimationNewMaterial1'),
        revealed(station2('Chilli', (440, TOP), (90, 90), B_CHILLI, R2UP + 'chilli', '#d84315', False), 'AnimationNewMaterial1'),
        revealed(station2('SaladTaco', (240, BOTTOM), (90, 90), B_SALAD_TACO, R2UP + 'salad-taco', '#7cb342', False), 'AnimationNewMaterial1'),
        station2('Yogurt', (340, BOTTOM), (90, 90), B_YOGURT, R2UP + 'yogurt', '#fafafa', False),
        revealed(station2('NachoMachine', (560, -70), (150, 130), B_NACHO_MACHINE, R2UP + 'nacho_machine', '#b0bec5', False, children=[
            node('Machine', (0, 0), (10, 10), [], [
                node('cookingSmoke', (0, 60), (120, 60), [img('Effect/smoke', '#ffffff60', raycastTarget=False)], active=False)]),
            dict(clock('NachoMachine', 4, 'NachoMachine', 'TimeCooking1'), rect=rect((0, 90), (60, 60)))]), 'AnimationNewMaterial1'),
        node('NachoTable', (560, 90), (230, 80), [img(R2UP + 'nacho-table', '#8d6e63', raycastTarget=False)],
             [node('Fried%d' % i, (-75 + 75 * i, 0), (64, 64),
                   [img(R2UP + 'nacho', '#ffb300'), {'type': 'DragOderFood1', '_listFoodOrder': 3},
                    {'type': 'Fried', 'index': i}], active=False) for i in range(3)], active=False),
        station2('SodaMachine', (760, 20), (200, 220), B_SODA, R2UP + 'freezer', '#37474f', children=[
            node('Glasses', (0, 0), (200, 220), [img(None, '#00000000', raycastTarget=False),
                                                {'type': 'DragButton1', 'FoodID': B_COKE}], glasses2())]),
        node('RecycleBin', (905, -120), (100, 120), [img(R2 + 'bin', '#27ae60'), {'type': 'Animator', 'defaultState': 'Idle'}]),
    ]
    root = {'name': 'Restaurant2', 'rect': {'stretch': True}, 'components': [
        {'type': 'FoodManage1', 'taco': 'TacoShells', 'meat': 'RawMeat', 'guacaole': 'Guacamole', 'chilli': 'Chilli',
         'yorgurt': 'Yogurt', 'MachineNacho': 'NachoMachine', 'NachoTable': 'NachoTable', 'SaladTaco': 'SaladTaco'}],
        'children': children}
    write('Prefab/Kitchen/Restaurant2', root)

def game_manage_refs2():
    k = 'Canvas/Kitchen/Restaurant2/'
    g = k + 'SodaMachine/Glasses/'
    glass_clocks = [g + 'Glass%d/Glass/Clock' % i for i in range(3)]
    clocks_round = [k + 'Grill%d/Clock' % i for i in range(3)]
    clocks_square = [k + 'MeatPan%d/Clock' % i for i in range(3)]
    return {
        'Round_Pan': [k + 'Grill%d' % i for i in range(3)], 'Clock_Round': clocks_round,
        'Square_Pan': [k + 'MeatPan%d' % i for i in range(3)], 'Clock_Square': clocks_square,
        'ListDish_Bugger': [k + 'BurritoPlate%d' % i for i in range(3)],
        'ListDish_Hotdog': [k + 'TacoPlate%d' % i for i in range(3)],
        'Fried': [k + 'NachoTable/Fried%d' % i for i in range(3)],
        'Meat': [k + 'Grill%d/Burrito' % i for i in range(3)],
        'Sausage': [k + 'MeatPan%d/Meat' % i for i in range(3)],
        'Bugger': [k + 'BurritoPlate%d/Burrito' % i for i in range(3)],
        'Hotdog': [k + 'TacoPlate%d/Taco' % i for i in range(3)],
        'RecycleBin': k + 'RecycleBin', 'ClockMachine': k + 'NachoMachine/Clock',
        'Soda': g + 'Glass0', 'ClockCoke': glass_clocks[0],
        'ClockCokeUp1': glass_clocks[:2], 'ClockCokeUp2': glass_clocks,
        'AllClockCook': clocks_round + clocks_square + [k + 'NachoMachine/Clock'] + glass_clocks,
        'Item1': k + 'Cheese', 'Item2': k + 'RawMeat', 'Item3': k + 'Salad', 'Item4': k + 'Guacamole',
        'Item5': k + 'Tortilla', 'Item6': k + 'TacoShells', 'Item7': k + 'Chilli', 'Item9': k + 'NachoMachine',
        'Item10': k + 'SodaMachine',
    }

# ---- the donut, ice-cream and coffee kitchen (levels 71-110)
R3 = 'Restaurant3/'
R3UP = 'Restaurant3/Up1/'
(C_DONUT, C_DONUT_TOP1, C_DONUT_TOP2, C_DONUT_TOP3, C_CREAM, C_CREAM_FOOD, C_VANILLA, C_STRAWBERRY, C_CHOCOLATE,
 C_TOP1, C_TOP2, C_TOP3, C_PAN_DONUT, C_PAN_CREAM, C_COFFEE) = range(15)
FRYER_X = [-640, -510, -380]

def station3(name, pos, size, kind, sprite, color, active=True, extra=None, children=()):
    return station(name, pos, size, kind, sprite, color, active, extra, children, 'DragButton2')

def anim_sets(prefix, n):
    return ['Anim/%s%d.anim' % (prefix, i + 1) for i in range(n)]

def fryers():
    out = []
    for i, x in enumerate(FRYER_X):
        name = 'Fryer%d' % i
        donut = node('Donut', (0, 0), (80, 60), [img('restaurant3/up1/donut-cooking1', '#e0a060', raycastTarget=False),
                                                 {'type': 'Animator'},
                                                 {'type': 'AnimationCookDonutController', 'animCurrent': '.',
                                                  'controllerAnim': anim_sets('fryer-donut', 3)}], active=False)
        out.append(station3(name, (x, TOP), (130, 100), C_PAN_DONUT, R3UP + 'stove', '#4e342e', False, {'PanMeatID': i}, [
            not_fire(), donut, clock(name, 0, name + '/Donut', 'TimeCooking2')]))
    return out

def cooker():
    # Its own picture runs the cooker animation set its picker chooses.
    n = station3('ConeCooker', (-560, BOTTOM), (160, 110), C_PAN_CREAM, R3UP + 'waffle-cooker1', '#6d4c41', False,
                 {'PanSucsageID': 0}, [
        not_fire(),
        node('Sausage', (0, 0), (110, 70), [img('restaurant0/up1/sausage1', '#f0c080', raycastTarget=False)], active=False),
        clock('ConeCooker', 1, 'ConeCooker/Sausage', 'TimeCooking2')])
    n['components'] += [{'type': 'Animator', 'triggers': {'CreamCook': 'Cook', 'CreamOpen': 'Open'}},
                        {'type': 'AnimationCookWaffleCotroll', 'animCurrent': '.', 'controllerAnim': anim_sets('cone-cooker', 9)}]
    return n

def plates3(prefix, kind, field, child, y):
    out = []
    for i, x in enumerate(PLATE2_X):
        out.append(node('%s%d' % (prefix, i), (x, y), (120, 90),
                        [img(None, '#eeeeee'), {'type': 'DragOderFood2', '_listFoodOrder': kind, field: i}],
                        [node('Badge', (40, 34), (36, 36), [img('Icon/double-coin', '#ffd700')], active=False),
                         node(child, (0, 0), (100, 80), [img(None, '#f8bbd0', raycastTarget=False)], active=False)],
                        active=False))
    return out

def cups():
    path = 'CoffeeMachine/'
    out = []
    for i, x in enumerate([-60, 0, 60]):
        name = 'Cup%d' % i
        out.append(node(name, (x, -40), (54, 70), [img(None, '#ffffff00'), {'type': 'DragOderFood2', '_listFoodOrder': 2}], [
            node('Glass', (0, 0), (50, 64), [img(R3UP + 'coffee-empty', '#d7ccc8', raycastTarget=False),
                                             {'type': 'GlassControl', 'imageGlass': '.'}], [
                dict(clock(path + name + '/Glass', 2, path + name + '/Glass', 'TimeCooking2'), rect=rect((0, 56), (48, 48)))])],
            active=i == 0))
    return out

def kitchen3():
    children = [
        node('Shelf', (0, 0), (1920, 360), [img(R3 + 'kitchen', '#8e5a7a', raycastTarget=False)]),
        station3('DonutSource', (-800, TOP), (120, 90), C_DONUT, R3UP + 'donut-raw', '#e6b87a'),
    ]
    children += fryers()
    children += [cooker()]
    children += [station3('Portion%d' % i, (-400 + 75 * i, BOTTOM), (64, 64), C_CREAM_FOOD, R3UP + 'ice-cream',
                          '#f5deb3', False) for i in range(3)]
    children += plates3('DonutPlate', 0, 'PanMeatID', 'Donut', TOP)
    children += [node('ConeTray', (-10, BOTTOM - 10), (420, 100), [img(R3UP + 'cone-tray', '#a1887f', raycastTarget=False)],
                      active=False)]
    children += plates3('IceTray', 1, 'PanSucsageID', 'Cream', BOTTOM)
    children += [
        revealed(station3('DonutTopping1', (240, TOP), (90, 90), C_DONUT_TOP1, R3UP + 'donut-Topping1', '#ec407a', False), 'AnimationNewMaterial2'),
        revealed(station3('DonutTopping2', (340, TOP), (90, 90), C_DONUT_TOP2, R3UP + 'donut-Topping2', '#8d6e63', False), 'AnimationNewMaterial2'),
        revealed(station3('DonutTopping3', (440, TOP), (90, 90), C_DONUT_TOP3, R3UP + 'donut-Topping3', '#fff176', False), 'AnimationNewMaterial2'),
        station3('Vanilla', (240, BOTTOM), (90, 90), C_VANILLA, R3 + 'SourceCream/vani1', '#fff8e1', False),
        revealed(station3('Strawberry', (340, BOTTOM), (90, 90), C_STRAWBERRY, R3 + 'SourceCream/straw1', '#f48fb1', False), 'AnimationNewMaterial2'),
        revealed(station3('Chocolate', (440, BOTTOM), (90, 90), C_CHOCOLATE, R3 + 'SourceCream/choco1', '#6d4c41', False), 'AnimationNewMaterial2'),
        revealed(station3('Topping1', (540, BOTTOM), (80, 80), C_TOP1, R3UP + 'topping1', '#ff7043', False), 'AnimationNewMaterial2'),
        revealed(station3('Topping2', (620, BOTTOM), (80, 80), C_TOP2, R3UP + 'topping2', '#7e57c2', False), 'AnimationNewMaterial2'),
        revealed(station3('Topping3', (540, TOP), (80, 80), C_TOP3, R3UP + 'topping3', '#26a69a', False), 'AnimationNewMaterial2'),
        station3('CoffeeMachine', (760, 20), (200, 220), C_COFFEE, R3UP + 'coffee-machine', '#3e2723', children=cups()),
        node('RecycleBin', (905, -120), (100, 120), [img(R3 + 'bin', '#27ae60'), {'type': 'Animator', 'defaultState': 'Idle'}]),
    ]
    root = {'name': 'Restaurant3', 'rect': {'stretch': True}, 'components': [
        {'type': 'FoodManage2', 'donutSource': 'DonutSource', 'donutTopping1': 'DonutTopping1',
         'donutTopping2': 'DonutTopping2', 'donutTopping3': 'DonutTopping3', 'khayCream': 'ConeTray',
         'vanilla': 'Vanilla', 'strawberry': 'Strawberry', 'chocolate': 'Chocolate', 'topping1': 'Topping1',
         'topping2': 'Topping2', 'topping3': 'Topping3'}],
        'children': children}
    write('Prefab/Kitchen/Restaurant3', root)

def animation_sets():
    """Frame sets the pickers give the fryers and the cone cooker, by upgrade level."""
    for i in range(3):
        frames = ['restaurant3/up%d/donut-cooking%d' % (i + 1, f) for f in (1, 2, 3)]
        write_text('Anim/fryer-donut%d.anim' % (i + 1), {'defaultState': 'Fry', 'states': [
            {'name': 'Fry', 'fps': 4, 'frames': frames}]})
    for i in range(9):
        cookers, cream = i // 3 + 1, i % 3 + 1
        base = 'Restaurant3/Up%d/waffle-' % cookers
        write_text('Anim/cone-cooker%d.anim' % (i + 1), {'defaultState': 'Idle',
            'triggers': {'CreamCook': 'Cook', 'CreamOpen': 'Open'}, 'states': [
            {'name': 'Idle', 'frames': [base + 'cooker%d' % cream]},
            {'name': 'Cook', 'fps': 3, 'frames': [base + 'cook%d-%d' % (cream, f) for f in (1, 2)]},
            {'name': 'Open', 'fps': 3, 'loop': False, 'frames': [base + 'open%d' % cream]}]})

def write_text(path, obj):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w') as f:
        json.dump(obj, f, indent=1)
        f.write('\n')

def game_manage_refs3():
    k = 'Canvas/Kitchen/Restaurant3/'
    c = k + 'CoffeeMachine/'
    cup_clocks = [c + 'Cup%d/Glass/Clock' % i for i in range(3)]
    clocks_round = [k + 'Fryer%d/Clock' % i for i in range(3)]
    return {
        'Round_Pan': [k + 'Fryer%d' % i for i in range(3)], 'Clock_Round': clocks_round,
        'Square_Pan': [k + 'ConeCooker'], 'Clock_Square': [k + 'ConeCooker/Clock'],
        'ListDish_Bugger': [k + 'DonutPlate%d' % i for i in range(3)],
        'ListDish_Hotdog': [k + 'IceTray%d' % i for i in range(3)],
        'Fried': [k + 'Portion%d' % i for i in range(3)],
        'Meat': [k + 'Fryer%d/Donut' % i for i in range(3)],
        'Sausage': [k + 'ConeCooker/Sausage'],
        'Bugger': [k + 'DonutPlate%d/Donut' % i for i in range(3)],
        'Hotdog': [k + 'IceTray%d/Cream' % i for i in range(3)],
        'RecycleBin': k + 'RecycleBin',
        'Soda': c + 'Cup0', 'ClockCoke': cup_clocks[0], 'ClockCokeUp1': cup_clocks[:2], 'ClockCokeUp2': cup_clocks,
        'AllClockCook': clocks_round + [k + 'ConeCooker/Clock'] + cup_clocks,
        'Item1': k + 'ConeCooker',
    }

# ---- the sushi, soup and tea kitchen (levels 111-160)
R4 = 'Restaurant4/'
R4UP = 'Restaurant4/Up1/'
(S_DISH, S_PAN_SUSHI, S_PAN_SOUP, S_RICE, S_RICE_SUSHI, S_SEAWEED, S_AVOCADO, S_TUNA, S_SALMON, S_TABLE, S_KNIFE,
 S_ONION, S_GINGER, S_WASABI, S_TEA) = range(15)
SUSHI_PLATE_X = [-60, 60, 180, 300]

def station4(name, pos, size, kind, sprite, color, active=True, extra=None, children=()):
    return station(name, pos, size, kind, sprite, color, active, extra, children, 'DragButton4')

def lock4(name, pos, active=False):
    return node(name, pos, (56, 56), [img('Icon/lock', '#263238d0', raycastTarget=False)], active=active)

def machine4(name, pos, kind, sprite, color, clip, finisher, option, extra=None):
    """A machine station with its three animation objects (levels 1..3) and its clock."""
    anims = [node('Anim%d' % (i + 1), (0, -10), (110, 70), [
        img(None, '#fff3e0', raycastTarget=False),
        {'type': 'SkeletonAnimation', 'skeletonPath': R4 + clip, 'startingAnimation': '', 'startingLoop': True},
        {'type': finisher, 'skeleton': '.'}], active=False) for i in range(3)]
    fields = {'animationSkeleton': ['%s/Anim%d' % (name, i + 1) for i in range(3)], 'skeletonAnim': name + '/Anim1'}
    if extra: fields.update(extra)
    return station4(name, pos, (170, 140), kind, sprite, color, extra=fields, children=anims + [
        dict(clock(name, option, name, 'TimeCooking4'), rect=rect((0, 90), (60, 60)))])

def sushi_plates():
    out = []
    for i, x in enumerate(SUSHI_PLATE_X):
        name = 'SushiPlate%d' % i
        out.append(node(name, (x, TOP), (120, 90), [img(None, '#00000000'),
            {'type': 'DragOderFood4', '_listFoodOrder': 0, 'PanMeatID': i, 'dish': name + '/Dish', 'sushi': name + '/Sushi',
             'wasabi': name + '/Wasabi', 'ginger': name + '/Ginger'}], [
            node('Dish', (0, 0), (120, 90), [img(R4 + 'Up2/dish-sushi', '#eceff1', raycastTarget=False)], active=False),
            node('Sushi', (0, 8), (90, 60), [img(R4UP + 'sushi-1', '#ef9a9a', raycastTarget=False)], active=False),
            node('Wasabi', (-38, -22), (34, 26), [img(R4UP + 'wasabi', '#8bc34a', raycastTarget=False)], active=False),
            node('Ginger', (38, -22), (34, 26), [img(R4UP + 'ginger', '#f8bbd0', raycastTarget=False)], active=False),
            node('Badge', (40, 34), (36, 36), [img('Icon/double-coin', '#ffd700')], active=False)], active=False))
    return out

def bowls():
    return [node('Bowl%d' % i, (440 + 80 * i, BOTTOM), (72, 60), [img(R4UP + 'soup-1', '#ffcc80'),
                 {'type': 'DragOderFood4', '_listFoodOrder': 2}, {'type': 'Fried', 'index': i},
                 {'type': 'SoupControl', 'imageSoup': '.'}], active=False) for i in range(3)]

def tea_cups():
    out = []
    for i, x in enumerate([-60, 0, 60]):
        name = 'Cup%d' % i
        path = 'TeaMachine/' + name
        brew = node('Brew', (0, 40), (50, 40), [img(None, '#ffffff00', raycastTarget=False),
            {'type': 'SkeletonAnimation', 'skeletonPath': R4 + 'tea', 'startingAnimation': '', 'startingLoop': True},
            {'type': 'CookTea', 'imageTea': path + '/Glass/Tea', 'imageCup': path + '/Glass', 'dragOrder': path,
             'skeleton': '.', 'teaLed': path + '/Led', 'audio': path + '/Brew'}, {'type': 'AudioSource', 'clip': 'Sound/cooking'}])
        out.append(node(name, (x, -40), (54, 70), [img(None, '#ffffff00'),
            {'type': 'DragOderFood4', '_listFoodOrder': 1, 'skeletonTea': path + '/Brew'}], [
            node('Glass', (0, 0), (50, 64), [img(R4UP + 'tea-empty', '#d7ccc8', raycastTarget=False)], [
                node('Tea', (0, 6), (40, 40), [img(R4UP + 'tea-in', '#a5d6a7', raycastTarget=False)], active=False),
                dict(clock(path + '/Glass', 2, path + '/Glass', 'TimeCooking4', {'cookTeaControl': path + '/Brew'}),
                     rect=rect((0, 56), (48, 48)))]),
            brew,
            node('Led', (20, -30), (14, 14), [img(R4 + 'tea-led', '#ff5252', raycastTarget=False)], active=False)],
            active=i == 0))
    return out

def mat():
    n = node('Mat', (-395, 20), (250, 170), [img(R4 + 'mat', '#c8b273'),
        {'type': 'ItemFood', 'image': '.', 'animate': '.', 'controllerAnim': 'Anim/sushi-roll.anim',
         'riceCook': ['Rice/Portion%d' % i for i in range(3)]},
        {'type': 'Animator'}, {'type': 'DragButton4', 'FoodID': S_TABLE}])
    n['components'][2]['enabled'] = False
    return n

def kitchen4():
    children = [
        node('Shelf', (0, 0), (1920, 360), [img(R4 + 'kitchen', '#4e6e84', raycastTarget=False)]),
        station4('PlateStack', (-860, TOP), (120, 90), S_DISH, R4 + 'Up2/plate', '#eceff1'),
        machine4('RiceCooker', (-700, 40), S_PAN_SUSHI, R4UP + 'panSushi', '#90a4ae', 'rise', 'CookRice', 0, {'PanMeatID': 0}),
        node('Rice', (-415, 52), (10, 10), [], [
            station4('Portion%d' % i, (-185, -172), (54, 44), S_RICE, R4UP + 'rice', '#fafafa', False) for i in range(3)]),
        mat(),
        revealed(station4('Seaweed', (-220, TOP), (80, 70), S_SEAWEED, R4UP + 'seaweed', '#1b5e20', False), 'AnimationNewMaterial4'),
        node('SeaweedBox', (-220, TOP - 40), (100, 30), [img(R4UP + 'seaweed-box', '#33691e', raycastTarget=False)], active=False),
        lock4('LockSeaweed', (-220, TOP), True),
        station4('Tuna', (-220, BOTTOM), (80, 70), S_TUNA, R4UP + 'tuna-item', '#e53935'),
        revealed(station4('Salmon', (-130, BOTTOM), (80, 70), S_SALMON, R4UP + 'salmon-item', '#ff8a65', False), 'AnimationNewMaterial4'),
        lock4('LockSalmon', (-130, BOTTOM)),
        revealed(station4('Avocado', (-40, BOTTOM), (80, 70), S_AVOCADO, R4UP + 'avocado-item', '#9ccc65', False), 'AnimationNewMaterial4'),
        lock4('LockAvocado', (-40, BOTTOM)),
        station4('Wasabi', (60, BOTTOM), (80, 70), S_WASABI, R4UP + 'wasabi-item', '#7cb342', False),
        lock4('LockWasabi', (60, BOTTOM)),
        revealed(station4('Ginger', (150, BOTTOM), (80, 70), S_GINGER, R4UP + 'ginger-item', '#f48fb1', False), 'AnimationNewMaterial4'),
        lock4('LockGinger', (150, BOTTOM)),
    ]
    children += sushi_plates()
    children += [lock4('LockPlate%d' % i, (SUSHI_PLATE_X[i + 1], TOP), True) for i in range(3)]
    children += [
        revealed(machine4('SoupMachine', (520, TOP), S_PAN_SOUP, R4UP + 'panSoup', '#8d6e63', 'supe', 'CookSoup', 1), 'AnimationNewMaterial4'),
        lock4('LockSoup', (520, TOP)),
    ]
    children += bowls()
    children += [
        revealed(station4('Onion', (330, BOTTOM), (80, 70), S_ONION, R4UP + 'onion-item', '#aed581', False), 'AnimationNewMaterial4'),
        lock4('LockOnion', (330, BOTTOM)),
        station4('TeaMachine', (760, 20), (200, 220), S_TEA, R4UP + 'tea-machine', '#5d4037', children=tea_cups()),
        node('RecycleBin', (905, -120), (100, 120), [img(R4 + 'bin', '#27ae60'), {'type': 'Animator', 'defaultState': 'Idle'}]),
    ]
    root = {'name': 'Restaurant4', 'rect': {'stretch': True}, 'components': [
        {'type': 'FoodManage4', 'tuna': 'Tuna', 'salmon': 'Salmon', 'avocado': 'Avocado', 'wasabi': 'Wasabi',
         'ginger': 'Ginger', 'onion': 'Onion', 'seaweed': 'Seaweed', 'boxSeaweed': 'SeaweedBox', 'plate': 'PlateStack',
         'MachineSushi': 'RiceCooker', 'MachineSoup': 'SoupMachine', 'lockSalmon': 'LockSalmon',
         'lockAvocado': 'LockAvocado', 'lockWasabi': 'LockWasabi', 'lockGinger': 'LockGinger', 'lockOnion': 'LockOnion',
         'lockSoup': 'LockSoup', 'lockSeaweed': 'LockSeaweed'},
        {'type': 'ItemLockDish', 'itemLockBurrito': ['LockPlate%d' % i for i in range(3)], 'itemLockTaco': []}],
        'children': children}
    write('Prefab/Kitchen/Restaurant4', root)

def sushi_roll_set():
    """The mat's roll: one trigger per sushi, each a short run of frames ending rolled."""
    states = [{'name': 'Idle', 'frames': []}]
    triggers = {}
    for n in range(1, 9):
        states.append({'name': 'Roll%d' % n, 'fps': 4, 'loop': False,
                       'frames': ['Restaurant4/roll/sushi%d-%d' % (n, f) for f in (1, 2, 3, 4)]})
        triggers['sushi%d' % n] = 'Roll%d' % n
    write_text('Anim/sushi-roll.anim', {'defaultState': 'Idle', 'triggers': triggers, 'states': states})

def game_manage_refs4():
    k = 'Canvas/Kitchen/Restaurant4/'
    c = k + 'TeaMachine/'
    cup_clocks = [c + 'Cup%d/Glass/Clock' % i for i in range(3)]
    return {
        'Round_Pan': [k + 'RiceCooker'], 'Clock_Round': [k + 'RiceCooker/Clock'],
        'ListDish_Bugger': [k + 'SushiPlate%d' % i for i in range(4)],
        'Bugger': [k + 'SushiPlate%d/Dish' % i for i in range(4)],
        'Fried': [k + 'Bowl%d' % i for i in range(3)],
        'RecycleBin': k + 'RecycleBin', 'ClockMachine': k + 'SoupMachine/Clock',
        'Soda': c + 'Cup0', 'ClockCoke': cup_clocks[0], 'ClockCokeUp1': cup_clocks[:2], 'ClockCokeUp2': cup_clocks,
        'AllClockCook': [k + 'RiceCooker/Clock', k + 'SoupMachine/Clock'] + cup_clocks,
    }

KITCHENS = {1: (game_manage_refs, 'Restaurant1'), 2: (game_manage_refs2, 'Restaurant2'),
            3: (game_manage_refs3, 'Restaurant3')}
# ---- the fish and shrimp kitchen (levels 161-220)
R5 = 'restaurant5/'
R5UP = 'restaurant5/Up1/'
(F_FISH, F_SHRIMP, F_SOUP, F_LEMON, F_SALAD, F_MAZINE, F_MACHINE, F_COKE, F_PAN_SHRIMP, F_PAN_FISH, F_ORDER,
 F_LETTUCE, F_DISH) = range(13)

def station5(name, pos, size, kind, sprite, color, active=True, extra=None, children=()):
    return station(name, pos, size, kind, sprite, color, active, extra, children, 'DragButton5')

def pans5(prefix, kind, field, child, option, sprite_item, color_item, y):
    out = []
    for i, x in enumerate(ROUND_X):
        name = '%s%d' % (prefix, i)
        fast = name + '/Clock/Fast'
        c = clock(name, option, name + '/' + child, 'TimeCooking5', {'fastCook': fast})
        c['children'].append(node('Fast', (24, 24), (24, 24), [img('Icon/fast-cook', '#ffeb3b', raycastTarget=False)]))
        out.append(station5(name, (x, y), (130, 100), kind, R5UP + 'pan', '#455a64', False, {field: i}, [
            not_fire(),
            node(child, (0, 0), (90, 60), [img(R5UP + sprite_item, color_item, raycastTarget=False)], active=False), c]))
    return out

def dishes5(prefix, kind, field, child, color, y):
    return [node('%s%d' % (prefix, i), (x, y), (120, 90),
                 [img(None, '#00000000'), {'type': 'DragOrderFood5', '_listFoodOrder': kind, field: i}],
                 [node('Badge', (40, 34), (36, 36), [img('Icon/double-coin', '#ffd700')], active=False),
                  node(child, (0, 0), (110, 80), [img(None, color, raycastTarget=False)], active=False)],
                 active=False) for i, x in enumerate(PLATE_X)]

def soda5():
    out = []
    for i, x in enumerate([-60, 0, 60]):
        name = 'Glass%d' % i
        path = 'SodaMachine/' + name
        out.append(node(name, (x, -40), (54, 80), [img(None, '#ffffff00'), {'type': 'DragOrderFood5', '_listFoodOrder': 2}], [
            node('Glass', (0, 0), (50, 74), [img(R5UP + 'glass0', '#b3e5fc', raycastTarget=False)], [
                dict(clock(path + '/Glass', 2, path + '/Glass', 'TimeCooking5'), rect=rect((0, 60), (48, 48)))])],
            active=i == 0))
    return out

def kitchen5():
    children = [
        node('Shelf', (0, 0), (1920, 360), [img(R5 + 'kitchen', '#35707f', raycastTarget=False)]),
        station5('DishStack', (-870, BOTTOM), (110, 80), F_DISH, R5 + 'plate', '#eceff1'),
        station5('FishTray', (-740, TOP), (120, 90), F_FISH, R5UP + 'fish-tray', '#4fc3f7'),
        station5('ShrimpTray', (-740, BOTTOM), (120, 90), F_SHRIMP, R5UP + 'shrimp-tray', '#ff8a65', False),
    ]
    children += pans5('FishPan', F_PAN_FISH, 'PanMeatID', 'Fish', 0, 'cooking-fish', '#90caf9', TOP)
    children += pans5('ShrimpPan', F_PAN_SHRIMP, 'PanSucsageID', 'Shrimp', 1, 'cooking-shrimp', '#ffab91', BOTTOM)
    children += dishes5('FishDish', 0, 'PanMeatID', 'Fish', '#b3e5fc', TOP)
    children += dishes5('ShrimpDish', 1, 'PanSucsageID', 'Shrimp', '#ffccbc', BOTTOM)
    children += [
        node('TrayMazine', (250, TOP - 40), (100, 24), [img(R5 + 'tray', '#795548', raycastTarget=False)], active=False),
        node('TrayLettuce', (360, TOP - 40), (100, 24), [img(R5 + 'tray', '#795548', raycastTarget=False)], active=False),
        station5('Mazine', (250, TOP), (90, 80), F_MAZINE, R5UP + 'mazine', '#fff59d', False),
        station5('Lettuce', (360, TOP), (90, 80), F_LETTUCE, R5UP + 'lettuce', '#81c784', False),
        station5('Salad', (250, BOTTOM), (90, 80), F_SALAD, R5UP + 'salad', '#aed581', False),
        station5('Lemon', (360, BOTTOM), (90, 80), F_LEMON, R5UP + 'lemon', '#fff176', False),
        station5('SoupMachine', (520, -60), (150, 140), F_MACHINE, R5 + 'SoupOrder/Machine11', '#6d4c41', False, children=[
            station5('Pot', (0, -50), (80, 50), F_SOUP, R5UP + 'soup-pot', '#bcaaa4'),
            node('Machine', (0, 0), (10, 10), [], [
                node('cookingSmoke', (0, 60), (120, 60), [img('Effect/smoke', '#ffffff60', raycastTarget=False)], active=False)]),
            dict(clock('SoupMachine', 3, 'SoupMachine', 'TimeCooking5'), rect=rect((0, 90), (60, 60)))]),
    ]
    children += [node('Bowl%d' % i, (470 + 75 * i, 80), (64, 64),
                      [img(R5UP + 'soup', '#ffcc80'), {'type': 'DragOrderFood5', '_listFoodOrder': 3},
                       {'type': 'Fried', 'index': i}], active=False) for i in range(3)]
    children += [
        station5('SodaMachine', (760, 10), (200, 220), F_COKE, R5UP + 'soda-machine', '#263238', children=soda5()),
        node('RecycleBin', (905, -120), (100, 120), [img(R5 + 'bin', '#27ae60'), {'type': 'Animator', 'defaultState': 'Idle'}]),
    ]
    root = {'name': 'Restaurant5', 'rect': {'stretch': True}, 'components': [
        {'type': 'FoodManager5', 'shrimp': 'ShrimpTray', 'salad': 'Salad', 'lemond': 'Lemon', 'mazine': 'Mazine',
         'lettuce': 'Lettuce', 'tray_mazine': 'TrayMazine', 'tray_lettuce': 'TrayLettuce', 'machine': 'SoupMachine'}],
        'children': children}
    write('Prefab/Kitchen/Restaurant5', root)

def game_manage_refs5():
    k = 'Canvas/Kitchen/Restaurant5/'
    c = k + 'SodaMachine/'
    glass_clocks = [c + 'Glass%d/Glass/Clock' % i for i in range(3)]
    clocks_round = [k + 'FishPan%d/Clock' % i for i in range(3)]
    clocks_square = [k + 'ShrimpPan%d/Clock' % i for i in range(3)]
    return {
        'Round_Pan': [k + 'FishPan%d' % i for i in range(3)], 'Clock_Round': clocks_round,
        'Square_Pan': [k + 'ShrimpPan%d' % i for i in range(3)], 'Clock_Square': clocks_square,
        'ListDish_Bugger': [k + 'FishDish%d' % i for i in range(3)],
        'ListDish_Hotdog': [k + 'ShrimpDish%d' % i for i in range(3)],
        'Fried': [k + 'Bowl%d' % i for i in range(3)],
        'Meat': [k + 'FishPan%d/Fish' % i for i in range(3)],
        'Sausage': [k + 'ShrimpPan%d/Shrimp' % i for i in range(3)],
        'Bugger': [k + 'FishDish%d/Fish' % i for i in range(3)],
        'Hotdog': [k + 'ShrimpDish%d/Shrimp' % i for i in range(3)],
        'RecycleBin': k + 'RecycleBin', 'ClockMachine': k + 'SoupMachine/Clock', 'Item7': k + 'SoupMachine',
        'Soda': c + 'Glass0', 'ClockCoke': glass_clocks[0], 'ClockCokeUp1': glass_clocks[:2], 'ClockCokeUp2': glass_clocks,
        'AllClockCook': clocks_round + clocks_square + [k + 'SoupMachine/Clock'] + glass_clocks,
    }

KITCHENS[4] = (game_manage_refs4, 'Restaurant4')
KITCHENS[5] = (game_manage_refs5, 'Restaurant5')

def kitchen_refs(r):
    return KITCHENS[r][0]() if r in KITCHENS else None

def kitchen_child(r):
    return {'template': 'Prefab/Kitchen/' + KITCHENS[r][1], 'name': KITCHENS[r][1]}

# ---- the lessons' bubbles (localised; English as the configured text)
RES1_TEXTS = {
    'TutRes1_0': 'Welcome! Tap the buns to put one on a plate.',
    'TutRes1_1': 'Now tap the patties to cook one.',
    'TutRes1_2': 'Wait until the patty is cooked, then tap it.',
    'TutRes1_4': 'Tap the burger to serve it.',
    'TutRes1_5': 'Collect your tip!',
    'TutRes1_6': 'Here comes another customer.',
    'TutRes1_7': 'Drinks fill by themselves. Tap the soda to serve it.',
    'TutRes1_8': 'Wait for the glass to fill.',
    'TutRes1_9': 'Well done! Keep the customers happy.',
    'TutRes1_10': 'Careful with the pans.',
    'TutRes1_11': 'A burnt patty! Tap it to throw it away.',
    'TutRes1_12': 'Serve the burger.',
    'TutRes1_13': 'Thrown-away food earns nothing.',
    'TutRes1_14': 'Boosters help you cook faster.',
    'TutRes1_15': 'Hearts: make customers happy!',
    'TutRes1_16': 'Serve orders to earn gems.',
    'TutRes1_17': 'Hungry customers wait less.',
    'TutRes1_18': 'Do not let food burn!',
    'TutRes1_19': 'Do not throw food away!',
    'TutRes1_20': 'Hot dogs: bun, then sausage.',
    'TutRes1_21': 'Ketchup goes on a hot dog.',
    'TutRes1_22': 'Combos pay extra coins.',
    'TutRes1_23': 'Tap potatoes to fry.',
    'TutRes1_24': 'Lettuce goes on a burger.',
    'TutRes1_25': 'Cheese goes on a burger.',
    'TutBurn': 'Burnt! Tap the pan to throw the burnt item into the bin.',
}

RES2_TEXTS = {
    'TutRes2_0': 'Welcome to the burrito bar! Tap the plates to put one out.',
    'TutRes2_1': 'Tap the tortillas to put one on the grill.',
    'TutRes2_2': 'Wait until the tortilla is grilled.',
    'TutRes2_3': 'Tap the cheese to add it to the grilled tortilla.',
    'TutRes2_4': 'Wait until the cheese melts.',
    'TutRes2_5': 'Tap the burrito to put it on the plate.',
    'TutRes2_6': 'Tap the salad to finish the burrito.',
    'TutRes2_7': 'Tap the burrito to serve it.',
    'TutRes2_8': 'Tacos today! Tap the plates to put out a taco plate.',
    'TutRes2_9': 'Tap the taco shells.',
    'TutRes2_10': 'Tap the meat to fry it.',
    'TutRes2_11': 'Wait until the meat is fried.',
    'TutRes2_12': 'Tap the meat to put it in the taco.',
    'TutRes2_13': 'Tap the taco to serve it.',
    'TutRes2_14': 'Taco salad goes on a taco with meat.',
    'TutRes2_15': 'New: nachos! Tap the machine, then serve the portions.',
    'TutRes2_16': 'New: guacamole! Add it to a burrito.',
    'TutRes2_17': 'New: taco salad! Add it to a taco with meat.',
    'TutRes2_18': 'New: chilli! Add it to a burrito.',
    'TutRes2_19': 'Keep your customers happy!',
}

RES3_TEXTS = {
    'TutRes3_0': 'Welcome to the donut shop! Tap the donuts to fry one.',
    'TutRes3_1': 'Wait until the donut is fried.',
    'TutRes3_3': 'Toppings make a donut worth more.',
    'TutRes3_4': 'Tap the donut to serve it.',
    'TutRes3_5': 'Ice cream today! Tap the cone cooker.',
    'TutRes3_5_2': 'Wait until the cones are baked.',
    'TutRes3_5_3': 'Tap the cooker to take the cones out.',
    'TutRes3_8': 'Tap a cone to put it on a tray.',
    'TutRes3_9': 'Tap the vanilla to fill the cone.',
    'TutRes3_10': 'Tap the ice cream to serve it.',
    'TutRes3_11': 'New: glaze! Put it on a donut.',
    'TutRes3_12': 'New: chocolate icing! Put it on a donut.',
    'TutRes3_13': 'New: an ice-cream topping! It goes on after the flavour.',
    'TutRes3_14': 'New: sprinkles! They go on an iced donut.',
    'TutRes3_15': 'New: strawberry ice cream!',
    'TutRes3_16': 'New: a second ice-cream topping! It goes on after the first.',
    'TutRes3_17': 'New: a third ice-cream topping! It goes on last.',
}
TEXTS = dict(RES1_TEXTS, **RES2_TEXTS, **RES3_TEXTS)

def bubble_keyed(*keys):
    """The chef's bubble; keys[0] shows first, the others are the in-panel texts 1, 2, ..."""
    texts = []
    for i, k in enumerate(keys):
        if k is None: continue
        texts.append(node('Text' if i == 0 else 'Text%d' % i, (0, 0), (480, 170),
                          [text(TEXTS[k], 34, '#3e2723'), {'type': 'TranslateUtilities', 'keyTranslate': k}],
                          active=i == 0))
    return node('ImgChar', (-560, 250), (300, 300), [img('Tutorial/chef', '#f5cba7', raycastTarget=False)], [
        node('bubble', (330, 60), (520, 200), [img('Tutorial/bubble', '#ffffffee', raycastTarget=False)], texts)])

def panel_keyed(i, keys, extra=(), blocking=True):
    p = panel(i, '', extra, blocking)
    p['children'][0] = bubble_keyed(*keys)
    return p

def copy2(name, x, y, kind, sprite, color, size=(110, 90)):
    return [station2(name, at(x, y), size, kind, sprite, color), hand(at(x + 30, y - 40))]

def serve_copy(name, x, y, kind, field, child, picture):
    return [node(name, at(x, y), (120, 90), [img(None, '#00000000'), {'type': 'DragOderFood1', '_listFoodOrder': kind, field: 0}],
                 [node(child, (0, 0), (110, 80), [img(picture, '#eeeeee', raycastTarget=False)])]),
            hand(at(x + 30, y - 40))]

def tutorial_res2():
    ok = lambda key: [ok_button('FinishTutorial', [key])]
    p = [
        panel_keyed(0, ['TutRes2_0'], copy2('DishStack', -880, 0, B_DISH, R2UP + 'dishes', '#f5f5f5', (110, 220))),
        panel_keyed(1, ['TutRes2_1'], copy2('Tortilla', -760, TOP, B_BURRITO, R2UP + 'burrito', '#f3d9a4')),
        panel_keyed(2, ['TutRes2_2'], blocking=False),
        panel_keyed(3, ['TutRes2_3'], copy2('Cheese', -260, TOP, B_CHEESE, R2UP + 'cheese', '#f4d03f')),
        panel_keyed(4, ['TutRes2_4', 'TutRes2_5'], [
            hand(at(GRILL_X[0] + 30, TOP - 40), [{'type': 'TutorialHand', 'roundPan': 0}], active=False)]),
        panel_keyed(5, ['TutRes2_5'], blocking=False),
        panel_keyed(6, ['TutRes2_6'], copy2('Salad', 240, TOP, B_SALAD, R2UP + 'salad', '#5fb548')),
        panel_keyed(7, ['TutRes2_7'], serve_copy('btnDish1', PLATE2_X[0], TOP, 0, 'PanMeatID', 'Burrito', R2UP + 'burrito_2')),
        panel_keyed(8, ['TutRes2_8'], copy2('DishStack', -880, 0, B_DISH, R2UP + 'dishes', '#f5f5f5', (110, 220))),
        panel_keyed(9, ['TutRes2_9'], copy2('TacoShells', -260, BOTTOM, B_TACO, R2UP + 'taco', '#e9b949')),
        panel_keyed(10, ['TutRes2_10'], copy2('RawMeat', -760, BOTTOM, B_MEAT, R2UP + 'meat', '#a0522d')),
        panel_keyed(11, ['TutRes2_11', None, 'TutRes2_12'], [
            hand(at(GRILL_X[0] + 30, BOTTOM - 40), [{'type': 'TutorialHand', 'squarePan': 0}], active=False)]),
        panel_keyed(12, ['TutRes2_12'], blocking=False),
        panel_keyed(13, ['TutRes2_13'], serve_copy('btnDish2', PLATE2_X[0], BOTTOM, 1, 'PanSucsageID', 'Taco', R2UP + 'taco_1')),
        panel_keyed(14, ['TutRes2_14'], ok('TutorialSaladTaco')),
        panel_keyed(15, ['TutRes2_15'], ok('TutorialNacho')),
        panel_keyed(16, ['TutRes2_16'], ok('TutorialGuacaole')),
        panel_keyed(17, ['TutRes2_17'], ok('TutorialSaladTaco')),
        panel_keyed(18, ['TutRes2_18'], ok('TutorialChilli')),
        panel_keyed(19, ['TutRes2_19'], ok('TutorialRes2Day2')),
    ]
    write('Prefab/Tutorial/TutorialRes2', {'name': 'TutorialRes2', 'rect': {'stretch': True}, 'components': [
        {'type': 'TutorialRes2', 'Tutorial': ['Step%d' % i for i in range(20)]}], 'children': p})

def tutorial_res3():
    ok = lambda key: [ok_button('FinishTutorial', [key])]
    def copy3(name, x, y, kind, sprite, color, size=(110, 90)):
        return [station3(name, at(x, y), size, kind, sprite, color), hand(at(x + 30, y - 40))]
    def serve3(name, x, y, kind, field, child, dish, picture):
        return [node(name, at(x, y), (120, 90), [img(None, '#eeeeee'),
                     {'type': 'DragOderFood2', '_listFoodOrder': kind, field: 0, 'idFood': dish}],
                     [node(child, (0, 0), (100, 80), [img(picture, '#f8bbd0', raycastTarget=False)])]),
                hand(at(x + 30, y - 40))]
    cooker_hand = hand(at(-560 + 40, BOTTOM - 40), [{'type': 'DragButton2', 'FoodID': C_PAN_CREAM, 'PanSucsageID': 0}])
    p = [
        panel_keyed(0, ['TutRes3_0'], copy3('DonutSource', -800, TOP, C_DONUT, R3UP + 'donut-raw', '#e6b87a')),
        panel_keyed(1, ['TutRes3_1'], [
            hand(at(FRYER_X[0] + 30, TOP - 40), [{'type': 'TutorialHand', 'roundPan': 0}], active=False)]),
        panel_keyed(2, ['TutRes3_1'], blocking=False),
        panel_keyed(3, ['TutRes3_3'], ok('TutorialDay1Res3')),
        panel_keyed(4, ['TutRes3_4'], serve3('btnDish1', PLATE2_X[0], TOP, 0, 'PanMeatID', 'Donut', 1,
                                             'Restaurant3/Donut/donut-1/1')),
        panel_keyed(5, ['TutRes3_5', None, 'TutRes3_5_2', 'TutRes3_5_3'], [cooker_hand]),
        panel_keyed(6, ['TutRes3_5_2'], blocking=False),
        panel_keyed(7, ['TutRes3_5_3'], blocking=False),
        panel_keyed(8, ['TutRes3_8'], copy3('Portion0', -400, BOTTOM, C_CREAM_FOOD, R3UP + 'ice-cream', '#f5deb3', (64, 64))),
        panel_keyed(9, ['TutRes3_9'], copy3('Vanilla', 240, BOTTOM, C_VANILLA, R3 + 'SourceCream/vani1', '#fff8e1')),
        panel_keyed(10, ['TutRes3_10'], serve3('btnCream', PLATE2_X[0], BOTTOM, 1, 'PanSucsageID', 'Cream', 6,
                                               'Restaurant3/Cream/Waffle1/icreamSource1/ice-vanilla-1')),
    ]
    for i, key in zip(range(11, 18), ['DonutTopping1', 'DonutTopping2', 'Topping1', 'DonutTopping3', 'Strawberry',
                                      'Topping2', 'Topping3']):
        p.append(panel_keyed(i, ['TutRes3_%d' % i], ok(key)))
    write('Prefab/Tutorial/TutorialRes3', {'name': 'TutorialRes3', 'rect': {'stretch': True}, 'components': [
        {'type': 'TutorialRes3', 'Tutorial': ['Step%d' % i for i in range(18)]}], 'children': p})

RES4_TEXTS = {
    'TutRes4_0': 'Welcome to the sushi bar! Tap the plates to put one out.',
    'TutRes4_1': 'Tap the rice cooker to cook rice.',
    '766': 'Now tap the rice to start a sushi roll.',
    'TutRes4_3': 'Tap the rice to lay it on the mat.',
    'TutRes4_4': 'Lay the fish on the rice.',
    'TutRes4_5': 'Tap the tuna to put it on the rice.',
    'TutRes4_6': 'Tap the mat to roll the sushi.',
    'TutRes4_7': 'Tap the sushi to put it on the plate.',
    'TutRes4_8': 'Tap the sushi to serve it.',
    'TutRes4_9': 'Made the wrong sushi? Tap the mat twice quickly to throw it away. Try it!',
    'TutRes4_10': 'Well done! The menu board shows every sushi you can make.',
    'TutRes4_11': 'Tap the menu board to look at it.',
    'TutRes4_12': 'New: salmon! Put it on the rice instead of tuna.',
    'TutRes4_13': 'New: ginger! Add it to a plate of sushi.',
    'TutRes4_14': 'New: avocado! It goes on the rice, alone or with fish.',
    'TutRes4_15': 'New: seaweed! Lay it on the mat with the rice.',
    'TutRes4_16': 'New: soup! Tap the soup machine, then serve the bowls.',
    'TutRes4_17': 'New: onion! Put it on a bowl of soup.',
}
RES5_TEXTS = {
    'TutRes5_0': 'Welcome to the seafood grill! Tap the fish to put it in a pan.',
    'TutRes5_2': 'Wait until the fish is fried.',
    'TutRes5_3': 'Tap the pan to put the fish on a dish.',
    'TutRes5_4': 'Tap the fish to serve it.',
    'TutRes5_7': 'This customer wants a soda. Tap the glass to serve it.',
    'TutRes5_8': 'The soda machine fills the glass again by itself.',
    'TutRes5_9': 'Well done! Keep your customers happy.',
    'TutRes5_20': 'New: shrimp! Cook it in the shrimp pans.',
    'TutRes5_21': 'New: sauce! Put it on a fried fish.',
    'TutRes5_22': 'New: lettuce! Put it on a fried fish.',
    'TutRes5_23': 'New: soup! Tap the pot to start the soup machine.',
    'TutRes5_24': 'New: salad! Put it on the shrimp.',
    'TutRes5_25': 'New: lemon! Put it on the shrimp.',
}
TEXTS.update(RES4_TEXTS)
TEXTS.update(RES5_TEXTS)

def tutorial_res4():
    ok = lambda key: [ok_button('FinishTutorial', [key])]
    def copy4(name, x, y, kind, sprite, color, size=(110, 90)):
        return [station4(name, at(x, y), size, kind, sprite, color), hand(at(x + 30, y - 40))]
    clear_mat = lambda: copy4('Mat', -395, 20, S_TABLE, None, '#ffffff01', (250, 170))
    cooker = node('RiceCooker', at(-700, 40), (170, 140), [img(R4UP + 'panSushi', '#90a4ae'),
        {'type': 'Button', 'onClick': [{'target': '/', 'method': 'ClickPanSushi', 'args': []}]}])
    plate = node('btnDish1', at(SUSHI_PLATE_X[0], TOP), (120, 90), [img(None, '#00000000'),
        {'type': 'DragOderFood4', '_listFoodOrder': 0, 'PanMeatID': 0, 'idFood': 1, 'dish': 'Step8/btnDish1/Dish',
         'sushi': 'Step8/btnDish1/Sushi'}], [
        node('Dish', (0, 0), (120, 90), [img(R4 + 'Up2/dish-sushi', '#eceff1', raycastTarget=False)]),
        node('Sushi', (0, 8), (90, 60), [img(R4UP + 'sushi-1', '#ef9a9a', raycastTarget=False)])])
    p = [
        panel_keyed(0, ['TutRes4_0'], copy4('PlateStack', -860, TOP, S_DISH, R4 + 'Up2/plate', '#eceff1')),
        panel_keyed(1, ['TutRes4_1'], [cooker, hand(at(-670, 0))]),
        panel_keyed(2, ['766'], blocking=False),
        panel_keyed(3, ['TutRes4_3'], copy4('Portion0', -600, -120, S_RICE, R4UP + 'rice', '#fafafa', (54, 44))),
        panel_keyed(4, ['TutRes4_4'], blocking=False),
        panel_keyed(5, ['TutRes4_5'], copy4('Tuna', -220, BOTTOM, S_TUNA, R4UP + 'tuna-item', '#e53935', (80, 70))),
        panel_keyed(6, ['TutRes4_6'], clear_mat()),
        panel_keyed(7, ['TutRes4_7'], clear_mat()),
        panel_keyed(8, ['TutRes4_8'], [plate, hand(at(SUSHI_PLATE_X[0] + 30, TOP - 40))]),
        panel_keyed(9, ['TutRes4_9'], [hand(at(-365, -20))], blocking=False),
        panel_keyed(10, ['TutRes4_10'], [ok_button('GoToStep', [11])]),
        panel_keyed(11, ['TutRes4_11'], [dict(hand((-790, -100)), rect=rect((-790, -100), (80, 90)))], blocking=False),
    ]
    for i, key in zip(range(12, 18), ['TutorialSalmon', 'TutorialGinger', 'TutorialAvocado', 'TutorialSeaweed',
                                      'TutorialSoup', 'TutorialOnion']):
        p.append(panel_keyed(i, ['TutRes4_%d' % i], ok(key)))
    write('Prefab/Tutorial/TutorialRes4', {'name': 'TutorialRes4', 'rect': {'stretch': True}, 'components': [
        {'type': 'TutorialRes4', 'Tutorial': ['Step%d' % i for i in range(18)], 'textB2': 'Step1/ImgChar/bubble/Text'}],
        'children': p})

def tutorial_res5():
    ok = lambda key: [ok_button('FinishTutorial', [key])]
    def serve5(name, x, y, kind, child, picture, size=(120, 90)):
        return [node(name, at(x, y), size, [img(None, '#00000000'),
                     {'type': 'DragOrderFood5', '_listFoodOrder': kind, 'PanMeatID': 0}],
                     [node(child, (0, 0), (size[0] - 10, size[1] - 10), [img(picture, '#b3e5fc', raycastTarget=False)])]),
                hand(at(x + 30, y - 40))]
    filler = lambda i: panel_keyed(i, ['TutRes5_9'], blocking=False)
    p = [
        panel_keyed(0, ['TutRes5_0'], [station5('FishTray', at(-740, TOP), (120, 90), F_FISH, R5UP + 'fish-tray', '#4fc3f7'),
                                       hand(at(-710, TOP - 40))]),
        panel_keyed(1, ['TutRes5_0'], blocking=False),
        panel_keyed(2, ['TutRes5_2', 'TutRes5_3'], [hand(at(ROUND_X[0] + 30, TOP - 40))], blocking=False),
        panel_keyed(3, ['TutRes5_3'], blocking=False),
        panel_keyed(4, ['TutRes5_4'], serve5('btnDish1', PLATE_X[0], TOP, 0, 'Fish', R5UP + 'fish1')),
        panel_keyed(5, ['TutRes5_4'], blocking=False),
        filler(6),
        panel_keyed(7, ['TutRes5_7'], serve5('Coke', 700, -30, 2, 'Glass', R5UP + 'soda', (54, 80))),
        panel_keyed(8, ['TutRes5_8'], blocking=False),
        # The served fish ends the day here: the next customer waits for the lesson's end.
        panel_keyed(9, ['TutRes5_9'], [ok_button('FinishTutorialDay1', [])]),
        filler(10),
        panel_keyed(11, ['TutRes5_9'], [station5('btnPanT1', at(ROUND_X[0], TOP), (130, 100), F_PAN_FISH, R5UP + 'pan',
                                                 '#455a64', extra={'PanMeatID': 0}), hand(at(ROUND_X[0] + 30, TOP - 40))]),
        panel_keyed(12, ['TutRes5_4'], serve5('btnDish1', PLATE_X[0], TOP, 0, 'Fish', R5UP + 'fish1')),
    ]
    p += [filler(i) for i in range(13, 20)]
    for i, key in zip(range(20, 26), ['TutorialShrimp', 'TutorialMazine', 'TutorialLettuce', 'TutorialSoup',
                                      'TutorialSalad', 'TutorialLemon']):
        p.append(panel_keyed(i, ['TutRes5_%d' % i], ok(key)))
    p.append(filler(26))
    p.append(panel_keyed(27, ['TutRes5_3'], [
        hand(at(ROUND_X[0] + 30, TOP - 40), [{'type': 'TutorialHand', 'roundPan': 0}], active=False)]))
    write('Prefab/Tutorial/TutorialRes5', {'name': 'TutorialRes5', 'rect': {'stretch': True}, 'components': [
        {'type': 'TutorialRestaurant1', 'Tutorial': ['Step%d' % i for i in range(28)]}], 'children': p})

def cupcake_button():
    """The cupcake button every gameplay scene shows, with the stock on it."""
    return node('CupCake', (880, 150), (110, 110), [img('UI/cupcake', '#f06292'),
        {'type': 'CupCake', 'textNumber': 'Canvas/CupCake/Count'}],
        [node('Count', (36, -36), (60, 44), [text('5', 34)])])

def cupcake_flight():
    write('OrderEffect/FoodCupCake', node('FoodCupCake', (0, 0), (70, 70),
        [img('OrderEffect/cupcake', '#f48fb1', raycastTarget=False), {'type': 'MoveFoodCupCake'}]))

def write_all():
    kitchen()
    cupcake_flight()
    kitchen2()
    tutorial_res2()
    kitchen3()
    animation_sets()
    tutorial_res3()
    kitchen4()
    sushi_roll_set()
    kitchen5()
    tutorial_res4()
    tutorial_res5()
    tutorial_panels()
    effects()

if __name__ == '__main__':
    write_all()
    print('written')
