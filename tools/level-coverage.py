#!/usr/bin/env python3
"""Lists which piece behaviours, decoration kinds, render types, colliders, tap sounds and key overrides each level
uses, and which no level uses. Run from the project root: tools/level-coverage.py [ROOT]"""
import json, pathlib, re, sys, collections

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else '.')
src = (root / 'src/core/data')

def enum_members(header, name):
    text = (src / header).read_text()
    m = re.search(r'enum class %s\s*\{([^}]*)\}' % name, text)
    return [x.strip() for x in m.group(1).split(',') if x.strip()]

features = collections.OrderedDict()
def add(f):
    features.setdefault(f, [])

render = enum_members('Placement.h', 'RenderType')
collider = enum_members('MovableObjectData.h', 'ColliderType')
taps = enum_members('PieceTapSound.h', 'PieceTapSound')
axes = enum_members('PieceBehaviourData.h', 'SwapAxis')
modes = enum_members('MovableObjectData.h', 'ConditionCheckMode')
blends = enum_members('SceneryData.h', 'BlendMode')
khung = enum_members('AdvertyConfigData.h', 'AdvertyKhungType')
behaviours = ['disappearReveal', 'disappearReveal.useFadeInPosition', 'multiDecorOnHold', 'multiDecorOnHold.fadeOutOnExit',
              'multiDecorOnHold.spawnSkeletonAfterFade', 'binocularDrag', 'binocularDrag.manualClamp', 'swapMagnet',
              'tapToLaunch', 'tapToChangeSprite', 'rotateOnly', 'tapRotate', 'enableSnapZone', 'followSprite',
              'isFinalMoveable', 'conditionSwapSprite', 'targetRotationZs']
for b in behaviours: add('piece:' + b)
for a in axes: add('swapAxis:' + a)
for m in modes: add('conditionCheckMode:' + m)
for r in render:
    for where in ('piece', 'decor', 'fixed', 'background', 'holdDecor'):
        add(f'render:{where}:{r}')
for c in collider: add('collider:' + c)
add('collider:customBox')
for t in taps: add('tapSound:' + t)
for k in ['plain', 'requireAll', 'useMoveTransition', 'startVisible', 'startVisible.activeSprite',
          'startVisible.activePosition', 'snapZone']:
    add('decor:' + k)
for b in blends: add('blend:' + b)
add('fixed:snapZoneID'); add('fixed:conditionSwapSprite')
add('keys:codeButtonSprites'); add('keys:audioClipOverrides')
add('level:revealSprites'); add('level:allDisappeared'); add('level:iPadGlobalOffset'); add('level:largeScreenOffsetY')
for w in ('piece', 'decor', 'fixed', 'background'): add(f'iPad:{w}')
for k in khung: add('adverty:' + k)

def use(f, lvl):
    add(f)
    if lvl not in features[f]: features[f].append(lvl)

for path in sorted(root.glob('content/levels/*/level.json')):
    lvl = path.parent.name
    d = json.loads(path.read_text())
    for p in d.get('movableObjects', []):
        use('render:piece:' + p.get('renderType', 'Sprite'), lvl)
        use('collider:' + p.get('colliderType', 'Box'), lvl)
        if all(v > 0 for v in p.get('customBoxSize', [0, 0])): use('collider:customBox', lvl)
        use('tapSound:' + p.get('tapSound', 'TapItem'), lvl)
        for b in ('disappearReveal', 'multiDecorOnHold', 'binocularDrag', 'swapMagnet', 'tapToLaunch', 'tapToChangeSprite'):
            rec = p.get(b, {})
            if rec.get('enabled'):
                use('piece:' + b, lvl)
                if b == 'disappearReveal' and rec.get('useFadeInPosition'): use('piece:disappearReveal.useFadeInPosition', lvl)
                if b == 'multiDecorOnHold':
                    if rec.get('fadeOutOnExit'): use('piece:multiDecorOnHold.fadeOutOnExit', lvl)
                    for z in rec.get('zones', []):
                        for e in z.get('decors', []):
                            use('render:holdDecor:' + e.get('renderType', 'Sprite'), lvl)
                            if e.get('spawnSkeletonAfterFade'): use('piece:multiDecorOnHold.spawnSkeletonAfterFade', lvl)
                if b == 'binocularDrag' and not rec.get('autoClampFromSprite', True): use('piece:binocularDrag.manualClamp', lvl)
                if b == 'swapMagnet': use('swapAxis:' + rec.get('swapAxis', 'Both'), lvl)
        for f in ('rotateOnly', 'tapRotate', 'enableSnapZone', 'isFinalMoveable'):
            if p.get(f): use('piece:' + f, lvl)
        for f in ('followSprite', 'conditionSwapSprite', 'targetRotationZs'):
            if p.get(f): use('piece:' + f, lvl)
        use('conditionCheckMode:' + p.get('conditionCheckMode', 'PositionOnly'), lvl)
        if p.get('iPad', {}).get('enabled'): use('iPad:piece', lvl)
    for e in d.get('decorSprites', []):
        use('render:decor:' + e.get('renderType', 'Sprite'), lvl)
        kinds = [k for k in ('requireAllMovableObjects', 'useMoveTransition', 'startVisible') if e.get(k)]
        if e.get('snapZoneID'): kinds.append('snapZone')
        for k in kinds: use('decor:' + k.replace('MovableObjects', ''), lvl)
        if e.get('startVisible') and e.get('activeSprite'): use('decor:startVisible.activeSprite', lvl)
        if e.get('startVisible') and any(e.get('activePosition', [0, 0])): use('decor:startVisible.activePosition', lvl)
        if not kinds: use('decor:plain', lvl)
        if e.get('iPad', {}).get('enabled'): use('iPad:decor', lvl)
    for e in d.get('fixedObjects', []):
        use('render:fixed:' + e.get('renderType', 'Sprite'), lvl)
        if e.get('snapZoneID'): use('fixed:snapZoneID', lvl)
        if e.get('conditionSwapSprite'): use('fixed:conditionSwapSprite', lvl)
        if e.get('iPad', {}).get('enabled'): use('iPad:fixed', lvl)
    for e in d.get('backgroundLayers', []):
        use('render:background:' + e.get('renderType', 'Sprite'), lvl)
        use('blend:' + e.get('blendMode', 'Normal'), lvl)
        if e.get('iPad', {}).get('enabled'): use('iPad:background', lvl)
    if any(d.get('codeButtonSprites', [])): use('keys:codeButtonSprites', lvl)
    if any(d.get('audioClipOverrides', [])): use('keys:audioClipOverrides', lvl)
    if d.get('revealSprites'): use('level:revealSprites', lvl)
    if d.get('allDisappearedEnabled'): use('level:allDisappeared', lvl)
    if any(d.get('iPadGlobalOffset', [0, 0])): use('level:iPadGlobalOffset', lvl)
    if d.get('largeScreenOffsetY'): use('level:largeScreenOffsetY', lvl)
    ad = d.get('adverty')
    if ad and ad.get('enabled', True) and ad.get('khung'): use('adverty:' + ad['khung'], lvl)

width = max(len(f) for f in features)
unused = [f for f, l in features.items() if not l]
for f, l in features.items():
    print(f'{f:<{width}}  {" ".join(l) if l else "-- none --"}')
print(f'\n{len(unused)} unused: ' + ', '.join(unused))
