#!/usr/bin/env python3
"""Reads the output package's files as other programs read them, and prints what the tests check.

    read_outputs.py report PATH   the XML report through xml.etree.ElementTree:
                                  "page I: IDREF BOX L T W H" for every box of every item-ref,
                                  "record ID: L T W H" for every record's item-size box,
                                  "property ID NAME VALUE" for every property (VALUE as JSON,
                                  so tabs and line breaks show)
    read_outputs.py csv PATH      the CSV table through the csv module: one JSON list a row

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


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("report", "csv"):
        print(__doc__, file=sys.stderr)
        return 2
    try:
        (read_report if sys.argv[1] == "report" else read_csv)(sys.argv[2])
    except (OSError, ElementTree.ParseError, csv.Error, UnicodeDecodeError) as problem:
        print(problem, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
