"""Prints an .xlsx workbook as text, read back with openpyxl, for the report tests.

One line per sheet, "sheet TITLE" (with " active" for the active sheet), followed by one line
per cell that holds a value or a style, in row order:
    B4 "text" fill=5767FF border=thin,thin,thin,dotted bold
(border sides left, right, top, bottom; "-" for none). A value that is not a string is shown
as "!type value". Exit status 1 with the reason on standard error when the file cannot be read.
"""
import sys

import openpyxl


def describe_cell(cell):
    value = cell.value
    fill = cell.fill.fgColor.rgb[-6:] if cell.fill.fill_type == "solid" else None
    sides = [cell.border.left, cell.border.right, cell.border.top, cell.border.bottom]
    styles = [side.style if side is not None and side.style else "-" for side in sides]
    bold = bool(cell.font.b)
    if value is None and fill is None and styles == ["-"] * 4 and not bold:
        return None
    if value is None:
        text = '""'
    elif isinstance(value, str):
        text = '"' + value + '"'
    else:
        text = "!" + type(value).__name__ + " " + str(value)
    parts = [cell.coordinate, text]
    if fill is not None:
        parts.append("fill=" + fill)
    if styles != ["-"] * 4:
        parts.append("border=" + ",".join(styles))
    if bold:
        parts.append("bold")
    return " ".join(parts)


def main(path):
    try:
        workbook = openpyxl.load_workbook(path)
    except Exception as error:  # any reason the file is not a workbook
        print("cannot read %s: %s" % (path, error), file=sys.stderr)
        return 1
    for sheet in workbook.worksheets:
        active = " active" if sheet is workbook.active else ""
        print("sheet " + sheet.title + active)
        for row in sheet.iter_rows():
            for cell in row:
                line = describe_cell(cell)
                if line is not None:
                    print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
