"""The part size calculators end to end, tried as a new user would: main
menu choice 4, a method from the part size menu, a formed part typed flange
by flange, the developed length read, back to the part size menu and on to
the main menu to quit."""

from harness import at, whole_screen
from screens import back_to_main_menu_and_quit, open_calculator, type_line

TITLE = {
    1: "                         ╔═══════════════════════════╗",
    2: "                         ║    PART SIZE CALCULATOR   ║",
    3: "                         ╚═══════════════════════════╝",
}
FRAME_ROW = "                 ║                                           ║"
MENU = {
    **TITLE,
    5: "                          ╔═════════════════════════╗",
    6: "                 ╔════════╣  METHOD OF CALCULATION  ╠════════╗",
    7: "                 ║        ╚═════════════════════════╝        ║",
    8: "                 ║    <1>    Single K-Factor                 ║",
    9: FRAME_ROW,
    10: "                 ║    <2>    Multiple K-Factor               ║",
    11: FRAME_ROW,
    12: "                 ║    <3>    Single Bend Allowance           ║",
    13: FRAME_ROW,
    14: "                 ║    <4>    Multiple Bend Allowance         ║",
    15: FRAME_ROW,
    16: "                 ║    <5>    Bend Allowance & K-Factor       ║",
    17: FRAME_ROW,
    18: "                 ║  <ENTER>  EXIT TO MAIN MENU               ║",
    19: FRAME_ROW,
    20: "                 ╚═══════════════════════════════════════════╝",
}
SUB_MENU = {
    19: at(9, "           ╔═══════════════ SUB MENU ════════════════╗"),
    20: at(9, "           ║       <1>    Restart                    ║"),
    21: at(9, "           ║     <ENTER>  EXIT TO PART SIZE MENU     ║"),
    22: at(9, "           ╚═════════════════════════════════════════╝"),
}
THICKNESS = "    MATERIAL THICKNESS = "
K_DISTANCE = "      DISTANCE TO BEND =  "
K_RADIUS = "           BEND RADIUS = "
K_ANGLE = "            BEND ANGLE =  "
BA_RADIUS = "    INSIDE BEND RADIUS = "
BA_ANGLE = "  MOVING ANGLE OF BEND =  "
BA_DISTANCE = "   DISTANCE TO BEND RADIUS  =  "


def title_box(spaces, text):
    width = len(text) - spaces - 2
    return {5: " " * spaces + "╔" + "═" * width + "╗",
            6: text,
            7: " " * spaces + "╚" + "═" * width + "╝"}


def open_method(pane, digit, title, row):
    """Main menu choice 4, then the method behind digit, waiting for its
    thickness prompt."""
    open_calculator(pane, "4", MENU)
    pane.keys(digit)
    pane.wait_screen(whole_screen({**TITLE, **title, row: at(9, THICKNESS)}),
                     f"the thickness prompt of method {digit}")


def thickness_and_length(title, length):
    return whole_screen({
        **TITLE, **title, **SUB_MENU,
        13: at(9, "    MATERIAL THICKNESS =   0.0600"),
        15: at(9, "      DEVELOPED LENGTH =  " + length),
    })


def back_through_part_size_menu(pane):
    pane.keys("Enter")
    pane.wait_screen(whole_screen(MENU), "the part size menu again")
    back_to_main_menu_and_quit(pane, "Escape")


def test_single_k(pane):
    title = title_box(32, "                                ║  SINGLE K  ║")
    open_method(pane, "1", title, 14)
    for prompt, text in [(THICKNESS, "0.06"), (K_RADIUS, "0.06"),
                         (K_ANGLE, "90"), (K_DISTANCE, "2"),
                         (K_DISTANCE, "3"), (K_DISTANCE, "")]:
        type_line(pane, 14, prompt, text)
    pane.wait_screen(whole_screen({
        **TITLE, **title,
        10: at(9, "    MATERIAL THICKNESS =   0.0600"),
        11: at(9, "           BEND RADIUS =   0.0600"),
        12: at(9, "            BEND ANGLE =  90.0000"),
        13: at(9, "              K-FACTOR =   0.1037"),
        15: at(9, "      DEVELOPED LENGTH =   4.8963"),
        19: at(9, "           ╔═══════════════ SUB MENU ═══════════════╗"),
        20: at(9, "           ║       <1>    Restart                   ║"),
        21: at(9, "           ║     <ENTER>  EXIT TO PART SIZE MENU    ║"),
        22: at(9, "           ╚════════════════════════════════════════╝"),
    }), "the single K-factor developed length")
    back_through_part_size_menu(pane)


def test_multiple_k(pane):
    title = title_box(31, "                               ║  MULTIPLE K  ║")
    open_calculator(pane, "4", MENU)
    pane.keys("2")
    for prompt, text in [(K_DISTANCE, "2"), (THICKNESS, "0.06"),
                         (K_RADIUS, "0.06"), (K_ANGLE, "90"),
                         (K_DISTANCE, "3"), (K_RADIUS, "0.12"),
                         (K_ANGLE, "45"), (K_DISTANCE, "1.5"),
                         (K_RADIUS, "")]:
        type_line(pane, 16, prompt, text)
    pane.wait_screen(thickness_and_length(title, " 6.3623"),
                     "the multiple K-factor developed length")
    back_through_part_size_menu(pane)


def test_single_bend_allowance(pane):
    title = title_box(29, "                             ║  BEND ALLOWANCE  ║")
    open_method(pane, "3", title, 14)
    type_line(pane, 14, THICKNESS, "0.125")
    type_line(pane, 14, BA_RADIUS, "1")
    type_line(pane, 14, BA_ANGLE, "90")
    for text in ["2", "3", "1.5", ""]:
        type_line(pane, 14, " * DISTANCE TO BEND RADIUS  =  ", text, column=4)
    pane.wait_screen(whole_screen({
        **TITLE, **title, **SUB_MENU,
        10: at(9, "    MATERIAL THICKNESS =   0.1250"),
        11: at(9, "    INSIDE BEND RADIUS =   1.0000"),
        12: at(9, "     MOVING BEND ANGLE =  90.0000"),
        13: at(9, "        BEND ALLOWANCE =   1.6687"),
        15: at(9, "      DEVELOPED LENGTH =   9.8374"),
    }), "the single bend allowance developed length")
    back_through_part_size_menu(pane)


def test_multiple_bend_allowance(pane):
    title = title_box(
        25, "                         ║  MULITPLE BEND ALLOWANCE  ║")
    open_method(pane, "4", title, 16)
    type_line(pane, 16, THICKNESS, "0.06")
    for prompt, text in [(BA_DISTANCE, "2"), (BA_RADIUS, "0.06"),
                         (BA_ANGLE, "90"), (BA_DISTANCE, "3"),
                         (BA_RADIUS, "0.12"), (BA_ANGLE, "45"),
                         (BA_DISTANCE, "1.5"), (BA_RADIUS, "")]:
        type_line(pane, 16, prompt, text,
                  column=4 if prompt == BA_DISTANCE else 9)
    pane.wait_screen(thickness_and_length(title, " 6.7517"),
                     "the multiple bend allowance developed length")
    back_through_part_size_menu(pane)


def test_bend_allowance_and_k(pane):
    title = title_box(
        23, "                       ║  BEND ALLOWANCE AND K-FACTOR  ║")
    choice = at(16, "CHOOSE NEXT TYPE OF CALCULATION: <1>, <2> OR <ENTER>")
    open_method(pane, "5", title, 16)
    type_line(pane, 16, THICKNESS, "0.06")
    pane.wait_screen({24: choice}, "the choice of the first step")
    pane.keys("1")
    for prompt, text in [(K_DISTANCE, "2"), (K_RADIUS, "0.06"),
                         (K_ANGLE, "90")]:
        type_line(pane, 16, prompt, text)
    pane.wait_screen({12: at(45, "OML =   2.0000      R =   0.0600"),
                      24: choice}, "the values of the K-factor step")
    pane.keys("2")
    type_line(pane, 16, BA_DISTANCE, "3", column=4)
    type_line(pane, 16, BA_RADIUS, "0.06")
    type_line(pane, 16, BA_ANGLE, "90")
    pane.wait_screen({12: at(45, "OBL =   5.0326       R =   0.0600"),
                      24: choice}, "the values of the bend allowance step")
    pane.keys("Enter")
    type_line(pane, 16, "       DISTANCE TO END =  ", "1.5")
    pane.wait_screen(thickness_and_length(title, " 6.5326"),
                     "the mixed developed length")
    back_through_part_size_menu(pane)
