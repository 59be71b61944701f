#!/usr/bin/env python3
"""Writes the level-play content: the seven gameplay scenes' level part, the customer,
order-bubble, served-dish and popup templates. Run from the repository root; the kitchens
fill the empty "Kitchen" object of each scene later."""
import json, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'kitchen'))
import gen_kitchen_assets  # the kitchens under "Kitchen"
import gen_kitchen67_assets  # the pizza and sandwich kitchens
gen_kitchen_assets.KITCHENS.update(gen_kitchen67_assets.KITCHENS)
from gen_kitchen_assets import img, write  # one writer for all generated content

def rect(pos=(0, 0), size=(100, 100), **kw):
    r = {'pos': list(pos), 'size': list(size)}
    r.update(kw)
    return r

def text(t, size=36, color='#ffffff', **kw):
    c = {'type': 'Text', 'text': t, 'fontSize': size, 'color': color}
    c.update(kw)
    return c

# ---- catalogues (mirrors the order catalogue in code; only the shape matters here)
CATALOG = {
 1: ["A", "8", "A 8", "8 8", "A A", "B", "8 B", "B B", "B A", "A B 8", "8 A 9", "B 9 8", "B A 9", "B 9", "A 9",
     "8 9", "9 9", "9", "A A 8", "A A 9", "A A B"],
 2: ["A", "12", "A 12", "12 12", "A A", "B", "12 B", "B B", "B A", "A B 12", "12 A 13", "B 13 12", "B A 13",
     "B 13", "A 13", "12 13", "13 13", "13"],
 3: ["A", "18", "A 18", "18 18", "A A", "B", "18 B", "B B", "B A", "A B 18", "B B 18", "B B A", "A A 18"],
 4: ["A", "35", "A 35", "35 35", "A A", "A A 35", "B", "35 B", "B B", "B A", "A B 35", "A A B"],
 5: ["A", "9", "A 9", "9 9", "A A", "B", "9 B", "B B", "A B", "A B 9", "A 10 9", "B 10 9", "B 10 A", "B 10",
     "A 10", "9 10", "10 10", "10"],
 6: ["13", "A", "13 A", "13 13", "14", "14 14", "13 14", "A A", "14 A", "13 14 A", "14 14 A", "13 13 A",
     "13 A A", "14 A A", "13 14 14"],
 7: ["A", "9", "A A", "9 9", "A 9", "9 A A", "9 9 A", "8 A", "A 9 8", "8 8 9", "10 10", "A 10", "9 10", "8 10",
     "9 10 A", "10 8 9", "10 10 9", "9 8 A", "10 A A", "8 8 10", "10 10 A"],
}
FOLDER = {1: 'Order', 2: 'Order2', 3: 'Order3', 4: 'Order4', 5: 'order5', 6: 'Order6', 7: 'Order7'}
FIXED_SPRITE = {(1, 8): 'restaurant0/up1/soda', (1, 9): 'restaurant0/up1/fried',
                (2, 12): 'Restaurant2/Up1/soda', (2, 13): 'Restaurant2/Up1/nacho',
                (3, 18): 'Restaurant3/Up1/coffee-finish', (4, 35): 'Restaurant4/Up1/tea',
                # Bands 5-7 set these from the kitchen; the template shows a default meanwhile.
                (5, 9): 'restaurant5/Up1/soda', (5, 10): 'restaurant5/Up1/soup',
                (6, 13): 'Restaurant6/Up1/soda', (6, 14): 'Restaurant6/Up1/orderChicken',
                (7, 8): 'Restaurant7/Up1/donut', (7, 9): 'Restaurant7/Up1/soda', (7, 10): 'Restaurant7/Up1/soup'}

def sushi_node(name, pos, size):
    return {'name': name, 'rect': rect(pos, size),
            'components': [img('Restaurant4/Up1/dish-sushi'),
                           {'type': 'SushiOrder', 'dish': '.', 'sushi': name + '/Roll', 'wasabi': name + '/Wasabi',
                            'ginger': name + '/Ginger'}],
            'children': [{'name': 'Roll', 'rect': rect((0, 4), (size[0] * 0.7, size[1] * 0.6)), 'components': [img('Restaurant4/Up1/sushi-1')]},
                         {'name': 'Wasabi', 'active': False, 'rect': rect((-size[0] * 0.3, -size[1] * 0.25), (size[0] * 0.3, size[1] * 0.3)), 'components': [img()]},
                         {'name': 'Ginger', 'active': False, 'rect': rect((size[0] * 0.3, -size[1] * 0.25), (size[0] * 0.3, size[1] * 0.3)), 'components': [img()]}]}

PIZZA_LAYERS = ['Sauce', 'Peppers', 'Pepperoni', 'Mozarella', 'Mushrooms']
def pizza_node(name, pos, size, prefix=''):
    p = prefix + name + '/' if prefix is not None else ''
    comp = {'type': 'PizzaOrder', 'Pizza': '.' if not prefix and prefix is not None else '.'}
    base = name + '/'
    comp = {'type': 'PizzaOrder', 'Pizza': '.'}
    for l in PIZZA_LAYERS:
        comp[l] = base + l
    return {'name': name, 'rect': rect(pos, size),
            'components': [img('Restaurant6/Up1/pizza-base'), comp],
            'children': [{'name': l, 'active': False, 'rect': rect((0, 0), (size[0] * 0.8, size[1] * 0.8)),
                          'components': [img('Restaurant6/Up1/' + l.lower() + '-pizza')]} for l in PIZZA_LAYERS]}

SW_LAYERS = ['subway', 'meat1', 'meat2', 'salad', 'cheese', 'tomato', 'topSW']
def subway_node(name, pos, size, root_is_self=False):
    base = '' if root_is_self else name + '/'
    comp = {'type': 'SubwayOrder'}
    for l in SW_LAYERS:
        comp[l] = base + l
    kids = []
    for i, l in enumerate(SW_LAYERS):
        kids.append({'name': l, 'active': l in ('subway', 'topSW'), 'rect': rect((0, -size[1] * 0.3 + i * size[1] * 0.1), (size[0] * 0.8, size[1] * 0.25)),
                     'components': [img(None, ['#d9a35b', '#8a4a2a', '#8a4a2a', '#5fb548', '#f4d03f', '#e74c3c', '#e0b070'][i])]})
    return {'name': name, 'rect': rect(pos, size), 'components': [img(None, '#ffffff40'), comp], 'children': kids}

def bubble(r, n, spec):
    items = spec.split()
    w = 90 * len(items) + 40
    children, refs = [], []
    for i, tok in enumerate(items):
        pos = (-45 * (len(items) - 1) + 90 * i, 4)
        name = 'Item%d' % i
        refs.append(name)
        if tok == 'A' and r == 4:
            children.append(sushi_node(name, pos, (80, 70)))
        elif tok == 'A' and r == 6:
            children.append(pizza_node(name, pos, (80, 80)))
        elif tok == 'A' and r == 7:
            children.append(subway_node(name, pos, (80, 70)))
        else:
            sprite = FIXED_SPRITE.get((r, int(tok))) if tok.isdigit() else None
            children.append({'name': name, 'rect': rect(pos, (80, 80)), 'components': [img(sprite)]})
    return {'name': 'Food%d' % n, 'rect': rect((0, 0), (w, 120)),
            'components': [img('Order/bubble', '#ffffffee'), {'type': 'MenuOrder', 'listFood': refs}],
            'children': children}

def customers():
    paths = []
    palette = ['#f39c12', '#3498db', '#9b59b6', '#1abc9c', '#e67e22', '#2ecc71', '#e84393', '#34495e', '#c0392b']
    for k in range(1, 10):
        noel = k == 9
        name = 'Customer%d' % k
        folder = 'Customer/Noel' if noel else 'Customer/c%d' % k
        tpl = {
            'name': name, 'rect': rect((0, 0), (220, 300)),
            'components': [
                img(folder + '/idle', palette[k - 1]),
                {'type': 'SkeletonAnimation', 'skeletonPath': folder, 'startingAnimation': 'walk',
                 'animations': {'idle': 1.0, 'walk': 0.8, 'sad': 1.0, 'angry': 1.0, 'happy': 1.2}},
                {'type': 'AudioSource'},
                {'type': 'PlayerController', 'animationSkeleton': '.', '_OrderBanner': 'Banner', 'MenuOrder': 'Bubble',
                 'characterSound': '.', 'sound_move': 'Sound/customer_move', 'sound_hello1': 'Sound/customer_hello',
                 'sound_showOrder3': 'Sound/customer_order', 'sound_eatFood': 'Sound/customer_eat',
                 'sound_drink': 'Sound/customer_drink', 'sound_angry1': 'Sound/customer_angry1',
                 'sound_angry2': 'Sound/customer_angry2', 'isNoel': noel}],
            'children': [
                {'name': 'Bubble', 'rect': rect((0, 235), (10, 10))},
                {'name': 'Banner', 'active': False, 'rect': rect((0, 168), (200, 28)),
                 'components': [img('UI/bar-bg', '#2d2d2d'),
                                {'type': 'CountTimeOrder', 'img': 'Banner/Bar', 'heart': 'Banner/Heart', '_playerControl': '/'}],
                 'children': [
                     {'name': 'Bar', 'rect': {'stretch': True}, 'components': [img('barfull', '#5bd75b', fillMethod=0)]},
                     {'name': 'Heart', 'active': False, 'rect': rect((-118, 0), (40, 40)), 'components': [img('Icon/heart', '#ff4d6d')]}]}]}
        write('Prefab/gamePlay/' + name, tpl)
        paths.append('Prefab/gamePlay/' + name)
    return paths

def flights():
    def plain(folder, ident, comp, **extra):
        c = {'type': comp}
        c.update(extra)
        return {'name': 'Food%d' % ident, 'rect': rect((0, 0), (80, 80)), 'components': [img(), c]}
    for i in range(1, 10): write('OrderEffect/Food%d' % i, plain('OrderEffect', i, 'MoveOrder', idFood=i))
    for i in range(1, 14): write('OrderEffect2/Food%d' % i, plain('OrderEffect2', i, 'MoveOrder', idFood=i))
    for i in range(1, 19): write('OrderEffect3/Food%d' % i, plain('OrderEffect3', i, 'MoveOrder', idFood=i))
    for i in range(1, 11): write('ordereffect5/Food%d' % i, plain('ordereffect5', i, 'MoveOrder', idFood=i))
    for i in (33, 34, 35): write('OrderEffect4/Food%d' % i, plain('OrderEffect4', i, 'MoveOrder4', idFood=i))
    for i in (13, 14): write('OrderEffect6/Food%d' % i, plain('OrderEffect6', i, 'MoveOrder6', idFood=i))
    for i in (8, 9, 10): write('OrderEffect7/Food%d' % i, plain('OrderEffect7', i, 'MoveOrder7', idFood=i))
    s = sushi_node('SushiEffect', (0, 0), (80, 70))
    s['components'][1].update({'sushi': 'Roll', 'wasabi': 'Wasabi', 'ginger': 'Ginger'})
    s['components'].append({'type': 'MoveOrder4'})
    write('OrderEffect4/SushiEffect', s)
    p = pizza_node('PizzaEffect', (0, 0), (80, 80))
    for l in PIZZA_LAYERS: p['components'][1][l] = l
    p['components'].append({'type': 'MoveOrder6'})
    write('OrderEffect6/PizzaEffect', p)
    w = subway_node('SubwayDish', (0, 0), (80, 70), root_is_self=True)
    w['components'].append({'type': 'MoveOrder7'})
    write('OrderEffect7/SubwayDish', w)

def popups():
    write('Prefab/Combo', {'name': 'Combo', 'rect': rect((0, 0), (240, 160)), 'components': [
        {'type': 'ComboController', 'textCoin': 'Body/Coin', 'textCombo': 'Body/Label', 'conbo': 'Body',
         'animCombo': 'Body', 'comboX3': 'Sound/combo', 'audio': '.'}, {'type': 'AudioSource'}],
        'children': [{'name': 'Body', 'rect': rect((0, 260), (220, 120)), 'components': [
            img('Combo/combo', '#ffb300'), {'type': 'SkeletonAnimation', 'skeletonPath': 'Combo', 'animations': {'3': 1.0, '4': 1.0, '5': 1.0}}],
            'children': [{'name': 'Label', 'rect': {'stretch': True}, 'components': [text('+3', 56, '#ffffff', outline=True)]},
                         {'name': 'Coin', 'rect': rect((0, -70), (200, 50)), 'components': [text('COMBO', 30, '#fff59d')]}]}]})
    write('Prefab/Expressions', {'name': 'Expressions', 'rect': rect((0, 0), (110, 110)), 'components': [
        img('Expressions/face1'), {'type': 'ExpressionsController', 'ExpressImage': '.', 'sprite1': 'Expressions/face1',
                                   'sprite2': 'Expressions/face2', 'sprite3': 'Expressions/face3', 'numberCoinText': 'Coin'}],
        'children': [{'name': 'Coin', 'rect': rect((0, -70), (120, 40)), 'components': [text('', 28)]}]})
    write('Prefab/Bonus', {'name': 'Bonus', 'rect': rect((0, 0), (160, 60)), 'components': [
        text('+0', 44, '#ffe066', outline=True), {'type': 'BonusController', 'textCoin': '.'}]})
    write('StarPartical', {'name': 'StarPartical', 'rect': rect((0, 0), (10, 10)), 'components': [
        {'type': 'ParticleSystem', 'duration': 0.6, 'loop': False, 'playOnAwake': True, 'burst': 12, 'sprite': 'UI/star-spark'}]})
    # A served customer's "+N": its creator sets the text, PlusCoin rises and fades it.
    write('Prefab/gamePlay/TextCoin', {'name': 'TextCoin', 'rect': rect((0, 0), (160, 60)), 'components': [
        text('+0', 40, '#ffe066'), {'type': 'PlusCoin', 'txtNUmber': '.'}]})
    # A collected tip's coin: the root travels to the top bar, the coin swings and lands.
    write('Prefab/gamePlay/CoinFlight', {'name': 'CoinFlight', 'rect': rect((0, 0), (10, 10)), 'children': [
        {'name': 'Coin', 'rect': rect((0, 0), (70, 70)), 'components': [img('UI/coin', raycastTarget=False),
                                                                       {'type': 'StarEffect', 'time': 0.6}]}]})
    for name, buy_cus in (('NeedBuyCus', True), ('NeedBuyTime', False), ('NeedBuyCus1', True), ('NeedBuyTime1', False)):
        write('Prefab/gamePlay/' + name, continue_offer(name, buy_cus))
    write('Prefab/gamePlay/GameLoseEndless', endless_end())
    write('Prefab/Tutorial/TutorialEndless', tutorial_endless())

def label(t, key, size=40, color='#ffffff', **kw):
    return [text(t, size, color, bestFit=True, minSize=14, maxSize=size, **kw), {'type': 'TranslateUtilities', 'keyTranslate': key}]

def button(name, pos, size, color, method, kids):
    return {'name': name, 'rect': rect(pos, size), 'components': [img(None, color),
            {'type': 'Button', 'onClick': [{'target': '/', 'method': method}]}, {'type': 'ButtonHandle'}], 'children': kids}

def continue_offer(name, buy_cus):
    """One layout for every continue offer: the stars so far, what the level earned, the offer,
    the gem balance with its "+", Buy for 2 gems and Quit."""
    title, offer = (('OfferCustomersTitle', 'More customers?'), ('OfferCustomers', '+3 customers')) if buy_cus else \
                   (('OfferTimeTitle', 'More time?'), ('OfferTime', '+30 seconds'))
    panel_kids = [
        {'name': 'Title', 'rect': rect((0, 250), (820, 90)), 'components': label(title[1], title[0], 60, '#ffd27a', outline=True)},
        {'name': 'Star1', 'rect': rect((-70, 160), (110, 110)), 'components': [img('StarOff')]},
        {'name': 'Star2', 'rect': rect((70, 160), (110, 110)), 'components': [img('StarOff')]},
        {'name': 'Earned', 'rect': rect((0, 60), (600, 80)), 'children': [
            {'name': 'Icon', 'rect': rect((-120, 0), (80, 80)), 'components': [img('Icon/coin')]},
            {'name': 'Value', 'rect': rect((60, 0), (260, 70)), 'components': [text('0', 48)]}]},
        {'name': 'Offer', 'rect': rect((0, -30), (820, 80)), 'components': label(offer[1], offer[0], 50)},
        {'name': 'Wallet', 'rect': rect((0, -120), (420, 80)), 'components': [img('UI/wallet-bg', '#00000050')], 'children': [
            {'name': 'Icon', 'rect': rect((-150, 0), (70, 70)), 'components': [img('Icon/gem')]},
            {'name': 'Value', 'rect': rect((0, 0), (200, 64)), 'components': [text('0', 44)]},
            button('btnGem', (170, 0), (70, 70), '#3c9a4a', 'BuyGem',
                   [{'name': 'Label', 'rect': {'stretch': True}, 'components': [text('+', 56)]}])]},
        button('btnBuy', (-190, -240), (320, 110), '#3c9a4a', 'BuyNeedMoreCus' if buy_cus else 'BuyNeedMoreTime', [
            {'name': 'Label', 'rect': rect((-50, 0), (200, 90)), 'components': label('Buy', 'OfferBuy', 46, font='bold')},
            {'name': 'Gem', 'rect': rect((80, 0), (60, 60)), 'components': [img('Icon/gem')]},
            {'name': 'Price', 'rect': rect((130, 0), (60, 70)), 'components': [text('2', 44)]}]),
        button('btnQuit', (190, -240), (320, 110), '#7f6a55', 'Quit', [
            {'name': 'Label', 'rect': {'stretch': True}, 'components': label('No, thanks', 'OfferQuit', 40, font='bold')}])]
    return {'name': name, 'rect': {'stretch': True}, 'components': [img(None, '#000000b0'),
        {'type': 'BackAction', 'onBack': [{'target': '/', 'method': 'Quit'}]},
        {'type': 'NeedBuyCus', 'isBuyCus': buy_cus, 'txtCoins': 'Panel/Earned/Value', 'txtSpoon': 'Panel/Wallet/Value',
         'txtPriceGem': 'Panel/btnBuy/Price', 'icon': 'Panel/Earned/Icon', 'star': ['Panel/Star1', 'Panel/Star2'], 'audio': '.'},
        {'type': 'AudioSource'}],
        'children': [{'name': 'Panel', 'rect': rect((0, 0), (960, 680)), 'components': [img('UI/popup', '#4a3322')],
                      'children': panel_kids}]}

def endless_end():
    """The endless run's end: why it ended, what it earned, Continue for coins and Map."""
    reasons = [{'name': n, 'active': False, 'rect': rect((0, 150), (130, 130)), 'components': [img(sp)]}
               for n, sp in (('IconAngry', 'Icon/no-angry'), ('IconFire', 'Icon/no-fire'), ('IconBin', 'Icon/icontr'))]
    earned = lambda name, icon, y: {'name': name, 'rect': rect((0, y), (600, 80)), 'children': [
        {'name': 'Icon', 'rect': rect((-120, 0), (80, 80)), 'components': [img(icon)]},
        {'name': 'Value', 'rect': rect((60, 0), (260, 70)), 'components': [text('0', 48)]}]}
    panel_kids = [
        {'name': 'Title', 'rect': rect((0, 260), (820, 90)), 'components': label('The run is over!', 'EndlessOver', 60, '#ffd27a', outline=True)}]
    panel_kids += reasons
    panel_kids += [earned('Coins', 'Icon/coin', 30), earned('Gems', 'Icon/gem', -60),
        button('btnBuy', (-200, -240), (380, 110), '#3c9a4a', 'ButtonBuy', [
            {'name': 'Label', 'rect': rect((-70, 0), (220, 90)), 'components': label('Continue', 'EndlessContinue', 40, font='bold')},
            {'name': 'Coin', 'rect': rect((80, 0), (50, 50)), 'components': [img('Icon/coin')]},
            {'name': 'Price', 'rect': rect((140, 0), (80, 70)), 'components': [text('0', 40, font='bold')]}]),
        button('btnMap', (200, -240), (320, 110), '#7f6a55', 'ButtonBackMap', [
            {'name': 'Label', 'rect': {'stretch': True}, 'components': label('Map', 'EndlessToMap', 44, font='bold')}]),
        {'name': 'Leaving', 'active': False, 'rect': rect((0, -330), (600, 60)), 'components': label('Back to the map...', 'EndlessLeaving', 36)}]
    return {'name': 'GameLoseEndless', 'rect': {'stretch': True}, 'components': [img(None, '#000000b0'),
        {'type': 'BackAction', 'onBack': [{'target': '/', 'method': 'ButtonBackMap'}]},
        {'type': 'GameLostEndless', 'txtEarnedCoin': 'Panel/Coins/Value', 'txtEarnedGem': 'Panel/Gems/Value',
         'txtBuyCoin': 'Panel/btnBuy/Price', 'iconFire': 'Panel/IconFire', 'iconAngry': 'Panel/IconAngry',
         'iconBin': 'Panel/IconBin', 'backMapEl': 'Panel/Leaving', 'audio': '.'},
        {'type': 'AudioSource'}],
        'children': [{'name': 'Panel', 'rect': rect((0, 0), (960, 720)), 'components': [img('UI/popup', '#4a3322')],
                      'children': panel_kids}]}

def tutorial_endless():
    """Three panels before the first endless run; the last one writes its key."""
    def step(i, t, key, method, args, btn_label, btn_key):
        return {'name': 'Step%d' % i, 'active': False, 'rect': {'stretch': True}, 'components': [img(None, '#00000070')],
                'children': [{'name': 'ImgChar', 'rect': rect((-560, 150), (300, 300)),
                              'components': [img('Tutorial/chef', '#f5cba7', raycastTarget=False)],
                              'children': [{'name': 'bubble', 'rect': rect((420, 60), (700, 240)),
                                            'components': [img('Tutorial/bubble', '#ffffffee', raycastTarget=False)],
                                            'children': [{'name': 'Text', 'rect': rect((0, 0), (650, 210)),
                                                          'components': [text(t, 36, '#3e2723'), {'type': 'TranslateUtilities', 'keyTranslate': key}]}]}]},
                             {'name': 'Next', 'rect': rect((300, -200), (300, 110)), 'components': [img(None, '#3c9a4a'),
                                  {'type': 'Button', 'onClick': [dict({'target': '/', 'method': method}, **({'args': args} if args else {}))]},
                                  {'type': 'ButtonHandle'}],
                              'children': [{'name': 'Label', 'rect': {'stretch': True}, 'components': label(btn_label, btn_key, 46, font='bold')}]}]}
    steps = [step(0, 'Welcome to the endless run! Customers keep coming as long as you serve them well.', 'TutEndless0', 'GoToStep', [1], 'Next', 'UpgradeNext'),
             step(1, 'An angry customer, burnt food or food in the bin ends the run. You can pay coins to go on.', 'TutEndless1', 'GoToStep', [2], 'Next', 'UpgradeNext'),
             step(2, 'Every order pays coins, and from 50 customers on you earn gems. Good luck!', 'TutEndless2', 'FinishTutorial', ['TutorialEndless'], 'OK', '925')]
    return {'name': 'TutorialEndless', 'rect': {'stretch': True},
            'components': [{'type': 'TutorialEndless', 'Tutorial': ['Step0', 'Step1', 'Step2']}], 'children': steps}

def level_boosters():
    """The two boosters used during a level: stop time and serve fast, each with its stock."""
    def booster(name, pos, icon, comp, method, extra=()):
        return {'name': name, 'rect': rect(pos, (120, 120)), 'components': [img(icon, '#ffffff'), comp,
                    {'type': 'Button', 'onClick': [{'target': '.', 'method': method}]}, {'type': 'ButtonHandle'}],
                'children': [{'name': 'Count', 'rect': rect((45, -45), (60, 50)), 'components': [img(None, '#c0392b')],
                              'children': [{'name': 'Value', 'rect': {'stretch': True}, 'components': [text('5', 34)]}]}] + list(extra)}
    stop = booster('StopTime', (-880, 330), 'BoostShop/stoptime',
                   {'type': 'BoostTimeCharacter', 'txtNumber': 'Canvas/LevelBoosters/StopTime/Count/Value',
                    'txtTimer': 'Canvas/LevelBoosters/StopTime/Timer'}, 'StopTimeCharacter',
                   [{'name': 'Timer', 'active': False, 'rect': rect((140, 0), (160, 50)), 'components': [text('00:15', 34, '#8fd3ff', outline=True)]}])
    fast = booster('ServeFast', (-880, 180), 'BoostShop/servefast',
                   {'type': 'BoostFastFood', 'textNumber': 'Canvas/LevelBoosters/ServeFast/Count/Value'}, 'ServeFast')
    return {'name': 'LevelBoosters', 'rect': rect((0, 0), (1920, 1080)), 'components': [], 'children': [stop, fast]}

def panel(name, label, color='#000000c0'):
    return {'name': name, 'active': False, 'rect': {'stretch': True}, 'components': [img(None, color)],
            'children': [{'name': 'Label', 'rect': rect((0, 0), (900, 120)), 'components': [text(label, 64, '#ffd27a', outline=True)]}]}

def top_bar():
    lights = [{'name': 'Combo%d' % i, 'active': False, 'rect': rect((270 + 44 * i, -40), (36, 36)), 'components': [img('UI/combo-light', '#ffcc00')]} for i in range(1, 6)]
    return {'name': 'TopBar', 'rect': {'anchorMin': [0.5, 1], 'anchorMax': [0.5, 1], 'pivot': [0.5, 1], 'pos': [0, -10], 'size': [1880, 130]},
            'components': [img('UI/topbar', '#2b1d14d0'),
                           {'type': 'TopBar', 'txtCoins': 'Canvas/TopBar/Progress/CoinsText', 'txtCUS_NUM': 'Canvas/TopBar/IconCus/Count',
                            'txtTimer': 'Canvas/TopBar/IconTimer/Count', 'imgCoin': 'Canvas/TopBar/Progress/Fill',
                            'iconCoins': 'Canvas/TopBar/Progress/Icon', 'iconFinish': 'Canvas/TopBar/Finish/Icon',
                            'bg_iconFinish': 'Canvas/TopBar/Finish', 'imgStar1': 'Canvas/TopBar/Progress/Star1',
                            'imgStar2': 'Canvas/TopBar/Progress/Star2', 'imgStar3': 'Canvas/TopBar/Progress/Star3',
                            'IconTimer': 'Canvas/TopBar/IconTimer', 'IconCus': 'Canvas/TopBar/IconCus',
                            'pasueButton': 'Canvas/TopBar/Pause', 'goldPopup': 'Canvas/GoldPopup', 'combo1': 'Canvas/TopBar/Combo1', 'combo2': 'Canvas/TopBar/Combo2',
                            'combo3': 'Canvas/TopBar/Combo3', 'combo4': 'Canvas/TopBar/Combo4', 'combo5': 'Canvas/TopBar/Combo5',
                            'imgTimeCombo': 'Canvas/TopBar/ComboBar'}],
            'children': [
                {'name': 'Progress', 'rect': rect((-420, 0), (760, 60)), 'components': [img('UI/progress-bg', '#5a4030')], 'children': [
                    {'name': 'Fill', 'rect': {'stretch': True}, 'components': [img('UI/progress-fill', '#f5b731', fillMethod=0, fillAmount=0)]},
                    {'name': 'Icon', 'rect': rect((-410, 0), (70, 70)), 'components': [img('Icon/coin', '#ffd700')]},
                    {'name': 'Star1', 'rect': rect((-380 + 760 * 0.65, 0), (56, 56)), 'components': [img('StarOff')]},
                    {'name': 'Star2', 'rect': rect((-380 + 760 * 0.82, 0), (56, 56)), 'components': [img('StarOff')]},
                    {'name': 'Star3', 'rect': rect((-380 + 760 * 0.97, 0), (56, 56)), 'components': [img('StarOff')]},
                    {'name': 'CoinsText', 'rect': rect((0, -52), (400, 44)), 'components': [text('0/0', 34)]}]},
                {'name': 'IconCus', 'rect': rect((120, 0), (80, 80)), 'components': [img('Icon/customer', '#8fd3ff')], 'children': [
                    {'name': 'Count', 'rect': rect((80, 0), (100, 60)), 'components': [text('0', 44)]}]},
                {'name': 'IconTimer', 'active': False, 'rect': rect((120, -0), (80, 80)), 'components': [img('Icon/timer', '#ffffff')], 'children': [
                    {'name': 'Count', 'rect': rect((80, 0), (100, 60)), 'components': [text('0', 44)]}]},
                {'name': 'Finish', 'active': False, 'rect': rect((700, 0), (90, 90)), 'components': [img('UI/finish-bg', '#00000060')], 'children': [
                    {'name': 'Icon', 'rect': rect((0, 0), (70, 70)), 'components': [img('Icon/no-angry')]},
                    {'name': 'Broken', 'active': False, 'rect': rect((0, 0), (80, 80)), 'components': [img('UI/broken', '#ff000080')]}]},
                {'name': 'ComboBar', 'rect': rect((400, 20), (220, 14)), 'components': [img('UI/combo-bar', '#ffcc00', fillMethod=0, fillAmount=0)]},
                {'name': 'Pause', 'rect': rect((870, 0), (100, 100)), 'components': [img('UI/pause', '#e0703a'), {'type': 'Button'}]}] + lights}

def goal_popup():
    return {'name': 'GoalPopup', 'rect': rect((0, 0), (820, 520)), 'components': [img('UI/goal-card', '#4a3322f0'),
        {'type': 'GoalPopup', 'imgFinish': 'Canvas/GoalPopup/Goal/Finish', 'imgCoin': 'Canvas/GoalPopup/Coin',
         'imgRequired': 'Canvas/GoalPopup/Required', 'imgPlus': 'Canvas/GoalPopup/Plus',
         'desFinish': 'Canvas/TopBar/IconCus', 'desCoin': 'Canvas/TopBar/Progress/Icon', 'desIcon': 'Canvas/TopBar/Finish',
         'levelText': 'Canvas/GoalPopup/Level', 'goldText': 'Canvas/GoalPopup/Gold', 'finish': 'Canvas/GoalPopup/Goal/Text'}],
        'children': [{'name': 'Level', 'rect': rect((0, 190), (400, 80)), 'components': [text('1', 64, '#ffd27a')]},
                     # The goal's count stands beside its icon, clear of the coin row below
                     # when the goal moves down for want of a requirement icon.
                     {'name': 'Goal', 'rect': rect((-240, 0), (10, 10)), 'components': [{'type': 'animationInforGoal'}], 'children': [
                         {'name': 'Finish', 'rect': rect((0, 0), (110, 110)), 'components': [img('Icon/customer', '#8fd3ff')]},
                         {'name': 'Text', 'rect': rect((120, 0), (130, 60)), 'components': [text('x0', 44, bestFit=True, minSize=14, maxSize=44)]}]},
                     {'name': 'Plus', 'rect': rect((0, 0), (60, 60)), 'components': [text('+', 60)]},
                     {'name': 'Required', 'rect': rect((200, 0), (110, 110)), 'components': [img('Icon/no-angry')]},
                     {'name': 'Coin', 'rect': rect((0, -170), (70, 70)), 'components': [img('Icon/coin', '#ffd700')]},
                     {'name': 'Gold', 'rect': rect((135, -170), (190, 60)), 'components': [text('x0', 44)]}]}

def menu_board():
    entries = []
    for i in range(9):
        entries.append({'name': 'Entry%d' % i, 'rect': rect((-360 + 180 * (i % 5), 80 - 200 * (i // 5)), (150, 150)),
                        'components': [img('Restaurant4/Menu/entry%d' % i)],
                        'children': [{'name': 'Name', 'rect': rect((0, -90), (160, 40)), 'components': [text('Dish %d' % i, 26)]}]})
    return {'name': 'MenuBoard', 'rect': rect((-820, -60), (200, 260)), 'components': [img('Restaurant4/menu-board', '#ffffff'),
        {'type': 'TapMenu', 'panelMenu': 'Canvas/MenuPanel', 'menuSushi': ['Canvas/MenuPanel/Entry%d' % i for i in range(9)]}]}, \
        {'name': 'MenuPanel', 'active': False, 'rect': rect((0, 0), (1000, 560)), 'components': [img('Restaurant4/menu-panel', '#fffffff0')], 'children': entries}

BACKDROP = {1: '#7b4b2a', 2: '#8c5a2b', 3: '#b07aa1', 4: '#35546b', 5: '#2e6f80', 6: '#8e3b2e', 7: '#5b6d2e'}

def scene(r, players):
    slots_x = [-600, -200, 200, 600]
    slots = []
    for i, x in enumerate(slots_x):
        slots.append({'name': 'Slot%d' % i, 'rect': rect((x, 40), (220, 40)), 'components': [{'type': 'ListOrder', 'Coins': 'Canvas/Slots/Slot%d/Coins' % i}],
                      'children': [{'name': 'Coins', 'active': False, 'rect': rect((0, -170), (150, 90)),
                                    'components': [img('UI/coin-pile', '#ffd700'), {'type': 'CoinsEffect', 'id': i, 'Topbar': 'Canvas/TopBar/Progress/Icon',
                                                                    'StarEffect': 'Prefab/gamePlay/CoinFlight'},
                                                   {'type': 'AudioSource', 'clip': 'Sound/cash'}]}]})
    comps = [{'type': 'Canvas'},
             {'type': 'GameManage', 'Background': 'Canvas/Background', 'ListOrders': ['Canvas/Slots/Slot%d' % i for i in range(4)],
              'Spawnpoints': ['Canvas/Background/Spawn0', 'Canvas/Background/Spawn1'], 'Player': players,
              'coins': ['Canvas/Slots/Slot%d/Coins' % i for i in range(4)], 'closed': 'Canvas/Closed',
              '_gameWin': 'Canvas/GameWin', '_gameLose': 'Canvas/GameLose', '_CusBuy': 'Canvas/CusBuy',
              '_CusBuyTime': 'Canvas/CusBuyTime', 'goldPopup': 'Canvas/GoldPopup', 'popupPause': 'Canvas/PausePopup',
              'topBar': 'Canvas/TopBar'},
             {'type': 'QuotaTable', 'restaurant': r}]
    kitchen = {'name': 'Kitchen', 'rect': rect((0, -390), (1920, 360))}
    if r == 1: comps[1]['_gameLoseEndless'] = 'Canvas/GameLoseEndless'  # the endless run plays here
    if r in gen_kitchen_assets.KITCHENS:
        comps[1].update(gen_kitchen_assets.kitchen_refs(r))
        kitchen['children'] = [gen_kitchen_assets.kitchen_child(r)]
    # The level's back key: pause (the popups above it have their own).
    comps.append({'type': 'BackAction', 'onBack': [{'target': 'Canvas', 'method': 'OnBackKey'}]})
    if r == 3: comps.append({'type': 'IndexUpgrade'})
    if r == 4: comps.append({'type': 'IndexUpgrade4'})
    children = [
        {'name': 'Backdrop', 'rect': {'stretch': True}, 'components': [img('Restaurant%d/background' % r, BACKDROP[r])]},
        {'name': 'Wall', 'rect': rect((0, 220), (1920, 420)), 'components': [img('Restaurant%d/wall' % r, '#00000030')]},
        {'name': 'Background', 'rect': rect((0, 0), (1920, 1080)), 'children': [
            {'name': 'Spawn0', 'rect': rect((-1060, 40), (10, 10))}, {'name': 'Spawn1', 'rect': rect((1060, 40), (10, 10))}]},
        {'name': 'Counter', 'rect': rect((0, -150), (1920, 120)), 'components': [img('Restaurant%d/counter' % r, '#d7b48a', raycastTarget=False)]},
        {'name': 'Slots', 'rect': rect((0, 0), (1920, 1080)), 'children': slots},
        kitchen,
        # Hung on the counter's front, below the fourth customer: it covers no order.
        {'name': 'Closed', 'active': False, 'rect': rect((760, -170), (220, 90)), 'components': [img('UI/closed', '#c0392b'), {'type': 'AudioSource', 'clip': 'Sound/closed', 'playOnAwake': True}],
         'children': [{'name': 'Label', 'rect': {'stretch': True}, 'components': [text('CLOSED', 44, bestFit=True, minSize=14, maxSize=44), {'type': 'TranslateUtilities', 'keyTranslate': 'LblClosed'}]}]},
        top_bar(),
        level_boosters(),
    ]
    if r == 4:
        board, menu = menu_board()
        children.append(board)
    children.append(gen_kitchen_assets.cupcake_button())
    children.append(goal_popup())
    if r == 4: children.append(menu)
    def offer_instance(name, tpl):  # the continue offers, hidden until the level opens one
        return {'template': 'Prefab/gamePlay/' + tpl, 'name': name, 'active': False}
    def screen(name):  # the level flow's screens, hidden until the level opens them
        return {'template': 'Prefab/gamePlay/' + name, 'name': name, 'active': False}
    children += [panel('GoldPopup', 'Shop', '#000000a0'), screen('PausePopup'), offer_instance('CusBuy', 'NeedBuyCus'),
                 offer_instance('CusBuyTime', 'NeedBuyTime'), screen('GameWin'), screen('GameLose')]
    if r == 1:
        children.insert(len(children) - 6, {'template': 'Prefab/Tutorial/TutorialEndless', 'name': 'TutorialEndless'})
        children.append(screen('GameLoseEndless'))
    # The band's music (downloaded or packaged), paused and resumed by the level's popups.
    music = {'name': 'Music', 'components': [{'type': 'AudioSource'}, {'type': 'BackgroudMusic', 'audioSouce': 'Music'}]}
    write('scenes/Restaurant%d' % r, {'name': 'Restaurant%d' % r, 'roots': [
        {'name': 'Canvas', 'rect': {'stretch': True}, 'components': comps, 'children': children}, music]})

gen_kitchen_assets.write_all()
gen_kitchen67_assets.write_all()
players = customers()
for r, specs in CATALOG.items():
    for n, spec in enumerate(specs, 1):
        write(FOLDER[r] + '/Food%d' % n, bubble(r, n, spec))
flights()
popups()
for r in range(1, 8):
    scene(r, players)
print('written')
