#!/usr/bin/env python3
"""Runs every content generator into a scratch folder and compares what each one writes
with the committed file under assets/. Fails, naming the files, when a committed file
differs from its generator's output (a hand edit the generator does not know of) or when a
generator writes a file that is not committed, or when a committed file names a generator
that no longer writes it.

Usage: check.py            compare
       check.py --write    regenerate the committed files in place"""
import filecmp, os, subprocess, sys, tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, '..', '..', 'assets'))
GENERATORS = ['gen_play_assets.py', 'gen_upgrade_assets.py']  # the play one runs both kitchen ones


def run(out):
    env = dict(os.environ, ZESTREL_CONTENT_OUT=out)
    for g in GENERATORS:
        subprocess.run([sys.executable, os.path.join(HERE, g)], env=env, check=True, stdout=subprocess.DEVNULL)


def main():
    if '--write' in sys.argv:
        run(ASSETS)
        return 0
    with tempfile.TemporaryDirectory() as out:
        run(out)
        written, differ, missing = 0, [], []
        for folder, _, files in os.walk(out):
            for name in files:
                rel = os.path.relpath(os.path.join(folder, name), out)
                written += 1
                committed = os.path.join(ASSETS, rel)
                if not os.path.exists(committed):
                    missing.append(rel)
                elif not filecmp.cmp(os.path.join(out, rel), committed, shallow=False):
                    differ.append(rel)
        stale = []
        for folder, _, files in os.walk(ASSETS):
            for name in files:
                full = os.path.join(folder, name)
                rel = os.path.relpath(full, ASSETS)
                if os.path.exists(os.path.join(out, rel)) or not name.endswith(('.json', '.anim')):
                    continue
                with open(full, 'rb') as f:
                    if b'"generator": "tools/content/' in f.read(200):
                        stale.append(rel)
        for rel in sorted(differ):
            print('differs from its generator: assets/' + rel)
        for rel in sorted(missing):
            print('generated but not committed: assets/' + rel)
        for rel in sorted(stale):
            print('names a generator that no longer writes it: assets/' + rel)
        if differ or missing or stale:
            print('%d of %d generated files drifted; change the generator in tools/content/ '
                  '(then run check.py --write), not the file' % (len(differ) + len(missing) + len(stale), written))
            return 1
        print('%d generated files match their generators' % written)
        return 0


if __name__ == '__main__':
    sys.exit(main())
