import os
import subprocess
import tempfile
import unittest

import ajutor
from unelte import mp3

# Frame headers: MPEG-2 layer III, 22050 Hz, 32 kbps, stereo: 72 * 32000 /
# 22050 = 104 bytes, 105 with the padding bit; MPEG-1 layer III, 44100 Hz,
# 128 kbps: 417 bytes.
MPEG2 = b'\xff\xf3\x40\x00'
MPEG2_PADDED = b'\xff\xf3\x42\x00'
MPEG1 = b'\xff\xfb\x90\x00'


def frame(header, length):
    return header + bytes(range(4, length)) if length <= 256 else header + b'\x55' * (length - 4)


def id3v2(body_size, footer=False):
    # the size is "synchsafe", 7 bits a byte: 200 = 0x01 0x48
    size = bytes([0, 0, body_size >> 7, body_size & 0x7F])
    return b'ID3\x04\x00' + (b'\x10' if footer else b'\x00') + size + b'\0' * (body_size + (10 if footer else 0))


ID3V1 = b'TAG' + b'\0' * 125


class Frames(unittest.TestCase):
    def test_lengths_rates_and_samples(self):
        for header, length, rate, samples in [(MPEG2, 104, 22050, 576), (MPEG2_PADDED, 105, 22050, 576),
                                              (MPEG1, 417, 44100, 1152)]:
            with self.subTest(header=header.hex()):
                f = mp3.frame_at(header + b'\0' * 500, 0)
                self.assertEqual((f.length, f.rate, f.samples, f.channels), (length, rate, samples, 2))

    def test_walk_past_tags_to_the_end(self):
        # two ID3v2 tags (one with a footer), three frames, an ID3v1 tag
        lead = id3v2(200) + id3v2(20, footer=True)
        d = lead + frame(MPEG2, 104) + frame(MPEG2_PADDED, 105) + frame(MPEG2, 104) + ID3V1
        self.assertEqual(mp3.after_tags(d), len(lead))
        self.assertEqual([f.offset for f in mp3.frames(d)], [len(lead), len(lead) + 104, len(lead) + 209])

    def test_last_frame_cut_short_still_counts(self):
        d = frame(MPEG2, 104) + frame(MPEG2, 104)[:10]
        self.assertEqual(len(list(mp3.frames(d))), 2)
        # but three stray bytes are no header
        self.assertEqual(len(list(mp3.frames(frame(MPEG2, 104) + b'\xff\xf3\x40'))), 1)

    def test_what_is_not_a_layer_iii_frame(self):
        good = frame(MPEG2, 104)
        for name, header in [('no sync', b'\xfe\xf3\x40\x00'), ('layer II', b'\xff\xf5\x40\x00'),
                             ('reserved version', b'\xff\xeb\x40\x00'), ('free format', b'\xff\xf3\x00\x00'),
                             ('bad bit rate', b'\xff\xf3\xf0\x00'), ('reserved rate', b'\xff\xf3\x4c\x00')]:
            with self.subTest(name):
                with self.assertRaisesRegex(ValueError, 'at byte 104'):
                    list(mp3.frames(good + header + good[4:]))

    def test_id3v1_tag_only_at_the_end(self):
        # "TAG" anywhere else is where a frame should be
        with self.assertRaises(ValueError):
            list(mp3.frames(frame(MPEG2, 104) + ID3V1 + b'\0'))


class WebDateFirstFrame(unittest.TestCase):
    """tools/web-date muzica: the page's stand-in for the music is its first
    frame alone."""

    def run_web_date(self, data):
        with tempfile.TemporaryDirectory() as tmp:
            src, out = os.path.join(tmp, 'in.mp3'), os.path.join(tmp, 'out.mp3')
            with open(src, 'wb') as f:
                f.write(data)
            r = subprocess.run([os.path.join(ajutor.UNELTE, 'web-date'), 'muzica', src, out],
                               capture_output=True, text=True)
            if not os.path.exists(out):
                return r, None
            with open(out, 'rb') as f:
                return r, f.read()

    def test_first_frame_after_the_tags(self):
        first = frame(MPEG2_PADDED, 105)
        r, out = self.run_web_date(id3v2(30) + first + frame(MPEG2, 104))
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(out, first)

    def test_no_frame(self):
        r, out = self.run_web_date(id3v2(30) + b'RIFF' + b'\0' * 200)
        self.assertNotEqual(r.returncode, 0)
        self.assertIn('no MPEG layer III frame at byte 40', r.stderr)
        self.assertIsNone(out)


if __name__ == '__main__':
    unittest.main()
