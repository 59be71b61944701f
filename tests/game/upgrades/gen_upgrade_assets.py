#!/usr/bin/env python3
"""Writes the seven upgrade scenes (assets/scenes/Upgrade1..7.json): the map's top bar,
one tile per item, the item panel, the locked-item popup, both back buttons, the music
and, in the first restaurant's scene, the four tutorial panels. Pictures are placeholders
at the paths the tiles ask for. Run from the repository root."""
import copy, json, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'kitchen'))
from gen_kitchen_assets import ROOT, img, node, text, write  # one writer for all generated content

# Per restaurant: the tile and panel classes, the enum field, and the tiles in enum order as
# (picture array, rule, upgrade table IdProduct, picture name). None: no tile for that item.
SHOPS = {
    1: ('DragProductUpgrade', 'SetInfoProduct', '_type', [
        ('Pan_BurgerLv', 'count', 1, 'grill'), ('Pan_HotdogLv', 'count', 2, 'hotdog-pan'),
        ('DishHotdog', 'count', 3, 'hotdog-plate'), ('DishBurger', 'count', 4, 'burger-plate'),
        ('Bun_BurgerLv', 'single', 6, 'burger-bun'), ('Bun_HotdogLv', 'count', 5, 'hotdog-bun'),
        ('BurgerLv', 'single', 8, 'patty'), ('HotdogLv', 'single', 7, 'sausage'),
        ('TomatoLv', 'single', 9, 'tomato'), ('ChetckupLv', 'single', 10, 'ketchup'),
        ('CokeLv', 'single', 16, 'soda-machine'), ('SodaLv', 'single', 11, 'soda'),
        ('ChesseLv', 'single', 12, 'cheese'), ('LettuceLv', 'single', 13, 'lettuce'),
        ('PotatoLv', 'single', 14, 'fryer'), ('FriedLv', 'single', 15, 'fries')]),
    2: ('DragProductUpgrade1', 'SetInfoProduct1', '_type1', [
        ('Pan_BurritoLv', 'count', 1, 'burrito-grill'), ('Pan_TacoLv', 'count', 2, 'taco-pan'),
        ('DishBurrito', 'count', 3, 'burrito-plate'), ('DishTaco', 'count', 4, 'taco-plate'),
        ('BurritoLv', 'single', 5, 'tortilla'), ('TacoLv', 'count', 6, 'taco-shell'),
        ('CheeseLv', 'single', 7, 'cheese'), ('MeatLv', 'single', 8, 'meat'),
        ('GuacaoleLv', 'single', 10, 'guacamole'), ('ChilliLv', 'single', 11, 'chilli'),
        ('YorgurtLv', 'single', 12, 'yogurt'), ('SaladLv', 'single', 9, 'salad'),
        ('NachoLv', 'single', 14, 'nachos'), ('SodaLv', 'single', 13, 'soda'),
        ('MachineNachoLv', 'single', 15, 'nacho-machine'), None,
        ('SaladTacoLv', 'single', 16, 'taco-salad')]),
    3: ('DragProductUpgrade2', 'SetInfoProduct2', '_type', [
        ('Pan_DonutLv', 'single', 1, 'donut-fryer'), ('DishDonutLv', 'single', 2, 'donut-plate'),
        ('DonutLv', 'single', 3, 'donut'), ('DonutTopping1Lv', 'single', 4, 'glaze'),
        ('DonutTopping2Lv', 'single', 5, 'sprinkles'), ('DonutTopping3Lv', 'single', 6, 'drizzle'),
        ('Pan_CreamLv', 'count', 7, 'cone-cooker'), ('DishCreamLv', 'single', 8, 'cream-plate'),
        ('CreamLv', 'single', 9, 'cone'), ('VanillaLv', 'single', 13, 'vanilla'),
        ('StrawberryLv', 'single', 14, 'strawberry'), ('ChocolateLv', 'single', 15, 'chocolate'),
        ('Topping1Lv', 'single', 10, 'topping1'), ('Topping2Lv', 'single', 11, 'topping2'),
        ('Topping3Lv', 'single', 12, 'topping3'), ('CoffeMachineLv', 'single', 16, 'coffee-machine'),
        ('CoffeLv', 'single', 17, 'coffee')]),
    4: ('DragProductUpgrade4', 'SetInfoProduct4', '_type', [
        ('PanSushi', 'single', 1, 'rice-cooker'), ('DishSushi', 'single', 2, 'sushi-plate'),
        ('Rice', 'single', 3, 'rice'), ('Seaweed', 'single', 4, 'seaweed'), ('Tuna', 'single', 5, 'tuna'),
        ('Salmon', 'single', 6, 'salmon'), ('Avocado', 'single', 7, 'avocado'),
        ('Wasabi', 'single', 8, 'wasabi'), ('Ginger', 'single', 9, 'ginger'),
        ('PanSoup', 'count', 10, 'soup-machine'), ('Soup', 'single', 11, 'miso'),
        ('Onion', 'single', 12, 'onion'), ('Tea', 'single', 14, 'tea'),
        ('TeaMachine', 'single', 13, 'tea-machine')]),
    5: ('DragProductUpgrade5', 'SetInforProduct5', '_type5', [
        ('FishPan', 'count', 1, 'fish-pan'), ('ShrimpPan', 'count', 2, 'shrimp-pan'),
        ('FishPlate', 'count', 3, 'fish-plate'), ('ShrimpPlate', 'count', 4, 'shrimp-plate'),
        ('Fish', 'single', 5, 'fish'), ('Shrimp', 'single', 6, 'shrimp'), ('Mazine', 'single', 7, 'mayo'),
        ('Coke', 'single', 8, 'soda'), ('ColaMachine', 'single', 9, 'soda-machine'),
        ('SoupMachine', 'single', 10, 'soup-machine'), ('Salads', 'single', 11, 'salad'),
        ('Lemon', 'single', 12, 'lemon'), ('LettuceLv', 'single', 13, 'lettuce'),
        ('Soup', 'single', 14, 'fish-soup')]),
    6: ('DragProductUpgrade6', 'SetInforProduct6', '_type6', [
        ('OvenPizza', 'count', 1, 'oven'), ('DishPizza', 'count', 3, 'pizza-plate'),
        ('BunPizza', 'single', 2, 'pizza-base'), ('Mozarella', 'single', 6, 'mozzarella'),
        ('Sauce', 'single', 7, 'sauce'), ('Coke', 'single', 8, 'soda'),
        ('ColaMachine', 'single', 9, 'soda-machine'), ('ChickenMachine', 'single', 10, 'chicken-fryer'),
        ('Peppers', 'single', 5, 'peppers'), ('Pepperoni', 'single', 12, 'pepperoni'),
        ('Mushrooms', 'single', 4, 'mushrooms'), ('Chicken', 'single', 11, 'chicken')]),
    7: ('DragProductUpgrade7', 'SetInforProduct7', '_type7', [
        ('SubwayPan', 'single', 1, 'oven'), ('DonutPan', 'single', 2, 'panDonut'),
        ('SubwayDish', 'single', 3, 'board'), ('DonutDish', 'count', 4, 'plateDonut'),
        ('Bun', 'single', 5, 'btnBun'), ('Donut', 'single', 6, 'btnDonut'), ('Meat', 'single', 7, 'btnMeat'),
        ('Coke', 'single', 8, 'soda'), ('ColaMachine', 'single', 9, 'sodaMachine'),
        ('SoupMachine', 'single', 10, 'soupMachine'), ('Salads', 'single', 11, 'btnSalad'),
        ('Cheese', 'single', 12, 'btnCheese'), ('TomatoLv', 'single', 13, 'btnTomato'),
        ('Soup', 'single', 14, 'soup')]),
}
ARRAYS = {1: 'productUpgrade', 2: 'productUpgrade1', 3: 'productUpgrade2', 4: 'productUpgrade4',
          5: 'productUpgrade5', 6: 'productUpgrade6', 7: 'productUpgrade7'}
BACKGROUND = {1: '#7fb069', 2: '#e6aa68', 3: '#f4a3c0', 4: '#8fb8de', 5: '#5fa8a0', 6: '#d9825b', 7: '#b59ad6'}
MUSIC = 'Music/UpgradeShop'

COLS, TILE_W, TILE_H, GAP_X, GAP_Y = 6, 270, 236, 295, 250
TILES_Y = -50  # the tile grid's centre on the canvas
PANEL = 'Canvas/PanelUpgrade'

def tr(key):
    return {'type': 'TranslateUtilities', 'keyTranslate': key}

def label(name, pos, size, key, fallback, font=40, color='#ffffff'):
    t = text(fallback, font, color)
    t.update({'font': 'bold', 'bestFit': True, 'minSize': 14, 'maxSize': font})
    return node(name, pos, size, [t, tr(key)] if key else [t])

def button(name, pos, size, color, calls, caption=None, key=None, active=True, sprite=None):
    # A picture keeps its own colours (tint white); a plain button is the drawn button of
    # its colour and shape, and a clear one stays a clear tap target.
    if sprite is None and len(color) == 7:
        sprite = 'UI/btn-%s-%dx%d' % (color[1:].lower(), size[0], size[1])
    comps = [img(sprite, '#ffffff' if sprite else color), {'type': 'Button', 'onClick': calls}, {'type': 'ButtonHandle'}]
    kids = [label('Label', (0, 0), size, key, caption, min(48, size[1] // 2))] if caption is not None else []
    return node(name, pos, size, comps, kids, active)

def back(target, method):
    """Esc runs the topmost open screen's or popup's back action."""
    return {'type': 'BackAction', 'onBack': [call(target, method)]}

def call(target, method, *args):
    c = {'target': target, 'method': method}
    if args: c['args'] = list(args)
    return c

def tile_pos(i):
    col, row = i % COLS, i // COLS
    return ((col - (COLS - 1) / 2) * GAP_X, 250 - row * GAP_Y)

def tile(r, index, item, spec):
    cls = SHOPS[r][0]
    array, rule, pid, picture = spec
    path = 'Canvas/Tiles/Tile%d' % index
    folder = 'Upgrade%d/' % r
    pics = []
    for n in range(3):
        x = (n - 1) * 64 if rule == 'count' else 0
        size = (90, 90) if rule == 'count' else (120, 120)
        pics.append(node('Lv%d' % (n + 1), (x, 30), size,
                         [img(folder + '%s-%d' % (picture, n + 1), '#ffffff', raycastTarget=False)], active=False))
    pics.append(node('Spare', (0, 30), (10, 10), [], active=False))
    price_bg = lambda name, pos, w, child: node(name, pos, (w, 56), [img('Upgrade/price-buy', '#ffffff', raycastTarget=False)], [child])
    price_txt = lambda name: node(name, (0, 0), (200, 50), [dict(text('0', 34), font='bold')])
    children = pics + [
        node('Name', (0, 92), (250, 40), [dict(text('', 28, '#4a2a10'), font='bold', bestFit=True, minSize=12, maxSize=28)]),
        node('Full', (0, -80), (170, 56), [img('Upgrade/full', '#ffffff', raycastTarget=False)],
             [label('Label', (0, 0), (170, 56), 'UpgradeMax', 'MAX', 34)], active=False),
        node('Price', (0, -80), (1, 1), [], [price_bg('Bg', (0, 0), 200, price_txt('txtPrice'))]),
        node('PriceAll', (0, -80), (1, 1), [], [price_bg('Coin', (-62, 0), 120, price_txt('txtPriceCoin')),
                                                 node('Gem', (62, 0), (110, 56), [img('Upgrade/price-gem', '#ffffff', raycastTarget=False)],
                                                      [price_txt('txtPriceGem')])], active=False),
        node('Lock', (0, 20), (110, 110), [img('Upgrade/lock', '#ffffff', raycastTarget=False)], active=False),
        node('Mark', (105, 88), (70, 70), [img('Upgrade/recommend', '#ffffff', raycastTarget=False)],
             [label('Label', (0, 0), (70, 70), None, '!', 40)], active=False),
    ]
    c = {'type': cls, SHOPS[r][2]: item, array: [path + '/Lv1', path + '/Lv2', path + '/Lv3', path + '/Spare', path + '/Full'],
         'iconLock': path + '/Lock', 'popupInfo': PANEL, 'idProduct': pid,
         'txtPrice': path + '/Price/Bg/txtPrice', 'txtPriceCoin': path + '/PriceAll/Coin/txtPriceCoin',
         'txtPriceGem': path + '/PriceAll/Gem/txtPriceGem',
         'txt1': PANEL + '/Box/Now/txt1', 'txt2': PANEL + '/Box/Next/txt2',
         'txt3': PANEL + '/Box/Now/txt3', 'txt4': PANEL + '/Box/Next/txt4',
         'enalbe': 'Upgrade/price-buy', 'disable': 'Upgrade/price-best', 'deActive': 'Upgrade/price-locked',
         'objPrice': path + '/Price', 'objPriceAll': path + '/PriceAll', 'recoment': path + '/Mark'}
    return node('Tile%d' % index, tile_pos(index), (TILE_W, TILE_H), [img('Upgrade/tile', '#ffffff'), c], children)

def top_bar():
    m = json.load(open(os.path.join(ROOT, 'scenes', 'Map.json')))
    keep = [copy.deepcopy(ch) for ch in m['roots'][0]['children'] if ch['name'] in ('TopBarMap', 'BuyHeart')]
    return keep

def panel(r, cls):
    column = lambda name, x, key, fallback, a, b: node(name, (x, -20), (300, 300), [], [
        label('Caption', (0, 110), (300, 60), key, fallback, 36, '#7a3b12'),
        node(a, (0, 20), (300, 90), [dict(text('', 72, '#4a2a10'), font='bold')]),
        node(b, (0, -80), (300, 60), [dict(text('', 44, '#7a3b12'))])])
    box = node('Box', (0, 0), (1000, 640), [img('Upgrade/panel', '#ffffff')], [
        node('Name', (0, 250), (800, 80), [dict(text('', 56, '#7a3b12'), font='bold', bestFit=True, minSize=20, maxSize=56)]),
        column('Now', -240, 'UpgradeNow', 'Now', 'txt1', 'txt3'),
        node('Arrow', (0, 0), (120, 80), [dict(text('>', 72, '#3c9a4a'), font='bold')]),
        column('Next', 240, 'UpgradeNext', 'Next', 'txt2', 'txt4'),
        button('BuyCoin', (-380, -250), (110, 80), '#f1c40f', [call(PANEL, 'coinsPopupShow')], '+', None, sprite='UI/coin'),
        button('BuyGem', (-250, -250), (110, 80), '#5dade2', [call(PANEL, 'gemPopupShow')], '+', None, sprite='UI/gem'),
        button('Upgrade', (150, -250), (360, 110), '#3c9a4a', [call(PANEL, 'Upgrade')], 'Upgrade', 'UpgradeBuy'),
        button('Close', (470, 290), (90, 90), '#c0392b', [call(PANEL, 'Closed')], 'X'),
    ])
    comp = {'type': cls, 'nameItem': PANEL + '/Box/Name', 'buyCoin': PANEL + '/Box/BuyCoin', 'buyGem': PANEL + '/Box/BuyGem',
            'bgBlack': 'Canvas/BgBlack', 'btnUprgade': PANEL + '/Box/Upgrade'}
    return node('PanelUpgrade', (-1024, 0), (1000, 640), [comp, back(PANEL, 'Closed')], [box], active=False)

def popup_info():
    p = 'Canvas/PopupInfo'
    return node('PopupInfo', (0, 0), (1920, 1080), [img(None, '#00000080'), {'type': 'PopupInfoUpgrade'}, back(p, 'ClosedPopupInfo')], [
        node('Box', (0, 0), (760, 420), [img('Upgrade/panel', '#ffffff')]),
        node('title', (0, 120), (680, 80), [dict(text('', 52, '#7a3b12'), font='bold', bestFit=True, minSize=18, maxSize=52)]),
        label('Info', (0, 0), (680, 120), 'UpgradeLockedInfo', 'Keep playing to unlock this upgrade.', 38, '#4a2a10'),
        button('Ok', (0, -140), (260, 96), '#3c9a4a', [call(p, 'ClosedPopupInfo')], 'OK', '925'),
    ], active=False)

BACK_POS = (-800, -478)

def tutorial():
    t = 'Canvas/Tutorial'
    dim = lambda: img(None, '#00000090')
    tip = lambda key, fallback, pos: node('Tip', pos, (900, 150), [img('Upgrade/tip', '#ffffff')], [
        label('Text', (0, 0), (860, 130), key, fallback, 40, '#4a2a10')])
    hand = lambda pos: node('hand', pos, (90, 90), [img('Tutorial/hand', '#ffffff', raycastTarget=False)])
    clear = '#ffffff01'
    x, y = tile_pos(0)
    up = (150, -250)
    steps = [
        node('Step0', (0, 0), (1920, 1080), [dim()], [
            tip('UpgradeTutorial0', 'Upgrade your grill: the second one is free!', (200, 270)),
            button('Target', (x, y + TILES_Y), (TILE_W, TILE_H), clear,
                   [call('Canvas/Tiles/Tile0', 'ClickItem'), call(t, 'SetStep', 1)]),
            hand((x + 90, y + TILES_Y - 90))], active=False),
        node('Step1', (0, 0), (1920, 1080), [img(None, '#00000001')], [
            tip('UpgradeTutorial1', 'Tap Upgrade to buy it.', (0, 420)),
            button('Target', up, (360, 110), clear, [call(PANEL, 'Upgrade'), call(t, 'SetStep', 2)]),
            hand((up[0] + 120, up[1] - 60))], active=False),
        node('Step2', (0, 0), (1920, 1080), [dim()], [
            tip('UpgradeTutorial2', 'Two grills now, and the patties cook faster!', (0, 80)),
            button('Ok', (0, -120), (260, 96), '#3c9a4a', [call(t, 'SetStep', 3)], 'OK', '925')], active=False),
        node('Step3', (0, 0), (1920, 1080), [dim()], [
            tip('UpgradeTutorial3', 'Tap Back and play the level.', (-300, -250)),
            button('Target', BACK_POS, (260, 100), clear, [call(t, 'FinishTutorial'), call('Systems', 'BackMap')]),
            hand((BACK_POS[0] + 100, BACK_POS[1] + 60))], active=False),
    ]
    comp = {'type': 'TutorialUpgrade', 'Tutorial': [t + '/Step%d' % i for i in range(4)]}
    return node('Tutorial', (0, 0), (1920, 1080), [comp], steps)

def scene(r):
    tile_cls, panel_cls, enum_field, specs = SHOPS[r]
    tiles = [tile(r, len([s for s in specs[:i] if s]), i, s) for i, s in enumerate(specs) if s]
    canvas = node('Canvas', (0, 0), (1920, 1080), [{'type': 'Canvas'}], [
        node('Background', (0, 0), (1920, 1080), [img(None, BACKGROUND[r]), back('Systems', 'BackMap')]),
        label('Title', (0, 372), (900, 60), 'UpgradeTitle', 'Upgrade your kitchen', 54, '#ffffff'),
        node('Tiles', (0, TILES_Y), (10, 10), [], tiles),
        button('Back', BACK_POS, (260, 100), '#c0392b', [call('Systems', 'BackMap')], 'Back', 'UpgradeBack'),
        button('Close', (880, 380), (90, 90), '#c0392b', [call('Systems', 'BackMapNormal')], 'X'),
    ] + top_bar() + [
        node('BgBlack', (0, 0), (1920, 1080), [img(None, '#000000a0')], active=False),
        panel(r, panel_cls),
        popup_info(),
    ] + ([tutorial()] if r == 1 else []))
    canvas['rect'] = {'stretch': True}
    systems = {'name': 'Systems', 'components': [
        {'type': 'UpgradeManage', 'audio': '.', ARRAYS[r]: ['Canvas/Tiles/' + t['name'] for t in tiles],
         'PopupInfo': 'Canvas/PopupInfo'},
        {'type': 'AudioSource', 'clip': MUSIC, 'loop': True, 'playOnAwake': True}]}
    return {'name': 'Upgrade%d' % r, 'roots': [canvas, systems]}

if __name__ == '__main__':
    for r in SHOPS:
        write('scenes/Upgrade%d' % r, scene(r))
