"""Exits 0 when SAVED holds what ORIGINAL held beyond the editor's own keys, value for value
and in the same order, numbers compared as written: every top-level key but format, version,
blocks and wires; every key of a block of a type in KNOWN but type, x, y, properties and
itemIndexes; every key of any other block; every key of a wire but from and to, and of each of
its ends but block and port."""
import json
import sys

KNOWN = {"alarmsplit", "alarmnotice", "alarmsource"}


class Obj(list):
    pass


def load(name):
    with open(name, encoding="utf-8") as f:
        return json.load(f, parse_float=str, parse_int=str, parse_constant=str,
                         object_pairs_hook=Obj)


def others(pairs, used):
    return [p for p in pairs if p[0] not in used]


def value(pairs, key):
    return dict(pairs).get(key)


def blockOthers(block):
    known = value(block, "type") in KNOWN
    return others(block, {"type", "x", "y", "properties", "itemIndexes"} if known else set())


def main(original, saved):
    a, b = load(original), load(saved)
    pairs = [(others(a, {"format", "version", "blocks", "wires"}),
              others(b, {"format", "version", "blocks", "wires"}))]
    blocksA = [e for e in value(a, "blocks") if isinstance(e, Obj)]
    blocksB = value(b, "blocks")
    pairs += [(blockOthers(x), blockOthers(y)) for x, y in zip(blocksA, blocksB)]
    wiresA, wiresB = value(a, "wires") or [], value(b, "wires") or []
    if len(wiresA) == len(wiresB):
        pairs += [(others(x, {"from", "to"}), others(y, {"from", "to"}))
                  for x, y in zip(wiresA, wiresB)]
        pairs += [(others(value(x, end), {"block", "port"}), others(value(y, end), {"block", "port"}))
                  for x, y in zip(wiresA, wiresB) for end in ("from", "to")]
    ok = len(blocksA) == len(blocksB) and all(x == y for x, y in pairs)
    if not ok:
        print([p for p in pairs if p[0] != p[1]], file=sys.stderr)
    return 0 if ok else 1


sys.exit(main(sys.argv[1], sys.argv[2]))
