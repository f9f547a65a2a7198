"""tools/make-assets' languages: the language button's label, a word a
language's .po lacks, the pictures made against resources/fisiere.txt and
the instructions' rows within their panel; on small fixtures."""
import io
import os
import shutil
import subprocess
import tempfile
import unittest

from PIL import Image

import ajutor

make_assets = ajutor.script('make-assets')

PO_HEADER = ('msgid ""\nmsgstr ""\n' + ''.join(f'"{field}\\n"\n' for field in [
    'Project-Id-Version: t', 'PO-Revision-Date: 2027-01-01 00:00+0000', 'Last-Translator: t',
    'Language-Team: t', 'Language: t', 'MIME-Version: 1.0', 'Content-Type: text/plain; charset=UTF-8',
    'Content-Transfer-Encoding: 8bit']) + '\n')


class Fixture(unittest.TestCase):
    """A scratch project: make-assets' folders pointed into it, its list
    of made pictures emptied; all put back afterwards."""

    def setUp(self):
        tmp = tempfile.TemporaryDirectory()
        self.addCleanup(tmp.cleanup)
        self.tmp = tmp.name
        names = ['ROOT', 'POZE', 'PO', 'FISIERE', 'WORK']
        saved = {n: getattr(make_assets, n) for n in names}
        made = set(make_assets.MADE)
        self.addCleanup(lambda: [setattr(make_assets, n, v) for n, v in saved.items()])
        self.addCleanup(lambda: (make_assets.MADE.clear(), make_assets.MADE.update(made)))
        make_assets.ROOT = self.tmp
        make_assets.POZE = os.path.join(self.tmp, 'poze')
        make_assets.PO = os.path.join(self.tmp, 'po')
        make_assets.FISIERE = os.path.join(self.tmp, 'fisiere.txt')
        make_assets.WORK = self.tmp
        make_assets.MADE.clear()
        os.makedirs(make_assets.PO)

    def po(self, cod, words):
        with open(os.path.join(make_assets.PO, f'{cod}.po'), 'w') as f:
            f.write(PO_HEADER + ''.join(f'msgid "{k}"\nmsgstr "{v}"\n\n' for k, v in words.items()))


class Languages(Fixture):
    def setUp(self):
        super().setUp()
        with open(os.path.join(make_assets.PO, 'LINGUAS'), 'w') as f:
            f.write('# the languages\nfr\n\nen\n')
        self.po('en', {'Română': 'English', 'Meniu': 'Menu'})
        self.po('fr', {'Română': 'Français'})

    def test_language_button_shows_the_next_language(self):
        # Romanian, then po/LINGUAS in order, and round again to Romanian
        languages = make_assets.limbi()
        self.assertEqual([lang.cod for lang in languages], ['ro', 'fr', 'en'])
        self.assertEqual([make_assets.next_language_name(languages, i) for i in range(3)],
                         ['Français', 'English', 'Română'])

    def test_words_come_from_each_po(self):
        ro, fr, en = make_assets.limbi()
        self.assertEqual((ro.t('Meniu'), en.t('Meniu')), ('Meniu', 'Menu'))
        with self.assertRaises(SystemExit) as e:
            fr.t('Meniu')
        self.assertIn('po/fr.po has no translation of "Meniu"', str(e.exception.code))

    def test_a_broken_po_stops_the_run(self):
        with open(os.path.join(make_assets.PO, 'fr.po'), 'a') as f:
            f.write('msgid "Start"\n')
        with self.assertRaises(subprocess.CalledProcessError):
            make_assets.limbi()


class MadeAgainstTheList(Fixture):
    def setUp(self):
        super().setUp()
        with open(make_assets.FISIERE, 'w') as f:
            f.write('# the data\npoze/a.png vorbe\npoze/b.png dupa\nsounds/c.wav\n')
        self.languages = [make_assets.Limba('ro'), make_assets.Limba('en', object())]

    def made(self, *names):
        for name in names:
            path = os.path.join(make_assets.POZE, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            open(path, 'wb').close()
            make_assets.MADE.add(path)

    def test_cases(self):
        for name, made, stale, problem in [
                ('each listed picture, the one with words in both languages', ['a.png', 'b.png', 'en/a.png'],
                 None, None),
                ('a picture with words not made in English', ['a.png', 'b.png'], None,
                 'poze/en/a.png is listed in resources/fisiere.txt but was not made'),
                ('a listed picture not made', ['a.png', 'en/a.png'], None,
                 'poze/b.png is listed in resources/fisiere.txt but was not made'),
                ('a picture without words made in English', ['a.png', 'b.png', 'en/a.png', 'en/b.png'], None,
                 'poze/en/b.png was made but resources/fisiere.txt does not list it'),
                ('a picture left from before', ['a.png', 'b.png', 'en/a.png'], 'de/a.png',
                 "poze/de/a.png is none of the game's pictures")]:
            with self.subTest(name):
                for root, _, files in os.walk(make_assets.POZE):
                    for f in files:
                        os.remove(os.path.join(root, f))
                make_assets.MADE.clear()
                self.made(*made)
                if stale:
                    self.made(stale)
                    make_assets.MADE.discard(os.path.join(make_assets.POZE, stale))
                if problem is None:
                    make_assets.check_made(self.languages)
                    continue
                with self.assertRaises(SystemExit) as e:
                    make_assets.check_made(self.languages)
                self.assertIn(problem, str(e.exception.code))


class Words:
    """A language's words: those given, the others as in Romanian."""

    def __init__(self, words):
        self.words = words

    def gettext(self, text):
        return self.words.get(text, text)


def right_edge(text):
    """The last column of the text's letters, drawn as an instructions line
    (24 px Carlito Bold from the rows' left edge)."""
    out = ajutor.ruleaza('convert', '-size', '1000x40', 'xc:none', '-font', make_assets.FONT_BOLD,
                         '-pointsize', '24', '-gravity', 'northwest', '-fill', 'white',
                         '-annotate', f'+{make_assets.TEXT_X}+0', text, 'png:-')
    return Image.open(io.BytesIO(out)).getchannel('A').getbbox()[2] - 1


def line_ending_at(low, high):
    """A line whose letters end between columns low and high."""
    n, step = 0, 256
    while step:
        if right_edge('M' + 'i' * (n + step)) <= high:
            n += step
        step //= 2
    if right_edge('M' + 'i' * n) < low:
        raise AssertionError(f'no line ends between {low} and {high}')
    return 'M' + 'i' * n


# Skipped without its tools, but not under CI (./test's CI=1), which
# installs them: there their absence is a failure.
@unittest.skipUnless(shutil.which('convert') and os.path.isfile(make_assets.FONT_BOLD)
                     or os.environ.get('CI', '') not in ('', '0', 'false', 'no'),
                     'needs ImageMagick and the Carlito font')
class InstructionRows(Fixture):
    def test_cases(self):
        rules = make_assets.INSTRUCTIONS['text_instructiuni']
        keys = rules[-1][2]
        close = line_ending_at(make_assets.PANEL_X1 - 12, make_assets.PANEL_X1 - 4)
        for name, words, problem in [
                ('a line ending in the margin', {keys: close}, 'row "Taste"'),
                ('the Romanian rows fit', {}, None),
                ('a line running past the panel', {keys: keys + ' ' + keys}, 'row "Taste"'),
                ('a heading as wide as the screen', {'Steaua': 'S' * 80}, 'row "S'),
                ('the last line running below the panel', {keys: keys + '\n' + keys}, 'row "Taste"')]:
            with self.subTest(name):
                lang = make_assets.Limba('xx', Words(words))
                out = os.path.join(self.tmp, 'words.png')
                if problem is None:
                    ink = make_assets.instruction_words(out, lang, rules)
                    self.assertTrue(ink.any())
                    continue
                with self.assertRaises(SystemExit) as e:
                    make_assets.instruction_words(out, lang, rules)
                self.assertIn(problem, str(e.exception.code))


if __name__ == '__main__':
    unittest.main()
