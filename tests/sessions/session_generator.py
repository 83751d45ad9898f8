"""Makes a random but valid user session from a seed: the data files, their images (present,
missing or damaged), the changed data, and the script's segments of blocks.

Every record's title is a word of its own, `T` + the set's letter + the record's number + the
data's version (`Ts3a`, then `Ts3b` after a change), so the checks can tell from any text
(a PDF page, a frame's story) which record it shows. Cells sit in slots of their own (two to a
spread's first page) with room for a grid of up to three columns and two rows, so copies and
cells never overlap and every placed text fits its frame.
"""

from session_files import Block, Segment, Session

PLACE_BUTTON = "0x3b7c50"
UPDATE_BUTTON = "0x3b7c51"
RECORD_TREE = "0x3b7c4c"
DAMAGED_IMAGE = b"this is no image at all\n"


class RecordSet:
    def __init__(self, name, file, letter, count, paths):
        self.name = name  # the record set's name in data paths and reports
        self.file = file
        self.letter = letter
        self.keys = ["%s-%d" % (letter.upper(), n) for n in range(1, count + 1)]
        self.paths = paths  # code -> data path pattern with {key}
        self.photos = {}  # key -> image file name the data names
        self.version = "a"

    def title(self, key, version=None):
        return "T%s%s%s" % (self.letter, key.split("-")[1], version or self.version)

    def path(self, code, key):
        return self.paths[code].format(key=key)


def shop_edition(records):
    out = ['<?xml version="1.0" encoding="UTF-8"?>', '<edition version="2.1">',
           '  <sale-items name="Shop">']
    for key in records.keys:
        number = key.split("-")[1]
        out.append('    <sale-item item-id="%s" item-name="Item %s" format-ref="shop">'
                   % (key, number))
        out.append('      <property name="title" value="%s"/>' % records.title(key))
        out.append('      <property name="price" value="%s%s"/>'
                   % (number, "0" if records.version == "a" else "5"))
        out.append('      <property name="photo" value="%s"/>' % records.photos[key])
        out.append("    </sale-item>")
    out += ["  </sale-items>", "  <format-def>", '    <form id="shop" name="Shop">',
            '      <field id="title" seq="1" name="Title"/>',
            '      <field id="price" seq="2" name="Price"/>',
            '      <field id="photo" seq="3" name="Photo" image="true"/>',
            "    </form>", "  </format-def>", "</edition>"]
    return ("\n".join(out) + "\n").encode("utf-8")


def goods_csv(records):
    out = ["ID,NAME,LABEL,COST,PICTURE"]
    for key in records.keys:
        number = key.split("-")[1]
        out.append("%s,Goods %s,%s,%s.%s,%s" % (key, number, records.title(key), number,
                                                "00" if records.version == "a" else "50",
                                                records.photos[key]))
    return ("\n".join(out) + "\n").encode("utf-8")


class Generator:
    def __init__(self, rng):
        self.rng = rng
        self.session = Session()
        self.sets = [
            RecordSet("Shop", "shop.xml", "s", rng.randint(3, 6),
                      {"title": "//Shop/{key}/title", "price": "//Shop/{key}/price",
                       "photo": "//Shop/{key}/photo"}),
            RecordSet("SHTINFCATEGORY", "goods.csv", "g", rng.randint(2, 5),
                      {"title": "//SHTINFCATEGORY/{key}/LABEL[2]",
                       "price": "//SHTINFCATEGORY/{key}/COST[3]",
                       "photo": "//SHTINFCATEGORY/{key}/PICTURE[4]"}),
        ]
        self.spreads = 1
        self.free_slots = []
        self.cells = []
        self.loaded = set()
        self.steps = 0  # undo steps surely there (each block that edits makes one at least)
        self.undone = 0
        self.counter = 0
        self.segment = None

    def name(self, prefix):
        self.counter += 1
        return "%s%d" % (prefix, self.counter)

    def block(self, kind, lines, steps=0):
        self.segment.blocks.append(Block(kind, lines))
        if steps:
            self.steps += steps
            self.undone = 0

    def data_files(self):
        files = {}
        for records in self.sets:
            files[records.file] = (shop_edition(records) if records.file.endswith(".xml")
                                   else goods_csv(records))
        files["vlImageDef.conf"] = b"PICTURE\n"
        return files

    def choose_photos(self, version):
        """Each record's photo: written by the script, missing, or a damaged file."""
        lines = []
        damaged = {}
        for records in self.sets:
            for key in records.keys:
                stem = "%s%s" % (key.lower(), "" if version == "a" else version)
                name = stem + self.rng.choice([".png", ".jpg"])
                records.photos[key] = name
                fate = self.rng.choices(["present", "missing", "damaged"], [6, 2, 1])[0]
                if fate == "present":
                    lines.append("image %d %d %s" % (self.rng.randint(8, 40),
                                                     self.rng.randint(8, 40), name))
                elif fate == "damaged":
                    damaged[name] = DAMAGED_IMAGE
        return lines, damaged

    def start(self):
        self.segment = Segment()
        self.session.segments.append(self.segment)
        lines = ["new"]
        for _ in range(self.rng.randint(0, 2)):
            lines.append("spread" + self.rng.choice(["", " 2"]))
            self.spreads += 1
        if self.rng.random() < 0.5:
            lines.append("layer Cells")
        self.block("start", lines)
        self.free_slots = [(spread, slot) for spread in range(1, self.spreads + 1)
                           for slot in (0, 1)]
        self.rng.shuffle(self.free_slots)
        images, damaged = self.choose_photos("a")
        self.session.files.update(self.data_files())
        self.session.files.update(damaged)
        if images:
            self.block("images", images)

    def next_segment(self, number):
        change = None
        lines_before = []
        if self.rng.random() < 0.6:
            change = number
            for records in self.sets:
                records.version = chr(ord(records.version) + 1)
            images, damaged = self.choose_photos(self.sets[0].version)
            files = self.data_files()
            files.update(damaged)
            self.session.changes[change] = files
            lines_before = images
        self.segment = Segment(change)
        self.session.segments.append(self.segment)
        self.loaded = set()
        self.steps = self.undone = 0
        self.block("reopen", ["open final-%d.indd" % (number - 1)])
        if self.rng.random() < 0.5:
            self.block("check-without-data", ["check-document"])
        if lines_before:
            self.block("images", lines_before)

    def load(self, records):
        self.loaded.add(records.file)
        self.block("load", ["session-data " + records.file])

    def loaded_sets(self):
        return [r for r in self.sets if r.file in self.loaded]

    def slot_bounds(self, slot):
        """The slot's spread and top; bounds are pasteboard coordinates, and each spread lies
        864 points below the one before (a page's 792 and the pasteboard's gap of 72)."""
        spread, place = slot
        top = (spread - 1) * 864 + 36 + place * 380
        return spread, top

    def make_cell(self):
        records = self.rng.choice(self.loaded_sets())
        spread, top = self.slot_bounds(self.free_slots.pop())
        key = records.keys[0]
        text = self.name("t")
        where = " on Cells" if self.rng.random() < 0.3 and self.has_layer() else ""
        where += " spread %d" % spread if spread > 1 else ""
        # The session's data is one file at a time: the cell's own is loaded (or chosen) first.
        lines = ["session-data " + records.file,
                 "text-frame %s 36 %d 186 %d%s" % (text, top, top + 40, where),
                 "insert-fields %s 0 %s %s" % (text, records.path("title", key),
                                              records.path("price", key))]
        items = [text]
        if self.rng.random() < 0.8:
            photo = self.name("g")
            lines.append("graphic-frame %s 36 %d 186 %d%s" % (photo, top + 44, top + 124, where))
            lines.append("bind %s %s" % (photo, records.path("photo", key)))
            items.append(photo)
        self.cells.append({"items": items, "records": records, "placed": False})
        self.block("cell", lines, steps=2)

    def has_layer(self):
        return any("layer Cells" in b.lines for s in self.session.segments for b in s.blocks)

    def place(self):
        cell = self.rng.choice([c for c in self.cells if not c["placed"]])
        records = cell["records"]
        lines = ["session-data " + records.file, "select " + " ".join(cell["items"]),
                 "show-panel Records"]
        if self.rng.random() < 0.4:
            row = self.rng.randint(1, len(records.keys))
            lines.append("select-rows Records %s %d" % (RECORD_TREE, row))
            kind = "hand-place"
        else:
            count = self.rng.randint(2, min(6, len(records.keys)))
            rows = sorted(self.rng.sample(range(1, len(records.keys) + 1), count))
            lines.append("select-rows Records %s %s" % (RECORD_TREE, " ".join(map(str, rows))))
            columns = self.rng.choice([2, 3]) if count > 2 else 2
            lines.append("dialog 3100 type 0x3b7c70 %d type 0x3b7c72 %d type 0x3b7c74 %d ok"
                         % (self.rng.choice([0, 4]), self.rng.choice([0, 4]), columns))
            kind = "grid-place"
            cell["placed"] = True
        lines.append("click Records " + PLACE_BUTTON)
        self.loaded.add(records.file)
        self.block(kind, lines, steps=1)

    def place_all_at_once(self):
        records = self.rng.choice(self.loaded_sets())
        spread, top = self.slot_bounds(self.free_slots.pop())
        frame = self.name("a")
        count = self.rng.randint(2, min(4, len(records.keys)))
        rows = sorted(self.rng.sample(range(1, len(records.keys) + 1), count))
        lines = ["session-data " + records.file,
                 "text-frame %s 36 %d 336 %d%s" % (frame, top, top + 300,
                                                   " spread %d" % spread if spread > 1 else ""),
                 "insert-fields %s 0 %s" % (frame, records.path("title", records.keys[0])),
                 "select " + frame, "show-panel Records",
                 "select-rows Records %s %s" % (RECORD_TREE, " ".join(map(str, rows))),
                 "dialog 3100 click 0x3b7c6a ok", "click Records " + PLACE_BUTTON]
        self.block("all-at-once", lines, steps=3)

    def update(self):
        """Update of every record of a set, with what shows whether it changed anything."""
        records = self.rng.choice(self.loaded_sets())
        rows = " ".join(str(n) for n in range(1, len(records.keys) + 1))
        before, after = self.name("update-before-"), self.name("update-after-")
        self.block("update", [
            "session-data " + records.file, "check-document", "undo-history",
            "save %s.indd" % before, "show-panel Records",
            "select-rows Records %s %s" % (RECORD_TREE, rows), "click Records " + UPDATE_BUTTON,
            "undo-history", "save %s.indd" % after, "check-document"])
        self.steps += 0  # an Update may make no step at all

    def undo_redo(self):
        self.block("undo-redo", ["print", "print-structure", "undo", "redo", "print",
                                 "print-structure"])

    def undo(self):
        self.undone += 1
        self.block("undo", ["undo"])

    def save_and_open(self):
        name = self.name("round-")
        self.block("save-open", ["print", "print-structure", "save %s.indd" % name, "close",
                                 "open %s.indd" % name, "print", "print-structure"])

    def output_package(self):
        switches = [s for s in ["xml", "csv", "csv-all-data", "pdf", "jpeg", "zip"]
                    if self.rng.random() < 0.5] or ["xml", "pdf"]
        name = self.name("pkg")
        self.block("output-package", ["output-package package %s %s" % (name, " ".join(switches))])

    def pdf_report(self):
        name = self.name("pages")
        self.block("pages", ["output-package pages %s xml pdf" % name])

    def reports(self):
        records = self.rng.choice(self.loaded_sets())
        lines = ["session-data " + records.file, "check-document"]
        if self.rng.random() < 0.5:
            lines.append("draw-marks")
            self.steps += 1
        lines.append("excel-report %s %s.xlsx%s" % (records.name, self.name("report-"),
                                                   self.rng.choice(["", " changed"])))
        self.block("excel-report", lines)

    def odd_text(self):
        cell = self.rng.choice(self.cells)
        char = self.rng.choice(["\ufffe", "\uffff"])
        self.block("odd-text", ["type %s 2 x%sy" % (cell["items"][0], char)], steps=1)

    def save_without_extension(self):
        self.block("save-noext", ["save %s" % self.name("plain")])

    def segment_ops(self, count):
        for _ in range(count):
            choices = []
            unloaded = [r for r in self.sets if r.file not in self.loaded]
            if unloaded:
                choices += [("load", 3 if not self.loaded else 1)]
            if self.loaded and self.free_slots:
                choices += [("cell", 4), ("all-at-once", 1)]
            if any(not c["placed"] for c in self.cells):
                choices += [("place", 5)]
            if self.loaded:
                choices += [("update", 2), ("reports", 1)]
            last = self.segment.blocks[-1].kind
            if self.steps > self.undone:
                choices += [("undo-redo", 1)]
            if self.steps > self.undone and last in ("grid-place", "hand-place", "odd-text"):
                choices += [("undo", 2)]
            if self.cells:
                choices += [("odd-text", 0.3)]
            choices += [("save-open", 1), ("package", 1), ("pages", 2), ("noext", 0.3)]
            op = self.rng.choices([c[0] for c in choices], [c[1] for c in choices])[0]
            if op == "load":
                self.load(self.rng.choice(unloaded))
            elif op == "cell":
                self.make_cell()
            elif op == "all-at-once":
                self.place_all_at_once()
            elif op == "place":
                self.place()
            elif op == "update":
                self.update()
            elif op == "reports":
                self.reports()
            elif op == "undo-redo":
                self.undo_redo()
            elif op == "undo":
                self.undo()
            elif op == "odd-text":
                self.odd_text()
            elif op == "save-open":
                self.save_and_open()
            elif op == "package":
                self.output_package()
            elif op == "pages":
                self.pdf_report()
            else:
                self.save_without_extension()


def generate_session(rng):
    generator = Generator(rng)
    generator.start()
    generator.segment_ops(rng.randint(8, 16))
    for number in range(2, rng.randint(1, 3) + 1):
        generator.next_segment(number)
        generator.segment_ops(rng.randint(4, 10))
    generator.pdf_report()
    return generator.session
