import os
import shutil
import subprocess
import tempfile
import unittest

import numpy as np
from PIL import Image

import ajutor

check_assets = ajutor.script('check-assets')


def mask(*rows):
    return np.array([[c == '#' for c in row] for row in rows])


class SideGaps(unittest.TestCase):
    def test_cases(self):
        # gaps with A left of, right of, above and below B
        for name, a, b, expected in [
                ('insets add up across the touching edges',
                 mask(*['###...'] * 6), mask(*['.#####'] * 6), [4, 0, 0, 0]),
                ('the closest row counts, not the first',
                 mask('#...', '....', '....', '..#.'), mask('#...', '....', '....', '.#..'), [2, 3, 3, 3]),
                ('no row holds both bodies',
                 mask('####', '....', '....', '....'), mask('....', '....', '....', '####'), [99, 99, 6, 0])]:
            with self.subTest(name):
                self.assertEqual(check_assets.side_gaps(a, b), expected)


def project_copy(tmp):
    """The committed pictures and sounds, the list of languages, and every
    picture listed with its pixels, copied under tmp."""
    shutil.copytree(os.path.join(ajutor.PROIECT, 'resources'), os.path.join(tmp, 'resources'))
    os.makedirs(os.path.join(tmp, 'po'))
    shutil.copy(os.path.join(ajutor.PROIECT, 'po', 'LINGUAS'), os.path.join(tmp, 'po', 'LINGUAS'))
    with open(os.path.join(tmp, 'resources', 'pixeli.sha256')) as f:
        for line in f:
            path = line.split(None, 1)[1].strip()
            os.makedirs(os.path.dirname(os.path.join(tmp, path)), exist_ok=True)
            shutil.copy(os.path.join(ajutor.PROIECT, path), os.path.join(tmp, path))


def poze(tmp, name):
    return os.path.join(tmp, 'resources', 'poze', name)


def resize(tmp):
    Image.open(poze(tmp, 'start.png')).resize((374, 63)).save(poze(tmp, 'start.png'))


def rgba_background(tmp):
    Image.open(poze(tmp, 'joc.png')).convert('RGBA').save(poze(tmp, 'joc.png'))


def truncate(tmp):
    with open(poze(tmp, 'fantoma.png'), 'r+b') as f:
        f.truncate(os.path.getsize(poze(tmp, 'fantoma.png')) // 2)


def one_pixel(tmp):
    im = Image.open(poze(tmp, 'wallpaper.png'))
    im.putpixel((500, 700), (1, 2, 3))
    im.save(poze(tmp, 'wallpaper.png'))


def soft_sprite_edge(tmp):
    im = Image.open(poze(tmp, 'tinta.png'))
    im.putpixel((0, 0), (0, 0, 0, 128))
    im.save(poze(tmp, 'tinta.png'))


def label_at_edge(tmp):
    # the label moved left until it meets the button's edge
    im = Image.open(poze(tmp, 'en/Tlimba.png'))
    box = im.getbbox()
    shifted = im.copy()
    shifted.paste(im.crop((50, 0, box[2], box[3])), (0, 0))
    shifted.save(poze(tmp, 'en/Tlimba.png'))


def pale_language_button(tmp):
    # the hover backdrop paled halfway to white: the white label fades into it
    im = Image.open(poze(tmp, 'en/Tlimba.png'))
    Image.blend(im, Image.new('RGBA', im.size, (255, 255, 255, 255)), 0.5).save(poze(tmp, 'en/Tlimba.png'))


def caption_in_corner(tmp):
    # a caption pixel in the Start button's rounded corner: inside its
    # rectangle, but not under the button
    im = Image.open(poze(tmp, 'en/wallpaper.png'))
    im.putpixel((313, 344), (166, 236, 255))
    im.save(poze(tmp, 'en/wallpaper.png'))


def unlisted(tmp):
    shutil.copy(poze(tmp, 'start.png'), poze(tmp, 'nou.png'))


def loud_click(tmp):
    click = os.path.join(tmp, 'resources', 'sounds', 'button.wav')
    ajutor.ruleaza('sox', click, click + '.wav', 'gain', '10')
    os.replace(click + '.wav', click)


def loud_catch(tmp):
    catch = os.path.join(tmp, 'resources', 'sounds', 'prins.wav')
    ajutor.ruleaza('sox', catch, catch + '.wav', 'gain', '9')
    os.replace(catch + '.wav', catch)


def long_touch(tmp):
    touch = os.path.join(tmp, 'resources', 'sounds', 'atins.wav')
    ajutor.ruleaza('sox', touch, touch + '.wav', 'pad', '0', '1')
    os.replace(touch + '.wav', touch)


def touch_not_a_sound(tmp):
    with open(os.path.join(tmp, 'resources', 'sounds', 'atins.wav'), 'wb') as f:
        f.write(b'RIFF\0\0\0\0WAVEjunk')


def music_off_the_bar(tmp):
    # a frame more than whole bars: 26 ms off
    music = os.path.join(tmp, 'resources', 'sounds', 'music.mp3')
    with open(music, 'rb') as f:
        d = f.read()
    with open(music, 'wb') as f:
        f.write(d + d[:261])


class DamagedCopies(unittest.TestCase):
    """check-assets on a copy of the committed art with one fault made:
    it fails, and says what is wrong with which file."""

    def run_check(self, tmp):
        return subprocess.run([os.path.join(ajutor.UNELTE, 'check-assets'), tmp], capture_output=True, text=True)

    def test_faults(self):
        for damage, expected in [
                (resize, 'FAIL resources/poze/start.png: size 374x63, expected 375x63'),
                (rgba_background, 'FAIL resources/poze/joc.png: PNG colour type 6, expected 2'),
                (truncate, 'FAIL resources/poze/fantoma.png: cannot be decoded'),
                (one_pixel, 'FAIL resources/poze/wallpaper.png: its pixels differ from those drawn'),
                (soft_sprite_edge, 'FAIL resources/poze/tinta.png: alpha values other than 0/255: 128'),
                (unlisted, 'FAIL resources/poze/nou.png: not in resources/pixeli.sha256'),
                (label_at_edge, 'FAIL resources/poze/en/Tlimba.png: label -'),
                (pale_language_button, 'FAIL resources/poze/en/Tlimba.png: white label has only'),
                (caption_in_corner, 'FAIL resources/poze/en/wallpaper.png: 1 px of the high-scores caption '
                                    '(where it differs from resources/poze/wallpaper.png) show beside '
                                    'resources/poze/en/start.png'),
                (loud_click, 'FAIL resources/sounds/button.wav: peaks at -2.0 dBFS (at most -10 dBFS)'),
                (loud_catch, 'FAIL resources/sounds/prins.wav: peaks at -3.0 dBFS (at most -12 dBFS)'),
                (loud_catch, 'FAIL resources/sounds/prins.wav: with the music it peaks at 2.8 dBFS'),
                (long_touch, 'FAIL resources/sounds/atins.wav: lasts 1.480000s, expected 0.05..0.6s'),
                # SoX's own reason, not the checker's guess
                (touch_not_a_sound, 'FAIL resources/sounds/atins.wav: not a sound file SoX can read '
                                    '(soxi -t exited with status 1: soxi FAIL formats: can\'t open input file'),
                (music_off_the_bar, 'FAIL resources/sounds/music.mp3: loops every 57.6261 s, 26.1 ms off')]:
            with self.subTest(damage.__name__), tempfile.TemporaryDirectory() as tmp:
                project_copy(tmp)
                damage(tmp)
                r = self.run_check(tmp)
                self.assertEqual(r.returncode, 1, ajutor.iesirea(r))
                self.assertIn(expected, r.stdout, ajutor.iesirea(r))

    def test_missing_file(self):
        with tempfile.TemporaryDirectory() as tmp:
            project_copy(tmp)
            os.remove(poze(tmp, 'Tpauza.png'))
            os.remove(os.path.join(tmp, 'resources', 'sounds', 'music.mp3'))
            r = self.run_check(tmp)
            self.assertEqual(r.returncode, 1, ajutor.iesirea(r))
            for line in ['FAIL resources/poze/Tpauza.png: missing',
                         'FAIL resources/poze/Tpauza.png: missing (listed in resources/pixeli.sha256)',
                         'FAIL resources/sounds/music.mp3: missing', 'check-assets: 3 problem(s) found']:
                self.assertIn(line + '\n', r.stdout, ajutor.iesirea(r))

    def test_missing_translated_picture(self):
        # gone, and gone from the fingerprints too: the languages' list alone tells
        with tempfile.TemporaryDirectory() as tmp:
            project_copy(tmp)
            os.remove(poze(tmp, 'en/gameover.png'))
            listing = os.path.join(tmp, 'resources', 'pixeli.sha256')
            with open(listing) as f:
                lines = [line for line in f if not line.rstrip().endswith('resources/poze/en/gameover.png')]
            with open(listing, 'w') as f:
                f.writelines(lines)
            r = self.run_check(tmp)
            self.assertEqual(r.returncode, 1, ajutor.iesirea(r))
            self.assertIn('FAIL resources/poze/en/gameover.png: missing\n', r.stdout, ajutor.iesirea(r))
            self.assertIn('check-assets: 1 problem(s) found\n', r.stdout, ajutor.iesirea(r))


if __name__ == '__main__':
    unittest.main()
