"""What a PNG file says of itself, read from its chunks without decoding
its pixels (Pillow does that)."""
import struct
from typing import Iterator, NamedTuple, Optional, Tuple

SIGNATURE = b'\x89PNG\r\n\x1a\n'
# colour types
GREY, RGB, PALETTE, GREY_ALPHA, RGBA = 0, 2, 3, 4, 6


class Header(NamedTuple):
    width: int
    height: int
    bit_depth: int
    colour_type: int


def chunks(d: bytes) -> Iterator[Tuple[bytes, bytes]]:
    """(type, data) of each chunk up to IEND; ValueError if one is cut short."""
    p = len(SIGNATURE)
    while True:
        if len(d) - p < 8:
            raise ValueError(f'cut short at byte {p}')
        length, kind = struct.unpack('>I4s', d[p:p + 8])
        if len(d) - p < 12 + length:
            raise ValueError(f'{kind.decode("latin-1")} chunk at byte {p} cut short')
        yield kind, d[p + 8:p + 8 + length]
        if kind == b'IEND':
            return
        p += 12 + length


def header(d: bytes) -> Optional[Header]:
    """The IHDR chunk's figures; None if d is not a PNG file."""
    if not d.startswith(SIGNATURE):
        return None
    kind, data = next(chunks(d))
    if kind != b'IHDR' or len(data) != 13:
        raise ValueError('does not open with a header chunk (IHDR)')
    return Header(*struct.unpack('>IIBB', data[:10]))


def has_transparency(d: bytes) -> bool:
    """An alpha channel, or a transparent colour (tRNS, which comes before
    the pixel data)."""
    if header(d).colour_type in (GREY_ALPHA, RGBA):
        return True
    for kind, _ in chunks(d):
        if kind == b'tRNS':
            return True
        if kind == b'IDAT':
            return False
    return False
