"""The utilities end to end, tried as a new user would: from start-up to
the calculator, values typed at its prompts, the results read, and back to
the main menu to quit."""

from harness import at, whole_screen
from screens import (COUNTERSINK_TITLE, back_to_main_menu_and_quit,
                     open_calculator, quit_cleanly, type_line, wait_main_menu)


def test_countersink(pane):
    open_calculator(pane, "6", {
        **COUNTERSINK_TITLE, 8: at(9, "  ENTER MATERIAL THICKNESS  ")})
    type_line(pane, 8, "  ENTER MATERIAL THICKNESS  ", "1/8")
    type_line(pane, 8, "  ENTER INCLUDED ANGLE OF COUNTERSINK  ", "82")
    type_line(pane, 8, "  ENTER COUNTERSINK DIAMETER  ", "0.5")
    pane.wait_screen(whole_screen({
        **COUNTERSINK_TITLE,
        8: at(3, "           MATERIAL THICKNESS =   0.1250"),
        9: at(3, "         COUNTERSINK DIAMETER =   0.5000"),
        10: at(3, "INCLUDED ANGLE OF COUNTERSINK =  82.0000"),
        12: at(3, "        MINIMUM THRU DIAMETER =   0.2827"),
        17: at(7, "       ╔═════════════════════ SUB MENU ══════════════════════╗"),
        18: at(7, "       ║    <1>    New Diameter                              ║"),
        19: at(7, "       ║    <2>    New Diameter & Angle                      ║"),
        20: at(7, "       ║    <3>    New Material Thickness, Diameter & Angle  ║"),
        21: at(7, "       ║  <ENTER>  EXIT TO MAIN MENU                         ║"),
        22: at(7, "       ╚═════════════════════════════════════════════════════╝"),
    }), "the minimum thru diameter")
    back_to_main_menu_and_quit(pane, "Escape")


def test_perforated_open_area(pane):
    title = {
        1: "                          ╔══════════════════════════╗",
        2: "                          ║   PERFORATED OPEN AREA   ║",
        3: "                          ╚══════════════════════════╝",
    }
    empty = "                     ║                                     ║"
    pattern_menu = whole_screen({
        **title,
        6: "                               ╔═════════════════╗",
        7: "                     ╔═════════╣ TYPE OF PATTERN ╠═════════╗",
        8: "                     ║         ╚═════════════════╝         ║",
        9: empty,
        10: "                     ║        <1>    Square                ║",
        11: "                     ║        <2>    Staggered             ║",
        12: empty,
        13: "                     ║      <ENTER>  EXIT TO MAIN MENU     ║",
        14: empty,
        15: "                     ╚═════════════════════════════════════╝",
    })
    square = {
        **title,
        5: "                              ╔══════════════════╗",
        6: "                              ║  SQUARE PATTERN  ║",
        7: "                              ╚══════════════════╝",
    }
    staggered = {
        **title,
        5: "                             ╔═════════════════════╗",
        6: "                             ║  STAGGERED PATTERN  ║",
        7: "                             ╚═════════════════════╝",
    }
    diameter = "                     HOLE DIAMETER = "
    distance = "            DISTANCE BETWEEN HOLES = "
    press_any_key = at(3, "  PRESS ANY KEY TO CONTINUE...")
    open_calculator(pane, "7", pattern_menu)
    pane.keys("1")
    pane.wait_screen(whole_screen({**square, 12: diameter}),
                     "the square pattern's first prompt")
    type_line(pane, 12, diameter, "0.25", column=1)
    type_line(pane, 14, distance, "0.5", column=1)
    pane.wait_screen(whole_screen({
        **square,
        12: diameter + " 0.2500",
        14: distance + " 0.5000",
        19: "                         OPEN AREA = 19.63%",
        23: press_any_key,
    }), "the square open area")
    pane.keys("x")
    pane.wait_screen(pattern_menu, "the pattern menu again")
    pane.keys("2")
    pane.wait_screen(whole_screen({**staggered, 12: diameter}),
                     "the staggered pattern's first prompt")
    type_line(pane, 12, diameter, "1/4", column=1)
    type_line(pane, 14, distance, "0.5", column=1)
    # The entries stay as they were typed.
    pane.wait_screen(whole_screen({
        **staggered,
        12: diameter + "1/4",
        14: distance + "0.5",
        18: "                         OPEN AREA =  22.67%",
        23: press_any_key,
    }), "the staggered open area")
    # ESC here only continues, to the pattern menu.
    pane.keys("Escape")
    pane.wait_screen(pattern_menu, "the pattern menu after ESC")
    back_to_main_menu_and_quit(pane, "Escape")


def test_metric_converter(pane):
    def prompt_screen(results):
        return whole_screen({
            1: "                       ╔══════════════════════════════╗",
            2: "                       ║   METRIC TO U.S. CONVERTER   ║",
            3: "                       ╚══════════════════════════════╝",
            8: at(9, "  ENTER METRIC VALUE "),
            21: at(5, "                     OR PRESS <ENTER> TO EXIT"),
            **results,
        })
    open_calculator(pane, "8", prompt_screen({}))
    type_line(pane, 8, "  ENTER METRIC VALUE ", "25.4")
    pane.wait_screen(prompt_screen({
        10: at(9, "           METRIC VALUE =    25.4000"),
        11: at(9, "               US VALUE =     1.0000"),
    }), "25.4 mm in inches")
    # The last result stays while the next value is typed.
    type_line(pane, 8, "  ENTER METRIC VALUE ", "2*25.4")
    pane.wait_screen(prompt_screen({
        10: at(9, "           METRIC VALUE =    50.8000"),
        11: at(9, "               US VALUE =     2.0000"),
    }), "50.8 mm in inches")
    type_line(pane, 8, "  ENTER METRIC VALUE ", "")
    wait_main_menu(pane)
    assert pane.bells() == 0, "bells"
    quit_cleanly(pane)


def test_gauge_table(pane):
    def line(gauge, steel, aluminum, stainless):
        return "             │" + "│".join(
            cell.ljust(width) for cell, width in (
                (gauge, 11), (steel, 14), (aluminum, 13), (stainless, 13))
        ) + "│"
    # Gauge cells as shown, single digits one blank further right.
    gauges = [
        ("    28", "    .0149", "    ----", "    ----"),
        ("    26", "    .0179", "    .016", "    .020"),
        ("    24", "    .0239", "    .020", "    .025"),
        ("    22", "    .0299", "    .025", "    .032"),
        ("    20", "    .0359", "    .032", "    .036"),
        ("    18", "    .0478", "    .040", "    .050"),
        ("    16", "    .0598", "    .050", "    .060"),
        ("    14", "    .0747", "    .063", "    .075"),
        ("    13", "    .0897", "    ----", "    .090"),
        ("    12", "    .1046", "    .080", "    .105"),
        ("    11", "    .1196", "    .090", "    .120"),
        ("    10", "    .1345", "    .100", "    .135"),
        ("    1/8", "    -----", "    .125", "    ----"),
        ("     8", "    .1644", "    ----", "    .172"),
        ("     7", "    .1800", "    ----", "    ----"),
        ("    3/16", "    .1900", "    .190", "    .190"),
        ("    1/4", "    .2500", "    .250", "    ----"),
    ]
    table = {
        2: "                                   GAUGE TABLE",
        3: "             ╒═══════════╤══════════════╤═════════════╤═════════════╕",
        4: "             │   GAUGE   │    STEEL     │  ALUMINUM   │  STAINLESS  │",
        5: "             ╞═══════════╪══════════════╪═════════════╪═════════════╡",
        23: "             └───────────┴──────────────┴─────────────┴─────────────┘",
        24: "  PRESS ANY KEY TO CONTINUE...",
    }
    table.update({6 + n: line(*cells) for n, cells in enumerate(gauges)})
    assert table[6] == ("             │    28     │    .0149     │"
                        "    ----     │    ----     │"), "row 6 as built"
    assert table[18] == ("             │    1/8    │    -----     │"
                         "    .125     │    ----     │"), "row 18 as built"
    open_calculator(pane, "9", table)
    back_to_main_menu_and_quit(pane, "Escape")
