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

    @property
    def vacancies(self):
        """A second vacancy makes sliding far easier, so the first levels get more than one."""
        if not self.slides:
            return 0
        return self.stage([[3, 2, 2, 2], [2], [2, 1], [1], [1]][self.mode])
