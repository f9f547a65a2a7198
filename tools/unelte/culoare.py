"""Colour as a player sees it: sRGB to linear light, relative luminance and
contrast (WCAG), CIELAB (D65), the CIEDE2000 colour difference, and the
colour-vision deficiency views check-assets measures the sprites in."""
import math

import numpy as np


def lin(c):
    """An 8-bit sRGB value in linear light, 0..1."""
    c /= 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


# lin() of every 8-bit value, to index with whole pictures
LIN = np.array([lin(c) for c in range(256)])


def luminance(rgb8):
    """Relative luminance of 8-bit sRGB pixels (..., 3) -> (...)."""
    rgb = LIN[np.asarray(rgb8)[..., :3]]
    return 0.2126 * rgb[..., 0] + 0.7152 * rgb[..., 1] + 0.0722 * rgb[..., 2]


def contrast(l1, l2):
    """The WCAG contrast ratio of two luminances, at least 1."""
    hi, lo = max(l1, l2), min(l1, l2)
    return (hi + 0.05) / (lo + 0.05)


# linear sRGB to CIE XYZ (D65), and the white point
RGB_XYZ = np.array([[0.4124564, 0.3575761, 0.1804375],
                    [0.2126729, 0.7151522, 0.0721750],
                    [0.0193339, 0.1191920, 0.9503041]])
WHITE = (0.95047, 1.0, 1.08883)


def lab(rgb_linear):
    """CIELAB (L*, a*, b*) of a linear-light RGB colour, clamped to the gamut
    first (a simulated view can fall outside it)."""
    x, y, z = RGB_XYZ @ np.clip(np.asarray(rgb_linear, dtype=float), 0, 1)

    def f(t):
        return t ** (1 / 3) if t > 216 / 24389 else (24389 / 27 * t + 16) / 116
    fx, fy, fz = f(x / WHITE[0]), f(y / WHITE[1]), f(z / WHITE[2])
    return 116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)


def _hue(b, a):
    if a == 0 and b == 0:
        return 0.0
    h = math.degrees(math.atan2(b, a))
    return h + 360 if h < 0 else h


def ciede2000(lab1, lab2):
    """The CIEDE2000 colour difference, kL = kC = kH = 1 (Sharma, Wu and
    Dalal's formulation)."""
    L1, a1, b1 = lab1
    L2, a2, b2 = lab2
    c_mean = (math.hypot(a1, b1) + math.hypot(a2, b2)) / 2
    g = 0.5 * (1 - math.sqrt(c_mean ** 7 / (c_mean ** 7 + 25 ** 7)))
    a1p, a2p = (1 + g) * a1, (1 + g) * a2
    c1p, c2p = math.hypot(a1p, b1), math.hypot(a2p, b2)
    h1p, h2p = _hue(b1, a1p), _hue(b2, a2p)

    dLp, dCp = L2 - L1, c2p - c1p
    # a grey has no hue: the hue difference and the mean hue fall back
    if c1p * c2p == 0:
        dhp = 0.0
        hp_mean = h1p + h2p
    else:
        dhp = h2p - h1p
        if dhp > 180:
            dhp -= 360
        elif dhp < -180:
            dhp += 360
        if abs(h1p - h2p) > 180:
            hp_mean = (h1p + h2p + (360 if h1p + h2p < 360 else -360)) / 2
        else:
            hp_mean = (h1p + h2p) / 2
    dHp = 2 * math.sqrt(c1p * c2p) * math.sin(math.radians(dhp / 2))

    Lp_mean, cp_mean = (L1 + L2) / 2, (c1p + c2p) / 2
    t = (1 - 0.17 * math.cos(math.radians(hp_mean - 30)) + 0.24 * math.cos(math.radians(2 * hp_mean))
         + 0.32 * math.cos(math.radians(3 * hp_mean + 6)) - 0.20 * math.cos(math.radians(4 * hp_mean - 63)))
    d_theta = 30 * math.exp(-(((hp_mean - 275) / 25) ** 2))
    r_c = 2 * math.sqrt(cp_mean ** 7 / (cp_mean ** 7 + 25 ** 7))
    s_l = 1 + 0.015 * (Lp_mean - 50) ** 2 / math.sqrt(20 + (Lp_mean - 50) ** 2)
    s_c = 1 + 0.045 * cp_mean
    s_h = 1 + 0.015 * cp_mean * t
    r_t = -math.sin(math.radians(2 * d_theta)) * r_c
    return math.sqrt((dLp / s_l) ** 2 + (dCp / s_c) ** 2 + (dHp / s_h) ** 2
                     + r_t * (dCp / s_c) * (dHp / s_h))


# How a colour looks with each colour-vision deficiency, applied to linear
# RGB: Machado, Oliveira and Fernandes (2009), severity 1.
VIEWS = {
    'normal': np.eye(3),
    'protanopia': np.array([[0.152286, 1.052583, -0.204868],
                            [0.114503, 0.786281, 0.099216],
                            [-0.003882, -0.048116, 1.051998]]),
    'deuteranopia': np.array([[0.367322, 0.860646, -0.227968],
                              [0.280085, 0.672501, 0.047413],
                              [-0.011820, 0.042940, 0.968881]]),
    'tritanopia': np.array([[1.255528, -0.076749, -0.178779],
                            [-0.078411, 0.930809, 0.147602],
                            [0.004733, 0.691367, 0.303900]]),
}
