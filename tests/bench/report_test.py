#!/usr/bin/env python3
"""bench/report.py: CPU per tick from the records' nanoseconds, medians and
ranges, the game over the floor and over the reference pair by pair, not
median over median, memory in MiB and the share of pictures never shown."""

import io
import os
import sys
import unittest
from contextlib import redirect_stdout

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "bench"))
import report  # noqa: E402


def record(label, ticks, cpu_ms, xvfb_ms="-", weston_ms="-", window="-", pictures=None,
           passes=0, memory_kib=("40960", "20480", "40960")):
    """One run of 10 s; CPU given in milliseconds, written as nanoseconds;
    memory as RSS, PSS and peak in KiB."""
    ns = lambda ms: "-" if ms == "-" else str(int(ms * 1e6))  # noqa: E731
    pictures = ticks if pictures is None else pictures
    return (f"{label} 10.0 {ticks} {pictures} {passes} {ns(cpu_ms)} {ns(xvfb_ms)} {ns(weston_ms)} - "
            f"150 {window} {' '.join(memory_kib)}")


class ReportTest(unittest.TestCase):
    def report(self, lines):
        out = io.StringIO()
        with redirect_stdout(out):
            sys.stdin = io.StringIO("\n".join(lines) + "\n")
            report.main()
        return out.getvalue()

    def row(self, text, heading, label):
        """The row named label in the table under the heading that starts so."""
        table = text[text.index(heading):]
        return next(line for line in table.splitlines() if line.startswith(label))

    def test_pairs_give_the_ratio_pair_by_pair(self):
        # Pair by pair 2.0, 3.0 and 4.0; the medians' ratio would be 2.0 / 1.0.
        text = self.report([
            record("pair 1 x11 letterfall", 500, 1000, xvfb_ms=100),
            record("pair 1 x11 blit_floor_kept_theme", 500, 500, xvfb_ms=100),
            record("pair 2 x11 letterfall", 500, 600, xvfb_ms=200),
            record("pair 2 x11 blit_floor_kept_theme", 500, 200, xvfb_ms=100),
            record("pair 3 x11 letterfall", 400, 1600, xvfb_ms=40),
            record("pair 3 x11 blit_floor_kept_theme", 500, 500, xvfb_ms=50),
        ])
        cases = [
            ("x11 the program's CPU", "2.000 [1.200-4.000]", "1.000 [0.400-1.000]",
             "3.00 [2.00-4.00]"),
            ("x11 the display server's", "0.200 [0.100-0.400]", "0.200 [0.100-0.200]",
             "1.00 [1.00-2.00]"),
            ("x11 both together", "2.200 [1.600-4.100]", "1.100 [0.600-1.200]",
             "2.67 [1.83-3.73]"),
        ]
        for label, game, floor, ratio in cases:
            row = self.row(text, "In simultaneous pairs", label)
            for figure in (game, floor, ratio):
                self.assertIn(figure, row, msg=f"{label}: {figure}")

    def test_turns_show_each_program_and_the_servers_it_had(self):
        text = self.report([
            record("turn 1 wayland letterfall", 500, 1000, xvfb_ms=50, weston_ms=450),
            record("turn 1 wayland blit_floor_kept_theme", 500, 400, xvfb_ms=50,
                   weston_ms=350),
            record("turn 1 x11 letterfall", 500, 750, xvfb_ms=100, window=180),
        ])
        wayland = self.row(text, "In turns", "wayland letterfall")
        self.assertIn("2.000", wayland, msg=wayland)
        self.assertIn("0.900", wayland, msg="weston's share per tick: " + wayland)
        x11 = self.row(text, "In turns", "x11 letterfall")
        self.assertIn("180", x11, msg="the first window, X11 only: " + x11)
        # A round with no floor beside the game gives no ratio.
        ratios = self.row(text, "In turns, letterfall against", "wayland the program's CPU")
        self.assertIn("2.50", ratios, msg=ratios)
        self.assertNotIn("x11 the program's CPU", text[text.index("In turns, letterfall"):])

    def test_turns_show_memory_in_mib_and_the_pictures_never_shown(self):
        text = self.report([
            # 600 pictures composed, 450 shown: a quarter never shown.
            record("turn 1 wayland letterfall", 600, 900, pictures=450, passes=600,
                   memory_kib=("46080", "25600", "47104")),
            record("turn 2 wayland letterfall", 600, 900, pictures=300, passes=600,
                   memory_kib=("44032", "25600", "45056")),
            # No pass, no tick, no picture: nothing per tick, nothing unshown.
            record("turn 1 wayland blank_frame", 0, 50, pictures=0,
                   memory_kib=("40960", "20480", "41984")),
        ])
        game = self.row(text, "In turns", "wayland letterfall")
        for figure in ("38%", "44.0", "25.0", "45.0"):
            self.assertIn(figure, game.split(), msg=f"{figure}: {game}")
        blank = self.row(text, "In turns", "wayland blank_frame").split()
        self.assertEqual(blank[-3:], ["40.0", "20.0", "41.0"], msg=blank)
        self.assertEqual(blank[5:7], ["-", "-"], msg="unshown and CPU per tick: " + " ".join(blank))

    def test_reference_pairs_give_the_ratio_pair_by_pair(self):
        text = self.report([
            record("reference 1 x11 letterfall", 500, 400),
            record("reference 1 x11 reference", 500, 1000),
            record("reference 2 x11 reference", 400, 1200),
            record("reference 2 x11 letterfall", 500, 500),
        ])
        row = self.row(text, "In simultaneous pairs (2), letterfall beside the straightforward",
                       "x11 the program's CPU")
        # 0.8 / 2.0 and 1.0 / 3.0.
        self.assertIn("0.37 [0.33-0.40]", row, msg=row)

    def test_first_pictures_over_the_blank_frame_on_each_display(self):
        # Medians 110 over 100 on X11; on Wayland a start that showed no
        # picture counts for nothing, and without the blank frame no ratio.
        text = self.report([
            "start 1 x11 letterfall 100.0", "start 1 x11 blank_frame 90.5",
            "start 2 x11 blank_frame 100.0", "start 2 x11 letterfall 110.0",
            "start 3 x11 letterfall 130.0", "start 3 x11 blank_frame 120.0",
            "start 1 wayland letterfall -", "start 2 wayland letterfall 150.0",
            "programs x11 letterfall 0 13",
            record("turn 1 x11 letterfall", 500, 750),
        ])
        cases = [
            ("x11 letterfall", ["110", "[100-130]", "1.10"]),
            ("x11 blank_frame", ["100", "[90-120]", "1.00"]),
            ("wayland letterfall", ["150", "-"]),
        ]
        for label, figures in cases:
            row = self.row(text, "First picture", label)
            self.assertEqual(row.split()[2:], figures, msg=row)
        self.assertIn("Programs letterfall started on x11: 0 (execs that found no program: 13)",
                      text)
        # The runs' records beside them are read as before.
        turn = self.row(text, "In turns", "x11 letterfall")
        self.assertIn("1.500", turn, msg=turn)


if __name__ == "__main__":
    unittest.main()
