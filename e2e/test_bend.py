"""The bend calculators end to end, tried as a new user would: from
start-up to the calculator, values typed at its prompts, the results read,
and back to the main menu to quit."""

from harness import at, whole_screen
from screens import (K_FACTOR_TITLE, back_to_main_menu_and_quit,
                     open_calculator, type_line)

K_FACTOR_SUB_MENU = {
    17: at(9, "           ╔═══════════════ SUB MENU ════════════════╗"),
    18: at(9, "           ║    <1>    New Angle                     ║"),
    19: at(9, "           ║    <2>    New Radius & Angle            ║"),
    20: at(9, "           ║    <3>    New Material, Radius & Angle  ║"),
    21: at(9, "           ║  <ENTER>  EXIT TO MAIN MENU             ║"),
    22: at(9, "           ╚═════════════════════════════════════════╝"),
}


def test_k_factor(pane):
    open_calculator(pane, "1", {
        **K_FACTOR_TITLE, 8: at(9, "    MATERIAL THICKNESS = ")})
    type_line(pane, 8, "    MATERIAL THICKNESS = ", "0.06")
    type_line(pane, 8, "           BEND RADIUS = ", "0.03")
    type_line(pane, 8, "            BEND ANGLE =  ", "45+75")
    inputs = {
        **K_FACTOR_TITLE, **K_FACTOR_SUB_MENU,
        8: at(9, "    MATERIAL THICKNESS =   0.0600"),
        9: at(9, "           BEND RADIUS =   0.0300"),
    }
    pane.wait_screen(whole_screen({
        **inputs,
        10: at(9, "            BEND ANGLE = 120.0000"),
        12: at(9, "              K-FACTOR =   0.1929"
                  "    X = 0.1559   X-(R+T) = 0.0659"),
        13: at(46, "Z = 0.1039"),
    }), "the K-factor of a 120 degree bend")
    # A new angle only; at 90 degrees no X, Z or X-(R+T).
    pane.keys("1")
    pane.wait_screen(whole_screen({
        **K_FACTOR_TITLE, 8: at(9, "            BEND ANGLE =  ")}),
        "the angle prompt alone")
    type_line(pane, 8, "            BEND ANGLE =  ", "90")
    pane.wait_screen(whole_screen({
        **inputs,
        10: at(9, "            BEND ANGLE =  90.0000"),
        12: at(9, "              K-FACTOR =   0.0909"),
    }), "the K-factor of a 90 degree bend")
    back_to_main_menu_and_quit(pane, "Escape")


def test_bend_allowance(pane):
    title = {
        1: "                       ╔═══════════════════════════════╗",
        2: "                       ║   BEND ALLOWANCE CALCULATOR   ║",
        3: "                       ╚═══════════════════════════════╝",
    }
    open_calculator(pane, "2", {
        **title, 8: at(9, "    MATERIAL THICKNESS = ")})
    type_line(pane, 8, "    MATERIAL THICKNESS = ", "1/16")
    type_line(pane, 8, "    INSIDE BEND RADIUS = ", "0.03")
    type_line(pane, 8, "    MOVING ANGLE OF BEND = ", "90")
    pane.wait_screen(whole_screen({
        **title,
        8: at(9, "   MATERIAL THICKNESS =   0.0625"),
        9: at(9, "   INSIDE BEND RADIUS =   0.0300"),
        10: at(9, " MOVING ANGLE OF BEND =  90.0000"),
        12: at(9, "       BEND ALLOWANCE =   0.0910"),
        17: at(7, "      ╔══════════════════════ SUB MENU ═══════════════════════╗"),
        18: at(7, "      ║    <1>    New Moving Angle                            ║"),
        19: at(7, "      ║    <2>    New Inside Radius & Moving Angle            ║"),
        20: at(7, "      ║    <3>    New Material, Inside Radius & Moving Angle  ║"),
        21: at(7, "      ║  <ENTER>  EXIT TO MAIN MENU                           ║"),
        22: at(7, "      ╚═══════════════════════════════════════════════════════╝"),
    }), "the bend allowance")
    back_to_main_menu_and_quit(pane, "Enter")


def test_radius(pane):
    title = {
        1: "                             ╔══════════════════════╗",
        2: "                             ║  RADIUS CALCULATION  ║",
        3: "                             ╚══════════════════════╝",
        4: "             NOTE: This calculation will work only with 90° K-FACTORS",
    }
    k_prompt = "          90° K-FACTOR = "
    open_calculator(pane, "3", {
        **title, 8: at(9, "    MATERIAL THICKNESS = ")})
    type_line(pane, 8, "    MATERIAL THICKNESS = ", "0.06")
    # The K-factor takes a plain number only.
    type_line(pane, 8, k_prompt, "1/8")
    pane.wait_screen(whole_screen({
        **title,
        8: at(9, k_prompt + "1/8"),
        10: "Redo from start",
        11: k_prompt,
    }), "the fraction refused")
    type_line(pane, 11, k_prompt, "0.0909", column=1)
    pane.wait_screen(whole_screen({
        **title,
        9: at(11, "   MATERIAL THICKNESS =  0.0600"),
        10: at(11, "   90 DEGREE K-FACTOR =  0.0909"),
        12: at(11, "          BEND RADIUS =  0.0300"),
        19: at(7, "               ╔═════════════ SUB MENU ═════════════╗"),
        20: at(7, "               ║       <1>    Restart               ║"),
        21: at(7, "               ║     <ENTER>  EXIT TO MAIN MENU     ║"),
        22: at(7, "               ╚════════════════════════════════════╝"),
    }), "the bend radius")
    back_to_main_menu_and_quit(pane, "Enter")
