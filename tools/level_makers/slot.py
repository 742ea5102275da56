"""The place in a game for which a level is wanted."""

from dataclasses import dataclass

LEVELS_PER_MODE = 20


@dataclass(frozen=True)
class Slot:
    # "slide", "swap" or "place".
    control: str
    mode: int
    index: int

    @property
    def slides(self):
        return self.control == "slide"

    def stage(self, stages):
        """Spreads the stages evenly over the levels of a mode and answers this level's."""
        return stages[self.index * len(stages) // LEVELS_PER_MODE]
