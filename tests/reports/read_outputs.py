#!/usr/bin/env python3
"""Reads the output package's files as other programs read them, and prints what the tests check.

    read_outputs.py report PATH   the XML report through xml.etree.ElementTree:
                                  "page I: IDREF BOX L T W H" for every box of every item-ref,
                                  "record ID: L T W H" for every record's item-size box,
                                  "property ID NAME VALUE" for every property (VALUE as JSON,
                                  so tabs and line breaks show)
    read_outputs.py csv PATH      the CSV table through the csv module: one JSON list a row
    read_outputs.py report-csv PATH
                                  the CSV table the package makes of the XML report, made
                                  here from the report read by xml.etree.ElementTree: the
                                  header rows of the first format-def's forms "item", a row
                                  for each record of every sale-items with a property

Exits with status 1 (and the reader's message) when the file cannot be read.
"""
import csv
import json
import sys
import xml.etree.ElementTree as ElementTree


def box(element):
    return " ".join(element.get(name, "?") for name in ("left", "top", "width", "height"))


def read_report(path):
    root = ElementTree.parse(path).getroot()
    for page in root.iter("page-def"):
        for item in page.iter("item-ref"):
            for bounds in item.iter("bounding-box"):
                print("page %s: %s %s %s" % (page.get("index"), item.get("idref"),
                                             bounds.get("name"), box(bounds)))
    for records in root.iter("sale-items"):
        for record in records.findall("sale-item"):
            record_id = record.get("item-id")
            for bounds in record.findall("bounding-box"):
                print("record %s: %s" % (record_id, box(bounds)))
            for field in record.iter("property"):
                print("property %s %s %s" % (record_id, field.get("name"),
                                             json.dumps(field.get("value"), ensure_ascii=False)))


def read_csv(path):
    with open(path, newline="", encoding="utf-8") as table:
        for row in csv.reader(table, strict=True):
            print(json.dumps(row, ensure_ascii=False))


def csv_line(cells):
    return ",".join('"%s"' % cell.replace('"', "'").replace("\n", "").replace("\r", "")
                    for cell in cells) + "\n"


def report_csv(path):
    root = ElementTree.parse(path).getroot()
    lines = []
    column_ids = []
    if root.tag == "edition":
        format_defs = root.findall("format-def")
        for form in format_defs[0] if format_defs else []:
            if form.get("id") != "item":
                continue
            named = [entry for entry in form if "name" in entry.attrib]
            column_ids += [entry.get("id", "") for entry in named]
            lines.append(csv_line(["ID", "\u540d\u79f0"] + [entry.get("name") for entry in named]))
        for records in root.findall("sale-items"):
            for record in records:
                if not any(child.tag == "property" for child in record):
                    continue
                row = [record.get("item-id", ""), record.get("item-name", "")]
                row += [""] * len(column_ids)
                for child in record:
                    if child.tag not in ("property", "sale-item") or "name" not in child.attrib:
                        continue
                    for column, column_id in enumerate(column_ids):
                        if column_id == child.get("name"):
                            row[2 + column] = child.get("value", "")
                lines.append(csv_line(row))
    sys.stdout.buffer.write("".join(lines).encode("utf-8"))


def main():
    readers = {"report": read_report, "csv": read_csv, "report-csv": report_csv}
    if len(sys.argv) != 3 or sys.argv[1] not in readers:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        readers[sys.argv[1]](sys.argv[2])
    except (OSError, ElementTree.ParseError, csv.Error, UnicodeDecodeError) as problem:
        print(problem, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
