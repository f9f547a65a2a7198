"""MPEG audio layer III frames, walked header by header.

The game's mixer plays every frame of its music file, so the tools count
them (check-assets, to time the loop) and cut them (web-date, the page's
one-frame stand-in). Only layer III is taken: it is what LAME writes and
what the game's decoder plays.
"""
from typing import Iterator, NamedTuple

KBPS_MPEG1 = (0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0)
KBPS_MPEG2 = (0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0)
# by version: MPEG-1, MPEG-2, MPEG-2.5
RATES = ((44100, 48000, 32000), (22050, 24000, 16000), (11025, 12000, 8000))


class Frame(NamedTuple):
    offset: int     # of the header, in bytes from the file's start
    length: int     # in bytes, header and padding included
    rate: int       # samples a second
    kbps: int
    samples: int    # per channel: 1152 in MPEG-1, 576 in MPEG-2 and 2.5
    channels: int


def after_tags(d: bytes) -> int:
    """The offset past the ID3v2 tags the file opens with (none: 0)."""
    p = 0
    while d[p:p + 3] == b'ID3' and len(d) - p >= 10:
        # a "synchsafe" size: 7 bits a byte; a footer doubles the header
        size = (d[p + 6] & 0x7F) << 21 | (d[p + 7] & 0x7F) << 14 | (d[p + 8] & 0x7F) << 7 | (d[p + 9] & 0x7F)
        p += 10 + size + (10 if d[p + 5] & 0x10 else 0)
    return p


def frame_at(d: bytes, p: int) -> Frame:
    """The layer III frame whose header starts at p; ValueError if none does."""
    if len(d) - p < 4:
        raise ValueError(f'no MPEG layer III frame at byte {p}')
    b1, b2, b3 = d[p + 1], d[p + 2], d[p + 3]
    version = (b1 >> 3) & 3        # 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5, 1: reserved
    layer = (b1 >> 1) & 3          # 1: layer III
    kbps_index, rate_index = b2 >> 4, (b2 >> 2) & 3
    # bit-rate index 0 is "free format" (no length in the header), 15 is invalid
    if (d[p] != 0xFF or (b1 & 0xE0) != 0xE0 or version == 1 or layer != 1
            or kbps_index in (0, 15) or rate_index == 3):
        raise ValueError(f'no MPEG layer III frame at byte {p}')
    mpeg1 = version == 3
    rate = RATES[0 if mpeg1 else 1 if version == 2 else 2][rate_index]
    kbps = (KBPS_MPEG1 if mpeg1 else KBPS_MPEG2)[kbps_index]
    length = (144 if mpeg1 else 72) * kbps * 1000 // rate + ((b2 >> 1) & 1)
    return Frame(p, length, rate, kbps, 1152 if mpeg1 else 576, 1 if b3 >> 6 == 3 else 2)


def frames(d: bytes) -> Iterator[Frame]:
    """Every frame of the file, in order, from past its ID3v2 tags up to an
    ID3v1 tag at its end; a last frame cut short still counts (its header is
    whole). Raises ValueError where something else stands between frames."""
    p = after_tags(d)
    while len(d) - p >= 4:
        if len(d) - p == 128 and d[p:p + 3] == b'TAG':
            break
        f = frame_at(d, p)
        yield f
        p += f.length
