#!/usr/bin/env python3
"""Seeds of the fuzz targets from the calculator's shipped examples (examples/*.json):
the files themselves for calc_json, and the same buildings as screen texts for calculation
(one field per line, the order of fuzz_entries.h). Run again when the examples change."""
import json
import pathlib
import shutil

root = pathlib.Path(__file__).resolve().parent.parent
corpus = root / "fuzz" / "corpus"
FINISH = "デッキPL (コンクリート50mm)"
BASES = {"pin": "1", "fixed": "2"}
GRADES = {"STKR400": "0", "BCR295": "1", "unknown": "2"}


def text(value):
    return "" if value is None else str(value)


def screen_texts(doc):
    n = doc["storyCount"]
    heights = [text(h) for h in doc["storyHeights"]] + [""] * (7 - len(doc["storyHeights"]))
    lines = [text(n), BASES[doc.get("columnBase", "fixed")], GRADES[doc.get("columnGrade", "STKR400")]]
    lines += heights + [text(doc["spanCalcDirection"]), text(doc["spanShortDirection"]),
                        text(doc["shortSideSpanCount"])]
    levels = list(doc.get("floors", [{}] * (n - 1))) + [doc.get("roof", {})]
    for k, level in enumerate(levels + [{}] * (7 - len(levels))):
        is_roof = k == n - 1
        use = "歩行用" if is_roof else "事務所"
        lines += [level.get("finish", FINISH if k < n else ""), level.get("use", use if k < n else ""),
                  text(level.get("specialLoad"))]
    return "\n".join(lines) + "\n"


for target in ("calc_json", "calculation"):
    (corpus / target).mkdir(parents=True, exist_ok=True)
written = set()
for example in sorted((root / "examples").glob("*.json")):
    shutil.copyfile(example, corpus / "calc_json" / example.name)
    texts = screen_texts(json.loads(example.read_text(encoding="utf-8")))
    if texts not in written:  # examples that differ only in chosen sections are one building
        written.add(texts)
        (corpus / "calculation" / ("example-" + example.stem)).write_text(texts, encoding="utf-8")
