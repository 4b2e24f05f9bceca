"""The trigonometry calculator end to end, tried as a new user would: the
menu, a diagram turned with the SPACE bar, the known values typed, the
results read, and back through the menu to quit."""

from harness import at, whole_screen
from screens import (back_to_main_menu_and_quit, open_calculator, quit_cleanly,
                     type_line, wait_main_menu)

HEADER = {
    1: "                        ╔═════════════════════════════╗",
    2: "                        ║   TRIGONOMETRY CALCULATOR   ║",
    3: "                        ╚═════════════════════════════╝",
}
EMPTY = "                    ║                                      ║"
MENU = whole_screen({
    **HEADER,
    6: "                              ╔══════════════════╗",
    7: "                    ╔═════════╣ TYPE OF TRIANGLE ╠═════════╗",
    8: "                    ║         ╚══════════════════╝         ║",
    9: EMPTY,
    10: "                    ║        <1>    Right                  ║",
    11: "                    ║        <2>    Oblique                ║",
    12: EMPTY,
    13: "                    ║      <ENTER>  EXIT TO MAIN MENU      ║",
    14: EMPTY,
    15: "                    ╚══════════════════════════════════════╝",
})
PRESS_ANY_KEY = at(3, "  PRESS ANY KEY TO CONTINUE...")


def solver_title(title):
    rule = "═" * len(title)
    return {
        **HEADER,
        5: " " * 29 + "╔" + rule + "╗",
        6: " " * 29 + "║" + title + "║",
        7: " " * 29 + "╚" + rule + "╝",
    }


def hints(column):
    return {
        20: at(column, "Hit the <SPACE> bar"),
        21: at(column - 8, "for appropriate triangle orientation"),
        23: at(column - 4, "Press <ENTER> key to proceed"),
    }


def diagram(lines):
    return {8 + i: line for i, line in enumerate(lines)}


def results(a, A, b, B, c, C):
    side = "                   SIDE {} = {}   ANGLE {} = {}"
    return {18: side.format("a", a, "A", A), 19: side.format("b", b, "B", B),
            20: side.format("c", c, "C", C), 23: PRESS_ANY_KEY}


def test_right_triangle(pane):
    title = solver_title("  RIGHT TRIANGLE  ")
    upper_left = diagram([
        "                      *  *  *  *  *   b   *  *  *  *  *",
        "                      *  90                  C    *",
        "                      *                       * ",
        "                      *                   *",
        "                      c               a",
        "                      *           *",
        "                      *  B    *",
        "                      *   *",
        "                      * ",
    ])
    open_calculator(pane, "5", MENU)
    pane.keys("1")
    pane.wait_row(20, "Hit the <SPACE> bar", column=29)
    pane.keys("Space")
    pane.wait_screen(whole_screen({**title, **hints(29), **upper_left}),
                     "the second diagram")
    pane.keys("Enter")
    type_line(pane, 18, "    SIDE a = ", "13", column=1)
    type_line(pane, 19, "    SIDE b = ", "", column=1)
    type_line(pane, 20, "    SIDE c = ", "5", column=1)
    pane.wait_screen(whole_screen({
        **title, **upper_left,
        **results(" 13.0000", " 90.0000", " 12.0000", " 67.3801", "  5.0000",
                  " 22.6199"),
    }), "the right triangle solved")
    pane.keys("x")
    pane.wait_screen(MENU, "the trigonometry menu again")
    back_to_main_menu_and_quit(pane, "Escape")


APEX_UP = diagram([
    "                                       *",
    "                                     *   *",
    "                                   *   A   * ",
    "                                 *           *",
    "                               c               b",
    "                             *                   *",
    "                           *                       *",
    "                         *   B                   C   *",
    "                       *  *  *  *  *   a   *  *  *  *  *",
])
NOT_A_TRIANGLE = {
    18: "            THESE SIDES DO NOT FORM A TRIANGLE. PLEASE TRY AGAIN...",
    20: "                 NOTE:  SIDE a IS USUALLY THE LARGEST SIDE",
    24: "  PRESS ANY KEY TO CONTINUE...",
}


def test_oblique_triangle_with_its_question(pane):
    title = solver_title("  OBLIQUE TRIANGLE  ")
    open_calculator(pane, "5", MENU)
    pane.keys("2")
    pane.wait_screen(whole_screen({**title, **hints(30), **APEX_UP}),
                     "the first diagram")
    pane.keys("Enter")
    type_line(pane, 18, "    SIDE a = ", "6", column=1)
    type_line(pane, 19, "    SIDE b = ", "5*2", column=1)
    type_line(pane, 20, "    SIDE c = ", "", column=1)
    type_line(pane, 22, "   ANGLE A = ", "30", column=1)
    question = "   IS ANGLE B GREATER THAN 90 DEGREES?.....(Y) OR (N)"
    pane.wait_row(21, question, column=15)
    pane.keys("y")
    pane.wait_bells(1)
    pane.keys("Y")
    pane.wait_screen(whole_screen({
        **title, **APEX_UP,
        **results("  6.0000", " 30.0000", " 10.0000", "123.5573", "  5.3436",
                  " 26.4427"),
    }), "the obtuse solution")
    pane.keys("Enter")
    pane.wait_screen(MENU, "the trigonometry menu again")
    pane.keys("Enter")
    wait_main_menu(pane)
    assert pane.bells() == 1, "bells"
    quit_cleanly(pane)


def test_three_sides_with_b_across_the_obtuse_angle(pane):
    title = solver_title("  OBLIQUE TRIANGLE  ")
    open_calculator(pane, "5", MENU)
    pane.keys("2")
    pane.wait_row(20, "Hit the <SPACE> bar", column=30)
    pane.keys("Enter")
    type_line(pane, 18, "    SIDE a = ", "4", column=1)
    type_line(pane, 19, "    SIDE b = ", "7", column=1)
    type_line(pane, 20, "    SIDE c = ", "5", column=1)
    pane.wait_screen(whole_screen({
        **title, **APEX_UP,
        **results("  4.0000", " 34.0477", "  7.0000", "101.5370", "  5.0000",
                  " 44.4153"),
    }), "B obtuse, C what is left")
    pane.keys("Enter")
    pane.wait_screen(MENU, "the trigonometry menu again")
    back_to_main_menu_and_quit(pane, "Escape")


def test_a_solution_that_is_no_triangle_brings_the_message(pane):
    title = solver_title("  RIGHT TRIANGLE  ")
    lower_left = diagram([
        "                      *",
        "                      *   *",
        "                      *  C    * ",
        "                      *           *",
        "                      b               a",
        "                      *                   *",
        "                      *                       *",
        "                      *  90                  B    *",
        "                      *  *  *  *  *   c   *  *  *  *  *",
    ])
    open_calculator(pane, "5", MENU)
    pane.keys("1")
    pane.wait_row(20, "Hit the <SPACE> bar", column=29)
    pane.keys("Enter")
    type_line(pane, 18, "    SIDE a = ", "10", column=1)
    type_line(pane, 19, "    SIDE b = ", "", column=1)
    type_line(pane, 20, "    SIDE c = ", "", column=1)
    type_line(pane, 23, "   ANGLE B = ", "120", column=1)
    pane.wait_screen(whole_screen({**title, **lower_left, **NOT_A_TRIANGLE}),
                     "the message first")
    pane.wait_bells(1)
    pane.keys("x")
    pane.wait_screen(whole_screen({
        **title, **lower_left,
        **results(" 10.0000", " 90.0000", "  8.6603", "120.0000", " -5.0000",
                  "-30.0000"),
    }), "then the results as computed")
    pane.keys("x")
    pane.wait_screen(MENU, "the trigonometry menu again")
    pane.keys("Escape")
    wait_main_menu(pane)
    assert pane.bells() == 1, "bells"
    quit_cleanly(pane)
