import struct
import unittest
import zlib

import ajutor  # noqa: F401  (the tools on the import path)
from unelte import png


def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))


def tiny_png(width, height, colour_type, *extra, depth=8):
    """A whole PNG file: a header, the extra chunks, the pixels (all zero)
    and the end."""
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour_type]
    rows = (b'\0' + bytes(width * channels * depth // 8)) * height
    return (png.SIGNATURE + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, depth, colour_type, 0, 0, 0))
            + b''.join(extra) + chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b''))


class Header(unittest.TestCase):
    def test_figures(self):
        self.assertEqual(png.header(tiny_png(375, 63, 6)), (375, 63, 8, 6))
        self.assertEqual(png.header(tiny_png(3, 2, 2, depth=16)), (3, 2, 16, 2))

    def test_not_a_png(self):
        self.assertIsNone(png.header(b'GIF89a' + bytes(40)))
        self.assertIsNone(png.header(b''))

    def test_cut_short_or_out_of_order(self):
        d = tiny_png(4, 4, 2)
        for name, damaged in [('in the header', d[:20]), ('after the signature', d[:8]),
                              ('no header first', png.SIGNATURE + chunk(b'gAMA', bytes(4)) + d[8:])]:
            with self.subTest(name):
                with self.assertRaises(ValueError):
                    png.header(damaged)


class Transparency(unittest.TestCase):
    def test_cases(self):
        trns = chunk(b'tRNS', bytes(6))
        for name, d, expected in [
                ('RGB', tiny_png(4, 4, 2), False),
                ('RGB with a transparent colour', tiny_png(4, 4, 2, trns), True),
                ('RGB, text chunk', tiny_png(4, 4, 2, chunk(b'tEXt', b'a\0b')), False),
                ('RGBA', tiny_png(4, 4, 6), True),
                ('grey and alpha', tiny_png(4, 4, 4), True)]:
            with self.subTest(name):
                self.assertIs(png.has_transparency(d), expected)

    def test_chunks_cut_short(self):
        d = tiny_png(4, 4, 2, chunk(b'tEXt', b'x' * 40))
        with self.assertRaisesRegex(ValueError, 'tEXt chunk at byte 33 cut short'):
            png.has_transparency(d[:60])


if __name__ == '__main__':
    unittest.main()
