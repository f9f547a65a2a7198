"""The screen's facts (src/granita/ecran.txt), for the art tools: a dict
of NAME: VALUE, read once."""
import os

TABEL = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.realpath(__file__)))), 'src', 'granita',
                     'ecran.txt')


def citeste(cale=TABEL):
    fapte = {}
    with open(cale, encoding='utf-8') as f:
        for nr, linie in enumerate(f, 1):
            linie = linie.split('#', 1)[0].strip()
            if not linie:
                continue
            parti = linie.split()
            if len(parti) != 2 or not parti[1].isdigit():
                raise ValueError(f'{cale}:{nr}: not NAME VALUE: {linie}')
            fapte[parti[0]] = int(parti[1])
    return fapte


FAPTE = citeste()
