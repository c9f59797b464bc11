"""Where each part of a figure takes its texture: (u0, v0, u1, v1) of its image. Around a tube u
runs from its underside (0) over the top (half way) back to the underside; along it v runs
from its start to its end."""

DOG = {
    'body': (0.0, 0.0, 0.5, 0.5),
    'head': (0.5, 0.0, 1.0, 0.5),
    'leg': (0.0, 0.5, 0.5, 0.75),
    'paw': (0.5, 0.5, 0.75, 0.75),
    'tail': (0.75, 0.5, 1.0, 0.75),
    'ear': (0.0, 0.75, 0.25, 1.0),
    'dark': (0.25, 0.75, 0.5, 1.0),
}

# Each region names the image it lies in first.
HUMAN = {
    'skin': (0.0, 0.0, 0.5, 0.5),
    'shirt': (0.5, 0.0, 1.0, 0.5),
    'trousers': (0.0, 0.5, 0.5, 1.0),
    'shoe': (0.5, 0.5, 1.0, 1.0),
    'face': (0.0, 0.0, 1.0, 0.8),
    'band': (0.0, 0.8, 1.0, 1.0),
    'hair': (0.0, 0.0, 1.0, 1.0),
}
