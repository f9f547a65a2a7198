import unittest

import ajutor  # noqa: F401  (the tools on the import path)
from unelte import culoare

# Sharma, Wu and Dalal (2005), "The CIEDE2000 color-difference formula:
# implementation notes, supplementary test data, and mathematical
# observations", Table 1: L*a*b* of the two colours and the difference, to
# four decimals. The pairs probe the formula's branches: the mean hue across
# 0/360 degrees, a grey on one side, the hue difference at exactly 180.
SHARMA = [
    ((50.0000, 2.6772, -79.7751), (50.0000, 0.0000, -82.7485), 2.0425),
    ((50.0000, 3.1571, -77.2803), (50.0000, 0.0000, -82.7485), 2.8615),
    ((50.0000, 2.8361, -74.0200), (50.0000, 0.0000, -82.7485), 3.4412),
    ((50.0000, -1.3802, -84.2814), (50.0000, 0.0000, -82.7485), 1.0000),
    ((50.0000, -1.1848, -84.8006), (50.0000, 0.0000, -82.7485), 1.0000),
    ((50.0000, -0.9009, -85.5211), (50.0000, 0.0000, -82.7485), 1.0000),
    ((50.0000, 0.0000, 0.0000), (50.0000, -1.0000, 2.0000), 2.3669),
    ((50.0000, -1.0000, 2.0000), (50.0000, 0.0000, 0.0000), 2.3669),
    ((50.0000, 2.4900, -0.0010), (50.0000, -2.4900, 0.0009), 7.1792),
    ((50.0000, 2.4900, -0.0010), (50.0000, -2.4900, 0.0010), 7.1792),
    ((50.0000, 2.4900, -0.0010), (50.0000, -2.4900, 0.0011), 7.2195),
    ((50.0000, 2.4900, -0.0010), (50.0000, -2.4900, 0.0012), 7.2195),
    ((50.0000, -0.0010, 2.4900), (50.0000, 0.0009, -2.4900), 4.8045),
    ((50.0000, -0.0010, 2.4900), (50.0000, 0.0010, -2.4900), 4.8045),
    ((50.0000, -0.0010, 2.4900), (50.0000, 0.0011, -2.4900), 4.7461),
    ((50.0000, 2.5000, 0.0000), (50.0000, 0.0000, -2.5000), 4.3065),
    ((50.0000, 2.5000, 0.0000), (73.0000, 25.0000, -18.0000), 27.1492),
    ((50.0000, 2.5000, 0.0000), (61.0000, -5.0000, 29.0000), 22.8977),
    ((50.0000, 2.5000, 0.0000), (56.0000, -27.0000, -3.0000), 31.9030),
    ((50.0000, 2.5000, 0.0000), (58.0000, 24.0000, 15.0000), 19.4535),
    ((50.0000, 2.5000, 0.0000), (50.0000, 3.1736, 0.5854), 1.0000),
    ((50.0000, 2.5000, 0.0000), (50.0000, 3.2972, 0.0000), 1.0000),
    ((50.0000, 2.5000, 0.0000), (50.0000, 1.8634, 0.5757), 1.0000),
    ((50.0000, 2.5000, 0.0000), (50.0000, 3.2592, 0.3350), 1.0000),
    ((60.2574, -34.0099, 36.2677), (60.4626, -34.1751, 39.4387), 1.2644),
    ((63.0109, -31.0961, -5.8663), (62.8187, -29.7946, -4.0864), 1.2630),
    ((61.2901, 3.7196, -5.3901), (61.4292, 2.2480, -4.9620), 1.8731),
    ((35.0831, -44.1164, 3.7933), (35.0232, -40.0716, 1.5901), 1.8645),
    ((22.7233, 20.0904, -46.6940), (23.0331, 14.9730, -42.5619), 2.0373),
    ((36.4612, 47.8580, 18.3852), (36.2715, 50.5065, 21.2231), 1.4146),
    ((90.8027, -2.0831, 1.4410), (91.1528, -1.6435, 0.0447), 1.4441),
    ((90.9257, -0.5406, -0.9208), (88.6381, -0.8985, -0.7239), 1.5381),
    ((6.7747, -0.2908, -2.4247), (5.8714, -0.0985, -2.2286), 0.6377),
    ((2.0776, 0.0795, -1.1350), (0.9033, -0.0636, -0.5514), 0.9082),
]


class Ciede2000(unittest.TestCase):
    def test_sharma_pairs_both_ways(self):
        self.assertEqual(len(SHARMA), 34)
        for i, (lab1, lab2, expected) in enumerate(SHARMA, 1):
            with self.subTest(pair=i):
                # the table's four decimals: at most half a unit off
                self.assertAlmostEqual(culoare.ciede2000(lab1, lab2), expected, delta=0.00005)
                self.assertAlmostEqual(culoare.ciede2000(lab2, lab1), expected, delta=0.00005)


class Lab(unittest.TestCase):
    def test_white_black_and_primaries(self):
        # CIELAB of sRGB white, black and red (D65), as published
        for rgb, expected in [((1, 1, 1), (100, 0, 0)), ((0, 0, 0), (0, 0, 0)),
                              ((1, 0, 0), (53.2408, 80.0925, 67.2032))]:
            with self.subTest(rgb=rgb):
                for got, want in zip(culoare.lab(rgb), expected):
                    self.assertAlmostEqual(got, want, delta=0.002)

    def test_out_of_gamut_views_are_clamped(self):
        self.assertEqual(culoare.lab((1.3, -0.2, 1)), culoare.lab((1, 0, 1)))


class Luminance(unittest.TestCase):
    def test_wcag_figures(self):
        # white on black is 21:1; mid grey #777777 on white is about 4.48:1,
        # just short of the 4.5:1 a label needs
        self.assertAlmostEqual(culoare.contrast(*culoare.luminance([[255, 255, 255], [0, 0, 0]])), 21)
        grey = float(culoare.luminance([0x77, 0x77, 0x77]))
        self.assertAlmostEqual(culoare.contrast(1, grey), 4.48, delta=0.005)
        self.assertEqual(culoare.contrast(grey, 1), culoare.contrast(1, grey))

    def test_channel_weights(self):
        for rgb, weight in [((255, 0, 0), 0.2126), ((0, 255, 0), 0.7152), ((0, 0, 255), 0.0722)]:
            with self.subTest(rgb=rgb):
                self.assertAlmostEqual(float(culoare.luminance(rgb)), weight)


class Views(unittest.TestCase):
    def test_white_stays_white(self):
        # each simulation maps the white point (nearly) onto itself
        for view, m in culoare.VIEWS.items():
            with self.subTest(view=view):
                for v in m @ [1, 1, 1]:
                    self.assertAlmostEqual(v, 1, delta=0.001)

    def test_red_and_green_merge_for_red_green_blindness(self):
        # the reason for the views: red and green far apart for normal sight,
        # far closer for protanopia and deuteranopia, apart again for tritanopia
        red, green = (0.8, 0.1, 0.05), (0.1, 0.5, 0.05)

        def apart(view):
            m = culoare.VIEWS[view]
            return culoare.ciede2000(culoare.lab(m @ red), culoare.lab(m @ green))
        self.assertGreater(apart('normal'), 60)
        self.assertLess(apart('protanopia'), apart('normal') / 2)
        self.assertLess(apart('deuteranopia'), apart('normal') / 2)
        self.assertGreater(apart('tritanopia'), apart('normal') / 2)


if __name__ == '__main__':
    unittest.main()
