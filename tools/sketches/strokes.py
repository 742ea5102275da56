"""A monoline alphabet for the faces of drawn tiles. The game's SVG reader has no text, so letters are paths."""

WIDTH = 60
HEIGHT = 100

_OVAL = "M30 0C8 0 0 22 0 50S8 100 30 100 60 78 60 50 52 0 30 0Z"
_RING = "M30 0C6 0-6 22-6 50S6 100 30 100 66 78 66 50 54 0 30 0Z"
_BOWL = "M4 100V0H30C66 0 66 56 30 56H4"

GLYPHS = {
    "0": _OVAL,
    "1": "M12 20L38 0V100",
    "2": "M3 22C6-8 57-8 57 26C57 52 14 74 2 100H60",
    "3": "M5 0H55L26 38C72 36 68 100 28 100C16 100 7 95 2 87",
    "4": "M45 100V0L-2 70H62",
    "5": "M54 0H12L6 44C30 28 58 42 58 68C58 104 14 108 2 87",
    "6": "M48 2C18 0 1 32 1 68M30 40A29 30 0 1 0 30.1 40Z",
    "7": "M2 0H58L20 100",
    "8": "M30 0A23 22 0 1 0 30.1 0ZM30 44A28 28 0 1 0 30.1 44Z",
    "9": "M12 98C42 100 59 68 59 32M30 0A29 30 0 1 0 30.1 0Z",
    "+": "M-2 50H62M30 18V82",
    "-": "M0 50H60",
    "=": "M0 32H60M0 68H60",
    "×": "M4 24L56 76M56 24L4 76",
    "?": "M4 20C8-8 56-6 56 24C56 46 30 44 30 66M30 99V100",
    "A": "M-6 100L30 0 66 100M8 68H52",
    "B": "M4 0V100H32C68 100 68 46 32 46H4H28C60 46 60 0 28 0Z",
    "C": "M62 14C38-14-6 4-6 50S38 114 62 86",
    "D": "M0 0V100H20C80 100 80 0 20 0Z",
    "E": "M56 0H4V100H56M4 49H48",
    "F": "M57 0H6V100M6 50H49",
    "G": "M60 12C36-12-8 4-8 50C-8 100 42 110 66 88V54H36",
    "H": "M0 0V100M60 0V100M0 50H60",
    "I": "M30 0V100M12 0H48M12 100H48",
    "J": "M50 0V70C50 106 10 106 3 82",
    "K": "M4 0V100M56 0L4 60M22 42L60 100",
    "L": "M6 0V100H58",
    "M": "M-10 100V0L30 62 70 0V100",
    "N": "M-1 100V0L61 100V0",
    "O": _RING,
    "P": _BOWL,
    "Q": _RING + "M40 74L68 106",
    "R": _BOWL + "M30 56L58 100",
    "S": "M55 12C40-8 4-2 4 24C4 54 58 42 58 74C58 104 16 108 1 86",
    "T": "M-4 0H64M30 0V100",
    "U": "M0 0V64C0 112 60 112 60 64V0",
    "V": "M-4 0L30 100 64 0",
    "W": "M-18 0L6 100 30 26 54 100 78 0",
    "X": "M0 0L60 100M60 0L0 100",
    "Y": "M-2 0L30 52 62 0M30 52V100",
    "Z": "M2 0H58L2 100H58",
}


def lettering(text, height, color):
    """The text, centred on the origin."""
    advance = WIDTH + 30
    left = -(advance * (len(text) - 1) + WIDTH) / 2
    paths = "".join(
        f'<path transform="translate({left + advance * index:g} {-HEIGHT / 2:g})" d="{GLYPHS[letter]}"/>'
        for index, letter in enumerate(text))
    return (f'<g transform="scale({height / HEIGHT:g})" fill="none" stroke="{color}" stroke-width="20" '
            f'stroke-linecap="round" stroke-linejoin="round">{paths}</g>')
